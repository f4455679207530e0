// How each kind of node draws itself (its own content, not its children): pictures, plain colour
// rectangles, labels, progress bars and the skeleton stand-in; and the caption a node's stand-in
// asks to show, or for a label the place of the game's own text, which no caption may cover.
// Used by the tree drawer.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"
#include "platform/desktop/draw/StandInDrawing.h"

namespace eng {
class Node;
}

namespace desktop {

// Draws the node's own content under its world transform; plain containers draw nothing.
void paintNode(Canvas& canvas, const eng::Node& node, const eng::Transform& world, Tint tint);
// The node's caption: a stand-in's words or name, or a label's place (a caption without text).
std::optional<Caption> captionOf(Canvas& canvas, const eng::Node& node,
                                 const eng::Transform& world);

}  // namespace desktop
