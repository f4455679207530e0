// How each kind of node draws itself (its own content, not its children): pictures, plain colour
// rectangles, labels, progress bars and the skeleton stand-in. Used by the tree drawer.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class Node;
}

namespace desktop {

// Draws the node's own content under its world transform; plain containers draw nothing.
void paintNode(Canvas& canvas, const eng::Node& node, const eng::Transform& world, Tint tint);

}  // namespace desktop
