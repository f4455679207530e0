// Touch hit tests shared by menus and widgets: a GL point against a node's content box under
// its world transform, so rotation, mirroring and scale all count, and a flattened node
// (scale 0 on an axis) takes no touch.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

class Node;

bool containsWorldPoint(const Node& node, Vec2 world);

}  // namespace eng
