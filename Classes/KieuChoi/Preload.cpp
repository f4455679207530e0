// What the battle will show in the middle of the fight, made while it is built so that the frame
// in which a skill, a form or a combo starts makes nothing: the fonts its labels switch to, the
// pictures its form buttons and chain marks switch to, and the boss's form-ups between its
// phases (the heroes make their own at their set-up).
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"

void KieuChoi::preloadLater() {
    for (const char* font : kHudFonts) madeAhead_.addFont(font);
    for (int form = FormBase; form <= Form3; ++form)
        for (bool exact : {false, true})
            madeAhead_.addPicture(HeroSwitch::GetImageTrans(form, exact));
    for (const char* picture : BattleControls::markPictures()) madeAhead_.addPicture(picture);
    if (state.traits().boss() && !state.enemies.empty()) state.enemies.front()->preloadForms(Form3);
}
