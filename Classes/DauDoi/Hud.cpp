// The team battle's HUD nodes and the action buttons: their fade in and out, the two fans
// folding back, the enabling by the Ki rules and the two blinking Ki hints.
#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using H = TeamHud;

// The round banner and the black band behind it share this depth and the place (0, -160).
// CreateText builds the band first and the banner after it.
constexpr int kTopZ = 9999;
constexpr int kActionZ = 200;
using team_rules::kBallKi;
using team_rules::kBeamKi;
using team_rules::kFullKi;
constexpr double kButtonFade = 0.5;
constexpr double kFold = 0.2;
constexpr double kHintBlink = 0.25;
// These two places repeat the .at values of kActionRows: (-410, -300) for the skill buttons and
// charge bars, (-585, -130) for the two form-up buttons. The folds move their pieces back here, so
// a row that moves needs the same change here, or its fan would close beside its button.
constexpr eng::Vec2 kSkillAPlace{-410, -300};
constexpr eng::Vec2 kFormUpPlace{-585, -130};
const eng::Size kBannerBandSize{340, 100};

// clang-format off
const NodeRow<TeamHud> kBackRows[] = {
    {.slot = &H::arenaBackground, .name = "arenaBackground", .file = "img_nen1.jpg",
     .at = {0, 0}, .scale = {1, 1.2f}},
    {.slot = &H::effectDimmer, .name = "effectDimmer", .file = "", .at = {0, 0},
     .scale = {1.2f, 1.1f}, .visible = false, .opacity = 100},
};

// A y scale of 0 keeps the backdrop flat until something stretches it. The second strip starts
// 1334 design units to the right of the first, and the banner starts at 20 times its size with
// opacity 0.
const NodeRow<TeamHud> kEffectRows[] = {
    {.slot = &H::specialBackdrop, .name = "specialBackdrop", .file = "specialBg.png",
     .at = {0, -190}, .scale = {1.1f, 0}, .visible = false},
    {.slot = &H::specialStrip1, .name = "specialStrip1", .file = "BgSpecEffect.png",
     .at = {0, -200}, .scale = {1, 0.4f}, .visible = false},
    {.slot = &H::specialStrip2, .name = "specialStrip2", .file = "BgSpecEffect.png",
     .at = {1334, -200}, .scale = {1, 0.35f}, .visible = false},
    {.slot = &H::roundBanner, .name = "roundBanner", .file = "Battle.png", .at = {0, -160},
     .scale = {20, 20}, .z = kTopZ, .opacity = 0},
};

// The menu row stands ahead of the buttons that name it as their parent. The three skill buttons
// share one place and the two form-up buttons another, so both fans begin folded. The buttons
// start hidden at opacity 0, which is the state ShowActionButton(true) fades from.
const NodeRow<TeamHud> kActionRows[] = {
    {.slot = &H::actionMenu, .name = "actionMenu", .file = "", .at = {0, 0}, .z = kActionZ},
    {.slot = &H::attackButton, .name = "attackButton", .file = "F.png", .at = {-570, -285},
     .scale = {0.85f, 0.85f}, .parent = &H::actionMenu, .visible = false, .opacity = 0,
     .onClick = &H::attackClick},
    {.slot = &H::formUpButton, .name = "formUpButton", .file = "E.png", .at = {-585, -130},
     .scale = {0.9f, 0.9f}, .parent = &H::actionMenu, .visible = false, .opacity = 0,
     .onClick = &H::transClick},
    {.slot = &H::highFormUpButton, .name = "highFormUpButton", .file = "Trans3.png",
     .at = {-585, -130}, .scale = {0.9f, 0.9f}, .parent = &H::actionMenu, .visible = false,
     .opacity = 0, .onClick = &H::highTransClick},
    {.slot = &H::skillAButton, .name = "skillAButton", .file = "S.png", .at = {-410, -300},
     .scale = {0.9f, 0.9f}, .parent = &H::actionMenu, .visible = false, .opacity = 0,
     .onClick = &H::skillAClick},
    {.slot = &H::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {-410, -300},
     .scale = {0.9f, 0.9f}, .parent = &H::actionMenu, .visible = false, .opacity = 0,
     .onClick = &H::skillBClick},
    {.slot = &H::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {-410, -300},
     .scale = {0.9f, 0.9f}, .parent = &H::actionMenu, .visible = false, .opacity = 0,
     .onClick = &H::skillCClick},
    {.slot = &H::skillBChargeBar, .name = "skillBChargeBar", .file = "Spec2Cool.png",
     .at = {-410, -300}, .scale = {0.9f, 0.9f}, .z = kActionZ, .visible = false,
     .midpoint = {1, 0}, .rate = {0, 1}, .percent = 100},
    {.slot = &H::skillCChargeBar, .name = "skillCChargeBar", .file = "Spec3Cool.png",
     .at = {-410, -300}, .scale = {0.9f, 0.9f}, .z = kActionZ, .visible = false,
     .midpoint = {1, 0}, .rate = {0, 1}, .percent = 100},
    {.slot = &H::formUpHint, .name = "formUpHint", .file = "CoolDownBt.png", .at = {-585, -130},
     .scale = {0.8f, 0.8f}, .z = kActionZ, .visible = false, .opacity = 0},
    {.slot = &H::skillHint, .name = "skillHint", .file = "CoolDownBt.png", .at = {-410, -300},
     .scale = {0.8f, 0.8f}, .z = kActionZ, .visible = false, .opacity = 0},
};
// clang-format on

