#include "DauDoi/DauDoi.h"

#include "common/GameSettings.h"

eng::Scene* DauDoi::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    DauDoi* layer = eng::create<DauDoi>();
    if (!layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool DauDoi::init() {
    if (!Layer::init()) return false;
    const GameSettings store;
    soundOn = store.get(kUserMusic);
    modeGame = store.get(kUserModeGame);
    mapId = store.get(kUserLastTeamMap);
    return true;
}
