// The skill scene: the skill menu that spreads the three energy skills out of the skill button,
// the screen effect that darkens the battle and opens a band behind the fighters while a skill,
// combo or form change plays (its backdrop built once with the HUD and drifting while the scene
// holds the fight), the name banner of a combo, and the return of the skill and power buttons
// when a scene ends.
#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// The backdrop in the world layer: the band, the glows 1334 apart from the first.
constexpr float kBandY = -230;
constexpr float kBandOffsetX = 667;
constexpr float kBandPairGap = 1333.5f;
constexpr float kGlowY = -200;
constexpr float kGlowGap = 1334;

// While the scene is frozen the glows drift left this far a frame and wrap around; on the wide
// maps the band stays this far ahead of the hero.
constexpr float kGlowStep = 24;
constexpr float kBandAhead = 150;
constexpr float kGlowWrap = 2667;

// The skill menu: the three skills rest at the skill button's place and spread from it.
constexpr eng::Vec2 kMenuHome{410, -130};
constexpr eng::Vec2 kEnergyBallAt{370, -290};
constexpr eng::Vec2 kBigWaveAt{570, -80};
constexpr double kMenuSpread = 0.1;
constexpr double kMenuCloseWait = 0.1;
constexpr double kMenuCloseFade = 0.05;
constexpr double kMenuHomeMove = 0.01;
// A cover bar is never shown thinner than this unless it is all but gone.
constexpr float kCoverFloor = 20;
constexpr float kCoverGone = 1;
// The skill rows behind the beam and the big wave.
constexpr int kBeamRow = 1;
constexpr int kBigWaveRow = 2;
// Ki the skill button needs, and the full bar that opens the form menu.
constexpr float kSkillKi = 33;
constexpr float kFullKi = 100;

// The screen effect: the band opens to this height (full on the wide maps) and the shade darkens.
constexpr double kBandOpen = 0.05;
constexpr float kNarrowBandHeight = 0.9f;
constexpr int kShadeOpacity = 150;

// The name banner: the word zooms in and settles, the bar under it fills a moment later.
constexpr eng::Vec2 kTitleAt{0, 120};
constexpr double kTitleFadeIn = 0.5;
constexpr int kTitleOpacity = 200;
constexpr double kTitleZoom = 0.2;
constexpr double kTitlePop = 0.05;
constexpr double kTitleSettle = 1;
constexpr float kTitleRestScale = 20;
constexpr double kNameBarWait = 0.4;
constexpr double kNameBarFill = 0.2;
constexpr double kNameBarFadeIn = 0.05;
constexpr double kTitleFadeOut = 0.3;
constexpr double kNameBarCloseWait = 0.15;
constexpr double kNameBarFadeOut = 0.1;
constexpr double kNameBarEmpty = 0.001;

// The skill button comes back a moment after a scene ends.
constexpr double kSkillBackWait = 0.1;
constexpr double kSkillBackFade = 0.1;

// A cover thinner than the floor shows at the floor, unless it is all but gone.
float coverPercent(float percent) {
    return percent > kCoverGone && percent <= kCoverFloor ? kCoverFloor : percent;
}

void showButton(eng::MenuItemImage* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}

// Fade to an opacity while moving to a design point, together.
eng::Action* fadeMovingTo(double seconds, float opacity, eng::Vec2 at) {
    return eng::spawn(eng::fadeTo(seconds, static_cast<int>(opacity)), moveToDesign(seconds, at));
}

// A picture of the backdrop, named after its member.
eng::Sprite* addPicture(eng::Node* parent, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
                        const char* picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(at);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, 0);
    return sprite;
}

}  // namespace

// The band sits relative to the world layer's place and the glows one screen apart, so they are
// placed here rather than from a table.
void SkillButtons::buildSkillBackdrop() {
    eng::Layer* world = battle.worldLayer;
    const float bandY = eng::designPoint(0, kBandY).y;
    specialBand = addPicture(world, "specialBand",
                             {world->getPositionX() + eng::designX(kBandOffsetX), bandY},
                             eng::designScale(1, 0), "specialBg.png");
    if (state.wideMode) {
        specialBand2 = addPicture(world, "specialBand2",
                                  {specialBand->getPositionX() + eng::designX(kBandPairGap), bandY},
                                  eng::designScale(-1, 0), "specialBg.png");
        specialBand2->setVisible(false);
    }

    eng::Sprite** const glows[] = {&specialGlow1, &specialGlow2, &specialGlow3, &specialGlow4};
    const int glowCount = state.wideMode ? 4 : 2;
    eng::Vec2 at = eng::designPoint(0, kGlowY);
    for (int i = 0; i < glowCount; ++i) {
        *glows[i] = addPicture(world, eng::format("specialGlow%d", i + 1), at,
                               eng::designScale(1, 0.5f), "BgSpecEffect.png");
        (*glows[i])->setVisible(false);
        at.x += eng::designX(kGlowGap);
    }
}

