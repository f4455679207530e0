#include "CotTruyen/CotTruyen.h"

#include "common/GameSettings.h"

bool CotTruyen::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    storyMapId = settings.get(kUserLastStoryMap);
    return true;
}
