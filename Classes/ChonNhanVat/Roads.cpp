// The ways out of the hero-selection screen: the select button of the one-hero modes, the
// fight button of the team modes and the close button.
#include "ChonNhanVat/ChonNhanVat.h"
#include "ChuyenTrang/ChuyenTrang.h"
#include "DauDoiLoad/DauDoiLoad.h"
#include "DauTrum/DauTrum.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/ScreenHost.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "common/TutorialSteps.h"
#include "engine/runtime/Director.h"

namespace {
void replaceWith(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
}
}  // namespace

void ChonNhanVat::selectClick() {
    if (team.slots() > 0) {
        selectIntoTeam();
        return;
    }
    buttonFeedback(soundOn, kClickSound);
    openOneHeroRoad();
}

// The hero on show goes into the battle, or, from the home's hero button, into hero
// development, where the tutorial goes on with the equipment.
void ChonNhanVat::openOneHeroRoad() {
    const DataHero* hero = roster.onShow();
    if (!hero) return;
    const GameSettings settings;
    lastHeroName = hero->HeroName;
    if (!mode().battle()) {
        if (tutorialStep == TutorialPickHero) {
            tutorialStep = TutorialEquip;
            settings.set(kUserTutorial, tutorialStep);
        }
        settings.set(kUserLastHero, lastHeroName);
        settings.set(kUserIsCharacter, true);
        replaceWith(NhanVatLoad::createScene());
        return;
    }
    settings.set(kUserLastHero, lastHeroName);
    replaceWith(ChuyenTrang::createScene(false));
}

// The team battle picks its map first; the two-hero battles load at once. A boss fight has
// been paid at the boss selection, so the honors are written as they stand.
void ChonNhanVat::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    if (!team.full() || !team.hasRow()) return;
    if (mode().team()) {
        replaceWith(DauDoiLoad::createScene());
        return;
    }
    GameSettings().set(kUserHonors, honors);
    replaceWith(ChuyenTrang::createScene(false));
}

void ChonNhanVat::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    if (mode().boss())
        replaceWith(DauTrum::createScene());
    else
        replaceWith(TrangChu::createScene());
}
