// Melee combat in the battle: the attack chain's contact with its target, the blows, blocks and
// push-backs, the damage, and the four scripted combos started from the battle. It owns no nodes;
// it drives the fighters and asks the other parts for their buttons and counters.
#pragma once

#include <vector>

#include "KieuChoi/BattlePart.h"

class NhanVat;
// The values of one scripted combo (in the combos' source).
struct ScriptedCombo;

// The two kinds of blow of the chain; any other value counts as heavy.
enum HitKind { HitLight = 1, HitHeavy = 2 };

class BattleMelee : public BattlePart {
  public:
    explicit BattleMelee(KieuChoi& battle) : BattlePart(battle) {}

    // An attack press: the controlled hero's target among enemies, the chain marks, the counter,
    // the combo offer and the blow; a swing into the air when no enemy is in reach.
    void GetHeroContact(std::vector<NhanVat*> enemies);
    // Whether target stands in attacker's reach, in front of it and in its lane, and can be hit;
    // a target in reach is turned to face the attacker.
    bool HeroInRangeAction(NhanVat* attacker, NhanVat* target);
    // One blow of the attacker's chain at its current step; the last blow is the finisher.
    void AttackHeroAction(NhanVat* attacker, std::vector<NhanVat*> targets, bool mayBlock);
    // The blow reaches every target in reach: a block, or a hit.
    void DefHeroAction(int kind, NhanVat* attacker, std::vector<NhanVat*> targets, bool mayBlock);
    // Damage and the victim's reaction: a stagger, a knock-down or the killing blow.
    void HeroGetHit(int kind, NhanVat* attacker, NhanVat* victim, bool mayBlock);
    // How far a blow pushes the target back, in whole points.
    float MoveAfterDef(NhanVat* attacker, NhanVat* target);
    // A blocking fighter's counter against a finisher: it springs back and costs Ki.
    void DashBack(NhanVat* fighter);

    // The scripted combos of attacker against the target of hero ID targetId among targets.
    void ActionsCombo1(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsCombo2(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsCombo3(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);
    void ActionsComboSpec(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets);

    // A blow's damage: the attack, raised by the critical percentage on a critical blow, cut to
    // a whole number; a negative result deals 1.
    static float blowDamage(float attack, float critical, bool isCritical);

  private:
    void playCombo(const ScriptedCombo& combo, NhanVat* attacker, int targetId,
                   const std::vector<NhanVat*>& targets);
    // 0 or 1: which way the combo plays, by the room ahead of the attacker or by a draw.
    int comboVariant(const ScriptedCombo& combo, NhanVat* attacker);
    // The scripted combo's end: the buttons back, the others resumed, the scene released.
    void endCombo(NhanVat* attacker, bool combo1Lesson, float savedHp);
    // A block of the controlled hero that holds, and one of any other fighter.
    void heroBlocks(NhanVat* attacker, NhanVat* target);
    void otherBlocks(NhanVat* attacker, NhanVat* target);
    // The blocker's "0" and the reset of its chain, shared by both blocks.
    void startBlock(NhanVat* target);
    void pushBack(NhanVat* attacker, NhanVat* target);
    // The attacker's combo gauge and Ki rise with a landed blow.
    void rewardAttacker(NhanVat* attacker);
    void lightHit(NhanVat* attacker, NhanVat* victim, bool mayBlock);
    void heavyHit(NhanVat* attacker, NhanVat* victim);
    void killingHit(NhanVat* attacker, NhanVat* victim);
    // The victim flies back by the knock-back of a heavy or killing blow.
    void knockBack(NhanVat* attacker, NhanVat* victim, float flyingDistance);
    // The controlled hero, hit: its combo offer goes and the pad dims.
    void heroTakesHit(NhanVat* victim);
};
