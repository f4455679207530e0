/*
 * Turns manifest text into lookup tables and answers questions about picture, clip and font names
 * from them. parse cuts the text into lines and hands each to readLine, which checks a whole line
 * before storing its entry, so a refused line changes nothing. size and look go through resolve,
 * which finds a name's picture and kind entries once and caches the pair. Pattern lists keep the
 * order of the text and the first match wins, so specific patterns have to stand before general
 * ones.
 */
#include "engine/services/Manifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace eng {

namespace {
constexpr size_t kMostResolved = 8192;

struct Named {
    std::string_view word;
    int value;
};

constexpr Named kKinds[] = {
    {"picture", static_cast<int>(PictureKind::Picture)},
    {"background", static_cast<int>(PictureKind::Background)},
    {"panel", static_cast<int>(PictureKind::Panel)},
    {"button", static_cast<int>(PictureKind::Button)},
    {"icon", static_cast<int>(PictureKind::Icon)},
    {"bar", static_cast<int>(PictureKind::Bar)},
    {"effect", static_cast<int>(PictureKind::Effect)},
};

constexpr Named kPoses[] = {
    {"idle", static_cast<int>(FigurePose::Idle)},
    {"move", static_cast<int>(FigurePose::Move)},
    {"attack", static_cast<int>(FigurePose::Attack)},
    {"defend", static_cast<int>(FigurePose::Defend)},
    {"hurt", static_cast<int>(FigurePose::Hurt)},
    {"down", static_cast<int>(FigurePose::Down)},
    {"charge", static_cast<int>(FigurePose::Charge)},
    {"transform", static_cast<int>(FigurePose::Transform)},
};

template <size_t N>
std::optional<int> lookupWord(const Named (&table)[N], std::string_view word) {
    for (const Named& n : table)
        if (n.word == word) return n.value;
    return std::nullopt;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<float> finite(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so 12px is refused. from_chars also reads inf and nan as
    // numbers, which isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A finite number above zero.
std::optional<float> positive(std::string_view word) {
    auto value = finite(word);
    return value && *value > 0 ? value : std::nullopt;
}

// Six hexadecimal digits, RRGGBB.
std::optional<Color3B> colourOf(std::string_view word) {
    unsigned value = 0;
    if (word.size() != 6) return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    // from_chars stops at the first character that is no digit, so the end check refuses 12G456.
    // Six digits fill 24 bits: FF8000 gives 255, 128 and 0.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return Color3B{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                   static_cast<std::uint8_t>(value)};
}

// The optional kind and colour that close a picture or kind line; false when they do not read.
bool readLook(const std::vector<std::string_view>& words, size_t from,
              std::optional<PictureKind>& kind, std::optional<Color3B>& colour) {
    // The kind comes first and a colour cannot stand without it: with FF8000 right after the
    // sizes, that word is looked up as a kind and the line is refused.
    if (from < words.size()) {
        kind = Manifest::kindNamed(words[from]);
        if (!kind) return false;
        ++from;
    }
    if (from < words.size()) {
        colour = colourOf(words[from]);
        if (!colour) return false;
        ++from;
    }
    return from == words.size();
}

bool isPattern(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}
}  // namespace

Manifest Manifest::parse(std::string_view text, std::vector<std::string>* problems) {
    Manifest manifest;
    size_t start = 0;
    // With <= a text that ends in a newline yields one last empty line, which reads as blank; end
    // + 1 then passes the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // With CRLF line ends the return would otherwise stay in the last word, and a number or
        // colour there would not read.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!manifest.readLine(line) && problems) problems->emplace_back(line);
        start = end + 1;
    }
    return manifest;
}

// One line's entry; true for a line of blanks.
bool Manifest::readLine(std::string_view line) {
    const std::vector<std::string_view> w = wordsOf(line);
    if (w.empty()) return true;
    if (w[0] == "picture" && w.size() >= 4) {
        auto width = positive(w[2]), height = positive(w[3]);
        Picture p{std::string(w[1]), {}, {}, {}};
        if (!width || !height || !readLook(w, 4, p.kind, p.colour)) return false;
        p.size = {*width, *height};
        // Patterns keep their order in a list, while a repeated exact name replaces the entry
        // before it.
        if (isPattern(p.name))
            patterns_.push_back(std::move(p));
        else
            exact_[p.name] = std::move(p);
        return true;
    }
    if (w[0] == "kind" && w.size() >= 3) {
        std::optional<PictureKind> kind;
        std::optional<Color3B> colour;
        if (!readLook(w, 2, kind, colour)) return false;
        // The kind is set here: the line has at least three words, so readLook either read the
        // third as a kind or returned false.
        kinds_.push_back({std::string(w[1]), *kind, colour});
        return true;
    }
    if (w[0] == "drop" && w.size() == 2) {
        dropped_.emplace_back(w[1]);
        return true;
    }
    if (w[0] == "pose" && w.size() == 3) {
        auto pose = poseNamed(w[2]);
        if (!pose) return false;
        poses_.push_back({std::string(w[1]), *pose});
        return true;
    }
    if (w[0] == "figure" && w.size() == 3) {
        auto height = positive(w[1]);
        auto feet = finite(w[2]);
        if (!height || !feet) return false;
        figure_ = {*height, *feet};
        return true;
    }
    if (w[0] == "font" && w.size() == 4) {
        auto advance = positive(w[2]), lineHeight = positive(w[3]);
        if (!advance || !lineHeight) return false;
        fonts_[std::string(w[1])] = {*advance, *lineHeight};
        return true;
    }
    return false;
}

// An exact picture entry is taken without trying the patterns. The kind line is searched for
// separately, so a name may have either, both or neither.
const Manifest::Resolved& Manifest::resolve(const std::string& name) const {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    Resolved r;
    if (auto it = exact_.find(name); it != exact_.end()) {
        r.picture = it->second;
    } else {
        for (const Picture& p : patterns_)
            if (matches(p.name, name)) {
                r.picture = p;
                break;
            }
    }
    for (const Kind& k : kinds_)
        if (matches(k.pattern, name)) {
            r.kind = k;
            break;
        }
    // Emptying the map ends the references handed out before, so a caller has to finish with one
    // result before it asks for another name. Names that match nothing are cached as well and
    // count towards the bound.
    if (resolved_.size() >= kMostResolved) resolved_.clear();
    return resolved_.emplace(name, r).first->second;
}

std::optional<Size> Manifest::size(const std::string& name) const {
    const std::optional<Picture>& p = resolve(name).picture;
    return p ? std::optional<Size>(p->size) : std::nullopt;
}

// The picture's own kind beats the kind line's, and the kind line's colour is used only if the two
// kinds agree. A picture listed as a button whose name matches a coloured panel line stays a
// button, and has no colour unless its own line gives one.
PictureLook Manifest::look(const std::string& name) const {
    PictureLook look;
    const Resolved& r = resolve(name);
    const std::optional<Picture>& p = r.picture;
    const std::optional<Kind>& matched = r.kind;
    if (p && p->kind)
        look.kind = *p->kind;
    else if (matched)
        look.kind = matched->kind;
    // A picture's own colour, else its habit's when the kind is the habit's.
    if (p && p->colour)
        look.colour = p->colour;
    else if (matched && matched->kind == look.kind)
        look.colour = matched->colour;
    return look;
}

bool Manifest::drops(std::string_view word) const {
    auto sameLetters = [word](const std::string& d) {
        // The sizes are compared first because equal reads as many characters from word as d has.
        // The casts keep bytes above 127 from reaching tolower as negative values, which is
        // undefined.
        return d.size() == word.size() &&
               std::equal(d.begin(), d.end(), word.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    return std::any_of(dropped_.begin(), dropped_.end(), sameLetters);
}

FigurePose Manifest::pose(const std::string& clip) const {
    for (const Pose& p : poses_)
        if (matches(p.pattern, clip)) return p.pose;
    return FigurePose::Idle;
}

std::optional<FontMetrics> Manifest::fontMetrics(const std::string& font) const {
    auto it = fonts_.find(font);
    return it == fonts_.end() ? std::nullopt : std::optional<FontMetrics>(it->second);
}

std::optional<PictureKind> Manifest::kindNamed(std::string_view word) {
    auto value = lookupWord(kKinds, word);
    return value ? std::optional<PictureKind>(static_cast<PictureKind>(*value)) : std::nullopt;
}

std::optional<FigurePose> Manifest::poseNamed(std::string_view word) {
    auto value = lookupWord(kPoses, word);
    return value ? std::optional<FigurePose>(static_cast<FigurePose>(*value)) : std::nullopt;
}

// Compares bytes, so a character of several UTF-8 bytes takes as many question marks. The pattern
// has to cover the whole name, not just a part of it.
bool Manifest::matches(std::string_view pattern, std::string_view name) {
    // Greedy with one point of return: the last '*' seen takes one more character on a mismatch.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Example: *_btn on a_b_btn matches _b at first, then fails with t against the second
            // underscore. The star takes one more character at each failure until _btn lines up
            // with the end.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace eng
