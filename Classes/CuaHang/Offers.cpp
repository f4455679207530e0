/*
 * Wires the shop to its two popups, the pack offer and the holiday offer. Opening one shows the
 * dimmer and disables the page under it; closing puts the dimmer away from the popup's closing
 * callback. createSuperPack and createSpecOffer must run before their popup is opened.
 */
#include "CuaHang/CuaHang.h"
#include "QuangCao/ScreenHost.h"

// Real money buys nothing here: OK on either popup only closes it, as Cancel does.

void CuaHang::createSuperPack() {
    offer.create(
        this, popupMenu, [this] { okSuperClick(); }, [this] { cancelSuperClick(); });
}

void CuaHang::showSuperOffer(bool open) {
    if (open) {
        dimmerSprite->setVisible(true);
        enableBt(false);
        offer.open(selectedPackName);
        return;
    }
    // The dimmer waits for the panel to finish shrinking, so it does not vanish behind a popup
    // still on screen.
    offer.close([this] { dimmerSprite->setVisible(false); });
}

void CuaHang::cancelSuperClick() {
    buttonFeedback(soundOn, kSelectSound);
    showSuperOffer(false);
    enableBt(true);
}

void CuaHang::okSuperClick() {
    buttonFeedback(soundOn, kClickSound);
    showSuperOffer(false);
    enableBt(true);
}

void CuaHang::createSpecOffer() {
    holiday.create(
        this, popupMenu, [this] { okSpecClick(); }, [this] { cancelSpecClick(); });
}

void CuaHang::showSpecOffer(bool open) {
    if (open) {
        dimmerSprite->setVisible(true);
        enableBt(false);
        holiday.open();
        return;
    }
    holiday.close([this] { dimmerSprite->setVisible(false); });
}

void CuaHang::cancelSpecClick() {
    buttonFeedback(soundOn, kSelectSound);
    showSpecOffer(false);
    enableBt(true);
}

void CuaHang::okSpecClick() {
    buttonFeedback(soundOn, kClickSound);
    showSpecOffer(false);
    enableBt(true);
}
