/*
 * Recursive-descent reader that builds a tree of PlistValue from XML text. document takes an
 * optional plist wrapper and one root value; value opens a tag and picks the reader for it, and
 * dict and array call value again for their contents. The methods share one position in the text,
 * which only moves forward, and a false from value ends the parse without a result. Text is copied
 * into the tree, so the result does not depend on the input staying alive.
 */
#include "engine/services/Plist.h"

#include <cstdint>

namespace eng {

namespace {
// Deeper nesting than any frame sheet needs is treated as damage, not recursed into.
constexpr int kMaxDepth = 64;

struct Entity {
    std::string_view name;
    char value;
};
constexpr Entity kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};

// The lead byte tells how long the sequence is, and each following byte carries six bits. For
// U+00E9 the shift leaves 3 and the low bits are 0x29, giving C3 A9. decodeEntity keeps cp at or
// below 0x10FFFF, so four bytes are enough.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes "#65", "#x41" or a named entity; false when it is none of them.
bool decodeEntity(std::string_view ref, std::string& out) {
    for (const Entity& e : kEntities)
        if (ref == e.name) {
            out += e.value;
            return true;
        }
    if (ref.size() < 2 || ref[0] != '#') return false;
    bool hex = ref[1] == 'x' || ref[1] == 'X';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    // Eight digits of either base fit in 32 bits, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t cp = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return false;
        // For #x41: 4, then 4 * 16 + 1 = 65, the letter A.
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    if (cp == 0 || cp > 0x10FFFF) return false;
    appendUtf8(out, cp);
    return true;
}

class Parser {
  public:
    explicit Parser(std::string_view xml) : s_(xml) {}

    std::optional<PlistValue> document() {
        skipMisc();
        if (!startsWith("<")) return std::nullopt;
        PlistValue root;
        // The wrapper may be missing: a document that starts with a bare value is read as well. An
        // empty plist element holds no root and gives nothing.
        if (peekTag() == "plist") {
            std::string_view name;
            bool empty = false;
            if (!openTag(name, empty) || empty) return std::nullopt;
            skipMisc();
            if (!value(root, 0)) return std::nullopt;
            skipMisc();
            if (!closeTag("plist")) return std::nullopt;
        } else if (!value(root, 0)) {
            return std::nullopt;
        }
        skipMisc();
        if (pos_ != s_.size()) return std::nullopt;
        return root;
    }

  private:
    // pos_ may equal the size of the text but must not pass it, since substr throws beyond the
    // end. At the end the answer is false for a t that is not empty.
    bool startsWith(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    bool atEnd() const { return pos_ >= s_.size(); }

    void skipSpace() {
        while (!atEnd() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // Skips until just after `end`; false when the text ends first.
    bool skipPast(std::string_view end) {
        size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }

    // Blanks, comments, the XML declaration and the document type between elements.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>")) return fail();
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return fail();
            } else if (startsWith("<!DOCTYPE")) {
                if (!skipDoctype()) return fail();
            } else {
                return true;
            }
        }
    }

    // A document type can hold declarations in square brackets, each with its own >, so only a >
    // outside them ends it. The declarations are skipped unread, which leaves decodeEntity with
    // its five names and the numeric forms.
    bool skipDoctype() {
        int brackets = 0;
        for (; !atEnd(); ++pos_) {
            char c = s_[pos_];
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    bool fail() {
        pos_ = s_.size();
        failed_ = true;
        return false;
    }

    // Needs a < at pos_ and does not move. The name comes out empty for a closing tag, as / is no
    // name character, and openTag relies on that to refuse one.
    std::string_view peekTag() const {
        size_t p = pos_ + 1, start = p;
        while (p < s_.size() && isNameChar(s_[p])) ++p;
        return s_.substr(start, p - start);
    }

    static bool isNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == ':' || c == '.';
    }

    // Reads "<name attrs>" or "<name attrs/>".
    bool openTag(std::string_view& name, bool& empty) {
        if (failed_ || !startsWith("<")) return false;
        name = peekTag();
        if (name.empty()) return false;
        pos_ += 1 + name.size();
        // Attributes are passed over, not kept. Inside quotes a > is plain text, so the quote that
        // opened a value is remembered until the same one closes it.
        char quote = 0;
        for (; !atEnd(); ++pos_) {
            char c = s_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<') {
                return false;
            } else if (c == '>') {
                empty = s_[pos_ - 1] == '/';
                ++pos_;
                return true;
            }
        }
        return false;
    }

