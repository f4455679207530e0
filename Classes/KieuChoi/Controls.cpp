// The controls' nodes, built once with the HUD: the attack button, the pad, the power and defend
// sprites, the chain marks and the not-enough-Ki notice; how they come in when the fight opens,
// how they dim while the hero walks under them, their looks as the fight asks, and the attack
// button.
#include <algorithm>
#include <cmath>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

using C = BattleControls;

// The tables keep their own layout: a node to a row or two, in the order of building.
// clang-format off
const NodeRow<BattleControls> kMenuRows[] = {
    {.slot = &C::attackButton, .name = "attackButton", .file = "F.png", .at = {550, -260},
     .scale = {0, 0}, .z = 0, .opacityFrom = &C::buttonOpacity, .onClick = &C::AttackClick},
};
// Knob and base share one spot, the base built above the knob until ShowPadMove swaps them. Power
// and cool-down also share a spot. Sprites at scale zero need a growTo before they can be seen,
// while the cool-down starts at its own scale and only lacks opacity.
const NodeRow<BattleControls> kPadRows[] = {
    {.slot = &C::padBase, .name = "padBase", .file = "GamePad.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kHudZ, .opacity = 150},
    {.slot = &C::padKnob, .name = "padKnob", .file = "GamePadBt.png", .at = {-420, -180},
     .scale = {0, 0}, .z = kUnderHudZ, .opacity = 150},
    {.slot = &C::powerSprite, .name = "powerSprite", .file = "E.png", .at = {570, -80},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &C::buttonOpacity},
    {.slot = &C::coolDownSprite, .name = "coolDownSprite", .file = "CoolDownBt.png",
     .at = {570, -80}, .scale = {0.9f, 0.9f}, .z = kHudZ, .opacity = 0},
    {.slot = &C::defendSprite, .name = "defendSprite", .file = "DefBt.png", .at = {-580, 40},
     .scale = {0, 0}, .z = kHudZ, .visible = false, .opacityFrom = &C::buttonOpacity},
};
// All six rows fill the same slot, so their order here is the index the mark methods count by:
// index 0 is the leftmost mark and index 5 the combo picture at the right.
const NodeRow<BattleControls> kMarkRows[] = {
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-450, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-380, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-310, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-240, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "F.png", .at = {-170, 185},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
    {.slot = &C::comboStepMarks, .name = "comboStepMarks", .file = "C.png", .at = {-100, 190},
     .scale = {0.33f, 0.33f}, .z = kHudZ, .visible = false},
};
const NodeRow<BattleControls> kNoticeRows[] = {
    {.slot = &C::morePowerLabel, .name = "morePowerLabel", .file = kRedFont,
     .text = "More Power.", .at = {-580, 100}, .scale = {0.7f, 0.7f}, .z = kHudZ, .opacity = 0},
};
// clang-format on

constexpr float kControlsSeconds = 0.2f;
// Buttons dim while the hero stands this close to the attack button, in design units.
constexpr float kButtonDimRange = 250;
constexpr float kDimmedOpacity = 100;
constexpr float kFullOpacity = 255;
// Seconds the marks stay readable after the chain has ended.
constexpr double kActionBarHideDelay = 0.5;

constexpr double kCoolDownBlink = 0.25;
constexpr double kPowerBackDelay = 0.1;
constexpr double kPowerBackFade = 0.1;
constexpr double kPowerSettle = 0.05;
constexpr double kPowerAway = 0.1;
// The combo's own mark among the chain marks: its picture and scale.
constexpr const char* kComboMark = "C.png";
constexpr float kComboMarkScale = 0.56f;

// The pad's looks: active at full size and opaque, or dimmed, smaller and see-through.
constexpr double kPadFade = 0.1;
constexpr double kKnobHome = 0.15;
constexpr int kDimmedPadOpacity = 120;
constexpr float kDimmedPadScale = 0.75f;

constexpr double kButtonFade = 0.1;
// The chain marks after a reset: the last three take the attack picture at this scale.
constexpr size_t kFirstResetMark = 3;
constexpr float kResetMarkScale = 0.37f;
constexpr const char* kAttackPicture = "F.png";
// The two textures the marks are switched between at run time, by markCombo and ShowActionBar.
constexpr const char* kMarkPictures[] = {kComboMark, kAttackPicture};

// The attack button's pulses: a blow, and the close of a menu.
struct Pulse {
    float scale;
    double out, hold, back;
};
// The whole pulse lasts 0.01 + 0.05 + 0.03 = 0.09 seconds, short enough to end between quick
// presses; the menu's takes 0.18.
constexpr Pulse kBlowPulse{1.2f, 0.01, 0.05, 0.03};
constexpr Pulse kClosePulse{1.15f, 0.03, 0.1, 0.05};
// Both scales are absolute, so a pulse started while the button is still swollen from the last one
// ends at design scale 1 all the same.
eng::Action* pulse(const Pulse& p) {
    return eng::sequence(scaleToDesign(p.out, p.scale), eng::delay(p.hold),
                         scaleToDesign(p.back, 1));
}

// Grows to k in design scale from whatever scale the node has now, which is zero for most of the
// controls as built.
eng::Action* growTo(float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    return eng::scaleTo(kControlsSeconds, s.x, s.y);
}

}  // namespace

