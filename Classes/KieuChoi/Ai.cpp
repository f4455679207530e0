// The computer-driven fighters' thinking: the attacker slots of the narrow maps, the three ways
// a fighter thinks (the wide maps, with a slot and a target, without), what an order does in and
// out of melee range, the chase and dash attack of the wide maps, the AI's chain with its
// scripted combos, the energy skill it fires, and the clock that ends each order.
#include <algorithm>
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// The order clock doubles as a flag: zero means an order has been drawn but not begun, and
// AIFinishThink advances the clock only once it holds at least this value.
constexpr float kStarted = 0.01f;
// SetIndexActtack returns this in place of an index into state.enemies, so it must stay above any
// real index.
constexpr int kNoCandidate = 1000;
// An enemy whose slot field holds this value is passed over when slots are handed out.
constexpr int kUnusedSlot = 2;
constexpr int kDeckSize = 100;

// Distances of the wide maps' chase, in design units.
constexpr float kNear = 1100;
// With the clock at zero, a fighter this near drops its order instead of chasing. Between this
// distance and kNear neither rule applies, which leaves a gap between stopping and starting.
constexpr float kChaseDrop = 600;
constexpr float kCaught = 350;
// Seconds on the order clock. From here on the clock reading itself becomes the pace of the run.
constexpr float kChaseSpeedUp = 2.5f;
constexpr float kChaseBoost = 2;
constexpr double kDashFollowUp = 0.2;

// The narrow field, in design units from the centre: side limits, top and bottom.
constexpr float kFieldHalf = 600;
// Both heights are subtracted from the centre, so the whole walkable band lies below it, from 50
// down to 320 units.
constexpr float kFieldTop = 50;
constexpr float kFieldBottom = 320;
constexpr float kLane = 20;
constexpr float kTooClose = 30;
constexpr float kRangeSlack = 5;
constexpr float kFlankNear = 250;
// Must agree with kFlankPass in AiMovement.cpp: this tests for the room that the waypoint there
// will need beyond the target.
constexpr float kFlankRoom = 1.6f;
constexpr float kPickMargin = 10;
// Every hero on the narrow field is nearer than this.
constexpr float kAnyDistance = 3000;

// How long each order runs before AIFinishThink ends it; the skill order is shorter on the wide
// maps, and a dash attack ends a second after its follow-up.
struct OrderTime {
    // An order without a row in the table, such as ThinkChase, is never ended by the clock and has
    // to be ended by the code that runs it.
    int order;
    float seconds;
    bool turnsToTarget;
};
constexpr OrderTime kOrderTimes[] = {
    {ThinkWait, 0.4f, true},    {ThinkMove, 0.5f, true}, {ThinkAttack, 0.4f, false},
    {ThinkCharge, 1.5f, false}, {ThinkSkill, 2, false},  {ThinkDashAttack, 1, false},
};
constexpr float kWideSkillTime = 1;

// The energy skills the AI fires: Ki, the draw that picks it, the hardest AI level that may, the
// target's reach (across: the visible width minus this, or this itself; up: this), the block
// window, and whether the other fighters stand still.
enum class Skill { Ball, Beam, Wave };
// A row fires only when every condition holds: enough Ki, the matching draw, an AI mode no higher
// than maxAiMode and a target inside the reach.
struct SkillRule {
    Skill skill;
    float ki;
    int draw;
    int maxAiMode;
    bool reachFromWidth;
    float reachAcross;
    float reachUp;
    float defendWindow;
    bool pausesOthers;
};
// Each row has its own draw number, so a single roll can match one row at most. When that row
// fails a later test, chooseSkill falls through to the small ball, the wait or the charge.
constexpr SkillRule kSkillRules[] = {
    {Skill::Ball, 33, 2, AIModeEasy, true, 250, 50, 0.5f, true},
    {Skill::Beam, 66, 3, AIModeNormal, false, 550, 250, 1.5f, false},
    {Skill::Wave, 100, 4, AIModeHard, true, 250, 150, 1.5f, false},
};
constexpr float kMiniBallKi = 25;
constexpr float kMiniBallUp = 50;
constexpr double kMiniBallKiDrop = 0.25;
constexpr float kFullKi = 100;

// The AI's chain: at these steps a scripted combo may take the place of the blow.
constexpr float kComboWindow = 2;
constexpr float kFinisherPause = 1;

