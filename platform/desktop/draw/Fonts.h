// The TrueType faces the front-end writes with when the art has no bitmap font: Debian's DejaVu
// faces (fonts-dejavu-core), each opened at a size on its first use. Missing font files leave the
// text undrawn.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace desktop {

enum class Face {
    Caption,  // names on stand-ins and under the skeleton stand-in
    Word,     // the words on stand-in buttons
    Label,    // labels whose bitmap font is missing
};

class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face at that size in points, or null when its file is not installed.
    TTF_Font* face(Face face, int points);
    // The size of a line in the face at that size, in pixels; (0, 0) without the face.
    SDL_Point measure(Face face, int points, const std::string& line);
    // The size labels are written at: their text is stretched over the box the engine measured.
    static constexpr int kLabelPoints = 32;

  private:
    std::map<std::pair<Face, int>, TTF_Font*> open_;
    // Measured lines by face, size and text; emptied when it grows past a bound.
    std::unordered_map<std::string, SDL_Point> measured_;
    bool ttfReady_ = false;
};

}  // namespace desktop
