// The three first-visit tutorials: the item tutorial through its two taps, the bag without
// items that skips it, and the timed craft and mix demonstrations with their stored steps.
#include <cmath>

#include "engine/testing/NodeInfo.h"
#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

// Design x of a node, rounded to the unit.
float designX(const eng::Node* node) {
    // Rounding drops the small residue that scaling between screen and design units can leave, so
    // the tests can compare places with whole numbers through EXPECT_EQ.
    return std::round(eng::testing::designOffsetOf(node).x);
}

// The scene is made by hand here, not with open(), so the bar can be checked before the scene has
// run a frame. From there the test follows one chain: the opening sentence, the tap on the first
// cell, the tap on sell, and the state left behind.
TEST_F(InventoryTest, TheItemTutorialPointsAtTheFirstItemThenAtSell) {
    settings().set(kUserTutItem, 1);
    HomDo* screen = HomDo::createScene();
    ASSERT_NE(screen->tutorialBar, nullptr);
    director()->replaceScene(screen);
    director()->stepFrame();
    mark();
    // The panel grows 0.2 s, then the bar; its timeline counts from there.
    runTo(0.2 + 0.15);
    // The shade is up and the close button off before the first sentence appears, so the player
    // cannot leave in the gap. The text is hidden at 0.15 s of the bar's timeline and shown by
    // 0.25 s.
    EXPECT_FALSE(screen->tutorialText->isVisible());
    EXPECT_TRUE(screen->tutorialShade->isVisible());
    EXPECT_EQ(screen->tutorialShade->getLocalZOrder(), 1000);
    EXPECT_FALSE(screen->closeButton->isEnabled());
    runTo(0.2 + 0.25);
    EXPECT_EQ(screen->tutorialText->getString(),
              "In Inventory You Can Sell Item To Get More Honors.");
    // The cell stays shut while the opening sentence is read. It opens by 1.75 s, together with
    // the text that asks for the tap, so an early tap cannot skip the sentence.
    EXPECT_FALSE(screen->cellButtons[0]->isEnabled());
    runTo(0.2 + 1.75);
    EXPECT_EQ(screen->tutorialText->getString(), "Tap Here To Select Item.");
    EXPECT_TRUE(screen->cellButtons[0]->isEnabled());
    EXPECT_FALSE(screen->cellButtons[1]->isEnabled());
    EXPECT_EQ(screen->tutorialPicture->pictureName(), "WhiteGlove1Sao.png");
    EXPECT_EQ(designX(screen->tutorialHand), -170);
    runFor(0.3);
    EXPECT_EQ(screen->tutorialHand->getOpacity(), 255);
    EXPECT_FALSE(screen->craftButton->isEnabled());

    tapCell(false, 0);
    EXPECT_EQ(screen->tutItemStep, 2);
    // The setting outlives the first tap and is cleared by the sale. A tutorial broken off between
    // the two taps therefore still counts as unseen.
    EXPECT_EQ(settings().get(kUserTutItem), 1);
    EXPECT_EQ(screen->tutorialPicture->pictureName(), "bt_sell.png");
    EXPECT_EQ(screen->tutorialText->getString(), "Sell Items To Get More Honors.");
    EXPECT_TRUE(screen->sellButton->isEnabled());
    // The label is lifted to the shade's own order, 1000, for the sell step. It has to fall back
    // to 0 afterwards, which is checked once the sale is done.
    EXPECT_EQ(screen->receivedLabel->getLocalZOrder(), 1000);

    tap("//sellButton");
    EXPECT_EQ(settings().get(kUserTutItem), 0);
    EXPECT_EQ(screen->tutItemStep, 0);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    EXPECT_FALSE(screen->tutorialBar->isVisible());
    EXPECT_EQ(screen->receivedLabel->getLocalZOrder(), 0);
    for (eng::Button* cell : screen->cellButtons) EXPECT_TRUE(cell->isEnabled());
    // Cancel leaves the items tappable; an empty frame changes nothing.
    tap("//cancelButton");
    tapCell(false, 5);
    // Id 1 comes from the tap made during the tutorial: neither its end nor the cancel drops that
    // selection. The next tap then adds id 2 behind it.
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{1}));
    tapCell(false, 1);
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{1, 2}));
}

// Cells come into being with their page, so the lock has to reach pages made while the tutorial
// runs and the release has to reach pages that are not on view. A hundred extra items give the bag
// enough pages for both.
TEST_F(InventoryTest, PagesMadeDuringTheItemTutorialKeepItsCellsAndItsEndEnablesEveryFrame) {
    settings().set(kUserTutItem, 1);
    game::test::insertItems("Boot", 100);
    HomDo* screen = open();
    runFor(2);
    eng::PageView* view = screen->inventoryPageView;
    view->setCurrentPageIndex(3);
    // Were a new page's cells made enabled, the player could swipe away from the highlighted item
    // and tap another one.
    EXPECT_FALSE(screen->cellButtons[60]->isEnabled());
    view->setCurrentPageIndex(0);
    // Coming back must leave the first cell open. With it shut the tutorial would wait for a tap
    // that could not happen.
    EXPECT_TRUE(screen->cellButtons[0]->isEnabled());
    tapCell(false, 0);
    tap("//sellButton");
    EXPECT_EQ(screen->tutItemStep, 0);
    // This cell was made shut and is off the page on view when the sale ends the tutorial, so the
    // release must go over all the cells made so far.
    EXPECT_TRUE(screen->cellButtons[60]->isEnabled());
    // The last page, made after the end: its empty frames are enabled too.
    view->setCurrentPageIndex(5);
    EXPECT_TRUE(screen->cellButtons[107]->isEnabled());
    EXPECT_EQ(screen->cellButtons[107]->normalTexture(), "img_itemslots.png");
}

