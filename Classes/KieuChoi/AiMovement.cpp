// How the computer-driven fighters move: one frame of steering toward a point, the approach to
// melee distance beside a target, the step back from one too close, the reposition point around
// a target, the flank waypoint of a second attacker and the test of the first attacker's side.
// Nothing here moves a fighter over time: each sets the step the fighter's own update applies.
#include <algorithm>
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// The narrow field, in design units from the centre.
constexpr float kFieldHalf = 600;
// Subtracted from the centre in field(), so top is the larger y of the two.
constexpr float kFieldTop = 50;
constexpr float kFieldBottom = 320;
// The left limit of the passing rule lies a little inside.
constexpr float kPassLeft = 550;
// The run-in stops this far inside melee range and inside the field's top and bottom.
constexpr float kRunInInside = 10;
// Keeps the step-back point slightly inside melee range, so the fighter can strike from there.
constexpr float kRunOutInside = 5;
constexpr float kNudge = 50;
constexpr float kFlankStepX = 20;
// thinkWithSlot checks for this much room with its own kFlankRoom; change the two together.
constexpr float kFlankPass = 1.6f;

// Direction values: unit steps up to 2.2 ranges away; above 0.8 capped at 1.2, else at 0.6;
// from 3 ranges 2.5 times faster across, from 5 ranges 4 times.
constexpr float kUnitReach = 2.2f;
constexpr float kWideStep = 0.8f;
constexpr float kFastCap = 1.2f;
constexpr float kSlowCap = 0.6f;
// Applied after the cap and only across, so long approaches speed up sideways but not up or down.
constexpr float kFarFrom = 3, kFarGain = 2.5f;
constexpr float kFarthestFrom = 5, kFarthestGain = 4;
constexpr float kVerticalShare = 0.65f;

// The field in points.
struct Field {
    float left, right, top, bottom, cx;
};
Field field() {
    const eng::Vec2 c = eng::designPoint(0, 0);
    return {c.x - eng::designX(kFieldHalf), c.x + eng::designX(kFieldHalf),
            c.y - eng::designY(kFieldTop), c.y - eng::designY(kFieldBottom), c.x};
}

float draw(float a, float b) {
    return static_cast<float>(eng::randomReal(a, b));
}

}  // namespace

// The stored point is set to the fighter's own position, which tells AIActionOutRange that the
// walk is over and a new point may be picked.
void BattleAi::endWalk(NhanVat* f) {
    f->setTimeFinish(0);
    f->setAIControl(ThinkNone);
    f->setheroActionState(StateReset);
    f->setRandomMove(f->getPosition());
}

void BattleAi::AIMove(NhanVat* f, eng::Vec2 p) {
    if (f->getPosition() == p) return endWalk(f);
    const float d = battle.Distance(f->getPosition(), p);
    const float s = f->getSpeed();
    // Less than one step away the fighter is put exactly on the point. Otherwise it could step
    // over it, and the exact comparisons with the point would not succeed.
    if (d <= s * eng::designX(1)) {
        f->setPosition(p);
        return endWalk(f);
    }
    if (!state.wideMode) {
        const Field fl = field();
        const float sx = s * eng::designX(1), sy = s * eng::designY(1);
        // On the narrow field the point must lie at least one step inside every limit. With a
        // speed of 5 and a scale of 1, an x of 596 right of the centre is refused, and the walk
        // ends rather than being shortened.
        if (p.x + sx > fl.right || p.x - sx < fl.left || p.y + sy > fl.top ||
            p.y - sy < fl.bottom) {
            // An unreachable flank waypoint is given up with the walk.
            if (p == f->getPChangeSide()) f->setPChangeSide({0, 0});
            return endWalk(f);
        }
    }
    const float range = f->getRangeAtk();
    const eng::Vec2 delta = p - f->getPosition();
    // Beyond 2.2 ranges the direction is the offset counted in ranges; nearer, it is a unit
    // vector.
    float n = delta.x / range, o = delta.y / range;
    if (d <= kUnitReach * range) {
        const float a = std::atan2(delta.y, delta.x);
        n = std::cos(a);
        o = std::sin(a);
    }
    // With a range of 100 and a point 300 across and 50 up, the values are 3 and 0.5: the cap is
    // 1.2, and past 3 ranges the first becomes 1.2 x 2.5 = 3. A near point on the diagonal gives
    // 0.71 twice, and both are cut to 0.6.
    const float cap = std::abs(n) > kWideStep || std::abs(o) > kWideStep ? kFastCap : kSlowCap;
    n = std::clamp(n, -cap, cap);
    o = std::clamp(o, -cap, cap);
    if (d >= kFarthestFrom * range)
        n *= kFarthestGain;
    else if (d >= kFarFrom * range)
        n *= kFarGain;
    // A purely vertical walk, with n at zero, counts as facing left.
    const int facing = n > 0 ? FaceRight : FaceLeft;
    if (traits().aiWalkMirrors)
        battle.FlipXHero(f, facing);
    else
        f->setHuongHero(facing);
    if (f->getheroActionState() != StateMove) f->setheroActionState(StateMove);
    f->setMoveX(s * n * eng::designX(1));
    f->setMoveY(s * o * kVerticalShare * eng::designY(1));
    f->setVelocity({n, o});
}