// Points per design unit across, and below it the same for up and down. Positions and ranges are
// in points, so a constant in design units has to be multiplied by one of these before it is
// compared with them.
float u() {
    return eng::designX(1);
}
float v() {
    return eng::designY(1);
}
eng::Vec2 centre() {
    return eng::designPoint(0, 0);
}
bool atSideLimit(float x) {
    return x >= centre().x + kFieldHalf * u() || x <= centre().x - kFieldHalf * u();
}
bool sameLane(const NhanVat* a, const NhanVat* b) {
    return std::abs(a->getPositionY() - b->getPositionY()) <= kLane * v();
}
// Whether the target may take a blow: not busy, or blocking.
bool hittable(const NhanVat* t) {
    // Relies on the order of the state enum: a new state placed before StateAttackEnd becomes
    // hittable without any change here.
    return t->getheroActionState() < StateAttackEnd || t->getheroActionState() == StateDefend;
}

}  // namespace

// --- recurring steps ---------------------------------------------------------------------------

void BattleAi::releaseTarget(NhanVat* f) {
    // Zero stands for no target; thinkFree tests for it before it lets a fighter claim the
    // opponent at hand.
    f->setIdEnemy(0);
    f->setTimeFinish(0);
    f->setAIControl(ThinkNone);
    f->setIndexAttack(AttackSlotWaiting);
}

// A deck shorter than a full hundred draws nothing.
void BattleAi::drawOrder(NhanVat* f) {
    // All three conditions must hold, so an order that is under way or waiting to begin is never
    // replaced by a new draw.
    if (f->getheroActionState() != StateIdle || f->getAIControl() != ThinkNone ||
        f->getTimeFinish() != 0)
        return;
    // The deck works as a table of odds: an order that fills 30 of the 100 entries comes up 30
    // times in 100. Entries beyond the hundredth are never drawn.
    const std::vector<int> deck = f->getThink();
    if (deck.size() < static_cast<size_t>(kDeckSize)) return;
    f->setAIControl(deck[static_cast<size_t>(eng::randomInt(0, kDeckSize - 1))]);
}

// Starts the clock, so AIFinishThink ends the wait after 0.4 seconds. It also serves as the
// fallback for a skill order that cannot be carried out.
void BattleAi::startWaiting(NhanVat* f) {
    f->setTimeFinish(kStarted);
    f->setAIControl(ThinkWait);
    f->IdleAction();
    f->setheroActionState(StateIdle);
}

// The fighter is left in StateReset, while drawOrder asks for StateIdle, so the next order is
// drawn only after the state has gone back to idle.
void BattleAi::endOrder(NhanVat* f) {
    f->setAIControl(ThinkNone);
    f->setTimeFinish(0);
    f->setheroActionState(StateReset);
}

// A fighter at exactly the same x keeps the facing it has.
void BattleAi::turnToward(NhanVat* f, eng::Vec2 point) {
    if (f->getPositionX() < point.x)
        battle.FlipXHero(f, FaceRight);
    else if (f->getPositionX() > point.x)
        battle.FlipXHero(f, FaceLeft);
}

// True means the fighter has begun to fly toward the target's height and its order is cancelled,
// so the caller must return at once. The heights are compared exactly, and a missing target counts
// as level.
bool BattleAi::matchHeight(NhanVat* f, NhanVat* t) {
    if (!t || f->getPositionY() == t->getPositionY()) return false;
    const bool up = f->getPositionY() < t->getPositionY();
    f->setIsFly(up);
    f->Fly(up);
    f->setTimeFinish(0);
    f->setAIControl(ThinkNone);
    return true;
}

// --- attacker slots ----------------------------------------------------------------------------

void BattleAi::CheckIndexActtack() {
    // Only the first two heroes in the list are given attackers.
    const size_t considered = std::min<size_t>(state.heroes.size(), 2);
    for (size_t i = 0; i < considered; ++i) {
        NhanVat* hero = state.heroes[i];
        const int id = hero->GetHeroId();
        // Each slot is looked up per hero, so two heroes can have a first and a second attacker
        // each. A slot that is already held is left with its holder.
        for (int slot : {AttackSlotFirst, AttackSlotSecond}) {
            if (FindIndexActtack(id, slot)) continue;
            const int k = SetIndexActtack(hero, slot, 0, 0);
            if (k >= kNoCandidate) continue;
            // Target and slot are written together because FindIndexActtack and AIntelligence look
            // at both.
            state.enemies[static_cast<size_t>(k)]->setIdEnemy(id);
            state.enemies[static_cast<size_t>(k)]->setIndexAttack(slot);
        }
    }
}

