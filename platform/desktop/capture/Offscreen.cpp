/*
 * Draws a node tree into memory with SDL's software renderer and gives the result back as single
 * pixels or a PNG file. The constructor builds surface, renderer, canvas and drawer in that order,
 * each resting on an earlier one, and stops at the first SDL failure. Check ok() before canvas(),
 * which dereferences its pointer untested.
 */
#include "platform/desktop/capture/Offscreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
int pixelsOf(float points) {
    // Rounds to the nearest pixel: 99.6 becomes 100, while 0.3 would become 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(points)));
}
}  // namespace

Offscreen::Offscreen(eng::Size pixels) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelsOf(pixels.width), pixelsOf(pixels.height),
                                              32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    canvas_ = std::make_unique<Canvas>(renderer_);
    canvas_->setTargetSurface([this] { return surface_; });
    drawer_ = std::make_unique<TreeDrawer>(*canvas_);
}

Offscreen::~Offscreen() {
    // Textures belong to the renderer: the canvas goes first.
    drawer_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(const eng::Node* root) {
    if (!ok()) return;
    drawer_->draw(root);
    // SDL may queue drawing commands; the flush carries them out before the surface's memory is
    // read.
    SDL_RenderFlush(renderer_);
}

SDL_Color Offscreen::pixel(int x, int y) const {
    SDL_Color c{0, 0, 0, 255};
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    // Rows lie pitch bytes apart, which can be more than width times 4, so y steps in bytes and x
    // in 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Offscreen::savePng(const std::string& file, std::string& error) const {
    if (!surface_) {
        error = "no off-screen surface";
        return false;
    }
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + SDL_GetError();
        return false;
    }
    return true;
}

bool writeScreenshot(const std::string& file, std::string& error) {
    eng::Director* director = eng::Director::getInstance();
    Offscreen target(director->frameSize());
    // Checked here because draw would silently do nothing on a failed target.
    if (!target.ok()) {
        error = std::string("cannot draw off-screen: ") + SDL_GetError();
        return false;
    }
    target.canvas().textures().setUnhurried(true);
    target.draw(director->runningScene());
    return target.savePng(file, error);
}

}  // namespace desktop
