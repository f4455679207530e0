// The battle's per-frame loop. Three flags choose exactly one step a frame: frozen while the
// scene is locked (skill scenes, cut-ins, the end), paused while the fight is suspended (pause
// menu, hero switch, revive offer), the transition between rounds, or the fight itself.
#include <algorithm>
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// Buttons dim while the hero stands this close to the attack button, in design units.
constexpr float kButtonDimRange = 250;
constexpr float kDimmedOpacity = 100;
constexpr float kFullOpacity = 255;
constexpr float kPlayerMarkerRise = 120;

// The skill backdrop: its glows drift left this far a frame and wrap around.
constexpr float kGlowStep = 24;
constexpr float kBandAhead = 150;
constexpr float kBandPairGap = 1333.5f;
constexpr float kGlowWrap = 2667;

constexpr float kTutorialArmed = 0.1f;
constexpr float kTutorialPrompt = 5;
constexpr float kChangeCooldownEnd = 7;
constexpr float kComboWindow = 1.5f;
constexpr double kActionBarHideDelay = 0.5;
// Enemies above this state (16 and up: getting up, down, defeated) issue no AI orders.
constexpr int kLastThinkingEnemyState = 13;

constexpr float kBarFadeWait = 1.5f;

// The tutorial prompts the loop starts by itself: the step that arms one, the step it leaves
// and the lesson it opens.
struct TutorialPrompt {
    int fromStep, toStep, lesson;
};
constexpr TutorialPrompt kTutorialPrompts[] = {{1, 2, 1}, {2, 3, 2}};

constexpr const char* kComboFont = "fonts/URedFont.fnt";

}  // namespace

void KieuChoi::update(float dt) {
    NhanVat* hero = controlledHero();
    if (hero) {
        placePlayerMarker(hero);
        fadeButtons(hero);
    }
    if (traits().followsCamera) UpdateBackGroundImage();

    if (sceneLocked && !battlePaused) {
        frozenStep(dt);
    } else if (battlePaused) {
        pausedStep(dt);
    } else if (roundTransition) {
        transitionStep(dt);
    } else {
        fightStep(dt);
    }
}

NhanVat* KieuChoi::controlledHero() const {
    if (heroIndex < 0 || heroIndex >= static_cast<int>(heroes.size())) return nullptr;
    return heroes[heroIndex];
}

void KieuChoi::placePlayerMarker(NhanVat* hero) {
    if (!traits().duo()) return;
    if (!playerOneLabel) return;
    const eng::Vec2 at = hero->getPosition();
    playerOneLabel->setPosition(
        at.x, at.y + eng::Director::getInstance()->visibleSize().height * kPlayerMarkerRise / 768);
}

// On the narrow maps the buttons grow see-through while the hero walks under them.
void KieuChoi::fadeButtons(NhanVat* hero) {
    if (hero->GetHeroHp() <= 0 || wideMode || !attackButton) return;
    const bool near =
        Distance(hero->getPosition(), attackButton->getPosition()) <= eng::designX(kButtonDimRange);
    buttonOpacity = near ? kDimmedOpacity : kFullOpacity;
    eng::Node* const buttons[] = {attackButton, powerSprite,       skillButton,  skillAButton,
                                  skillBButton, skillCButton,      combo1Button, combo2Button,
                                  combo3Button, specialComboButton};
    for (eng::Node* button : buttons)
        if (button && button->isVisible()) button->setOpacity(static_cast<int>(buttonOpacity));
}

// The fighters get no step; only the skill backdrop moves and the block window runs out.
void KieuChoi::frozenStep(float dt) {
    moveSkillBackdrop(controlledHero());
    defendWindow = std::max(0.0f, defendWindow - dt);
}

