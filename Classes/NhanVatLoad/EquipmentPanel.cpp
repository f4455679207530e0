// The equipment panel's widgets and buttons, showing and enabling them, the slots' pictures and
// what the General tab selects first.
#include "NhanVatLoad/EquipmentPanel.h"

#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/EquipmentSlots.h"
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/ItemRules.h"
#include "common/NodeRows.h"
#include "engine/runtime/Director.h"

namespace {

// Anchored at the left edge, so a longer text grows to the right and the column stays aligned.
constexpr eng::Vec2 kLeft{0, 0.5f};
// Anchored at the right edge, so numbers of different length end at the same x.
constexpr eng::Vec2 kRight{1, 0.5f};
// Shown for an id that is not in the items list, so a button or picture still gets an image.
constexpr const char* kUnknownImage = "img_itemslots.png";

using Q = EquipmentPanel;
// Each row names the member that receives the node, along with its picture or font and its design
// position. All start hidden, and show() reveals them together with the tab.
const NodeRow<EquipmentPanel> kDetailRows[] = {
    {.slot = &Q::slotBoard,
     .name = "slotBoard",
     .file = "bg_boxItem.png",
     .at = {350, 83},
     .scale = {1, 1.173f},
     .z = 20,
     .visible = false},
    {.slot = &Q::itemBoard,
     .name = "itemBoard",
     .file = "bg_boxItem.png",
     .at = {-100, 83},
     .scale = {0.93f, 1.173f},
     .z = 20,
     .visible = false},
    {.slot = &Q::itemTitleBox,
     .name = "itemTitleBox",
     .file = "bg_boxTitle.png",
     .at = {-100, -15},
     .scale = {0.7f, 0.78f},
     .z = 20,
     .visible = false},
    {.slot = &Q::itemPicture,
     .name = "itemPicture",
     .file = "slotGloves.png",
     .at = {-218, 130},
     .scale = {1.25f, 1.25f},
     .z = 20,
     .visible = false},
    {.slot = &Q::itemTypeLabel,
     .name = "itemTypeLabel",
     .file = kYellowFont,
     .text = "GLOVES",
     .at = {-218, 35},
     .scale = {0.6f, 0.65f},
     .z = 20,
     .visible = false},
    {.slot = &Q::itemLevelLabel,
     .name = "itemLevelLabel",
     .file = kYellowFont,
     .text = "LV.1/20",
     .at = {-135, 185},
     .scale = {0.7f, 0.7f},
     .z = 20,
     .visible = false,
     .anchor = kLeft},
};

// Detail row r stands at y = 150 - 25 r when the screen is built: caption, value, increment.
const NodeRow<EquipmentPanel> kDetailCaption = {.slot = &Q::detailCaptions,
                                                .name = "detailCaptions",
                                                .file = kWhiteFont,
                                                .at = {-135, 0},
                                                .scale = {0.47f, 0.49f},
                                                .z = 20,
                                                .visible = false,
                                                .anchor = kLeft};
// The text here is a filler until an item's details are written in; the same holds for the
// increment below.
const NodeRow<EquipmentPanel> kDetailValue = {.slot = &Q::detailValues,
                                              .name = "detailValues",
                                              .file = kYellowFont,
                                              .text = "+100",
                                              .at = {-80, 0},
                                              .scale = {0.47f, 0.49f},
                                              .z = 20,
                                              .visible = false,
                                              .anchor = kLeft};
const NodeRow<EquipmentPanel> kDetailIncrement = {.slot = &Q::detailIncrements,
                                                  .name = "detailIncrements",
                                                  .file = kGreenFont,
                                                  .text = "+100",
                                                  .at = {94, 0},
                                                  .scale = {0.44f, 0.49f},
                                                  .z = 20,
                                                  .visible = false,
                                                  .anchor = kRight};

// The caption and the price icon have z 120, the value raiseUpgradeLabels puts back, so the two
// places must change together. fullUpgradeLabel shares the upgrade button's spot, since it stands
// there in place of the button.
const NodeRow<EquipmentPanel> kListRows[] = {
    {.slot = &Q::fullUpgradeLabel,
     .name = "fullUpgradeLabel",
     .file = kWhiteFont,
     .text = "FULL UPGRADE",
     .at = {-100, -18},
     .scale = {0.7f, 0.7f},
     .z = 20,
     .visible = false},
    {.slot = &Q::upgradeCaption,
     .name = "upgradeCaption",
     .file = kWhiteFont,
     .text = "UPGRADE",
     .at = {-155, -18},
     .scale = {0.46f, 0.5f},
     .z = 120,
     .visible = false,
     .anchor = kLeft},
    {.slot = &Q::upgradePriceIcon,
     .name = "upgradePriceIcon",
     .file = "icon_honor.png",
     .at = {-135, -18},
     .scale = {0.5f, 0.5f},
     .z = 120,
     .visible = false},
    {.slot = &Q::itemListBoard,
     .name = "itemListBoard",
     .file = "bg_botmenubt.png",
     .at = {130, -175},
     .scale = {0.7215f, 0.395f},
     .z = 20,
     .visible = false},
    {.slot = &Q::slotSelectFrame,
     .name = "slotSelectFrame",
     .file = "img_itemselect.png",
     .at = {220, 145},
     .scale = {0.95f, 0.95f},
     .z = 600,
     .visible = false},
};

// Paired by index with kEquipmentSlots when the buttons are built, so both must keep the same
// order. A shorter list would still compile and leave null handlers at its end.
void (EquipmentPanel::*const kSlotClicks[kEquipmentSlotCount])() = {
    &Q::glovesClick, &Q::armorClick,   &Q::bootsClick,
    &Q::visorsClick, &Q::earringClick, &Q::kimeterClick};

// A template: the empty picture, zero position and absent click handler are filled in for each
// slot by buildButtons.
const NodeRow<EquipmentPanel> kSlotButton = {.slot = &Q::slotButtons,
                                             .name = "slotButtons",
                                             .file = "",
                                             .at = {0, 0},
                                             .scale = {0.95f, 0.95f},
                                             .parent = &Q::mainMenu,
                                             .visible = false};
// The drop button sits in another menu than the upgrade button, and its position here is just a
// start: changeGeneral moves it onto the selected slot.
const NodeRow<EquipmentPanel> kButtonRows[] = {
    {.slot = &Q::upgradeButton,
     .name = "upgradeButton",
     .file = "bt_blank.png",
     .at = {-100, -18},
     .scale = {1, 1.15f},
     .parent = &Q::mainMenu,
     .visible = false,
     .onClick = &Q::upgradeClick},
    {.slot = &Q::itemDropButton,
     .name = "itemDropButton",
     .file = "bt_drop.png",
     .at = {-100, -15},
     .scale = {0.81f, 0.9f},
     .parent = &Q::upperMenu,
     .visible = false,
     .onClick = &Q::dropItemClick},
};

// Design units, like the positions in the tables; build() converts them with designX and designY.
constexpr float kPageWidth = 860;
constexpr float kPageHeight = 230;

}  // namespace

