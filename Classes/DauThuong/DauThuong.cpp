#include "DauThuong/DauThuong.h"

#include "common/GameSettings.h"

bool DauThuong::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    selectedMapId = settings.get(kUserLastFreeMap);
    return true;
}
