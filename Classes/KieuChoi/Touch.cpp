// The battle's touch controls. For now the listener claims every touch and does nothing with
// it; the pad, the defend and power sprites and the action bar come with the touch controls.
#include "KieuChoi/KieuChoi.h"

bool KieuChoi::onTouchBegan(const eng::Touch&) {
    return true;
}

void KieuChoi::onTouchMoved(const eng::Touch&) {}

void KieuChoi::onTouchEnded(const eng::Touch&) {}

void KieuChoi::ShowActionBar(bool) {}
