// Between rounds: the next group of enemies is made off screen, the hero walks on the spot while
// the background scrolls (the story maps, with the arrow that tells it to go on) or survival's
// round banner shows, and the group runs in; and the boss's recovery between its phases.
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// Seconds from the round's end to the arrow or the banner. In the story maps that is 0.5 + 1.5 = 2
// s; survival's stagger adds 5 x 0.2, so its banner comes after 3 s.
constexpr double kMakeGroup = 0.5;
constexpr double kSurvivalStagger = 0.2;
constexpr double kGroupReady = 1.5;
// Every mode that gets here makes the first five one by one; survival makes places 5 to 7 together
// in the last step.
constexpr int kGroupSize = 5;
constexpr int kSurvivalGroupSize = 8;
constexpr double kArrowBlink = 0.2;
constexpr double kCoverFade = 0.1;

// The walk on: the hero walks on the spot while it stands in this band right of the centre.
constexpr float kWalkBand = 600;
// The partner starts walking on this draw of six, and runs when this many of the controlled
// hero's ranges behind.
constexpr int kPartnerWalkDraw = 3;
constexpr float kPartnerWalk = 0.75f;
constexpr float kPartnerRun = 2;
constexpr float kPartnerBehind = 2.5f;

// The backgrounds have come round when, in design units from the left edge, one copy stands at
// most at the first bound and the other at most at the second: these pairs after an odd or an
// even number of rounds. A copy that has left on the left comes back on the right.
constexpr float kEvenFirst = 196, kEvenSecond = 2468;
constexpr float kOddFirst = -1136, kOddSecond = 1136;
constexpr float kCopyGone = -1136;
// A copy at -1136 goes to 3407, that is 2271 past the other copy at 1136, so the two join again
// without a gap.
constexpr float kCopyBack = 3407;
constexpr double kArrowGo = 0.2;
constexpr double kArrowWait = 1;

// The new group runs this far forward, one after another.
constexpr float kRunForward = 1000;
constexpr double kRunStagger = 0.2;

// Survival's round banner.
constexpr int kRoundBannerOpacity = 150;
constexpr float kRoundBannerScale = 1.5f;
constexpr double kRoundGrow = 0.3;
constexpr float kRoundPop = 2.2f;
constexpr double kRoundHold = 2;
constexpr float kRoundLabelRest = 20;

// The boss's recovery: it gets up, takes its next form, and fights on.
constexpr double kBossDown = 2;
constexpr double kBossFormUp = 0.5;
constexpr double kBossBack = 2.5;
constexpr double kBossBarRefill = 0.3;

}  // namespace

// The guard matters because the win rules can find the same group beaten again: a second pass
// would raise the round number twice and queue a second group.
void BattleRounds::GoNextRound() {
    if (state.roundTransition) return;
    ++state.roundNumber;
    state.roundTransition = true;
    battle.skills.ShowMenuSkill(false);
    battle.skills.ShowComboBt(false, 0);
    if (traits().duo()) battle.switching.showChangeButton(false);
    battle.controls.fadeOutCoolDown(kCoverFade);
    // Rearms checkArrival and closeSurvivalRound. Both raise this flag when they act, so each acts
    // once a round.
    state.roundEntryDone = false;
    battle.skills.withdrawSkillButton();

    // The beaten group stays on the field, unnamed, so that paths name the new one.
    for (NhanVat* enemy : state.enemies) enemy->setName("");
    // From here until the new enemies are made the list is empty, and CheckAllEnemyDie takes an
    // empty list for a beaten group. roundTransition is true over that whole span.
    state.enemies.clear();
    battle.roster.enemyRecords.clear();
    if (traits().survival()) state.countedEnemyIds.clear();

    const double stagger = traits().survival() ? kSurvivalStagger : 0;
    // The steps are gathered first and run as one sequence, so the records are read before the
    // first InitEnemy asks for its place.
    std::vector<eng::Action*> steps{eng::delay(kMakeGroup),
                                    eng::call([this] { battle.roster.GetDataEnemy(); })};
    for (int k = 0; k < kGroupSize; ++k) {
        steps.push_back(eng::delay(stagger));
        // k is captured by value, since these calls run long after the loop has ended.
        steps.push_back(eng::call([this, k] { battle.InitEnemy(k); }));
    }
    steps.push_back(eng::delay(kGroupReady));
    // The sequence ends by showing either the arrow or the banner, and that visible node is the
    // signal the per-frame step waits for. Neither may be shown before the group exists.
    steps.push_back(eng::call([this] {
        if (!traits().survival()) {
            goArrow->stopAllActions();
            goArrow->setVisible(true);
            // The blink has no end of its own; checkArrival stops it.
            goArrow->runAction(eng::repeatForever(
                eng::sequence(eng::fadeIn(kArrowBlink), eng::fadeOut(kArrowBlink))));
            return;
        }
        for (int k = kGroupSize; k < kSurvivalGroupSize; ++k) battle.InitEnemy(k);
        showSurvivalRound();
    }));
    battle.runAction(eng::sequence(steps));
}

