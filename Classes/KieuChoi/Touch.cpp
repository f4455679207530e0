// The battle's touch handlers: the move pad and the defend sprite on the left half of the screen,
// the power sprite on the right, the block against an enemy's energy skill while the scene is
// held, and the step that turns a pad direction into the controlled hero's walk, run or flight.
#include <algorithm>
#include <cmath>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Reaches of the touch areas beyond their pictures, in design units: the defend sprite (on a
// press, and the smaller area a drag keeps out of), the power sprite and the pad.
constexpr float kDefendSlack = 5;
constexpr float kDefendDragSlack = 10;
constexpr float kPowerSlack = 5;
constexpr float kPadReach = 1.5f;
// A release up to this far right of the centre still lets the pad go.
constexpr float kPadReleaseRight = 150;
// Beyond the pad's rim the knob stands at this share of the radius.
constexpr float kKnobShare = 2.0f / 3;

// Ki a block needs: a melee block, a block against an energy skill (more than this).
constexpr float kBlockKi = 5;
constexpr float kWaveBlockKi = 33;
constexpr float kSkillKi = 33;
constexpr float kFullKi = 100;
constexpr float kPowerLessonKi = 50;
constexpr float kTutorialArmed = 0.1f;

// The wide maps: a push this close to straight up takes off, straight down lands.
constexpr float kFlyFrom = 75;
constexpr float kFlyTo = 105;
constexpr float kWideSideCap = 1.5f;
// The narrow maps: a level push's gain, and the vertical step's share of the horizontal one.
constexpr float kLevelGain = 1.1f;
constexpr float kVerticalShare = 0.65f;

constexpr double kPowerPress = 0.03;
constexpr double kPowerBack = 0.05;
constexpr float kPowerPressScale = 1.15f;

// The not-enough-Ki notice rises this far and back, in design offsets.
constexpr double kNoticeFade = 0.2;
constexpr double kNoticeHold = 0.6;
constexpr int kWarnBlinks = 10;
constexpr eng::Vec2 kNoticeRaised{-580, 120};
constexpr eng::Vec2 kNoticeRest{-580, 100};

float centreX() {
    return eng::designPoint(0, 0).x;
}

// The steps 2 and 3 of the power lesson hold the pad.
bool padHeld(const BattleState& state) {
    return state.skillTutorialStep == SkillTutorialPower ||
           state.skillTutorialStep == SkillTutorialUse;
}

// A push's gain: 1 up to a length of 1, the length itself up to the cap, else the fallback.
float gainOf(float v, float fallback) {
    const float a = std::abs(v);
    if (a > 0 && a <= 1) return 1;
    if (a > 1 && a <= kWideSideCap) return a;
    return fallback;
}

}  // namespace

bool BattleControls::onTouchBegan(const eng::Touch& touch) {
    NhanVat* hero = state.controlledHero();
    if (!hero) return true;
    const eng::Vec2 at = touch.location;
    if (state.sceneLocked || state.battlePaused) {
        blockEnemySkill(hero, at);
        return true;
    }
    const int heroState = hero->getheroActionState();
    if ((heroState >= StateKiBoots && heroState != StateHurt) || hero->GetHeroHp() <= 0)
        return true;
    if (at.x < centreX())
        pressLeft(hero, at);
    else
        pressPower(hero, at);
    return true;
}

void BattleControls::blockEnemySkill(NhanVat* hero, eng::Vec2 at) {
    if (!withinDefend(at, defendSprite->getContentSize().width + eng::designX(kDefendSlack)) ||
        !defendSprite->isVisible())
        return;
    const int s = hero->getheroActionState();
    if (s == StateDefend || s == StateReserved || s == StateHurt || s == StateStunned) return;
    if (!state.enemySkillOn || state.enemyComboOn || state.defendWindow < 0) return;
    QuangCao::TapTic();
    if (kiOf(hero) > kWaveBlockKi)
        battle.energy.DefKihoAction(nullptr, hero, state.defendWindow);
    else
        showMorePower(hero);
}

void BattleControls::pressLeft(NhanVat* hero, eng::Vec2 at) {
    const float defendReach = defendSprite->getContentSize().width + eng::designX(kDefendSlack);
    if (withinDefend(at, defendReach) && defendSprite->isVisible()) {
        pressDefend(hero);
        return;
    }
    const float padReach = kPadReach * padBase->getContentSize().width;
    if (battle.Distance(at, padBase->getPosition()) > padReach || padHeld(state) ||
        withinDefend(at, defendReach) || state.defendHeld || hero->getheroActionState() > StateMove)
        return;
    steer(hero, at, true);
}

