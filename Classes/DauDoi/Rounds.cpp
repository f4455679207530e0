// The turn machine between the turns: the round change, the end of the battle, the banner, the
// death of the fallen, the regrouping of the survivors and the leave towards the results.
#include "DauDoi/DauDoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

// The banner of each round, and the pauses around a round change.
constexpr const char* kRoundBanners[] = {"Battle.png", "Round2Text.png", "Round3Text.png"};
constexpr float kRoundPause = 2.2f;
constexpr double kFallenLeaveAfter = 0.8;
constexpr double kRegroupBanner = 1.4;
constexpr float kRegroupPause = 3.6f;
constexpr double kRegroupRun = 0.4;
constexpr double kLeaveAfter = 1.5;
constexpr int kRegroupedHitLabelZ = 101;
constexpr float kBannerScale = 20;

eng::Vec2 raised(eng::Vec2 p, float dy) {
    return p + eng::Vec2(0, eng::designY(dy));
}

}  // namespace

// Round 3 has no successor, so there the battle ends as a loss with 0 stars. Otherwise isRound1 is
// read before it is cleared: round 1 gives isRound2 = true, while round 2 leaves both flags false,
// which stands for round 3.
void TeamTurns::changeRound() {
    if (state.round() == 3) {
        endBattle("LoseText.png", 0, kRoundPause);
        return;
    }
    const bool toRound2 = state.isRound1;
    state.isRound1 = false;
    state.isRound2 = toRound2;
    // The indexes start one usual move of 2 before their first slot: in round 2 the player goes
    // from -1 to 1 and the enemy from -2 to 0; round 3 swaps them.
    state.playerTurnIndex = toRound2 ? -1 : -2;
    state.enemyTurnIndex = toRound2 ? -2 : -1;
    state.stepCount = 0;
    battle.hud.roundBanner->setTexture(kRoundBanners[toRound2 ? 1 : 2]);
    // With fallen fighters this returns without starting the banner or arming a step;
    // MoveHeroToNewPostion does both itself. The fallen stay listed for 0.8 s, so their death can
    // play before GetNewData removes them.
    if (CheckHeroInListDie()) {
        ClearHeroDieEffect();
        battle.runAction(eng::sequence(eng::delay(kFallenLeaveAfter),
                                       eng::call([this] { battle.roster.GetNewData(); })));
        return;
    }
    RunStartRound(0);
    state.armNextStep(kRoundPause);
}

void TeamTurns::endBattle(const char* banner, int stars, float pause) {
    state.winStars = stars;
    battle.hud.roundBanner->setTexture(banner);
    state.battleOver = true;
    // RunStartRound doesn't touch the band's visibility, so hiding it first keeps it out of the
    // closing banner.
    battle.hud.bannerBand->setVisible(false);
    RunStartRound(0);
    state.armNextStep(pause);
}

// A banner still playing is replaced by the new one.
void TeamTurns::RunStartRound(float delay) {
    eng::Sprite* banner = battle.hud.roundBanner;
    eng::Node* band = battle.hud.bannerBand;
    banner->stopAllActions();
    band->stopAllActions();
    banner->setVisible(true);
    const eng::Vec2 rest = eng::designScale(kBannerScale, kBannerScale);
    // The scale drops from its large resting value to 0.8 during the 0.5 s fade-in, and the last
    // call restores it so the next banner can shrink in again. Without a delay the banner is gone
    // at 2.35 s and the band starts to fold at 2.36 s.
    banner->runAction(eng::sequence(
        eng::delay(delay), eng::spawn(eng::fadeIn(0.5), scaleToDesign(0.2, {0.8f, 0.8f})),
        eng::delay(0.05), scaleToDesign(0.05, {1, 1}), scaleToDesign(0.05, {0.8f, 0.8f}),
        eng::delay(1.4), eng::fadeOut(0.3), eng::call([banner, rest] {
            banner->setScale(rest.x, rest.y);
            banner->setVisible(false);
        })));
    band->runAction(eng::sequence(eng::delay(delay + 0.5), scaleToDesign(0.01, {1, 1}),
                                  eng::delay(1.85), scaleToDesign(0.1, {1, 0})));
}

// Plays the deaths only and leaves both lists unchanged; a Ki bar already at 0 gets no effect.
void TeamTurns::ClearHeroDieEffect() {
    for (const std::vector<NhanVat*>* side : {&state.playerFighters, &state.enemyFighters})
        for (NhanVat* fighter : *side) {
            if (fighter->GetHeroHp() > 0) continue;
            fighter->DieAction();
            const float ki = fighter->hud.kiBar->getPercentage();
            if (ki > 0) fighter->RunEffectKi(ki, 0, 0);
        }
}

void TeamTurns::MoveHeroToNewPostion() {
    regroup(state.playerFighters, false);
    regroup(state.enemyFighters, true);
    RunStartRound(static_cast<float>(kRegroupBanner));
    state.armNextStep(kRegroupPause);
}

// Fighters already standing at their slot's point keep still; the depths stay as regrouped.
void TeamTurns::regroup(std::vector<NhanVat*>& side, bool isEnemy) {
    // The list index is the slot, so a survivor who moved up in the list runs to its new index's
    // place.
    for (size_t i = 0; i < side.size(); ++i) {
        NhanVat* fighter = side[i];
        const int slot = static_cast<int>(i);
        const eng::Vec2 point = battle.roster.GetRunPointHero(slot, isEnemy);
        // Only x is compared, cut to whole units, so a fraction starts no run: 120.7 and 120.2
        // count as the same place.
        if (fighter->GetHeroHp() <= 0 ||
            static_cast<int>(fighter->getPositionX()) == static_cast<int>(point.x))
            continue;
        fighter->StopActionAll();
        fighter->RunAction();
        fighter->runAction(eng::sequence(eng::moveTo(kRegroupRun, point),
                                         eng::call([fighter] { fighter->IdleAction(); })));
        // Shadow and glow need their own moves, equally long as the fighter's, to stay aligned
        // with it.
        fighter->effects.shadowSprite->runAction(eng::moveTo(kRegroupRun, raised(point, -35)));
        fighter->effects.kiGlowSprite->runAction(eng::moveTo(kRegroupRun, raised(point, 20)));
        battle.roster.moveHudToSlot(fighter, slot, isEnemy);
        fighter->setLocalZOrder(slot + 2);
        fighter->effects.hitLabel->setLocalZOrder(kRegroupedHitLabelZ);
    }
}

void TeamTurns::MoveSceneVictory() {
    QuangCao::hideBannerTopAd();
    state.sceneLeaving = true;
    battle.runAction(eng::sequence(eng::delay(kLeaveAfter), eng::call([this] {
                                       eng::Audio::shared().stopMusic();
                                       // Stored before the loading screen opens, so the result is
                                       // already in place there.
                                       GameSettings().set(kUserWinStar, state.winStars);
                                       openScreen(Screen::Loading, /*battleEnded=*/true);
                                   })));
}
