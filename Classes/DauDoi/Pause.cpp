// The team battle's pause menu: the panel that opens over everything and holds the fighters and
// the layer's own loop, the resume that frees them again, and the home button that gives the
// battle up towards the results.
#include "DauDoi/DauDoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using H = TeamHud;

constexpr int kPanelZ = 9998;
constexpr double kOpenTime = 0.2;
constexpr double kCloseTime = 0.15;

// clang-format off
const NodeRow<TeamHud> kPauseRows[] = {
    {.slot = &H::pauseMenu, .name = "pauseMenu", .file = "", .at = {0, 0}, .z = 9999},
    {.slot = &H::pauseDimmer, .name = "pauseDimmer", .file = "", .at = {0, 0},
     .scale = {1.2f, 1.1f}, .z = 89, .visible = false, .opacity = 70},
    {.slot = &H::pausePanel, .name = "pausePanel", .file = "bg_notify.png", .at = {0, -110},
     .scale = {1, 0}, .z = kPanelZ, .visible = false},
    {.slot = &H::pauseTitle, .name = "pauseTitle", .file = "fonts/UYellowFont.fnt",
     .text = "Pause Game", .at = {0, -8}, .scale = {0.95f, 1}, .z = 9999, .visible = false},
    {.slot = &H::resumeButton, .name = "resumeButton", .file = "PauseBt.png", .at = {-100, -120},
     .scale = {0.85f, 0.85f}, .parent = &H::pauseMenu, .visible = false,
     .onClick = &H::ResumeClick},
    {.slot = &H::homeButton, .name = "homeButton", .file = "HomeBt.png", .at = {100, -120},
     .scale = {0.85f, 0.85f}, .parent = &H::pauseMenu, .visible = false,
     .onClick = &H::HomeClick},
    {.slot = &H::pauseButton, .name = "pauseButton", .file = "PauseBt.png", .at = {0, 245},
     .scale = {0.85f, 0.85f}, .parent = &H::pauseMenu, .visible = false,
     .onClick = &H::PauseClick},
};
// clang-format on

}  // namespace

void TeamHud::CreateMenuPause() {
    buildNodeRows<TeamHud>(*this, kPauseRows, battle);
}

void TeamHud::showPauseButton(bool show) {
    showAndEnable(pauseButton, show);
}

void TeamHud::PauseClick() {
    buttonFeedback(state.soundOn, kClickSound);
    ShowPauseMenu(true);
}

void TeamHud::ResumeClick() {
    buttonFeedback(state.soundOn, kClickSound);
    ShowPauseMenu(false);
}

// Until the panel is open the battle keeps running.
void TeamHud::ShowPauseMenu(bool show) {
    if (show) {
        pauseDimmer->setVisible(true);
        pausePanel->setVisible(true);
        pausePanel->runAction(eng::sequence(scaleToDesign(kOpenTime, {0.55f, 0.65f}),
                                            eng::call([this] { holdBattle(); })));
        return;
    }
    pausePanel->runAction(eng::sequence(eng::call([this] { releaseBattle(); }),
                                        scaleToDesign(kCloseTime, {0, 0}), eng::call([this] {
                                            pauseDimmer->setVisible(false);
                                            pausePanel->setVisible(false);
                                        })));
}

void TeamHud::holdBattle() {
    pauseTitle->setVisible(true);
    showAndEnable(pauseButton, false);
    showAndEnable(homeButton, true);
    showAndEnable(resumeButton, true);
    holdFighters(true);
    battle.pause();
    state.battlePaused = true;
    ShowAllButton(false);
}

void TeamHud::releaseBattle() {
    pauseTitle->setVisible(false);
    showAndEnable(pauseButton, true);
    showAndEnable(homeButton, false);
    showAndEnable(resumeButton, false);
    holdFighters(false);
    battle.resume();
    state.battlePaused = false;
    ShowAllButton(true);
}

void TeamHud::holdFighters(bool hold) {
    for (const std::vector<NhanVat*>* side : {&state.playerFighters, &state.enemyFighters})
        for (NhanVat* fighter : *side) {
            if (fighter->getheroActionState() == StateDead) continue;
            if (hold)
                fighter->PauseHero();
            else
                fighter->ResumeHero();
        }
}

// The layer runs again for the 1.5 s of the leave while the fighters and the panel stay as
// they are; the battle counts as being left, so no step is taken and no result decided
// meanwhile, and neither button can start the leave twice.
void TeamHud::HomeClick() {
    buttonFeedback(state.soundOn, kClickSound);
    homeButton->setEnabled(false);
    resumeButton->setEnabled(false);
    battle.resume();
    if (GameSettings().get(kUserShowAd)) QuangCao::showFullscreenAd();
    battle.turns.MoveSceneVictory();
}
