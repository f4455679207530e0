// The combo, skill and form buttons with the skill scene's shade, cover bars, name bar and title,
// all laid out once for the HUD, what the buttons do, and what the touch controls ask of them
// (enabled together, the skill button offered and withdrawn, the form menu closed). For now no
// combo or form button is offered; they come with the combo, skill and form buttons.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"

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

constexpr double kSkillButtonFade = 0.05;
constexpr double kButtonsGo = 0.1;
// Where the higher form button slides as the form menu closes.
constexpr eng::Vec2 kHighTransClosed{570, -70};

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

void SkillButtons::ShowAllButton(bool enable) {
    eng::MenuItemImage* const buttons[] = {skillAButton,       skillBButton,    skillCButton,
                                           specialComboButton, combo1Button,    combo2Button,
                                           combo3Button,       highTransButton, lowTransButton};
    for (eng::MenuItemImage* button : buttons)
        if (button && button->isVisible()) button->setEnabled(enable);
}

void SkillButtons::offerSkillButton(float opacity) {
    skillButton->stopAllActions();
    skillButton->setVisible(true);
    skillButton->setEnabled(true);
    skillButton->runAction(eng::fadeTo(kSkillButtonFade, static_cast<int>(opacity)));
}

void SkillButtons::withdrawSkillButton() {
    eng::MenuItemImage* button = skillButton;
    skillButton->runAction(eng::sequence(eng::fadeTo(kButtonsGo, 0), eng::call([button] {
                                             button->setVisible(false);
                                             button->setEnabled(false);
                                         })));
}

bool SkillButtons::skillMenuOpen() const {
    return skillAButton && skillAButton->isVisible();
}

bool SkillButtons::formMenuOpen() const {
    return lowTransButton && lowTransButton->isVisible();
}

void SkillButtons::closeFormMenu() {
    eng::MenuItemImage* low = lowTransButton;
    eng::MenuItemImage* high = highTransButton;
    const auto hide = [](eng::MenuItemImage* button) {
        return eng::call([button] {
            button->setVisible(false);
            button->setEnabled(false);
        });
    };
    low->runAction(eng::sequence(eng::fadeTo(kButtonsGo, 0), hide(low)));
    high->runAction(eng::sequence(
        eng::spawn(eng::fadeTo(kButtonsGo, 0), moveToDesign(kButtonsGo, kHighTransClosed)),
        hide(high)));
}
