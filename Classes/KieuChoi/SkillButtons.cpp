// The combo, skill and form buttons with the skill scene's shade, cover bars, name bar and title,
// all laid out once for the HUD, and what the buttons do: the attack chain offers a combo for a
// moment, a combo button plays its scripted combo with its count, the skill button opens the
// skill menu whose buttons fire the energy skills, and the form menu raises the hero's form;
// and what the touch controls ask of them (enabled together, the skill button offered and
// withdrawn, the form menu closed).
#include <array>
#include <vector>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using S = SkillButtons;

// The tables keep their own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<SkillButtons> kOverlayRows[] = {
    {.slot = &S::darkOverlay, .name = "darkOverlay", .file = "", .at = {0, 0},
     .scale = {1.2f, 1}, .visible = false, .opacity = 100},
};
const NodeRow<SkillButtons> kMenuRows[] = {
    {.slot = &S::specialComboButton, .name = "specialComboButton", .file = "C.png",
     .at = {370, -290}, .z = 0, .visible = false, .opacity = 0, .onClick = &S::ComboSpecClick},
    {.slot = &S::combo1Button, .name = "combo1Button", .file = "Combo1Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0, .onClick = &S::Combo1Click},
    {.slot = &S::combo2Button, .name = "combo2Button", .file = "Combo2Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0, .onClick = &S::Combo2Click},
    {.slot = &S::combo3Button, .name = "combo3Button", .file = "Combo3Bt.png", .at = {370, -290},
     .z = 0, .visible = false, .opacity = 0, .onClick = &S::Combo3Click},
    {.slot = &S::highTransButton, .name = "highTransButton", .file = "Trans3.png",
     .at = {570, -80}, .z = 0, .visible = false, .opacity = 0, .onClick = &S::HighTransClick},
    {.slot = &S::lowTransButton, .name = "lowTransButton", .file = "Trans1.png", .at = {570, -80},
     .z = 0, .visible = false, .opacity = 0, .onClick = &S::LowTransClick},
    {.slot = &S::skillButton, .name = "skillButton", .file = "S.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0, .onClick = &S::SkillClick},
    {.slot = &S::skillCButton, .name = "skillCButton", .file = "Spec3.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0, .onClick = &S::SkillCClick},
    {.slot = &S::skillBButton, .name = "skillBButton", .file = "Spec2.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0, .onClick = &S::SkillBClick},
    {.slot = &S::skillAButton, .name = "skillAButton", .file = "Spec1.png", .at = {410, -130},
     .z = kHudZ, .visible = false, .opacity = 0, .onClick = &S::SkillAClick},
};
const NodeRow<SkillButtons> kCoolBarRows[] = {
    {.slot = &S::skillBCoolBar, .name = "skillBCoolBar", .file = "Spec2Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
    {.slot = &S::skillCCoolBar, .name = "skillCCoolBar", .file = "Spec3Cool.png",
     .at = {410, -130}, .z = kHudZ, .visible = false, .midpoint = {0, 1}, .percent = 100},
};
const NodeRow<SkillButtons> kTitleRows[] = {
    {.slot = &S::skillNameBar, .name = "skillNameBar", .file = "BgSkill.png", .at = {0, 150},
     .z = kHudZ, .opacity = 0},
    {.slot = &S::comboTitleLabel, .name = "comboTitleLabel", .file = kComboFont, .text = "COMBO",
     .at = {0, -90}, .scale = {20, 20}, .z = kHudZ, .opacity = 0},
};
// clang-format on

constexpr double kSkillButtonFade = 0.05;
constexpr double kButtonsGo = 0.1;
// Where the higher form button slides as the form menu closes.
constexpr eng::Vec2 kHighTransClosed{570, -70};

// Where the offered combo button and the form buttons stand.
constexpr eng::Vec2 kComboAt{370, -290};
constexpr eng::Vec2 kFormsAt{570, -80};
constexpr eng::Vec2 kHighFormAt{570, 80};

// An offered combo shows for a moment and goes by itself.
constexpr double kOfferFadeIn = 0.05;
constexpr double kOfferHold = 1.2;
constexpr double kOfferFadeOut = 0.5;

// A button press: a quick swell and back.
constexpr float kPulseScale = 1.15f;
constexpr double kPulseUp = 0.03;
constexpr double kPulseHold = 0.1;
constexpr double kPulseBack = 0.05;

// The Ki each energy skill's button needs, and the full combo gauge of the special combo.
constexpr float kEnergyBallKi = 33;
constexpr float kBeamKi = 66;
constexpr float kBigWaveKi = 100;
constexpr float kFullGauge = 100;
constexpr double kGaugeSpent = 0.2;

constexpr double kMenuButtonFade = 0.05;
constexpr double kFormMenuFade = 0.1;
constexpr double kFormButtonFade = 0.05;
constexpr double kFormChangeHold = 1.5;

// A combo button's plan: the chain marks it lights, its title, and the waits before each count
// of the combo counter, away from the edge and near it (only combo 3 and the special combo tell
// the two apart, by the room ahead of the hero).
struct ComboPlan {
    eng::MenuItemImage* SkillButtons::*button;
    void (BattleMelee::*combo)(NhanVat*, int, std::vector<NhanVat*>);
    int marks;
    const char* title;
    std::vector<double> awayWaits, nearWaits;
    float edge;  // design units; 0 when the combo has no edge rule
    bool spendsGauge;
};
const ComboPlan kComboPlans[] = {
    {&S::combo1Button,
     &BattleMelee::ActionsCombo1,
     4,
     "COMBO",
     {0.2, 0.4, 0.4},
     {0.2, 0.4, 0.4},
     0,
     false},
    {&S::combo2Button,
     &BattleMelee::ActionsCombo2,
     5,
     "COMBO 2",
     {0.2, 0.2, 0.3, 0.4, 0.4},
     {0.2, 0.2, 0.3, 0.4, 0.4},
     0,
     false},
    {&S::combo3Button,
     &BattleMelee::ActionsCombo3,
     6,
     "COMBO 3",
     {0.2, 0.2, 0.4, 0.45, 0.4, 0.4},
     {0.2, 0.4, 0.3, 0.4, 0.4, 0.4},
     480,
     false},
    {&S::specialComboButton,
     &BattleMelee::ActionsComboSpec,
     6,
     "SPECIAL",
     {0.2, 0.3, 0.3, 0.3, 0.4, 0.3, 0.4, 0.4, 3.0},
     {0.2, 0.4, 0.4, 0.4, 0.4, 0.2, 0.4, 0.4, 3.0},
     550,
     true},
};

// Which combo the chain step about to be played offers, and what more it needs.
struct ComboOffer {
    int step;
    int maxCombo;  // the longest chain must reach this
    bool fullGauge;
    eng::MenuItemImage* SkillButtons::*button;
    int lowerHidden;  // this many of combo 1, 2, 3 are taken away
};
constexpr ComboOffer kComboOffers[] = {
    {ComboStep2, 0, false, &S::combo1Button, 0},
    {ComboStep3, 4, false, &S::combo2Button, 1},
    {ComboStep4, 5, false, &S::combo3Button, 2},
    {ComboStep5, 6, true, &S::specialComboButton, 3},
};
constexpr std::array<eng::MenuItemImage * SkillButtons::*, 3> kNumberedCombos{
    &S::combo1Button, &S::combo2Button, &S::combo3Button};

void pulse(eng::Node* button) {
    button->runAction(eng::sequence(scaleToDesign(kPulseUp, kPulseScale), eng::delay(kPulseHold),
                                    scaleToDesign(kPulseBack, 1)));
}

void setShown(eng::MenuItemImage* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

// Hidden, disabled and transparent: a combo the chain no longer offers.
void takeAway(eng::MenuItemImage* button) {
    setShown(button, false);
    button->setOpacity(0);
}

// Fades to 0 and is then hidden and disabled.
eng::Action* fadeAway(eng::MenuItemImage* button, double seconds) {
    return eng::sequence(eng::fadeTo(seconds, 0), eng::call([button] { setShown(button, false); }));
}

void setPicture(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(picture);
    button->setSelectedImage(picture);
    button->setDisabledImage(picture);
}

}  // namespace

std::span<const NodeRow<SkillButtons>> SkillButtons::overlayRows() {
    return kOverlayRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::coolBarRows() {
    return kCoolBarRows;
}
std::span<const NodeRow<SkillButtons>> SkillButtons::titleRows() {
    return kTitleRows;
}

void SkillButtons::fadeButtons(float opacity) {
    eng::Node* const buttons[] = {skillButton,  skillAButton, skillBButton, skillCButton,
                                  combo1Button, combo2Button, combo3Button, specialComboButton};
    for (eng::Node* button : buttons)
        if (button && button->isVisible()) button->setOpacity(static_cast<int>(opacity));
}

void SkillButtons::hideSkillButton() {
    if (!skillButton || !skillButton->isVisible()) return;
    skillButton->setVisible(false);
    skillButton->setEnabled(false);
}

void SkillButtons::putAwaySkillButton() {
    skillButton->setVisible(false);
    skillButton->setOpacity(0);
}

void SkillButtons::ShowComboBt(bool show, float opacity) {
    if (!show) {
        for (eng::MenuItemImage* button :
             {specialComboButton, combo1Button, combo2Button, combo3Button}) {
            button->stopAllActions();
            if (button->isVisible()) setShown(button, false);
        }
        return;
    }
    state.enemySkillOn = false;
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    const int step = hero->getcomboState();
    for (const ComboOffer& offer : kComboOffers) {
        if (step != offer.step || hero->getMaxCombo() < offer.maxCombo) continue;
        if (offer.fullGauge && hero->hud.comboBar->getPercentage() < kFullGauge) continue;
        for (int i = 0; i < offer.lowerHidden; ++i) takeAway(this->*kNumberedCombos[i]);
        offerCombo(this->*offer.button, opacity);
        return;
    }
    for (eng::MenuItemImage* button :
         {specialComboButton, combo1Button, combo2Button, combo3Button})
        takeAway(button);
}

void SkillButtons::offerCombo(eng::MenuItemImage* button, float opacity) {
    button->stopAllActions();
    setShown(button, true);
    button->runAction(eng::sequence(eng::fadeTo(kOfferFadeIn, static_cast<int>(opacity)),
                                    eng::delay(kOfferHold), fadeAway(button, kOfferFadeOut)));
    placeAt(button, kComboAt);
}

void SkillButtons::Combo1Click() {
    playCombo(0);
}
void SkillButtons::Combo2Click() {
    playCombo(1);
}
void SkillButtons::Combo3Click() {
    playCombo(2);
}
void SkillButtons::ComboSpecClick() {
    playCombo(3);
}

// Only the hero and its target move while the combo plays; the counter counts its blows.
void SkillButtons::playCombo(int which) {
    const ComboPlan& plan = kComboPlans[which];
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->GetHeroHp() <= 0 || state.sceneLocked || state.enemySkillOn) return;
    pulse(this->*plan.button);
    state.sceneLocked = true;
    QuangCao::TapTic();
    battle.controls.ShowActionButton(false);
    battle.PauseAllAction();
    hero->ResumeHero();
    battle.ResumeHeroById(hero->getIdEnemy(), state.enemies);
    battle.controls.markCombo(plan.marks);
    if (plan.spendsGauge) {
        eng::ProgressBar* gauge = hero->hud.comboBar;
        gauge->stopAllActions();
        gauge->runAction(eng::sequence(eng::progressFromTo(kGaugeSpent, kFullGauge, 0),
                                       eng::call([gauge] { gauge->setPercentage(0); })));
    }
    ShowEffectSkill(true, hero->getPosition());
    (battle.melee.*plan.combo)(hero, hero->getIdEnemy(), state.enemies);
    comboTitleLabel->setString(plan.title);
    ShowNameSkill(true);

    std::vector<eng::Action*> counts;
    for (double wait : nearTheEdge(hero, plan.edge) ? plan.nearWaits : plan.awayWaits) {
        counts.push_back(eng::delay(wait));
        counts.push_back(eng::call([this] {
            ++state.comboCount;
            battle.switching.CountComboEffect();
        }));
    }
    battle.runAction(eng::sequence(counts));
}

// Near the edge the hero has less than edge design units of the field ahead of it.
bool SkillButtons::nearTheEdge(const NhanVat* hero, float edge) const {
    if (edge <= 0) return false;
    const eng::Director* director = eng::Director::getInstance();
    const float x = hero->getPositionX() - director->visibleOrigin().x;
    const float room = eng::designX(edge);
    if (hero->getHuongHero() == FaceRight) return x > director->visibleSize().width - room;
    return x < room;
}

// The hero charges on while the menu is open; everyone else stands still.
void SkillButtons::SkillClick() {
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->GetHeroHp() <= 0 || state.sceneLocked || state.enemySkillOn) return;
    pulse(skillButton);
    state.sceneLocked = true;
    battle.PauseAllAction();
    hero->ResumeHero();
    hero->KiBootsAction();
    ShowEffectSkill(true, hero->getPosition());
    skillButton->runAction(fadeAway(skillButton, kMenuButtonFade));
    battle.controls.hidePower(kMenuButtonFade);
    battle.controls.hideCoolDown();
    ShowMenuSkill(true);
    ShowComboBt(false, 0);
}

void SkillButtons::SkillAClick() {
    NhanVat* hero = readyToFire(kEnergyBallKi);
    if (!hero) return;
    pulse(skillAButton);
    battle.energy.ActionSmallKiho(hero, state.enemies);
    battle.controls.ShowActionButton(false);
    QuangCao::TapTic();
}

void SkillButtons::SkillBClick() {
    NhanVat* hero = readyToFire(kBeamKi);
    if (!hero) return;
    pulse(skillBButton);
    if (state.wideMode) faceTheEnemies(hero);
    battle.energy.ActionsKenhKi(hero, state.enemies);
    battle.controls.ShowActionButton(false);
    QuangCao::TapTic();
}

void SkillButtons::SkillCClick() {
    NhanVat* hero = readyToFire(kBigWaveKi);
    if (!hero) return;
    pulse(skillCButton);
    QuangCao::TapTic();
    battle.energy.ActionsKiho(hero, state.enemies);
    battle.controls.ShowActionButton(false);
}

// The controlled hero when it may fire a skill that needs this Ki; null otherwise.
NhanVat* SkillButtons::readyToFire(float ki) const {
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->GetHeroHp() <= 0 || state.enemySkillOn || kiOf(hero) < ki) return nullptr;
    return hero;
}

// The hero turns to each enemy in turn, so it ends facing the last one not level with it.
void SkillButtons::faceTheEnemies(NhanVat* hero) {
    for (NhanVat* enemy : state.enemies) {
        if (hero->getPositionX() > enemy->getPositionX())
            battle.FlipXHero(hero, FaceLeft);
        else if (hero->getPositionX() < enemy->getPositionX())
            battle.FlipXHero(hero, FaceRight);
    }
}

// The form menu takes the power sprite's place: one step up, and the highest open form above it
// when that is more than one step.
void SkillButtons::TransClick() {
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    state.sceneLocked = true;
    battle.PauseAllAction();
    battle.controls.ShowPadMove(false);
    hero->ResumeHero();
    hero->KiBootsAction();
    ShowEffectSkill(true, hero->getPosition());
    battle.controls.putAwayPower();
    placeAt(highTransButton, kFormsAt);
    placeAt(lowTransButton, kFormsAt);
    battle.controls.fadeOutCoolDown(kFormMenuFade);
    if (skillButton->isVisible()) skillButton->runAction(fadeAway(skillButton, kFormMenuFade));

    const int form = hero->getheroForm();
    const int highest = hero->GetMaxFormHero();
    setPicture(lowTransButton, HeroSwitch::GetImageTrans(form, false));
    if (form + 1 < highest) {
        setPicture(highTransButton, HeroSwitch::GetImageTrans(highest, true));
        highTransButton->runAction(
            eng::spawn(eng::fadeTo(kFormMenuFade, 255), moveToDesign(kFormMenuFade, kHighFormAt)));
        setShown(highTransButton, true);
    }
    lowTransButton->runAction(eng::fadeTo(kFormMenuFade, 255));
    setShown(lowTransButton, true);
}

void SkillButtons::HighTransClick() {
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->GetHeroHp() <= 0 || state.enemySkillOn) return;
    battle.switching.UpFormHeroes(hero, hero->GetMaxFormHero());
    closeFormButtons(true);
}

void SkillButtons::LowTransClick() {
    NhanVat* hero = state.controlledHero();
    if (!hero || hero->GetHeroHp() <= 0 || state.enemySkillOn) return;
    pulse(lowTransButton);
    battle.switching.UpFormHeroes(hero, hero->getheroForm() + 1);
    closeFormButtons(false);
}

// The form change plays while the other fighters stay frozen; then the fight goes on.
void SkillButtons::closeFormButtons(bool highPressed) {
    highTransButton->runAction(eng::fadeTo(kFormButtonFade, 0));
    auto closing = eng::call([this, highPressed] {
        if (highPressed) pulse(highTransButton);
        setShown(highTransButton, false);
        setShown(lowTransButton, false);
        battle.controls.fadeBackPower();
    });
    auto releasing = eng::call([this] {
        state.sceneLocked = false;
        battle.ResumeAllAction();
        if (NhanVat* hero = state.controlledHero()) ShowEffectSkill(false, hero->getPosition());
    });
    lowTransButton->runAction(eng::sequence(eng::fadeTo(kFormButtonFade, 0), closing,
                                            eng::delay(kFormChangeHold), releasing));
    ShowComboBt(false, 0);
}

void SkillButtons::ShowAllButton(bool enable) {
    if (enable) {
        for (eng::MenuItemImage* button : heldButtons_)
            if (button->isVisible()) button->setEnabled(true);
        heldButtons_.clear();
        return;
    }
    eng::MenuItemImage* const buttons[] = {skillAButton,       skillBButton,    skillCButton,
                                           specialComboButton, combo1Button,    combo2Button,
                                           combo3Button,       highTransButton, lowTransButton};
    for (eng::MenuItemImage* button : buttons) {
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        button->setEnabled(false);
        heldButtons_.push_back(button);
    }
}

void SkillButtons::offerSkillButton(float opacity) {
    skillButton->stopAllActions();
    skillButton->setVisible(true);
    skillButton->setEnabled(true);
    skillButton->runAction(eng::fadeTo(kSkillButtonFade, static_cast<int>(opacity)));
}

void SkillButtons::withdrawSkillButton() {
    eng::MenuItemImage* button = skillButton;
    skillButton->runAction(eng::sequence(eng::fadeTo(kButtonsGo, 0), eng::call([button] {
                                             button->setVisible(false);
                                             button->setEnabled(false);
                                         })));
}

bool SkillButtons::skillMenuOpen() const {
    return skillAButton && skillAButton->isVisible();
}

bool SkillButtons::formMenuOpen() const {
    return lowTransButton && lowTransButton->isVisible();
}

void SkillButtons::closeFormMenu() {
    eng::MenuItemImage* low = lowTransButton;
    eng::MenuItemImage* high = highTransButton;
    const auto hide = [](eng::MenuItemImage* button) {
        return eng::call([button] {
            button->setVisible(false);
            button->setEnabled(false);
        });
    };
    low->runAction(eng::sequence(eng::fadeTo(kButtonsGo, 0), hide(low)));
    high->runAction(eng::sequence(
        eng::spawn(eng::fadeTo(kButtonsGo, 0), moveToDesign(kButtonsGo, kHighTransClosed)),
        hide(high)));
}
