// Crafting: the primary and material slots with the drop button, the rate and price, the craft
// button and its notice, the commit (material gone, primary one rarity up on a successful roll,
// all in one transaction before anything is paid) and the result animation.
#include <algorithm>

#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "HomDo/InventoryRules.h"
#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "common/ItemRules.h"
#include "common/Payment.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// The placeholders are filled by position, so the value list in craftItem must keep this order,
// with the ID last.
constexpr const char* kUpdateCrafted =
    "UPDATE DataItem SET ItemStar = ?, ItemLv = ?, AtkAdd = ?, DefAdd = ?, HpAdd = ?, "
    "KiAdd = ?, CritAdd = ?, UpLv = ?, ItemImage = ? WHERE ID = ?";

// Places in design coordinates, turned into screen points by at(). The result lies midway between
// the slots: (-120 + 390) / 2 = 135.
constexpr eng::Vec2 kPrimaryPlace{-120, 120};
constexpr eng::Vec2 kMaterialPlace{390, 120};
constexpr eng::Vec2 kResultPlace{135, 110};

eng::Vec2 at(eng::Vec2 design) {
    return eng::designPoint(design.x, design.y);
}

// The slot pictures' scales follow the visible width on both axes.
eng::Action* scaleByWidth(double seconds, float k) {
    const float s = eng::designX(k);
    return eng::scaleTo(seconds, s, s);
}

void setScaleByWidth(eng::Node* node, float k) {
    node->setScale(eng::designX(k));
}

eng::Action* scaleByDesign(double seconds, float kx, float ky) {
    const eng::Vec2 s = eng::designScale(kx, ky);
    return eng::scaleTo(seconds, s.x, s.y);
}

// The dividing line by which droppedClick tells the primary's side from the material's.
float visibleCentreX() {
    const eng::Director* director = eng::Director::getInstance();
    return director->visibleOrigin().x + director->visibleSize().width / 2;
}

}  // namespace

void HomDo::craftSelect1Click() {
    showDropOverCraftSlot(0);
}

void HomDo::craftSelect2Click() {
    showDropOverCraftSlot(1);
}

// One drop button serves both slots. Where it is put here is what droppedClick later reads to
// learn which slot to empty, so moving these points across the screen's centre would empty the
// wrong one.
void HomDo::showDropOverCraftSlot(int slot) {
    // selectedIds holds item IDs, 0 for an empty slot. The size is tested first, so that indexing
    // stays in range when the list does not hold the two craft slots.
    if (selectedIds.size() != kCraftSlots || selectedIds[slot] == 0) return;
    dropButton->setVisible(true);
    dropButton->setEnabled(true);
    const eng::Vec2 s = eng::designScale(0.87f, 0.95f);
    dropButton->setScale(s.x, s.y);
    QuangCao::TapTic();
    dropButton->setPosition(slot == 0 ? eng::designPoint(-120, 122) : eng::designPoint(390, 122));
}

void HomDo::droppedClick() {
    playSound("Select.mp3");
    QuangCao::TapTic();
    dropButton->setEnabled(false);
    dropButton->setVisible(false);
    // Outside the craft mode the same button empties a mix slot, and nothing below applies.
    if (!craftMode) return dropMixSlot();
    const int slot = dropButton->getPositionX() < visibleCentreX() ? 0 : 1;
    if (selectedIds.size() == kCraftSlots && selectedIds[slot] >= 1) {
        selectedIds[slot] = 0;
        (slot == 0 ? primarySlot : materialSlot)->setEnabled(false);
        (slot == 0 ? primaryPicture : materialPicture)->setVisible(false);
    }
    // With a slot emptied there is no pair to rate or price, so the rate shows "100%" again and
    // the price, the light and the craft button go.
    craftRate = 100;
    rateValue->setString(eng::format("%d%s", craftRate, "%"));
    priceValue->setVisible(false);
    priceHonorIcon->setVisible(false);
    resultLight->setVisible(false);
    craftActionButton->setEnabled(false);
    // Called after the slot's ID has been cleared, so the list and details are rebuilt from the
    // new selection.
    getSortItem("All", 0);
    changeDetail();
}

