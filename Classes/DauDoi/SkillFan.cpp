// The skill buttons: skill A opens the skill fan by the acting fighter's Ki level and unlocked
// rows, and once the fan is open fires the energy ball; skill B fires the beam and skill C the
// big wave at the opposite fighter and its row partner.
#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ProgressBar.h"

namespace {

using team_rules::kBallKi;
using team_rules::kBeamKi;
using team_rules::kFullKi;
constexpr double kFanMove = 0.2;
constexpr double kChargeWait = 0.2;
constexpr double kChargeFill = 0.5;
constexpr eng::Vec2 kSkillBPlace{-460, -175};
constexpr eng::Vec2 kSkillCPlace{-280, -300};

// Fades in, then moves out to its place in the fan.
void fanOut(eng::Node* node, eng::Vec2 place) {
    node->runAction(eng::sequence(eng::fadeTo(kFanMove, 255),
                                  eng::moveTo(kFanMove, eng::designPoint(place.x, place.y))));
}

// A skill's button opens at its Ki level; below it, its charge bar fills up to the share of
// that level the fighter has. A locked row leaves both as they are.
void openSkill(eng::MenuItemImage* button, eng::ProgressBar* charge, bool unlocked, float ki,
               float needed) {
    if (!unlocked) return;
    if (ki >= needed) {
        button->setEnabled(true);
        charge->setVisible(false);
        return;
    }
    charge->setPercentage(0);
    charge->runAction(
        eng::sequence(eng::delay(kChargeWait), eng::progressTo(kChargeFill, ki / needed * 100)));
}

}  // namespace

void TeamWaves::SkillAClick() {
    QuangCao::TapTic();
    TeamHud& hud = battle.hud;
    if (!state.pairAt(state.actingIndex)) {
        hud.EndButton(true, true);
        state.armNextStep(0);
        return;
    }
    TeamHud::setPictures(hud.formUpButton, "E.png");
    NhanVat* fighter = state.player(state.actingIndex);
    if (hud.skillBButton->isVisible() || hud.skillCButton->isVisible()) {
        ActionsKiho1(fighter, state.enemy(state.actingIndex));
        hud.EndButton(true, true);
    } else {
        hud.CheckCoolDownBt(0);
        if (fighter->hud.kiBar->getPercentage() >= kBallKi) openSkillFan(fighter);
    }
    TeamHud::stopHint(hud.skillHint);
}

void TeamWaves::openSkillFan(NhanVat* fighter) {
    TeamHud& hud = battle.hud;
    const float ki = fighter->hud.kiBar->getPercentage();
    for (eng::Node* node :
         {static_cast<eng::Node*>(hud.skillBButton), static_cast<eng::Node*>(hud.skillCButton),
          static_cast<eng::Node*>(hud.skillBChargeBar),
          static_cast<eng::Node*>(hud.skillCChargeBar)})
        node->stopAllActions();
    hud.skillBChargeBar->setVisible(true);
    hud.skillCChargeBar->setVisible(true);
    openSkill(hud.skillBButton, hud.skillBChargeBar, fighter->CheckUnlockSkill(1), ki, kBeamKi);
    openSkill(hud.skillCButton, hud.skillCChargeBar, fighter->CheckUnlockSkill(2), ki, kFullKi);
    TeamHud::setPictures(hud.skillAButton, "Spec1.png");
    TeamHud::setPictures(hud.skillBButton, "Spec2.png");
    TeamHud::setPictures(hud.skillCButton, "Spec3.png");
    hud.skillBButton->setVisible(true);
    hud.skillCButton->setVisible(true);
    fanOut(hud.skillBButton, kSkillBPlace);
    fanOut(hud.skillCButton, kSkillCPlace);
    fanOut(hud.skillBChargeBar, kSkillBPlace);
    fanOut(hud.skillCChargeBar, kSkillCPlace);
    hud.EndButton(false, false);
}

void TeamWaves::SkillBClick() {
    QuangCao::TapTic();
    if (state.pairAt(state.actingIndex))
        ActionsKiho2(state.player(state.actingIndex), state.enemyFighters);
    else
        state.armNextStep(0);
    battle.hud.EndButton(true, true);
}

void TeamWaves::SkillCClick() {
    QuangCao::TapTic();
    const int slot = state.actingIndex;
    if (state.pairAt(slot))
        ActionsKiho3(state.player(slot), state.enemy(slot),
                     state.enemy(team_rules::rowPartner(slot)));
    else
        state.armNextStep(0);
    battle.hud.EndButton(true, true);
}
