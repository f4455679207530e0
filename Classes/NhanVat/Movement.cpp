// How the fighter and the nodes that follow it change place: the pad walk, instant and timed
// shifts, the knock-back stopped at the arena's side, and the dash onto the field.
#include <cmath>

#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// Pad length above which the fighter runs instead of walking.
constexpr double kRunThreshold = 1.2;

// Walking band of the narrow arena below the visible centre, in design units.
constexpr float kWalkTop = 50;
constexpr float kWalkBottom = 320;

// Followers above the feet, in design units.
constexpr float kGlowRise = 20;
constexpr float kFloatingBarRise = 180;
constexpr float kFloatingBarAhead = 10;
// Equals shadowDropByWide outside the wide arena, the one case where a knock-back stops at a side.
constexpr float kLimitShadowDrop = 30;

// Floating bars land a little before the fighter.
constexpr double kBarLead = 0.025;

constexpr double kDashTime = 1.2;

eng::Action* after(float delay, eng::Action* action) {
    return eng::sequence(eng::delay(delay), action);
}

}  // namespace

// Velocity only picks the animation, while MoveX and MoveY are the shift for one call. A Velocity
// of (1, 0.5) has length 1.12 and walks; (1, 1) has 1.41 and runs.
void NhanVat::MoveHero() {
    const double len = std::sqrt(static_cast<double>(state_.Velocity.x) * state_.Velocity.x +
                                 static_cast<double>(state_.Velocity.y) * state_.Velocity.y);
    // The IsWalk and IsRun checks keep a walk or run under way from being started afresh every
    // frame.
    if (len != 0) {
        if (len <= kRunThreshold && !state_.IsWalk)
            WalkAction();
        else if (len > kRunThreshold && !state_.IsRun)
            RunAction();
    } else if (state_.IsWalk || state_.IsRun) {
        // Reached only when coming out of a walk or run, so a fighter standing still in some other
        // action is not forced to idle.
        IdleAction();
    }

    eng::Vec2 p = getPosition();
    if (state_.wideMode) {
        // The wide arena ignores MoveY and sets no side limits here.
        p.x += state_.MoveX;
    } else {
        p = p + eng::Vec2(state_.MoveX, state_.MoveY);
        if (p.x >= arenaRight())
            p.x = arenaRight();
        else if (p.x <= arenaLeft())
            p.x = arenaLeft();
        // Heights grow upward, so the constants are negated and top is the larger value: the feet
        // stay 50 to 320 design units below the centre.
        const float top = eng::designPoint(0, -kWalkTop).y;
        const float bottom = eng::designPoint(0, -kWalkBottom).y;
        if (p.y >= top)
            p.y = top;
        else if (p.y <= bottom)
            p.y = bottom;
    }
    // Must come before the followers are placed, since offsetFromHero reads the new position;
    // otherwise glow and bars would trail by a step.
    setPosition(p);
    effects.shadowSprite->setPosition(p - eng::Vec2(0, shadowDropByMode()));
    effects.kiGlowSprite->setPosition(offsetFromHero(0, kGlowRise));
    if (state_.IsMoveBar)
        for (eng::Node* bar : floatingBars())
            bar->setPosition(
                offsetFromHero(kFloatingBarAhead * state_.HuongHero, kFloatingBarRise));
}

// Takes screen units; dir turns dx only, so dx 30 with dir -1 goes 30 left. No arena limit is
// applied.
void NhanVat::MoveHeroAll(float dx, float dy, int dir) {
    const eng::Vec2 shift(dir * dx, dy);
    setPosition(getPosition() + shift);
    effects.shadowSprite->setPosition(getPosition() - eng::Vec2(0, shadowDropByMode()));
    effects.kiGlowSprite->setPosition(offsetFromHero(0, kGlowRise));
    // The bars are shifted, not placed anew, so they keep whatever offset they had.
    if (state_.IsMoveBar)
        for (eng::Node* bar : floatingBars()) bar->setPosition(bar->getPosition() + shift);
}

