#include "platform/desktop/draw/Painters.h"

#include <vector>

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/draw/PictureDrawing.h"
#include "platform/desktop/draw/StandInArt.h"
#include "platform/desktop/draw/TextDrawing.h"

namespace desktop {

namespace {
using eng::Node;
using eng::Transform;

constexpr float kCaptionGap = 4;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

bool paintSprite(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* sprite = as<eng::Sprite>(node);
    if (!sprite) return false;
    if (const eng::SpriteFrame* frame = sprite->getSpriteFrame())
        drawFrame(canvas, *frame, node.getContentSize(), world, tint);
    return true;
}

bool paintProgressBar(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* bar = as<eng::ProgressBar>(node);
    if (!bar) return false;
    const eng::Sprite* sprite = bar->getSprite();
    if (const eng::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr)
        drawFrame(canvas, *frame, node.getContentSize(), world, tint, bar->shownRect());
    return true;
}

bool paintColorSprite(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    if (!as<eng::ColorSprite>(node)) return false;
    const eng::Size size = node.getContentSize();
    canvas.fill(world, {0, 0, size.width, size.height}, tint);
    return true;
}

bool paintLabel(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* label = as<eng::Label>(node);
    if (!label) return false;
    drawLabel(canvas, *label, world, tint);
    return true;
}

// The stand-in figure on the node's origin, with the model, skin and current clip above it.
bool paintSkeleton(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* skeleton = as<eng::SkeletonNode>(node);
    if (!skeleton) return false;
    const eng::Rect figure(-kFigureSize.width / 2, 0, kFigureSize.width, kFigureSize.height);
    canvas.blit(canvas.textures().figure(), world, figure, kWholeTexture, tint);
    std::vector<std::string> captions;
    for (const std::string* text :
         {&skeleton->modelName(), &skeleton->getSkin(), &skeleton->getCurrentClip()})
        if (!text->empty()) captions.push_back(*text);
    drawCaptions(canvas, captions, figure.maxY() + kCaptionGap, world, tint);
    return true;
}

// The first painter that knows the node draws it; a kind before the kinds it derives from.
constexpr bool (*kPainters[])(Canvas&, const Node&, const Transform&, Tint) = {
    paintSprite, paintProgressBar, paintColorSprite, paintLabel, paintSkeleton,
};
}  // namespace

void paintNode(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    for (auto painter : kPainters)
        if (painter(canvas, node, world, tint)) return;
}

}  // namespace desktop