std::span<const NodeRow<BattleControls>> BattleControls::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::padRows() {
    return kPadRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::markRows() {
    return kMarkRows;
}
std::span<const NodeRow<BattleControls>> BattleControls::noticeRows() {
    return kNoticeRows;
}
std::span<const char* const> BattleControls::markPictures() {
    return kMarkPictures;
}

void BattleControls::bringInPad() {
    growPad();
    growAttackButton();
}

// These two are built hidden as well as at scale zero, so they need both steps; growing alone
// would leave them unseen.
void BattleControls::bringInPowerAndDefend() {
    for (eng::Node* control :
         {static_cast<eng::Node*>(powerSprite), static_cast<eng::Node*>(defendSprite)}) {
        control->setVisible(true);
        control->runAction(growTo(1));
    }
}

// A dead hero, a wide map or a missing button leaves the opacity as it was. The distance is taken
// between the hero's and the button's own positions, with the range scaled to the screen.
void BattleControls::fadeButtons(NhanVat* hero) {
    if (hero->GetHeroHp() <= 0 || state.wideMode || !attackButton) return;
    const bool near = battle.Distance(hero->getPosition(), attackButton->getPosition()) <=
                      eng::designX(kButtonDimRange);
    // Kept in the member because the later fades (restorePower, fadeBackPower, ShowActionButton)
    // aim at it: a button that returns while the hero stands near comes back at 100, not 255.
    buttonOpacity = near ? kDimmedOpacity : kFullOpacity;
    // Hidden buttons are skipped; they pick the value up from buttonOpacity when they are faded in
    // again.
    for (eng::Node* button :
         {static_cast<eng::Node*>(attackButton), static_cast<eng::Node*>(powerSprite)})
        if (button->isVisible()) button->setOpacity(static_cast<int>(buttonOpacity));
    battle.skills.fadeButtons(buttonOpacity);
}

// Acts only once the chain is over and the first mark is showing, since the first mark stands for
// the whole row here.
void BattleControls::scheduleActionBarHide(NhanVat* hero) {
    if (hero->getcomboState() != ComboStateNone || comboStepMarks.empty()) return;
    eng::Sprite* firstMark = comboStepMarks.front();
    if (!firstMark || !firstMark->isVisible()) return;
    // The wait runs on the first mark itself, so stopping that mark's actions, as ShowActionBar
    // does, also drops a wait still pending.
    firstMark->runAction(eng::sequence(eng::delay(kActionBarHideDelay),
                                       eng::call([this] { ShowActionBar(false); })));
}

void BattleControls::clearCoolDown() {
    if (!coolDownSprite || coolDownSprite->getOpacity() == 0) return;
    coolDownSprite->stopAllActions();
    coolDownSprite->setOpacity(0);
}

// Blinks with a period of half a second until one of the other cool-down methods stops it; the
// endless action never ends by itself.
void BattleControls::blinkCoolDown() {
    coolDownSprite->stopAllActions();
    // hideCoolDown leaves the sprite invisible, and fades change only opacity, so without this the
    // blink would run unseen.
    coolDownSprite->setVisible(true);
    coolDownSprite->runAction(eng::repeatForever(
        eng::sequence(eng::fadeIn(kCoolDownBlink), eng::fadeOut(kCoolDownBlink))));
}

void BattleControls::hideCoolDown() {
    coolDownSprite->stopAllActions();
    coolDownSprite->setVisible(false);
}

// The blink must stop first, or it would go on raising the opacity against this fade. The sprite
// stays visible at opacity 0.
void BattleControls::fadeOutCoolDown(double seconds) {
    coolDownSprite->stopAllActions();
    coolDownSprite->runAction(eng::fadeTo(seconds, 0));
}

// With no time given the opacity is left alone; otherwise the sprite ends both hidden and at
// opacity 0, so whoever shows it again must also restore its opacity.
void BattleControls::hidePower(double seconds) {
    if (seconds <= 0) {
        powerSprite->setVisible(false);
        return;
    }
    powerSprite->runAction(eng::sequence(eng::fadeTo(seconds, 0), eng::hide()));
}

// Earlier actions are dropped so that an unfinished growth or fade cannot bring the sprite back,
// and the scale is settled at full size before it fades.
void BattleControls::putAwayPower() {
    powerSprite->stopAllActions();
    const eng::Vec2 full = eng::designScale(1, 1);
    powerSprite->runAction(eng::sequence(eng::scaleTo(kPowerSettle, full.x, full.y),
                                         eng::fadeTo(kPowerAway, 0), eng::hide()));
}

// Visible at once, but after a faded hide it is seen only as the opacity rises. The callback,
// which may be empty, runs after the delay and the fade, about 0.2 seconds later.
void BattleControls::restorePower(std::function<void()> then) {
    powerSprite->setVisible(true);
    powerSprite->runAction(eng::sequence(
        eng::delay(kPowerBackDelay), eng::fadeTo(kPowerBackFade, static_cast<int>(buttonOpacity)),
        eng::call([then] {
            if (then) then();
        })));
}

void BattleControls::fadeBackPower() {
    powerSprite->runAction(
        eng::sequence(eng::fadeTo(kPowerBackFade, static_cast<int>(buttonOpacity)), eng::show()));
}

// Sets full opacity whatever buttonOpacity holds; the next fadeButtons that passes its checks dims
// it again if the hero is near.
void BattleControls::growPower() {
    powerSprite->runAction(growTo(1));
    powerSprite->setVisible(true);
    powerSprite->setOpacity(255);
}

void BattleControls::growPad() {
    padBase->runAction(growTo(0.7f));
    padKnob->runAction(growTo(1));
}

void BattleControls::growAttackButton() {
    attackButton->runAction(growTo(1));
}

void BattleControls::showAttackButton(bool enabled) {
    attackButton->setVisible(true);
    attackButton->setEnabled(enabled);
}

// Shows the first n marks, at most as many as exist, and turns the last of them into the combo's
// mark. With n = 4, indices 0 to 3 show and index 3 takes the combo picture at 0.56. Zero or less
// changes nothing.
void BattleControls::markCombo(int n) {
    const int marks = std::min(n, static_cast<int>(comboStepMarks.size()));
    for (int i = 0; i < marks; ++i) comboStepMarks[static_cast<size_t>(i)]->setVisible(true);
    if (marks <= 0) return;
    eng::Sprite* last = comboStepMarks[static_cast<size_t>(marks - 1)];
    last->setTexture(kComboMark);
    const eng::Vec2 k = eng::designScale(kComboMarkScale, kComboMarkScale);
    last->setScale(k.x, k.y);
}

// Only visibility changes; a picture or scale set by markCombo stays on the mark.
void BattleControls::hideMarks(int count) {
    const int marks = std::min(count, static_cast<int>(comboStepMarks.size()));
    for (int i = 0; i < marks; ++i) comboStepMarks[static_cast<size_t>(i)]->setVisible(false);
}

void BattleControls::fadeOutPad(double seconds) {
    for (eng::Sprite* pad : {padKnob, padBase}) {
        pad->stopAllActions();
        pad->runAction(eng::fadeTo(seconds, 0));
    }
}

// Both looks start by stopping the pad's actions, because a fade or move left from the opposite
// look would pull against the new one.
void BattleControls::ShowPadMove(bool active) {
    padBase->stopAllActions();
    padKnob->stopAllActions();
    if (active) {
        padBase->runAction(eng::spawn(eng::fadeTo(kPadFade, 255), scaleToDesign(kPadFade, 1)));
        padKnob->runAction(eng::spawn(eng::fadeTo(kPadFade, 255), scaleToDesign(kPadFade, 1)));
        // The held knob must be drawn over its base; at rest the order is turned round again.
        padBase->setLocalZOrder(kUnderHudZ);
        padKnob->setLocalZOrder(kHudZ);
        return;
    }
    // The knob first glides back to the base's centre and then fades, 0.25 seconds in all, while
    // the base fades and shrinks at once.
    padKnob->runAction(eng::sequence(eng::moveTo(kKnobHome, padBase->getPosition()),
                                     eng::fadeTo(kPadFade, kDimmedPadOpacity)));
    padBase->runAction(eng::spawn(eng::fadeTo(kPadFade, kDimmedPadOpacity),
                                  scaleToDesign(kPadFade, kDimmedPadScale)));
    padBase->setLocalZOrder(kHudZ);
    padKnob->setLocalZOrder(kUnderHudZ);
}

// Not symmetrical: hiding also takes away the power sprite, the cool-down and the skill buttons,
// but showing brings back only the attack button and what the skill check decides. The power
// sprite returns through its own methods.
void BattleControls::ShowActionButton(bool show) {
    eng::MenuItemImage* attack = attackButton;
    if (show) {
        battle.skills.CheckMenuSkillAndTrans();
        // The button is made visible and enabled only after the fade, so a button that was hidden
        // takes no press before then.
        attack->runAction(eng::sequence(eng::fadeTo(kButtonFade, static_cast<int>(buttonOpacity)),
                                        eng::call([attack] {
                                            attack->setVisible(true);
                                            attack->setEnabled(true);
                                        })));
        return;
    }
    battle.skills.ShowMenuSkill(false);
    battle.skills.ShowComboBt(false, 0);
    // Here the button stays enabled until its fade is over, 0.1 seconds later.
    attack->runAction(eng::sequence(eng::fadeTo(kButtonFade, 0), eng::call([attack] {
                                        attack->setVisible(false);
                                        attack->setEnabled(false);
                                    })));
    hidePower(kButtonFade);
    fadeOutCoolDown(kButtonFade);
    battle.skills.withdrawSkillButton();
}

// Only hiding does work; true returns at once. The marks must have been built, since the first one
// is used without a check.
void BattleControls::ShowActionBar(bool show) {
    if (show) return;
    comboStepMarks.front()->stopAllActions();
    for (size_t i = 0; i < comboStepMarks.size(); ++i) {
        comboStepMarks[i]->setVisible(false);
        // Marks 0 to 2 keep their picture and scale. Those from index 3 on may have been turned
        // into the combo's mark, so they go back to the attack picture, the last one included.
        if (i < kFirstResetMark) continue;
        comboStepMarks[i]->setTexture(kAttackPicture);
        scaleAt(comboStepMarks[i], kResetMarkScale);
    }
}

// Unlike markCombo it leaves the pictures alone, and it never hides marks beyond count.
void BattleControls::showChainMarks(int count) {
    for (int i = 0; i < count && i < static_cast<int>(comboStepMarks.size()); ++i)
        comboStepMarks[static_cast<size_t>(i)]->setVisible(true);
}

// One button with two meanings: while the scene is locked a press can only close a menu, otherwise
// it strikes. A blow needs a living hero who is idle or moving and a battle that is not paused, so
// presses during another action are ignored.
void BattleControls::AttackClick() {
    NhanVat* hero = state.controlledHero();
    if (!hero) return;
    if (state.sceneLocked) {
        closeMenu(hero);
        return;
    }
    const int heroState = hero->getheroActionState();
    if ((heroState == StateIdle || heroState == StateMove) && hero->GetHeroHp() > 0 &&
        !state.battlePaused)
        attack(hero);
}

// Only an open skill or form menu is closed: any other hold of the scene (a lesson, the boss's
// recovery, the arena's next opponent) stays.
void BattleControls::closeMenu(NhanVat* hero) {
    // An enemy's skill, a pause or a lesson in progress also locks the scene, and a press must not
    // release those.
    if (state.enemySkillOn || state.battlePaused ||
        (state.tutorialStep != TutorialDone && state.tutorialStep != TutorialBackHome))
        return;
    SkillButtons& skills = battle.skills;
    if (skills.skillMenuOpen())
        skills.ShowMenuSkill(false);
    else if (skills.formMenuOpen())
        skills.closeFormMenu();
    else
        return;
    // Reached only when a menu was really open. Actions resume and the skill effect is taken off
    // before the lock is lifted and the hero reset, so later presses count as blows again.
    skills.hideSkillButton();
    battle.ResumeAllAction();
    skills.CheckMenuSkillAndTrans();
    skills.ShowEffectSkill(false, hero->getPosition());
    state.sceneLocked = false;
    hero->setheroActionState(StateReset);
    attackButton->runAction(pulse(kClosePulse));
}

// The combo type and step are settled before the contact test, which comes last.
void BattleControls::attack(NhanVat* hero) {
    ShowPadMove(false);
    hero->setIsRun(false);
    attackButton->stopAllActions();
    attackButton->runAction(pulse(kBlowPulse));
    // A style is drawn at random only when none is set, so the blows of one chain keep the same
    // style.
    if (hero->getcomboType() == ComboTypeNone)
        hero->setcomboType(eng::randomInt(ComboTypePunch, ComboTypeMixed));
    // A chain not yet begun or already finished starts at its first step; any step between is
    // kept, so the press continues the chain.
    if (hero->getcomboState() < ComboStep1 || hero->getcomboState() == ComboFinished)
        hero->setcomboState(ComboStep1);
    // Leaving the idle or moving state also makes AttackClick refuse further presses until the
    // hero is back in one of them.
    hero->setheroActionState(StateAttack1);
    battle.melee.GetHeroContact(state.enemies);
}
