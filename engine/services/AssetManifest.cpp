#include "engine/services/AssetManifest.h"

#include <cstdint>

#include "engine/services/Files.h"
#include "engine/services/StandIns.h"

namespace eng {

// The text of assets/manifest.txt, which the build makes into a source of its own.
extern const std::string_view kBuiltInManifest;

namespace {
struct BuiltIn {
    std::vector<std::string> problems;
    Manifest manifest = Manifest::parse(kBuiltInManifest, &problems);
};

const BuiltIn& builtIn() {
    static const BuiltIn built;
    return built;
}

std::uint32_t bigEndian(std::string_view b, size_t at, size_t bytes) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A zero side is damage, and so is a side above the limit.
std::optional<Size> sizeWithinLimit(std::uint32_t w, std::uint32_t h) {
    constexpr std::uint32_t kMax = AssetManifest::kMaxPictureSide;
    if (w == 0 || h == 0 || w > kMax || h > kMax) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Size> pngSize(std::string_view b) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != kSignature) return std::nullopt;
    if (bigEndian(b, 8, 4) != 13 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return sizeWithinLimit(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
}

// Start-of-frame markers carry the image size; C4, C8 and CC share the range but do not.
bool isStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length field.
bool hasNoLength(unsigned marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks the marker segments up to the first start-of-frame.
std::optional<Size> jpegSize(std::string_view b) {
    if (b.size() < 4 || bigEndian(b, 0, 2) != 0xFFD8) return std::nullopt;
    size_t i = 2;
    while (i + 2 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        unsigned marker = static_cast<unsigned char>(b[i + 1]);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (hasNoLength(marker)) continue;
        // End of image or start of scan before any frame header: nothing to read.
        if (marker == 0xD9 || marker == 0xDA || i + 2 > b.size()) return std::nullopt;
        std::uint32_t length = bigEndian(b, i, 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (length < 7 || i + 7 > b.size()) return std::nullopt;
            return sizeWithinLimit(bigEndian(b, i + 5, 2), bigEndian(b, i + 3, 2));
        }
        i += length;
    }
    return std::nullopt;
}
}  // namespace

Size AssetManifest::nominalSize(const std::string& name) {
    return manifest().size(name).value_or(kDefaultPictureSize);
}

const Manifest& AssetManifest::manifest() {
    return builtIn().manifest;
}

const std::vector<std::string>& AssetManifest::problems() {
    return builtIn().problems;
}

std::optional<Size> AssetManifest::realPictureSize(const std::string& name) {
    auto bytes = Files::readAsset(name);
    return bytes ? imageHeaderSize(*bytes) : std::nullopt;
}

Size AssetManifest::pictureSize(const std::string& name) {
    if (auto size = realPictureSize(name)) return *size;
    StandIns::note(StandInKind::Picture, name);
    return nominalSize(name);
}

FontMetrics AssetManifest::fontMetrics(const std::string& font) {
    return manifest().fontMetrics(font).value_or(FontMetrics{});
}

std::optional<Size> AssetManifest::imageHeaderSize(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

}  // namespace eng
