/*
 * Starts the scene by copying the saved settings into its fields, and gives up at once when the
 * base scene's init fails.
 */
#include "NhanVatLoad/NhanVatLoad.h"

#include "common/GameSettings.h"

bool NhanVatLoad::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    tutSkillStep = settings.get(kUserTutSkill);
    tutExpStep = settings.get(kUserTutExp);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    lastHeroName = settings.get(kUserLastHero);
    return true;
}
