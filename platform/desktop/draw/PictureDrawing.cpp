#include "platform/desktop/draw/PictureDrawing.h"

#include <algorithm>

#include "engine/scene/SpriteFrame.h"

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

std::optional<eng::Rect> intersection(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return eng::Rect(x0, y0, x1 - x0, y1 - y0);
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
        texture = canvas.textures().pictureOrPlaceholder(frame.name(), content);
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
