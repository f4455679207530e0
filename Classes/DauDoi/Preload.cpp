// What the team battle switches to between its turns, made while it is built so that the frame
// in which a fan opens, a form rises or a round changes makes nothing: the fonts of the hit
// numbers and the pictures its skill and form buttons and its round banner take.
#include "DauDoi/DauDoi.h"

namespace {

constexpr const char* kHitFonts[] = {"fonts/URedFont.fnt", "fonts/UComboFont.fnt"};
// The skill button and the fan (S, Spec1 to Spec3), the form-up button (E) and the banners of
// the later rounds and of the end.
constexpr const char* kSwitchedPictures[] = {
    "S.png",          "Spec1.png",      "Spec2.png",   "Spec3.png",    "E.png",
    "Round2Text.png", "Round3Text.png", "Victory.png", "LoseText.png",
};

}  // namespace

void DauDoi::preloadLater() {
    for (const char* font : kHitFonts) madeAhead_.addFont(font);
    for (const char* picture : kSwitchedPictures) madeAhead_.addPicture(picture);
    for (int form = 0; form <= 3; ++form)
        for (int high : {0, 1}) madeAhead_.addPicture(TeamForms::GetImageTrans(form, high));
}
