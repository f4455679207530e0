#include "TrangChu/TrangChu.h"

#include "common/GameSettings.h"

bool TrangChu::init() {
    if (!Scene::init()) return false;
    const GameSettings store;
    soundOn = store.get(kUserMusic);
    tutorialStep = store.get(kUserTutorial);
    gems = store.get(kUserGems);
    honors = store.get(kUserHonors);
    modeGame = store.get(kUserModeGame);
    lastHeroName = store.get(kUserLastHero);
    return true;
}
