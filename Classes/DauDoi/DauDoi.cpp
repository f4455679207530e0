#include "DauDoi/DauDoi.h"

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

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
    const eng::Settings& store = eng::Settings::shared();
    soundOn = store.getBool(kUserMusic);
    modeGame = store.getInt(kUserModeGame);
    mapId = store.getInt(kUserLastTeamMap);
    return true;
}
