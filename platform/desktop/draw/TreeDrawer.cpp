#include "platform/desktop/draw/TreeDrawer.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "platform/desktop/draw/Painters.h"

namespace desktop {

void TreeDrawer::draw(const eng::Node* root) {
    canvas_.begin();
    if (root) drawNode(*root, eng::Transform{}, 255);
    canvas_.end();
}

void TreeDrawer::drawNode(const eng::Node& node, const eng::Transform& parentWorld, int inherited) {
    if (!node.isVisible()) return;
    const eng::Transform world = parentWorld * node.nodeToParentTransform();
    // A zero scale on an axis flattens the node and everything under it.
    if (!world.invertible()) return;
    const int opacity = node.getOpacity() * inherited / 255;
    const int passed = node.isCascadeOpacityEnabled() ? opacity : 255;
    const eng::Color3B color = node.getColor();
    const Tint tint{color.r, color.g, color.b, static_cast<Uint8>(opacity)};

    // A clipping layout (the page and list views) shows its content only inside its box.
    const auto* layout = dynamic_cast<const eng::Layout*>(&node);
    const bool clips = layout && layout->isClippingEnabled();
    if (clips) {
        const eng::Size size = node.getContentSize();
        if (!canvas_.pushClip(world, {0, 0, size.width, size.height})) return;
    }
    // Children come in (z, insertion) order; those below z 0 go under the node itself.
    const auto& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        drawNode(*children[i], world, passed);
    paintNode(canvas_, node, world, tint);
    for (; i < children.size(); ++i) drawNode(*children[i], world, passed);
    if (clips) canvas_.popClip();
}

}  // namespace desktop
