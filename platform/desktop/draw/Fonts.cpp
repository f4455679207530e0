/*
 * Opens TrueType fonts on first request and keeps them, along with the sizes of lines already
 * measured, until the object dies. Measuring fetches its font through the same cache that hands
 * fonts to callers, so a first measurement may open a file.
 */
#include "platform/desktop/draw/Fonts.h"

#include <string>

namespace desktop {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr size_t kMostMeasured = 4096;

// Indexed by Face. The label face is monospaced so that a line fills the box the engine measured
// for it (a fixed advance per character).
constexpr const char* kFaceFiles[] = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSansMono-Bold.ttf",
};
}  // namespace

Fonts::Fonts() {
    ttfReady_ = TTF_Init() == 0;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit shuts the library down; null entries are opens that
    // failed.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::face(Face face, int points) {
    if (!ttfReady_) return nullptr;
    // A failed open stays in the map as null, so a missing file is tried once per face and size.
    auto [it, added] = open_.try_emplace({face, points}, nullptr);
    if (added) {
        const std::string file = std::string(kFontDir) + kFaceFiles[static_cast<size_t>(face)];
        it->second = TTF_OpenFont(file.c_str(), points);
        if (it->second) TTF_SetFontWrappedAlign(it->second, TTF_WRAPPED_ALIGN_CENTER);
    }
    return it->second;
}

SDL_Point Fonts::measure(Face f, int points, const std::string& line) {
    // Colons end both numbers, so different requests cannot share a key: Label at 32 points with
    // "7" gives "2:32:7".
    std::string key =
        std::to_string(static_cast<int>(f)) + ':' + std::to_string(points) + ':' + line;
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    SDL_Point size{0, 0};
    if (TTF_Font* font = face(f, points)) TTF_SizeUTF8(font, line.c_str(), &size.x, &size.y);
    if (measured_.size() >= kMostMeasured) measured_.clear();
    measured_.emplace(std::move(key), size);
    return size;
}

}  // namespace desktop