// Old actions are dropped before the new ones start, so that the two do not pull at the same scale
// and opacity. The banner opens from a height of zero, while the label shrinks from scale 20 to
// 1.5, jumps to 2.2 and settles at 1.5.
void BattleRounds::showSurvivalRound() {
    roundLabel->setVisible(true);
    roundBanner->setVisible(true);
    roundLabel->stopAllActions();
    roundBanner->stopAllActions();
    roundLabel->setString(eng::format("Round %d", state.roundNumber));
    roundBanner->runAction(eng::spawn(eng::fadeTo(0.2, kRoundBannerOpacity),
                                      scaleToDesign(kRoundGrow, kRoundBannerScale)));
    roundLabel->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kRoundGrow), scaleToDesign(kRoundGrow, kRoundBannerScale)),
        scaleToDesign(0.05, kRoundPop), scaleToDesign(0.15, kRoundBannerScale)));
}

// Runs once a frame during the transition. walkOn scrolls before checkArrival looks, so an arrival
// is noticed in the frame that completes it.
void BattleRounds::RoundTransitionStep(float dt) {
    if (traits().story()) {
        walkOn();
        if (traits().duo()) followPartner();
        checkArrival();
    }
    if (traits().story() && traits().timed) {
        // The walk costs time on a timed map, but silently. If the clock runs out here no revive
        // is offered: a fallen hero gives 0, a standing one 1 star.
        tickClock(dt, false);
        if (state.timeLeft == 0) endWith(CheckHeroDie() ? 0 : 1);
    }
    // Takes the visible banner as its cue. roundEntryDone keeps the closing actions from being
    // queued again each frame.
    if (traits().survival() && roundBanner->isVisible() && !state.roundEntryDone)
        closeSurvivalRound();
}

// Only a controlled hero moving to the right scrolls the field; standing still or turning back
// leaves the backgrounds where they are.
void BattleRounds::walkOn() {
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->getheroActionState() != StateMove || hero->getMoveX() <= 0) return;
    const float cx = eng::designPoint(0, 0).x;
    const float x = hero->getPositionX();
    if (x < cx || x > cx + eng::designX(kWalkBand)) return;
    const float step = hero->getMoveX();
    // The hero is set back by its own step and both copies shift left by the same amount, so the
    // distance walked shows in the scenery alone.
    hero->MoveHeroAll(-step, 0, hero->getHuongHero());
    BattleCamera& camera = battle.camera;
    camera.bgFirst->setPositionX(camera.bgFirst->getPositionX() - step);
    camera.bgSecond->setPositionX(camera.bgSecond->getPositionX() - step);
    if (!traits().duo()) return;
    // The other heroes are shifted too, so that they keep pace with the scenery; those without HP
    // are left out.
    for (size_t i = 0; i < state.heroes.size(); ++i)
        if (static_cast<int>(i) != state.heroIndex && state.heroes[i]->GetHeroHp() > 0)
            state.heroes[i]->MoveHeroAll(step, 0, FaceLeft);
}

