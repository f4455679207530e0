// Melee combat in the battle: the attack chain's contact with its target, the blows, blocks and
// push-backs, the damage, and the four scripted combos started from the battle. It owns no nodes;
// it drives the fighters and asks the other parts for their buttons and counters.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"

class NhanVat;

class BattleMelee : public BattlePart {
  public:
    explicit BattleMelee(KieuChoi& battle) : BattlePart(battle) {}

    // The scripted combos of attacker against the target of hero ID targetId among targets.
    void ActionsCombo1(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsCombo2(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsCombo3(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsComboSpec(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
};
