// The front-end's drawing surface: an SDL renderer (a window's, or a software one on a surface
// for screenshots) addressed in engine world points, origin lower left. The tree drawer paints
// the node tree through it; pictures, stand-ins and texts come from its texture cache.
// Rectangles of a texture go out as copies (upright, mirrored or turned by any angle), which the
// software renderer does fastest, most of all at their own size without colour or opacity.
#pragma once

#include <SDL.h>

#include <array>
#include <functional>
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

// Where a local box lands in output pixels: its size along its own edges, and whether it lands
// as a screen rectangle in whole pixels (then `rect`, mirrored or flipped by `flipX`, `flipY`).
struct Placement {
    int w = 0, h = 0;
    bool onGrid = false;
    SDL_Rect rect{};
    bool flipX = false, flipY = false;
};

class Canvas {
  public:
    explicit Canvas(SDL_Renderer* renderer);
    // The surface a software renderer draws into: fills then go straight into its pixels,
    // translucent ones several times faster than the renderer blends them, opaque ones with
    // stores that keep the frame in the cache, where SDL's fill writes past it.
    void setTargetSurface(std::function<SDL_Surface*()> surface);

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

    // The box's place in output pixels.
    Placement place(const eng::Transform& world, const eng::Rect& box) const;
    // Copies the part `part` (in the placement's pixels; all when none) of art made for the box
    // to where the placement puts it: pixel for pixel when the art is the placement's size,
    // else stretched. Art that reads the same mirrored across is copied unmirrored, which the
    // software renderer does without a turned copy of its own.
    void copyPlaced(const Art& art, const Placement& placement, Tint tint,
                    const std::optional<SDL_Rect>& part = std::nullopt, bool evenAcross = false);
    // Fills a rectangle of output pixels.
    void fillPixels(const SDL_Rect& rect, Tint tint);
    // Copies art upright at its own size with its top left at (x, y) in output pixels.
    void copyUpright(const Art& art, int x, int y, Tint tint);
    // The local box's bounds in output pixels.
    SDL_FRect pixelBounds(const eng::Transform& world, const eng::Rect& box) const;
    // The output pixels drawing may reach now: the innermost clip, else the whole output.
    SDL_Rect clipRect() const;

    // Limits drawing to the local rectangle's on-screen bounds (within any outer limit) until
    // the matching popClip. False, with nothing to pop, when nothing of it is on screen.
    bool pushClip(const eng::Transform& world, const eng::Rect& box);
    // The same for a rectangle of output pixels.
    bool pushClipPixels(const SDL_Rect& rect);
    void popClip();

  private:
    // World points to output pixels (y down) composed with a node's world transform.
    eng::Transform toPixels(const eng::Transform& world) const;
    // The quad as a copy when it is a rectangle on screen; false when it is not.
    bool copyRectangle(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                       const CornerUVs& uv, Tint tint);
    // The part of the local box to copy under t: all of it when it fits the output, else only
    // what lies in the clip, since a copy works at the size of its whole destination.
    std::optional<eng::Rect> partToCopy(const eng::Transform& t, const eng::Rect& box) const;
    void drawTriangles(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                       const CornerUVs& uv, Tint tint);
    void applyClip();
    // A fill into the target surface's own pixels; false when there is none.
    bool fillIntoTarget(const SDL_Rect& rect, Tint tint);
    // The pixels `part` of art laid over the target surface at `dst` (stretched to it), mirrored
    // as asked; false when there is no target whose pixels the canvas can blend into.
    bool composite(const Art& art, const SDL_Rect& part, const SDL_Rect& dst, bool flipX,
                   bool flipY, Tint tint);
    // The target surface when its pixels lay out as the art's (red, green, blue in the low
    // three bytes), else null.
    SDL_Surface* compatibleTarget() const;

    SDL_Renderer* renderer_;
    std::function<SDL_Surface*()> target_;
    Fonts fonts_;
    TextureCache textures_;
    eng::Transform view_;
    std::vector<SDL_Rect> clips_;
    // The art's column for each output column of a stretched composite.
    std::vector<int> columns_;
};

}  // namespace desktop
