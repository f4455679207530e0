#include "platform/desktop/draw/Painters.h"

#include "engine/scene/Sprite.h"

namespace desktop {

namespace {
using eng::Node;
using eng::Rect;
using eng::Transform;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

Rect contentBox(const Node& node) {
    const eng::Size s = node.getContentSize();
    return {0, 0, s.width, s.height};
}

// The named picture in the box, or its placeholder when the file is missing.
void paintPicture(Canvas& canvas, const std::string& name, const Rect& box,
                  const Transform& world, Tint tint) {
    if (name.empty()) return;
    canvas.blit(canvas.textures().pictureOrPlaceholder(name, box.size), world, box, kWholeTexture,
                tint);
}

bool paintSprite(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    const auto* sprite = as<eng::Sprite>(node);
    if (!sprite) return false;
    paintPicture(canvas, sprite->pictureName(), contentBox(node), world, tint);
    return true;
}

// Most derived kinds first: the first painter that knows the node draws it.
constexpr bool (*kPainters[])(Canvas&, const Node&, const Transform&, Tint) = {
    paintSprite,
};
}  // namespace

void paintNode(Canvas& canvas, const Node& node, const Transform& world, Tint tint) {
    for (auto painter : kPainters)
        if (painter(canvas, node, world, tint)) return;
}

}  // namespace desktop
