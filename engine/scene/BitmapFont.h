// Metrics of a bitmap font: the line height and each character's advance, read from a text
// ".fnt" file, or the manifest's uniform stand-in metrics when the file is missing or damaged.
// Labels measure their text with it; the drawer places glyphs with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class BitmapFont {
  public:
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

  private:
    float lineHeight_ = 0;
    float uniformAdvance_ = 0;
    bool standIn_ = false;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace eng
