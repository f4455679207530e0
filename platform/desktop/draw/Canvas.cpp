#include "platform/desktop/draw/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"

namespace desktop {

namespace {
constexpr float kAxisEpsilon = 1e-4f;

// A quad as two triangles of their own vertices, for quads that are not screen rectangles.
constexpr int kTriangleCorners[6] = {0, 1, 2, 0, 2, 3};

// A whole-pixel direction on screen (y down).
struct Step {
    int x, y;
    bool operator==(const Step&) const = default;
};

// How SDL turns a copied texture: flipped first, then turned clockwise.
struct Orientation {
    double degrees;
    SDL_RendererFlip flip;
};
constexpr Orientation kOrientations[] = {
    {0, SDL_FLIP_NONE},         {90, SDL_FLIP_NONE},        {180, SDL_FLIP_NONE},
    {270, SDL_FLIP_NONE},       {0, SDL_FLIP_HORIZONTAL},   {90, SDL_FLIP_HORIZONTAL},
    {180, SDL_FLIP_HORIZONTAL}, {270, SDL_FLIP_HORIZONTAL},
};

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

int sign(float v) {
    return near0(v) ? 0 : (v > 0 ? 1 : -1);
}

Step stepOf(SDL_FPoint from, SDL_FPoint to, float along) {
    const int s = sign(along);
    return {sign(to.x - from.x) * s, sign(to.y - from.y) * s};
}

// The screen direction in which the texture coordinate (x for u, y for v) grows.
Step growth(const std::array<SDL_FPoint, 4>& px, const CornerUVs& uv, float SDL_FPoint::*axis) {
    const float alongFirst = uv[1].*axis - uv[0].*axis;
    return near0(alongFirst) ? stepOf(px[0], px[3], uv[3].*axis - uv[0].*axis)
                             : stepOf(px[0], px[1], alongFirst);
}

Step turnClockwise(Step s, double degrees) {
    for (int k = 0; k < static_cast<int>(degrees / 90); ++k) s = {-s.y, s.x};
    return s;
}

SDL_Color colorOf(Tint t) {
    return {t.r, t.g, t.b, t.a};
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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::end() {
    textures_.endFrame();
}

bool Canvas::pushClip(const eng::Transform& world, const eng::Rect& box) {
    const SDL_FRect hull = hullOf(corners(toPixels(world), box));
    SDL_Rect rect{static_cast<int>(std::floor(hull.x)), static_cast<int>(std::floor(hull.y)), 0, 0};
    rect.w = static_cast<int>(std::ceil(hull.x + hull.w)) - rect.x;
    rect.h = static_cast<int>(std::ceil(hull.y + hull.h)) - rect.y;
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
        SDL_FRect rect = hullOf(px);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    drawTriangles(nullptr, px, {}, tint);
}

void Canvas::blit(SDL_Texture* texture, const eng::Transform& world, const eng::Rect& box,
                  const CornerUVs& uv, Tint tint) {
    if (!texture || tint.a == 0) return;
    const eng::Transform t = toPixels(world);
    if (screenRectangle(t) && textureRectangle(uv)) {
        if (auto part = partToCopy(t, box))
            copyRectangle(texture, corners(t, *part), partOf(box, uv, *part), tint);
        return;
    }
    drawTriangles(texture, corners(t, box), uv, tint);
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

// The common case (upright, mirrored or a quarter turned) as a copy, which the software renderer
// does fastest. Drawn as triangles, SDL takes such a quad for an upright copy and loses the turn.
void Canvas::copyRectangle(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                           const CornerUVs& uv, Tint tint) {
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    auto pixel = [](float f, int size) {
        return static_cast<int>(std::lround(f * static_cast<float>(size)));
    };
    const int x0 = pixel(std::min({uv[0].x, uv[1].x, uv[2].x}), texW);
    const int x1 = pixel(std::max({uv[0].x, uv[1].x, uv[2].x}), texW);
    const int y0 = pixel(std::min({uv[0].y, uv[1].y, uv[2].y}), texH);
    const int y1 = pixel(std::max({uv[0].y, uv[1].y, uv[2].y}), texH);
    const SDL_FRect hull = hullOf(px);
    if (x1 < x0 || y1 < y0 || hull.w <= 0 || hull.h <= 0) return;
    // A part narrower than a texel (a picture stretched far past the screen) copies that texel.
    const SDL_Rect src{std::min(x0, texW - 1), std::min(y0, texH - 1), std::max(x1 - x0, 1),
                       std::max(y1 - y0, 1)};
    const Step u = growth(px, uv, &SDL_FPoint::x), v = growth(px, uv, &SDL_FPoint::y);
    for (const Orientation& o : kOrientations) {
        const Step baseU{o.flip == SDL_FLIP_HORIZONTAL ? -1 : 1, 0};
        if (turnClockwise(baseU, o.degrees) != u || turnClockwise({0, 1}, o.degrees) != v) continue;
        // SDL turns the destination about its centre: a quarter turn swaps its sides.
        const bool quarter = o.degrees == 90 || o.degrees == 270;
        const float w = quarter ? hull.h : hull.w, h = quarter ? hull.w : hull.h;
        const SDL_FRect dst{hull.x + (hull.w - w) / 2, hull.y + (hull.h - h) / 2, w, h};
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, o.degrees, nullptr, o.flip);
        return;
    }
}

}  // namespace desktop
