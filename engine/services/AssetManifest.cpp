#include "engine/services/AssetManifest.h"

#include <string_view>

namespace eng {

namespace {
struct Entry {
    std::string_view name;
    Size size;
};

// Pictures whose size drives logic; every other picture is 100 x 100 until its file exists.
constexpr Entry kManifest[] = {
    {"GamePad.png", {200, 200}},
    {"DefBt.png", {100, 100}},
    {"E.png", {120, 120}},
};
}  // namespace

Size AssetManifest::nominalSize(const std::string& name) {
    for (const Entry& e : kManifest)
        if (e.name == name) return e.size;
    return kDefaultPictureSize;
}

Size AssetManifest::pictureSize(const std::string& name) { return nominalSize(name); }

}  // namespace eng
