#include "platform/desktop/draw/PictureDrawing.h"

#include <algorithm>

#include "engine/scene/SpriteFrame.h"
#include "platform/desktop/draw/StandInDrawing.h"

namespace desktop {

namespace {
// Corners of the frame's rectangle on a texture of texW x texH pixels. A turned frame is
// packed a quarter turn clockwise: its region is rect.height wide and rect.width high.
CornerUVs frameUVs(const eng::Rect& r, bool rotated, float texW, float texH) {
    if (rotated) {
        const float left = r.minX() / texW, right = (r.minX() + r.size.height) / texW;
        const float top = r.minY() / texH, bottom = (r.minY() + r.size.width) / texH;
        return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    }
    const float left = r.minX() / texW, right = r.maxX() / texW;
    const float top = r.minY() / texH, bottom = r.maxY() / texH;
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// A trimmed frame sits centred in its untrimmed size, which is stretched over the content box.
eng::Rect frameBox(const eng::SpriteFrame& frame, eng::Size content) {
    const eng::Size full = frame.originalSize();
    const eng::Rect& r = frame.rect();
    const float sx = full.width > 0 ? content.width / full.width : 1;
    const float sy = full.height > 0 ? content.height / full.height : 1;
    return {(full.width - r.size.width) / 2 * sx, (full.height - r.size.height) / 2 * sy,
            r.size.width * sx, r.size.height * sy};
}
}  // namespace

void drawFrame(Canvas& canvas, const eng::SpriteFrame& frame, eng::Size content,
               const eng::Transform& world, Tint tint, const std::optional<eng::Rect>& shown) {
    SDL_Texture* texture = nullptr;
    if (!frame.isStandIn() && !frame.textureName().empty())
        texture = canvas.textures().picture(frame.textureName());
    eng::Rect box(0, 0, content.width, content.height);
    CornerUVs uv = kWholeTexture;
    if (texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        box = frameBox(frame, content);
        uv =
            frameUVs(frame.rect(), frame.isRotated(), static_cast<float>(w), static_cast<float>(h));
    } else {
        // A frame without its texture, or a picture file that did not decode, is its stand-in.
        drawStandIn(canvas, frame.name(), box, world, tint, shown);
        return;
    }
    if (shown) {
        auto part = intersection(box, *shown);
        if (!part) return;
        uv = partOf(box, uv, *part);
        box = *part;
    }
    canvas.blit(texture, world, box, uv, tint);
}

}  // namespace desktop
