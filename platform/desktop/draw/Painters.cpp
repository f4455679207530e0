/*
 * Draws one node by offering it to a list of painters, one per node kind, until one claims it by
 * returning true. Painters work in the node's own box and leave placing it to the world transform.
 * Captions are found by a separate chain of type tests, which shares with the progress bar painter
 * the check for missing art.
 */
#include "platform/desktop/draw/Painters.h"

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/draw/PictureDrawing.h"
#include "platform/desktop/draw/TextDrawing.h"

namespace desktop {

namespace {
using eng::Node;
using eng::Transform;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

eng::Rect boxOf(const Node& node) {
    const eng::Size size = node.getContentSize();
    return {0, 0, size.width, size.height};
}

// The frame's name when it is drawn as a stand-in: it has no texture, or its file is missing.
const std::string* standInName(Canvas& canvas, const eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    const bool real = !frame->isStandIn() && !frame->textureName().empty() &&
                      canvas.textures().picture(frame->textureName());
    return real ? nullptr : &frame->name();
}

// True means the node's kind was recognised, not that something was drawn: a sprite without a
// frame still ends the search.
bool paintSprite(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* sprite = as<eng::Sprite>(node);
    if (!sprite) return false;
    if (const eng::SpriteFrame* frame = sprite->getSpriteFrame())
        drawFrame(canvas, *frame, node.getContentSize(), world, tint);
    return true;
}

// The share of the bar's picture; without the art, a bar's stand-in is framed whole, so that
// the share reads against the full length.
bool paintProgressBar(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* bar = as<eng::ProgressBar>(node);
    if (!bar) return false;
    const eng::Sprite* sprite = bar->getSprite();
    const eng::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (!frame) return true;
    drawFrame(canvas, *frame, node.getContentSize(), world, tint, bar->shownRect());
    if (const std::string* name = standInName(canvas, frame))
        drawBarFrame(canvas, *name, boxOf(node), world, tint);
    return true;
}

bool paintColorSprite(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    // The cast only tests the kind; the colour filled in is the tint itself.
    if (!as<eng::ColorSprite>(node)) return false;
    canvas.fill(world, boxOf(node), tint);
    return true;
}

bool paintLabel(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* label = as<eng::Label>(node);
    if (!label) return false;
    drawLabel(canvas, *label, world, tint);
    return true;
}

bool paintSkeleton(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* skeleton = as<eng::SkeletonNode>(node);
    if (!skeleton) return false;
    drawFigure(canvas, *skeleton, world, tint);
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

// Sprites with real art, labels without lines and nodes matching none of these kinds give no
// caption.
std::optional<Caption> captionOf(Canvas& canvas, const Node& node, const Transform& world) {
    if (const auto* sprite = as<eng::Sprite>(node)) {
        const std::string* name = standInName(canvas, sprite->getSpriteFrame());
        return name ? standInCaption(canvas, *name, boxOf(node), world) : std::nullopt;
    }
    if (const auto* label = as<eng::Label>(node)) {
        if (label->lines().empty()) return std::nullopt;
        const SDL_FRect b = canvas.pixelBounds(world, boxOf(node));
        // The empty text marks this as a place to keep clear. Casting drops fractions, so a box at
        // x 10.7 and 50.9 wide is kept as 10 and 50.
        return Caption{{},
                       {static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w),
                        static_cast<int>(b.h)},
                       kGameText,
                       {}};
    }
    if (const auto* skeleton = as<eng::SkeletonNode>(node))
        return figureCaption(canvas, *skeleton, world);
    return std::nullopt;
}

}  // namespace desktop
