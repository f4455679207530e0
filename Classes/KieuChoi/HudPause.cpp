// The battle's pause menu: a shade, a panel that grows open and shrinks shut, and its title. While
// it is open every fighter still in the fight and the layer's own loop stand still; the resume and
// home buttons take the place of the pause button.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kShadeOpacity = 70;
constexpr double kOpenTime = 0.2;
constexpr double kCloseTime = 0.15;
constexpr float kOpenScaleX = 0.55f;
constexpr float kOpenScaleY = 0.65f;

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
     .z = 0, .visible = false},
    {.slot = &B::homeButton, .name = "homeButton", .file = "HomeBt.png", .at = {100, -10},
     .z = 0, .visible = false},
    {.slot = &B::pauseButton, .name = "pauseButton", .file = "PauseBt.png", .at = {0, 300},
     .z = 0, .visible = false},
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
}

// A fighter already dead keeps whatever state it was left in.
void BattleHud::holdFighters(bool hold) {
    for (const std::vector<NhanVat*>* side : {&state.heroes, &state.enemies})
        for (NhanVat* fighter : *side) {
            if (fighter->getheroActionState() == StateDead) continue;
            hold ? fighter->PauseHero() : fighter->ResumeHero();
        }
}
