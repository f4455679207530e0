// Every texture the tree drawer shows: pictures read from the asset roots, placeholder boxes for
// missing pictures, the skeleton stand-in's figure and rendered texts. An entry lives while it is
// drawn and is let go a few seconds after its last use, so a long run keeps only what its screens
// show, however many texts a counter goes through.
#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Fonts.h"

namespace desktop {

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Fonts& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture file from the asset roots, or null when it is missing or does not decode (a
    // file that is not a PNG or JPEG within the size limit is not even tried).
    SDL_Texture* picture(const std::string& file);
    // The picture file, or when it is missing a box of `size` points: thin outline, faint
    // fill, the name in small text.
    SDL_Texture* pictureOrPlaceholder(const std::string& file, eng::Size size);
    // The skeleton stand-in's figure (without its captions).
    SDL_Texture* figure();
    // One line of white text in the face, or null when empty or the face is missing.
    SDL_Texture* text(Face face, const std::string& line);

    void beginFrame() { ++frame_; }
    // Destroys what was not used in the last few seconds.
    void endFrame();
    size_t size() const;
    // The pixels all of its textures hold together.
    size_t pixels() const;

  private:
    struct Box {
        int w, h;
        SDL_Texture* texture;
    };
    struct Picture {
        SDL_Texture* file = nullptr;  // null when missing
        std::vector<Box> boxes;       // placeholders, one for each size asked for
        long lastUsed = 0;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    Picture& pictureEntry(const std::string& file);
    static void release(Picture& p);
    SDL_Texture* upload(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::string, Picture> pictures_;
    std::array<std::unordered_map<std::string, Text>, 2> texts_;
    SDL_Texture* figure_ = nullptr;
    long frame_ = 0;
    long lastSweep_ = 0;
};

}  // namespace desktop
