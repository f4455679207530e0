// The item lists: which rows are listed by type, star and mode, their pages of cells, a tap on a
// cell, the select button that puts an item into a craft or mix slot, and the type filters.
#include <algorithm>

#include "HomDo/HomDo.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/ItemRules.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Layout.h"

namespace {

// Turns allItems into the rows on screen and carries a tapped row into a craft or mix slot.
// getSortItem filters allItems into sortedItems and draws it through drawPages, which lets
// fillPage build the cells of a page when the view asks for it. A touch goes from cellTouched
// through a short animation to itemClick, and in the craft-and-mix list on to the select button
// and selectedClick, which fills a slot in selectedIds. Cells are tied to rows by index alone, so
// a change of sortedItems has to be followed by a new drawing. Both lists share sortedItems,
// cellButtons and cellMarkers, so these describe whichever list was drawn last.
constexpr const char* kClickSound = "BtClick.mp3";
constexpr const char* kCellFrame = "img_itemslots.png";
constexpr const char* kCellMarker = "img_itemselect.png";
constexpr const char* kSelectPicture = "bt_select.png";

// The two lists: the inventory's 3 rows of 6, the craft-and-mix list's 2 rows of 8.
struct ListShape {
    // Must be columns times the number of rows, since fillPage and makeCellPage split an index by
    // it.
    int perPage;
    int columns;
    eng::Vec2 first;  // cell 0, from the page centre
    // A positive x goes right and a negative y goes down. Inventory cell 7 is column 1, row 1, so
    // it stands at (-330 + 130, 130 - 130) = (-200, 0).
    eng::Vec2 step;   // to the next column, and to the next row
    float cellScale;
    eng::Vec2 label;
};
constexpr ListShape kInventoryList = {18, 6, {-330, 130}, {130, -130}, 0.95f, {-10, -190}};
constexpr ListShape kCraftList = {16, 8, {-350, 50}, {100, -100}, 0.75f, {0, -100}};
constexpr eng::Vec2 kSelectScale{0.65f, 0.75f};

struct Filter {
    // Compared with an item's ItemType in getSortItem, where "All" switches the comparison off.
    const char* type;
    const char* highlight;
    const char* plain;
};
// In the order of filterButtons.
constexpr Filter kFilters[] = {
    {"All", "bt_allitemclick.png", "bt_allitem.png"},
    {"Glove", "bt_glovesclick.png", "bt_gloves.png"},
    {"Armor", "bt_armorclick.png", "bt_armor.png"},
    {"Boot", "bt_bootsclick.png", "bt_boots.png"},
    {"Visor", "bt_visorclick.png", "bt_visor.png"},
    {"KiMeter", "bt_kimeterclick.png", "bt_kimeter.png"},
    {"Earring", "bt_earringclick.png", "bt_earring.png"},
};

// The x of the mix slots' frames, where the drop button stands over a slot.
constexpr float kMixSlotX[HomDo::kMixSlots] = {-217, -42, 133, 308, 483};

// The disabled picture is set too, because the chosen filter's button is disabled and still has to
// show its highlight.
void setPictures(eng::MenuItemImage* button, const char* art) {
    button->setNormalImage(art);
    button->setSelectedImage(art);
    button->setDisabledImage(art);
}

// A widget at a design offset from its page's centre, scaled by design.
void placeOnPage(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
                 eng::Layout* page) {
    node->setName(name);
    const eng::Size size = page->getContentSize();
    node->setPosition(size.width / 2 + eng::designX(at.x), size.height / 2 + eng::designY(at.y));
    const eng::Vec2 s = eng::designScale(scale.x, scale.y);
    node->setScale(s.x, s.y);
    page->addChild(node);
}

// Divides the two craft slots: a drop button left of this x stands over the primary, otherwise
// over the material.
float visibleCentreX() {
    const eng::Director* director = eng::Director::getInstance();
    return director->visibleOrigin().x + director->visibleSize().width / 2;
}

}  // namespace