// Creates everything except the buttons. show() touches nodes from both build functions, so both
// must have run before it is called.
void EquipmentPanel::build() {
    buildNodeRows<EquipmentPanel>(*this, kDetailRows, screen_);
    for (int r = 0; r < kStatCount; ++r) {
        for (NodeRow<EquipmentPanel> row : {kDetailCaption, kDetailValue, kDetailIncrement}) {
            row.at.y = 150.0f - 25.0f * r;
            buildNodeRows<EquipmentPanel>(*this, {&row, 1}, screen_);
        }
        // Relies on the row just built having landed in element r, which ties the order of
        // building to the order of kStatNames.
        detailCaptions[r]->setString(kStatNames[r]);
    }
    buildNodeRows<EquipmentPanel>(*this, kListRows, screen_);

    // The page view is no plain row, so it is made by hand. It takes the position of
    // itemListBoard, (130, -175), and the same z, which is why it is added after that board.
    itemPageView = eng::PageView::create();
    itemPageView->setName("itemPageView");
    itemPageView->setContentSize({eng::designX(kPageWidth), eng::designY(kPageHeight)});
    itemPageView->setPosition(eng::designPoint(130, -175));
    itemPageView->setTouchEnabled(true);
    itemPageView->removeAllPages();
    itemPageView->setVisible(false);
    screen_.addChild(itemPageView, 20);
}

