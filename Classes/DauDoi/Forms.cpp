// The form-up and high form-up buttons: the Ki refill that ends the turn, the form fan, and the
// form change itself, after which the same turn goes on.
#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr float kRefillPause = 2.2f;
constexpr double kFanMove = 0.2;
constexpr double kButtonsBack = 1;
constexpr eng::Vec2 kHighFormPlace{-585, 0};

// Form pictures by form 0 to 3, on the form-up button and on the high button.
struct TransPictures {
    const char* low;
    const char* high;
};
constexpr TransPictures kTransPictures[] = {
    {"Trans1.png", "Trans1.png"},
    {"Trans2.png", "Trans1.png"},
    {"Trans3.png", "Trans2.png"},
    {"Trans3.png", "Trans3.png"},
};

}  // namespace

const char* TeamForms::GetImageTrans(int form, int high) {
    if (form < 0 || form > 3) return kTransPictures[0].low;
    const TransPictures& pictures = kTransPictures[form];
    return high == 1 ? pictures.high : pictures.low;
}

void TeamForms::TransClick() {
    QuangCao::TapTic();
    TeamHud& hud = battle.hud;
    NhanVat* fighter = state.player(state.actingIndex);
    if (!fighter || !state.pairAt(state.actingIndex)) {
        hud.EndButton(true, true);
        state.armNextStep(0);
        return;
    }
    TeamHud::setPictures(hud.skillAButton, "S.png");
    if (fighter->hud.kiBar->getPercentage() < team_rules::kFullKi) {
        refillKi(fighter);
        return;
    }
    hud.CheckCoolDownBt(0);
    const int form = fighter->getheroForm();
    if (hud.formUpHint->isVisible())
        openFormFan(form);
    else if (form != fighter->GetMaxFormHero())
        raiseForm(fighter, form + 1);
    TeamHud::setPictures(hud.formUpButton, "E.png");
}

// The whole bar runs up from empty, whatever the level was, and the turn ends.
void TeamForms::refillKi(NhanVat* fighter) {
    fighter->KiBootsAction();
    fighter->RunEffectKi(0, team_rules::kFullKi, 0);
    battle.hud.EndButton(true, true);
    state.armNextStep(kRefillPause);
}

void TeamForms::openFormFan(int form) {
    TeamHud& hud = battle.hud;
    eng::MenuItemImage* high = hud.highFormUpButton;
    TeamHud::setPictures(high, GetImageTrans(form, 1));
    high->setVisible(true);
    high->setEnabled(true);
    high->stopAllActions();
    high->runAction(
        eng::sequence(eng::fadeTo(kFanMove, 255),
                      eng::moveTo(kFanMove, eng::designPoint(kHighFormPlace.x, kHighFormPlace.y))));
    hud.EndButton(true, false);
    TeamHud::stopHint(hud.formUpHint);
}

void TeamForms::HighTransClick() {
    QuangCao::TapTic();
    NhanVat* fighter = state.player(state.actingIndex);
    if (!fighter || !state.pairAt(state.actingIndex)) {
        battle.hud.EndButton(false, true);
        state.armNextStep(0);
        return;
    }
    raiseForm(fighter, fighter->GetMaxFormHero());
}

void TeamForms::raiseForm(NhanVat* fighter, int form) {
    TeamHud& hud = battle.hud;
    hud.EndButton(false, false);
    hud.ShowActionButton(false);
    UpFormHeroes(fighter, form);
    TeamHud::stopHint(hud.formUpHint);
    TeamHud::stopHint(hud.skillHint);
    battle.runAction(eng::sequence(eng::delay(kButtonsBack), eng::call([&hud] {
                                       hud.CheckCoolDownBt(0);
                                       hud.ShowActionButton(true);
                                   })));
}

// The fighter's own form-up, with every successor's plain portrait; the buttons are checked
// again when the title's label hides.
void TeamForms::UpFormHeroes(NhanVat* fighter, int form) {
    fighter->UpFormHero(form, false, [this] { battle.hud.CheckCoolDownBt(0); });
}
