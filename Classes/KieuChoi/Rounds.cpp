// Rounds and the end of a battle: the clock, the banners and the counters of survival and the
// arena, built once with the HUD. For now the clock does not run, no win or loss rule applies
// and the transition between rounds sends no one in; they come with the rounds.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kFullTimer = 99;
constexpr float kArrowFromRight = 90;

// Which modes build a row.
bool timedModes(const BattleRounds& r) {
    return r.traits().timed;
}
bool survivalOnly(const BattleRounds& r) {
    return r.traits().survival();
}
bool arenaOnly(const BattleRounds& r) {
    return r.traits().arena();
}

using R = BattleRounds;

// The table keeps its own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<BattleRounds> kCounterRows[] = {
    {.slot = &R::timerLabel, .name = "timerLabel", .file = kRedFont, .at = {0, 200},
     .scale = {2.3f, 2.0f}, .z = kHudZ, .opacity = 0, .when = timedModes},
    {.slot = &R::roundBanner, .name = "roundBanner", .file = "BgRound.png", .at = {0, 0},
     .scale = {1, 0}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &R::roundLabel, .name = "roundLabel", .file = kYellowFont, .text = "Round 1",
     .at = {0, 0}, .scale = {20, 20}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &R::expTitleLabel, .name = "expTitleLabel", .file = kComboFont, .text = "Exp Score",
     .at = {500, 330}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false, .opacity = 0,
     .when = survivalOnly},
    {.slot = &R::expScoreLabel, .name = "expScoreLabel", .file = kPinkFont, .text = "0",
     .at = {500, 260}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &R::enemyTitleLabel, .name = "enemyTitleLabel", .file = kComboFont, .text = "Enemy",
     .at = {230, 330}, .scale = {0.9f, 0.85f}, .z = kHudZ, .visible = false, .opacity = 0,
     .when = survivalOnly},
    {.slot = &R::enemyCountLabel, .name = "enemyCountLabel", .file = kRedFont, .text = "0",
     .at = {230, 260}, .z = kHudZ, .visible = false, .opacity = 0, .when = survivalOnly},
    {.slot = &R::arenaHonorLabel, .name = "arenaHonorLabel", .file = kYellowFont, .text = "100",
     .at = {550, 113}, .z = kHudZ, .opacity = 0, .anchor = {1, 0.5f}, .when = arenaOnly},
    {.slot = &R::arenaHonorIcon, .name = "arenaHonorIcon", .file = "icon_honor.png",
     .at = {580, 115}, .scale = {1.1f, 1.1f}, .z = kHudZ, .opacity = 0, .when = arenaOnly},
};
// The banner over the battle and the arrow at the right edge; the arrow's x is placed after.
const NodeRow<BattleRounds> kBannerRows[] = {
    {.slot = &R::battleBanner, .name = "battleBanner", .file = "Battle.png", .at = {0, -80},
     .scale = {20, 20}, .z = kHudZ, .opacity = 0},
    {.slot = &R::goArrow, .name = "goArrow", .file = "Goes.png", .at = {0, 110}, .z = kHudZ,
     .visible = false, .opacity = 0},
};
// clang-format on

}  // namespace

std::span<const NodeRow<BattleRounds>> BattleRounds::counterRows() {
    return kCounterRows;
}

void BattleRounds::startClock() {
    if (!traits().timed) return;
    if (!traits().survival()) state.timeLeft = kFullTimer;
    state.secondTimer = 0;
}

void BattleRounds::buildBanners() {
    buildNodeRows<BattleRounds>(*this, kBannerRows, battle);
    const float width = eng::Director::getInstance()->visibleSize().width;
    goArrow->setPositionX(width - eng::designX(kArrowFromRight));
}

void BattleRounds::showClock() {
    if (timerLabel) timerLabel->setString(eng::format("%d", state.timeLeft));
}

void BattleRounds::RunStartGame(float) {}

void BattleRounds::CheckWinGame(float) {}

void BattleRounds::MoveSceneVictory() {}

bool BattleRounds::CheckHeroDie() const {
    for (NhanVat* hero : state.heroes)
        if (hero->getheroActionState() > StateKnockedDown) return true;
    return false;
}

void BattleRounds::RoundTransitionStep(float) {}
