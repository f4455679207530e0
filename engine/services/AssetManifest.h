// What the engine knows of the art when it is absent: the manifest built in from
// assets/manifest.txt gives each picture the game names its size and its kind, and the stand-in
// figure and fonts their metrics. Sprites, buttons, bars and labels take their sizes here, so
// every screen lays out the same with or without the art; the front-ends draw stand-ins by it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/services/Manifest.h"

namespace eng {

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
    // The built-in manifest, and the lines of its text that did not read.
    static const Manifest& manifest();
    static const std::vector<std::string>& problems();
    // Stand-in metrics of a font without a readable ".fnt": the manifest's entry, else 20 / 40.
    static FontMetrics fontMetrics(const std::string& font);
    // Pixel size from a PNG (IHDR) or JPEG (SOF) header; nothing when the bytes are neither, the
    // header is damaged or it claims a side above kMaxPictureSide.
    static std::optional<Size> imageHeaderSize(std::string_view bytes);
};

}  // namespace eng