void BattleControls::pressDefend(NhanVat* hero) {
    state.defendHeld = true;
    hero->setMoveX(0);
    hero->setMoveY(0);
    hero->setVelocity({0, 0});
    if (kiOf(hero) >= kBlockKi) {
        hero->StopActionAll();
        hero->setheroActionState(StateDefend);
        state.defendWindow = 0;
        hero->DefAction();
        return;
    }
    showMorePower(hero);
    hero->StopActionAll();
    hero->setheroActionState(StateReset);
}

void BattleControls::pressPower(NhanVat* hero, eng::Vec2 at) {
    const float reach = powerSprite->getContentSize().width / 2 + eng::designX(kPowerSlack);
    if (battle.Distance(at, powerSprite->getPosition()) > reach || !powerSprite->isVisible() ||
        hero->getheroActionState() > StateKiBoots)
        return;
    const bool formMenu = kiOf(hero) >= kFullKi && hero->getheroForm() != hero->GetMaxFormHero() &&
                          !state.roundTransition && state.skillTutorialStep == SkillTutorialDone &&
                          hero->GetHeroHp() > 0 && !state.sceneLocked && !state.enemySkillOn;
    if (formMenu) {
        battle.skills.TransClick();
    } else {
        hero->KiBootsAction();
        if (!padHeld(state)) ShowPadMove(false);
    }
    if (state.skillTutorialStep >= SkillTutorialPower && battle.tutorial.hideSkipButton()) return;
    powerSprite->runAction(scaleToDesign(kPowerPress, kPowerPressScale));
}

void BattleControls::steer(NhanVat* hero, eng::Vec2 at, bool press) {
    const eng::Vec2 centre = padBase->getPosition();
    const eng::Vec2 v = at - centre;
    const float a = std::atan2(v.y, v.x);
    const float radius = eng::designX(padBase->getContentSize().width / 2);
    const float length = std::hypot(v.x, v.y);
    if (press) ShowPadMove(true);
    eng::Vec2 direction{std::cos(a), std::sin(a)};
    if (length < radius) {
        padKnob->setPosition(at);
    } else {
        padKnob->setPosition(centre + v * (radius * kKnobShare / length));
        direction = {v.x / radius, v.y / radius};
        if (press)
            direction = {std::clamp(direction.x, -1.0f, 1.0f),
                         std::clamp(direction.y, -1.0f, 1.0f)};
    }
    if (!press && padBase->getLocalZOrder() == kHudZ) ShowPadMove(true);
    ControlHero(hero, direction, a * kDegreesPerRadian);
}

void BattleControls::onTouchMoved(const eng::Touch& touch) {
    NhanVat* hero = state.controlledHero();
    const eng::Vec2 at = touch.location;
    if (!hero || at.x >= centreX() || hero->getheroActionState() > StateMove) return;
    if (withinDefend(at, defendSprite->getContentSize().width / 2 + eng::designX(kDefendDragSlack)))
        return;
    if (state.defendHeld || state.sceneLocked || state.battlePaused || state.enemyComboOn ||
        state.enemySkillOn || hero->GetHeroHp() <= 0 || padHeld(state))
        return;
    if (hero->getcomboState() >= ComboStep3) battle.skills.ShowComboBt(false, 0);
    steer(hero, at, false);
    if (state.tutorialStep == TutorialMoveLesson && state.tutorialTimer == 0)
        state.tutorialTimer = kTutorialArmed;
    breakChain(hero);
}

void BattleControls::breakChain(NhanVat* hero) {
    if (hero->getIdEnemy() < 1) return;
    const float x = hero->getPositionX();
    const float range = hero->getRangeAtk();
    for (NhanVat* enemy : state.enemies) {
        if (enemy->GetHeroId() != hero->getIdEnemy()) continue;
        const float ex = enemy->getPositionX();
        const bool ahead = hero->getHuongHero() == FaceRight ? ex >= x && ex <= x + range
                                                             : ex >= x - range && ex <= x;
        if (ahead) continue;
        hero->setcomboType(ComboTypeNone);
        hero->setcomboState(ComboStateNone);
    }
}