// Rebuilds sortedItems from allItems and draws the list of the current mode. A star of 0 means any
// star. Items whose Used is not "No" stay out in every mode.
void HomDo::getSortItem(const std::string& type, int star) {
    const bool allTypes = type == "All";
    sortedItems = inItemListOrder(allItems, [&](const DataItem& item, int group) {
        if (item.Used != "No") return false;
        if (!allTypes && item.ItemType != type) return false;
        // Items already in a slot are left out by their id. Once dropMixSlot has written 0 over an
        // id, the next "All" listing brings that item back.
        if (allTypes && !inventoryMode && checkItemIdSelect(item.ID)) return false;
        if (star != 0 && itemListGroupStar(group) != star) return false;
        const bool unique = group == 0;
        // Craft mode refuses both group 0 and Pink items, mix mode only group 0, and the inventory
        // shows them all.
        if (craftMode && (unique || std::string(itemListGroupRarity(group)) == "Pink"))
            return false;
        return !(mixMode && unique);
    });
    // With nothing listed there is no cell for the item tutorial to point at, so it ends here and
    // the ended state is saved.
    if (tutItemStep >= 1 && sortedItems.empty()) {
        tutItemStep = 0;
        GameSettings().set(kUserTutItem, 0);
    }
    if (inventoryMode)
        changeListAll();
    else
        changeListItem();
}

void HomDo::changeListAll() {
    drawPages(inventoryPageView, false);
}

void HomDo::changeListItem() {
    drawPages(craftPageView, true);
}

// The pages come empty, each filled when it first comes near view: a long list costs only the
// pages looked at. Their cells read sortedItems then, which every change of it draws anew.
void HomDo::drawPages(eng::PageView* view, bool craftList) {
    const ListShape& shape = craftList ? kCraftList : kInventoryList;
    // Read before the pages are removed. The craft list is redrawn after an item goes into a slot,
    // and the player should stay on the same page.
    const int remembered = craftList ? view->getCurrentPageIndex() : 0;
    view->removeAllPages();
    const int n = static_cast<int>(sortedItems.size());
    // Rounds up, with at least one page so that an empty list still shows its frames. In the
    // inventory 18 items give 35 / 18 = 1 page, 19 give 36 / 18 = 2, and 0 give 17 / 18 = 0,
    // raised to 1.
    const int pages = std::max(1, (n + shape.perPage - 1) / shape.perPage);
    const size_t cells = static_cast<size_t>(pages) * shape.perPage;
    // Sized for whole pages, empty frames included, before the pages are added, because fillPage
    // writes by index. A null entry means that the cell's page has not been made, so loops over
    // these vectors must test for it.
    cellButtons.assign(cells, nullptr);
    cellMarkers.assign(cells, nullptr);
    if (craftList) cellSelectButtons.assign(cells, nullptr);
    // Drops an earlier setCellsEnabled, so cells go back to being enabled just where they hold an
    // item.
    cellsEnabled.reset();
    view->addPages(pages, [this, craftList](eng::Layout* page, int p) {
        // A list left behind by a mode switch waits hidden for its next drawing.
        if (craftList != inventoryMode) fillPage(page, p, craftList);
    });
    // While a result is shown, selectedItem is that result and must survive the redraw. Otherwise
    // it follows selectedIndex to whatever row is there now, and keeps its old value if the list
    // has become too short.
    const bool keepsResult = craftList && resultShown;
    if (!keepsResult && selectedIndex < n) selectedItem = sortedItems[selectedIndex];
    // A page the shorter list no longer has gives its last page.
    if (remembered > 0) view->setCurrentPageIndex(std::min(remembered, pages - 1));
}

