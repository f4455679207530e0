// The battle's energy skills: the energy ball, the beam and the big wave of a hero or an enemy,
// their reach, blocks, damage and knock-back, and the block against an enemy's wave. It owns no
// nodes; it drives the fighters and asks the other parts for their buttons and the skill scene.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"

class NhanVat;

class EnergySkills : public BattlePart {
  public:
    explicit EnergySkills(KieuChoi& battle) : BattlePart(battle) {}

    // Each starts the skill of attacker against targets and returns at once.
    void ActionSmallKiho(NhanVat* attacker, std::vector<NhanVat*> targets);
    void ActionsKenhKi(NhanVat* attacker, std::vector<NhanVat*> targets);
    void ActionsKiho(NhanVat* attacker, std::vector<NhanVat*> targets);
    // The defender blocks an energy skill whose blow lands after delay seconds.
    void DefKihoAction(NhanVat* attacker, NhanVat* defender, float delay);
    // A target in front of attacker within the ranges; its hero ID goes to the attacker's IdEnemy.
    bool FindTargetKiho(NhanVat* attacker, std::vector<NhanVat*> targets, float rangeX,
                        float rangeY);
};