// Takes the pair's rate and cost from craftOffer; the two arguments are unused. The cost is zeroed
// first, so without an offer it is 0, while craftRate keeps its previous value.
void HomDo::getRateCraft(int, int) {
    craftCost = 0;
    if (selectedIds.size() != kCraftSlots) return;
    const std::optional<CraftOffer> offer =
        craftOffer(getItembyId(selectedIds[0]), getItembyId(selectedIds[1]));
    if (!offer) return;
    craftRate = offer->rate;
    craftCost = offer->cost;
}

// Opens a notice and changes no item or balance; the craft itself is done by commitCraft. An empty
// slot, or a primary with no higher rarity to reach, opens nothing.
void HomDo::craftItemClick() {
    if (selectedIds.size() != kCraftSlots || selectedIds[0] == 0 || selectedIds[1] == 0) return;
    if (!nextCraftRarity(getItembyId(selectedIds[0]).ItemLv)) return;
    if (!balanceAfterPaying(honors, craftCost)) {
        noticeLine1->setString("Not Enough Honors!");
        noticeLine2->setString("Want Buy More Honors?");
        playSound("Warning.mp3");
        QuangCao::TapTic();
        noticeOpen = true;
        // Marks the open notice as the one about missing honors, not the craft-cost one.
        honorsShortNotice = true;
    } else {
        playSound("BtClick.mp3");
        noticeOpen = true;
        noticeLine1->setString("Craft Cost:");
        noticeLine2->setString("Are you want to continue?");
        QuangCao::TapTic();
    }
    showNotify(true);
}

// Writes the upgraded row through the caller's `db`, so that it belongs to the caller's
// transaction. None means either that the item has no crafted form or that the write failed;
// commitCraft gives up without committing in both cases.
std::optional<DataItem> HomDo::craftItem(DuLieu& db, DataItem item) {
    const std::optional<DataItem> crafted = craftedItem(item);
    if (!crafted) return std::nullopt;
    const bool written = db.Execute(
        kUpdateCrafted, {crafted->ItemStar, std::string_view(crafted->ItemLv), crafted->AtkAdd,
                         crafted->DefAdd, crafted->HpAdd, crafted->KiAdd, crafted->CritAdd,
                         crafted->UpLv, std::string_view(crafted->ItemImage), crafted->ID});
    if (!written) return std::nullopt;
    return crafted;
}

