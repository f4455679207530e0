// The four scripted combos the battle starts, for the player from the combo buttons and for the
// AI from its chain: one plan with the values of each combo in a table. The attacker and its
// target play their parts of the combo, fighters caught beside the target fall, and after the
// combo's length the buttons come back and the scene is released.
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/GameSettings.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

// How a combo plays: the attacker's and the target's parts, the room ahead (design units) that
// chooses its variant, whether much room picks the second variant (combo 1) or the first, and
// the length and the bystanders' fall time of each variant.
struct ScriptedCombo {
    void (NhanVat::*attack)(int, float);
    void (NhanVat::*defend)(int, float);
    float edge;
    bool roomPicksSecond;
    bool tutorialPlaysFirst;
    float length[2];
    float fall[2];
};

namespace {

// clang-format off
const ScriptedCombo kCombo1{&NhanVat::ActionCombo1, &NhanVat::ActionDefCombo1,
                                         850, true, true, {1.5f, 1.4f}, {1.3f, 1.25f}};
const ScriptedCombo kCombo2{&NhanVat::ActionCombo2, &NhanVat::ActionDefCombo2,
                                         390, false, false, {2.2f, 2.2f}, {1.95f, 1.95f}};
const ScriptedCombo kCombo3{&NhanVat::ActionCombo3, &NhanVat::ActionDefCombo3,
                                         480, false, false, {3.0f, 3.0f}, {2.85f, 2.85f}};
const ScriptedCombo kComboSpec{&NhanVat::ActionSpecCombo, &NhanVat::ActionDefSpecCombo,
                                            550, false, false, {5.2f, 5.2f}, {5.0f, 5.0f}};
// clang-format on

}  // namespace

void BattleMelee::ActionsCombo1(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets) {
    playCombo(kCombo1, attacker, targetId, targets);
}

void BattleMelee::ActionsCombo2(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets) {
    playCombo(kCombo2, attacker, targetId, targets);
}

void BattleMelee::ActionsCombo3(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets) {
    playCombo(kCombo3, attacker, targetId, targets);
}

void BattleMelee::ActionsComboSpec(NhanVat* attacker, int targetId, std::vector<NhanVat*> targets) {
    playCombo(kComboSpec, attacker, targetId, targets);
}

int BattleMelee::comboVariant(const ScriptedCombo& combo, NhanVat* a) {
    if (state.wideMode) {
        const int variant = eng::randomInt(1, 2) - 1;
        return combo.tutorialPlaysFirst && state.tutorialStep >= 1 ? 0 : variant;
    }
    const float width = eng::Director::getInstance()->visibleSize().width;
    const float k = eng::designX(combo.edge);
    const float x = a->getPositionX();
    // Combo 1 turns to its second variant with much room ahead, the others with little.
    const bool muchRoom = a->getHuongHero() == FaceRight ? x < width - k : x > k;
    const bool littleRoom = a->getHuongHero() == FaceRight ? x > width - k : x < k;
    return combo.roomPicksSecond ? (muchRoom ? 1 : 0) : (littleRoom ? 1 : 0);
}

void BattleMelee::playCombo(const ScriptedCombo& combo, NhanVat* a, int targetId,
                            const std::vector<NhanVat*>& targets) {
    // The combo lesson: its combo 1 gives the enemy its HP back and moves on.
    const bool combo1Lesson = &combo == &kCombo1 && state.tutorialStep == TutorialComboLesson;
    const float savedHp = combo1Lesson && !targets.empty() ? targets.front()->GetHeroHp() : 0;
    a->setcomboState(ComboStateNone);
    state.defendHeld = false;
    battle.controls.ShowPadMove(false);
    battle.skills.ShowComboBt(false, battle.controls.buttonOpacity);

    const int variant = comboVariant(combo, a);
    const float damage = blowDamage(a->GetHeroPow(), 0, false);
    for (NhanVat* t : targets) {
        if (t->GetHeroHp() <= 0) continue;
        if (t->GetHeroId() == targetId) {
            battle.FlipXHero(t, a->getHuongHero() == FaceRight ? FaceLeft : FaceRight);
            (a->*combo.attack)(variant, t->getPositionX());
            (t->*combo.defend)(variant, damage);
        } else if (HeroInRangeAction(a, t)) {
            t->ResumeHero();
            t->ActionFallAttack(damage, combo.fall[variant]);
        }
    }
    eng::Ref<NhanVat> attacker(a);
    battle.runAction(eng::sequence(eng::delay(combo.length[variant]),
                                   eng::call([this, attacker, combo1Lesson, savedHp] {
                                       endCombo(attacker, combo1Lesson, savedHp);
                                   })));
}

void BattleMelee::endCombo(NhanVat* a, bool combo1Lesson, float savedHp) {
    battle.controls.ShowActionButton(true);
    battle.skills.ShowNameSkill(false);
    battle.ResumeAllAction();
    battle.skills.ShowEffectSkill(false, a->getPosition());
    state.sceneLocked = false;
    state.enemyComboOn = false;
    if (!combo1Lesson) return;
    // The combo lesson ends: the enemy stands with its HP again, the hero waits.
    if (!state.enemies.empty()) {
        NhanVat* enemy = state.enemies.front();
        enemy->SetHeroHp(savedHp);
        enemy->hud.hpBar->setPercentage(100);
        enemy->hud.hpTrailBar->setPercentage(100);
        enemy->setheroActionState(StateKnockedDown);
    }
    if (!state.heroes.empty()) {
        NhanVat* hero = state.heroes.front();
        hero->StopActionAll();
        hero->setheroActionState(StateIdle);
        hero->IdleAction();
    }
    state.sceneLocked = true;
    state.tutorialTimer = 0;
    battle.tutorial.StartTutorial(BattleTutorial::LessonPower);
    state.tutorialStep = TutorialBackHome;
    GameSettings().set(kUserTutorial, TutorialBackHome);
}
