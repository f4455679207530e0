#include "platform/desktop/draw/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"
#include "platform/desktop/draw/Blend.h"

namespace desktop {

namespace {
constexpr float kAxisEpsilon = 1e-4f;

// A quad as two triangles of their own vertices, for quads that are not screen rectangles.
constexpr int kTriangleCorners[6] = {0, 1, 2, 0, 2, 3};

std::array<SDL_FPoint, 4> corners(const eng::Transform& t, const eng::Rect& box) {
    const eng::Vec2 local[4] = {{box.minX(), box.minY()},
                                {box.maxX(), box.minY()},
                                {box.maxX(), box.maxY()},
                                {box.minX(), box.maxY()}};
    std::array<SDL_FPoint, 4> out;
    for (int i = 0; i < 4; ++i) {
        eng::Vec2 p = t.apply(local[i]);
        out[i] = {p.x, p.y};
    }
    return out;
}

bool near0(float v) {
    return std::fabs(v) < kAxisEpsilon;
}

// The quad is a rectangle along the screen's axes, upright or a quarter turned.
bool screenRectangle(const eng::Transform& t) {
    return (near0(t.b) && near0(t.c)) || (near0(t.a) && near0(t.d));
}

// The corners' texture coordinates make a rectangle along the texture's axes.
bool textureRectangle(const CornerUVs& uv) {
    const bool upright =
        uv[0].y == uv[1].y && uv[0].x == uv[3].x && uv[2].x == uv[1].x && uv[2].y == uv[3].y;
    const bool turned =
        uv[0].x == uv[1].x && uv[0].y == uv[3].y && uv[2].y == uv[1].y && uv[2].x == uv[3].x;
    return upright || turned;
}

SDL_FRect hullOf(const std::array<SDL_FPoint, 4>& px) {
    float x0 = std::min({px[0].x, px[1].x, px[2].x, px[3].x});
    float x1 = std::max({px[0].x, px[1].x, px[2].x, px[3].x});
    float y0 = std::min({px[0].y, px[1].y, px[2].y, px[3].y});
    float y1 = std::max({px[0].y, px[1].y, px[2].y, px[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}

SDL_FPoint times(SDL_FPoint a, float k) {
    return {a.x * k, a.y * k};
}

float lengthOf(SDL_FPoint v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float signOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

// The columns of t are at right angles: the box lands as a rectangle, however turned.
bool keepsRightAngles(const eng::Transform& t) {
    const float scale = std::fabs(t.a * t.d - t.b * t.c);
    return std::fabs(t.a * t.c + t.b * t.d) <= kAxisEpsilon * std::max(scale, 1.0f);
}

// An angle within a hair of a quarter turn is that quarter turn: the software renderer copies
// those without its slow turning.
double snapped(double degrees) {
    const double quarter = std::round(degrees / 90) * 90;
    return std::fabs(degrees - quarter) < 1e-3 ? quarter : degrees;
}

int rounded(float v) {
    return static_cast<int>(std::lround(v));
}

void setMods(SDL_Texture* texture, Tint tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

SDL_Color colorOf(Tint t) {
    return {t.r, t.g, t.b, t.a};
}

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Runs `draw` over the part of `rect` within the clip and the surface, on the surface's pixels,
// after what the renderer has queued has landed. False when the pixels cannot be locked; true
// once drawn, or when nothing of `rect` shows.
template <class Draw>
bool drawIntoPixels(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& clip,
                    const SDL_Rect& rect, Draw draw) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect inClip{}, area{};
    if (!SDL_IntersectRect(&rect, &clip, &inClip) || !SDL_IntersectRect(&inClip, &whole, &area))
        return true;
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    draw(area);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}
}  // namespace

CornerUVs partOf(const eng::Rect& box, const CornerUVs& uv, const eng::Rect& sub) {
    // Texture coordinates are affine over the box: from the lower left corner along its edges.
    auto at = [&](float x, float y) {
        const float fx = box.size.width > 0 ? (x - box.minX()) / box.size.width : 0;
        const float fy = box.size.height > 0 ? (y - box.minY()) / box.size.height : 0;
        return SDL_FPoint{uv[0].x + (uv[1].x - uv[0].x) * fx + (uv[3].x - uv[0].x) * fy,
                          uv[0].y + (uv[1].y - uv[0].y) * fx + (uv[3].y - uv[0].y) * fy};
    };
    return {at(sub.minX(), sub.minY()), at(sub.maxX(), sub.minY()), at(sub.maxX(), sub.maxY()),
            at(sub.minX(), sub.maxY())};
}

std::optional<eng::Rect> intersection(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer, fonts_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::setTargetSurface(std::function<SDL_Surface*()> surface) {
    target_ = std::move(surface);
    // The canvas blends stand-ins and texts into those pixels itself, from their own pixels.
    textures_.keepPixels(compatibleTarget() != nullptr);
}

void Canvas::begin() {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->visibleSize();
    const eng::Vec2 origin = director->visibleOrigin();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const float sx = static_cast<float>(width) / visible.width;
    const float sy = static_cast<float>(height) / visible.height;
    view_ = {sx, 0, 0, -sy, -origin.x * sx, static_cast<float>(height) + origin.y * sy};
    textures_.beginFrame();
    clips_.clear();
    applyClip();
    fillPixels(clipRect(), {0, 0, 0, 255});
}

void Canvas::end() {
    textures_.endFrame();
}

bool Canvas::pushClip(const eng::Transform& world, const eng::Rect& box) {
    const SDL_FRect hull = hullOf(corners(toPixels(world), box));
    SDL_Rect rect{static_cast<int>(std::floor(hull.x)), static_cast<int>(std::floor(hull.y)), 0, 0};
    rect.w = static_cast<int>(std::ceil(hull.x + hull.w)) - rect.x;
    rect.h = static_cast<int>(std::ceil(hull.y + hull.h)) - rect.y;
    return pushClipPixels(rect);
}

bool Canvas::pushClipPixels(const SDL_Rect& rect) {
    const SDL_Rect outer = clipRect();
    SDL_Rect inner{0, 0, 0, 0};
    // SDL reads an empty clip as no clip at all: an empty one is refused instead.
    if (!SDL_IntersectRect(&outer, &rect, &inner)) return false;
    clips_.push_back(inner);
    applyClip();
    return true;
}

void Canvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// The current limit in output pixels: the innermost clip, else the whole output.
SDL_Rect Canvas::clipRect() const {
    if (!clips_.empty()) return clips_.back();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {0, 0, width, height};
}

void Canvas::applyClip() {
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

eng::Transform Canvas::toPixels(const eng::Transform& world) const {
    return view_ * world;
}

void Canvas::fill(const eng::Transform& world, const eng::Rect& box, Tint tint) {
    if (tint.a == 0) return;
    const eng::Transform t = toPixels(world);
    const auto px = corners(t, box);
    if (screenRectangle(t)) {
        const SDL_FRect hull = hullOf(px);
        const int x0 = rounded(hull.x), y0 = rounded(hull.y);
        fillPixels({x0, y0, rounded(hull.x + hull.w) - x0, rounded(hull.y + hull.h) - y0}, tint);
        return;
    }
    drawTriangles(nullptr, px, {}, tint);
}

void Canvas::blit(SDL_Texture* texture, const eng::Transform& world, const eng::Rect& box,
                  const CornerUVs& uv, Tint tint) {
    if (!texture || tint.a == 0) return;
    const eng::Transform t = toPixels(world);
    if (keepsRightAngles(t) && textureRectangle(uv)) {
        const bool upright = screenRectangle(t);
        auto part = upright ? partToCopy(t, box) : std::optional<eng::Rect>(box);
        if (!part) return;
        if (copyRectangle(texture, corners(t, *part), partOf(box, uv, *part), tint)) return;
    }
    drawTriangles(texture, corners(t, box), uv, tint);
}

Placement Canvas::place(const eng::Transform& world, const eng::Rect& box) const {
    const eng::Transform t = toPixels(world);
    Placement p;
    p.w = rounded(std::sqrt(t.a * t.a + t.b * t.b) * box.size.width);
    p.h = rounded(std::sqrt(t.c * t.c + t.d * t.d) * box.size.height);
    if (!(near0(t.b) && near0(t.c))) return p;
    // The snapped corner and the sizes along the edges: the same box at any place takes the same
    // texture, copied at its own size.
    const auto px = corners(t, box);
    p.onGrid = true;
    p.rect = {rounded(std::min(px[0].x, px[2].x)), rounded(std::min(px[0].y, px[2].y)), p.w, p.h};
    p.flipX = t.a < 0;
    p.flipY = t.d > 0;  // output pixels run down: an upright box has t.d < 0
    return p;
}

void Canvas::copyPlaced(const Art& art, const Placement& placement, Tint tint,
                        const std::optional<SDL_Rect>& part, bool evenAcross) {
    SDL_Texture* texture = art.texture;
    if (!texture || tint.a == 0 || !placement.onGrid || placement.w <= 0 || placement.h <= 0)
        return;
    const SDL_Rect shown = part.value_or(SDL_Rect{0, 0, placement.w, placement.h});
    if (shown.w <= 0 || shown.h <= 0) return;
    // The part lands mirrored within the rectangle where the placement mirrors.
    const SDL_Rect& r = placement.rect;
    const SDL_Rect dst{placement.flipX ? r.x + r.w - shown.x - shown.w : r.x + shown.x,
                       placement.flipY ? r.y + r.h - shown.y - shown.h : r.y + shown.y, shown.w,
                       shown.h};
    // The same part of a texture of another size.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto scaled = [](int v, int to, int from) {
        return static_cast<int>(static_cast<long>(v) * to / from);
    };
    const int x0 = scaled(shown.x, tw, placement.w), y0 = scaled(shown.y, th, placement.h);
    const SDL_Rect src{x0, y0, std::max(scaled(shown.x + shown.w, tw, placement.w) - x0, 1),
                       std::max(scaled(shown.y + shown.h, th, placement.h) - y0, 1)};
    const bool flipX = placement.flipX && !evenAcross;
    if (composite(art, src, dst, flipX, placement.flipY, tint)) return;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    setMods(texture, tint);
    if (flip == 0)
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

void Canvas::fillPixels(const SDL_Rect& rect, Tint tint) {
    if (tint.a == 0) return;
    if (fillIntoTarget(rect, tint)) return;
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Canvas::fillIntoTarget(const SDL_Rect& rect, Tint tint) {
    SDL_Surface* surface = compatibleTarget();
    if (!surface) return false;
    const Uint32 src = SDL_MapRGBA(surface->format, tint.r, tint.g, tint.b, 255);
    return drawIntoPixels(renderer_, surface, clipRect(), rect, [&](const SDL_Rect& area) {
        for (int y = area.y; y < area.y + area.h; ++y) {
            Uint32* row = rowOf(surface, y) + area.x;
            if (tint.a == 255)
                std::fill_n(row, area.w, src);
            else
                blendRowFill(row, area.w, src, tint.a);
        }
    });
}

void Canvas::copyUpright(const Art& art, int x, int y, Tint tint) {
    if (!art.texture || tint.a == 0) return;
    int w = 0, h = 0;
    SDL_QueryTexture(art.texture, nullptr, nullptr, &w, &h);
    const SDL_Rect dst{x, y, w, h};
    if (composite(art, {0, 0, w, h}, dst, false, false, tint)) return;
    setMods(art.texture, tint);
    SDL_RenderCopy(renderer_, art.texture, nullptr, &dst);
}

SDL_Surface* Canvas::compatibleTarget() const {
    SDL_Surface* surface = target_ ? target_() : nullptr;
    if (!surface) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    const bool rgbLow =
        f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
    return rgbLow ? surface : nullptr;
}

bool Canvas::composite(const Art& art, const SDL_Rect& part, const SDL_Rect& dst, bool flipX,
                       bool flipY, Tint tint) {
    SDL_Surface* surface = art.pixels ? compatibleTarget() : nullptr;
    if (!surface) return false;
    const SDL_Surface* src = art.pixels;
    const RowTint rowTint{tint.r, tint.g, tint.b, tint.a};
    // Where output column or row i of dst reads the art: scaled to the part, counted back where
    // mirrored.
    auto source = [](int i, int from, int count, int into, bool back) {
        const int k = static_cast<int>(static_cast<long>(i) * count / into);
        return from + (back ? count - 1 - k : k);
    };
    const bool unscaled = part.w == dst.w;
    return drawIntoPixels(renderer_, surface, clipRect(), dst, [&](const SDL_Rect& area) {
        if (!unscaled) {
            columns_.resize(static_cast<size_t>(area.w));
            for (int x = 0; x < area.w; ++x)
                columns_[static_cast<size_t>(x)] =
                    source(area.x - dst.x + x, part.x, part.w, dst.w, flipX);
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            const int sy = source(y - dst.y, part.y, part.h, dst.h, flipY);
            const auto* line = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
            Uint32* to = rowOf(surface, y) + area.x;
            if (unscaled)
                blendRowOver(to, line + source(area.x - dst.x, part.x, part.w, dst.w, flipX),
                             area.w, flipX, rowTint);
            else
                blendRowOverMapped(to, line, columns_.data(), area.w, rowTint);
        }
    });
}

SDL_FRect Canvas::pixelBounds(const eng::Transform& world, const eng::Rect& box) const {
    return hullOf(corners(toPixels(world), box));
}

std::optional<eng::Rect> Canvas::partToCopy(const eng::Transform& t, const eng::Rect& box) const {
    const SDL_FRect hull = hullOf(corners(t, box));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (hull.w <= static_cast<float>(width) && hull.h <= static_cast<float>(height)) return box;
    if (!t.invertible()) return std::nullopt;
    const SDL_Rect clip = clipRect();
    const SDL_FRect local = hullOf(
        corners(t.inverse(), eng::Rect(static_cast<float>(clip.x), static_cast<float>(clip.y),
                                       static_cast<float>(clip.w), static_cast<float>(clip.h))));
    return intersection(box, eng::Rect(local.x, local.y, local.w, local.h));
}

void Canvas::drawTriangles(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                           const CornerUVs& uv, Tint tint) {
    SDL_Vertex v[6];
    for (int i = 0; i < 6; ++i) {
        const int corner = kTriangleCorners[i];
        v[i] = {px[corner], colorOf(tint), uv[corner]};
    }
    SDL_RenderGeometry(renderer_, texture, v, 6, nullptr, 0);
}

// A rectangle on screen as one copy: SDL flips the texture across, then turns it clockwise about
// the destination's centre. The texture's u and v run along two sides of the quad; the turn is
// the one that takes v's screen direction to straight down, the flip what u then needs.
bool Canvas::copyRectangle(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                           const CornerUVs& uv, Tint tint) {
    const SDL_FPoint e1 = minus(px[1], px[0]), e2 = minus(px[3], px[0]);
    const bool upright = uv[0].y == uv[1].y;
    const SDL_FPoint u =
        upright ? times(e1, signOf(uv[1].x - uv[0].x)) : times(e2, signOf(uv[3].x - uv[0].x));
    const SDL_FPoint v =
        upright ? times(e2, signOf(uv[3].y - uv[0].y)) : times(e1, signOf(uv[1].y - uv[0].y));
    const float w = lengthOf(u), h = lengthOf(v);
    if (w <= 0 || h <= 0) return true;
    const double degrees = snapped(std::atan2(-v.x, v.y) * 180 / M_PI);
    const double rad = degrees * M_PI / 180;
    const bool flip = u.x * std::cos(rad) + u.y * std::sin(rad) < 0;

    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    auto pixel = [](float f, int size) {
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    const int x0 = pixel(std::min({uv[0].x, uv[1].x, uv[2].x}), texW);
    const int x1 = pixel(std::max({uv[0].x, uv[1].x, uv[2].x}), texW);
    const int y0 = pixel(std::min({uv[0].y, uv[1].y, uv[2].y}), texH);
    const int y1 = pixel(std::max({uv[0].y, uv[1].y, uv[2].y}), texH);
    if (x1 < x0 || y1 < y0) return true;
    // A part narrower than a texel (a picture stretched far past the screen) copies that texel.
    const SDL_Rect src{std::min(x0, texW - 1), std::min(y0, texH - 1), std::max(x1 - x0, 1),
                       std::max(y1 - y0, 1)};
    const float cx = (px[0].x + px[2].x) / 2, cy = (px[0].y + px[2].y) / 2;
    // Whole pixels, so that a texture of the box's own size is copied without scaling.
    const SDL_Rect dst{rounded(cx - w / 2), rounded(cy - h / 2), rounded(w), rounded(h)};
    setMods(texture, tint);
    if (degrees == 0 && !flip)
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, degrees, nullptr,
                         flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

}  // namespace desktop
