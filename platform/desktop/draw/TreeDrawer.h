// Draws a scene's node tree as the engine orders it: children in (z, insertion) order with the
// negative z ones under their parent, hidden subtrees skipped, each node under its full
// transform with its colour and opacity. A frame is first laid out as a list of steps, so that
// the stand-ins' captions can be settled before anything is drawn: of two that would overlap,
// or a caption and the game's own text, only the one that matters more shows. The first frame
// of a new scene lists the textures of everything in it, shown or not, and the frames after make
// them a little at a time, so that what it shows later is not made in the frame that first shows
// it. The window and the screenshot writer plug it into the Director's draw hook; it only reads
// the tree.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"
#include "platform/desktop/draw/StandInDrawing.h"

namespace eng {
class Node;
}

namespace desktop {

class TreeDrawer {
  public:
    // Opens the faces it writes in, so that no frame waits for a font file.
    explicit TreeDrawer(Canvas& canvas);
    // One whole frame: clears the canvas, then draws the tree under root.
    void draw(const eng::Node* root);
    // Lists the textures of every node under root, hidden ones included, to be made over the
    // frames to come and kept for as long as that scene is on screen.
    void prepare(const eng::Node* root);

  private:
    struct Step {
        enum Kind { Paint, PushClip, PopClip } kind;
        const eng::Node* node;
        eng::Transform world;
        Tint tint;
        std::optional<Caption> caption;
    };
    // `inherited` is the opacity a cascading ancestor passes down (255 when none does); with
    // `everything`, hidden nodes and clips count too.
    void collect(const eng::Node& node, const eng::Transform& parentWorld, int inherited,
                 bool everything);
    // Drops each caption that would overlap one that matters more, or as much and lies above it.
    void settleCaptions();
    void paint();

    Canvas& canvas_;
    std::vector<Step> steps_;
    const eng::Node* lastRoot_ = nullptr;
};

}  // namespace desktop