void KieuChoi::moveSkillBackdrop(NhanVat* hero) {
    const float u = eng::designX(1);
    if (!wideMode) {
        const float centreX = eng::designPoint(0, 0).x;
        const float width = eng::Director::getInstance()->visibleSize().width;
        for (eng::Sprite* glow : {specialGlow1, specialGlow2}) {
            if (!glow) continue;
            if (glow->getPositionX() >= centreX - width)
                glow->setPositionX(glow->getPositionX() - kGlowStep * u);
            else
                glow->setPositionX(centreX + width);
        }
        return;
    }
    if (!hero || enemies.empty()) return;
    const eng::Vec2 at = hero->getPosition();
    const float d = Distance(at, enemies.front()->getPosition());
    if (specialBand) {
        const bool rightOfEnemy = at.x > enemies.front()->getPositionX();
        specialBand->setPositionX(at.x + (rightOfEnemy ? kBandAhead : -kBandAhead) * u);
        if (specialBand2)
            specialBand2->setPositionX(specialBand->getPositionX() +
                                       (rightOfEnemy ? -kBandPairGap : kBandPairGap) * u);
    }
    const float base = at.x + d * static_cast<float>(hero->getHuongHero());
    for (eng::Sprite* glow : {specialGlow1, specialGlow2, specialGlow3, specialGlow4}) {
        if (!glow) continue;
        if (glow->getPositionX() >= base - kGlowWrap * u)
            glow->setPositionX(glow->getPositionX() - kGlowStep * u);
        else
            glow->setPositionX(base + kGlowWrap * u);
    }
}

// Fighters, clock and AI stand still; only an open revive offer does its work.
void KieuChoi::pausedStep(float dt) {
    if (reviveOfferOn) RecoverStep(dt);
}

// Between rounds: the heroes step and walk on, the enemies wait.
void KieuChoi::transitionStep(float dt) {
    if (traits().ordersByDepth) {
        if (skillButton && skillButton->isVisible()) {
            skillButton->setVisible(false);
            skillButton->setEnabled(false);
        }
        if (coolDownSprite && coolDownSprite->getOpacity() != 0) {
            coolDownSprite->stopAllActions();
            coolDownSprite->setOpacity(0);
        }
    }
    advanceComboWindow(dt);
    for (size_t i = 0; i < heroes.size(); ++i) {
        heroes[i]->update(dt);
        orderByDepth(heroes[i]);
    }
    RoundTransitionStep(dt);
}

void KieuChoi::fightStep(float dt) {
    advanceTutorialPrompt(dt);
    if (NhanVat* hero = controlledHero()) scheduleActionBarHide(hero);
    if (traits().twoHeroes()) advanceChangeCooldown(dt);
    advanceComboWindow(dt);
    if (!wideMode) CheckIndexActtack();
    stepHeroes(dt);
    stepEnemies(dt);
    CheckWinGame(dt);
}

// An armed tutorial prompt opens the next lesson five seconds later.
void KieuChoi::advanceTutorialPrompt(float dt) {
    if (tutorialTimer < kTutorialArmed) return;
    tutorialTimer += dt;
    if (tutorialTimer < kTutorialPrompt) return;
    sceneLocked = true;
    tutorialTimer = 0;
    for (const TutorialPrompt& prompt : kTutorialPrompts) {
        if (tutorialStep != prompt.fromStep) continue;
        tutorialStep = prompt.toStep;
        StartTutorial(prompt.lesson);
        return;
    }
}

// Once the chain is over the combo marks go half a second later.
void KieuChoi::scheduleActionBarHide(NhanVat* hero) {
    if (hero->getcomboState() != ComboStateNone || comboStepMarks.empty()) return;
    eng::Sprite* firstMark = comboStepMarks.front();
    if (!firstMark || !firstMark->isVisible()) return;
    firstMark->runAction(eng::sequence(eng::delay(kActionBarHideDelay),
                                       eng::call([this] { ShowActionBar(false); })));
}

// The switch button comes back seven seconds after a switch, while both heroes stand.
void KieuChoi::advanceChangeCooldown(float dt) {
    if (changeCooldown <= 0) return;
    changeCooldown += dt;
    if (changeCooldown < kChangeCooldownEnd) return;
    changeCooldown = 0;
    if (heroes.size() < 2 || heroes[0]->GetHeroHp() <= 0 || heroes[1]->GetHeroHp() <= 0) return;
    if (!changeButton) return;
    changeButton->setVisible(true);
    changeButton->setEnabled(true);
}

