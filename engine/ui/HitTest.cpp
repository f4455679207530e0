/*
 * Takes the world point back into the node's own space, where its content box is an upright
 * rectangle from (0, 0).
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/Node.h"

namespace eng {

bool containsWorldPoint(const Node& node, Vec2 world) {
    const Transform t = node.nodeToWorldTransform();
    if (!t.invertible()) return false;
    const Size& s = node.getContentSize();
    return Rect(0, 0, s.width, s.height).contains(t.inverse().apply(world));
}

}  // namespace eng
