// Mixing: the star buttons, the five mix slots with the drop button, the rate and price, and the
// mix itself (five items gone, a new item of the next star on a successful roll, all in one
// transaction before anything is paid) with its animation.
#include <algorithm>

#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "HomDo/InventoryRules.h"
#include "ItemGenerator/ItemGenerator.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/Payment.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// Slot k's frame, picture and copy, and its button 2 right and 2 below.
constexpr float kSlotX[HomDo::kMixSlots] = {-217, -42, 133, 308, 483};
constexpr float kSlotY = 122;
constexpr float kButtonOffset = 2;
constexpr int kMiddleSlot = 2;
// When each slot's pulse starts: the outer pair at once, then the inner pair, then the middle.
constexpr double kPulseStart[HomDo::kMixSlots] = {0, 0.6, 1.2, 0.6, 0};

struct RarityValue {
    const char* rarity;
    int value;
};
constexpr RarityValue kRarityValues[] = {
    {"White", 5}, {"Green", 10}, {"Gold", 15}, {"Pink", 20}, {"Unique", 25}};

struct StarTerms {
    int adjustment;
    int cost;
};
// By the chosen star, 1 to 4.
constexpr StarTerms kStarTerms[HomDo::kStars] = {{10, 100}, {5, 200}, {-5, 300}, {-10, 400}};

// The type of a new item by the draw over 0..5.
constexpr const char* kNewTypes[] = {"Armor", "Boot", "Visor", "Earring", "KiMeter", "Glove"};

void setPictures(eng::MenuItemImage* button, const std::string& art) {
    button->setNormalImage(art);
    button->setSelectedImage(art);
    button->setDisabledImage(art);
}

eng::Vec2 pictureAt(int slot) {
    return eng::designPoint(kSlotX[slot], kSlotY);
}

eng::Vec2 buttonAt(int slot) {
    return eng::designPoint(kSlotX[slot] + kButtonOffset, kSlotY - kButtonOffset);
}

eng::Action* scaleByDesign(double seconds, float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    return eng::scaleTo(seconds, s.x, s.y);
}

void setDesignScale(eng::Node* node, float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    node->setScale(s.x, s.y);
}

}  // namespace

void HomDo::star1Click() {
    starClick(1);
}
void HomDo::star2Click() {
    starClick(2);
}
void HomDo::star3Click() {
    starClick(3);
}
void HomDo::star4Click() {
    starClick(4);
}

void HomDo::starClick(int star) {
    playSound("BtClick.mp3");
    QuangCao::TapTic();
    resetStarMenu();
    eng::MenuItemImage* button = starButtons[star - 1];
    button->setEnabled(false);
    setPictures(button, eng::format("bt_item%dclick.png", star));
    getSortItem("All", star);
}

void HomDo::resetStarMenu() {
    for (eng::MenuItemImage* button : starButtons) button->setEnabled(true);
    for (eng::Sprite* picture : mixPictures) picture->setVisible(false);
    resetSelected();
    for (int k = 0; k < kStars; ++k)
        setPictures(starButtons[k], eng::format("bt_item%d.png", k + 1));
    selectedIds.assign(kMixSlots, 0);
    resetMixText();
}

void HomDo::resetMixText() {
    craftCost = 0;
    craftRate = 100;
    mixGlow->stopAllActions();
    rateValue->setString(eng::format("%d%s", craftRate, "%"));
    priceValue->setString(eng::format("%d", craftCost));
    const eng::Vec2 ready = eng::designScale(2, 2);
    for (eng::Node* node :
         {static_cast<eng::Node*>(rateCaption), static_cast<eng::Node*>(rateValue),
          static_cast<eng::Node*>(priceCaption), static_cast<eng::Node*>(priceValue),
          static_cast<eng::Node*>(priceHonorIcon)})
        node->runAction(eng::sequence(eng::fadeOut(0.1), eng::scaleTo(0.1, ready.x, ready.y)));
    mixActionButton->setVisible(false);
    mixActionButton->setEnabled(false);
    mixGlow->setVisible(false);
}

void HomDo::mix1Click() {
    mixSlotClick(0);
}
void HomDo::mix2Click() {
    mixSlotClick(1);
}
void HomDo::mix3Click() {
    mixSlotClick(2);
}
void HomDo::mix4Click() {
    mixSlotClick(3);
}
void HomDo::mix5Click() {
    mixSlotClick(4);
}

void HomDo::mixSlotClick(int slot) {
    if (selectedIds.size() != kMixSlots || selectedIds[slot] <= 0) return;
    playSound("BtClick.mp3");
    QuangCao::TapTic();
    dropButton->setVisible(true);
    dropButton->setEnabled(true);
    const eng::Vec2 s = eng::designScale(0.72f, 0.85f);
    dropButton->setScale(s.x, s.y);
    dropButton->setPosition(eng::designPoint(kSlotX[slot], 125));
    selectedItem = getItembyId(selectedIds[slot]);
    changeDetail();
}

