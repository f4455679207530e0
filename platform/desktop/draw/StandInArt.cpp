#include "platform/desktop/draw/StandInArt.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr int kMaxSide = 2048;
constexpr Uint8 kFillAlpha = 48;
constexpr Uint8 kOutlineAlpha = 190;
constexpr Uint8 kFigureAlpha = 150;
constexpr int kCaptionMargin = 2;

// A segment with round ends, in surface pixels (y down).
struct Capsule {
    float x0, y0, x1, y1, radius;
};

// Head, torso, front arm (toward +x), back arm, legs.
constexpr Capsule kFigureParts[] = {
    {60, 30, 60, 30, 22}, {60, 58, 60, 135, 14}, {60, 66, 108, 70, 7},
    {60, 66, 28, 102, 7}, {60, 135, 34, 214, 9}, {60, 135, 90, 214, 9},
};

int side(float points) {
    return std::clamp(static_cast<int>(std::lround(points)), 1, kMaxSide);
}

SDL_Surface* blankSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    return s;
}

bool insideCapsule(const Capsule& c, float x, float y) {
    const float dx = c.x1 - c.x0, dy = c.y1 - c.y0;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((x - c.x0) * dx + (y - c.y0) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = x - (c.x0 + t * dx), ey = y - (c.y0 + t * dy);
    return ex * ex + ey * ey <= c.radius * c.radius;
}

void drawCaption(SDL_Surface* box, const std::string& name, TTF_Font* caption) {
    if (!caption || name.empty()) return;
    const Uint32 wrap = static_cast<Uint32>(std::max(box->w - 2 * kCaptionMargin, 8));
    SDL_Surface* text =
        TTF_RenderUTF8_Blended_Wrapped(caption, name.c_str(), {255, 255, 255, 255}, wrap);
    if (!text) return;
    SDL_Rect at{(box->w - text->w) / 2, (box->h - text->h) / 2, text->w, text->h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, box, &at);
    SDL_FreeSurface(text);
}
}  // namespace

SDL_Surface* makePlaceholder(const std::string& name, eng::Size size, TTF_Font* caption) {
    const int w = side(size.width), h = side(size.height);
    SDL_Surface* box = blankSurface(w, h);
    if (!box) return nullptr;
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 255, 255, 255, kFillAlpha));
    const Uint32 line = SDL_MapRGBA(box->format, 255, 255, 255, kOutlineAlpha);
    const SDL_Rect edges[4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
    SDL_FillRects(box, edges, 4, line);
    drawCaption(box, name, caption);
    return box;
}

SDL_Surface* makeFigure() {
    const int w = side(kFigureSize.width), h = side(kFigureSize.height);
    SDL_Surface* s = blankSurface(w, h);
    if (!s || SDL_LockSurface(s) != 0) return s;
    const Uint32 ink = SDL_MapRGBA(s->format, 255, 255, 255, kFigureAlpha);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            for (const Capsule& c : kFigureParts)
                if (insideCapsule(c, px, py)) row[x] = ink;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace desktop
