#include <algorithm>

#include "CuaHang/BoxRolls.h"
#include "CuaHang/CuaHang.h"
#include "CuaHang/ShopGoods.h"
#include "CuaHang/ShopLook.h"
#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/NumberLimits.h"
#include "common/Payment.h"
#include "engine/core/Format.h"
#include "engine/services/Audio.h"

using namespace shop_look;

namespace {
// A recorded price or amount of the detail panel as a whole number.
long long wholeOf(float value) {
    return static_cast<long long>(value);
}

constexpr const char* kUpdateExpCount = "UPDATE DataExp SET Number = ? WHERE ID = ?";
}  // namespace

bool CuaHang::payGems(long long price) {
    const std::optional<int> left = balanceAfterPaying(gems, price);
    if (!left) return false;
    gems = *left;
    GameSettings().set(kUserGems, gems);
    return true;
}

void CuaHang::addGems(long long amount) {
    gems = clampToInt(gems + amount);
    GameSettings().set(kUserGems, gems);
}

void CuaHang::addHonors(long long amount) {
    honors = clampToInt(honors + amount);
    GameSettings().set(kUserHonors, honors);
}

// Only the honor, experience and item pages sell for gems or honors; the packs and the gem
// packs are real money, which buys nothing here. BUY pays for the detail shown, by the page
// that filled it: a page switched to under the panel (the page buttons come on 0.3 s after an
// opening detail) would otherwise sell its goods at the shown pack's price.
void CuaHang::buyClick() {
    buttonFeedback(soundOn, kClickSound);
    if (detailPage != kHonorPage && detailPage != kExpPage && detailPage != kItemPage) return;
    enableBt(false);
    detail.detailBuyButton->setEnabled(false);
    if (detailPage == kHonorPage)
        buyHonors();
    else if (detailPage == kExpPage)
        buyExpItem();
    else
        buyBox();
}

void CuaHang::buyHonors() {
    if (!payGems(wholeOf(detailPrice))) return shortOf(true);
    playButtonSound(soundOn, kPaidSound);
    addHonors(wholeOf(detailHonors));
    showBalances();
    bought();
}

// One more of the shown item in DataExp; the gems are paid with the row, or not at all.
void CuaHang::buyExpItem() {
    const int slot = std::max(0, shownSlot());
    DatabaseSession db;
    if (!db || slot >= static_cast<int>(expItems.size())) return;
    const std::optional<int> left = balanceAfterPaying(gems, wholeOf(detailPrice));
    if (!left) return shortOf(true);
    DataExp& row = expItems[slot];
    const int count = clampToInt(row.Number + wholeOf(detailHonors));
    Transaction transaction(*db);
    if (!db->Execute(kUpdateExpCount, {count, row.ID}) || !transaction.commit({{kUserGems, *left}}))
        return;
    playButtonSound(soundOn, kPaidSound);
    gems = *left;
    row.Number = count;
    gemsLabel->setString(eng::format("%d", gems));
    bought();
}

// A box is paid together with the item it holds, drawn and stored at the purchase, or not at
// all: its opening afterwards only shows the item, so a game ended between the two keeps both.
void CuaHang::buyBox() {
    DatabaseSession db;
    if (!db) return;
    const int slot = shownSlot();
    const bool inHonors = slot >= 0 && kItemBoxes[slot].currency == Currency::Honors;
    int& balance = inHonors ? honors : gems;
    const std::optional<int> left = balanceAfterPaying(balance, wholeOf(detailPrice));
    if (!left) return shortOf(!inHonors);
    Transaction transaction(*db);
    const std::string rarity = boxRarityRoll();
    const int star = boxStarRoll(slot < kGoodsSlots - 1 ? slot : kGoodsSlots - 1);
    if (!createItem(*db, rarity, star) ||
        !transaction.commit({{inHonors ? kUserHonors : kUserGems, *left}}))
        return;
    balance = *left;
    playButtonSound(soundOn, kPaidSound);
    showBalances();
    if (slot >= 0) box.setBoxPicture(kItemBoxes[slot].picture);
    randomBoxPending = true;
    bought();
}

void CuaHang::shortOf(bool gemsLacking) {
    playButtonSound(soundOn, kWarningSound);
    (gemsLacking ? gemsShort : honorsShort) = true;
    showNotify(true);
}

void CuaHang::bought() {
    buyDone = true;
    gemsShort = false;
    honorsShort = false;
    showDetail(false);
    showNotify(true);
}

void CuaHang::createNotify() {
    notice.create(
        this, popupMenu,
        [this] {
            return NoticeFlags{buyDone, gemsShort, honorsShort, fullGemsVideo, fullCoinsVideo};
        },
        [this] { okNotifyClick(); }, [this] { cancelNotifyClick(); });
}

void CuaHang::showNotify(bool open) {
    if (open) return notice.open();
    notice.close([this] {
        buyDone = gemsShort = honorsShort = false;
        fullGemsVideo = fullCoinsVideo = false;
    });
}

// The flags are still those of the notice: its closing clears them 0.15 s later.
void CuaHang::okNotifyClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
    if (randomBoxPending) return showRandom(true);
    if (fullGemsVideo || fullCoinsVideo) {
        playButtonSound(soundOn, kCollectSound);
        if (fullGemsVideo)
            gemsLabel->setString(eng::format("%d", gems));
        else
            honorsLabel->setString(eng::format("%d", honors));
        // A reward leaves the buttons as they were; a purchase made under its notice switched
        // them off, and only this OK turns them on again.
        if (!buyDone) return;
    }
    enableBt(true);
}

void CuaHang::cancelNotifyClick() {
    buttonFeedback(soundOn, kSelectSound);
    showNotify(false);
    enableBt(true);
}
