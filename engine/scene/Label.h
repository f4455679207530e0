// A bitmap-font label: left-aligned lines of text ("\n" breaks them, leading blanks kept) in one
// of the game's ".fnt" fonts. Its content size comes from the font's metrics, or from the
// stand-in metrics without the file; screens read it to place marks beside the text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Node.h"

namespace eng {

class Label : public Node {
  public:
    static Label* createWithBMFont(const std::string& font, const std::string& text) {
        return eng::create<Label>(font, text);
    }
    bool init(const std::string& font, const std::string& text);
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Changes the font and keeps the text.
    void setFont(const std::string& file);
    void setBMFontFilePath(const std::string& file) { setFont(file); }
    const std::string& getBMFontFilePath() const { return fontFile_; }

    // What the drawer draws: the text's lines (none for empty text) in the font's metrics.
    const std::vector<std::string>& lines() const { return lines_; }
    const BitmapFont& font() const { return *font_; }

  private:
    void measure();

    std::string text_;
    std::string fontFile_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<std::string> lines_;
};

}  // namespace eng
