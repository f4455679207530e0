#include "KetThuc/KetThuc.h"

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

bool KetThuc::init() {
    if (!Scene::init()) return false;
    const eng::Settings& store = eng::Settings::shared();
    soundOn = store.getBool(kUserMusic);
    modeGame = store.getInt(kUserModeGame);
    winStar = store.getInt(kUserWinStar);
    doubleReward = store.getInt(kUserDoubleReward);
    return true;
}