void BattleControls::onTouchEnded(const eng::Touch& touch) {
    NhanVat* hero = state.controlledHero();
    if (state.sceneLocked || state.battlePaused || !hero || hero->GetHeroHp() <= 0) return;
    const eng::Vec2 at = touch.location;
    if (hero->getheroActionState() == StateKiBoots && at.x > centreX()) releasePower(hero);
    if (hero->getheroActionState() == StateDefend && at.x < centreX()) {
        hero->stopAllActions();
        hero->setheroActionState(StateReset);
    }
    state.defendHeld = false;
    if (hero->getheroActionState() <= StateMove &&
        at.x < centreX() + eng::designX(kPadReleaseRight)) {
        ShowPadMove(false);
        hero->setheroActionState(StateIdle);
        hero->IdleAction();
        hero->setIsWalk(true);
        hero->setIsRun(false);
    }
}

void BattleControls::releasePower(NhanVat* hero) {
    hero->setheroActionState(StateReset);
    const float ki = kiOf(hero);
    if (ki >= kSkillKi && !padHeld(state) && !state.roundTransition) {
        battle.skills.offerSkillButton(buttonOpacity);
        if (ki >= kFullKi && hero->getheroForm() != hero->GetMaxFormHero()) blinkCoolDown();
    }
    // The power lesson also opens a free battle after the main tutorial has ended (step 0).
    const bool mainLessonsOver =
        state.tutorialStep == TutorialDone || state.tutorialStep >= TutorialBackHome;
    if (mainLessonsOver && state.skillTutorialStep == SkillTutorialPower && ki >= kPowerLessonKi) {
        powerSprite->setVisible(false);
        state.skillTutorialStep = SkillTutorialUse;
        battle.tutorial.StartTutorial(BattleTutorial::LessonSkill);
    }
    powerSprite->runAction(scaleToDesign(kPowerBack, 1));
}

bool BattleControls::withinDefend(eng::Vec2 at, float reach) const {
    return battle.Distance(at, defendSprite->getPosition()) <= reach;
}

void BattleControls::ControlHero(NhanVat* hero, eng::Vec2 direction, float angle) {
    const float u = eng::designX(1);
    if (state.wideMode) {
        if (hero->getheroActionState() != StateMove) {
            hero->setheroActionState(StateMove);
            hero->WalkAction();
        }
        if (angle >= kFlyFrom && angle <= kFlyTo) {
            hero->setMoveX(0);
            hero->setMoveY(0);
            if (!hero->getIsFly()) hero->Fly(true);
            hero->setVelocity({0, 0});
            return;
        }
        if (angle >= -kFlyTo && angle <= -kFlyFrom) {
            if (hero->getIsFly()) hero->Fly(false);
            hero->setMoveX(0);
            hero->setMoveY(0);
            hero->setVelocity({0, 0});
            return;
        }
        const float x = std::clamp(direction.x, -kWideSideCap, kWideSideCap);
        battle.FlipXHero(hero, x > 0 ? FaceRight : FaceLeft);
        const float side = x * gainOf(x, kWideSideCap);
        hero->setMoveX(side * hero->getSpeed() * u);
        hero->setMoveY(0);
        hero->setVelocity({side, 0});
        return;
    }
    battle.FlipXHero(hero, direction.x > 0 ? FaceRight : FaceLeft);
    // A level push runs a little faster than one with a small vertical part.
    const float g = gainOf(direction.y, kLevelGain);
    const eng::Vec2 step = direction * g;
    if (hero->getheroActionState() != StateMove) {
        hero->setheroActionState(StateMove);
        hero->WalkAction();
        for (eng::Node* charge : {static_cast<eng::Node*>(hero->effects.auraSprite),
                                  static_cast<eng::Node*>(hero->effects.powerSparkSprite)}) {
            charge->stopAllActions();
            charge->setVisible(false);
        }
    }
    hero->setMoveX(step.x * hero->getSpeed() * u);
    hero->setMoveY(step.y * hero->getSpeed() * kVerticalShare * eng::designY(1));
    hero->setVelocity(step);
}

void BattleControls::showMorePower(NhanVat* hero) {
    morePowerLabel->stopAllActions();
    hero->hud.kiWarnSprite->stopAllActions();
    morePowerLabel->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kNoticeFade), moveToDesign(kNoticeFade, kNoticeRaised)),
        eng::delay(kNoticeHold),
        eng::spawn(eng::fadeOut(kNoticeFade), moveToDesign(kNoticeFade, kNoticeRest))));
    hero->hud.kiWarnSprite->runAction(eng::sequence(
        eng::fadeIn(kNoticeFade), eng::blink(kNoticeHold, kWarnBlinks), eng::fadeOut(kNoticeFade)));
}