// The mix half of the drop button: the slot under it is emptied (the sound, tick and hiding of
// the button are droppedClick's) and the chosen star listed again. The star of the item last
// shown is not used: after another star was chosen it would list items the mix's price and new
// star do not go by.
void HomDo::dropMixSlot() {
    for (int k = 0; k < kMixSlots; ++k) {
        if (dropButton->getPositionX() != pictureAt(k).x) continue;
        if (k < static_cast<int>(selectedIds.size()) && selectedIds[k] >= 1) {
            selectedIds[k] = 0;
            mixSlots[k]->setEnabled(false);
            mixPictures[k]->setVisible(false);
        }
        break;
    }
    getSortItem("All", chosenStar());
    resetMixText();
}

int HomDo::getRateByItemlv(const std::string& rarity) const {
    for (const RarityValue& r : kRarityValues)
        if (rarity == r.rarity) return r.value;
    return 0;
}

int HomDo::chosenStar() const {
    for (int k = 0; k < kStars; ++k)
        if (!starButtons[k]->isEnabled()) return k + 1;
    return 0;
}

void HomDo::getRateMix(int id1, int id2, int id3, int id4, int id5) {
    craftCost = 0;
    craftRate = 0;
    for (int id : {id1, id2, id3, id4, id5}) craftRate += getRateByItemlv(getItembyId(id).ItemLv);
    if (const int star = chosenStar(); star > 0) {
        craftRate += kStarTerms[star - 1].adjustment;
        craftCost = kStarTerms[star - 1].cost;
    }
    craftRate = std::min(craftRate, 100);
}

DataItem HomDo::createItem(int star, const std::string& type, const std::string& rarity, int upLv) {
    DataItem item = newItem(type, star, rarity);
    item.UpLv = upLv;
    return item;
}

void HomDo::mixItemClick() {
    playSound("BtClick.mp3");
    QuangCao::TapTic();
    if (selectedIds.size() != kMixSlots || std::ranges::count(selectedIds, 0) > 0) return;
    if (!balanceAfterPaying(honors, craftCost)) {
        noticeLine1->setString("Not Enough Honors!");
        noticeLine2->setString("Want Buy More Honors?");
        playSound("Warning.mp3");
        QuangCao::TapTic();
        noticeOpen = true;
        honorsShortNotice = true;
        showNotify(true);
        return;
    }
    mixNow();
}

// The database is opened first: when it cannot take the mix nothing is paid, deleted or rolled.
void HomDo::mixNow() {
    const std::optional<int> left = balanceAfterPaying(honors, craftCost);
    if (!left) return;
    const int star = chosenStar();
    const int newStar = star + 1;
    const int rate = craftRate;
    const std::vector<int> ids = selectedIds;
    bool succeeded = false;
    {
        DatabaseSession db;
        if (!db) return;
        Transaction transaction(*db);
        if (!transaction.begun()) return;
        for (int id : ids)
            if (!deleteItem(*db, id)) return;
        succeeded = rollSucceeds(rate);
        if (succeeded) {
            const char* rarity = eng::randomInt(0, 3) == 1 ? "Green" : "White";
            const char* type = kNewTypes[eng::randomInt(0, 5)];
            if (!db->InsertRow(createItem(newStar, type, rarity, 1))) return;
        }
        if (!transaction.commit({{kUserHonors, *left}})) return;
        if (succeeded) allItems = db->GetDataItem();
    }
    enableBt(false);
    // No mode switch until the result steps have listed the star again.
    inventoryButton->setEnabled(false);
    honors = *left;
    showHonors();
    resetMixText();
    tutorialShade->setVisible(true);
    tutorialShade->setLocalZOrder(400);
    for (eng::Node* node :
         {static_cast<eng::Node*>(rateValue), static_cast<eng::Node*>(priceValue),
          static_cast<eng::Node*>(rateCaption), static_cast<eng::Node*>(priceCaption),
          static_cast<eng::Node*>(priceHonorIcon)})
        node->setVisible(false);
    for (eng::Sprite* copy : mixCopies) copy->setVisible(true);
    modeHintLabel->setVisible(false);
    runMixAnimation();
    if (!succeeded)
        std::erase_if(allItems, [&ids](const DataItem& item) {
            return std::ranges::find(ids, item.ID) != ids.end();
        });
    selectedIds.assign(kMixSlots, 0);
    resultShown = succeeded;
    if (succeeded && !allItems.empty()) selectedItem = allItems.back();
    tutorialShade->runAction(eng::sequence(eng::delay(4.0), eng::call([this] { mixStepA(0, 4); }),
                                           eng::delay(0.5), eng::call([this] { mixStepA(1, 3); }),
                                           eng::delay(0.5), eng::call([this] { mixStepC(); })));
}

