// Sizes the engine uses when the art is absent: the nominal sizes of the pictures whose size the
// game's logic reads (hit areas, radii), and the stand-in metrics of bitmap fonts. Sprites,
// buttons, bars and labels ask here, so every screen lays out the same with or without the art.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace eng {

struct FontMetrics {
    float advance = 20;     // every character, blanks included
    float lineHeight = 40;  // every line
    bool operator==(const FontMetrics&) const = default;
};

class AssetManifest {
  public:
    static constexpr Size kDefaultPictureSize{100, 100};
    // The largest side a picture header may claim. A header is read before anything decodes the
    // picture, so a larger claim is taken for damage: nothing is sized, or allocated, from it.
    static constexpr std::uint32_t kMaxPictureSide = 8192;

    // The real size when the picture exists under an asset root and its header reads, else the
    // manifest's entry, else 100 x 100. A picture that is not read is noted as a stand-in.
    static Size pictureSize(const std::string& name);
    // The size read from the picture's file header; nothing when the file is missing or damaged.
    static std::optional<Size> realPictureSize(const std::string& name);
    // The manifest's own entry, ignoring files; kDefaultPictureSize when unlisted.
    static Size nominalSize(const std::string& name);
    // Stand-in metrics of a font without a readable ".fnt": the manifest's entry, else 20 / 40.
    static FontMetrics fontMetrics(const std::string& font);
    // Pixel size from a PNG (IHDR) or JPEG (SOF) header; nothing when the bytes are neither, the
    // header is damaged or it claims a side above kMaxPictureSide.
    static std::optional<Size> imageHeaderSize(std::string_view bytes);
};

}  // namespace eng