void KieuChoi::advanceComboWindow(float dt) {
    if (comboTime <= 0 || comboTime > kComboWindow) return;
    comboTime -= dt;
    if (comboTime <= 0) endCombo();
}

// The combo counter closes: red font again, counter and "Hits" fold away, the bar empties.
void KieuChoi::endCombo() {
    if (NhanVat* hero = controlledHero()) hero->setcomboState(ComboStateNone);
    if (!hitCountLabel || !hitsLabel || !hitComboBar) {
        // Without the counter on screen there is nothing to fold first.
        comboCount = 0;
        return;
    }
    hitCountLabel->setBMFontFilePath(kComboFont);
    hitsLabel->setBMFontFilePath(kComboFont);
    hitCountLabel->setPosition(eng::designPoint(-420, 100));
    const eng::Vec2 folded = eng::designScale(1.1f, 0);
    hitsLabel->runAction(eng::scaleTo(0.05, folded.x, folded.y));
    eng::Label* counter = hitCountLabel;
    hitCountLabel->runAction(
        eng::sequence(eng::scaleTo(0.05, folded.x, folded.y), eng::call([this, counter] {
                          comboCount = 0;
                          counter->setString("0");
                      })));
    eng::ProgressBar* bar = hitComboBar;
    hitComboBar->runAction(
        eng::sequence(eng::fadeOut(0.05), eng::call([bar] { bar->setPercentage(0); })));
}

// Each hero steps; a partner that is not under the player's control thinks for itself.
void KieuChoi::stepHeroes(float dt) {
    for (size_t i = 0; i < heroes.size(); ++i) {
        NhanVat* hero = heroes[i];
        hero->update(dt);
        if (traits().ordersByDepth) orderByDepth(hero);
        if (!traits().drivesPartner || static_cast<int>(i) == heroIndex) continue;
        const int state = hero->getheroActionState();
        if (state == StateReset || state > StateAttackEnd || hero->GetHeroHp() <= 0) continue;
        AIntelligence(hero, enemies, true);
        AIFinishThink(hero, dt);
    }
}

// Each enemy steps, fades its floating bars, thinks, and flies its mini ball at its target.
void KieuChoi::stepEnemies(float dt) {
    for (size_t i = 0; i < enemies.size(); ++i) {
        NhanVat* enemy = enemies[i];
        enemy->update(dt);
        if (traits().ordersByDepth) orderByDepth(enemy);
        fadeEnemyBars(enemy);
        const int state = enemy->getheroActionState();
        const bool free = state != StateReset && state <= kLastThinkingEnemyState;
        // Outside the boss fights the enemies hold back while a hero lies defeated.
        if (free && enemy->GetHeroHp() > 0 && !tutorialOn && (traits().boss() || !CheckHeroDie())) {
            AIntelligence(enemy, heroes, true);
            AIFinishThink(enemy, dt);
        }
        if (!enemy->getIsMiniKiho()) continue;
        for (size_t h = 0; h < heroes.size(); ++h)
            if (heroes[h]->GetHeroId() == enemy->getIdEnemy()) enemy->UpdateKihoNhoS(heroes[h]);
    }
}

// Floating HP bars of an enemy fade a while after it stops being hurt.
void KieuChoi::fadeEnemyBars(NhanVat* enemy) {
    if (enemy->hud.hpTrackSprite->getOpacity() != 255 || !enemy->getIsMoveBar() ||
        enemy->getheroActionState() == StateHurt)
        return;
    enemy->hud.hpTrackSprite->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.1)));
    enemy->hud.hpTrailBar->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.05)));
    enemy->hud.hpBar->runAction(eng::sequence(eng::delay(kBarFadeWait), eng::fadeOut(0.1)));
}

void KieuChoi::orderByDepth(NhanVat* fighter) {
    orderAtHeight(fighter, fighter->getPositionY());
}

void KieuChoi::orderAtHeight(NhanVat* fighter, float y) {
    const float height = eng::Director::getInstance()->visibleSize().height;
    const float depth = std::trunc(height * 368 / 768 - y + 7);
    fighter->SetAllOrder(10 * static_cast<int>(depth));
}
