/*
 * Turns a slot of the current page into what the detail panel shows and into the numbers the shop
 * records for a purchase. changeDetail takes the page from flaggedPage, detailOf picks that page's
 * builder, and the Detail it returns is both shown and copied into the detail members. Filling and
 * opening are separate steps, changeDetail and showDetail, and createDetail has to build the nodes
 * before either. Opening switches the page buttons off, and closeDetailClick switches them on
 * again.
 */
#include "CuaHang/CuaHang.h"
#include "CuaHang/PackRule.h"
#include "CuaHang/ShopGoods.h"
#include "CuaHang/ShopLook.h"
#include "QuangCao/ScreenHost.h"
#include "engine/core/Format.h"

using namespace shop_look;

namespace {
// Where the currency icons of rows 1 and 2 stand: further right for the larger amounts.
float wideRowsIconX(int slot) {
    return slot < 3 ? 70.0f : 95.0f;
}
// These tables are indexed by slot, so they must keep the slots' order; an entry left out would
// become 0 without a compile error.
constexpr float kHonorPriceIconX[kGoodsSlots] = {50, 70, 70, 70, 95, 95};
constexpr float kExpPriceIconX[kGoodsSlots] = {30, 55, 55, 75, 75, 100};
constexpr float kBoxPriceIconX[kGoodsSlots] = {75, 100, 100, 75, 75, 100};
constexpr float kPackIconX = 100;
constexpr float kPackValueX = 5;

// What the panel shows of a slot, and what the shop records of it: the first row's number, the
// second row's number, the price.
struct Detail {
    DetailContent content;
    // The names fit only some pages. On the honor page gems holds the honors sold and honors the
    // total with bonus, while price is in dollars, gems or honors depending on the goods.
    float gems, honors, price;
};

std::string whole(int n) {
    return eng::format("%d", n);
}
std::string dollars(float price) {
    return eng::format("%0.2f$", price);
}

// The pack page's two packs the panel shows; the slot does not matter.
std::optional<Detail> packDetail(const std::string& key) {
    if (key == kDailyBonusPack)
        return Detail{{"dailyReward.png",
                       {{{"Bonus", "250", kGreen, kGemIcon, kPackIconX},
                         {"30Day", "100", kGreen, kGemIcon, kPackIconX},
                         {nullptr, dollars(packPrice(key)), kPink}}},
                       false,
                       kPackValueX},
                      250,
                      100,
                      packPrice(key)};
    // The first row is text only, so 0 is recorded for it and the 250 gems of row 2 land in
    // honors.
    if (key == kRemoveAdsPack)
        return Detail{{"noAds.png",
                       {{{"Remove Ads", "", kGreen},
                         {"Bonus", "250", kGreen, kGemIcon, kPackIconX},
                         {nullptr, dollars(packPrice(key)), kPink}}},
                       false,
                       kPackValueX},
                      0,
                      250,
                      packPrice(key)};
    return std::nullopt;
}

// The slot indexes the table directly and relies on changeDetail having limited it to 0 to 5. Sale
// is the amount without the bonus and Total adds it: an amount of 500 with a bonus of 150 reads
// 500 and 650.
Detail gemDetail(int slot) {
    const GemPack& p = kGemPacks[slot];
    const float x = wideRowsIconX(slot);
    return {{p.picture,
             {{{"Sale", whole(p.amount), kGreen, kGemIcon, x},
               {"Total", whole(p.amount + p.bonus), kGreen, kGemIcon, x},
               {nullptr, dollars(p.price), kPink}}},
             true},
            static_cast<float>(p.amount),
            static_cast<float>(p.amount + p.bonus),
            p.price};
}

Detail honorDetail(int slot) {
    const HonorPack& p = kHonorPacks[slot];
    const float x = wideRowsIconX(slot);
    return {{p.picture,
             {{{"Sale", whole(p.honors), kYellow, kHonorIcon, x},
               {"Total", whole(p.honors + p.bonus), kYellow, kHonorIcon, x},
               {nullptr, whole(p.gemPrice), kGreen, kGemIcon, kHonorPriceIconX[slot]}}}},
            static_cast<float>(p.honors),
            static_cast<float>(p.honors + p.bonus),
            static_cast<float>(p.gemPrice)};
}

// The slot row reads "01" on the panel but is recorded as the number 1.
Detail expDetail(int slot) {
    const ExpGood& g = kExpGoods[slot];
    return {{g.picture,
             {{{"Exp", whole(g.experience), kCombo},
               {"Slot", eng::format("0%d", 1), kGreen},
               {nullptr, whole(g.gemPrice), kGreen, kGemIcon, kExpPriceIconX[slot]}}}},
            static_cast<float>(g.experience),
            1,
            static_cast<float>(g.gemPrice)};
}

// Font and icon of the price row follow the box's currency; the recorded price is a bare number
// and does not say which currency it is in.
Detail boxDetail(int slot) {
    const ItemBox& b = kItemBoxes[slot];
    return {{b.picture,
             {{{"Random Item", "", kCombo},
               {"Level", b.name, kGreen},
               {nullptr, whole(b.price), currencyFont(b.currency), currencyIcon(b.currency),
                kBoxPriceIconX[slot]}}}},
            0,
            1,
            static_cast<float>(b.price)};
}

// The panel's contents for a slot of a page; none for a pack without a detail or no page.
std::optional<Detail> detailOf(int page, int slot, const std::string& packKey) {
    // Only the pack page looks at packKey, and only the other four pages look at the slot.
    switch (page) {
        case kPackPage:
            return packDetail(packKey);
        case kGemPage:
            return gemDetail(slot);
        case kHonorPage:
            return honorDetail(slot);
        case kExpPage:
            return expDetail(slot);
        case kItemPage:
            return boxDetail(slot);
        default:
            return std::nullopt;
    }
}
}  // namespace

