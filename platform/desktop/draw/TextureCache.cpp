#include "platform/desktop/draw/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/services/AssetManifest.h"
#include "engine/services/Files.h"
#include "platform/desktop/draw/StandInArt.h"

namespace desktop {

namespace {
constexpr long kKeepFrames = 300;  // about five seconds at 60 Hz
constexpr long kSweepEvery = 60;
constexpr int kMaxSide = 2048;
// The pixels of shapes a frame makes before it stretches ones it has: about 1.5 ms of painting.
constexpr long kPixelsMadePerFrame = 150000;
// Of the textures a scene lists, one at least is made every this many frames.
constexpr long kWarmAtLeastEvery = 4;
// What a listed picture file and text are reckoned to cost, in pixels, before they are made.
constexpr long kPicturePixels = 100000;
constexpr long kTextPixels = 2000;
// The most pixels a stretched line of a label holds; a larger one is made smaller and stretched
// further, as a title zooming in from far past the screen is for the frames it takes.
constexpr long kMostLinePixels = 100000;

enum ShapeType : std::uint8_t { kStandIn, kBarFrame, kFigure, kPanelCorner };

// The picture decoded, when its header reads as a PNG or JPEG within the size limit: a decoder
// allocates for the size a header claims before it reads a single pixel.
SDL_Surface* decode(const std::string& file) {
    auto bytes = eng::Files::readAsset(file);
    if (!bytes || bytes->size() > INT_MAX || !eng::AssetManifest::imageHeaderSize(*bytes))
        return nullptr;
    return IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

size_t pixelsOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

void destroy(const Art& art) {
    if (art.texture) SDL_DestroyTexture(art.texture);
    if (art.pixels) SDL_FreeSurface(art.pixels);
}

std::uint32_t packed(eng::Color3B c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// The surface in the layout the canvas blends from itself.
SDL_Surface* converted(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return argb;
}

int side(int pixels) {
    return std::clamp(pixels, 1, kMaxSide);
}

// Drops the entries neither used for kKeepFrames nor kept for the scene on screen.
template <class Map>
void sweep(Map& map, long frame, long scene) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kKeepFrames && it->second.keptFor != scene) {
            destroy(it->second.art);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Map>
void destroyAll(Map& map) {
    for (auto& [key, e] : map) destroy(e.art);
}

template <class Map>
size_t pixelsIn(const Map& map) {
    size_t n = 0;
    for (const auto& [key, e] : map) n += pixelsOf(e.art.texture);
    return n;
}
}  // namespace

size_t TextureCache::ShapeHash::operator()(const ShapeKey& k) const {
    size_t h =
        (static_cast<size_t>(k.what) << 16) ^ (static_cast<size_t>(k.variant) << 8) ^ k.frame;
    h = h * 1000003u ^ k.colour;
    h = h * 1000003u ^ static_cast<size_t>(k.w);
    return h * 1000003u ^ static_cast<size_t>(k.h);
}

size_t TextureCache::TextHash::operator()(const TextKey& k) const {
    return std::hash<std::string>()(k.line) ^
           (static_cast<size_t>(k.face) << 24 ^ static_cast<size_t>(k.points) ^
            static_cast<size_t>(k.w) << 40 ^ static_cast<size_t>(k.h) << 52) *
               2654435761u;
}

TextureCache::TextureCache(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextureCache::~TextureCache() {
    destroyAll(pictures_);
    destroyAll(shapes_);
    destroyAll(texts_);
}

Art TextureCache::upload(SDL_Surface* surface, bool keep) {
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!texture || !keep) {
        SDL_FreeSurface(surface);
        return {texture, nullptr};
    }
    return {texture, surface};
}

void TextureCache::touch(Entry& e) {
    e.lastUsed = frame_;
    if (preparing_ || listing_) e.keptFor = scene_;
}

SDL_Texture* TextureCache::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) {
        touch(it->second);
        return it->second.art.texture;
    }
    if (listing_) {
        warming_.push_back({kPicturePixels, [this, file] { picture(file); }});
        return nullptr;
    }
    // A missing file is looked for once per stay in the cache, not every frame.
    Entry& e = pictures_[file];
    e.art = upload(decode(file), false);
    madeThisFrame_ += static_cast<long>(pixelsOf(e.art.texture));
    touch(e);
    return e.art.texture;
}

template <class Make>
Art TextureCache::shape(const ShapeKey& key, Make make) {
    if (auto it = shapes_.find(key); it != shapes_.end()) {
        touch(it->second);
        return it->second.art;
    }
    if (listing_) {
        warming_.push_back(
            {static_cast<long>(key.w) * key.h, [this, key, make] { shape(key, make); }});
        return {};
    }
    // Past the frame's share, a shape of another size stands in (stretched) until a later
    // frame makes this one: a size that changes every frame never stalls a frame.
    const long pixels = static_cast<long>(key.w) * key.h;
    if (!preparing_ && !unhurried_ && madeThisFrame_ + pixels > kPixelsMadePerFrame &&
        madeThisFrame_ > 0)
        if (Entry* near = nearest(key)) {
            touch(*near);
            return near->art;
        }
    madeThisFrame_ += pixels;
    Entry& e = shapes_[key];
    e.art = upload(make(), keepPixels_);
    touch(e);
    return e.art;
}

TextureCache::Entry* TextureCache::nearest(const ShapeKey& key) {
    Entry* best = nullptr;
    long bestDistance = 0;
    for (auto& [k, e] : shapes_) {
        if (k.what != key.what || k.variant != key.variant || k.colour != key.colour) continue;
        const long d = std::labs(k.w - key.w) + std::labs(k.h - key.h);
        if (!best || d < bestDistance) {
            best = &e;
            bestDistance = d;
        }
    }
    return best;
}

void TextureCache::warmUp(const std::function<bool()>& haveTime) {
    const bool was = preparing_;
    preparing_ = true;
    // Every few frames the smallest is made whatever the time, so that the list runs out.
    if (frame_ % kWarmAtLeastEvery == 0 && !warming_.empty()) {
        auto smallest = std::min_element(
            warming_.begin(), warming_.end(),
            [](const Warming& a, const Warming& b) { return a.pixels < b.pixels; });
        const std::function<void()> make = std::move(smallest->make);
        warming_.erase(smallest);
        make();
    }
    while (!warming_.empty() && haveTime()) {
        const std::function<void()> make = std::move(warming_.front().make);
        warming_.pop_front();
        make();
    }
    preparing_ = was;
}

Art TextureCache::standIn(eng::PictureKind kind, eng::Color3B colour, int w, int h) {
    const ShapeKey key{kStandIn, static_cast<std::uint8_t>(kind), 0, packed(colour), side(w),
                       side(h)};
    return shape(key, [kind, colour, key] { return makeStandIn(kind, colour, key.w, key.h); });
}

Art TextureCache::panelCorner(eng::Color3B colour, float radius) {
    // The radius in eighths of a pixel tells corners apart.
    const ShapeKey key{
        kPanelCorner, 0, 0, packed(colour), panelCornerSide(radius), static_cast<int>(radius * 8)};
    return shape(key, [colour, radius] { return makePanelCorner(colour, radius); });
}

Art TextureCache::barFrame(int w, int h) {
    const ShapeKey key{kBarFrame, 0, 0, 0, side(w), side(h)};
    return shape(key, [key] { return makeBarFrame(key.w, key.h); });
}

Art TextureCache::figure(eng::FigurePose pose, int frame, eng::Color3B body, int w, int h) {
    const ShapeKey key{kFigure,
                       static_cast<std::uint8_t>(pose),
                       static_cast<std::uint8_t>(frame),
                       packed(body),
                       side(w),
                       side(h)};
    return shape(key,
                 [pose, frame, body, key] { return makeFigure(pose, frame, body, key.w, key.h); });
}

Art TextureCache::text(Face face, int points, const std::string& line) {
    if (line.empty()) return {};
    TextKey key{face, points, line};
    if (auto it = texts_.find(key); it != texts_.end()) {
        touch(it->second);
        return it->second.art;
    }
    if (listing_) {
        warming_.push_back({kTextPixels, [this, key] { text(key.face, key.points, key.line); }});
        return {};
    }
    Entry& e = texts_[key];
    if (TTF_Font* font = fonts_.face(face, points))
        e.art = upload(converted(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})),
                       keepPixels_);
    madeThisFrame_ += static_cast<long>(pixelsOf(e.art.texture));
    touch(e);
    return e.art;
}