void EquipmentPanel::buildButtons() {
    // Index i joins the slot's picture and place with its click handler. Every slot starts with
    // its empty picture; changeItemHero later puts in that of the worn item.
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        NodeRow<EquipmentPanel> slot = kSlotButton;
        slot.file = kEquipmentSlots[i].emptyArt;
        slot.at = kEquipmentSlots[i].at;
        slot.onClick = kSlotClicks[i];
        buildNodeRows<EquipmentPanel>(*this, {&slot, 1}, screen_);
    }
    buildNodeRows<EquipmentPanel>(*this, kButtonRows, screen_);
}

// Called with true it reveals the parts that do not depend on a selection; the frame, the drop
// button and the price icon are left to the code that selects an item. Called with false it hides
// those too.
void EquipmentPanel::show(bool show) {
    for (eng::MenuItemImage* slot : slotButtons) showButton(slot, show);
    // The upgrade button comes back only for an item the box can still upgrade.
    showButton(upgradeButton, show && upgradeOffered);
    // The list is typed as Node pointers because it mixes boards, labels and the page view, which
    // share just that base.
    for (eng::Node* node : std::initializer_list<eng::Node*>{
             slotBoard, itemBoard, itemTitleBox, itemPicture, itemTypeLabel, itemLevelLabel,
             itemListBoard, itemPageView, upgradeCaption})
        node->setVisible(show);
    for (int r = 0; r < kStatCount; ++r) {
        detailCaptions[r]->setVisible(show);
        detailValues[r]->setVisible(show);
    }
    // Everything below is for hiding; when showing, it would wipe out the selection and the
    // upgrade box.
    if (show) return;
    showButton(itemDropButton, false);
    slotSelectFrame->setVisible(false);
    // The box's upgrade price and labels go too, rather than float over the next tab's panel;
    // the box is filled anew when the General tab comes back.
    upgradePriceIcon->setVisible(false);
    fullUpgradeLabel->setVisible(false);
    // Runs after the nodes are hidden, so the box is cleared out of sight.
    resetUpgrade();
}

// Entries without an item stay disabled; those on pages not made yet come so.
void EquipmentPanel::enableButtons(bool enable) {
    // With the list hidden, its entries and the two flags keep their values, so a call made on
    // another tab does not change them.
    if (itemPageView->isVisible()) {
        // Remembered for pages that are made later, which take over the current setting when their
        // buttons are created.
        entriesEnabled = enable;
        equipsEnabled = enable;
        for (size_t i = 0; i < entryButtons.size(); ++i) {
            // Buttons of pages not made yet are null. The equip button at the same index is used
            // without a test of its own, so the two lists must be filled together.
            if (!entryButtons[i]) continue;
            // Places past the last item stay disabled even when enabling: with 7 items, indices 0
            // to 6 follow the request and 7 onwards are off.
            const bool on = enable && i < sortedItems.size();
            entryButtons[i]->setEnabled(on);
            equipButtons[i]->setEnabled(on);
        }
    }
    // Stands outside the page-view test because it checks the button's own visibility.
    enableIfVisible(upgradeButton, enable);
}

// Enabling covers every visible slot, including the selected one that changeGeneral had disabled.
void EquipmentPanel::enableSlots(bool enable) {
    for (eng::MenuItemImage* slot : slotButtons) enableIfVisible(slot, enable);
}