void HomDo::fillPage(eng::Layout* page, int p, bool craftList) {
    const ListShape& shape = craftList ? kCraftList : kInventoryList;
    const int n = static_cast<int>(sortedItems.size());
    page->setName(eng::format("pages[%d]", p));
    const eng::Vec2 cellScale{shape.cellScale, shape.cellScale};
    for (int c = 0; c < shape.perPage; ++c) {
        // In the craft list, cell 9 of page 1 is index 16 + 9 = 25. It stands in column 9 % 8 = 1
        // and row 9 / 8 = 1, at (-250, -50) from the page centre.
        const int index = p * shape.perPage + c;
        const eng::Vec2 at{shape.first.x + shape.step.x * static_cast<float>(c % shape.columns),
                           shape.first.y + shape.step.y * static_cast<float>(c / shape.columns)};
        const std::string picture = index < n ? sortedItems[index].ItemImage : kCellFrame;
        eng::Button* cell = eng::Button::create(picture, picture);
        // A page made after setCellsEnabled obeys that call, as the cells already on screen do.
        cell->setEnabled(cellsEnabled.value_or(index < n));
        cell->addTouchEventListener(
            [this, index, cell, craftList](eng::Widget*, eng::Widget::TouchEventType type) {
                if (type == eng::Widget::TouchEventType::Ended) cellTouched(index, cell, craftList);
            });
        placeOnPage(cell, eng::format("cellButtons[%d]", index), at, cellScale, page);
        eng::Sprite* marker = eng::Sprite::create(kCellMarker);
        marker->setVisible(false);
        placeOnPage(marker, eng::format("cellMarkers[%d]", index), at, cellScale, page);
        cellButtons[index] = cell;
        cellMarkers[index] = marker;
        if (!craftList) continue;
        eng::Button* select = eng::Button::create(kSelectPicture, kSelectPicture);
        // Made for each craft cell at the cell's own place, but hidden and disabled until
        // itemClick shows the one on the tapped cell.
        select->setEnabled(false);
        select->setVisible(false);
        select->addTouchEventListener([this](eng::Widget*, eng::Widget::TouchEventType type) {
            if (type != eng::Widget::TouchEventType::Ended) return;
            playSound(kClickSound);
            selectedClick();
        });
        placeOnPage(select, eng::format("cellSelectButtons[%d]", index), at, kSelectScale, page);
        cellSelectButtons[index] = select;
    }
    eng::Label* label =
        eng::Label::createWithBMFont("fonts/UYellowFont.fnt", eng::format(" -- %d -- ", p + 1));
    placeOnPage(label, "pageLabel", shape.label, {0.6f, 0.6f}, page);
}

// Makes sure the cell at index exists before its vector entries are used. Index 25 of the craft
// list is on page 25 / 16 = 1.
void HomDo::makeCellPage(int index) {
    const int perPage = (inventoryMode ? kInventoryList : kCraftList).perPage;
    (inventoryMode ? inventoryPageView : craftPageView)->makePage(index / perPage);
}

// The value is also stored, for cells whose pages are made later. It holds until the next
// drawPages.
void HomDo::setCellsEnabled(bool enabled) {
    cellsEnabled = enabled;
    for (eng::Button* cell : cellButtons)
        if (cell) cell->setEnabled(enabled);
}

void HomDo::cellTouched(int index, eng::Button* cell, bool craftList) {
    // An empty frame, enabled at the end of a tutorial, changes nothing.
    if (index >= static_cast<int>(sortedItems.size())) return;
    // Set before the animation, which passes no index on: itemClick reads selectedIndex when the
    // press ends, about 0.22 seconds later. A second tap in that time therefore decides the row
    // for both calls.
    selectedIndex = index;
    playSound(kClickSound);
    const float base = (craftList ? kCraftList : kInventoryList).cellScale;
    // The factors are relative to the list's own cell scale, so the last step, with factor 1,
    // returns the cell to the size fillPage gave it.
    auto scaled = [base](double seconds, float factor) {
        const eng::Vec2 s = eng::designScale(base * factor, base * factor);
        return eng::scaleTo(seconds, s.x, s.y);
    };
    cell->runAction(eng::sequence(scaled(0.05, 0.75f), scaled(0.12, 1.05f), scaled(0.05, 1),
                                  eng::call([this] { itemClick(); })));
}

void HomDo::itemClick() {
    QuangCao::TapTic();
    const int k = selectedIndex;
    // The list may have become shorter during the press, so the index is checked again here.
    if (k >= static_cast<int>(sortedItems.size()) || k >= static_cast<int>(cellMarkers.size()))
        return;
    // The list may have been drawn anew during the press, with the cell on a page not made yet.
    makeCellPage(k);
    if (inventoryMode) {
        // Other markers are not cleared first, unlike in the craft list below, where a tap moves
        // the single marker and select button to the new cell.
        cellMarkers[k]->setVisible(true);
        selectedItem = sortedItems[k];
        changeDetail();
        sellItem();
        if (tutItemStep == 1) itemTutorialPointsAtSell();
        return;
    }
    resetSelected();
    hideSelectButtons();
    cellMarkers[k]->setVisible(true);
    selectedItem = sortedItems[k];
    changeDetail();
    if (k < static_cast<int>(cellSelectButtons.size())) {
        cellSelectButtons[k]->setVisible(true);
        cellSelectButtons[k]->setEnabled(true);
    }
}

// The mode and the size of selectedIds must agree before a slot is written. The slot functions
// index selectedIds directly, and resetAllitemMenu leaves it empty.
void HomDo::selectedClick() {
    playSound("Select.mp3");
    QuangCao::TapTic();
    if (craftMode && selectedIds.size() == kCraftSlots) putIntoCraftSlot();
    if (mixMode && selectedIds.size() == kMixSlots) putIntoMixSlot();
}

