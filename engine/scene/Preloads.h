// What a screen will show later, made while it is built: whole picture files and bitmap fonts that
// a skill, a form or a counter switches to in the middle of play. A screen or a fighter keeps a
// Preloads as long as it lives; while any Preloads holds a picture or a font, sprites showing that
// picture file, animations built from it and labels taking that font use the one made ahead, so
// the frame that first shows it reads and makes nothing. What no Preloads holds leaves at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class Preloads {
  public:
    Preloads() = default;
    ~Preloads() { release(); }
    Preloads(const Preloads&) = delete;
    Preloads& operator=(const Preloads&) = delete;

    // Makes the picture file's frame now (read, or its stand-in) unless one is held already.
    void addPicture(const std::string& file);
    // Loads the font file's metrics now unless they are held already.
    void addFont(const std::string& file);
    // Lets go of everything this one holds.
    void release();

    // Never null: the held picture of that file, else one made now that nothing keeps.
    static SpriteFrame* picture(const std::string& file);
    // The held font of that file, else one loaded now.
    static std::shared_ptr<const BitmapFont> font(const std::string& file);
    // The pictures and fonts held, by every Preloads together.
    static size_t heldCount();

  private:
    std::vector<std::string> pictures_;
    std::vector<std::string> fonts_;
};

}  // namespace eng