// OK on the craft-cost notice. The database is opened first: when it cannot take the craft the
// notice closes and nothing is paid, deleted or rolled. Slots emptied under the notice (the
// craft mode entered again) leave nothing to pay for: OK then only closes it.
void HomDo::commitCraft() {
    QuangCao::TapTic();
    showNotify(false);
    if (selectedIds.size() != kCraftSlots || selectedIds[0] == 0 || selectedIds[1] == 0) return;
    // Worked out again at OK and held in `left`: the member honors keeps the old balance until the
    // commit has succeeded.
    const std::optional<int> left = balanceAfterPaying(honors, craftCost);
    if (!left) return;
    // Taken now because selectedIds is cleared further down, while the primary and the material's
    // ID are still needed after that.
    const DataItem primary = getItembyId(selectedIds[0]);
    const int materialId = selectedIds[1];
    bool succeeded = false;
    std::optional<DataItem> crafted;
    {
        // The block ends the transaction and then the session before the screen changes. Each
        // early return inside it leaves uncommitted work behind and the honors, item list and
        // slots in memory as they were.
        DatabaseSession db;
        if (!db) return;
        Transaction transaction(*db);
        // The material goes before the roll, so a failed roll uses it up too, and a failed delete
        // means no roll is made.
        if (!transaction.begun() || !deleteItem(*db, materialId)) return;
        succeeded = rollSucceeds(craftRate);
        if (succeeded) {
            crafted = craftItem(*db, primary);
            if (!crafted) return;
        }
        // The new balance travels with this commit, so the item changes and the payment are kept
        // together or not at all. After a failed roll that means the deletion and the payment.
        if (!transaction.commit({{kUserHonors, *left}})) return;
    }
    // The craft is stored from here on; what follows brings memory and screen in line with it.
    honors = *left;
    showHonors();
    modeHintLabel->setVisible(false);
    dropButton->setVisible(false);
    dropButton->setEnabled(false);
    craftActionButton->setEnabled(false);
    enableBt(false);
    // No mode switch until the result steps have put the primary back.
    inventoryButton->setEnabled(false);
    primaryCopy->setVisible(true);
    materialCopy->setVisible(true);
    // Actions still running from earlier would compete with the new ones over scale and opacity.
    for (eng::Node* node :
         {static_cast<eng::Node*>(primaryCaption), static_cast<eng::Node*>(materialCaption),
          static_cast<eng::Node*>(primaryPicture), static_cast<eng::Node*>(materialPicture),
          static_cast<eng::Node*>(primaryCopy), static_cast<eng::Node*>(materialCopy)})
        node->stopAllActions();
    tutorialShade->setVisible(true);
    tutorialShade->setLocalZOrder(400);
    runCraftAnimation();
    std::erase_if(allItems, [materialId](const DataItem& item) { return item.ID == materialId; });
    // Both slots count as empty while the animation plays, so a click on either brings up no drop
    // button. craftStepD puts the primary back.
    selectedIds.assign(kCraftSlots, 0);
    // Carries the roll's outcome to steps B and D, which run after this method has returned.
    resultShown = succeeded;
    if (succeeded) {
        for (DataItem& row : allItems)
            if (row.ID == crafted->ID) row = *crafted;
        // The item craftStepD puts back in the slot: the upgraded row after a success, the
        // unchanged primary after a failure.
        selectedItem = *crafted;
    } else {
        selectedItem = primary;
    }
    // The shade serves as the clock: step A runs at 3.0 s and step B at 3.5 s. A success goes on
    // with step C at 5.8 s and step D at 6.1 s; a failure with step E at 4.5 s.
    tutorialShade->runAction(eng::sequence(eng::delay(3.0), eng::call([this] { craftStepA(); }),
                                           eng::delay(0.5), eng::call([this] { craftStepB(); })));
}

// Starts all the parts at once, each with its own leading delay. The last to finish are the slots,
// at 1.1 + 0.4 = 1.5 s, well before step A at 3.0 s. Pictures, arrows, glow and slots are left
// shrunken or transparent, and the later steps have to restore them.
void HomDo::runCraftAnimation() {
    for (eng::Sprite* picture : {primaryPicture, materialPicture})
        picture->runAction(eng::sequence(scaleByWidth(0.1, 0.85f),
                                         eng::spawn(scaleByWidth(0.2, 1), eng::fadeOut(0.2)),
                                         eng::delay(0.2), eng::fadeIn(0.1),
                                         eng::spawn(eng::fadeOut(0.3), eng::scaleTo(0.3, 0))));
    for (eng::Sprite* copy : {primaryCopy, materialCopy})
        copy->runAction(
            eng::sequence(eng::delay(0.3), eng::spawn(scaleByWidth(0.4, 1.3f), eng::fadeIn(0.4)),
                          eng::delay(0.1), eng::spawn(scaleByWidth(0.4, 1), eng::fadeOut(0.4))));
    for (eng::Label* caption : {primaryCaption, materialCaption})
        caption->runAction(eng::sequence(eng::delay(0.9), eng::fadeOut(0.5)));
    for (eng::Sprite* arrow : {leftArrow, rightArrow})
        arrow->runAction(eng::sequence(eng::delay(0.7),
                                       eng::spawn(scaleByDesign(0.2, 0, 1), eng::fadeOut(0.2))));
    craftGlow->runAction(
        eng::sequence(eng::delay(0.7), eng::spawn(scaleByDesign(0.2, 0, 0.9f), eng::fadeOut(0.2))));
    for (eng::MenuItemImage* slot : {primarySlot, materialSlot}) {
        // Two separate actions because they overlap: the slot shrinks from 0.9 to 1.3 s and moves
        // from 1.1 to 1.5 s.
        slot->runAction(
            eng::sequence(eng::delay(0.9), eng::spawn(eng::fadeOut(0.4), eng::scaleTo(0.4, 0))));
        slot->runAction(eng::sequence(eng::delay(1.1), eng::moveTo(0.4, at(kResultPlace))));
    }
}

