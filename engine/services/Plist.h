// A small reader for XML property lists, the format texture packers write frame sheets in.
// Used by the sprite frame cache; it never throws and gives nothing for a damaged document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct PlistValue {
    // Numbers, dates and data keep their text; callers parse what they need.
    enum class Type { Text, Bool, Dict, Array };

    Type type = Type::Text;
    std::string text;
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;
    std::vector<PlistValue> array;

    bool isDict() const { return type == Type::Dict; }
    // The member under key (the last one when a key repeats), or null; null on a non-dict.
    const PlistValue* find(std::string_view key) const;
};

// The root value of the document, or nothing when it is not a well-formed property list.
std::optional<PlistValue> parsePlist(std::string_view xml);

}  // namespace eng