TEST_F(InventoryTest, ABagWithoutItemsEndsTheItemTutorialAtOnce) {
    settings().set(kUserTutItem, 1);
    emptyBag();
    HomDo* screen = open();
    runFor(2);
    // With nothing to tap the tutorial could not be finished, so the setting is cleared without
    // any input and the close button is left usable.
    EXPECT_EQ(settings().get(kUserTutItem), 0);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    // The bar is not built at all in this case, so code that reaches for it must allow for null.
    EXPECT_EQ(screen->tutorialBar, nullptr);
    EXPECT_TRUE(screen->closeButton->isEnabled());
}

TEST_F(InventoryTest, TheCraftDemonstrationRunsByItselfAndIsStored) {
    settings().set(kUserTutCraftItem, 1);
    HomDo* screen = open();
    screen->craftClick();
    mark();
    runTo(0.2 + 1.75);
    EXPECT_EQ(screen->tutorialText->getString(), "Need Select 2 Items And Tap Here To Craft.");
    EXPECT_EQ(screen->tutorialPicture->pictureName(), "bt_craftSlot.png");
    EXPECT_FALSE(screen->modeHintLabel->isVisible());
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    runTo(0.2 + 3.75);
    EXPECT_EQ(designX(screen->tutorialPicture), 390);
    runTo(0.2 + 5.75);
    EXPECT_EQ(screen->tutorialText->getLocalZOrder(), 1400);
    EXPECT_EQ(screen->rateCaption->getLocalZOrder(), 1320);
    EXPECT_EQ(screen->itemBox->getLocalZOrder(), 1300);
    // The demonstration is stored at its end: still 1 at 5.75 s, 0 by 7.25 s. Leaving partway
    // keeps it for the next visit.
    EXPECT_EQ(settings().get(kUserTutCraftItem), 1);
    runTo(0.2 + 7.25);
    EXPECT_EQ(settings().get(kUserTutCraftItem), 0);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    // The nodes raised over the shade go back to their own orders, 500 for the box and 450 for the
    // glow. Left at 1300, the box would go on covering whatever is drawn below that order.
    EXPECT_EQ(screen->itemBox->getLocalZOrder(), 500);
    EXPECT_EQ(screen->craftGlow->getLocalZOrder(), 450);
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
    EXPECT_TRUE(screen->closeButton->isEnabled());
    // The hint does not return when the demonstration ends. It shows on the next entry into the
    // mode, as the last lines check.
    EXPECT_FALSE(screen->modeHintLabel->isVisible());
    // Once stored, entering again shows no demonstration.
    screen->craftClick();
    runFor(0.5);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    EXPECT_TRUE(screen->modeHintLabel->isVisible());
}

TEST_F(InventoryTest, TheMixDemonstrationWalksTheHandOverTheFiveSlots) {
    settings().set(kUserTutMixItem, 1);
    HomDo* screen = open();
    screen->mixClick();
    mark();
    runTo(0.2 + 1.75);
    EXPECT_EQ(screen->tutorialText->getString(), "Select Five Item To Mix Items.");
    EXPECT_EQ(screen->tutorialShade->getLocalZOrder(), 900);
    EXPECT_FALSE(screen->craftButton->isEnabled());
    // Stars 2 to 4 stay usable under the demonstration.
    EXPECT_TRUE(screen->starButtons[1]->isEnabled());
    // Each entry is a time, then the x of the hand and of the picture. The picture moves 175 units
    // a slot, from -215 to -40 and on to 485. The hand starts 15 units to its right and keeps 20
    // from the second slot on.
    const std::pair<double, std::pair<float, float>> walk[] = {{1.8, {-200, -215}},
                                                               {2.95, {-20, -40}},
                                                               {3.65, {155, 135}},
                                                               {4.35, {330, 310}},
                                                               {5.05, {505, 485}}};
    for (const auto& [time, places] : walk) {
        runTo(0.2 + time);
        EXPECT_EQ(designX(screen->tutorialHand), places.first) << time;
        EXPECT_EQ(designX(screen->tutorialPicture), places.second) << time;
    }
    // The checks at 5.95 s and 6.05 s close in on the end of the timeline, where the setting, the
    // shade and the buttons change together.
    runTo(0.2 + 5.95);
    EXPECT_EQ(settings().get(kUserTutMixItem), 1);
    runTo(0.2 + 6.05);
    EXPECT_EQ(settings().get(kUserTutMixItem), 0);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    EXPECT_TRUE(screen->craftButton->isEnabled());
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
}

}  // namespace
}  // namespace inventory_test