void HomDo::putIntoCraftSlot() {
    // Copied now because changeListItem at the end redraws the list and may put another row into
    // selectedItem. The pictures are set before that call for the same reason.
    const int id = selectedItem.ID;
    // An empty primary slot is filled first. When it is taken, the drop button decides: over the
    // primary it means replacing that item, otherwise the item becomes the material, replacing one
    // already there.
    const bool primary = selectedIds[0] == 0 ||
                         (dropButton->isVisible() && dropButton->getPositionX() < visibleCentreX());
    if (primary) {
        resultLight->stopAllActions();
        resultLight->runAction(eng::spawn(eng::fadeOut(0.2), eng::scaleTo(0.2, 0)));
        primarySlot->setEnabled(true);
        selectedIds[0] = id;
        primaryPicture->setVisible(true);
        primaryPicture->setTexture(selectedItem.ItemImage);
        primaryCopy->setTexture(selectedItem.ItemImage);
    } else {
        selectedIds[1] = id;
        materialPicture->setVisible(true);
        materialPicture->setTexture(selectedItem.ItemImage);
        materialCopy->setTexture(selectedItem.ItemImage);
        materialSlot->setEnabled(true);
    }
    // The item leaves the shown list but stays in allItems, where getItembyId still finds it for
    // the slot.
    std::erase_if(sortedItems, [id](const DataItem& item) { return item.ID == id; });
    if (selectedIds[0] > 0 && selectedIds[1] > 0) {
        // A primary without a rarity above it cannot be crafted, whatever the shown rate.
        craftActionButton->setEnabled(
            nextCraftRarity(getItembyId(selectedIds[0]).ItemLv).has_value());
        resultLight->setVisible(true);
        // Stops the fade-out that may have been started above for a new primary, which would
        // otherwise run against the fade-in. The endless rotation is started after this stop so
        // that it is not ended too.
        resultLight->stopAllActions();
        const eng::Vec2 glow = eng::designScale(0.55f, 0.55f);
        resultLight->runAction(
            eng::spawn(eng::fadeTo(0.3, 170), eng::scaleTo(0.3, glow.x, glow.y)));
        resultLight->runAction(eng::repeatForever(eng::rotateBy(2, 360)));
        getRateCraft(0, 0);
        rateValue->setString(eng::format("%d%s", craftRate, "%"));
        priceValue->setString(eng::format("%d", craftCost));
        noticePrice->setString(eng::format("%d", craftCost));
        priceValue->setVisible(true);
        priceHonorIcon->setVisible(true);
    }
    dropButton->setVisible(false);
    dropButton->setEnabled(false);
    changeListItem();
}

