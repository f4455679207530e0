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
    const bool moving =
        state_.heroActionState == StateMove && (state_.MoveX != 0 || state_.MoveY != 0);
    if (moving && state_.TimeBui <= 0 && !state_.IsFly) {
        const bool fast = std::abs(state_.Velocity.x) > 1 || std::abs(state_.Velocity.y) > 1;
        const bool slow = std::abs(state_.Velocity.x) < 1 || std::abs(state_.Velocity.y) < 1;
        if ((fast && !effects.runDustSprite->isVisible()) || traits().alwaysRunDust) {
            state_.TimeBui = kRunPuffPause;
            const eng::Vec2 at = offsetFromHero(-kRunPuffBehind * state_.HuongHero, -kPuffDrop);
            effects.runDustSprite->stopAllActions();
            effects.runDustSprite->setVisible(true);
            faceDust(effects.runDustSprite, state_.HuongHero);
            faceDust(effects.walkDustSprite, state_.HuongHero);
            effects.runDustSprite->runAction(eng::sequence(
                eng::spawn(eng::animate(effects.BuiRunAnimate), eng::place(at)), eng::hide()));
            effects.walkDustSprite->stopAllActions();
            effects.walkDustSprite->setVisible(true);
            effects.walkDustSprite->runAction(eng::sequence(
                eng::delay(kRunPuffWalkDelay),
                eng::spawn(eng::animate(effects.BuiWalkAnimate), eng::place(at)), eng::hide()));
        } else if (slow && !effects.walkDustSprite->isVisible()) {
            state_.TimeBui = kWalkPuffPause;
            effects.walkDustSprite->stopAllActions();
            effects.walkDustSprite->setVisible(true);
            faceDust(effects.walkDustSprite, state_.HuongHero);
            effects.walkDustSprite->setPosition(
                offsetFromHero(-kWalkPuffBehind * state_.HuongHero, -kPuffDrop));
            effects.walkDustSprite->runAction(
                eng::sequence(eng::animate(effects.BuiWalkAnimate), eng::hide()));
        }
    }
    if (state_.TimeBui > 0) state_.TimeBui -= dt;

    if (state_.currentHp < 0 && state_.heroActionState <= StateKnockedOut) {
        setheroActionState(StateDead);
        if (state_.IsMoveBar)
            for (eng::Node* bar : floatingBars()) bar->runAction(eng::fadeOut(0.1));
    } else {
        switch (state_.heroActionState) {
            case StateReset:
                state_.heroActionState = StateIdle;
                IdleAction();
                break;
            case StateMove:
                MoveHero();
                break;
            case StateKiBoots: {
                const float step = state_.IsEnemy
                                       ? kEnemyKiStep
                                       : kHeroKiBase + skillRow(SkillKiBoost - 1).AtkAdd / 100;
                const float ki = std::min(hud.kiBar->getPercentage() + step, 100.0f);
                hud.kiBar->setPercentage(ki);
                hud.kiTrailBar->setPercentage(ki);
                break;
            }
            case StateKnockedDown:
                if (state_.currentHp > 0) {
                    state_.heroActionState = StateGetUp;
                    GetUpAction();
                }
                break;
            default:
                break;
        }
    }

    if (state_.EndComboTime > 0 && state_.EndComboTime <= kComboWindow) {
        state_.EndComboTime -= dt;
        if (state_.EndComboTime <= 0) setcomboState(ComboStateNone);
    }
    if (state_.TimeNextAtk > 0) state_.TimeNextAtk = std::max(state_.TimeNextAtk - dt, 0.0f);
    if (model.heroSkeleton->getOpacity() != 255 && state_.heroActionState != StateGetUp)
        model.heroSkeleton->setOpacity(255);
}
