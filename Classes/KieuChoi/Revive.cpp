// The offer to continue after a reward video: its button and texts, laid out once for the HUD,
// and the button's press. For now no offer opens, so its per-frame work has nothing to count;
// the offer comes with the revive work.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "QuangCao/QuangCao.h"
#include "engine/services/Audio.h"

namespace {

using R = ReviveOffer;

// clang-format off
const NodeRow<ReviveOffer> kMenuRows[] = {
    {.slot = &R::reviveButton, .name = "reviveButton", .file = "bt_blank.png", .at = {0, -200},
     .scale = {1.7f, 1.5f}, .z = 0, .visible = false, .onClick = &R::RecoverClick},
};
const NodeRow<ReviveOffer> kPanelRows[] = {
    {.slot = &R::continueLabel, .name = "continueLabel", .file = kYellowFont,
     .text = "Continue?", .at = {0, -200}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false},
    {.slot = &R::reviveCountLabel, .name = "reviveCountLabel", .file = kComboFont, .text = "10",
     .at = {-10, 50}, .scale = {1.5f, 1.5f}, .z = kHudZ, .visible = false, .opacity = 0},
    {.slot = &R::reviveLine1Label, .name = "reviveLine1Label", .file = kRedFont, .at = {0, -80},
     .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
    {.slot = &R::reviveLine2Label, .name = "reviveLine2Label", .file = kRedFont,
     .at = {0, -130}, .scale = {0.7f, 0.7f}, .z = kHudZ, .visible = false},
};
// clang-format on

}  // namespace

std::span<const NodeRow<ReviveOffer>> ReviveOffer::menuRows() {
    return kMenuRows;
}

std::span<const NodeRow<ReviveOffer>> ReviveOffer::panelRows() {
    return kPanelRows;
}

void ReviveOffer::RecoverDie() {}

// With no video ready the press settles the offer as a lapse would: the battle is lost.
void ReviveOffer::RecoverClick() {
    QuangCao::TapTic();
    reviveButton->setEnabled(false);
    if (QuangCao::IsVideoRequest()) {
        state.reviveCountdownOn = false;
        state.reviveCount = 0;
        state.reviveTick = 0;
        QuangCao::ShowRecoverVideo();
        return;
    }
    if (state.soundOn) {
        eng::Audio& audio = eng::Audio::shared();
        audio.resumeAllEffects();
        audio.resumeMusic();
        audio.playEffect("BtClick.mp3");
    }
    reviveCountLabel->setString("");
    reviveCountLabel->setVisible(false);
    state.reviveTick = 0;
    state.reviveCount = 0;
    state.reviveCountdownOn = false;
    state.reviveOfferOn = false;
    for (eng::Node* node :
         {static_cast<eng::Node*>(continueLabel), static_cast<eng::Node*>(reviveLine1Label),
          static_cast<eng::Node*>(reviveLine2Label), static_cast<eng::Node*>(reviveButton)})
        node->setVisible(false);
    state.reviveDecided = true;
    battle.rounds.endWith(0);
}

void ReviveOffer::RecoverStep(float) {}
