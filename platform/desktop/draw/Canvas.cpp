#include "platform/desktop/draw/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"

namespace desktop {

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr float kAxisEpsilon = 1e-4f;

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

bool axisAligned(const eng::Transform& t) {
    return std::fabs(t.b) < kAxisEpsilon && std::fabs(t.c) < kAxisEpsilon;
}

// Upright or mirrored texture corners, not turned by 90°.
bool axisAlignedUVs(const CornerUVs& uv) {
    return uv[0].y == uv[1].y && uv[0].x == uv[3].x && uv[2].x == uv[1].x && uv[2].y == uv[3].y;
}

SDL_FRect hullOf(const std::array<SDL_FPoint, 4>& px) {
    float x0 = std::min({px[0].x, px[1].x, px[2].x, px[3].x});
    float x1 = std::max({px[0].x, px[1].x, px[2].x, px[3].x});
    float y0 = std::min({px[0].y, px[1].y, px[2].y, px[3].y});
    float y1 = std::max({px[0].y, px[1].y, px[2].y, px[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Color colorOf(Tint t) { return {t.r, t.g, t.b, t.a}; }
}  // namespace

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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::end() { textures_.endFrame(); }

eng::Transform Canvas::toPixels(const eng::Transform& world) const { return view_ * world; }

void Canvas::fill(const eng::Transform& world, const eng::Rect& box, Tint tint) {
    if (tint.a == 0) return;
    const eng::Transform t = toPixels(world);
    const auto px = corners(t, box);
    if (axisAligned(t)) {
        SDL_FRect rect = hullOf(px);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {px[i], colorOf(tint), {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void Canvas::blit(SDL_Texture* texture, const eng::Transform& world, const eng::Rect& box,
                  const CornerUVs& uv, Tint tint) {
    if (!texture || tint.a == 0) return;
    const eng::Transform t = toPixels(world);
    const auto px = corners(t, box);
    if (axisAligned(t) && axisAlignedUVs(uv)) {
        blitAxisAligned(texture, px, uv, tint);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {px[i], colorOf(tint), uv[i]};
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

// The common case, a plain (possibly mirrored) copy, which the software renderer does fastest.
void Canvas::blitAxisAligned(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& px,
                             const CornerUVs& uv, Tint tint) {
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    const int x0 = static_cast<int>(std::lround(u0 * static_cast<float>(texW)));
    const int x1 = static_cast<int>(std::lround(u1 * static_cast<float>(texW)));
    const int y0 = static_cast<int>(std::lround(v0 * static_cast<float>(texH)));
    const int y1 = static_cast<int>(std::lround(v1 * static_cast<float>(texH)));
    const SDL_FRect dst = hullOf(px);
    if (x1 <= x0 || y1 <= y0 || dst.w <= 0 || dst.h <= 0) return;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // Mirrored when the on-screen order of the corners disagrees with their texture order.
    const bool screenLeftToRight = px[1].x > px[0].x, textureLeftToRight = uv[1].x > uv[0].x;
    const bool screenTopDown = px[3].y < px[0].y, textureTopDown = uv[3].y < uv[0].y;
    int flip = SDL_FLIP_NONE;
    if (screenLeftToRight != textureLeftToRight) flip |= SDL_FLIP_HORIZONTAL;
    if (screenTopDown != textureTopDown) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace desktop
