// The computer-driven fighters' thinking: every enemy, and the partner hero of the two-hero
// modes, think and act inside the fight step, fighter after fighter; the attacker slots of the
// narrow maps are handed out once a frame. The movement the orders use (walking to a point, the
// approach, the step back, the reposition and the flank) is in AiMovement.cpp.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"
#include "engine/core/Geometry.h"

class NhanVat;

class BattleAi : public BattlePart {
  public:
    explicit BattleAi(KieuChoi& battle) : BattlePart(battle) {}

    // --- orders --------------------------------------------------------------------------------
    // Gives each hero its first and second attacker among the enemies.
    void CheckIndexActtack();
    // The index in enemies of the nearest candidate for the slot on the hero, or 1000.
    int SetIndexActtack(NhanVat* hero, int slot, float, float);
    // Whether some enemy holds that slot on the hero of that ID.
    bool FindIndexActtack(int heroId, int slot) const;
    // The nearest standing hero closer than maximum, or null.
    NhanVat* FindTarget(NhanVat* fighter, float maximum) const;
    // One frame of the fighter's thinking against its opponents.
    void AIntelligence(NhanVat* fighter, std::vector<NhanVat*> opponents, bool mayBlock);
    // The order's clock; an order that has run its time ends.
    void AIFinishThink(NhanVat* fighter, float dt);
    void AIActionInRange(NhanVat* fighter, std::vector<NhanVat*> opponents, NhanVat* target,
                         bool mayBlock);
    void AIActionOutRange(NhanVat* fighter, std::vector<NhanVat*> opponents, NhanVat* target);
    // A blow of the fighter's chain, or at its later steps perhaps a scripted combo.
    void AIAttack(NhanVat* fighter, std::vector<NhanVat*> opponents, NhanVat* target,
                  bool mayBlock);

    // --- movement ------------------------------------------------------------------------------
    // One frame of steering toward the point.
    void AIMove(NhanVat* fighter, eng::Vec2 point);
    // The approach to melee distance beside a target standing at the point.
    void AIRunIn(NhanVat* fighter, eng::Vec2 point);
    // The step back from a target that stands too close.
    void AIRunOut(NhanVat* fighter, NhanVat* target, bool takeTargetHeight);
    // A reposition point around the target, stored in the fighter's RandomMove.
    void RandomMove(NhanVat* fighter, NhanVat* target);
    // The flank waypoint that takes a second attacker past its target.
    void AIChangeSide(NhanVat* fighter, NhanVat* target);
    // Whether the target's first attacker stands on the fighter's side of it.
    bool CheckSameSide(NhanVat* fighter, NhanVat* target) const;

  private:
    // The three ways of thinking: the wide maps, a fighter with a slot and a target on the
    // narrow maps, and one without.
    void thinkWide(NhanVat* fighter, const std::vector<NhanVat*>& opponents, bool mayBlock);
    void thinkWithSlot(NhanVat* fighter, const std::vector<NhanVat*>& opponents, bool mayBlock);
    void thinkFree(NhanVat* fighter, const std::vector<NhanVat*>& opponents, bool mayBlock);
    // The chase of the wide maps after a target far away, and the dash attack that ends it.
    void chase(NhanVat* fighter, const std::vector<NhanVat*>& opponents, size_t target, float d);
    void dashAttack(NhanVat* fighter, const std::vector<NhanVat*>& opponents, size_t target);
    // The energy skill an out-of-range skill order fires, or a charge or a wait.
    void chooseSkill(NhanVat* fighter, const std::vector<NhanVat*>& opponents);
    void specialCombo(NhanVat* fighter, const std::vector<NhanVat*>& opponents, NhanVat* target,
                      int combo, float nextAttack);
    void blow(NhanVat* fighter, const std::vector<NhanVat*>& opponents, bool mayBlock);

    // The recurring steps of an order.
    void releaseTarget(NhanVat* fighter);
    void drawOrder(NhanVat* fighter);
    void startWaiting(NhanVat* fighter);
    void endOrder(NhanVat* fighter);
    void turnToward(NhanVat* fighter, eng::Vec2 point);
    // The wide maps: a fighter at another height than its target flies up or lands, and the
    // order stops there (true).
    bool matchHeight(NhanVat* fighter, NhanVat* target);
    // Ends a walk: no order, and the point reached is the fighter's own.
    void endWalk(NhanVat* fighter);
};
