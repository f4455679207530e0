#include "platform/desktop/draw/Fonts.h"

#include <string>

namespace desktop {

namespace {
struct FaceFile {
    const char* file;
    int pointSize;
};

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// Indexed by Face. The label face is monospaced so that a line fills the box the engine measured
// for it (a fixed advance per character).
constexpr FaceFile kFaces[] = {
    {"DejaVuSans.ttf", 11},
    {"DejaVuSansMono-Bold.ttf", 32},
};
}  // namespace

Fonts::Fonts() {
    ttfReady_ = TTF_Init() == 0;
}

Fonts::~Fonts() {
    for (Slot& s : slots_)
        if (s.font) TTF_CloseFont(s.font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::face(Face face) {
    Slot& slot = slots_[static_cast<size_t>(face)];
    if (!slot.tried && ttfReady_) {
        slot.tried = true;
        const FaceFile& f = kFaces[static_cast<size_t>(face)];
        slot.font = TTF_OpenFont((std::string(kFontDir) + f.file).c_str(), f.pointSize);
        if (slot.font) TTF_SetFontWrappedAlign(slot.font, TTF_WRAPPED_ALIGN_CENTER);
    }
    return slot.font;
}

}  // namespace desktop