// Picks the enemy nearest to the hero, or kNoCandidate if there is none. The two float parameters
// are not used.
int BattleAi::SetIndexActtack(NhanVat* hero, int slot, float, float) {
    // The search starts from the visible width, so an enemy that far away or farther is not
    // considered.
    float best = eng::Director::getInstance()->visibleSize().width;
    int result = kNoCandidate;
    if (hero->getheroActionState() > StateGetUp) return result;
    for (size_t i = 0; i < state.enemies.size(); ++i) {
        const NhanVat* e = state.enemies[i];
        const int held = e->getIndexAttack();
        // Only a holder of a lower slot value qualifies, so an assignment can raise an enemy's
        // slot value but not lower it.
        if (held >= slot || held == kUnusedSlot || held == AttackSlotNone) continue;
        const float d = battle.Distance(e->getPosition(), hero->getPosition());
        // At equal distances the enemy earlier in the list wins.
        if (d >= best) continue;
        best = d;
        result = static_cast<int>(i);
    }
    return result;
}

bool BattleAi::FindIndexActtack(int heroId, int slot) const {
    for (const NhanVat* e : state.enemies)
        if (e->getIndexAttack() == slot && e->getIdEnemy() == heroId) return true;
    return false;
}

// Returns the nearest hero strictly closer than the maximum, or null if none is. Heroes in a state
// beyond StateKnockedOut are left out.
NhanVat* BattleAi::FindTarget(NhanVat* f, float maximum) const {
    NhanVat* best = nullptr;
    float nearest = maximum;
    for (NhanVat* hero : state.heroes) {
        if (hero->getheroActionState() > StateKnockedOut) continue;
        const float d = battle.Distance(f->getPosition(), hero->getPosition());
        if (d >= nearest) continue;
        nearest = d;
        best = hero;
    }
    return best;
}

// --- thinking ----------------------------------------------------------------------------------

void BattleAi::AIntelligence(NhanVat* f, std::vector<NhanVat*> opponents, bool mayBlock) {
    // On the narrow maps both a slot and a target id are needed for slot thinking; a fighter that
    // lacks either thinks freely.
    if (state.wideMode)
        thinkWide(f, opponents, mayBlock);
    else if (f->getIndexAttack() >= AttackSlotSecond && f->getIdEnemy() > 0)
        thinkWithSlot(f, opponents, mayBlock);
    else
        thinkFree(f, opponents, mayBlock);
}

// Acts only on the opponent whose id matches the fighter's target. Without a match nothing
// happens, not even the draw of an order.
void BattleAi::thinkWide(NhanVat* f, const std::vector<NhanVat*>& opponents, bool mayBlock) {
    for (size_t i = 0; i < opponents.size(); ++i) {
        NhanVat* o = opponents[i];
        if (o->GetHeroId() != f->getIdEnemy()) continue;
        if (o->GetHeroHp() <= 0) {
            releaseTarget(f);
            continue;
        }
        const float d = battle.Distance(f->getPosition(), o->getPosition());
        // The order is drawn before the target's state is looked at, so it may be ready while the
        // target is still down. Its clock stays at zero until it can be acted on.
        drawOrder(f);
        const int s = o->getheroActionState();
        if (s == StateReserved || s == StateStunned || s == StateGetUp || s >= StateKnockedDown)
            continue;
        // Orders numbered after ThinkSkill go to chase() however near the target is, so that a
        // running chase or dash is not handled as an ordinary order.
        if (d <= kNear * u() && f->getAIControl() <= ThinkSkill) {
            if (d <= f->getRangeAtk())
                AIActionInRange(f, opponents, o, mayBlock);
            else
                AIActionOutRange(f, opponents, o);
            continue;
        }
        chase(f, opponents, i, d);
    }
}

