// The offer to continue after a reward video: its button and texts, laid out once for the HUD.
// For now no offer opens, so its per-frame work has nothing to count; the offer comes with the
// revive work.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"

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

void ReviveOffer::RecoverClick() {}

void ReviveOffer::RecoverStep(float) {}
