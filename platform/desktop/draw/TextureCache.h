// Every texture the tree drawer shows: pictures read from the asset roots, the stand-ins of
// missing pictures (one for each kind, colour and size in pixels, whatever picture asks), the
// outline of a bar, the skeleton stand-in's figure in each pose, and rendered texts. An entry
// lives while it is drawn and is let go a few seconds after its last use, so a long run keeps only
// what its screens show, however many texts a counter goes through. What a new scene holds, shown
// or not, is listed when it comes on screen and made a little each frame from then on, and stays
// as long as that scene is on screen, so that nothing it shows later stalls the frame that first
// shows it; a shape a frame has no time left to make is stood in for by one of another size.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/services/Manifest.h"
#include "platform/desktop/draw/Fonts.h"

namespace desktop {

// A texture, and for a software renderer's target the pixels it was made from, which the canvas
// blends into the output itself.
struct Art {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Fonts& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture file from the asset roots, or null when it is missing or does not decode (a
    // file that is not a PNG or JPEG within the size limit is not even tried).
    SDL_Texture* picture(const std::string& file);
    // The stand-in of a missing picture of that kind and colour, w x h pixels.
    Art standIn(eng::PictureKind kind, eng::Color3B colour, int w, int h);
    // The top left corner of a panel of that colour and radius.
    Art panelCorner(eng::Color3B colour, float radius);
    // The outline of a bar w x h pixels.
    Art barFrame(int w, int h);
    // The skeleton stand-in's figure w x h pixels, in a pose and frame, of a colour.
    Art figure(eng::FigurePose pose, int frame, eng::Color3B body, int w, int h);
    // One line of white text in the face at that size; none when empty or the face is missing.
    Art text(Face face, int points, const std::string& line);
    // A line in the label face stretched over w x h pixels, as a label without its font shows it.
    Art line(const std::string& text, int w, int h);
    // Whether the pixels of stand-ins and texts are kept beside their textures.
    void keepPixels(bool on) { keepPixels_ = on; }

    void beginFrame();
    // Destroys what was not used in the last few seconds and is not kept for the scene.
    void endFrame();
    // A new scene is on screen: what was kept for the one before may go.
    void beginScene();
    // While on, what is asked for is not made but listed, to be made by warmUp and kept for as
    // long as the scene is on screen; what is there already is kept so. Requests answer
    // nothing meanwhile.
    void setListing(bool on) { listing_ = on; }
    // While on, everything asked for is made at its size whatever the frame's share: a
    // screenshot is a single frame, which no later one mends.
    void setUnhurried(bool on) { unhurried_ = on; }
    // Makes of the list while the frame has time left.
    void warmUp(const std::function<bool()>& haveTime);
    size_t size() const;
    // The pixels all of its textures hold together.
    size_t pixels() const;

  private:
    struct Entry {
        Art art;  // no texture for a picture that is missing
        long lastUsed = 0;
        long keptFor = -1;  // the scene it was prepared for
    };
    // What a drawn shape is made from: a stand-in's kind, a bar's outline or a figure's pose.
    struct ShapeKey {
        std::uint8_t what, variant, frame;
        std::uint32_t colour;
        int w, h;
        bool operator==(const ShapeKey&) const = default;
    };
    struct ShapeHash {
        size_t operator()(const ShapeKey& k) const;
    };
    struct TextKey {
        Face face;
        int points;
        std::string line;
        int w = 0, h = 0;  // the size a stretched line is made at
        bool operator==(const TextKey&) const = default;
    };
    struct TextHash {
        size_t operator()(const TextKey& k) const;
    };
    // The entry of a shape, made by `make` the first time.
    template <class Make>
    Art shape(const ShapeKey& key, Make make);
    // The shape of the same kind, variant and colour nearest in size; null when there is none.
    Entry* nearest(const ShapeKey& key);
    void touch(Entry& e);
    // The surface as a texture; the surface kept with it when asked, else freed.
    Art upload(SDL_Surface* surface, bool keep);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::string, Entry> pictures_;
    std::unordered_map<ShapeKey, Entry, ShapeHash> shapes_;
    std::unordered_map<TextKey, Entry, TextHash> texts_;
    long frame_ = 0;
    long lastSweep_ = 0;
    long scene_ = 0;
    bool preparing_ = false;  // what is made or used is kept for the scene
    bool listing_ = false;
    bool unhurried_ = false;
    bool keepPixels_ = false;
    long madeThisFrame_ = 0;  // pixels of shapes
    // What is listed, with what it is reckoned to cost.
    struct Warming {
        long pixels;
        std::function<void()> make;
    };
    std::deque<Warming> warming_;
};

}  // namespace desktop