void BattleAi::AIRunIn(NhanVat* f, eng::Vec2 p) {
    eng::Vec2 to = p;
    if (!state.wideMode) {
        const Field fl = field();
        const float range = f->getRangeAtk();
        const float x = f->getPositionX();
        // The target leaves a full range free on both sides. With the target at 0 and a range of
        // 100 the stops are -90 and 90: a fighter at -200 or -30 goes to -90, one at 150 to 90.
        if (p.x >= fl.left + range && p.x <= fl.right - range) {
            const float before = p.x - range + eng::designX(kRunInInside);
            const float beyond = p.x + range - eng::designX(kRunInInside);
            to.x = x < before ? before : x > beyond ? beyond : x < p.x ? before : beyond;
            to.y = std::clamp(p.y, fl.bottom + eng::designY(kRunInInside),
                              fl.top - eng::designY(kRunInInside));
        } else {
            // With the target near a side limit the fighter stays where it is, unless it is itself
            // within a range of a limit; then it heads for half a range inside. If it stays,
            // AIMove ends the walk at once.
            to = {x, f->getPositionY()};
            if (x > fl.right - range) to.x = fl.right - range / 2;
            if (x < fl.left + range) to.x = fl.left + range / 2;
        }
    }
    f->setRandomMove(to);
    AIMove(f, to);
}

void BattleAi::AIRunOut(NhanVat* f, NhanVat* t, bool takeTargetHeight) {
    const Field fl = field();
    const float range = f->getRangeAtk();
    const float tx = t->getPositionX();
    // The target's height is taken only on the narrow maps and only on request; otherwise the step
    // back is level.
    const float y = !state.wideMode && takeTargetHeight ? t->getPositionY() : f->getPositionY();
    float x;
    // It backs off on its own side. With the target at 0 and a range of 100, a fighter at -20 goes
    // to -95. If that side lacks the room on the narrow field, the point is half a range inside
    // the limit.
    if (f->getPositionX() < tx)
        x = tx - range > fl.left + range / 2 || state.wideMode
                ? tx - range + eng::designX(kRunOutInside)
                : fl.left + range / 2;
    else
        x = tx + range < fl.right - range / 2 || state.wideMode
                ? tx + range - eng::designX(kRunOutInside)
                : fl.right - range / 2;
    f->setRandomMove({x, y});
    AIMove(f, {x, y});
}

// With no target there is nothing to reposition around: the point stays.
void BattleAi::RandomMove(NhanVat* f, NhanVat* t) {
    if (!t) return;
    const Field fl = field();
    const float u = eng::designX(1);
    if (state.wideMode) {
        const float x = draw(fl.left, 200 * u);
        f->setRandomMove({x, f->getPositionY()});
        return;
    }
    const float range = f->getRangeAtk(), spacing = 2 * range;
    const float fx = f->getPositionX(), fy = f->getPositionY();
    const float tx = t->getPositionX(), ty = t->getPositionY();
    const auto lowBand = [&] { return draw(fl.bottom + range, fl.top - range); };
    // The passing rule: above a target free of both edges that F stands over, else below.
    const auto passing = [&] {
        const float reach = t->getRangeAtk();
        const bool free = ty - reach >= fl.bottom && ty + reach <= fl.top;
        const bool above = free ? fy >= ty : fy < ty;
        return above ? draw(ty + reach, fl.top) : draw(fl.bottom, ty - reach);
    };
    float x, y;
    // More than two ranges away the fighter stays on its own side of the target.
    if (std::abs(fx - tx) > spacing) {
        if (fx > tx + spacing)
            x = tx + spacing < fl.right - range ? draw(tx + spacing, fl.right - range / 2)
                                                : draw(fl.right - range, fl.right);
        else
            x = tx - spacing > fl.left + range ? draw(tx - spacing, fl.left + range / 2)
                                               : draw(fl.left, tx - spacing);
        y = lowBand();
    } else if (tx + spacing <= fl.right - range && tx - spacing >= fl.left + range) {
        // With room on both sides it also keeps its side, but moves out to at least two ranges.
        // Directly in line it changes only its height.
        x = fx > tx   ? draw(tx + spacing, fl.right - range)
            : fx < tx ? draw(fl.left + range, tx - spacing)
                      : fx;
        y = draw(fl.bottom + range / 2, fl.top - range / 2);
    } else if (tx + spacing > fl.right) {
        // The target is close to the right limit. A fighter caught between the two passes to the
        // left side; one already on the left only shifts up to 50 units further left. The left
        // limit below mirrors this.
        if (fx > tx) {
            x = draw(fl.left, tx - spacing);
            y = passing();
        } else {
            x = draw(fx - kNudge * u, fx);
            y = lowBand();
        }
    } else if (tx - spacing < fl.cx - kPassLeft * u) {
        if (fx < tx) {
            x = draw(tx + spacing, fl.cx + kPassLeft * u);
            y = passing();
        } else {
            x = draw(fx, fx + kNudge * u);
            y = lowBand();
        }
    } else {
        x = draw(fx - kNudge * u, fx + kNudge * u);
        y = lowBand();
    }
    // A draw outside the field is dropped for that axis alone, and the fighter keeps its own
    // coordinate there.
    if (x > fl.right || x < fl.left) x = fx;
    if (y > fl.top || y < fl.bottom) y = fy;
    f->setRandomMove({x, y});
}

