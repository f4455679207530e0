// Hero switching, forms and the combo counter: the switch button and the "1P" marker of the
// two-hero modes and the hit counter, built once with the HUD; the switch that trades the two
// heroes' HUD blocks (and in the boss fights tags the new hero in), the switch's cooldown, the
// marker that follows the controlled hero, the form-up, and the counter that pops at each
// counted blow and closes when the combo window runs out, and the switch button's press.
#include <climits>
#include <iterator>
#include <vector>

#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

// Which modes build a row.
bool duoModes(const HeroSwitch& s) {
    return s.traits().duo();
}
bool switchModes(const HeroSwitch& s) {
    return s.traits().twoHeroes();
}

using H = HeroSwitch;

// clang-format off
const NodeRow<HeroSwitch> kMenuRows[] = {
    {.slot = &H::changeButton, .name = "changeButton", .file = "ChangeBt.png", .at = {570, 300},
     .z = 0, .visible = false, .onClick = &H::ChangeClick, .when = switchModes},
};
const NodeRow<HeroSwitch> kMarkerRows[] = {
    {.slot = &H::playerOneLabel, .name = "playerOneLabel", .file = kComboFont, .text = "1P",
     .at = {0, 0}, .scale = {0.6f, 0.65f}, .z = kUnderHudZ, .visible = false, .when = duoModes},
};
const NodeRow<HeroSwitch> kCounterRows[] = {
    {.slot = &H::hitComboBar, .name = "hitComboBar", .file = "BgHitCombo.png", .at = {-400, 87},
     .scale = {1.05f, 1}, .z = kHudZ, .opacity = 0},
    {.slot = &H::hitCountLabel, .name = "hitCountLabel", .file = kRedFont, .text = "1",
     .at = {-420, 100}, .scale = {1.1f, 0}, .z = kHudZ, .opacity = 0, .anchor = {1, 0.5f}},
    {.slot = &H::hitsLabel, .name = "hitsLabel", .file = kRedFont, .text = "Hits",
     .at = {-420, 97}, .scale = {1.1f, 0}, .z = kHudZ, .opacity = 0, .anchor = {0, 0.5f}},
};
// clang-format on

constexpr double kBlinkIn = 0.25;
constexpr double kBlinkOut = 0.15;
constexpr float kMarkerRise = 120;
constexpr eng::Vec2 kBossChangeButton{-610, 170};
constexpr float kChangeCooldownEnd = 7;
constexpr float kComboWindow = 1.5f;

// The two HUD blocks trade places in this time; the fight is given back a while later.
constexpr float kHudTrade = 0.3f;
constexpr double kSwitchRelease = 1;
// A boss fight's new hero runs in from this far beside the old one's place; the old one leaves
// for this height below the field.
constexpr float kTagInFrom = 1200;
constexpr float kTagOutY = -1000;
constexpr float kShadowDrop = 30;
constexpr float kGlowRise = 20;
// A beaten hero tagged out blinks, then fades; its bars follow.
constexpr double kBeatenBlink = 1.5;
constexpr int kBeatenBlinks = 10;
constexpr double kFadeOut = 0.2;
constexpr double kBarsFadeOut = 0.1;

// The hit counter's look by the count reached: the number's font and place, and the pop and
// rest scales of the number and of the word "Hits".
struct CounterLook {
    int upTo;
    const char* font;
    eng::Vec2 at;
    eng::Vec2 countPop, countRest, hitsPop, hitsRest;
};
constexpr CounterLook kCounterLooks[] = {
    {6, kRedFont, {-420, 100}, {1, 1.25f}, {0.9f, 1.1f}, {1, 1}, {0.9f, 0.9f}},
    {13, kYellowFont, {-425, 97}, {1.15f, 1.35f}, {1, 1.15f}, {1, 1.1f}, {0.9f, 0.9f}},
    {20, kComboFont, {-423, 97}, {0.85f, 1.2f}, {0.75f, 1}, {1, 1.2f}, {0.9f, 0.9f}},
    {INT_MAX, kComboFont, {-424, 96}, {1, 1.35f}, {0.85f, 1.1f}, {1.1f, 1.3f}, {1, 1}},
};
constexpr double kCounterPop = 0.05;
constexpr double kCounterFill = 0.1;

