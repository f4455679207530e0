// The team battle's three energy waves (energy ball, beam, big wave) with their Ki costs, the
// cut-in, the blocks, the counter-shot and the damage, and the skill buttons that fire them for
// the player; the enemy's turn calls the same waves for an enemy.
#pragma once

#include <vector>

#include "DauDoi/TeamPart.h"

class NhanVat;

class TeamWaves : public TeamPart {
  public:
    explicit TeamWaves(DauDoi& battle) : TeamPart(battle) {}

    // Skill A opens the skill fan, and fires the energy ball once the fan is open.
    void SkillAClick();
    void SkillBClick();
    void SkillCClick();

    // Energy ball on one target, with block and counter-shot.
    void ActionsKiho1(NhanVat* caster, NhanVat* target);
    // Beam on every listed opponent whose HP is above 0.
    void ActionsKiho2(NhanVat* caster, std::vector<NhanVat*> opponents);
    // Big wave on the target and, when there is one, its row partner.
    void ActionsKiho3(NhanVat* caster, NhanVat* target, NhanVat* partner);
    // Opens (true) or closes (false) the wave cut-in behind the fighter.
    void ShowEffectKiho(bool show, NhanVat* fighter);

  private:
    // What every wave does first: the title of its skill row, the cut-in, the Ki cost and the
    // caster's wave animation half a second later.
    void startWave(NhanVat* caster, int row);
    // The end step on the layer, `seconds` from now, replacing one still planned.
    void endWaveAfter(double seconds);
    void counterShot(NhanVat* caster, NhanVat* target, int gapClass);
    // The big wave's hit on one victim.
    void bigWaveHit(NhanVat* caster, NhanVat* victim, int baseDamage);
    void openSkillFan(NhanVat* fighter);
};
