#include "TrangChu/TrangChu.h"

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

bool TrangChu::init() {
    if (!Scene::init()) return false;
    const eng::Settings& store = eng::Settings::shared();
    soundOn = store.getBool(kUserMusic);
    tutorialStep = store.getInt(kUserTutorial);
    gems = store.getInt(kUserGems);
    honors = store.getInt(kUserHonors);
    modeGame = store.getInt(kUserModeGame);
    lastHeroName = store.getString(kUserLastHero);
    return true;
}
