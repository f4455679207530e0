// The per-frame step the real-time battle calls: it turns the action state into continuous
// behaviour, leaves dust under a moving fighter, counts the AI timers down and keeps the model
// opaque.
#include <algorithm>
#include <cmath>

#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// Seconds before the next puff may start.
constexpr float kRunPuffPause = 0.7f;
constexpr float kWalkPuffPause = 0.5f;
constexpr double kRunPuffWalkDelay = 0.4;

// Where a puff appears behind the feet, in design units.
constexpr float kRunPuffBehind = 40;
constexpr float kWalkPuffBehind = 35;
constexpr float kPuffDrop = 50;

// Ki gained per frame while charging: an enemy a fixed step, a hero by its ki-boost row.
constexpr float kEnemyKiStep = 1;
constexpr float kHeroKiBase = 0.4f;

// The AI's combo window is counted only once it has come within this many seconds.
constexpr float kComboWindow = 2;

// Turns a dust sprite to the fighter's facing, keeping its size.
void faceDust(eng::Node* dust, int facing) {
    dust->setScale(std::abs(dust->getScaleX()) * (facing < 0 ? -1.0f : 1.0f), dust->getScaleY());
}

}  // namespace

void NhanVat::update(float dt) {
    const bool moving = heroActionState == StateMove && (MoveX != 0 || MoveY != 0);
    if (moving && TimeBui <= 0 && !IsFly) {
        const bool fast = std::abs(Velocity.x) > 1 || std::abs(Velocity.y) > 1;
        const bool slow = std::abs(Velocity.x) < 1 || std::abs(Velocity.y) < 1;
        if ((fast && !runDustSprite->isVisible()) || traits().alwaysRunDust) {
            TimeBui = kRunPuffPause;
            const eng::Vec2 at = offsetFromHero(-kRunPuffBehind * HuongHero, -kPuffDrop);
            runDustSprite->stopAllActions();
            runDustSprite->setVisible(true);
            faceDust(runDustSprite, HuongHero);
            faceDust(walkDustSprite, HuongHero);
            runDustSprite->runAction(eng::sequence(
                eng::spawn(eng::animate(BuiRunAnimate), eng::place(at)), eng::hide()));
            walkDustSprite->stopAllActions();
            walkDustSprite->setVisible(true);
            walkDustSprite->runAction(eng::sequence(
                eng::delay(kRunPuffWalkDelay),
                eng::spawn(eng::animate(BuiWalkAnimate), eng::place(at)), eng::hide()));
        } else if (slow && !walkDustSprite->isVisible()) {
            TimeBui = kWalkPuffPause;
            walkDustSprite->stopAllActions();
            walkDustSprite->setVisible(true);
            faceDust(walkDustSprite, HuongHero);
            walkDustSprite->setPosition(offsetFromHero(-kWalkPuffBehind * HuongHero, -kPuffDrop));
            walkDustSprite->runAction(eng::sequence(eng::animate(BuiWalkAnimate), eng::hide()));
        }
    }
    if (TimeBui > 0) TimeBui -= dt;

    if (currentHp < 0 && heroActionState <= StateKnockedOut) {
        setheroActionState(StateDead);
        if (IsMoveBar)
            for (eng::Node* bar : floatingBars()) bar->runAction(eng::fadeOut(0.1));
    } else {
        switch (heroActionState) {
            case StateReset:
                heroActionState = StateIdle;
                IdleAction();
                break;
            case StateMove:
                MoveHero();
                break;
            case StateKiBoots: {
                const float step =
                    IsEnemy ? kEnemyKiStep : kHeroKiBase + skillRow(SkillKiBoost - 1).AtkAdd / 100;
                const float ki = std::min(kiBar->getPercentage() + step, 100.0f);
                kiBar->setPercentage(ki);
                kiTrailBar->setPercentage(ki);
                break;
            }
            case StateKnockedDown:
                if (currentHp > 0) {
                    heroActionState = StateGetUp;
                    GetUpAction();
                }
                break;
            default:
                break;
        }
    }

    if (EndComboTime > 0 && EndComboTime <= kComboWindow) {
        EndComboTime -= dt;
        if (EndComboTime <= 0) setcomboState(ComboStateNone);
    }
    if (TimeNextAtk > 0) TimeNextAtk = std::max(TimeNextAtk - dt, 0.0f);
    if (heroSkeleton->getOpacity() != 255 && heroActionState != StateGetUp)
        heroSkeleton->setOpacity(255);
}
