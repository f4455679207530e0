// The team battle's melee exchange: the acting fighter runs to the opposite fighter, punches six
// times and returns; each punch is a timed hit step on the layer that decides block, critical
// hit, counter-attack and knock-out, deals the damage, shows the number and gives Ki. The attack
// button starts one for the player, the enemy's turn one for the enemy.
#pragma once

#include "DauDoi/TeamPart.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class NhanVat;

// The values fixed when an exchange starts; every hit step reads its own copy.
struct MeleeExchange {
    eng::Ref<NhanVat> attacker;
    eng::Ref<NhanVat> target;
    int gapClass = 0;
    int hitDamage = 0;
    int critBound = 10;
    int critDamage = 0;
    eng::Vec2 homePoint;
};

class TeamMelee : public TeamPart {
  public:
    explicit TeamMelee(DauDoi& battle) : TeamPart(battle) {}

    // The attack button: the player fighter at actingIndex attacks the enemy opposite.
    void AttackClick();
    // One melee hit sound for the fighter that is hit.
    void SoundEffect(bool critical, NhanVat* fighter);
    // Starts an exchange; both fighters must be in play.
    void ActionAtack(NhanVat* attacker, NhanVat* target);

    // The record of an exchange between the two fighters.
    static MeleeExchange exchangeOf(NhanVat* attacker, NhanVat* target);

  private:
    void hitStep(const MeleeExchange& exchange, int step);
    void blockedHit(const MeleeExchange& exchange, int step);
    void cleanHit(const MeleeExchange& exchange, int step);
    void knockOut(const MeleeExchange& exchange);
    void counterAttack(const MeleeExchange& exchange);
    void finisher(const MeleeExchange& exchange);
    // +6 to the attacker's Ki level, never shown above 100.
    static void gainKi(NhanVat* attacker);
};