void HomDo::runMixAnimation() {
    const eng::Vec2 big = eng::designScale(0.8f, 0.8f);
    const eng::Vec2 small = eng::designScale(0.7f, 0.7f);
    const eng::Vec2 full = eng::designScale(1, 1);
    for (int k = 0; k < kMixSlots; ++k) {
        eng::Sprite* picture = mixPictures[k];
        eng::Sprite* copy = mixCopies[k];
        auto start = [=] {
            picture->runAction(
                eng::repeatForever(eng::sequence(eng::scaleTo(0.3, big.x, big.y), eng::delay(0.3),
                                                 eng::scaleTo(0.3, small.x, small.y))));
            copy->runAction(eng::repeatForever(eng::sequence(
                eng::spawn(eng::fadeTo(0.5, 200), eng::scaleTo(0.5, full.x, full.y)),
                eng::spawn(eng::fadeOut(0.3), eng::scaleTo(0.3, big.x, big.y)), eng::delay(0.1))));
        };
        if (kPulseStart[k] == 0)
            start();
        else
            picture->runAction(eng::sequence(eng::delay(kPulseStart[k]), eng::call(start)));
    }
}

// Steps A and B: a pair of slots is drawn into the middle one.
void HomDo::mixStepA(int left, int right) {
    for (int k : {left, right}) {
        mixCopies[k]->stopAllActions();
        mixCopies[k]->setOpacity(0);
        mixCopies[k]->setVisible(false);
        mixPictures[k]->stopAllActions();
        mixPictures[k]->runAction(eng::spawn(
            scaleByDesign(0.3, 0.3f), eng::moveTo(0.3, pictureAt(kMiddleSlot)), eng::fadeOut(0.3)));
        mixSlots[k]->runAction(eng::spawn(
            scaleByDesign(0.3, 0.3f), eng::moveTo(0.3, buttonAt(kMiddleSlot)), eng::fadeOut(0.3)));
    }
}

void HomDo::mixStepC() {
    mixPictures[kMiddleSlot]->stopAllActions();
    mixCopies[kMiddleSlot]->stopAllActions();
    mixCopies[kMiddleSlot]->setOpacity(0);
    mixCopies[kMiddleSlot]->setVisible(false);
    for (eng::Sprite* picture : mixPictures) picture->setVisible(false);
    tutorialShade->setLocalZOrder(1400);
    if (resultShown) {
        showResultLabel(true, eng::delay(2.5));
        showResultPicture(
            1.2f,
            [this] {
                playSound("UpCLass.mp3");
                mixSlotsBack();
            },
            [this] { mixEnd(true); });
        return;
    }
    resultPicture->setOpacity(0);
    showResultLabel(
        false, eng::sequence(eng::delay(0.5), eng::call([this] { mixStepF(); }), eng::delay(0.3),
                             eng::call([this] { mixEnd(false); }), eng::delay(0.5)));
}

// The pictures, copies and slot buttons back in their places, ready for the next mix.
void HomDo::mixSlotsBack() {
    for (int k = 0; k < kMixSlots; ++k) {
        mixPictures[k]->setPosition(pictureAt(k));
        setDesignScale(mixPictures[k], 0.8f);
        mixPictures[k]->setOpacity(255);
        mixCopies[k]->setPosition(pictureAt(k));
        setDesignScale(mixCopies[k], 0.8f);
        mixCopies[k]->setOpacity(0);
        mixSlots[k]->setPosition(buttonAt(k));
        setDesignScale(mixSlots[k], 0.6f);
        mixSlots[k]->setOpacity(255);
    }
}

void HomDo::mixStepF() {
    for (int k = 0; k < kMixSlots; ++k) {
        mixPictures[k]->stopAllActions();
        mixCopies[k]->stopAllActions();
        mixCopies[k]->setOpacity(0);
        mixCopies[k]->setVisible(false);
        mixPictures[k]->setVisible(false);
    }
    mixSlotsBack();
}

// Step E of a success, G of a failure: the chosen star listed again and the buttons back. The
// list is rebuilt only while the mix mode holds its five slots; after a failure the shade keeps
// its z until the next craft or mix. The star buttons stay usable under the animation, so the
// star listed is the one chosen now, which may differ from the star just mixed.
void HomDo::mixEnd(bool succeeded) {
    tutorialShade->setVisible(false);
    if (mixMode && selectedIds.size() == kMixSlots) {
        getSortItem("All", chosenStar());
        changeDetail();
    }
    enableBt(true);
    inventoryButton->setEnabled(true);
    resultShown = false;
    if (succeeded) tutorialShade->setLocalZOrder(400);
    modeHintLabel->setVisible(true);
}