const CounterLook& counterLook(int count) {
    for (const CounterLook& look : kCounterLooks)
        if (count <= look.upTo) return look;
    return kCounterLooks[std::size(kCounterLooks) - 1];
}

// A label fades in while it grows to its pop scale, waits, and settles to its rest scale; the
// number takes its text between the two.
eng::Action* pop(eng::Vec2 popScale, eng::Vec2 restScale, eng::Action* between = nullptr) {
    std::vector<eng::Action*> steps{
        eng::spawn(eng::fadeIn(kCounterPop), scaleToDesign(kCounterPop, popScale))};
    if (between) steps.push_back(between);
    steps.push_back(eng::delay(kCounterPop));
    steps.push_back(scaleToDesign(kCounterPop, restScale));
    return eng::sequence(steps);
}

}  // namespace

std::span<const NodeRow<HeroSwitch>> HeroSwitch::menuRows() {
    return kMenuRows;
}
std::span<const NodeRow<HeroSwitch>> HeroSwitch::markerRows() {
    return kMarkerRows;
}
std::span<const NodeRow<HeroSwitch>> HeroSwitch::counterRows() {
    return kCounterRows;
}

void HeroSwitch::startMarkerBlink() {
    if (!playerOneLabel) return;
    playerOneLabel->runAction(
        eng::repeatForever(eng::sequence(eng::fadeIn(kBlinkIn), eng::fadeOut(kBlinkOut))));
}

void HeroSwitch::bringIn(NhanVat* hero) {
    if (traits().twoHeroes() && changeButton) {
        changeButton->setVisible(true);
        changeButton->setEnabled(true);
    }
    if (traits().duo() && playerOneLabel && hero) {
        playerOneLabel->setVisible(true);
        playerOneLabel->setPosition(hero->getPositionX(),
                                    hero->getPositionY() + eng::designY(kMarkerRise));
    }
    if (traits().boss() && changeButton)
        changeButton->setPosition(eng::designPoint(kBossChangeButton.x, kBossChangeButton.y));
}

void HeroSwitch::placePlayerMarker(NhanVat* hero) {
    if (!traits().duo() || !playerOneLabel) return;
    const eng::Vec2 at = hero->getPosition();
    playerOneLabel->setPosition(
        at.x, at.y + eng::Director::getInstance()->visibleSize().height * kMarkerRise / 768);
}

void HeroSwitch::advanceChangeCooldown(float dt) {
    if (state.changeCooldown <= 0) return;
    state.changeCooldown += dt;
    if (state.changeCooldown < kChangeCooldownEnd) return;
    state.changeCooldown = 0;
    const std::vector<NhanVat*>& heroes = state.heroes;
    if (heroes.size() < 2 || heroes[0]->GetHeroHp() <= 0 || heroes[1]->GetHeroHp() <= 0) return;
    if (!changeButton) return;
    changeButton->setVisible(true);
    changeButton->setEnabled(true);
}

void HeroSwitch::advanceComboWindow(float dt) {
    if (state.comboTime <= 0 || state.comboTime > kComboWindow) return;
    state.comboTime -= dt;
    if (state.comboTime <= 0) endCombo();
}

void HeroSwitch::hidePlayerMarker() {
    if (playerOneLabel) playerOneLabel->setVisible(false);
}

void HeroSwitch::showChangeButton(bool show) {
    if (!changeButton) return;
    changeButton->setVisible(show);
    changeButton->setEnabled(show);
}

