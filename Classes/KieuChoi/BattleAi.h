// The computer-driven fighters' thinking: every enemy, and the partner hero of the two-hero
// modes, think and act inside the fight step, fighter after fighter; the attacker slots of the
// narrow maps are handed out once a frame.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"

class NhanVat;

class BattleAi : public BattlePart {
  public:
    explicit BattleAi(KieuChoi& battle) : BattlePart(battle) {}

    void CheckIndexActtack();
    void AIntelligence(NhanVat* fighter, std::vector<NhanVat*> opponents, bool active);
    void AIFinishThink(NhanVat* fighter, float dt);
};
