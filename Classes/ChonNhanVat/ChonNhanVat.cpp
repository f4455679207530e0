/*
 * Copies the stored player settings into the scene's fields; when the base init fails they keep
 * their defaults and creation fails.
 */
#include "ChonNhanVat/ChonNhanVat.h"

#include "common/GameSettings.h"

bool ChonNhanVat::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutorialStep = settings.get(kUserTutorial);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    modeGame = settings.get(kUserModeGame);
    lastHeroName = settings.get(kUserLastHero);
    return true;
}
