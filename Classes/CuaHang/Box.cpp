/*
 * Connects the shop scene to the box panels. createItem fills newItem and stores its row; after
 * that the display steps only read the member. A tap on the opened box uses up randomBoxPending
 * and flips to newItem, then one callback closes the box and a later one opens the item detail.
 */
#include "CuaHang/BoxRolls.h"
#include "CuaHang/CuaHang.h"
#include "CuaHang/ShopLook.h"
#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "QuangCao/ScreenHost.h"
#include "engine/core/Format.h"

using namespace shop_look;

void CuaHang::createItemDetail() {
    box.create(this, popupMenu, detail.detailCloseButton, [this] { randomItemClick(); });
}

void CuaHang::showRandom(bool show) {
    if (show) {
        dimmerSprite->setVisible(true);
        box.openBox();
        return;
    }
    box.closeBox([this] { dimmerSprite->setVisible(false); });
}

// Opens the paid box once: it shows the item drawn and stored with the purchase.
void CuaHang::randomItemClick() {
    // Cleared below before the flip starts, so a second tap does nothing.
    if (!randomBoxPending) return;
    buttonFeedback(soundOn, kOpenBoxSound);
    randomBoxPending = false;
    box.settleBox();
    box.itemDetailPicture->setTexture(newItem.ItemImage);
    box.flipTo(
        newItem.ItemImage, [this] { showRandom(false); }, [this] { showitemDetail(true); });
}

bool CuaHang::createItem(DuLieu& db, const std::string& rarity, int star) {
    // The leading :: calls the free function; the plain name is the member it fills.
    newItem = ::newItem(boxItemType(), star, rarity);
    return db.InsertRow(newItem);
}

void CuaHang::showitemDetail(bool show) {
    box.fillItem(newItem);
    if (show) {
        enableBt(false);
        dimmerSprite->setVisible(true);
        itemDetailOpen = true;
        box.openItem(newItem);
        return;
    }
    box.closeItem([this] {
        closeButton->setVisible(true);
        dimmerSprite->setVisible(false);
        itemDetailOpen = false;
    });
}
