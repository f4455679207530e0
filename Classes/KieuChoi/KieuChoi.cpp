/*
 * Puts a battle layer into a new scene and fills the layer's fields from the stored settings once
 * the base set-up succeeds.
 */
#include "KieuChoi/KieuChoi.h"

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

eng::Scene* KieuChoi::createScene() {
    eng::Scene* scene = eng::Scene::create();
    // If no layer is made, the scene is returned empty.
    if (KieuChoi* layer = eng::create<KieuChoi>()) scene->addChild(layer);
    return scene;
}

bool KieuChoi::init() {
    if (!Layer::init()) return false;
    readSettings();
    return true;
}

void KieuChoi::readSettings() {
    const eng::Settings& store = eng::Settings::shared();
    soundOn = store.getBool(kUserMusic);
    lastHeroName = store.getString(kUserLastHero);
    modeGame = store.getInt(kUserModeGame);
    tutorialStep = store.getInt(kUserTutorial);
    skillTutorialStep = store.getInt(kUserTutUseSkill);
    // Above mode 5 neither test matches, so mapId keeps its earlier value.
    if (modeGame < 5) mapId = store.getInt(kUserLastStoryMap);
    if (modeGame == 5) mapId = store.getInt(kUserLastFreeMap);
    // Modes 5 and 7 give true, 4 and 6 false.
    wideMode = modeGame > 4 && modeGame != 6;
}