void CuaHang::createDetail() {
    detail.create(
        this, detailMenu, [this] { buyClick(); }, [this] { closeDetailClick(); });
}

void CuaHang::ResetIsItem() {
    isItem1 = isItem2 = isItem3 = isItem4 = isItem5 = isItem6 = false;
}

void CuaHang::setSlotFlag(int slot) {
    // The order here must match the array in shownSlot, or a flag set for one slot would be read
    // back as another.
    bool* const flags[] = {&isItem1, &isItem2, &isItem3, &isItem4, &isItem5, &isItem6};
    if (slot >= 0 && slot < kGoodsSlots) *flags[slot] = true;
}

int CuaHang::shownSlot() const {
    const bool flags[] = {isItem1, isItem2, isItem3, isItem4, isItem5, isItem6};
    for (int slot = 0; slot < kGoodsSlots; ++slot)
        if (flags[slot]) return slot;
    return -1;
}

void CuaHang::changeDetail(int slot) {
    // Everything is cleared before the checks, so a bad slot or a pack without a detail leaves no
    // slot flag and detailPage at -1. The recorded numbers keep their earlier values then, and
    // only detailPage tells that they belong to nothing.
    detail.resetRows();
    ResetIsItem();
    detailPage = -1;
    if (slot < 0 || slot >= kGoodsSlots) return;
    const int page = flaggedPage();
    const std::optional<Detail> shown = detailOf(page, slot, selectedPackName);
    if (!shown) return;
    detail.show(shown->content);
    // Packs are told apart by selectedPackName, so on the pack page the slot flags stay clear and
    // shownSlot gives -1.
    if (page != kPackPage) setSlotFlag(slot);
    detailPage = page;
    detailGems = shown->gems;
    detailHonors = shown->honors;
    detailPrice = shown->price;
}

int CuaHang::flaggedPage() const {
    // The index is returned as the page number, so the order must follow the page constants: with
    // only onHonorPage set the result is 2.
    const bool flags[kShopPages] = {onPackPage, onGemPage, onHonorPage, onExpPage, onItemPage};
    for (int page = 0; page < kShopPages; ++page)
        if (flags[page]) return page;
    return -1;
}

void CuaHang::showDetail(bool open) {
    if (open) {
        enableBt(false);
        dimmerSprite->setVisible(true);
        // The dimmer shows at once, but the scene's close button stays until the panel's contents
        // appear. On closing, both are restored only after the panel has shrunk.
        detail.open([this] { closeButton->setVisible(false); });
        return;
    }
    detail.close([this] {
        closeButton->setVisible(true);
        dimmerSprite->setVisible(false);
    });
}

// One handler serves both the goods detail and the item detail; itemDetailOpen decides which of
// them closes. showDetail(false) does not switch the page buttons back on, so that is done here,
// without waiting for the shrinking to end.
void CuaHang::closeDetailClick() {
    buttonFeedback(soundOn, kSelectSound);
    if (itemDetailOpen)
        showitemDetail(false);
    else
        showDetail(false);
    enableBt(true);
}
