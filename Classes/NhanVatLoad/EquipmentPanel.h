// The General tab of the hero-development screen: the current hero's six equipment slots, the
// paged list of the items in the bag, the item-detail box with its statistic preview, wearing
// and taking off, and the item upgrade for honors. NhanVatLoad owns it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "NhanVatLoad/Stats.h"
#include "common/DataRecords.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"

class NhanVatLoad;
class DuLieu;

class EquipmentPanel {
  public:
    static constexpr int kSlots = 6;
    static constexpr int kEntriesPerPage = 16;

    explicit EquipmentPanel(NhanVatLoad& screen) : screen_(screen) {}

    // The rows read while the screen is built.
    void setItems(std::vector<DataItem> rows) { items = std::move(rows); }
    // The slot board, item detail and item list, then (buildButtons) the slot, upgrade and drop
    // buttons in the two groups.
    void build();
    void buildButtons();

    // Shows or hides the panel (showNhanVat).
    void show(bool show);
    // The list entries that hold an item and their equip buttons, the upgrade and slot buttons,
    // each only while visible (the list's while the page view is).
    void enableButtons(bool enable);
    void enableSlots(bool enable);
    // What the General tab selects first: the first worn item, else the first listed one.
    void changeGeneral();

    // The item list.
    void getSortItem(const std::string& type);
    void changeListItem();
    DataItem getItembyId(int id) const;
    std::string getImageById(int id) const;
    std::string getItemType() const;
    int getItemHeroIdByType() const;
    eng::Vec2 setPostionSelect(int slot) const;
    void changeItemHero();

    // The item-detail box and the preview.
    void changeItemDetail(int id);
    void setShowItemText(bool atk, bool def, bool hp, bool ki, bool crit);
    void setItemText(bool atk, bool def, bool hp, bool ki, bool crit) {
        setShowItemText(atk, def, hp, ki, crit);
    }
    void setPostionText(float atk, float def, float hp, float ki, float crit);
    void setHeroAddText(const DataItem& worn);
    void changeDataHeroAdd();
    void resetUpStatHero();
    void resetSelect();

    // Wearing and taking off.
    void glovesClick() { slotClick(0); }
    void armorClick() { slotClick(1); }
    void bootsClick() { slotClick(2); }
    void visorsClick() { slotClick(3); }
    void earringClick() { slotClick(4); }
    void kimeterClick() { slotClick(5); }
    void itemClick();
    void equipItemClick();
    void dropItemClick();
    void equipItem();
    void dropItem(int id);

    // The item upgrade.
    void upgradeClick();
    bool checkUpgradeItem() const;
    int getcostUp() const;
    void changeItemAdd();
    void upgradeItem();
    void setShowItemUp(bool atk, bool def, bool hp, bool ki, bool crit);
    void resetUpgrade();
    // The upgrade caption and price icon above the tutorial's shade, or back at their own z.
    void raiseUpgradeLabels(bool raise);

    std::vector<DataItem> items;
    std::vector<DataItem> sortedItems;
    DataItem selectedItem;
    int selectedListIndex = 0;
    bool listShowsAll = true;
    StatValues statPreview;
    int upgradePrice = 0;
    StatValues upgradeIncrements;

    eng::Sprite* slotBoard = nullptr;
    eng::Sprite* itemBoard = nullptr;
    eng::Sprite* itemTitleBox = nullptr;
    eng::Sprite* itemPicture = nullptr;
    eng::Label* itemTypeLabel = nullptr;
    eng::Label* itemLevelLabel = nullptr;
    std::vector<eng::Label*> detailCaptions;
    std::vector<eng::Label*> detailValues;
    std::vector<eng::Label*> detailIncrements;
    eng::Label* fullUpgradeLabel = nullptr;
    eng::Label* upgradeCaption = nullptr;
    eng::Sprite* upgradePriceIcon = nullptr;
    eng::Sprite* itemListBoard = nullptr;
    eng::Sprite* slotSelectFrame = nullptr;
    eng::PageView* itemPageView = nullptr;

    eng::Menu* mainMenu = nullptr;
    eng::Menu* upperMenu = nullptr;
    std::vector<eng::MenuItemImage*> slotButtons;
    eng::MenuItemImage* upgradeButton = nullptr;
    eng::MenuItemImage* itemDropButton = nullptr;

    // One of each per entry of every page, null on the pages not made yet.
    std::vector<eng::Button*> entryButtons;
    std::vector<eng::Sprite*> entryMarkers;
    std::vector<eng::Button*> equipButtons;

  private:
    void slotClick(int slot);
    void fillPage(eng::Layout* container, int page);
    // Makes the page of the entry at the index, if it is not made yet.
    void makeEntryPage(int index);
    void entryTapped(int index);
    void equipTapped(int index);
    void showEntry(int index);
    void hideEntries();
    void showItemRows(const DataItem& item);
    void refreshAfterWearing();
    void payUpgrade();
    void showUpgradePrice();
    int wornIdOfType(const std::string& type) const;
    // The statements of wearing, taking off and upgrading, on the open database.
    void equipItem(DuLieu& db);
    void dropItem(DuLieu& db, int id);
    void upgradeItem(DuLieu& db);
    void showKept(const DataItem& item, const DataHero& hero);

    // The box shows an item that may still be upgraded, so showing the panel shows the button.
    bool upgradeOffered = false;
    // Whether the entries and the equip buttons that hold an item are enabled, as the last
    // enabling or hiding set them; entries made later follow it. Unset, a new list's entries
    // come enabled and its equip buttons disabled.
    std::optional<bool> entriesEnabled;
    std::optional<bool> equipsEnabled;

    NhanVatLoad& screen_;
};