void TextureCache::beginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
}

void TextureCache::beginScene() {
    ++scene_;
    warming_.clear();
}

Art TextureCache::line(const std::string& text, int w, int h) {
    if (text.empty() || w <= 0 || h <= 0) return {};
    const long asked = static_cast<long>(w) * h;
    if (asked > kMostLinePixels) {
        const double shrink =
            std::sqrt(static_cast<double>(kMostLinePixels) / static_cast<double>(asked));
        w = std::max(1, static_cast<int>(w * shrink));
        h = std::max(1, static_cast<int>(h * shrink));
    }
    TextKey key{Face::Label, Fonts::kLabelPoints, text, side(w), side(h)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        touch(it->second);
        return it->second.art;
    }
    if (listing_) {
        warming_.push_back(
            {static_cast<long>(key.w) * key.h, [this, key] { line(key.line, key.w, key.h); }});
        return {};
    }
    // Past the frame's share, the line at another size stands in.
    const long pixels = static_cast<long>(key.w) * key.h;
    if (!preparing_ && !unhurried_ && madeThisFrame_ + pixels > kPixelsMadePerFrame &&
        madeThisFrame_ > 0)
        for (auto& [k, e] : texts_)
            if (k.face == key.face && k.line == key.line && k.w > 0) {
                touch(e);
                return e.art;
            }
    madeThisFrame_ += pixels;
    Entry& e = texts_[key];
    TTF_Font* font = fonts_.face(Face::Label, Fonts::kLabelPoints);
    SDL_Surface* drawn =
        font ? converted(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}))
             : nullptr;
    if (drawn) {
        SDL_Surface* fitted =
            SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fitted) {
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(drawn, nullptr, fitted, nullptr);
        }
        SDL_FreeSurface(drawn);
        e.art = upload(fitted, keepPixels_);
    }
    touch(e);
    return e.art;
}

void TextureCache::endFrame() {
    if (frame_ - lastSweep_ < kSweepEvery) return;
    lastSweep_ = frame_;
    sweep(pictures_, frame_, scene_);
    sweep(shapes_, frame_, scene_);
    sweep(texts_, frame_, scene_);
}

size_t TextureCache::size() const {
    return pictures_.size() + shapes_.size() + texts_.size();
}

size_t TextureCache::pixels() const {
    return pixelsIn(pictures_) + pixelsIn(shapes_) + pixelsIn(texts_);
}

}  // namespace desktop