void SkillButtons::moveSkillBackdrop(NhanVat* hero) {
    const float u = eng::designX(1);
    if (!state.wideMode) {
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
    if (!hero || state.enemies.empty()) return;
    const eng::Vec2 at = hero->getPosition();
    NhanVat* enemy = state.enemies.front();
    const float d = battle.Distance(at, enemy->getPosition());
    placeBand(at.x, at.x > enemy->getPositionX());
    const float base = at.x + d * static_cast<float>(hero->getHuongHero());
    for (eng::Sprite* glow : {specialGlow1, specialGlow2, specialGlow3, specialGlow4}) {
        if (!glow) continue;
        if (glow->getPositionX() >= base - kGlowWrap * u)
            glow->setPositionX(glow->getPositionX() - kGlowStep * u);
        else
            glow->setPositionX(base + kGlowWrap * u);
    }
}

void SkillButtons::placeBand(float heroX, bool rightOfEnemy) {
    if (!specialBand) return;
    const float u = eng::designX(1);
    specialBand->setPositionX(heroX + (rightOfEnemy ? kBandAhead : -kBandAhead) * u);
    if (specialBand2)
        specialBand2->setPositionX(specialBand->getPositionX() +
                                   (rightOfEnemy ? -kBandPairGap : kBandPairGap) * u);
}

void SkillButtons::ShowMenuSkill(bool show) {
    if (show)
        openMenu();
    else
        closeMenu();
}

// The covers follow the Ki: the beam's clears at about 66.7, the big wave's at 100; a skill
// whose row is locked keeps its cover as it was.
void SkillButtons::openMenu() {
    showButton(skillAButton, true);
    for (eng::Node* node :
         {static_cast<eng::Node*>(skillBButton), static_cast<eng::Node*>(skillCButton),
          static_cast<eng::Node*>(skillBCoolBar), static_cast<eng::Node*>(skillCCoolBar)})
        node->setVisible(true);
    NhanVat* hero = state.controlledHero();
    const float ki = kiOf(hero);
    if (hero && hero->CheckUnlockSkill(kBeamRow))
        skillBCoolBar->setPercentage(coverPercent(ki * -300 / 200 + 100));
    if (hero && hero->CheckUnlockSkill(kBigWaveRow))
        skillCCoolBar->setPercentage(coverPercent(100 - ki));
    for (auto [bar, button] :
         {std::pair{skillBCoolBar, skillBButton}, {skillCCoolBar, skillCButton}}) {
        if (bar->getPercentage() > 0) continue;
        button->setEnabled(true);
        bar->setVisible(false);
    }

    const float opacity = battle.controls.buttonOpacity;
    skillCButton->runAction(fadeMovingTo(kMenuSpread, opacity, kBigWaveAt));
    skillBButton->runAction(eng::fadeTo(kMenuSpread, 255));
    skillBCoolBar->runAction(eng::fadeTo(kMenuSpread, 255));
    skillAButton->runAction(fadeMovingTo(kMenuSpread, opacity, kEnergyBallAt));
    skillCCoolBar->runAction(fadeMovingTo(kMenuSpread, opacity, kBigWaveAt));
}

// The skills fold back into the skill button; a button keeps the enabled state it reached.
void SkillButtons::closeMenu() {
    auto fadeAway = [] {
        return eng::sequence(eng::delay(kMenuCloseWait), eng::fadeTo(kMenuCloseFade, 0));
    };
    for (eng::ProgressBar* bar : {skillBCoolBar, skillCCoolBar})
        if (bar->getOpacity() != 0) bar->runAction(fadeAway());
    if (skillAButton->isVisible())
        skillAButton->runAction(
            eng::sequence(fadeAway(), eng::hide(), moveToDesign(kMenuHomeMove, kMenuHome)));
    if (skillBButton->isVisible())
        skillBButton->runAction(eng::sequence(fadeAway(), eng::call([this] {
                                                  skillBButton->setVisible(false);
                                                  skillBCoolBar->setVisible(false);
                                              })));
    if (skillCButton->isVisible())
        skillCButton->runAction(eng::sequence(fadeAway(), eng::call([this] {
                                                  skillCButton->setVisible(false);
                                                  skillCCoolBar->setVisible(false);
                                                  placeAt(skillCCoolBar, kMenuHome);
                                              }),
                                              moveToDesign(kMenuHomeMove, kMenuHome)));
}

// The bands' x is the frozen step's (and the camera's) to keep; here they open at the height.
void SkillButtons::ShowEffectSkill(bool show, eng::Vec2 position) {
    if (!show) {
        closeEffect();
        return;
    }
    for (eng::Sprite* node : {specialGlow1, specialGlow2, specialBand})
        node->setPositionY(position.y);
    specialBand->setVisible(true);
    const float height = state.wideMode ? 1 : kNarrowBandHeight;
    specialBand->runAction(eng::sequence(scaleToDesign(kBandOpen, {1, height}), eng::call([this] {
                                             darken();
                                             specialGlow1->setVisible(true);
                                             specialGlow2->setVisible(true);
                                         })));
    if (!state.wideMode) return;

    // The glows line up ahead of the hero, one screen apart, from the first enemy's distance.
    NhanVat* hero = state.controlledHero();
    const float heroX = hero ? hero->getPositionX() : 0;
    const float d = hero && !state.enemies.empty()
                        ? battle.Distance(hero->getPosition(), state.enemies.front()->getPosition())
                        : 0;
    const float facing = hero ? static_cast<float>(hero->getHuongHero()) : 0;
    const float width = eng::Director::getInstance()->visibleSize().width;
    float x = heroX + d * facing;
    for (eng::Sprite* glow : {specialGlow1, specialGlow2, specialGlow3, specialGlow4}) {
        glow->setPosition(x, position.y);
        x += width;
    }
    specialBand2->setPositionY(position.y);
    specialBand2->setVisible(true);
    specialBand2->runAction(eng::sequence(scaleToDesign(kBandOpen, {-1, 1}), eng::call([this] {
                                              darken();
                                              specialGlow3->setVisible(true);
                                              specialGlow4->setVisible(true);
                                          })));
}

void SkillButtons::darken() {
    darkOverlay->setVisible(true);
    darkOverlay->setOpacity(kShadeOpacity);
}

void SkillButtons::closeEffect() {
    auto putOut = eng::call([this] {
        for (eng::Node* node :
             {static_cast<eng::Node*>(darkOverlay), static_cast<eng::Node*>(specialGlow1),
              static_cast<eng::Node*>(specialGlow2)})
            node->setVisible(false);
        if (!state.wideMode) return;
        specialBand2->runAction(eng::sequence(scaleToDesign(kBandOpen, {-1, 0}), eng::call([this] {
                                                  specialBand2->setVisible(false);
                                                  specialGlow3->setVisible(false);
                                                  specialGlow4->setVisible(false);
                                              })));
    });
    specialBand->runAction(eng::sequence(putOut, scaleToDesign(kBandOpen, {1, 0}), eng::hide()));
}

void SkillButtons::ShowNameSkill(bool show) {
    if (show) {
        comboTitleLabel->stopAllActions();
        comboTitleLabel->setVisible(true);
        comboTitleLabel->runAction(eng::sequence(
            eng::spawn(eng::fadeTo(kTitleFadeIn, kTitleOpacity), scaleToDesign(kTitleZoom, 1.1f),
                       moveToDesign(kTitleZoom, kTitleAt)),
            eng::delay(kTitlePop), scaleToDesign(kTitlePop, 1.3f), scaleToDesign(kTitlePop, 1.1f),
            scaleToDesign(kTitleSettle, 1)));
        skillNameBar->runAction(eng::sequence(
            eng::delay(kNameBarWait),
            eng::spawn(eng::progressFromTo(kNameBarFill, 0, 100), eng::fadeIn(kNameBarFadeIn))));
        return;
    }
    skillNameBar->stopAllActions();
    comboTitleLabel->runAction(eng::sequence(
        eng::spawn(scaleToDesign(kTitleFadeOut, 1), eng::fadeOut(kTitleFadeOut)), eng::hide(),
        eng::call([this] { scaleAt(comboTitleLabel, kTitleRestScale); })));
    skillNameBar->runAction(eng::sequence(eng::delay(kNameBarCloseWait),
                                          eng::fadeOut(kNameBarFadeOut),
                                          eng::progressFromTo(kNameBarEmpty, 100, 0)));
}

// Nothing comes back while the skill lessons hold the buttons.
void SkillButtons::CheckMenuSkillAndTrans() {
    if (state.skillTutorialStep != SkillTutorialDone) return;
    const float ki = kiOf(state.controlledHero());
    if (ki >= kSkillKi && !state.roundTransition) bringBackSkillButton();
    battle.controls.restorePower([this, ki] {
        NhanVat* hero = state.controlledHero();
        if (ki >= kFullKi && hero && hero->getheroForm() != hero->GetMaxFormHero())
            battle.controls.blinkCoolDown();
    });
}

void SkillButtons::bringBackSkillButton() {
    skillButton->stopAllActions();
    skillButton->runAction(
        eng::sequence(eng::delay(kSkillBackWait),
                      eng::fadeTo(kSkillBackFade, static_cast<int>(battle.controls.buttonOpacity)),
                      eng::call([this] { showButton(skillButton, true); })));
}
