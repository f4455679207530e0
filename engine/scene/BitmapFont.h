// Metrics of a bitmap font: the line height and each character's advance, read from a text
// ".fnt" file, or the manifest's uniform stand-in metrics when the file is missing or damaged.
// Labels measure their text with it; the drawer places glyphs with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class BitmapFont {
  public:
    // Where a character's picture lies on its page, and where it goes relative to the pen
    // (offset down from the line's top).
    struct Glyph {
        Rect rect;
        Vec2 offset;
        int page = 0;
    };

    // The font file's metrics; a missing or damaged file gives the stand-in (noted once).
    static std::shared_ptr<const BitmapFont> load(const std::string& file);
    // Metrics from the text of a ".fnt" file; nothing unless it has a positive line height and
    // only well-formed character lines.
    static std::optional<BitmapFont> parse(std::string_view text);

    float lineHeight() const { return lineHeight_; }
    // Horizontal advance of one character: the file's xadvance (0 for a character the font
    // lacks), or the stand-in's uniform advance.
    float advance(char32_t c) const;
    // Width of one line of UTF-8 text.
    float width(std::string_view line) const;
    bool isStandIn() const { return standIn_; }

    // The character's picture, or null when the file gives none.
    const Glyph* glyph(char32_t c) const;
    // Page pictures by page id, as asset names beside the font file.
    const std::vector<std::string>& pages() const { return pages_; }
    // Decodes one UTF-8 character at `i` and moves past it; a stray byte counts as one character.
    static char32_t nextChar(std::string_view s, size_t& i);

  private:
    float lineHeight_ = 0;
    float uniformAdvance_ = 0;
    bool standIn_ = false;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::string> pages_;
};

}  // namespace eng
