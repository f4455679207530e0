// Nominal sizes of the pictures whose size the game's logic reads (hit areas, radii, label
// widths), so that every screen lays out the same with or without the art.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace eng {

class AssetManifest {
public:
    static constexpr Size kDefaultPictureSize{100, 100};
    // The real size when the picture exists under an asset root, else the manifest's entry,
    // else 100 x 100.
    static Size pictureSize(const std::string& name);
    // The manifest's own entry, ignoring files; kDefaultPictureSize when unlisted.
    static Size nominalSize(const std::string& name);
};

}  // namespace eng
