#include "DauDoiLoad/DauDoiLoad.h"

#include "common/GameSettings.h"

bool DauDoiLoad::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gemsBalance = settings.get(kUserGems);
    honorsBalance = settings.get(kUserHonors);
    selectedMapId = settings.get(kUserLastTeamMap);
    return true;
}