void BattleAi::chase(NhanVat* f, const std::vector<NhanVat*>& opponents, size_t target, float d) {
    NhanVat* o = opponents[target];
    // The step is multiplied by the facing, so the turn toward the target has to come first.
    const auto run = [this, f, o](float pace) {
        f->setAIControl(ThinkChase);
        f->setheroActionState(StateMove);
        turnToward(f, o->getPosition());
        f->setMoveX(f->getSpeed() * static_cast<float>(f->getHuongHero()) * pace * u());
        f->setVelocity({pace, 0});
    };
    // A clock at zero means no run is under way, and the distance alone decides. The first pace is
    // 0.01 + 2 = 2.01, and run is not called again until the clock reaches 2.5; from then on the
    // pace is the clock reading and rises with it.
    if (f->getTimeFinish() == 0) {
        if (d <= kChaseDrop * u()) {
            f->setAIControl(ThinkNone);
            f->setTimeFinish(0);
        } else if (d > kNear * u()) {
            f->setTimeFinish(kStarted);
            run(f->getTimeFinish() + kChaseBoost);
        }
        return;
    }
    if (f->getAIControl() != ThinkChase) return;
    // The clock must have moved past its starting value, so a chase cannot end in the call that
    // began it. The wait keeps the chase's clock: after a chase of 1.2 seconds it is already
    // beyond its 0.4 and ends at the next check.
    if (d <= kCaught * u() && f->getTimeFinish() > kStarted) {
        // Caught from behind it turns into a dash attack; face to face into a wait.
        if (f->getHuongHero() == o->getHuongHero())
            dashAttack(f, opponents, target);
        else
            f->setAIControl(ThinkWait);
    } else if (f->getTimeFinish() >= kChaseSpeedUp) {
        run(f->getTimeFinish());
    }
}

void BattleAi::dashAttack(NhanVat* f, const std::vector<NhanVat*>& opponents, size_t target) {
    f->setAIControl(ThinkDashAttack);
    f->setTimeFinish(kStarted);
    f->ActionAttackRun(opponents[target]->getPosition());
    // The lambda keeps its own copy of the opponents list, because the reference passed in may be
    // gone when the delay is over. The index stays valid for that copy.
    f->runAction(eng::sequence(eng::delay(kDashFollowUp), eng::call([this, f, opponents, target] {
                                   battle.skills.ShowComboBt(false, 0);
                                   battle.skills.ShowEffectSkill(true, f->getPosition());
                                   // While this is set, other fighters' skill orders turn into
                                   // waits in AIActionOutRange.
                                   state.sceneLocked = true;
                                   const int id = opponents[target]->GetHeroId();
                                   const int combo = eng::randomInt(0, 2);
                                   if (combo == 0) battle.melee.ActionsCombo1(f, id, opponents);
                                   if (combo == 1) battle.melee.ActionsCombo2(f, id, opponents);
                                   if (combo == 2) battle.melee.ActionsCombo3(f, id, opponents);
                                   // Restarting the clock here gives the combo its full second;
                                   // otherwise the 0.2 seconds of delay would be taken from it.
                                   f->setTimeFinish(kStarted);
                                   f->setheroActionState(StateReset);
                               })));
}

// The order of the tests matters: a pending flank waypoint comes first, then the choice of a new
// flank, and only then the ordinary orders.
void BattleAi::thinkWithSlot(NhanVat* f, const std::vector<NhanVat*>& opponents, bool mayBlock) {
    const float cx = centre().x;
    for (NhanVat* o : opponents) {
        if (o->GetHeroId() != f->getIdEnemy()) continue;
        if (o->GetHeroHp() <= 0) {
            releaseTarget(f);
            continue;
        }
        const float d = battle.Distance(f->getPosition(), o->getPosition());
        const float range = f->getRangeAtk();
        // A waypoint of (0, 0) means none. Any other is walked to before the fighter draws or
        // carries out another order.
        if (f->getPChangeSide() != eng::Vec2(0, 0)) {
            f->setAIControl(ThinkMove);
            if (f->getTimeFinish() == 0) f->setTimeFinish(kStarted);
            AIMove(f, f->getPChangeSide());
            // AIMove places the fighter exactly on a point less than one step away, so this exact
            // comparison can succeed.
            if (f->getPosition() == f->getPChangeSide()) f->setPChangeSide({0, 0});
            continue;
        }
        // The flank point lies 1.6 ranges beyond the target. With a range of 100 and a scale of 1,
        // room is 600 - 160 = 440, so the target must stand within 440 of the centre.
        const float room = kFieldHalf * u() - kFlankRoom * range;
        const bool flankRoom = o->getPositionX() >= cx - room && o->getPositionX() <= cx + room;
        // Only the second attacker goes round, and only when the first is on the same side, so
        // that the two take the target from both sides. A chain in progress is not broken off for
        // it.
        if (f->getIndexAttack() == AttackSlotSecond && d < kFlankNear * u() &&
            CheckSameSide(f, o) && f->getcomboState() == ComboStateNone && flankRoom &&
            o->getheroActionState() <= StateKnockedDown) {
            f->setAIControl(ThinkMove);
            if (f->getTimeFinish() == 0) f->setTimeFinish(kStarted);
            AIChangeSide(f, o);
            continue;
        }
        drawOrder(f);
        if (d <= range) {
            AIActionInRange(f, opponents, o, mayBlock);
            continue;
        }
        // Replaces whatever order was drawn, so a fighter at the edge walks in toward its target
        // instead of standing there.
        if (atSideLimit(f->getPositionX()) && d <= 2 * range) f->setAIControl(ThinkMove);
        AIActionOutRange(f, opponents, o);
        // Too far from its target an enemy gives its slot up for the nearest candidate.
        if (d > 2 * range + kRangeSlack * u() && f->getIsEnemy())
            f->setIndexAttack(AttackSlotWaiting);
    }
}

