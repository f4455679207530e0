// Hero switching and the combo counter: the switch button and the "1P" marker of the two-hero
// modes and the hit counter, built once with the HUD; the switch's cooldown, the marker that
// follows the controlled hero and the counter that closes when the combo window runs out, and
// the switch button's press. For now no switch, form-up or count is played; they come with
// switching, forms and the counter.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "engine/actions/NodeActions.h"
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

void HeroSwitch::ChangeHeroes(int) {}

void HeroSwitch::UpFormHeroes(NhanVat*, int) {}

void HeroSwitch::CountComboEffect() {}

void HeroSwitch::endCombo() {
    if (NhanVat* hero = state.controlledHero()) hero->setcomboState(ComboStateNone);
    if (!hitCountLabel || !hitsLabel || !hitComboBar) {
        // Without the counter on screen there is nothing to fold first.
        state.comboCount = 0;
        return;
    }
    hitCountLabel->setBMFontFilePath(kRedFont);
    hitsLabel->setBMFontFilePath(kRedFont);
    hitCountLabel->setPosition(eng::designPoint(-420, 100));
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