float kiLevel(const NhanVat* fighter) {
    // The bar's percentage serves as the Ki value, so the thresholds are compared on its scale of
    // 0 to 100.
    return fighter->hud.kiBar->getPercentage();
}

// A hidden button keeps the enabled state it had, so ShowAllButton can name both fans without
// knowing which one is open.
void enableIfVisible(eng::MenuItemImage* button, bool enable) {
    if (button->isVisible()) button->setEnabled(enable);
}

void hideIfVisible(eng::Node* node) {
    if (node->isVisible()) node->setVisible(false);
}

}  // namespace

void TeamHud::CreateText() {
    buildNodeRows<TeamHud>(*this, kBackRows, battle);
    // The picture named in the row is a placeholder; the one belonging to the current team map
    // replaces it here.
    arenaBackground->setTexture(team_rules::arenaBackground(state.teamMapId));
    const eng::Size band(eng::designX(kBannerBandSize.width), eng::designY(kBannerBandSize.height));
    bannerBand = eng::ColorSprite::create(eng::Color3B{0, 0, 0}, band, 100);
    // With a y scale of 0 the band has no height and stays unseen until it is stretched.
    placeNode(bannerBand, "bannerBand", {0, -160}, {1, 0}, &battle, kTopZ);
    buildNodeRows<TeamHud>(*this, kEffectRows, battle);
    buildNodeRows<TeamHud>(*this, kActionRows, battle);
}

// The same picture goes into the normal, selected and disabled states, so a button that is
// disabled after a switch doesn't fall back to an older picture.
void TeamHud::setPictures(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(picture);
    button->setSelectedImage(picture);
    button->setDisabledImage(picture);
}

// The rows of kActionRows need click handlers that are members of TeamHud, so this one and the
// five below pass the click on to the battle part that carries out the action.
void TeamHud::attackClick() {
    battle.melee.AttackClick();
}
void TeamHud::transClick() {
    battle.forms.TransClick();
}
void TeamHud::highTransClick() {
    battle.forms.HighTransClick();
}
void TeamHud::skillAClick() {
    battle.waves.SkillAClick();
}
void TeamHud::skillBClick() {
    battle.waves.SkillBClick();
}
void TeamHud::skillCClick() {
    battle.waves.SkillCClick();
}

// Hiding takes effect at once; showing waits for the 0.5 s fade. A new call replaces a fade
// still running, so a hide is never undone by an earlier show.
void TeamHud::ShowActionButton(bool show) {
    for (eng::MenuItemImage* button : {attackButton, formUpButton, skillAButton})
        button->stopAllActions();
    if (!show) {
        for (eng::MenuItemImage* button : {attackButton, formUpButton, skillAButton})
            button->setOpacity(0);
        settleActionButtons(false);
        return;
    }
    // The attack button's fade carries the closing step for all three buttons, as the fades last
    // equally long. The buttons become visible and enabled in that step, not when the fade starts.
    attackButton->runAction(eng::sequence(eng::fadeTo(kButtonFade, 255),
                                          eng::call([this] { settleActionButtons(true); })));
    formUpButton->runAction(eng::fadeTo(kButtonFade, 255));
    skillAButton->runAction(eng::fadeTo(kButtonFade, 255));
}

// A fade that ends while the pause panel holds the battle leaves the buttons disabled; closing
// the panel enables them by the Ki rules.
void TeamHud::settleActionButtons(bool show) {
    for (eng::MenuItemImage* button : {attackButton, formUpButton, skillAButton}) {
        button->setVisible(show);
        button->setEnabled(show && !state.battlePaused);
    }
    // The second form-up button and skill buttons B and C belong to the opened fans, so they are
    // hidden whether the main buttons come or go.
    for (eng::MenuItemImage* button : {highFormUpButton, skillBButton, skillCButton})
        hideIfVisible(button);
    // Hints are stopped on hiding alone. The end of a fade-in leaves a hint that CheckCoolDownBt
    // has started in the meantime running.
    if (!show) {
        stopHint(formUpHint);
        stopHint(skillHint);
    }
}

// Folds one fan, the skill fan or the form-up fan, and stops both hints in either case. With
// closeButtons set, the three main buttons disappear as well, as after a click on the attack
// button.
void TeamHud::EndButton(bool skillFan, bool closeButtons) {
    stopHint(formUpHint);
    stopHint(skillHint);
    if (skillFan)
        foldSkillFan(closeButtons);
    else
        foldFormFan(closeButtons);
}