void BattleAi::thinkFree(NhanVat* f, const std::vector<NhanVat*>& opponents, bool mayBlock) {
    drawOrder(f);
    // The loop does not stop at a match, so among several opponents in reach the last in the list
    // is taken.
    NhanVat* atHand = nullptr;
    for (NhanVat* o : opponents)
        if (battle.Distance(f->getPosition(), o->getPosition()) <= f->getRangeAtk() &&
            sameLane(f, o))
            atHand = o;
    if (atHand) {
        // A fighter that already has a target keeps it and only strikes the one at hand. One
        // without takes the second slot, so its next thinking goes through thinkWithSlot.
        if (f->getIdEnemy() == 0) {
            f->setIdEnemy(atHand->GetHeroId());
            f->setIndexAttack(AttackSlotSecond);
        }
        AIActionInRange(f, opponents, atHand, mayBlock);
        return;
    }
    int standing = 0;
    for (const NhanVat* e : state.enemies)
        if (e->getheroActionState() < StateKnockedOut) ++standing;
    // The last standing enemy takes the first slot itself instead of waiting for CheckIndexActtack
    // to assign one.
    if (standing == 1) {
        NhanVat* hero = nullptr;
        for (NhanVat* h : state.heroes)
            if (h->getheroActionState() <= StateKnockedDown) hero = h;
        if (hero) {
            f->setIdEnemy(hero->GetHeroId());
            f->setIndexAttack(AttackSlotFirst);
            if (battle.Distance(f->getPosition(), hero->getPosition()) <= f->getRangeAtk())
                AIActionInRange(f, opponents, hero, mayBlock);
            else
                AIActionOutRange(f, opponents, hero);
            return;
        }
    }
    if (atSideLimit(f->getPositionX())) {
        f->setAIControl(ThinkMove);
        RandomMove(f, FindTarget(f, kAnyDistance * u()));
        // The height drawn by RandomMove is replaced by the fighter's own, so it leaves the edge
        // straight across.
        f->setRandomMove({f->getRandomMove().x, f->getPositionY()});
        AIMove(f, f->getRandomMove());
        return;
    }
    AIActionOutRange(f, opponents, nullptr);
}

// --- what an order does ------------------------------------------------------------------------