// Selects in a fixed order of preference: the first slot with a worn item, else the first entry of
// the list, else an empty box. Needs hero and sortedItems up to date.
void EquipmentPanel::changeGeneral() {
    hideEntries();
    const DataHero& hero = screen_.hero;
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        // The table holds a pointer to the DataHero member for each slot, so one loop reads all
        // the worn ids.
        const int id = hero.*kEquipmentSlots[slot].field;
        // Zero means nothing is worn in this slot. With gloves 0 and armor 12, the loop passes the
        // gloves and selects the armor.
        if (id == 0) continue;
        slotSelectFrame->setVisible(true);
        slotSelectFrame->setPosition(setPostionSelect(slot));
        changeItemDetail(id);
        // The selected slot cannot be clicked again while its item is already in the box.
        slotButtons[slot]->setEnabled(false);
        // Copied from the frame, whose position is already in screen units, so it needs no
        // conversion.
        itemDropButton->setPosition(slotSelectFrame->getPosition());
        showButton(itemDropButton, true);
        return;
    }
    if (sortedItems.empty()) {
        // Id 0 stands for no item and still has to be passed on, or the box would keep showing the
        // previous one.
        changeItemDetail(0);
        return;
    }
    showEntry(0);
    // Index 0 matches both the entry shown above and the item whose details follow; the three must
    // refer to the same place in sortedItems.
    selectedListIndex = 0;
    changeItemDetail(sortedItems[0].ID);
}

DataItem EquipmentPanel::getItembyId(int id) const {
    return itemById(items, id);
}

// Scans the whole list without stopping, so if an id occurs twice, the later item's picture is
// returned.
std::string EquipmentPanel::getImageById(int id) const {
    std::string image = kUnknownImage;
    for (const DataItem& item : items)
        if (item.ID == id) image = item.ItemImage;
    return image;
}

// A type that belongs to no slot gets the first slot's title, so a caption is returned in every
// case.
std::string EquipmentPanel::getItemType() const {
    const int slot = slotOfType(selectedItem.ItemType);
    return slot < 0 ? kEquipmentSlots[0].title : kEquipmentSlots[slot].title;
}

int EquipmentPanel::getItemHeroIdByType() const {
    return wornIdOfType(selectedItem.ItemType);
}

// Returns 0 both for an unknown type and for an empty slot, so a caller cannot tell the two apart;
// either way there is no worn item to compare with.
int EquipmentPanel::wornIdOfType(const std::string& type) const {
    const int slot = slotOfType(type);
    return slot < 0 ? 0 : screen_.hero.*kEquipmentSlots[slot].field;
}

// A slot number out of range falls back to slot 0 instead of reading past the table. The result is
// in screen units, ready for setPosition.
eng::Vec2 EquipmentPanel::setPostionSelect(int slot) const {
    const eng::Vec2 at = kEquipmentSlots[slot >= 0 && slot < kEquipmentSlotCount ? slot : 0].at;
    return eng::designPoint(at.x, at.y);
}

// Redraws all slots from the hero's data, so call it after a worn id has changed. The selection
// frame is hidden and not put back here; changeGeneral shows it again.
void EquipmentPanel::changeItemHero() {
    slotSelectFrame->setVisible(false);
    const DataHero& hero = screen_.hero;
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        const int id = hero.*kEquipmentSlots[slot].field;
        // An empty slot shows its own empty picture, while a worn id missing from the items list
        // shows kUnknownImage.
        const std::string art = id != 0 ? getImageById(id) : kEquipmentSlots[slot].emptyArt;
        setButtonArt(slotButtons[slot], art.c_str());
    }
}

void EquipmentPanel::raiseUpgradeLabels(bool raise) {
    // 1010 lifts both labels above the selection frame at z 600; 120 is the value they were built
    // with.
    const int z = raise ? 1010 : 120;
    upgradeCaption->setLocalZOrder(z);
    upgradePriceIcon->setLocalZOrder(z);
}
