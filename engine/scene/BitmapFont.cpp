#include "engine/scene/BitmapFont.h"

#include <charconv>
#include <utility>
#include <vector>

#include "engine/services/AssetManifest.h"
#include "engine/services/Files.h"
#include "engine/services/StandIns.h"

namespace eng {

namespace {
// Bounds the page list, which addPage grows to the highest id given.
constexpr long kMaxPages = 64;

using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

// The line's space-separated key=value pairs after its tag; quoted values may hold blanks.
// Nothing when a quote is left open.
std::optional<Fields> fields(std::string_view line) {
    Fields out;
    // Without a blank, find gives npos, the loop is skipped and the result is an empty list, not a
    // failure.
    size_t i = line.find(' ');
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t nameStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        std::string_view name = line.substr(nameStart, i - nameStart);
        // A word without '=' is skipped.
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        size_t valueStart = i;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            out.emplace_back(name, line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        while (i < line.size() && line[i] != ' ') ++i;
        out.emplace_back(name, line.substr(valueStart, i - valueStart));
    }
    return out;
}

// The first pair with the key decides. The whole value must be a number that fits a long: "12a",
// an empty value or an overflow gives nothing.
std::optional<long> number(const Fields& fields, std::string_view key) {
    for (const auto& [name, text] : fields) {
        if (name != key) continue;
        long v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::optional<std::string_view> text(const Fields& fields, std::string_view key) {
    for (const auto& [name, value] : fields)
        if (name == key) return value;
    return std::nullopt;
}

// The character's picture when the line gives all of it.
std::optional<BitmapFont::Glyph> glyphOf(const Fields& pairs) {
    constexpr std::string_view kKeys[] = {"x", "y", "width", "height", "xoffset", "yoffset"};
    long v[6];
    for (size_t k = 0; k < 6; ++k) {
        auto n = number(pairs, kKeys[k]);
        if (!n) return std::nullopt;
        v[k] = *n;
    }
    // A missing or unreadable page counts as page 0. A negative size or page means no glyph, while
    // parse still keeps the advance.
    const long page = number(pairs, "page").value_or(0);
    if (v[2] < 0 || v[3] < 0 || page < 0) return std::nullopt;
    auto f = [](long x) { return static_cast<float>(x); };
    return BitmapFont::Glyph{Rect(f(v[0]), f(v[1]), f(v[2]), f(v[3])), Vec2(f(v[4]), f(v[5])),
                             static_cast<int>(page)};
}

void addPage(std::vector<std::string>& pages, const Fields& pairs) {
    auto id = number(pairs, "id");
    auto file = text(pairs, "file");
    if (!id || !file || *id < 0 || *id >= kMaxPages) return;
    // Ids may come in any order: id 2 first makes three entries, with 0 and 1 empty until their
    // lines arrive.
    if (pages.size() <= static_cast<size_t>(*id)) pages.resize(static_cast<size_t>(*id) + 1);
    pages[static_cast<size_t>(*id)] = std::string(*file);
}

std::string_view tag(std::string_view line) {
    return line.substr(0, line.find(' '));
}
}  // namespace

// Decodes one UTF-8 character at `i` and moves past it; a stray byte counts as one character.
char32_t BitmapFont::nextChar(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow; ASCII, a stray continuation byte or
    // 0xF8 and above has none.
    const size_t extra = lead >= 0xF8   ? 0
                         : lead >= 0xF0 ? 3
                         : lead >= 0xE0 ? 2
                         : lead >= 0xC0 ? 1
                                        : 0;
    // A sequence cut off by the end of the string also moves on by one byte, so a caller's loop
    // makes progress.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return lead;
    }
    // Keeps the lead's payload bits: for E2 82 AC, extra is 2, the mask 0x0F leaves 2, and the two
    // rounds give 0x82 and then 0x20AC.
    char32_t c = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += 1 + extra;
    return c;
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    bool anyChar = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A carriage return left on the line would become part of an unquoted last value and make
        // a number there unreadable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view kind = tag(line);
        // The tag must match in full, so a "chars" line is skipped.
        if (kind != "common" && kind != "char" && kind != "page") continue;
        auto pairs = fields(line);
        // Pages only matter for drawing: a damaged page line leaves the metrics usable.
        if (kind == "page") {
            if (pairs) addPage(font.pages_, *pairs);
            continue;
        }
        if (!pairs) return std::nullopt;
        if (kind == "common") {
            auto height = number(*pairs, "lineHeight");
            if (!height || *height <= 0) return std::nullopt;
            font.lineHeight_ = static_cast<float>(*height);
        } else {
            auto id = number(*pairs, "id");
            auto advance = number(*pairs, "xadvance");
            if (!id || !advance || *id < 0 || *id > 0x10FFFF) return std::nullopt;
            font.advances_[static_cast<char32_t>(*id)] = static_cast<float>(*advance);
            if (auto g = glyphOf(*pairs)) font.glyphs_[static_cast<char32_t>(*id)] = *g;
            anyChar = true;
        }
    }
    // lineHeight_ starts at 0, so this also catches text without a common line.
    if (font.lineHeight_ <= 0 || !anyChar) return std::nullopt;
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    if (auto text = Files::readAsset(file))
        if (auto font = parse(*text)) {
            // Pages are named relative to the font file.
            const std::string dir = file.substr(0, file.rfind('/') + 1);
            // For "fonts/a.fnt" dir is "fonts/"; without a slash, rfind gives npos, which plus 1
            // wraps to 0 and leaves dir empty. Page ids the file skipped keep their empty names.
            for (std::string& page : font->pages_)
                if (!page.empty()) page = dir + page;
            return std::make_shared<const BitmapFont>(std::move(*font));
        }
    StandIns::note(StandInKind::Font, file);
    FontMetrics metrics = AssetManifest::fontMetrics(file);
    auto font = std::make_shared<BitmapFont>();
    font->lineHeight_ = metrics.lineHeight;
    font->uniformAdvance_ = metrics.advance;
    font->standIn_ = true;
    return font;
}

float BitmapFont::advance(char32_t c) const {
    if (standIn_) return uniformAdvance_;
    auto it = advances_.find(c);
    return it == advances_.end() ? 0 : it->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::width(std::string_view line) const {
    float w = 0;
    // nextChar moves i, so the loop has no step of its own.
    for (size_t i = 0; i < line.size();) w += advance(nextChar(line, i));
    return w;
}

}  // namespace eng