void TeamHud::foldSkillFan(bool closeButtons) {
    skillBChargeBar->setVisible(false);
    skillCChargeBar->setVisible(false);
    // Disabling comes before the 0.2 s fold, so a button on its way back can't be clicked.
    skillCButton->setEnabled(false);
    skillBButton->setEnabled(false);
    if (closeButtons) {
        // This call already hides skill buttons B and C through settleActionButtons, so the fold
        // below then runs unseen and serves to bring the pieces back to their place at opacity 0.
        ShowActionButton(false);
        setPictures(formUpButton, "E.png");
        setPictures(skillAButton, "S.png");
    }
    // A lambda rather than one shared action, so that each of the four nodes gets its own fade and
    // move.
    auto fold = [] { return eng::spawn(eng::fadeTo(kFold, 0), moveToDesign(kFold, kSkillAPlace)); };
    for (eng::Node* node :
         {static_cast<eng::Node*>(skillBButton), static_cast<eng::Node*>(skillCButton),
          static_cast<eng::Node*>(skillBChargeBar), static_cast<eng::Node*>(skillCChargeBar)})
        node->stopAllActions();
    // The end of button B's fold hides button C too, since both folds take 0.2 s. The charge bars
    // are paired in the same way.
    skillBButton->runAction(eng::sequence(fold(), eng::call([this] {
                                              skillBButton->setVisible(false);
                                              skillCButton->setVisible(false);
                                          })));
    skillCButton->runAction(fold());
    skillBChargeBar->runAction(eng::sequence(fold(), eng::call([this] {
                                                 skillBChargeBar->setVisible(false);
                                                 skillCChargeBar->setVisible(false);
                                             })));
    skillCChargeBar->runAction(fold());
}

void TeamHud::foldFormFan(bool closeButtons) {
    if (closeButtons) ShowActionButton(false);
    highFormUpButton->stopAllActions();
    // The main form-up button gets its "E.png" picture back at the end of the fold, whereas
    // foldSkillFan resets pictures at once and just when the buttons close.
    highFormUpButton->runAction(eng::sequence(
        eng::spawn(eng::fadeTo(kFold, 0), moveToDesign(kFold, kFormUpPlace)), eng::call([this] {
            highFormUpButton->setVisible(false);
            highFormUpButton->setEnabled(false);
            setPictures(formUpButton, "E.png");
        })));
}

void TeamHud::ShowAllButton(bool enable) {
    NhanVat* fighter = state.player(state.playerTurnIndex);
    // Each button has its own Ki threshold, and skills B and C must be unlocked too. A button
    // whose rule fails is left as it was, not disabled, so after holdBattle has disabled the
    // buttons, releaseBattle brings back those the fighter can pay for.
    if (enable && fighter) {
        const float k = kiLevel(fighter);
        enableIfVisible(attackButton, true);
        if (k >= kBallKi) enableIfVisible(skillAButton, true);
        if (k >= kBeamKi && fighter->CheckUnlockSkill(1)) enableIfVisible(skillBButton, true);
        if (k >= kFullKi && fighter->CheckUnlockSkill(2)) enableIfVisible(skillCButton, true);
        if (k >= kFullKi) {
            enableIfVisible(highFormUpButton, true);
            enableIfVisible(formUpButton, true);
        }
        return;
    }
    for (eng::MenuItemImage* button :
         {attackButton, skillAButton, skillBButton, skillCButton, highFormUpButton, formUpButton})
        enableIfVisible(button, enable);
}

void TeamHud::CheckCoolDownBt(float delay) {
    NhanVat* fighter = state.player(state.actingIndex);
    // A missing fighter counts as Ki 0 and ends with both hints stopped, the same as too little Ki
    // for the first skill.
    const float k = fighter ? kiLevel(fighter) : 0;
    if (!fighter || k < kBallKi) {
        stopHint(formUpHint);
        stopHint(skillHint);
        return;
    }
    // The form-up hint needs a completely full bar and a form below the fighter's highest; the
    // skill hint needs no more than the kBallKi checked above.
    if (k == kFullKi && fighter->getheroForm() != fighter->GetMaxFormHero())
        blinkLater(formUpHint, delay);
    blinkLater(skillHint, delay);
}

void TeamHud::blinkLater(eng::Sprite* hint, float delay) {
    // Drops an earlier wait or blink first, so repeated calls don't stack several blinks on one
    // hint. One blink takes 0.5 s, half fading in and half fading out.
    hint->stopAllActions();
    hint->runAction(eng::sequence(eng::delay(delay), eng::call([hint] {
                                      hint->setVisible(true);
                                      hint->runAction(eng::repeatForever(eng::sequence(
                                          eng::fadeIn(kHintBlink), eng::fadeOut(kHintBlink))));
                                  })));
}

// A hint start still waiting is dropped with the blinking.
void TeamHud::stopHint(eng::Sprite* hint) {
    hint->stopAllActions();
    hint->setVisible(false);
}
