// The battle's touch handlers and the looks of the controls. For now the listener claims every
// touch and does nothing with it; the pad, the defend and power sprites, the buttons' looks and
// the action bar come with the touch controls.
#include "KieuChoi/KieuChoi.h"

bool BattleControls::onTouchBegan(const eng::Touch&) {
    return true;
}

void BattleControls::onTouchMoved(const eng::Touch&) {}

void BattleControls::onTouchEnded(const eng::Touch&) {}

void BattleControls::ShowPadMove(bool) {}

void BattleControls::ShowActionButton(bool) {}

void BattleControls::ShowActionBar(bool) {}
