#include "platform/desktop/draw/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/services/AssetManifest.h"
#include "engine/services/Files.h"
#include "platform/desktop/draw/StandInArt.h"

namespace desktop {

namespace {
constexpr long kKeepFrames = 300;  // about five seconds at 60 Hz
constexpr long kSweepEvery = 60;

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

void destroy(SDL_Texture* texture) {
    if (texture) SDL_DestroyTexture(texture);
}

// Drops the entries unused for kKeepFrames, destroying their textures with `release`.
template <class Map, class Release>
void sweep(Map& map, long frame, Release release) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextureCache::~TextureCache() {
    for (auto& [name, p] : pictures_) release(p);
    for (auto& faceTexts : texts_)
        for (auto& [line, t] : faceTexts) destroy(t.texture);
    destroy(figure_);
}

SDL_Texture* TextureCache::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

TextureCache::Picture& TextureCache::pictureEntry(const std::string& file) {
    auto [it, added] = pictures_.try_emplace(file);
    Picture& p = it->second;
    // A missing file is looked for once per stay in the cache, not every frame.
    if (added) p.file = upload(decode(file));
    p.lastUsed = frame_;
    return p;
}

SDL_Texture* TextureCache::picture(const std::string& file) {
    return pictureEntry(file).file;
}

SDL_Texture* TextureCache::pictureOrPlaceholder(const std::string& file, eng::Size size) {
    Picture& p = pictureEntry(file);
    if (p.file) return p.file;
    const int w = static_cast<int>(std::lround(size.width));
    const int h = static_cast<int>(std::lround(size.height));
    for (const Box& box : p.boxes)
        if (box.w == w && box.h == h) return box.texture;
    p.boxes.push_back({w, h, upload(makePlaceholder(file, size, fonts_.face(Face::Caption)))});
    return p.boxes.back().texture;
}

void TextureCache::release(Picture& p) {
    destroy(p.file);
    for (const Box& box : p.boxes) destroy(box.texture);
}

SDL_Texture* TextureCache::figure() {
    if (!figure_) figure_ = upload(makeFigure());
    return figure_;
}

SDL_Texture* TextureCache::text(Face face, const std::string& line) {
    if (line.empty()) return nullptr;
    auto [it, added] = texts_[static_cast<size_t>(face)].try_emplace(line);
    Text& t = it->second;
    if (added) {
        TTF_Font* font = fonts_.face(face);
        t.texture = font ? upload(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}))
                         : nullptr;
    }
    t.lastUsed = frame_;
    return t.texture;
}

void TextureCache::endFrame() {
    if (frame_ - lastSweep_ < kSweepEvery) return;
    lastSweep_ = frame_;
    sweep(pictures_, frame_, release);
    for (auto& faceTexts : texts_) sweep(faceTexts, frame_, [](Text& t) { destroy(t.texture); });
}

size_t TextureCache::size() const {
    size_t n = pictures_.size() + (figure_ ? 1 : 0);
    for (const auto& faceTexts : texts_) n += faceTexts.size();
    return n;
}

size_t TextureCache::pixels() const {
    size_t n = pixelsOf(figure_);
    for (const auto& [name, p] : pictures_) {
        n += pixelsOf(p.file);
        for (const Box& box : p.boxes) n += pixelsOf(box.texture);
    }
    for (const auto& faceTexts : texts_)
        for (const auto& [line, t] : faceTexts) n += pixelsOf(t.texture);
    return n;
}

}  // namespace desktop
