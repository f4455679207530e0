#include "DauTrum/DauTrum.h"

#include "common/GameSettings.h"

bool DauTrum::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    modeGame = settings.get(kUserModeGame);
    return true;
}
