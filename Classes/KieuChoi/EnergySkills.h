// The battle's energy skills: the energy ball, the beam and the big wave of a hero or an enemy,
// their reach, blocks, damage and knock-back, and the block against an enemy's wave. It owns no
// nodes; it drives the fighters and asks the other parts for their buttons and the skill scene.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"
#include "engine/core/Geometry.h"

class NhanVat;

class EnergySkills : public BattlePart {
  public:
    explicit EnergySkills(KieuChoi& battle) : BattlePart(battle) {}

    // Each starts the skill of attacker against targets and returns at once; the rest follows
    // on the clock.
    void ActionSmallKiho(NhanVat* attacker, std::vector<NhanVat*> targets);
    void ActionsKenhKi(NhanVat* attacker, std::vector<NhanVat*> targets);
    void ActionsKiho(NhanVat* attacker, std::vector<NhanVat*> targets);
    // The defender blocks an energy skill whose blow lands after delay seconds; the attacker is
    // not read.
    void DefKihoAction(NhanVat* attacker, NhanVat* defender, float delay);
    // A target in front of attacker within the ranges; its hero ID goes to the attacker's IdEnemy.
    bool FindTargetKiho(NhanVat* attacker, std::vector<NhanVat*> targets, float rangeX,
                        float rangeY);

  private:
    // The skill row each skill fires: 0, 1 and 2.
    enum Skill { EnergyBall = 0, Beam = 1, BigWave = 2 };

    void fire(Skill skill, NhanVat* attacker, const std::vector<NhanVat*>& targets);
    // The attacker's bar, title and pose, a moment after the call.
    void attackerStep(Skill skill, NhanVat* attacker, const std::vector<NhanVat*>& targets);
    // Where the beam ends, and where its explosion shows.
    eng::Vec2 beamEnd(NhanVat* attacker, const std::vector<NhanVat*>& targets);
    // The close and end steps of the scene, on the battle layer.
    void runSceneSteps(Skill skill, NhanVat* attacker);
    bool inReach(Skill skill, const NhanVat* attacker, const NhanVat* target) const;
    void faceAttacker(Skill skill, const NhanVat* attacker, NhanVat* target);
    bool blocks(NhanVat* target, int draw) const;
    // The three steps of a hit target, timed from the call.
    void hitSteps(Skill skill, NhanVat* attacker, NhanVat* target, float damage);
    void forgetHit(int tag);
    void cancelHits(const NhanVat* target);
    void knockBack(Skill skill, int attackerFacing, NhanVat* target, bool wasGettingUp);
    void blockStep(NhanVat* defender);

    // The hit steps still to come, by target, under the tag of their sequence on the battle
    // layer: a block that the target makes meanwhile takes them over.
    struct PendingHit {
        NhanVat* target;
        int tag;
    };
    std::vector<PendingHit> pendingHits_;
    int nextHitTag_ = 1;
};
