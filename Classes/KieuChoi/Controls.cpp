// The controls' nodes, built once with the HUD: the attack button, the pad, the power and defend
// sprites, the chain marks and the not-enough-Ki notice; how they come in when the fight opens
// and how they dim while the hero walks under them.
#include <cmath>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using C = BattleControls;

// The tables keep their own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<BattleControls> kMenuRows[] = {
    {.slot = &C::attackButton, .name = "attackButton", .file = "F.png", .at = {550, -260},
     .scale = {0, 0}, .z = 0, .opacityFrom = &C::buttonOpacity},
};
const NodeRow<BattleControls> kPadRows[] = {
    {.slot = &C::padBase, .name = "padBase", .file = "GamePad.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kHudZ, .opacity = 150},
    {.slot = &C::padKnob, .name = "padKnob", .file = "GamePadBt.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kUnderHudZ, .opacity = 150},
    {.slot = &C::powerSprite, .name = "powerSprite", .file = "E.png", .at = {570, -80},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &C::buttonOpacity},
    {.slot = &C::coolDownSprite, .name = "coolDownSprite", .file = "CoolDownBt.png",
     .at = {570, -80}, .scale = {0.9f, 0.9f}, .z = kHudZ, .opacity = 0},
    {.slot = &C::defendSprite, .name = "defendSprite", .file = "DefBt.png", .at = {-580, 40},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &C::buttonOpacity},
};
const NodeRow<BattleControls> kMarkRows[] = {
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-450, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-380, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-310, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-240, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-170, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "C.png", .at = {-100, 190},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
};
const NodeRow<BattleControls> kNoticeRows[] = {
    {.slot = &C::morePowerLabel, .name = "morePowerLabel", .file = kRedFont,
     .text = "More Power.", .at = {-580, 100}, .scale = {0.7f, 0.7f}, .z = kHudZ, .opacity = 0},
};
// clang-format on

constexpr float kControlsSeconds = 0.2f;
// Buttons dim while the hero stands this close to the attack button, in design units.
constexpr float kButtonDimRange = 250;
constexpr float kDimmedOpacity = 100;
constexpr float kFullOpacity = 255;
constexpr double kActionBarHideDelay = 0.5;

eng::Action* growTo(float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    return eng::scaleTo(kControlsSeconds, s.x, s.y);
}

}  // namespace

std::span<const NodeRow<BattleControls>> BattleControls::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::padRows() {
    return kPadRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::markRows() {
    return kMarkRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::noticeRows() {
    return kNoticeRows;
}

void BattleControls::bringInPad() {
    padBase->runAction(growTo(0.7f));
    padKnob->runAction(growTo(1));
    attackButton->runAction(growTo(1));
}

void BattleControls::bringInPowerAndDefend() {
    for (eng::Node* control :
         {static_cast<eng::Node*>(powerSprite), static_cast<eng::Node*>(defendSprite)}) {
        control->setVisible(true);
        control->runAction(growTo(1));
    }
}

void BattleControls::fadeButtons(NhanVat* hero) {
    if (hero->GetHeroHp() <= 0 || state.wideMode || !attackButton) return;
    const bool near = battle.Distance(hero->getPosition(), attackButton->getPosition()) <=
                      eng::designX(kButtonDimRange);
    buttonOpacity = near ? kDimmedOpacity : kFullOpacity;
    for (eng::Node* button :
         {static_cast<eng::Node*>(attackButton), static_cast<eng::Node*>(powerSprite)})
        if (button->isVisible()) button->setOpacity(static_cast<int>(buttonOpacity));
    battle.skills.fadeButtons(buttonOpacity);
}

void BattleControls::scheduleActionBarHide(NhanVat* hero) {
    if (hero->getcomboState() != ComboStateNone || comboStepMarks.empty()) return;
    eng::Sprite* firstMark = comboStepMarks.front();
    if (!firstMark || !firstMark->isVisible()) return;
    firstMark->runAction(eng::sequence(eng::delay(kActionBarHideDelay),
                                       eng::call([this] { ShowActionBar(false); })));
}

void BattleControls::clearCoolDown() {
    if (!coolDownSprite || coolDownSprite->getOpacity() == 0) return;
    coolDownSprite->stopAllActions();
    coolDownSprite->setOpacity(0);
}
