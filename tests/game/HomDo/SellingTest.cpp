// Selling: marking and unmarking, the notice, the sale's rows and honors in one transaction,
// the list after a sale, the clear and filter buttons, the sale that cannot be written, and
// sums that stop at the int range.
#include <climits>

#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, MarkingAddsThePriceAndTappingAgainTakesItBack) {
    addItem("Armor", 3, "Gold", 5);
    HomDo* screen = open();
    // The gold armor lists first (star 3), then the two seeded gloves.
    tapCell(false, 0);
    tapCell(false, 1);
    EXPECT_EQ(screen->saleTotal, 2612);
    EXPECT_EQ(screen->receivedLabel->getString(), "2612");
    EXPECT_TRUE(screen->cellMarkers[0]->isVisible());
    EXPECT_TRUE(screen->cellMarkers[1]->isVisible());
    tapCell(false, 0);
    EXPECT_EQ(screen->saleTotal, 112);
    EXPECT_FALSE(screen->cellMarkers[0]->isVisible());
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{1}));
}

TEST_F(InventoryTest, TheSaleDeletesTheMarkedRowsPaysTheirSumAndListsTheLastMarkedType) {
    const int boot = addItem("Boot", 2, "Green", 3);
    addItem("Boot", 1, "White", 0);
    HomDo* screen = open();
    // Boot star 2 first, then glove 1, glove 2, boot star 1.
    tapCell(false, 1);
    tapCell(false, 0);
    eng::Audio::shared().clearLog();
    tap("//sellButton");
    EXPECT_TRUE(eng::Audio::shared().played("Warning.mp3"));
    EXPECT_EQ(screen->noticeLine1->getString(), "Do You Want Sell Items?");
    EXPECT_EQ(screen->noticeLine2->getString(), "Are You Sure ?");
    EXPECT_FALSE(screen->closeButton->isEnabled());
    tap("//cancelButton");
    EXPECT_EQ(screen->saleTotal, 882);
    EXPECT_TRUE(screen->closeButton->isEnabled());

    tap("//sellButton");
    tap("//okButton");
    EXPECT_EQ(honors(), 5882);
    EXPECT_EQ(screen->honorLabel->getString(), "5882");
    EXPECT_EQ(screen->receivedLabel->getString(), "0");
    EXPECT_EQ(count("ID IN (1, " + std::to_string(boot) + ")"), 0);
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(screen->selectedIds.empty());
    // Marked glove then boot: only the boots are listed, the filters keep their look.
    EXPECT_EQ(screen->sortedItems.size(), 1u);
    EXPECT_EQ(screen->sortedItems[0].ItemType, "Boot");
    EXPECT_EQ(screen->filterButtons[0]->normalImage(), "bt_allitemclick.png");
    for (eng::Sprite* marker : screen->cellMarkers) EXPECT_FALSE(marker->isVisible());
    runFor(0.2);
    EXPECT_FALSE(screen->noticePanel->isVisible());
}

TEST_F(InventoryTest, SellWithNothingMarkedDoesNothingAndOkThenOnlyCloses) {
    HomDo* screen = open();
    eng::Audio::shared().clearLog();
    tap("//sellButton");
    EXPECT_FALSE(screen->noticePanel->isVisible());
    EXPECT_TRUE(eng::Audio::shared().log().empty());

    // The craft notice left open by a switch to the inventory: OK there finds nothing marked
    // and only closes the notice.
    tap("//craftButton");
    select(0);
    select(0);
    tap("//craftActionButton");
    ASSERT_EQ(screen->noticeLine1->getString(), "Craft Cost:");
    tap("//inventoryButton");
    eng::Audio::shared().clearLog();
    tap("//okButton");
    EXPECT_FALSE(eng::Audio::shared().played("Collect.mp3"));
    EXPECT_EQ(honors(), 5000);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(settings().get(kUserTutItem), 0);
    runFor(0.2);
    EXPECT_FALSE(screen->noticePanel->isVisible());
    EXPECT_TRUE(screen->closeButton->isEnabled());
}

TEST_F(InventoryTest, ClearAndEveryFilterDropTheMarks) {
    HomDo* screen = open();
    tapCell(false, 0);
    eng::Audio::shared().clearLog();
    tap("//clearButton");
    EXPECT_TRUE(eng::Audio::shared().played("BtClick.mp3"));
    EXPECT_EQ(screen->receivedLabel->getString(), "0");
    EXPECT_TRUE(screen->selectedIds.empty());
    EXPECT_FALSE(screen->cellMarkers[0]->isVisible());

    tapCell(false, 1);
    tap("//filterButtons[1]");
    EXPECT_EQ(screen->saleTotal, 0);
    EXPECT_EQ(screen->receivedLabel->getString(), "0");
    EXPECT_TRUE(screen->selectedIds.empty());
    EXPECT_FALSE(screen->filterButtons[1]->isEnabled());
    EXPECT_EQ(screen->filterButtons[1]->normalImage(), "bt_glovesclick.png");
    EXPECT_EQ(screen->filterButtons[0]->normalImage(), "bt_allitem.png");
    EXPECT_EQ(screen->sortedItems.size(), 2u);
    tap("//filterButtons[2]");
    EXPECT_TRUE(screen->sortedItems.empty());
    EXPECT_EQ(screen->filterButtons[1]->normalImage(), "bt_gloves.png");
}

TEST_F(InventoryTest, ASaleTheDatabaseCannotTakeLeavesEverythingAsItWas) {
    HomDo* screen = open();
    tapCell(false, 0);
    tap("//sellButton");
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap("//okButton");
    EXPECT_EQ(honors(), 5000);
    EXPECT_EQ(screen->allItems.size(), 2u);
    EXPECT_EQ(screen->saleTotal, 112);
    EXPECT_TRUE(screen->okButton->isVisible());
}

// A damaged store's balance near the int range, or upgrade levels past any cap, must not wrap
// the honors round to a negative balance.
TEST_F(InventoryTest, HugeBalancesAndPricesStopAtTheIntRange) {
    settings().set(kUserHonors, INT_MAX - 50);
    emptyBag();
    addItem("Glove", 1, "White", 2000000000);
    addItem("Boot", 1, "White", 2000000000);
    HomDo* screen = open();
    tapCell(false, 0);
    tapCell(false, 1);
    EXPECT_EQ(screen->saleTotal, INT_MAX);
    tap("//sellButton");
    tap("//okButton");
    EXPECT_EQ(honors(), INT_MAX);
    EXPECT_EQ(screen->honorLabel->getString(), std::to_string(INT_MAX));
    EXPECT_EQ(count(), 0);
}

// A damaged row whose price comes out below 0 fetches nothing: a sale never takes honors.
TEST_F(InventoryTest, AnItemPricedBelowZeroSellsForNothing) {
    emptyBag();
    addItem("Glove", 1, "White", -2000000000);
    HomDo* screen = open();
    tapCell(false, 0);
    EXPECT_EQ(screen->saleTotal, 0);
    tap("//sellButton");
    tap("//okButton");
    EXPECT_EQ(honors(), 5000);
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace inventory_test
