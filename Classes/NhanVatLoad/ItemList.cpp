// The item list: the unworn items in list order, their pages of sixteen entries in the page
// view, and the taps on an entry and on its equip button.
#include "NhanVatLoad/EquipmentPanel.h"
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/ItemRules.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* kEmptyEntry = "img_itemslots.png";
constexpr const char* kMarker = "img_itemselect.png";
constexpr const char* kEquipPicture = "bt_select.png";
constexpr const char* kInBag = "No";
constexpr int kEntriesPerRow = 8;

// An entry's point from its page's centre: two rows of eight, 100 apart.
eng::Vec2 entryOffset(int k) {
    return {eng::designX(-350.0f + 100.0f * static_cast<float>(k % kEntriesPerRow)),
            eng::designY(k < kEntriesPerRow ? 50.0f : -50.0f)};
}

// A tapped entry or equip button bounces (to 0.75, 1.05 and back to 1 of its size) and then
// acts.
eng::Action* bounce(float sx, float sy, std::function<void()> then) {
    return eng::sequence(scaleToDesign(0.05, {sx * 0.75f, sy * 0.75f}),
                         scaleToDesign(0.12, {sx * 1.05f, sy * 1.05f}),
                         scaleToDesign(0.05, {sx, sy}), eng::call(std::move(then)));
}

}  // namespace

void EquipmentPanel::getSortItem(const std::string& type) {
    sortedItems = inItemListOrder(items, [&](const DataItem& item, int) {
        return item.Used == kInBag && (type == "All" || item.ItemType == type);
    });
    changeListItem();
    // Nothing left to wear ends the hero-development part of the main tutorial, once the list
    // is built: the ending enables the list's buttons, and the old ones may be gone already.
    if (screen_.tutorialStep >= TutorialEquip && sortedItems.empty()) screen_.tutorial.endMain();
}

// The pages come empty, each filled when it first comes near view: a long list costs only the
// pages looked at. Their entries read sortedItems then, which every change of it draws anew.
void EquipmentPanel::changeListItem() {
    const int remembered = itemPageView->getCurrentPageIndex();
    itemPageView->removeAllPages();
    const int n = static_cast<int>(sortedItems.size());
    const int pages = n == 0 ? 1 : (n + kEntriesPerPage - 1) / kEntriesPerPage;
    const size_t entries = static_cast<size_t>(pages) * kEntriesPerPage;
    entryButtons.assign(entries, nullptr);
    entryMarkers.assign(entries, nullptr);
    equipButtons.assign(entries, nullptr);
    entriesEnabled.reset();
    equipsEnabled.reset();
    itemPageView->addPages(pages, [this](eng::Layout* page, int p) { fillPage(page, p); });
    if (remembered > 0 && remembered < pages) itemPageView->setCurrentPageIndex(remembered);
}

void EquipmentPanel::fillPage(eng::Layout* container, int page) {
    container->setName(eng::format("itemPages[%d]", page));
    const eng::Size size = container->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    const int n = static_cast<int>(sortedItems.size());
    for (int k = 0; k < kEntriesPerPage; ++k) {
        const int index = kEntriesPerPage * page + k;
        const eng::Vec2 at = centre + entryOffset(k);
        const bool holdsItem = index < n;

        const std::string picture = holdsItem ? sortedItems[index].ItemImage : kEmptyEntry;
        eng::Button* entry = eng::Button::create(picture, picture);
        entry->setName(eng::format("entryButtons[%d]", index));
        entry->setPosition(at);
        scaleAt(entry, 0.75f);
        entry->setEnabled(holdsItem && entriesEnabled.value_or(true));
        entry->addTouchEventListener([this, index](eng::Widget*, eng::Widget::TouchEventType t) {
            if (t == eng::Widget::TouchEventType::Ended) entryTapped(index);
        });
        container->addChild(entry);
        entryButtons[index] = entry;

        eng::Sprite* marker = eng::Sprite::create(kMarker);
        marker->setName(eng::format("entryMarkers[%d]", index));
        marker->setPosition(at);
        scaleAt(marker, 0.75f);
        marker->setVisible(false);
        container->addChild(marker);
        entryMarkers[index] = marker;

        eng::Button* equip = eng::Button::create(kEquipPicture, kEquipPicture);
        equip->setName(eng::format("equipButtons[%d]", index));
        equip->setPosition(at);
        scaleAt(equip, {0.65f, 0.75f});
        equip->setEnabled(holdsItem && equipsEnabled.value_or(false));
        equip->setVisible(false);
        equip->addTouchEventListener([this, index](eng::Widget*, eng::Widget::TouchEventType t) {
            if (t == eng::Widget::TouchEventType::Ended) equipTapped(index);
        });
        container->addChild(equip);
        equipButtons[index] = equip;
    }
    eng::Label* label =
        eng::Label::createWithBMFont(kYellowFont, eng::format(" -- %d -- ", page + 1));
    label->setName("pageLabel");
    label->setPosition(centre + eng::Vec2(0, eng::designY(-100)));
    scaleAt(label, 0.6f);
    container->addChild(label);
}

void EquipmentPanel::makeEntryPage(int index) {
    itemPageView->makePage(index / kEntriesPerPage);
}

// A tab taken during the bounce has hidden the panel: the tap then does nothing, so that the
// box's buttons do not come up over the other tab's panel.
void EquipmentPanel::entryTapped(int index) {
    selectedListIndex = index;
    screen_.playSound(kClickSound);
    entryButtons[index]->runAction(bounce(0.75f, 0.75f, [this] {
        if (screen_.equipPanelShown) itemClick();
    }));
}

void EquipmentPanel::equipTapped(int index) {
    selectedListIndex = index;
    screen_.playSound(kClickSound);
    equipButtons[index]->runAction(bounce(0.65f, 0.75f, [this] {
        if (!screen_.equipPanelShown) return;
        equipItemClick();
        if (screen_.tutorialStep == TutorialEquipItem) {
            screen_.tutorialStep = TutorialUpgradeItem;
            screen_.tutorial.setTutorial();
        }
    }));
}

void EquipmentPanel::showEntry(int index) {
    makeEntryPage(index);
    entryMarkers[index]->setVisible(true);
    equipButtons[index]->setVisible(true);
    equipButtons[index]->setEnabled(true);
}

// Entries on pages not made yet come so.
void EquipmentPanel::hideEntries() {
    equipsEnabled = false;
    for (size_t i = 0; i < entryButtons.size(); ++i) {
        if (!entryButtons[i]) continue;
        entryMarkers[i]->setVisible(false);
        equipButtons[i]->setVisible(false);
        equipButtons[i]->setEnabled(false);
    }
}

// An index past the list (a tap that ended after the list shrank) selects nothing.
void EquipmentPanel::itemClick() {
    if (selectedListIndex < 0 || selectedListIndex >= static_cast<int>(sortedItems.size())) return;
    for (eng::MenuItemImage* slot : slotButtons) slot->setEnabled(true);
    hideEntries();
    showEntry(selectedListIndex);
    selectedItem = sortedItems[selectedListIndex];
    QuangCao::TapTic();
    resetUpgrade();
    changeItemDetail(selectedItem.ID);
    itemDropButton->setVisible(false);
    itemDropButton->setEnabled(false);
}
