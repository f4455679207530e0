// The ways out of the hero-selection screen: the select button of the one-hero modes, the
// fight button of the team modes and the close button.
#include "ChonNhanVat/ChonNhanVat.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/TutorialSteps.h"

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
        openScreen(Screen::HeroDevelopment);
        return;
    }
    settings.set(kUserLastHero, lastHeroName);
    openScreen(Screen::Loading, /*battleEnded=*/false);
}

// The team battle picks its map first; the two-hero battles load at once. A boss fight has
// been paid at the boss selection, so the honors are written as they stand.
void ChonNhanVat::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    if (!team.full() || !team.hasRow()) return;
    if (mode().team()) {
        openScreen(Screen::TeamMaps);
        return;
    }
    GameSettings().set(kUserHonors, honors);
    openScreen(Screen::Loading, /*battleEnded=*/false);
}

void ChonNhanVat::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    if (mode().boss())
        openScreen(Screen::BossSelection);
    else
        openScreen(Screen::Home);
}
