/*
 * Copies stored settings into scene fields, such as the soundOn that randomItemClick reads.
 */
#include "KetThuc/KetThuc.h"

#include "common/GameSettings.h"

bool KetThuc::init() {
    // On failure the fields keep their defaults.
    if (!Scene::init()) return false;
    const GameSettings store;
    soundOn = store.get(kUserMusic);
    modeGame = store.get(kUserModeGame);
    winStar = store.get(kUserWinStar);
    doubleReward = store.get(kUserDoubleReward);
    return true;
}
