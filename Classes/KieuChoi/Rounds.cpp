// Rounds and the end of a battle: the clock, the banners and the counters of survival and the
// arena, built once with the HUD; the start banner, the clock's tick, the win and loss rules of
// every kind of battle, and the result banner that opens the loading scene.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

// Starting seconds of the modes that count down.
constexpr int kFullTimer = 99;
constexpr float kArrowFromRight = 90;

// The start banner: it pops in, holds, and rises away; the clock then shows.
constexpr double kBannerWait = 0.05;
// After its delay the start banner takes 0.5 + 0.05 + 2 x 0.05 + 0.7 + 0.7 = 2.05 s, and only then
// do the counters appear.
constexpr double kBannerPop = 0.05;
constexpr double kBannerHold = 0.7;
constexpr double kBannerRise = 0.7;
constexpr float kBannerBig = 20;
constexpr eng::Vec2 kStartBannerTop{0, 160};
constexpr double kCountersFade = 0.2;
constexpr double kClockFade = 0.15;
constexpr double kClockGrow = 0.3;
constexpr eng::Vec2 kClockScale{1.15f, 1.0f};
constexpr double kTickPop = 0.1;
constexpr float kTickScale = 1.2f;
constexpr int kLastTickSeconds = 9;

// The result banner: it rises less and holds longer before the loading scene opens, 3.45 s on.
constexpr eng::Vec2 kEndBannerStart{0, -150};
constexpr eng::Vec2 kEndBannerTop{0, 110};
constexpr double kEndBannerFade = 0.4;
constexpr double kEndBannerGrow = 0.2;
constexpr double kEndBannerStay = 1.5;
constexpr double kPadFade = 0.2;

// Stars of a won battle: by the controlled hero's HP points, by the seconds left.
constexpr float kThreeStarHp = 70;
constexpr float kTwoStarHp = 35;
constexpr int kThreeStarTime = 40;
constexpr int kTwoStarTime = 20;
constexpr int kBossPhases = 3;
constexpr int kStoryRounds = 3;
// Each cleared survival round moves this many rows on in the map table.
constexpr int kSurvivalRoundRows = 15;

