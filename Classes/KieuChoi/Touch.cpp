// The battle's touch handlers. For now the listener claims every touch and does nothing with
// it; the pad, the defend and power sprites and the action bar come with the touch controls.
#include "KieuChoi/KieuChoi.h"

bool BattleControls::onTouchBegan(const eng::Touch&) {
    return true;
}

void BattleControls::onTouchMoved(const eng::Touch&) {}

void BattleControls::onTouchEnded(const eng::Touch&) {}

void BattleControls::ShowActionBar(bool) {}
