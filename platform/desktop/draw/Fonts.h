// The TrueType faces the front-end writes with when the art has no bitmap font: Debian's DejaVu
// faces (fonts-dejavu-core), opened on first use. Missing font files leave the text undrawn.
#pragma once

#include <SDL_ttf.h>

#include <array>

namespace desktop {

enum class Face {
    Caption,  // small names on placeholders and the skeleton stand-in
    Label,    // labels whose bitmap font is missing
};

class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The open face, or null when its file is not installed.
    TTF_Font* face(Face face);

  private:
    struct Slot {
        TTF_Font* font = nullptr;
        bool tried = false;
    };
    std::array<Slot, 2> slots_;
    bool ttfReady_ = false;
};

}  // namespace desktop