// Which modes build a row.
bool timedModes(const BattleRounds& r) {
    // Rows whose test fails are not built, which is why code shared by all modes tests timerLabel
    // before using it.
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

// Survival counts upward from whatever timeLeft already holds, so only the other timed modes get
// the full clock. Clearing the fraction makes the first tick come a whole second later.
void BattleRounds::startClock() {
    if (!traits().timed) return;
    if (!traits().survival()) state.timeLeft = kFullTimer;
    state.secondTimer = 0;
}

void BattleRounds::buildBanners() {
    buildNodeRows<BattleRounds>(*this, kBannerRows, battle);
    const float width = eng::Director::getInstance()->visibleSize().width;
    // Placed from the visible width, so the arrow keeps its distance from the right edge on any
    // screen shape.
    goArrow->setPositionX(width - eng::designX(kArrowFromRight));
}

void BattleRounds::showClock() {
    if (timerLabel) timerLabel->setString(eng::format("%d", state.timeLeft));
}

// Plays the banner once. Its last step puts size, place and opacity back and hides it, since the
// same node serves again for the result.
void BattleRounds::RunStartGame(float delay) {
    battleBanner->setVisible(true);
    eng::Sprite* banner = battleBanner;
    battleBanner->runAction(eng::sequence(
        {eng::delay(delay), eng::spawn(eng::fadeTo(0.5, 200), scaleToDesign(0.2, 1.3f)),
         eng::delay(kBannerWait), scaleToDesign(kBannerPop, 1.5f), scaleToDesign(kBannerPop, 1.3f),
         eng::delay(kBannerHold),
         eng::spawn({moveToDesign(kBannerRise, kStartBannerTop), scaleToDesign(kBannerRise, 0.9f),
                     eng::fadeOut(kBannerRise)}),
         eng::call([this, banner] {
             scaleAt(banner, kBannerBig);
             banner->setVisible(false);
             placeAt(banner, {0, 0});
             banner->setOpacity(0);
             showCounters();
         })}));
}

// The four survival texts are built hidden as well as transparent, so they need both setVisible
// and a fade; the clock is built visible and only needs the fade.
void BattleRounds::showCounters() {
    if (!traits().timed) return;
    if (traits().survival())
        for (eng::Label* label : {expTitleLabel, expScoreLabel, enemyTitleLabel, enemyCountLabel}) {
            label->setVisible(true);
            label->runAction(eng::fadeTo(kCountersFade, 255));
        }
    // During the tutorial the clock stays transparent.
    if (state.tutorialOn || !timerLabel) return;
    timerLabel->runAction(
        eng::spawn(eng::fadeIn(kClockFade), scaleToDesign(kClockGrow, kClockScale)));
}

// Adds up frame times and moves the clock at most one second a call. The remainder is dropped: a
// frame of 2.5 s still counts as one second.
void BattleRounds::tickClock(float dt, bool withSound) {
    state.secondTimer += dt;
    if (state.secondTimer < 1) return;
    state.secondTimer = 0;
    state.timeLeft += traits().survival() ? 1 : -1;
    // Single digits get a leading zero: 7 shows as 07, 10 as 10. Survival passes through this
    // range at its start, which is why it is kept from the ticking sound below.
    const bool lastSeconds = state.timeLeft >= 0 && state.timeLeft <= kLastTickSeconds;
    if (timerLabel) {
        timerLabel->setString(eng::format(lastSeconds ? "0%d" : "%d", state.timeLeft));
        timerLabel->runAction(eng::sequence(scaleToDesign(kTickPop, kTickScale),
                                            scaleToDesign(kClockGrow, kClockScale)));
    }
    if (withSound && lastSeconds && state.soundOn && !traits().survival())
        eng::Audio::shared().playEffect("ticktack.mp3");
}

// The clock moves before the rules are asked, so a rule sees zero in the very frame it is reached.
// Exactly one rule set runs, the first whose mode matches.
void BattleRounds::CheckWinGame(float dt) {
    // Between arena fights both the clock and the rules stand still.
    if (traits().arena() && state.roundTransition) return;
    // The free map's clock holds while its lessons run.
    if (traits().timed && !(traits().free() && state.tutorialOn)) tickClock(dt, true);
    if (traits().story())
        traits().timed ? timedRules() : storyRules();
    else if (traits().free())
        freeRules();
    else if (traits().survival())
        survivalRules();
    else if (traits().arena())
        arenaRules();
    else if (traits().boss())
        bossRules();
}

// False makes the callers end the battle instead, and an offer that is still counting down also
// gives false.
bool BattleRounds::canOfferRevive() const {
    return !state.reviveCountdownOn && !state.reviveDecided && QuangCao::IsVideoRequest();
}

// For a clock that has run out. The flag is set before the offer opens, to mark it as one for more
// time; without an offer the caller's result stands: 1 if the heroes still stand, 0 if not.
void BattleRounds::offerTimeOrEnd(int result) {
    if (state.tutorialStep == 0 && canOfferRevive()) {
        state.reviveAddsTime = true;
        battle.revive.RecoverDie();
        return;
    }
    endWith(result);
}

// A win below 15 HP points still earns the lowest star, so the results never read the value an
// earlier battle left.
int BattleRounds::starsByHp() const {
    // Compares HP points, not a share of the hero's total: 70 gives 3, 69 gives 2, 34 gives 1, and
    // a missing hero counts as 0 HP and gives 1.
    NhanVat* hero = state.controlledHero();
    const float hp = hero ? hero->GetHeroHp() : 0;
    return hp >= kThreeStarHp ? 3 : hp >= kTwoStarHp ? 2 : 1;
}

// From a start of 99, a win with 40 left, after 59 seconds, earns three stars; 39 earns two and 19
// one.
int BattleRounds::starsByTime() const {
    return state.timeLeft >= kThreeStarTime ? 3 : state.timeLeft >= kTwoStarTime ? 2 : 1;
}

// Defeat is tested first, so if both sides fall in the same frame the battle counts as lost.
void BattleRounds::storyRules() {
    if (CheckHeroDie()) {
        canOfferRevive() ? battle.revive.RecoverDie() : endWith(0);
        return;
    }
    if (!CheckAllEnemyDie()) return;
    if (state.roundNumber < kStoryRounds) return GoNextRound();
    endWith(starsByHp());
}

// The order decides ties: a fallen hero comes before the clock, and the clock before the win.
// Beating the last enemy in the frame that reaches zero is therefore a timeout, not a win.
void BattleRounds::timedRules() {
    if (CheckHeroDie()) {
        canOfferRevive() ? battle.revive.RecoverDie() : endWith(0);
        return;
    }
    if (state.timeLeft == 0) return offerTimeOrEnd(1);
    if (!CheckAllEnemyDie()) return;
    if (state.roundNumber < kStoryRounds) return GoNextRound();
    endWith(starsByTime());
}

// One group only, so no further rounds. A fall with the clock at zero is treated as a timeout with
// result 0, and a fall during a lesson ends the battle without an offer.
void BattleRounds::freeRules() {
    if (CheckHeroDie()) {
        if (state.timeLeft == 0) return offerTimeOrEnd(0);
        if (state.reviveCountdownOn || state.tutorialStep != 0) return endWith(0);
        canOfferRevive() ? battle.revive.RecoverDie() : endWith(0);
        return;
    }
    if (state.timeLeft == 0) return offerTimeOrEnd(1);
    if (!CheckAllEnemyDie()) return;
    endWith(starsByTime());
}

// The result is the score rather than stars, and no revive is offered.
void BattleRounds::survivalRules() {
    if (CheckHeroDie()) {
        battleBanner->setTexture("Defeat.png");
        return endWith(state.survivalScore);
    }
    // Runs each frame, so a fallen enemy is passed again until the whole group is down. It must
    // come before GoNextRound, which empties the list.
    for (NhanVat* enemy : state.enemies)
        if (enemy->GetHeroHp() <= 0) SurVivalCountExp(enemy);
    if (!CheckAllEnemyDie()) return;
    BattleRoster& roster = battle.roster;
    // With 165 rows, starting at 0, the round at index 150 is the last: the next index, 165, lies
    // past row 164 and ends the battle.
    roster.mapIndex += kSurvivalRoundRows;
    battleBanner->setTexture("Victory.png");
    if (roster.mapIndex <= static_cast<int>(roster.mapRecords.size()) - 1) return GoNextRound();
    endWith(state.survivalScore);
}

void BattleRounds::arenaRules() {
    if (state.timeLeft != 0 && CheckHeroDie()) {
        // The lowered count is itself the result. If it reaches exactly 0, MoveSceneVictory
        // replaces this picture with the losing one; otherwise it stays.
        --state.defeatCount;
        battleBanner->setTexture("Defeat.png");
        return endWith(state.defeatCount);
    }
    if (!CheckAllEnemyDie()) return;
    CheckPointArena();
}

// A missing partner counts as fallen: the pair's rule then ends the fight.
void BattleRounds::bossRules() {
    // Here the win is tested first, so a boss that falls together with the hero is beaten.
    if (!CheckAllEnemyDie()) {
        NhanVat* hero = state.controlledHero();
        if (!hero || hero->getheroActionState() != StateDead) return;
        // The pair holds places 0 and 1, so the other one is whichever is not controlled.
        const int other = state.heroIndex == 0 ? 1 : 0;
        if (other < static_cast<int>(state.heroes.size()) &&
            state.heroes[static_cast<size_t>(other)]->GetHeroHp() > 0) {
            // The old place is kept because heroIndex already names the new hero when ChangeHeroes
            // is told who hands over.
            const int handingOver = state.heroIndex;
            state.heroIndex = other;
            state.sceneLocked = true;
            state.battlePaused = true;
            state.changeCooldown = 0.01f;
            battle.switching.showChangeButton(false);
            battle.switching.ChangeHeroes(handingOver);
            return;
        }
        battleBanner->setTexture("Defeat.png");
        state.sceneLocked = true;
        return endWith(0);
    }
    // Beaten in phase 1 or 2 the boss recovers; in phase 3 the fight is won, always with three
    // stars.
    if (state.roundNumber < kBossPhases) return recoverBoss();
    battleBanner->setTexture("Victory.png");
    state.sceneLocked = true;
    endWith(3);
}

// Relies on the order of the states: everything past StateKnockedDown counts as fallen. One fallen
// hero is enough, even in a pair, so a new state must be placed with care.
bool BattleRounds::CheckHeroDie() const {
    for (NhanVat* hero : state.heroes)
        if (hero->getheroActionState() > StateKnockedDown) return true;
    return false;
}

// True only when each enemy has reached StateKnockedOut or a later state, and also true for an
// empty list.
bool BattleRounds::CheckAllEnemyDie() const {
    for (NhanVat* enemy : state.enemies)
        if (enemy->getheroActionState() < StateKnockedOut) return false;
    return true;
}

// The result must be stored first, because MoveSceneVictory reads it back from the settings to
// choose the picture.
void BattleRounds::endWith(int result) {
    GameSettings().set(kUserWinStar, result);
    MoveSceneVictory();
}

void BattleRounds::MoveSceneVictory() {
    for (const std::vector<NhanVat*>* side : {&state.heroes, &state.enemies})
        for (NhanVat* fighter : *side) {
            // The fallen keep their pose; only fighters with HP left return to idle.
            if (fighter->GetHeroHp() <= 0) continue;
            fighter->IdleAction();
            fighter->setheroActionState(StateIdle);
        }
    battle.controls.fadeOutPad(kPadFade);
    battle.controls.ShowActionButton(false);
    state.sceneLocked = true;

    // A start banner still playing would otherwise run its last step and hide the result.
    battleBanner->stopAllActions();
    battleBanner->setOpacity(0);
    battleBanner->setVisible(true);
    const int result = GameSettings().get(kUserWinStar);
    // These modes do not take the victory picture from the result, as theirs may be a score or a
    // count; survival's rules, for one, set the texture beforehand. A result of 0 still shows the
    // losing picture, except in boss fights, which keep their own.
    const bool ownsScore = traits().survival() || traits().arena() || traits().team();
    if (result == 0 && !traits().boss())
        battleBanner->setTexture("LoseText.png");
    else if (!ownsScore && result >= 1)
        battleBanner->setTexture("Victory.png");
    if (traits().duo()) battle.switching.hidePlayerMarker();

    placeAt(battleBanner, kEndBannerStart);
    scaleAt(battleBanner, kBannerBig);
    battleBanner->runAction(eng::sequence(
        {eng::spawn(eng::fadeTo(kEndBannerFade, 255), scaleToDesign(kEndBannerGrow, 1.3f)),
         eng::delay(kBannerWait), scaleToDesign(kBannerPop, 1.5f), scaleToDesign(kBannerPop, 1.3f),
         eng::delay(kBannerHold),
         eng::spawn(moveToDesign(kBannerRise, kEndBannerTop), scaleToDesign(kBannerRise, 0.9f)),
         eng::delay(kEndBannerStay), eng::call([] {
             eng::Audio::shared().stopMusic();
             openScreen(Screen::Loading, /*battleEnded=*/true);
         })}));
}
