// Draws a scene's node tree as the engine orders it: children in (z, insertion) order with the
// negative z ones under their parent, hidden subtrees skipped, each node under its full
// transform with its colour and opacity. The window and the screenshot writer plug it into the
// Director's draw hook; it only reads the tree.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class Node;
}

namespace desktop {

class TreeDrawer {
  public:
    explicit TreeDrawer(Canvas& canvas) : canvas_(canvas) {}
    // One whole frame: clears the canvas, then draws the tree under root.
    void draw(const eng::Node* root);

  private:
    // `inherited` is the opacity a cascading ancestor passes down (255 when none does).
    void drawNode(const eng::Node& node, const eng::Transform& parentWorld, int inherited);

    Canvas& canvas_;
};

}  // namespace desktop
