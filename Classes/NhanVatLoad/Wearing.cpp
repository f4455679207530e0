// The six slot taps, wearing an item (the one worn in its slot comes off first) and taking one
// off, each written to the hero's and the item's rows.
#include "DuLieu/DatabaseSession.h"
#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/EquipmentPanel.h"
#include "NhanVatLoad/EquipmentSlots.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/TutorialSteps.h"

namespace {
constexpr const char* kWorn = "Yes";
constexpr const char* kInBag = "No";
constexpr const char* kNobody = "Unknow";
}  // namespace

void EquipmentPanel::slotClick(int slot) {
    const EquipmentSlot& s = kEquipmentSlots[slot];
    const bool tutorialPointer = slot == 0 && screen_.tutorialStep == TutorialEquipItem;
    screen_.buttonFeedback(kClickSound);
    resetSelect();
    const int worn = screen_.hero.*s.field;
    if (worn >= 1) {
        changeItemDetail(worn);
        getSortItem(s.type);
        listShowsAll = false;
        showButton(itemDropButton, true);
        itemDropButton->setPosition(setPostionSelect(slot));
        slotButtons[slot]->setEnabled(false);
        // A glove already worn leaves the tutorial nothing to point at.
        if (tutorialPointer && screen_.tutorialStep == TutorialEquipItem)
            screen_.tutorial.endMain();
        return;
    }
    if (selectedItem.ItemType == s.type && !listShowsAll) {
        getSortItem("All");
        listShowsAll = true;
    } else {
        getSortItem(s.type);
        listShowsAll = false;
    }
    if (sortedItems.empty()) {
        changeItemDetail(0);
        slotSelectFrame->setVisible(true);
        slotSelectFrame->setPosition(setPostionSelect(slot));
        itemPicture->setTexture(s.emptyArt);
        itemTypeLabel->setString(s.title);
    } else {
        showEntry(0);
        selectedListIndex = 0;
        changeItemDetail(sortedItems[0].ID);
    }
    if (tutorialPointer && screen_.tutorialStep == TutorialEquipItem)
        screen_.tutorial.pointAtFirstEquip();
}

void EquipmentPanel::equipItemClick() {
    screen_.playSound("SelectUpGrade.mp3");
    {
        DatabaseSession db;
        if (db) {
            Transaction transaction(*db);
            if (const int worn = getItemHeroIdByType(); worn != 0) dropItem(*db, worn);
            equipItem(*db);
            transaction.commit();
        }
    }
    refreshAfterWearing();
    QuangCao::TapTic();
    slotSelectFrame->setVisible(true);
    const int slot = slotOfType(selectedItem.ItemType);
    if (slot >= 0) slotButtons[slot]->setEnabled(false);
    showButton(itemDropButton, true);
}

void EquipmentPanel::dropItemClick() {
    screen_.playSound(kSelectSound);
    {
        DatabaseSession db;
        if (db) {
            Transaction transaction(*db);
            dropItem(*db, getItemHeroIdByType());
            transaction.commit();
        }
    }
    QuangCao::TapTic();
    showButton(itemDropButton, false);
    slotSelectFrame->setVisible(false);
    refreshAfterWearing();
    for (eng::MenuItemImage* slotButton : slotButtons) slotButton->setEnabled(true);
}

// The slots, the list from its first page, the hero's statistics and the box, from the copies
// that wearing or taking off has patched.
void EquipmentPanel::refreshAfterWearing() {
    resetUpStatHero();
    changeItemHero();
    itemPageView->removeAllPages();
    getSortItem(listShowsAll ? "All" : selectedItem.ItemType);
    resetUpgrade();
    screen_.heroPanel.showStats(screen_.hero);
    changeItemDetail(selectedItem.ID);
}

void EquipmentPanel::equipItem() {
    DatabaseSession db;
    if (db) equipItem(*db);
}

void EquipmentPanel::dropItem(int id) {
    DatabaseSession db;
    if (db) dropItem(*db, id);
}

// Wears the selected item on the current hero. An item no slot takes, or a current hero
// without a row, writes nothing, so the item stays in the bag.
void EquipmentPanel::equipItem(DuLieu& db) {
    const int slot = slotOfType(selectedItem.ItemType);
    const std::string& name = screen_.lastHeroName;
    if (slot < 0 || !screen_.heroHasRow()) return;
    const EquipmentSlot& s = kEquipmentSlots[slot];
    const std::string heroStatement =
        std::string("UPDATE DataHero SET ") + s.column +
        " = ? ,Atk = ? ,Def = ? ,Hp= ? ,Ki = ? ,Crit = ? WHERE ID = ?";
    for (DataItem& item : items) {
        if (item.ID != selectedItem.ID) continue;
        item.HeroUsed = name;
        item.Used = kWorn;
        for (DataHero& h : screen_.heroes) {
            if (h.HeroName != name) continue;
            for (int r = 0; r < kStatCount; ++r) h.*kHeroStat[r] += item.*kItemAdd[r];
            h.*s.field = item.ID;
            itemDropButton->setPosition(setPostionSelect(slot));
            screen_.hero = h;
            db.Execute(heroStatement, {item.ID, h.Atk, h.Def, h.Hp, h.Ki, h.Crit, h.ID});
        }
        db.Execute("UPDATE DataItem SET Used ='Yes' , HeroUsed= ? WHERE ID = ?", {name, item.ID});
    }
}

// Takes the item off the current hero into the bag; an ID no row has changes nothing.
void EquipmentPanel::dropItem(DuLieu& db, int id) {
    const std::string& name = screen_.lastHeroName;
    for (DataItem& item : items) {
        if (item.ID != id) continue;
        const int slot = slotOfType(item.ItemType);
        if (slot < 0) continue;
        const EquipmentSlot& s = kEquipmentSlots[slot];
        const std::string heroStatement =
            std::string("UPDATE DataHero SET ") + s.column +
            " = 0 ,Atk = ? , Def = ? ,Hp = ? ,Ki = ? ,Crit = ? WHERE HeroName = ?";
        for (DataHero& h : screen_.heroes) {
            if (h.HeroName != name) continue;
            for (int r = 0; r < kStatCount; ++r) h.*kHeroStat[r] -= item.*kItemAdd[r];
            h.*s.field = 0;
            db.Execute(heroStatement, {h.Atk, h.Def, h.Hp, h.Ki, h.Crit, name});
            screen_.hero = h;
        }
        item.Used = kInBag;
        item.HeroUsed = kNobody;
        db.Execute("UPDATE DataItem SET Used ='No' , HeroUsed='Unknow' WHERE ID = ?", {id});
    }
}