void NhanVat::MoveEffectHero(float t, float dx, float dy) {
    const eng::Vec2 shift(dx, dy);
    std::vector<eng::Node*> movers = {this, effects.shadowSprite, effects.kiGlowSprite};
    if (state_.IsMoveBar)
        for (eng::Node* bar : floatingBars()) movers.push_back(bar);
    // Targets are fixed from the positions at the call, and the common time keeps the group in
    // formation.
    for (eng::Node* node : movers) node->runAction(eng::moveTo(t, node->getPosition() + shift));
}

// Outside the wide arena a knock-back towards a side stops on it; dir below 1 counts as left.
void NhanVat::MoveAfterHit(float dist, int dir, float delay, float t, float y) {
    // Expects dist in screen units, dir as 1 or -1, and y as the landing height itself, not a
    // shift.
    const float x = getPositionX();
    // With the right side at 1560 and dist 250, a fighter at 1400 is past 1310 and so stops at
    // 1560 instead of reaching 1650.
    const bool toRightLimit = !state_.wideMode && dir >= 1 && x > arenaRight() - dist;
    const bool toLeftLimit = !state_.wideMode && dir < 1 && x < arenaLeft() + dist;
    const float barY = y + eng::designY(kFloatingBarRise);
    // A throw of 0.25 s gives the bars 0.225 s, so t must be longer than the lead.
    const double barTime = t - kBarLead;

    // At a side all followers aim for the limit's own x, dropping any sideways offset they had.
    if (toRightLimit || toLeftLimit) {
        const float limit = toRightLimit ? arenaRight() : arenaLeft();
        runAction(after(delay, eng::moveTo(t, {limit, y})));
        effects.kiGlowSprite->runAction(
            after(delay, eng::moveTo(t, {limit, y + eng::designY(kGlowRise)})));
        effects.shadowSprite->runAction(
            after(delay, eng::moveTo(t, {limit, y - eng::designY(kLimitShadowDrop)})));
        if (state_.IsMoveBar)
            for (eng::Node* bar : floatingBars())
                bar->runAction(after(delay, eng::moveTo(barTime, {limit, barY})));
        return;
    }

    const float d = dir * dist;
    runAction(after(delay, eng::moveTo(t, {x + d, y})));
    // Away from the sides each follower moves by d from its own x and keeps its offset, while its
    // height is reckoned from the landing y.
    effects.shadowSprite->runAction(after(
        delay, eng::moveTo(t, {effects.shadowSprite->getPositionX() + d, y - shadowDropByWide()})));
    effects.kiGlowSprite->runAction(after(
        delay,
        eng::moveTo(t, {effects.kiGlowSprite->getPositionX() + d, y + eng::designY(kGlowRise)})));
    if (state_.IsMoveBar)
        for (eng::Node* bar : floatingBars())
            bar->runAction(after(delay, eng::moveTo(barTime, {bar->getPositionX() + d, barY})));
}

void NhanVat::runWithDirection(eng::Vec2 dest, float delay) {
    // Comes first, so that no older move pulls against the dash or calls its own ending later.
    StopActionAll();
    playAnimation("DashFront", true);
    // The dash takes 1.2 s over any distance. The looping run animation has no end of its own, so
    // the last step goes to idle; the state is written after IdleAction so that StateReset is what
    // remains.
    runAction(eng::sequence(eng::delay(delay), eng::moveTo(kDashTime, dest), eng::call([this] {
                                IdleAction();
                                state_.heroActionState = StateReset;
                            })));
    // Shadow and glow get the same delay and time as the fighter, which keeps them under and
    // around it throughout.
    effects.shadowSprite->runAction(
        after(delay, eng::moveTo(kDashTime, dest - eng::Vec2(0, shadowDropByMode()))));
    effects.kiGlowSprite->runAction(
        after(delay, eng::moveTo(kDashTime, dest + eng::Vec2(0, eng::designY(kGlowRise)))));
}