// Keeps the uncontrolled hero near the other: behind it, it walks or runs up; level with it or
// ahead, it stops.
void BattleRounds::followPartner() {
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    const float u = eng::designX(1);
    for (size_t i = 0; i < state.heroes.size(); ++i) {
        if (static_cast<int>(i) == state.heroIndex) continue;
        NhanVat* partner = state.heroes[i];
        // Sets state, velocity, step and animation together, because later frames read the
        // velocity and the state to decide whether to start again.
        const auto go = [this, partner, u](float pace, bool run) {
            partner->setheroActionState(StateMove);
            partner->setVelocity({pace, 0});
            partner->setIsRun(run);
            partner->setMoveX(pace * partner->getSpeed() * u);
            battle.FlipXHero(partner, FaceRight);
            run ? partner->RunAction() : partner->WalkAction();
        };
        if (partner->getPositionX() < hero->getPositionX()) {
            // Only an idle partner draws, with one chance in six each frame, so it sets off after
            // a short, uneven pause. Any other state gets 0, which never matches.
            const int n = partner->getheroActionState() == StateIdle ? eng::randomInt(0, 5) : 0;
            if (n == kPartnerWalkDraw && partner->getheroActionState() != StateMove)
                go(kPartnerWalk, false);
            // The velocity test keeps a partner that already runs at pace 2 from being restarted
            // each frame. With a range of 100 the run begins 250 behind, and it lasts until the
            // partner has caught up.
            if (partner->getVelocity().x <= kPartnerWalk &&
                partner->getPositionX() <=
                    hero->getPositionX() - kPartnerBehind * hero->getRangeAtk())
                go(kPartnerRun, true);
        } else if (partner->getheroActionState() != StateIdle) {
            // Reached only when not yet idle, so the idle animation is not restarted every frame.
            partner->setheroActionState(StateIdle);
            partner->setMoveX(0);
            partner->IdleAction();
            partner->setVelocity({0, 0});
            partner->setIsRun(false);
        }
    }
}

// A visible arrow means the new group has been made, so a fast walker cannot arrive before its
// enemies.
void BattleRounds::checkArrival() {
    if (!goArrow->isVisible() || state.roundEntryDone) return;
    const float u = eng::designX(1);
    BattleCamera& camera = battle.camera;
    // The copies trade places as they are recycled, so either may be the left one and both orders
    // are tested.
    const float a = camera.bgFirst->getPositionX(), b = camera.bgSecond->getPositionX();
    const bool even = state.roundNumber % 2 == 0;
    const float first = (even ? kEvenFirst : kOddFirst) * u;
    const float second = (even ? kEvenSecond : kOddSecond) * u;
    if (!((a <= first && b <= second) || (b <= first && a <= second))) return;
    // After an odd round number the left copy stands at -1136 or less and is recycled. At the even
    // bounds, 196 and 2468, both normally stay.
    for (eng::Sprite* copy : {camera.bgFirst, camera.bgSecond})
        if (copy->getPositionX() <= kCopyGone * u) copy->setPositionX(kCopyBack * u);
    state.roundTransition = false;
    // The endless blink must stop first, or it would fight the fade-out over the arrow's opacity.
    // The group follows 0.2 + 1 s later.
    goArrow->stopAllActions();
    state.roundEntryDone = true;
    goArrow->runAction(eng::sequence(eng::fadeOut(kArrowGo), eng::delay(kArrowWait),
                                     eng::call([this] { sendGroupIn(true); })));
}

// Starts while the banner is still opening, so the 2 s hold includes the 0.3 s of growth. The
// fight is released at the end of the hold, while banner and label are still closing.
void BattleRounds::closeSurvivalRound() {
    state.roundEntryDone = true;
    roundBanner->runAction(eng::sequence(eng::delay(kRoundHold),
                                         scaleToDesign(0.1, eng::Vec2{1, 0}), eng::fadeOut(0.1)));
    eng::Sprite* banner = roundBanner;
    eng::Label* label = roundLabel;
    roundLabel->runAction(eng::sequence(
        eng::delay(kRoundHold), eng::call([this] {
            state.roundTransition = false;
            sendGroupIn(false);
        }),
        eng::spawn(eng::fadeOut(kRoundGrow), scaleToDesign(kRoundGrow, eng::Vec2{1.5f, 0})),
        eng::call([banner, label] {
            // Runs 2.3 s in, after the banner's own 2.2 s. Hiding the banner is essential: if it
            // stayed visible, the next transition would close its round before the new group was
            // made.
            banner->setVisible(false);
            label->setVisible(false);
            // Back to the large size from which the next round's label shrinks.
            scaleAt(label, kRoundLabelRest);
        })));
}

