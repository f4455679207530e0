// The heroes' three forms open by level after the battle: the first at 10, the second at 20 and
// the third at 30, each of the last two only once the form before it has skill level 10. A hero
// whose first form opens shows the row's pulsing "New Skill".
#include "DuLieu/DuLieu.h"
#include "KetThuc/KetThuc.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"

namespace {

constexpr const char* kLocked = "Yes";

// The three forms' skill rows by their Mode, the level each needs, and whether the form before
// it must have been trained first.
struct FormRule {
    int mode;
    int level;
    bool needsFormBefore;
};
constexpr FormRule kForms[] = {{5, 10, false}, {6, 20, true}, {7, 30, true}};
constexpr int kFirstFormMode = 5;
constexpr int kTrainedFormBefore = 10;

const FormRule* formOf(int mode) {
    for (const FormRule& f : kForms)
        if (f.mode == mode) return &f;
    return nullptr;
}

}  // namespace

// Kept with the battle's result, for the heroes concerned in slot order at their new levels.
void KetThuc::keepSkillUnlocks() {
    const ResultsMode& mode = results();
    for (int i = 0; i < mode.skillHeroes; ++i) {
        if (!heroFound[i] || (mode.skillNeedsGain && !(expGain[i] > 0))) continue;
        firstFormOpened_[i] = unlockSkillByHero(heroes[i].HeroName, heroes[i].HeroLv);
    }
}

// The reveal's end step: the "New Skill" of each hero whose first form opened with the result.
void KetThuc::checkUnlockSkill(float delay) {
    const ResultsMode& mode = results();
    for (int i = 0; i < kHeroSlots; ++i) {
        if (!firstFormOpened_[i]) continue;
        newSkillUnlocked = true;
        const float k = mode.skillScale;
        newSkillLabel[i]->runAction(eng::sequence(
            eng::delay(delay), eng::spawn(eng::fadeTo(0.3, 255), scaleToDesign(0.2, k)),
            eng::delay(0.1),
            eng::repeatForever(eng::sequence(
                eng::spawn(eng::fadeOut(0.7), scaleToDesign(0.6, mode.skillPulse)),
                eng::spawn(eng::fadeIn(0.1), scaleToDesign(0.1, mode.skillPulseBack))))));
    }
}

// True only when this call opened the hero's first form; the rows of a hero follow one another
// in Mode order, so the row before a form is the form before it.
bool KetThuc::unlockSkillByHero(const std::string& name, int level) {
    if (!db_) return false;
    bool firstOpened = false;
    for (size_t i = 0; i < skillRows.size(); ++i) {
        DataSkill& row = skillRows[i];
        if (row.HeroUsed != name || row.Unlock != kLocked) continue;
        const FormRule* form = formOf(row.Mode);
        if (!form || level < form->level) continue;
        if (form->needsFormBefore && (i == 0 || skillRows[i - 1].SkillLv < kTrainedFormBefore))
            continue;
        row.Unlock = "No";
        db_->Execute("UPDATE DataSkill SET Unlock = 'No' WHERE ID = ?", {row.ID});
        if (row.Mode == kFirstFormMode) firstOpened = true;
    }
    return firstOpened;
}
