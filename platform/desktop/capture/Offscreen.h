// Drawing without a display: SDL's software renderer on a memory surface. Screenshots
// (`--screenshot`, the scenario runner's `screenshot` command), the pixel tests and the drawing
// benchmark use it; no window and no video driver are involved.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"
#include "platform/desktop/draw/TreeDrawer.h"

namespace eng {
class Node;
}

namespace desktop {

class Offscreen {
  public:
    // A target of `pixels` (whole pixels, at least 1 x 1).
    explicit Offscreen(eng::Size pixels);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return canvas_ != nullptr; }
    // Draws the tree under root (the Director's view maps it onto the surface).
    void draw(const eng::Node* root);
    // The colour at (x, y) in pixels from the top left; opaque black outside.
    SDL_Color pixel(int x, int y) const;
    bool savePng(const std::string& file, std::string& error) const;
    Canvas& canvas() { return *canvas_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TreeDrawer> drawer_;
};

// Draws the running scene at the frame size and writes it to `file` as PNG.
bool writeScreenshot(const std::string& file, std::string& error);

}  // namespace desktop