// Common end of both kinds of transition. Only the story walk passes true, to hand a living
// partner back to its AI and bring back the change button that GoNextRound hid.
void BattleRounds::sendGroupIn(bool withPartner) {
    goArrow->setVisible(false);
    battle.controls.ShowActionButton(true);
    if (withPartner && traits().duo())
        for (size_t i = 0; i < state.heroes.size(); ++i) {
            NhanVat* partner = state.heroes[i];
            if (static_cast<int>(i) == state.heroIndex || partner->GetHeroHp() <= 0) continue;
            battle.FlipXHero(partner, FaceRight);
            partner->setheroActionState(StateIdle);
            partner->setAIControl(ThinkWait);
            partner->setTimeFinish(0.01f);
            battle.switching.showChangeButton(true);
        }
    for (size_t i = 0; i < state.enemies.size(); ++i) {
        NhanVat* enemy = state.enemies[i];
        enemy->SetVisiableHero(true);
        enemy->setheroActionState(StateStunned);
        // The facing is a factor on the distance, so each enemy runs the way it looks.
        const eng::Vec2 to{enemy->getPositionX() + eng::designX(kRunForward) *
                                                       static_cast<float>(enemy->getHuongHero()),
                           enemy->getPositionY()};
        enemy->setRandomMove(to);
        // The first enemy starts at once, the fifth after 0.8 s, and survival's eighth after 1.4
        // s.
        enemy->runWithDirection(to, static_cast<float>(kRunStagger * static_cast<double>(i)));
    }
}

// Both flags go up at once and come down only in the last step, 2 + 0.5 + 2.5 = 5 s later; until
// then the fight is not to be judged or played.
void BattleRounds::recoverBoss() {
    if (state.enemies.empty()) return;
    state.sceneLocked = true;
    state.roundTransition = true;
    if (NhanVat* hero = state.controlledHero()) {
        hero->StopActionAll();
        hero->IdleAction();
    }
    // The steps hold this fighter itself, not its place in the enemy list, which they would
    // otherwise have to look up seconds later.
    eng::Ref<NhanVat> boss(state.enemies.front());
    battle.runAction(eng::sequence(eng::delay(kBossDown), eng::call([this, boss] {
                                       // The round number doubles as the boss's phase, which
                                       // bossRules compares with the number of phases.
                                       ++state.roundNumber;
                                       boss->StopActionAll();
                                       boss->setOpacity(255);
                                       boss->effects.shadowSprite->setOpacity(255);
                                       boss->model.play("GetUp", false);
                                       boss->setheroActionState(StateStunned);
                                       battle.skills.ShowEffectSkill(true, boss->getPosition());
                                       // The HP is full at once, while the bar takes 0.3 s to show
                                       // it; the trail bar jumps to 100 only when the main bar has
                                       // arrived.
                                       boss->SetHeroHp(boss->GetTotalHeroHp());
                                       eng::ProgressBar* trail = boss->hud.hpTrailBar;
                                       boss->hud.hpBar->runAction(eng::sequence(
                                           eng::progressFromTo(kBossBarRefill, 0, 100),
                                           eng::call([trail] { trail->setPercentage(100); })));
                                   }),
                                   eng::delay(kBossFormUp), eng::call([this, boss] {
                                       boss->setIsFly(false);
                                       if (boss->effects.flashSprite->isVisible())
                                           boss->effects.flashSprite->setVisible(false);
                                       boss->ChoseForm();
                                       // The form is read after ChoseForm has run, so the number
                                       // passed on is one above whatever that call left.
                                       battle.switching.UpFormHeroes(boss, boss->getheroForm() + 1);
                                   }),
                                   eng::delay(kBossBack), eng::call([this, boss] {
                                       battle.skills.ShowEffectSkill(false, boss->getPosition());
                                       state.sceneLocked = false;
                                       state.roundTransition = false;
                                   })));
}