void BattleAi::AIActionInRange(NhanVat* f, std::vector<NhanVat*> opponents, NhanVat* t,
                               bool mayBlock) {
    const int order = f->getAIControl();
    // Apart from a move, orders act only while the clock is at zero. Once started they run on
    // untouched until AIFinishThink ends them.
    const bool fresh = f->getTimeFinish() == 0;
    if (order == ThinkWait && fresh) {
        startWaiting(f);
        return;
    }
    if (order == ThinkMove) {
        if (state.wideMode && matchHeight(f, t)) return;
        if (fresh) f->setTimeFinish(kStarted);
        // With a range of 120 and a scale of 1, a distance of 30 or less steps back, 115 or more
        // steps in, and anything between ends the order because the spacing is right.
        if (sameLane(f, t)) {
            const float m = battle.Distance(f->getPosition(), t->getPosition());
            if (m <= kTooClose * u()) return AIRunOut(f, t, false);
            if (m >= f->getRangeAtk() - kRangeSlack * u()) return AIRunIn(f, t->getPosition());
        }
        endOrder(f);
        return;
    }
    if (order == ThinkAttack && fresh) {
        if (state.wideMode && matchHeight(f, t)) return;
        const float m = battle.Distance(f->getPosition(), t->getPosition());
        const float range = f->getRangeAtk();
        if (state.wideMode) {
            // A distance of zero is excluded, so a fighter on exactly the target's point does not
            // strike. The order ends and another can be drawn.
            if (m > 0 && m <= range && f->getTimeNextAtk() <= 0 && hittable(t))
                AIAttack(f, opponents, t, mayBlock);
            else
                endOrder(f);
            return;
        }
        const bool slotted = f->getIndexAttack() >= AttackSlotSecond;
        // A blow needs the same lane. A fighter with a slot walks into it, while one without gives
        // the order up.
        if (!sameLane(f, t)) {
            if (slotted)
                AIRunIn(f, t->getPosition());
            else
                endOrder(f);
        } else if (m > 0 && m <= kTooClose * u() && slotted) {
            // Too close to strike, the attack becomes a move with a running clock, so later calls
            // carry on stepping back through the move branch.
            f->setTimeFinish(kStarted);
            f->setAIControl(ThinkMove);
            AIRunOut(f, t, false);
        } else if (m > kTooClose * v() && m <= range && f->getTimeNextAtk() <= 0 &&
                   f->getheroActionState() != StateHurt && hittable(t)) {
            // When the one struck is the hero under control, that hero's target becomes this
            // attacker. Id and name must both match.
            NhanVat* hero = state.controlledHero();
            if (hero && t->GetHeroId() == hero->GetHeroId() &&
                t->GetHeroName() == hero->GetHeroName())
                hero->setIdEnemy(f->GetHeroId());
            AIAttack(f, opponents, t, mayBlock);
        } else {
            endOrder(f);
        }
        return;
    }
    // Neither charging nor a skill is carried out within melee range; the order is dropped so that
    // another can be drawn.
    if ((order == ThinkCharge || order == ThinkSkill) && fresh) {
        if (state.wideMode && matchHeight(f, t)) return;
        endOrder(f);
    }
}

// The target may be null, as thinkFree passes it. A move then goes to a picked point instead of
// toward an opponent.
void BattleAi::AIActionOutRange(NhanVat* f, std::vector<NhanVat*> opponents, NhanVat* t) {
    const int order = f->getAIControl();
    const bool fresh = f->getTimeFinish() == 0;
    if (order == ThinkWait && fresh) {
        startWaiting(f);
        return;
    }
    if (order == ThinkMove) {
        if (state.wideMode && matchHeight(f, t)) return;
        if (fresh) f->setTimeFinish(kStarted);
        if (f->getIndexAttack() >= AttackSlotSecond && t) return AIRunIn(f, t->getPosition());
        const eng::Vec2 point = f->getRandomMove();
        // A point picked earlier is walked to before a new one is chosen. endWalk sets the stored
        // point to the fighter's own position, which makes this test fail and a new pick follow.
        if (point != eng::Vec2(0, 0) && point != f->getPosition()) return AIMove(f, point);
        const float range = f->getRangeAtk();
        if (NhanVat* hero = FindTarget(f, 1.5f * range)) {
            RandomMove(f, hero);
            f->setIdEnemy(hero->GetHeroId());
        } else {
            // The point stays in the fighter's own half. With a range of 100 and a scale of 1, a
            // fighter on the left gets an x from 500 to 100 left of the centre and a y from 310 to
            // 60 below it.
            const eng::Vec2 c = centre();
            const double y = eng::randomReal(c.y - (kFieldBottom - kPickMargin) * v(),
                                             c.y - (kFieldTop + kPickMargin) * v());
            const double x = f->getPositionX() < c.x
                                 ? eng::randomReal(c.x - kFieldHalf * u() + range, c.x - range)
                                 : eng::randomReal(c.x + range, c.x + kFieldHalf * u() - range);
            f->setRandomMove({static_cast<float>(x), static_cast<float>(y)});
        }
        if (f->getRandomMove() == f->getPosition()) endOrder(f);
        AIMove(f, f->getRandomMove());
        return;
    }
    if (order == ThinkAttack) {
        if (state.wideMode) {
            if (matchHeight(f, t)) return;
            // Starting the clock makes this order an approach only, since AIActionInRange strikes
            // on a clock of zero.
            if (fresh) f->setTimeFinish(kStarted);
            if (t) AIRunIn(f, t->getPosition());
        } else if (fresh) {
            // Out of reach on the narrow maps an attack turns into a move; the walking begins with
            // the next call.
            f->setTimeFinish(kStarted);
            f->setAIControl(ThinkMove);
        } else if (f->getheroActionState() != StateIdle) {
            f->IdleAction();
            f->setheroActionState(StateIdle);
        }
        return;
    }
    if (order == ThinkCharge && fresh) {
        f->setTimeFinish(kStarted);
        // With full Ki there is nothing to charge, and the fighter stands idle until the order's
        // 1.5 seconds are over.
        if (kiOf(f) < kFullKi) {
            f->KiBootsAction();
            f->setAIControl(ThinkCharge);
        } else {
            f->IdleAction();
            f->setheroActionState(StateIdle);
        }
        return;
    }
    if (order == ThinkSkill && fresh) {
        if (state.sceneLocked) return startWaiting(f);
        if (state.wideMode && matchHeight(f, t)) return;
        chooseSkill(f, opponents);
    }
}

