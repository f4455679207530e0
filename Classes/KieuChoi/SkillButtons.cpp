// The combo, skill and form buttons with the skill scene's shade, cover bars, name bar and title,
// all laid out once for the HUD, and what the buttons do. For now no combo or form button is
// offered and nothing is enabled from here; they come with the combo, skill and form buttons.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"

namespace {

using S = SkillButtons;

// The tables keep their own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<SkillButtons> kOverlayRows[] = {
    {.slot = &S::darkOverlay, .name = "darkOverlay", .file = "", .at = {0, 0},
     .scale = {1.2f, 1}, .visible = false, .opacity = 100},
};
const NodeRow<SkillButtons> kMenuRows[] = {
    {.slot = &S::specialComboButton, .name = "specialComboButton", .file = "C.png",
     .at = {370, -290}, .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo1Button, .name = "combo1Button", .file = "Combo1Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo2Button, .name = "combo2Button", .file = "Combo2Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::combo3Button, .name = "combo3Button", .file = "Combo3Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::highTransButton, .name = "highTransButton", .file = "Trans3.png",
     .at = {570, -80}, .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::lowTransButton, .name = "lowTransButton", .file = "Trans1.png", .at = {570, -80},
     .z = 0, .visible = false, .opacity = 0},
    {.slot = &S::skillButton, .name = "skillButton", .file = "S.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &S::skillAButton, .name = "skillAButton", .file = "Spec1.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0},
};
const NodeRow<SkillButtons> kCoolBarRows[] = {
    {.slot = &S::skillBCoolBar, .name = "skillBCoolBar", .file = "Spec2Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &S::skillCCoolBar, .name = "skillCCoolBar", .file = "Spec3Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
};
const NodeRow<SkillButtons> kTitleRows[] = {
    {.slot = &S::skillNameBar, .name = "skillNameBar", .file = "BgSkill.png", .at = {0, 150},
     .z = kHudZ, .opacity = 0},
    {.slot = &S::comboTitleLabel, .name = "comboTitleLabel", .file = kComboFont, .text = "COMBO",
     .at = {0, -90}, .scale = {20, 20}, .z = kHudZ, .opacity = 0},
};
// clang-format on

}  // namespace

std::span<const NodeRow<SkillButtons>> SkillButtons::overlayRows() {
    return kOverlayRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::coolBarRows() {
    return kCoolBarRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::titleRows() {
    return kTitleRows;
}

void SkillButtons::fadeButtons(float opacity) {
    eng::Node* const buttons[] = {skillButton,  skillAButton, skillBButton, skillCButton,
                                  combo1Button, combo2Button, combo3Button, specialComboButton};
    for (eng::Node* button : buttons)
        if (button && button->isVisible()) button->setOpacity(static_cast<int>(opacity));
}

void SkillButtons::hideSkillButton() {
    if (!skillButton || !skillButton->isVisible()) return;
    skillButton->setVisible(false);
    skillButton->setEnabled(false);
}

void SkillButtons::ShowComboBt(bool, float) {}

void SkillButtons::TransClick() {}

void SkillButtons::ShowAllButton(bool) {}
