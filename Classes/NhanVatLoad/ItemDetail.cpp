// The item-detail box: the item's picture, type, level and values, its stat rows, and the
// preview of what wearing it, taking it off or upgrading it does to the hero.
#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/EquipmentPanel.h"
#include "NhanVatLoad/EquipmentSlots.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/ItemRules.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// The cap shown when itemLevelCap has none for the item's ItemLv: an item at UpLv 3 then reads
// "Lv.3/10".
constexpr int kOtherCap = 10;
// Design y of the row in place 0. Each further place lies kRowStep lower, so place 1 is at 125 and
// place 4 at 50.
constexpr float kTopRowY = 150;
constexpr float kRowStep = 25;
constexpr float kUpgradeCaptionX = -160;

}  // namespace

// Every call first clears the previous item's price, offer and hero preview, so each path below
// only sets what differs. Id 0 means no item: all five rows show dashes and the method returns
// before any lookup.
void EquipmentPanel::changeItemDetail(int id) {
    upgradePrice = 0;
    resetUpStatHero();
    upgradeCaption->setString("UPGRADE");
    upgradeCaption->setPositionX(eng::designPoint(kUpgradeCaptionX, 0).x);
    upgradePriceIcon->setVisible(false);
    upgradeOffered = false;

    if (id == 0) {
        resetUpgrade();
        itemLevelLabel->setString("Lv.0/10");
        for (int r = 0; r < kStatCount; ++r) {
            detailValues[r]->setString("----");
            detailCaptions[r]->setVisible(true);
            detailValues[r]->setVisible(true);
        }
        fullUpgradeLabel->setString("No Item");
        fullUpgradeLabel->setVisible(true);
        showButton(upgradeButton, false);
        upgradeCaption->setVisible(false);
        return;
    }

    // The selection has to be set first: the upgrade check, the type text and the cost below are
    // called without an id.
    selectedItem = getItembyId(id);
    // The upgrade check comes before the name test, so an item that fails it reads "Full Upgrade"
    // even when it is named "Slots". One named "Slots" that passes gets neither button nor notice.
    if (!checkUpgradeItem()) {
        showButton(upgradeButton, false);
        upgradeCaption->setVisible(false);
        resetUpgrade();
        fullUpgradeLabel->setString("Full Upgrade");
        fullUpgradeLabel->setVisible(true);
    } else if (selectedItem.ItemName == "Slots") {
        showButton(upgradeButton, false);
        upgradeCaption->setVisible(false);
        fullUpgradeLabel->setVisible(false);
        resetUpgrade();
    } else {
        upgradeOffered = true;
        showButton(upgradeButton, true);
        fullUpgradeLabel->setVisible(false);
        upgradeCaption->setVisible(true);
    }

    itemPicture->setTexture(selectedItem.ItemImage);
    itemTypeLabel->setString(getItemType());
    itemLevelLabel->setString(eng::format("Lv.%d/%d", selectedItem.UpLv,
                                          itemLevelCap(selectedItem.ItemLv).value_or(kOtherCap)));
    for (int r = 0; r < kStatCount; ++r)
        detailValues[r]->setString(statAddText(r, selectedItem.*kItemAdd[r]));

    // Stays a default record when the type has no slot or the hero's field is below 1;
    // setHeroAddText takes an ID of 0 as nothing worn.
    DataItem worn;
    const int slot = slotOfType(selectedItem.ItemType);
    // A negative slot would index outside kEquipmentSlots. For such a type the stat rows also keep
    // their earlier layout.
    if (slot >= 0) {
        showItemRows(selectedItem);
        const int wornId = screen_.hero.*kEquipmentSlots[slot].field;
        if (wornId >= 1) worn = getItembyId(wornId);
        if (!listShowsAll) {
            slotSelectFrame->setVisible(true);
            slotSelectFrame->setPosition(setPostionSelect(slot));
        }
    }
    // The order matters: the first call fills statPreview and the second draws it.
    setHeroAddText(worn);
    changeDataHeroAdd();
    upgradePrice = getcostUp();
}

// The rows the item's rarity grants, on top in the type's order; an unknown rarity leaves them.
void EquipmentPanel::showItemRows(const DataItem& item) {
    const std::optional<ItemStatRows> rows = itemStatRows(item.ItemType, item.ItemLv);
    if (!rows) return;
    const auto& s = rows->shown;
    setShowItemText(s[kAtkRow], s[kDefRow], s[kHpRow], s[kKiRow], s[kCritRow]);
    // Turns a row's place into its height: place 2 gives 150 - 25 * 2 = 100.
    auto y = [&](int row) { return kTopRowY - kRowStep * static_cast<float>(rows->place[row]); };
    setPostionText(y(kAtkRow), y(kDefRow), y(kHpRow), y(kKiRow), y(kCritRow));
}

// The arguments must follow the row order of the label vectors. Increments are not switched here,
// only captions and values.
void EquipmentPanel::setShowItemText(bool atk, bool def, bool hp, bool ki, bool crit) {
    const bool shown[kStatCount] = {atk, def, hp, ki, crit};
    for (int r = 0; r < kStatCount; ++r) {
        detailCaptions[r]->setVisible(shown[r]);
        detailValues[r]->setVisible(shown[r]);
    }
}

void EquipmentPanel::setPostionText(float atk, float def, float hp, float ki, float crit) {
    const float ys[kStatCount] = {atk, def, hp, ki, crit};
    for (int r = 0; r < kStatCount; ++r) {
        // Only y is taken from the converted point, so the 0 passed for x has no effect.
        // Increments move along with their row even while hidden.
        const float y = eng::designPoint(0, ys[r]).y;
        for (eng::Label* label : {detailCaptions[r], detailValues[r], detailIncrements[r]})
            label->setPositionY(y);
    }
}

// The item worn in the slot counts against the shown one: taking the worn item off loses its
// adds, another item gains the difference, an empty slot gains the item's adds.
void EquipmentPanel::setHeroAddText(const DataItem& worn) {
    for (int r = 0; r < kStatCount; ++r) {
        const float a = selectedItem.*kItemAdd[r];
        const float b = worn.*kItemAdd[r];
        // With an add of 30 on the shown item: nothing worn gives +30, another item with 20 gives
        // +10, and the same item worn gives 30 - 60 = -30, the loss of taking it off.
        float preview = a;
        if (worn.ID == selectedItem.ID)
            preview = a - 2 * b;
        else if (worn.ID != 0)
            preview = a - b;
        statPreview.*kStatValue[r] = preview;
    }
}

void EquipmentPanel::changeDataHeroAdd() {
    screen_.heroPanel.showStatChange(statPreview);
}

// Figures and display are cleared together; showStatChange passes over zeros, so rows left visible
// here would carry into the next item's preview.
void EquipmentPanel::resetUpStatHero() {
    statPreview = {};
    screen_.heroPanel.hideIncrements();
}

void EquipmentPanel::resetSelect() {
    showButton(itemDropButton, false);
    slotSelectFrame->setVisible(false);
    // Every slot button is enabled again, whichever slot was chosen before.
    for (eng::MenuItemImage* slot : slotButtons) slot->setEnabled(true);
    hideEntries();
}
