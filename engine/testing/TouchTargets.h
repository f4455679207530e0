// What on screen takes a touch now, as the engine's dispatch decides it: enabled menu items and
// touchable widgets where their hit test accepts a point on screen, the areas other touch
// listeners name (a battle's pad and buttons, say), and the nodes of those that name none. The
// random player taps them; scripts check that one is there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace eng::testing {

struct TouchTarget {
    Node* node = nullptr;
    // The part of the node's box on screen, in world points.
    Rect area;
    // A point of the area that the node takes a touch at.
    Vec2 point;
    // Whether a touch anywhere in the area reaches it (a listener's node), or only where its
    // hit test says (items and widgets).
    bool wholeArea = false;
};

// Every target under the running scene, in tree order.
std::vector<TouchTarget> touchTargets(Node* scene);

// Whether the target takes a touch at that point of its area.
bool takesTouchAt(const TouchTarget& target, Vec2 world);

// The names from the scene down to the node, "/" between them ("-" for a nameless node); for the
// scene itself "the scene" and its class.
std::string namePath(const Node* node);

}  // namespace eng::testing
