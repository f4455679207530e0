/*
 * Turns a frame sheet into named frames and answers lookups by name. Loading parses the sheet,
 * works out its texture and reads each entry; the shared map changes only once all of them have
 * read. A lookup that misses the map builds a frame on the spot without storing it, so the map
 * holds sheet frames only.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace eng {

namespace {
// Texture packers name the same fields differently from one format version to the next.
constexpr std::string_view kRectKeys[] = {"frame", "textureRect"};
constexpr std::string_view kRotatedKeys[] = {"rotated", "textureRotated"};
constexpr std::string_view kSourceSizeKeys[] = {"sourceSize", "spriteSourceSize"};

// Keys are tried in array order, so an entry with both "frame" and "textureRect" is read by
// "frame".
template <size_t N>
const PlistValue* findAny(const PlistValue& dict, const std::string_view (&keys)[N]) {
    for (std::string_view key : keys)
        if (const PlistValue* v = dict.find(key)) return v;
    return nullptr;
}

// The numbers of a brace list such as "{{1,2},{30,40}}"; nothing unless exactly `count` numbers
// stand between braces, commas and blanks.
std::optional<std::vector<float>> braceNumbers(const PlistValue* v, size_t count) {
    if (!v || v->type != PlistValue::Type::Text) return std::nullopt;
    std::vector<float> numbers;
    const char* p = v->text.data();
    const char* end = p + v->text.size();
    while (p < end) {
        char c = *p;
        // These characters only separate numbers: "{{1,2},{30,40}}" yields 1, 2, 30, 40, and the
        // nesting is not checked. Blanks have to be skipped here because from_chars does not skip
        // them itself.
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
            ++p;
            continue;
        }
        float x = 0;
        auto [next, ec] = std::from_chars(p, end, x);
        if (ec != std::errc() || next == p) return std::nullopt;
        numbers.push_back(x);
        p = next;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// An absent key means not rotated; a value that is present but unreadable gives nothing, which
// makes readFrame refuse the entry.
std::optional<bool> flag(const PlistValue* v) {
    if (!v) return false;
    if (v->type == PlistValue::Type::Bool) return v->boolean;
    if (v->type == PlistValue::Type::Text && (v->text == "true" || v->text == "1")) return true;
    if (v->type == PlistValue::Type::Text && (v->text == "false" || v->text == "0")) return false;
    return std::nullopt;
}

// The picture the sheet's frames are cut from: its metadata's name, beside the sheet, else the
// sheet's own name with ".png".
std::string sheetTexture(const PlistValue& root, const std::string& plist) {
    // For "ui/a.plist" this is "ui/". Without a slash, rfind gives npos and adding 1 wraps to 0,
    // so the directory is empty.
    std::string dir = plist.substr(0, plist.rfind('/') + 1);
    if (const PlistValue* meta = root.find("metadata"))
        if (const PlistValue* file = meta->find("textureFileName"))
            if (file->type == PlistValue::Type::Text && !file->text.empty())
                return dir + file->text;
    size_t dot = plist.rfind('.');
    return plist.substr(0, dot) + ".png";
}

SpriteFrame* readFrame(const std::string& name, const PlistValue& entry,
                       const std::string& texture) {
    if (!entry.isDict()) return nullptr;
    auto rect = braceNumbers(findAny(entry, kRectKeys), 4);
    auto rotated = flag(findAny(entry, kRotatedKeys));
    if (!rect || !rotated || (*rect)[2] < 0 || (*rect)[3] < 0) return nullptr;
    // Without a source size the frame takes the size of its rectangle. A source size that is
    // present but unreadable or negative refuses the frame instead of falling back to this.
    Size original((*rect)[2], (*rect)[3]);
    if (const PlistValue* source = findAny(entry, kSourceSizeKeys)) {
        auto size = braceNumbers(source, 2);
        if (!size || (*size)[0] < 0 || (*size)[1] < 0) return nullptr;
        original = Size((*size)[0], (*size)[1]);
    }
    return SpriteFrame::create(name, texture, Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]),
                               *rotated, original);
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    // The initialiser of a static runs once, so the purge hook is added on the first call only,
    // however often the cache is asked for.
    static const bool hooked = [] {
        Director::getInstance()->addPurgeHook([] { cache.removeUnused(); });
        return true;
    }();
    (void)hooked;
    return cache;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    auto xml = Files::readAsset(plist);
    if (!xml) return 0;
    auto root = parsePlist(*xml);
    const PlistValue* frames = root ? root->find("frames") : nullptr;
    if (!frames || !frames->isDict()) return 0;
    // All or nothing: a sheet with one unreadable frame is damaged as a whole.
    const std::string texture = sheetTexture(*root, plist);
    // These Refs hold the new frames while the rest of the sheet is read. An early return lets
    // them go and leaves frames_ as it was.
    std::vector<Ref<SpriteFrame>> read;
    for (const auto& [name, entry] : frames->dict) {
        SpriteFrame* frame = readFrame(name, entry, texture);
        if (!frame) return 0;
        read.emplace_back(frame);
    }
    for (const Ref<SpriteFrame>& frame : read) frames_[frame->name()] = frame;
    return static_cast<int>(read.size());
}

SpriteFrame* SpriteFrameCache::cachedFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::spriteFrame(const std::string& name) {
    if (SpriteFrame* frame = cachedFrame(name)) return frame;
    if (Files::assetExists(name)) return SpriteFrame::createWithPicture(name);
    return SpriteFrame::createStandIn(name);
}

void SpriteFrameCache::removeUnused() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the map's own Ref, so nothing else holds the frame. erase returns the
        // following entry, which is why only the other branch advances the iterator.
        if (it->second->referenceCount() == 1)
            it = frames_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
