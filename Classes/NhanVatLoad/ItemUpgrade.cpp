// The item upgrade of the detail box: the first tap shows the price and what one level adds,
// the second pays in honors and raises the item's level (and the hero's statistics when it is
// worn), up to its rarity's cap.
#include "DuLieu/DatabaseSession.h"
#include "ItemGenerator/ItemGenerator.h"
#include "NhanVatLoad/EquipmentPanel.h"
#include "NhanVatLoad/EquipmentSlots.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/ItemRules.h"
#include "common/Payment.h"
#include "common/TutorialSteps.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// One level adds the one-star bonuses of the item's type and rarity, whatever its star.
constexpr int kStepStar = 1;

// The caption and the price icon move left as the price grows.
struct PricePlace {
    int below;
    float captionX;
    float iconX;
};
constexpr PricePlace kPricePlaces[] = {{1000, -140, -75}, {10000, -150, -70}};
constexpr PricePlace kLargePricePlace = {0, -155, -55};

const PricePlace& pricePlace(int price) {
    for (const PricePlace& place : kPricePlaces)
        if (price < place.below) return place;
    return kLargePricePlace;
}

}  // namespace

bool EquipmentPanel::checkUpgradeItem() const {
    const std::optional<int> cap = itemLevelCap(selectedItem.ItemLv);
    return !cap || selectedItem.UpLv < *cap;
}

int EquipmentPanel::getcostUp() const {
    return itemLevelPrice(selectedItem);
}

void EquipmentPanel::setShowItemUp(bool atk, bool def, bool hp, bool ki, bool crit) {
    const bool shown[kStatCount] = {atk, def, hp, ki, crit};
    for (int r = 0; r < kStatCount; ++r) detailIncrements[r]->setVisible(shown[r]);
}

void EquipmentPanel::resetUpgrade() {
    upgradeIncrements = {};
    setShowItemUp(false, false, false, false, false);
}

void EquipmentPanel::changeItemAdd() {
    upgradeIncrements = {};
    setShowItemUp(true, true, true, true, true);
    if (slotOfType(selectedItem.ItemType) >= 0) {
        const ItemStats step = itemBaseStats(selectedItem.ItemType, kStepStar, selectedItem.ItemLv);
        upgradeIncrements = {step.AtkAdd, step.DefAdd, step.HpAdd, step.KiAdd, step.CritAdd};
        // A rarity the rows do not know grants all five.
        const std::optional<ItemStatRows> rows =
            itemStatRows(selectedItem.ItemType, selectedItem.ItemLv);
        std::array<bool, kItemStatRows> granted{true, true, true, true, true};
        if (rows) granted = rows->shown;
        setShowItemUp(granted[kAtkRow], granted[kDefRow], granted[kHpRow], granted[kKiRow],
                      granted[kCritRow]);
        if (selectedItem.ID == wornIdOfType(selectedItem.ItemType))
            for (int r = 0; r < kStatCount; ++r)
                if (granted[r]) statPreview.*kStatValue[r] = 0;
    }
    for (int r = 0; r < kStatCount; ++r) {
        detailIncrements[r]->setString(statAddText(r, upgradeIncrements.*kStatValue[r]));
        statPreview.*kStatValue[r] += upgradeIncrements.*kStatValue[r];
    }
    changeDataHeroAdd();
}

void EquipmentPanel::showUpgradePrice() {
    screen_.playSound(kClickSound);
    upgradeCaption->setString(eng::format("%d", upgradePrice));
    upgradePriceIcon->setVisible(true);
    changeItemAdd();
    const PricePlace& place = pricePlace(upgradePrice);
    upgradeCaption->setPositionX(eng::designPoint(place.captionX, 0).x);
    upgradePriceIcon->setPositionX(eng::designPoint(place.iconX, 0).x);
}

void EquipmentPanel::upgradeClick() {
    QuangCao::TapTic();
    if (!upgradePriceIcon->isVisible()) {
        showUpgradePrice();
        return;
    }
    payUpgrade();
    changeItemDetail(selectedItem.ID);
}

// Short of honors, or without the database, nothing is paid and nothing changes; the honors are
// paid with the item's row, or not at all.
void EquipmentPanel::payUpgrade() {
    const std::optional<int> left = balanceAfterPaying(screen_.honors, upgradePrice);
    if (!left) {
        screen_.playSound("Warning.mp3");
        screen_.honorsShortNotice = true;
        screen_.showNotify(true);
        return;
    }
    DatabaseSession db;
    if (!db) return;
    screen_.playSound("PaidCoin.mp3");
    const DataItem itemKept = selectedItem;
    const DataHero heroKept = screen_.hero;
    Transaction transaction(*db);
    upgradeItem(*db);
    if (transaction.commit({{kUserHonors, *left}}))
        screen_.setHonors(*left);
    else
        showKept(itemKept, heroKept);
    if (screen_.tutorialStep == TutorialUpgradeItem) screen_.tutorial.endMain();
}

// An upgrade whose rows could not be kept (the failure is reported): the item and the hero show
// as they were kept before it.
void EquipmentPanel::showKept(const DataItem& item, const DataHero& hero) {
    selectedItem = item;
    for (std::vector<DataItem>* list : {&items, &sortedItems})
        for (DataItem& listed : *list)
            if (listed.ID == item.ID) listed = item;
    screen_.hero = hero;
    screen_.patchHeroRow();
    screen_.heroPanel.showStats(hero);
}

void EquipmentPanel::upgradeItem() {
    DatabaseSession db;
    if (db) upgradeItem(*db);
}

void EquipmentPanel::upgradeItem(DuLieu& db) {
    for (int r = 0; r < kStatCount; ++r)
        selectedItem.*kItemAdd[r] += upgradeIncrements.*kStatValue[r];
    selectedItem.UpLv += 1;
    for (std::vector<DataItem>* list : {&items, &sortedItems})
        for (DataItem& item : *list)
            if (item.ID == selectedItem.ID) item = selectedItem;
    const DataItem& i = selectedItem;
    db.Execute(
        "UPDATE DataItem SET  AtkAdd = ?  ,  DefAdd = ?  ,  HpAdd = ?   ,  KiAdd = ?   ,  "
        "CritAdd = ? ,  UpLv = ?       WHERE ID = ?",
        {i.AtkAdd, i.DefAdd, i.HpAdd, i.KiAdd, i.CritAdd, i.UpLv, i.ID});
    DataHero& hero = screen_.hero;
    if (i.HeroUsed == screen_.lastHeroName) {
        for (int r = 0; r < kStatCount; ++r) hero.*kHeroStat[r] += statPreview.*kStatValue[r];
        screen_.patchHeroRow();
        db.Execute(
            "UPDATE DataHero SET  Atk = ?  ,  Def = ?  ,  Hp = ?   ,  Ki = ?   ,  Crit = ? "
            "   WHERE ID = ?  ",
            {hero.Atk, hero.Def, hero.Hp, hero.Ki, hero.Crit, hero.ID});
    }
    screen_.heroPanel.showStats(hero);
}