void BattleAi::AIChangeSide(NhanVat* f, NhanVat* t) {
    const Field fl = field();
    const float range = f->getRangeAtk(), half = range / 2;
    const float m = f->getMoveY(), mx = f->getMoveX();
    const eng::Vec2 fp = f->getPosition(), tp = t->getPosition();
    const bool left = fp.x < tp.x;
    // The clearance is half a range plus two vertical steps, so the walk past the target does not
    // run through it.
    const float above = tp.y + half + 2 * m, below = tp.y - half - 2 * m;
    // The middle band takes m once on the left case, twice on the right.
    const float bandM = left ? m : 2 * m;
    const bool middle = fl.bottom + half + bandM < tp.y && tp.y < fl.top - half - bandM;
    const bool nearTop = tp.y > fl.top - half - 2 * m;
    const bool nearBottom = tp.y < fl.bottom + half + 2 * m;

    // Pass crosses to the far side at the present height. The two steps first gain height above or
    // below the target, after which a later call can choose Pass. Stay keeps the fighter's own
    // position, which ends the walk.
    enum class Way { Pass, StepAbove, StepBelow, Stay };
    Way way = Way::Pass;
    if (middle) {
        if (fp.y >= tp.y + half || fp.y <= tp.y - half)
            way = Way::Pass;
        else if (left)
            way = fp.y < tp.y ? Way::StepBelow : Way::StepAbove;
        else if (below < fp.y && fp.y < tp.y)
            way = Way::StepBelow;
        else if (tp.y <= fp.y && fp.y < above)
            way = Way::StepAbove;
        else
            way = Way::Stay;
    } else if (nearTop) {
        way = fp.y <= below ? Way::Pass : Way::StepBelow;
    } else if (nearBottom) {
        way = fp.y >= above ? Way::Pass : Way::StepAbove;
    }

    eng::Vec2 waypoint = fp;
    const float stepX = eng::designX(kFlankStepX);
    if (way == Way::Pass) {
        // With the target at 0, a range of 100 and mx at zero, a fighter on the left heads for
        // 160, but never beyond one range short of the right limit.
        waypoint = left
                       ? eng::Vec2{std::min(tp.x + kFlankPass * range + mx, fl.right - range), fp.y}
                       : eng::Vec2{std::max(tp.x - kFlankPass * range - mx, fl.left + range), fp.y};
    } else if (way != Way::Stay) {
        waypoint.y = way == Way::StepAbove ? above : below;
        // Within 20 units of the target's x the fighter also backs off a full range while it
        // changes height; farther out it keeps its x.
        if (left)
            waypoint.x = std::max(fp.x >= tp.x - stepX ? tp.x - range - mx : fp.x, fl.left + range);
        else
            waypoint.x =
                std::min(fp.x <= tp.x + stepX ? tp.x + range + mx : fp.x, fl.right - range);
    }
    // Stored before the walk, because AIMove compares its point with this one to clear a waypoint
    // it cannot reach. thinkWithSlot follows the stored point on later calls.
    f->setPChangeSide(waypoint);
    AIMove(f, waypoint);
}

// Looks for the first attacker of this same target. An attacker at exactly the target's x is on
// neither side, and without a first attacker the answer is false, so no flank starts.
bool BattleAi::CheckSameSide(NhanVat* f, NhanVat* t) const {
    const float tx = t->getPositionX(), fx = f->getPositionX();
    for (const NhanVat* e : state.enemies) {
        if (e->getIndexAttack() != AttackSlotFirst || e->getIdEnemy() != t->GetHeroId()) continue;
        const float ex = e->getPositionX();
        if ((ex > tx && fx > tx) || (ex < tx && fx < tx)) return true;
    }
    return false;
}
