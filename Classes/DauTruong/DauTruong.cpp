#include "DauTruong/DauTruong.h"

#include "common/GameSettings.h"

bool DauTruong::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    return true;
}
