/*
 * Loads the saved sound flag, tutorial steps and balances into the scene's fields; createResources
 * later prints gems and honors from them.
 */
#include "HomDo/HomDo.h"

#include "common/GameSettings.h"

bool HomDo::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutItemStep = settings.get(kUserTutItem);
    tutCraftStep = settings.get(kUserTutCraftItem);
    tutMixStep = settings.get(kUserTutMixItem);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    return true;
}