    bool closeTag(std::string_view name) {
        if (!startsWith("</")) return false;
        pos_ += 2;
        if (s_.substr(pos_, name.size()) != name) return false;
        pos_ += name.size();
        skipSpace();
        if (!startsWith(">")) return false;
        ++pos_;
        return true;
    }

    // Character data up to the next tag, entities decoded, CDATA sections kept as they stand.
    bool text(std::string& out) {
        while (!atEnd()) {
            char c = s_[pos_];
            // Tested before the plain <, which a CDATA section also starts with. The 9 is the
            // length of its opening mark.
            if (startsWith("<![CDATA[")) {
                size_t end = s_.find("]]>", pos_ + 9);
                if (end == std::string_view::npos) return false;
                out.append(s_.substr(pos_ + 9, end - pos_ - 9));
                pos_ = end + 3;
            } else if (c == '<') {
                return true;
            } else if (c == '&') {
                size_t semi = s_.find(';', pos_);
                if (semi == std::string_view::npos ||
                    !decodeEntity(s_.substr(pos_ + 1, semi - pos_ - 1), out))
                    return false;
                pos_ = semi + 1;
            } else {
                out += c;
                ++pos_;
            }
        }
        return false;
    }

    bool value(PlistValue& v, int depth) {
        // Each dict or array inside another adds one level, counted from 0 at the root, so this
        // bounds the call stack on deeply nested input.
        if (depth > kMaxDepth) return false;
        std::string_view name;
        bool empty = false;
        if (!openTag(name, empty)) return false;
        if (name == "dict") return empty || dict(v, depth);
        if (name == "array") return empty || array(v, depth);
        if (name == "true" || name == "false") {
            v.type = PlistValue::Type::Bool;
            v.boolean = name == "true";
            return empty || closeTag(name);
        }
        if (name == "string" || name == "integer" || name == "real" || name == "date" ||
            name == "data") {
            v.type = PlistValue::Type::Text;
            // Blanks and line breaks inside are kept, and nothing is converted or checked: an
            // integer element holding abc is still read.
            return empty || (text(v.text) && closeTag(name));
        }
        return false;
    }

    // Expects a key and a value in turn. A key with no value before the closing tag fails, because
    // value cannot open a closing tag. Members keep their order, and repeated keys are all stored.
    bool dict(PlistValue& v, int depth) {
        v.type = PlistValue::Type::Dict;
        for (;;) {
            if (!skipMisc()) return false;
            if (startsWith("</")) return closeTag("dict");
            std::string_view name;
            bool empty = false;
            if (!openTag(name, empty) || name != "key") return false;
            std::string key;
            if (!empty && !(text(key) && closeTag("key"))) return false;
            if (!skipMisc()) return false;
            PlistValue member;
            if (!value(member, depth + 1)) return false;
            v.dict.emplace_back(std::move(key), std::move(member));
        }
    }

    bool array(PlistValue& v, int depth) {
        v.type = PlistValue::Type::Array;
        for (;;) {
            if (!skipMisc()) return false;
            if (startsWith("</")) return closeTag("array");
            PlistValue item;
            if (!value(item, depth + 1)) return false;
            v.array.push_back(std::move(item));
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    bool failed_ = false;
};
}  // namespace

// Runs through all members without stopping early, so that the last of a repeated key wins. The
// pointer leads into this value's own list and is good only while that list stays unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
    const PlistValue* found = nullptr;
    for (const auto& [k, v] : dict)
        if (k == key) found = &v;
    return found;
}

std::optional<PlistValue> parsePlist(std::string_view xml) {
    return Parser(xml).document();
}

}  // namespace eng
