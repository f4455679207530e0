#include "CuaHang/BoxRolls.h"
#include "CuaHang/CuaHang.h"
#include "CuaHang/ShopGoods.h"
#include "CuaHang/ShopLook.h"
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

// Opens the paid box once: the item is drawn and stored at the tap, then shown.
void CuaHang::randomItemClick() {
    if (!randomBoxPending) return;
    buttonFeedback(soundOn, kOpenBoxSound);
    randomBoxPending = false;
    box.settleBox();
    const std::string rarity = boxRarityRoll();
    const int slot = shownSlot();
    createItem(rarity, boxStarRoll(slot < kGoodsSlots - 1 ? slot : kGoodsSlots - 1));
    box.flipTo(
        newItem.ItemImage, [this] { showRandom(false); }, [this] { showitemDetail(true); });
}

void CuaHang::createItem(const std::string& rarity, int star) {
    const std::string type = boxItemType();
    newItem = ::newItem(type, star, rarity);
    box.itemDetailPicture->setTexture(newItem.ItemImage);
    if (::createItem(type, star, rarity)) return;
    // The item could not be stored: its price goes back.
    const int slot = shownSlot();
    const long long price = static_cast<long long>(detailPrice);
    if (slot >= 0 && kItemBoxes[slot].currency == Currency::Honors)
        addHonors(price);
    else
        addGems(price);
    showBalances();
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
