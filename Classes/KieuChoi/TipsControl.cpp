// The battle tutorial's control page: the pad with a hand sliding its knob, the move and run
// hints, and a hand blinking over the attack button with its hint. Built transparent when the
// tutorial starts; the lessons show its two parts and hide it.
#include <initializer_list>

#include "KieuChoi/KieuChoi.h"
#include "common/TipActions.h"
#include "engine/actions/NodeActions.h"

namespace {

using T = BattleTutorial;

constexpr const char* kTipFont = "fonts/UYellowFont.fnt";
constexpr int kHandZ = 9999;
// The attack hand blinks so many times before it stays.
constexpr int kAttackBlinks = 5;
constexpr double kTipFade = 0.2;

// clang-format off
const NodeRow<BattleTutorial> kTipRows[] = {
    {.slot = &T::tipPad, .name = "tipPad", .file = "GamePad.png", .at = {-420, -180},
     .scale = {0.8f, 0.8f}, .z = 2, .opacity = 0},
    {.slot = &T::tipPadButton, .name = "tipPadButton", .file = "GamePadBt.png", .at = {-420, -180},
     .scale = {0.8f, 0.8f}, .z = 2, .opacity = 0},
    {.slot = &T::tipMoveLabel, .name = "tipMoveLabel", .file = kTipFont,
     .text = "Tap,Hold And Move Button", .at = {-367, 5}, .scale = {0.65f, 0.65f}, .z = 2,
     .opacity = 0},
    {.slot = &T::tipRunLabel, .name = "tipRunLabel", .file = kTipFont,
     .text = "And Move Far Away Cricle To Run.", .at = {-367, -305}, .scale = {0.65f, 0.65f},
     .z = 2, .opacity = 0},
    {.slot = &T::tipAttackLabel, .name = "tipAttackLabel", .file = kTipFont,
     .text = "Tap Here To Attack! ", .at = {500, -120}, .scale = {0.65f, 0.65f}, .z = 2,
     .opacity = 0},
    {.slot = &T::tipHandMove, .name = "tipHandMove", .file = "HandTut.png", .at = {-347, -180},
     .scale = {1.4f, 1.4f}, .z = kHandZ, .opacity = 0},
    {.slot = &T::tipHandAttack, .name = "tipHandAttack", .file = "HandTut.png",
     .at = {600, -290}, .scale = {1.4f, 1.4f}, .z = kHandZ, .opacity = 0},
};
// clang-format on

}  // namespace

void BattleTutorial::CreateTipsControl() {
    buildNodeRows(*this, std::span<const NodeRow<BattleTutorial>>(kTipRows), battle);
}

void BattleTutorial::ShowTipsControl(bool show, bool attackPart) {
    if (show && !attackPart) {
        tipHandMove->runAction(pointerSlide(tipHandMove));
        tipPadButton->runAction(knobSlide(tipPadButton));
        tipPad->runAction(eng::sequence(eng::delay(kTipFade), eng::fadeIn(kTipFade)));
        tipMoveLabel->runAction(eng::fadeIn(kTipFade));
        tipRunLabel->runAction(eng::fadeIn(kTipFade));
        return;
    }
    if (!show && attackPart) {
        tipAttackLabel->runAction(eng::fadeIn(kTipFade));
        tipHandAttack->runAction(handBlink(kAttackBlinks));
        return;
    }
    for (eng::Sprite* moving : {tipHandMove, tipPadButton, tipHandAttack}) moving->stopAllActions();
    for (const NodeRow<BattleTutorial>& row : kTipRows)
        nodeOf(*this, row)->runAction(eng::fadeOut(kTipFade));
}