void HomDo::craftStepA() {
    for (eng::Node* node :
         {static_cast<eng::Node*>(rateCaption), static_cast<eng::Node*>(rateValue),
          static_cast<eng::Node*>(priceValue), static_cast<eng::Node*>(priceHonorIcon)})
        node->setVisible(false);
    // Stopped first, so that nothing else drives the opacity during the fade. Its 0.3 s end before
    // step B, which follows 0.5 s after this step.
    for (eng::Sprite* sprite : {primaryPicture, materialPicture, primaryCopy, materialCopy}) {
        sprite->stopAllActions();
        sprite->runAction(eng::fadeOut(0.3));
    }
}

// Resets the pictures and copies while they are hidden, then branches on the outcome. The scale
// must be restored because runCraftAnimation shrank the pictures to 0, and the opacity because
// step A faded them; step D then has little more to do than show the primary.
void HomDo::craftStepB() {
    for (eng::Sprite* sprite : {primaryPicture, materialPicture, primaryCopy, materialCopy}) {
        sprite->setVisible(false);
        sprite->setOpacity(255);
        setScaleByWidth(sprite, 1);
    }
    primaryPicture->setPosition(at(kPrimaryPlace));
    primaryCopy->setPosition(at(kPrimaryPlace));
    materialPicture->setPosition(at(kMaterialPlace));
    materialCopy->setPosition(at(kMaterialPlace));
    tutorialShade->setLocalZOrder(1400);
    if (resultShown) {
        // The label lasts 0.3 + 2.5 + 0.5 = 3.3 s, slightly longer than the picture's 0.3 + 2.0 +
        // 0.3 + 0.5 = 3.1 s.
        showResultLabel(true, eng::delay(2.5));
        showResultPicture(
            1.5f, [this] { craftStepC(); }, [this] { craftStepD(); });
        return;
    }
    // After a failure the picture stays transparent and merely times step E. The label lasts 2.8
    // s, so the slots come back 1.0 s in, while it still shows.
    resultPicture->setOpacity(0);
    showResultLabel(false, eng::delay(2.0));
    resultPicture->runAction(eng::sequence(eng::delay(1.0), eng::call([this] { craftStepE(); })));
}

// "CRAFT SUCCESS" or "CRAFT FAIL" scales in, holds through `middle`, then fades out.
void HomDo::showResultLabel(bool success, eng::Action* middle) {
    resultLabel->setFont(success ? "fonts/UComboFont.fnt" : "fonts/URedFont.fnt");
    resultLabel->setString(success ? "CRAFT SUCCESS" : "CRAFT FAIL");
    // On success the label stands lower and leaves the result place to the new item's picture; on
    // failure it takes that place itself.
    resultLabel->setPosition(success ? eng::designPoint(135, 0) : at(kResultPlace));
    resultLabel->setVisible(true);
    const eng::Vec2 s = eng::designScale(0.8f, 0.8f);
    resultLabel->runAction(eng::sequence(eng::spawn(eng::scaleTo(0.3, s.x, s.y), eng::fadeIn(0.3)),
                                         middle, eng::fadeOut(0.5)));
}