void BattleAi::chooseSkill(NhanVat* f, const std::vector<NhanVat*>& opponents) {
    // A lower mode widens the draw. If the difference is 4, each number from 0 to 4 has one chance
    // in five and every row can come up; if it is 2, only the ball's draw can.
    const int r = eng::randomInt(0, AIModeVeryEasy - f->getAIMode());
    const float ki = kiOf(f);
    const float width = eng::Director::getInstance()->visibleSize().width;
    for (const SkillRule& rule : kSkillRules) {
        // The wave asks for exactly 100 Ki, while the other two accept any amount from their
        // threshold up.
        const bool kiEnough = rule.skill == Skill::Wave ? ki == rule.ki : ki >= rule.ki;
        if (!kiEnough || r != rule.draw || f->getAIMode() > rule.maxAiMode) continue;
        // With a visible width of 1280 and a scale of 1, the ball looks 1280 - 250 = 1030 across,
        // the beam a fixed 550.
        const float across =
            rule.reachFromWidth ? width - rule.reachAcross * u() : rule.reachAcross * u();
        if (!battle.energy.FindTargetKiho(f, opponents, across, rule.reachUp * v())) continue;
        if (rule.skill == Skill::Beam && !state.wideMode) continue;
        state.sceneLocked = true;
        state.enemySkillOn = true;
        f->setTimeFinish(kStarted);
        battle.controls.ShowPadMove(false);
        battle.skills.ShowComboBt(false, 0);
        if (rule.pausesOthers) {
            // The pause comes first and the caster is resumed after it, so that its own skill can
            // run while the others stand still.
            battle.PauseAllAction();
            f->ResumeHero();
        }
        f->KiBootsAction();
        battle.skills.ShowEffectSkill(true, f->getPosition());
        state.defendWindow = rule.defendWindow;
        if (rule.skill == Skill::Ball) battle.energy.ActionSmallKiho(f, opponents);
        if (rule.skill == Skill::Beam) battle.energy.ActionsKenhKi(f, opponents);
        if (rule.skill == Skill::Wave) battle.energy.ActionsKiho(f, opponents);
        return;
    }
    // Reached when no row fired. The small ball is for enemies on the narrow maps and takes 25 Ki,
    // for example from 60 down to 35.
    if (ki >= kMiniBallKi && !state.wideMode && !f->getIsMiniKiho() &&
        battle.energy.FindTargetKiho(f, opponents, width, kMiniBallUp * v()) && f->getIsEnemy()) {
        f->setTimeFinish(kStarted);
        f->ActionMiniKiho();
        f->setAIControl(ThinkSkill);
        f->RunEffectKi(ki, ki - kMiniBallKi, kMiniBallKiDrop);
        return;
    }
    // With nothing to fire, a full fighter waits and any other charges toward the next skill.
    if (ki >= kFullKi) return startWaiting(f);
    f->KiBootsAction();
    f->setTimeFinish(kStarted);
    f->setAIControl(ThinkCharge);
}

// --- the AI's chain ----------------------------------------------------------------------------

void BattleAi::blow(NhanVat* f, const std::vector<NhanVat*>& opponents, bool mayBlock) {
    battle.melee.AttackHeroAction(f, opponents, mayBlock);
    // Each blow restarts the clock, so the attack order lasts its full 0.4 seconds from the blow.
    f->setTimeFinish(kStarted);
    f->setAIControl(ThinkAttack);
}

