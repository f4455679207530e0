/*
 * Keeps a label's split lines and content size in step with its text and font. init stores the
 * text before setFont, because setFont measures at once; setString relies on the font set there.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/scene/Preloads.h"

namespace eng {

bool Label::init(const std::string& font, const std::string& text) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    setFont(font);
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    measure();
}

void Label::setFont(const std::string& file) {
    fontFile_ = file;
    font_ = Preloads::font(file);
    measure();
}

// Splits the text into lines and sizes the label: the longest line by the lines' height.
void Label::measure() {
    lines_.clear();
    if (!text_.empty()) {
        size_t start = 0;
        for (;;) {
            // Blank and trailing lines count: "a\n" gives "a" and an empty line, so the height is
            // two line heights.
            size_t end = text_.find('\n', start);
            lines_.push_back(
                text_.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    float width = 0;
    for (const std::string& line : lines_) width = std::max(width, font_->width(line));
    setContentSize({width, font_->lineHeight() * static_cast<float>(lines_.size())});
}

}  // namespace eng