// A switch needs the pair: with the second hero missing the press is ignored; in a boss fight
// it needs the boss standing, and the free map and the arena have no switch.
void HeroSwitch::ChangeClick() {
    const std::vector<NhanVat*>& heroes = state.heroes;
    if (heroes.size() < 2 || state.sceneLocked || state.battlePaused) return;
    if (traits().boss() && (state.enemies.empty() || state.enemies.front()->GetHeroHp() <= 0))
        return;
    if (!traits().boss() && !traits().ordersByDepth) return;
    if (state.soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    QuangCao::TapTic();
    state.sceneLocked = true;
    state.battlePaused = true;
    QuangCao::TapTic();
    state.changeCooldown = 0.01f;
    showChangeButton(false);
    if (state.heroIndex == 0 && heroes[1]->GetHeroHp() > 0) {
        state.heroIndex = 1;
        ChangeHeroes(0);
    } else if (state.heroIndex == 1 && heroes[0]->GetHeroHp() > 0) {
        state.heroIndex = 0;
        ChangeHeroes(1);
    } else {
        ChangeHeroes(0);
    }
}

// A hero handing over to itself (the partner is gone) only takes the main slot again.
void HeroSwitch::ChangeHeroes(int handingOver) {
    std::vector<NhanVat*>& heroes = state.heroes;
    const auto count = static_cast<int>(heroes.size());
    if (state.heroIndex < 0 || state.heroIndex >= count || handingOver < 0 || handingOver >= count)
        return;
    NhanVat* taking = heroes[static_cast<size_t>(state.heroIndex)];
    NhanVat* leaving = heroes[static_cast<size_t>(handingOver)];
    battle.controls.ShowActionButton(false);
    battle.controls.ShowActionBar(false);
    if (taking->getheroActionState() == StateKiBoots) taking->setheroActionState(StateReset);

    battle.moveHudToSlot(taking, 0, true, kHudTrade);
    if (leaving != taking) battle.moveHudToSlot(leaving, 1, !traits().boss(), kHudTrade);
    battle.runAction(eng::sequence(eng::delay(kSwitchRelease), eng::call([this] { release(); })));
    if (traits().boss() && !state.enemies.empty()) tagIn(taking, leaving);
}

// Every fighter still standing is settled to idle and the fight goes on.
void HeroSwitch::release() {
    for (const std::vector<NhanVat*>* side : {&state.enemies, &state.heroes})
        for (NhanVat* fighter : *side) {
            if (fighter->getheroActionState() == StateIdle || fighter->GetHeroHp() <= 0) continue;
            fighter->setAIControl(ThinkNone);
            fighter->setTimeFinish(0);
            fighter->setheroActionState(StateIdle);
            fighter->IdleAction();
        }
    battle.controls.ShowActionButton(true);
    state.sceneLocked = false;
    state.battlePaused = false;
}

// The new hero runs in from the side away from the boss to the old one's place, which the old
// one leaves (or, beaten, blinks out of).
void HeroSwitch::tagIn(NhanVat* taking, NhanVat* leaving) {
    NhanVat* boss = state.enemies.front();
    const eng::Vec2 place = leaving->getPosition();
    boss->StopActionAll();
    boss->setIdEnemy(taking->GetHeroId());
    boss->setAIControl(ThinkNone);
    boss->setTimeFinish(0);
    boss->setheroActionState(StateIdle);

    taking->SetVisiableHero(true);
    taking->setIsFly(leaving->getIsFly());
    taking->effects.shadowSprite->setVisible(!taking->getIsFly());
    const float bossX = boss->getPositionX();
    const bool fromLeft = bossX > place.x || (bossX == place.x && boss->getHuongHero() == FaceLeft);
    const float entryX = place.x + (fromLeft ? -1 : 1) * eng::designX(kTagInFrom);
    battle.FlipXHero(taking, fromLeft ? FaceRight : FaceLeft);

    if (leaving != taking) tagOut(leaving, entryX);
    taking->effects.shadowSprite->setPosition(entryX, place.y - eng::designY(kShadowDrop));
    taking->effects.kiGlowSprite->setPosition(entryX, place.y + eng::designY(kGlowRise));
    taking->setPosition(entryX, place.y);
    taking->runWithDirection(place, 0);
}

void HeroSwitch::tagOut(NhanVat* leaving, float entryX) {
    if (leaving->GetHeroHp() > 0) {
        leaving->SwapHero({entryX, eng::designY(kTagOutY)});
        return;
    }
    leaving->StopActionAll();
    leaving->setheroActionState(StateKnockedOut);
    leaving->runAction(
        eng::sequence(eng::blink(kBeatenBlink, kBeatenBlinks), eng::fadeOut(kFadeOut),
                      eng::call([leaving] { leaving->setheroActionState(StateKnockedOut); })));
    leaving->effects.kiGlowSprite->runAction(
        eng::sequence(eng::delay(kBeatenBlink), eng::fadeOut(kFadeOut)));
    leaving->effects.shadowSprite->runAction(
        eng::sequence(eng::delay(kBeatenBlink), eng::fadeOut(kFadeOut), eng::call([leaving] {
                          if (!leaving->getIsMoveBar()) return;
                          leaving->hud.hpTrackSprite->runAction(eng::fadeOut(kBarsFadeOut));
                          leaving->hud.hpTrailBar->runAction(eng::fadeOut(kBarsFadeOut));
                          leaving->hud.hpBar->runAction(eng::fadeOut(kBarsFadeOut));
                      })));
}

// The portrait, the statistics, the glow and the title are the fighter's form-up; this battle
// shows the "Pizea" successor with its skin portrait.
void HeroSwitch::UpFormHeroes(NhanVat* fighter, int form) {
    if (fighter) fighter->UpFormHero(form, true);
}

void HeroSwitch::CountComboEffect() {
    if (!hitCountLabel || !hitsLabel || !hitComboBar) return;
    const int n = state.comboCount;
    const CounterLook& look = counterLook(n);
    hitsLabel->stopAllActions();
    hitCountLabel->stopAllActions();
    hitComboBar->stopAllActions();
    hitsLabel->setBMFontFilePath(kRedFont);
    hitsLabel->runAction(pop(look.hitsPop, look.hitsRest));
    hitCountLabel->setBMFontFilePath(look.font);
    placeAt(hitCountLabel, look.at);
    eng::Label* counter = hitCountLabel;
    hitCountLabel->runAction(pop(look.countPop, look.countRest, eng::call([counter, n] {
                                     counter->setString(eng::format("%d", n));
                                 })));
    hitComboBar->runAction(
        eng::spawn(eng::progressFromTo(kCounterFill, 0, 100), eng::fadeIn(kCounterPop)));
}

const char* HeroSwitch::GetImageTrans(int form, bool exact) {
    if (exact) return form == Form3 ? "Trans3.png" : form == Form2 ? "Trans2.png" : "Trans1.png";
    if (form == Form1) return "Trans2.png";
    return form == Form2 || form == Form3 ? "Trans3.png" : "Trans1.png";
}

void HeroSwitch::endCombo() {
    if (NhanVat* hero = state.controlledHero()) hero->setcomboState(ComboStateNone);
    if (hitCountLabel && hitsLabel) {
        hitCountLabel->setBMFontFilePath(kRedFont);
        hitsLabel->setBMFontFilePath(kRedFont);
        hitCountLabel->setPosition(eng::designPoint(-420, 100));
    }
    foldCounter();
}

void HeroSwitch::foldCounter() {
    if (!hitCountLabel || !hitsLabel || !hitComboBar) {
        // Without the counter on screen there is nothing to fold first.
        state.comboCount = 0;
        return;
    }
    const eng::Vec2 folded = eng::designScale(1.1f, 0);
    hitsLabel->runAction(eng::scaleTo(0.05, folded.x, folded.y));
    eng::Label* counter = hitCountLabel;
    BattleState* shared = &state;
    hitCountLabel->runAction(
        eng::sequence(eng::scaleTo(0.05, folded.x, folded.y), eng::call([shared, counter] {
                          shared->comboCount = 0;
                          counter->setString("0");
                      })));
    eng::ProgressBar* bar = hitComboBar;
    hitComboBar->runAction(
        eng::sequence(eng::fadeOut(0.05), eng::call([bar] { bar->setPercentage(0); })));
}