// The new item grows in to `scale`; `back` runs 2.3 s after the start and `end` 0.3 s later,
// before the picture fades out.
void HomDo::showResultPicture(float scale, std::function<void()> back, std::function<void()> end) {
    // commitCraft has already set selectedItem to the upgraded row, so this is the new rarity's
    // image.
    resultPicture->setTexture(selectedItem.ItemImage);
    resultPicture->setVisible(true);
    resultPicture->runAction(eng::sequence(
        eng::spawn(scaleByDesign(0.3, scale, scale), eng::fadeIn(0.3)), eng::delay(2.0),
        eng::call(std::move(back)), eng::delay(0.3), eng::call(std::move(end)),
        eng::spawn(scaleByDesign(0.5, 1, 1), eng::fadeOut(0.5))));
}

// The light goes, the captions and slot buttons come back: the success's step C, and the first
// half of the failure's step E.
void HomDo::craftStepC() {
    playSound("UpCLass.mp3");
    craftSlotsBack();
}

// Undoes what runCraftAnimation did to the captions and slot buttons: each slot fades in, grows to
// full size and moves from the result place to its own. This takes 0.2 s, so it is over when step
// D follows a success 0.3 s later; after a failure step D runs at once.
void HomDo::craftSlotsBack() {
    resultLight->stopAllActions();
    resultLight->setVisible(false);
    primaryCaption->runAction(eng::fadeIn(0.2));
    materialCaption->runAction(eng::fadeIn(0.2));
    const std::pair<eng::MenuItemImage*, eng::Vec2> slots[] = {{primarySlot, kPrimaryPlace},
                                                               {materialSlot, kMaterialPlace}};
    for (const auto& [slot, place] : slots)
        slot->runAction(
            eng::spawn(eng::fadeIn(0.2), scaleByDesign(0.2, 1, 1), eng::moveTo(0.2, at(place))));
}

// The primary back in its slot and the list rebuilt: step D of a success, the end of step E of
// a failure. The slot is written only while the craft mode holds its two slots.
void HomDo::craftStepD() {
    tutorialShade->setVisible(false);
    leftArrow->setScale(eng::designScale(1, 1).x, eng::designScale(1, 1).y);
    // The negative x scale mirrors the right arrow, so it must be kept when the arrow is restored.
    rightArrow->setScale(eng::designScale(-1, 1).x, eng::designScale(-1, 1).y);
    leftArrow->setOpacity(255);
    rightArrow->setOpacity(255);
    const eng::Vec2 glow = eng::designScale(0.9f, 0.9f);
    craftGlow->setScale(glow.x, glow.y);
    craftGlow->setOpacity(255);
    for (eng::Node* node :
         {static_cast<eng::Node*>(rateCaption), static_cast<eng::Node*>(rateValue),
          static_cast<eng::Node*>(priceValue), static_cast<eng::Node*>(priceHonorIcon)})
        node->setVisible(true);
    // Read before resultShown is cleared below.
    if (resultShown) primarySlot->setEnabled(true);
    if (craftMode && selectedIds.size() == kCraftSlots) {
        // The material slot stays 0, so craftItemClick does nothing until another material is
        // chosen.
        selectedIds[0] = selectedItem.ID;
        primaryPicture->setVisible(true);
        primaryPicture->setTexture(selectedItem.ItemImage);
        primaryCopy->setTexture(selectedItem.ItemImage);
        getSortItem("All", 0);
        changeDetail();
    }
    // Gives back the controls commitCraft switched off for the length of the animation.
    enableBt(true);
    inventoryButton->setEnabled(true);
    resultShown = false;
    modeHintLabel->setVisible(true);
}

// The failure's ending: the slots' return and the clean-up in one call, with its own sound in
// place of step C's.
void HomDo::craftStepE() {
    playSound("Back.mp3");
    craftSlotsBack();
    craftStepD();
}
