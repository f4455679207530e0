// Selling: marking listed items, the received total, the sell and clear buttons, and the sale
// itself, all marked rows deleted in one transaction that pays the honors with them.
#include <algorithm>

#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "HomDo/InventoryRules.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "engine/core/Format.h"

namespace {
constexpr const char* kDeleteItem = "DELETE FROM DataItem WHERE ID = ?";

// Honors stop at the int range: a damaged store's balance or level never wraps a sum round.
int honorsSum(int a, int b) {
    return eng::truncToInt(static_cast<double>(a) + b);
}
}  // namespace

int HomDo::setSellItem() const {
    return salePrice(selectedItem);
}

void HomDo::sellItem() {
    const int id = selectedItem.ID;
    const bool marked = checkItemIdSelect(id);
    if (marked) {
        deleteSelect(id);
        saleTotal = honorsSum(saleTotal, -setSellItem());
    } else {
        selectedIds.push_back(id);
        saleTotal = honorsSum(saleTotal, setSellItem());
    }
    if (selectedIndex < static_cast<int>(cellMarkers.size()))
        cellMarkers[selectedIndex]->setVisible(!marked);
    receivedLabel->setString(eng::format("%d", saleTotal));
}

void HomDo::sellClick() {
    if (selectedIds.empty()) return;
    playSound("Warning.mp3");
    QuangCao::TapTic();
    noticeOpen = true;
    noticeLine1->setString("Do You Want Sell Items?");
    noticeLine2->setString("Are You Sure ?");
    showNotify(true);
    if (tutItemStep == 2) endItemTutorial();
}

void HomDo::clearClick() {
    playSound("BtClick.mp3");
    QuangCao::TapTic();
    saleTotal = 0;
    receivedLabel->setString("0");
    selectedIds.clear();
    resetSelected();
}

bool HomDo::deleteItem(DuLieu& db, int id) {
    return db.Execute(kDeleteItem, {id});
}

// OK on the sale notice. Nothing marked only closes it; a database that cannot take the sale
// leaves the notice, the marks and the honors as they are.
void HomDo::sellMarked() {
    if (selectedIds.empty()) return showNotify(false);
    const int paid = honorsSum(honors, saleTotal);
    {
        DatabaseSession db;
        if (!db) return;
        Transaction transaction(*db);
        if (!transaction.begun()) return;
        for (int id : selectedIds)
            if (!deleteItem(*db, id)) return;
        if (!transaction.commit({{kUserHonors, paid}})) return;
    }
    playSound("Collect.mp3");
    QuangCao::TapTic();
    honors = paid;
    std::string lastType = "All";
    for (int id : selectedIds) {
        const auto row = std::ranges::find(allItems, id, &DataItem::ID);
        if (row == allItems.end()) continue;
        lastType = row->ItemType;
        allItems.erase(row);
    }
    saleTotal = 0;
    receivedLabel->setString("0");
    showHonors();
    selectedIds.clear();
    resetSelected();
    enableBt(true);
    showNotify(false);
    getSortItem(lastType, 0);
    changeDetail();
}
