// The front-end's drawing surface: an SDL renderer (a window's, or a software one on a surface
// for screenshots) addressed in engine world points, origin lower left. The tree drawer paints
// the node tree through it; pictures, placeholders and texts come from its texture cache.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/TextureCache.h"

namespace desktop {

// Colour and opacity multiplied into what is drawn.
struct Tint {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// Texture coordinates (0..1, v downward) of a quad's corners: lower left, lower right, upper
// right, upper left of the local box.
using CornerUVs = std::array<SDL_FPoint, 4>;

// The whole texture, upright.
constexpr CornerUVs kWholeTexture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

// The texture coordinates of the part `sub` of a box drawn with `uv` at its corners.
CornerUVs partOf(const eng::Rect& box, const CornerUVs& uv, const eng::Rect& sub);
// The common part of two rectangles; nothing when they share no area.
std::optional<eng::Rect> intersection(const eng::Rect& a, const eng::Rect& b);

class Canvas {
  public:
    explicit Canvas(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() { return textures_; }
    Fonts& fonts() { return fonts_; }

    // Starts a frame: clears to black and maps the Director's visible area onto the output.
    void begin();
    // Ends a frame: lets go of textures that have not been drawn for a while.
    void end();

    // Fills the local rectangle `box` under the world transform.
    void fill(const eng::Transform& world, const eng::Rect& box, Tint tint);
    // Draws the texture (its corners at `uv`) into the local rectangle `box`.
    void blit(SDL_Texture* texture, const eng::Transform& world, const eng::Rect& box,
              const CornerUVs& uv, Tint tint);

    // Limits drawing to the local rectangle's on-screen bounds (within any outer limit) until
    // the matching popClip. False, with nothing to pop, when nothing of it is on screen.
    bool pushClip(const eng::Transform& world, const eng::Rect& box);
    void popClip();

  private:
    // World points to output pixels (y down) composed with a node's world transform.
    eng::Transform toPixels(const eng::Transform& world) const;
    void copyRectangle(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                       const CornerUVs& uv, Tint tint);
    // The part of the local box to copy under t: all of it when it fits the output, else only
    // what lies in the clip, since a copy works at the size of its whole destination.
    std::optional<eng::Rect> partToCopy(const eng::Transform& t, const eng::Rect& box) const;
    SDL_Rect clipRect() const;

    SDL_Renderer* renderer_;
    Fonts fonts_;
    TextureCache textures_;
    void drawTriangles(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                       const CornerUVs& uv, Tint tint);
    void applyClip();

    eng::Transform view_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace desktop
