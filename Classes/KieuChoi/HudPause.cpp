// The battle's pause menu: a shade, a panel that grows open and shrinks shut, and its title. While
// it is open every fighter still in the fight and the layer's own loop stand still, and the skill,
// combo and form buttons take no press; the resume and home buttons take the place of the pause
// button. The home button quits to the home screen without a result.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

constexpr int kShadeOpacity = 70;
constexpr double kOpenTime = 0.2;
constexpr double kCloseTime = 0.15;
constexpr float kOpenScaleX = 0.55f;
constexpr float kOpenScaleY = 0.65f;
constexpr double kLeaveDelay = 0.1;
constexpr const char* kHomeMusic = "BgSound.mp3";

using B = BattleHud;
// The shade and the panel, shut, and the title, all hidden until the menu opens.
const NodeRow<BattleHud> kPauseRows[] = {
    {.slot = &B::pauseShade,
     .name = "pauseShade",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = kHudZ,
     .visible = false,
     .opacity = kShadeOpacity},
    {.slot = &B::pausePanel,
     .name = "pausePanel",
     .file = "bg_notify.png",
     .at = {0, 0},
     .scale = {0, 0},
     .z = kHudZ,
     .visible = false},
    {.slot = &B::pauseTitle,
     .name = "pauseTitle",
     .file = kYellowFont,
     .text = "Pause Game",
     .at = {0, 102},
     .z = kHudZ,
     .visible = false},
};

// The buttons of the menu: resume and home while it is open, pause while it is shut.
// clang-format off
const NodeRow<BattleHud> kPauseButtonRows[] = {
    {.slot = &B::resumeButton, .name = "resumeButton", .file = "PauseBt.png", .at = {-100, -10},
     .z = 0, .visible = false, .onClick = &B::ResumeClick},
    {.slot = &B::homeButton, .name = "homeButton", .file = "HomeBt.png", .at = {100, -10},
     .z = 0, .visible = false, .onClick = &B::HomeClick},
    {.slot = &B::pauseButton, .name = "pauseButton", .file = "PauseBt.png", .at = {0, 300},
     .z = 0, .visible = false, .onClick = &B::PauseClick},
};
// clang-format on

void showButton(eng::MenuItemImage* button, bool show) {
    button->setVisible(show);
    button->setEnabled(show);
}

}  // namespace

void BattleHud::CreateMenuPause() {
    buildNodeRows<BattleHud>(*this, kPauseRows, battle);
}

void BattleHud::buildPauseButtons() {
    buildNodeRows<BattleHud>(*this, kPauseButtonRows, *buttonMenu);
}

void BattleHud::showPauseButton(bool show) {
    showButton(pauseButton, show);
}

void BattleHud::enablePauseButton(bool enabled) {
    pauseButton->setEnabled(enabled);
}

// The fight stops only once the panel is open, and starts again as soon as it begins to shrink.
void BattleHud::ShowPauseMenu(bool show) {
    if (show) {
        pauseShade->setVisible(true);
        pausePanel->setVisible(true);
        const eng::Vec2 open = eng::designScale(kOpenScaleX, kOpenScaleY);
        pausePanel->runAction(eng::sequence(eng::scaleTo(kOpenTime, open.x, open.y),
                                            eng::call([this] { holdFightForPause(); })));
        return;
    }
    releaseFightFromPause();
    pausePanel->runAction(eng::sequence(eng::scaleTo(kCloseTime, 0), eng::call([this] {
                                            pauseShade->setVisible(false);
                                            pausePanel->setVisible(false);
                                        })));
}

void BattleHud::holdFightForPause() {
    pauseTitle->setVisible(true);
    showButton(pauseButton, false);
    showButton(homeButton, true);
    showButton(resumeButton, true);
    holdFighters(true);
    // The layer's own actions and loop stop; its children, the panel among them, go on.
    battle.pause();
    battle.skills.ShowAllButton(false);
    state.battlePaused = true;
}

void BattleHud::releaseFightFromPause() {
    pauseTitle->setVisible(false);
    state.battlePaused = false;
    showButton(pauseButton, true);
    showButton(homeButton, false);
    showButton(resumeButton, false);
    holdFighters(false);
    battle.resume();
    battle.skills.ShowAllButton(true);
}

// A fighter already dead keeps whatever state it was left in.
void BattleHud::holdFighters(bool hold) {
    for (const std::vector<NhanVat*>* side : {&state.heroes, &state.enemies})
        for (NhanVat* fighter : *side) {
            if (fighter->getheroActionState() == StateDead) continue;
            hold ? fighter->PauseHero() : fighter->ResumeHero();
        }
}

void BattleHud::PauseClick() {
    if (state.soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    QuangCao::TapTic();
    ShowPauseMenu(true);
}

void BattleHud::ResumeClick() {
    if (state.soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    QuangCao::TapTic();
    ShowPauseMenu(false);
}

// The home's music starts at the press and again as the home opens.
void BattleHud::HomeClick() {
    if (state.soundOn) {
        eng::Audio& audio = eng::Audio::shared();
        audio.playEffect("BtClick.mp3");
        audio.stopMusic();
        audio.playMusic(kHomeMusic, true);
    }
    battle.resume();
    QuangCao::TapTic();
    battle.PauseAllAction();
    battle.runAction(eng::sequence(eng::delay(kLeaveDelay), eng::call([this] { leaveForHome(); })));
}

void BattleHud::leaveForHome() {
    if (state.soundOn) eng::Audio::shared().playMusic(kHomeMusic, true);
    GameSettings().set(kUserModeGame, ModeNone);
    openScreen(Screen::Home);
}