void HomDo::putIntoMixSlot() {
    const int id = selectedItem.ID;
    // The last slot is the fallback and needs no test. The loop takes the first of the other four
    // that is empty or under the drop button. With ids {7, 0, 9, 0, 0} and no drop button the item
    // goes to slot 1.
    int k = kMixSlots - 1;
    for (int i = 0; i < kMixSlots - 1; ++i) {
        // Exact comparison works because mixSlotClick places the button with designPoint from the
        // same x. The values of kMixSlotX must therefore stay equal to those of kSlotX in
        // Mixing.cpp.
        const bool dropOver = dropButton->isVisible() &&
                              dropButton->getPositionX() == eng::designPoint(kMixSlotX[i], 0).x;
        if (selectedIds[i] == 0 || dropOver) {
            k = i;
            break;
        }
    }
    selectedIds[k] = id;
    mixPictures[k]->setVisible(true);
    mixPictures[k]->setTexture(selectedItem.ItemImage);
    mixSlots[k]->setEnabled(true);
    mixCopies[k]->setTexture(selectedItem.ItemImage);
    std::erase_if(sortedItems, [id](const DataItem& item) { return item.ID == id; });
    // True once all five slots hold an id, also when a full set has just had one item replaced.
    if (std::ranges::none_of(selectedIds, [](int slot) { return slot <= 0; })) {
        // Sets craftRate and craftCost, which the labels below print. Five White items with star 1
        // chosen give 5 * 5 + 10 = 35% for 100. Five Pink ones give 110, capped at 100%.
        getRateMix(selectedIds[0], selectedIds[1], selectedIds[2], selectedIds[3], selectedIds[4]);
        mixActionButton->setVisible(true);
        mixActionButton->setEnabled(true);
        mixGlow->setVisible(true);
        // Replacing an item in a full set comes through here again, and without the stop a second
        // endless pulse would be added to the first.
        mixGlow->stopAllActions();
        const eng::Vec2 from = eng::designScale(0.9f, 0.95f);
        const eng::Vec2 to = eng::designScale(1.05f, 1.2f);
        // The 0.001 second steps act as a jump back to small and opaque, from which the glow grows
        // and fades again.
        mixGlow->runAction(eng::repeatForever(
            eng::sequence(eng::spawn(eng::fadeIn(0.001), eng::scaleTo(0.001, from.x, from.y)),
                          eng::spawn(eng::fadeOut(1.2), eng::scaleTo(1.2, to.x, to.y)))));
        modeHintLabel->setVisible(false);
        rateValue->setString(eng::format("%d%s", craftRate, "%"));
        priceValue->setString(eng::format("%d", craftCost));
        const std::pair<eng::Node*, float> pops[] = {{rateCaption, 0.65f},
                                                     {rateValue, 0.6f},
                                                     {priceCaption, 0.65f},
                                                     {priceValue, 0.6f},
                                                     {priceHonorIcon, 0.6f}};
        // resetMixText leaves these nodes faded out at scale 2, so they appear while shrinking to
        // their own size, then swell to 0.7 and settle.
        for (const auto& [node, scale] : pops) {
            node->setVisible(true);
            const eng::Vec2 s = eng::designScale(scale, scale);
            const eng::Vec2 small = eng::designScale(0.7f, 0.7f);
            node->runAction(eng::sequence(eng::spawn(eng::fadeIn(0.2), eng::scaleTo(0.2, s.x, s.y)),
                                          eng::delay(0.1), eng::scaleTo(0.2, small.x, small.y),
                                          eng::scaleTo(0.03, s.x, s.y)));
        }
    }
    resetSelected();
    hideSelectButtons();
    changeListItem();
    dropButton->setVisible(false);
    dropButton->setEnabled(false);
}

void HomDo::filterClick(int filter) {
    playSound(kClickSound);
    QuangCao::TapTic();
    // Cleared before resetAllitemMenu, which prints it in receivedLabel.
    saleTotal = 0;
    resetAllitemMenu();
    eng::MenuItemImage* button = filterButtons[filter];
    // After the reset, which enables all the filter buttons. The disabled one marks the current
    // filter and cannot be tapped again.
    button->setEnabled(false);
    setPictures(button, kFilters[filter].highlight);
    getSortItem(kFilters[filter].type, 0);
    // Comes after getSortItem, whose drawing may have changed selectedItem.
    changeDetail();
}

void HomDo::allitemClick() {
    filterClick(0);
}
void HomDo::gloveClick() {
    filterClick(1);
}
void HomDo::armorClick() {
    filterClick(2);
}
void HomDo::bootClick() {
    filterClick(3);
}
void HomDo::visorClick() {
    filterClick(4);
}
void HomDo::kimeterClick() {
    filterClick(5);
}
void HomDo::earringClick() {
    filterClick(6);
}

void HomDo::resetAllitemMenu() {
    for (size_t i = 0; i < filterButtons.size(); ++i) {
        setPictures(filterButtons[i], kFilters[i].plain);
        filterButtons[i]->setEnabled(true);
    }
    receivedLabel->setString(eng::format("%d", saleTotal));
    // Emptied, not filled with zeros, so selectedClick finds neither slot count until the slots
    // are set up again.
    selectedIds.clear();
    resetSelected();
}

DataItem HomDo::getItembyId(int id) const {
    return itemById(allItems, id);
}

// Shortens selectedIds and shifts the ids behind. A mix slot is emptied by writing 0 instead, as
// dropMixSlot does, because there the position is the slot and the size is checked.
void HomDo::deleteSelect(int id) {
    std::erase(selectedIds, id);
}

bool HomDo::checkItemIdSelect(int id) const {
    return std::ranges::find(selectedIds, id) != selectedIds.end();
}

// Cells of pages not made yet come hidden and unselected.
void HomDo::resetSelected() {
    for (eng::Sprite* marker : cellMarkers)
        if (marker) marker->setVisible(false);
}

void HomDo::hideSelectButtons() {
    for (eng::Button* select : cellSelectButtons) {
        if (!select) continue;
        select->setVisible(false);
        select->setEnabled(false);
    }
}