void BattleAi::specialCombo(NhanVat* f, const std::vector<NhanVat*>& opponents, NhanVat* t,
                            int combo, float nextAttack) {
    battle.controls.ShowPadMove(false);
    battle.controls.ShowActionButton(false);
    battle.skills.ShowEffectSkill(true, f->getPosition());
    // Everyone is paused and then the two fighters in the combo are resumed; resuming them before
    // the pause would leave them standing.
    battle.PauseAllAction();
    f->ResumeHero();
    t->ResumeHero();
    BattleMelee& melee = battle.melee;
    // The positions must match the numbers AIAttack passes: 0 for the third step of the chain up
    // to 3 for the sixth.
    void (BattleMelee::*const combos[])(NhanVat*, int, std::vector<NhanVat*>) = {
        &BattleMelee::ActionsCombo1, &BattleMelee::ActionsCombo2, &BattleMelee::ActionsCombo3,
        &BattleMelee::ActionsComboSpec};
    (melee.*combos[combo])(f, t->GetHeroId(), opponents);
    f->setTimeFinish(kStarted);
    // Filed as a skill so that AIFinishThink allows it 2 seconds, or 1 on the wide maps, instead
    // of the 0.4 of a plain attack.
    f->setAIControl(ThinkSkill);
    f->setTimeNextAtk(nextAttack);
    state.sceneLocked = true;
    state.enemyComboOn = true;
    state.defendWindow = 1.5f;
}

void BattleAi::AIAttack(NhanVat* f, std::vector<NhanVat*> opponents, NhanVat* t, bool mayBlock) {
    const float fx = f->getPositionX(), tx = t->getPositionX();
    if ((fx > tx && f->getHuongHero() == FaceRight) || (fx < tx && f->getHuongHero() == FaceLeft))
        turnToward(f, t->getPosition());
    // The type is drawn only while none is set, so the blows of a chain share it.
    if (f->getcomboType() == ComboTypeNone) f->setcomboType(eng::randomInt(1, 3));
    const int level = f->getAIMode();
    // In steps 3 and 4 a higher level makes the combo likelier: level 1 draws from 0 to 6, one in
    // seven, level 3 from 0 to 4, one in five. Steps 5 and 6 work the other way: level 1 gives one
    // in four, level 3 one in six.
    switch (f->getcomboState()) {
        case ComboStep3:
            if (eng::randomInt(0, 7 - level) == 1) return specialCombo(f, opponents, t, 0, 3);
            blow(f, opponents, mayBlock);
            f->setEndComboTime(kComboWindow);
            return;
        case ComboStep4:
            if (eng::randomInt(0, 7 - level) == 1) return specialCombo(f, opponents, t, 1, 3.5f);
            blow(f, opponents, mayBlock);
            f->setEndComboTime(kComboWindow);
            return;
        case ComboStep5:
            if (eng::randomInt(0, level + 2) == 1) return specialCombo(f, opponents, t, 2, 4);
            blow(f, opponents, mayBlock);
            f->setEndComboTime(0);
            return;
        case ComboStep6:
            // The last combo also needs a full combo gauge and a level no higher than
            // AIModeExtreme; failing any of these, the plain sixth blow lands.
            if (eng::randomInt(0, level + 2) == 2 && level <= AIModeExtreme &&
                comboGaugeOf(f) >= kFullKi)
                return specialCombo(f, opponents, t, 3, 4.5f);
            blow(f, opponents, mayBlock);
            f->setEndComboTime(0);
            // AIActionInRange strikes only when this time is at or below zero, so the fighter
            // pauses after a finished chain.
            f->setTimeNextAtk(kFinisherPause);
            return;
        default:
            // Combo states up to 3 are put at the first step before the blow. Higher ones without
            // a case of their own strike with their state unchanged.
            if (f->getcomboState() <= 3) {
                f->setheroActionState(StateAttack1);
                f->setcomboState(ComboStep1);
            }
            blow(f, opponents, mayBlock);
            f->setEndComboTime(kComboWindow);
    }
}

// --- the order's clock -------------------------------------------------------------------------

void BattleAi::AIFinishThink(NhanVat* f, float dt) {
    // A clock at zero is not advanced, so an order that has not begun cannot run out.
    if (f->getTimeFinish() >= kStarted) f->setTimeFinish(f->getTimeFinish() + dt);
    for (const OrderTime& row : kOrderTimes) {
        if (row.order != f->getAIControl()) continue;
        const float seconds =
            row.order == ThinkSkill && state.wideMode ? kWideSkillTime : row.seconds;
        // A wait starts at 0.01; with a dt of 0.016 it reads 0.394 after 24 calls and 0.41 after
        // 25, when it passes 0.4 and ends.
        if (f->getTimeFinish() < seconds) return;
        if (row.turnsToTarget)
            for (NhanVat* t : f->getIsEnemy() ? state.heroes : state.enemies)
                if (t->GetHeroId() == f->getIdEnemy()) turnToward(f, t->getPosition());
        endOrder(f);
        return;
    }
}
