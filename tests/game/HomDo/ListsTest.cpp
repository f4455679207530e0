// The lists: pages of 18 and 16 cells, a long bag's pages made as they come near view, the
// empty bag and its art, rows that fit no group, the detail panel's rows by type and rarity,
// the craft-and-mix list keeping its page, and taps on cells in each mode.
#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, PagesHold18CellsInTheBagAnd16InTheCraftList) {
    emptyBag();
    for (int i = 0; i < 19; ++i) addItem("Glove", 1, "White");
    HomDo* screen = open();
    EXPECT_EQ(screen->inventoryPageView->getPageCount(), 2);
    ASSERT_EQ(screen->cellButtons.size(), 36u);
    EXPECT_TRUE(screen->cellButtons[18]->isEnabled());
    EXPECT_FALSE(screen->cellButtons[19]->isEnabled());
    EXPECT_NE(node("//inventoryPageView//pages[1]/pageLabel"), nullptr);

    tap("//craftButton");
    EXPECT_EQ(screen->craftPageView->getPageCount(), 2);
    EXPECT_EQ(screen->cellButtons.size(), 32u);
    EXPECT_EQ(screen->cellSelectButtons.size(), 32u);
    // The craft list keeps its page across a rebuild, or its last page when it has fewer.
    screen->craftPageView->setCurrentPageIndex(1);
    screen->changeListItem();
    EXPECT_EQ(screen->craftPageView->getCurrentPageIndex(), 1);
    screen->sortedItems.resize(3);
    screen->changeListItem();
    EXPECT_EQ(screen->craftPageView->getPageCount(), 1);
    EXPECT_EQ(screen->craftPageView->getCurrentPageIndex(), 0);
}

TEST_F(InventoryTest, ALongBagMakesEachPageWhenItOrItsNeighbourComesIntoView) {
    emptyBag();
    game::test::insertItems("Glove", 100);
    HomDo* screen = open();
    eng::PageView* view = screen->inventoryPageView;
    ASSERT_EQ(view->getPageCount(), 6);
    ASSERT_EQ(screen->cellButtons.size(), 108u);
    EXPECT_TRUE(view->isPageMade(1));
    EXPECT_FALSE(view->isPageMade(2));
    EXPECT_EQ(screen->cellButtons[36], nullptr);

    eng::test::swipeLeftAcross(view);
    runFor(1);
    ASSERT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_FALSE(view->isPageMade(3));
    for (int i = 36; i < 54; ++i) {
        ASSERT_NE(screen->cellButtons[i], nullptr) << i;
        EXPECT_EQ(screen->cellButtons[i]->normalTexture(), screen->sortedItems[i].ItemImage);
        EXPECT_TRUE(screen->cellButtons[i]->isEnabled()) << i;
        EXPECT_FALSE(screen->cellMarkers[i]->isVisible()) << i;
    }
    EXPECT_EQ(
        static_cast<eng::Label*>(node("//inventoryPageView//pages[2]/pageLabel"))->getString(),
        " -- 3 -- ");

    // The last page: four items, then empty frames.
    view->setCurrentPageIndex(5);
    EXPECT_EQ(screen->cellButtons[99]->normalTexture(), "Glove100.png");
    EXPECT_FALSE(screen->cellButtons[100]->isEnabled());
    EXPECT_EQ(screen->cellButtons[100]->normalTexture(), "img_itemslots.png");
    // The craft mode entered during a cell's press: the tap then selects the cell of that index
    // in the craft list, drawn anew from its first page, and its page is made for it.
    tap("//inventoryPageView//cellButtons[95]", 0);
    tap("//craftButton", 0.3);
    EXPECT_EQ(screen->craftPageView->getCurrentPageIndex(), 0);
    ASSERT_NE(screen->cellMarkers[95], nullptr);
    EXPECT_TRUE(screen->cellMarkers[95]->isVisible());
    EXPECT_TRUE(screen->cellSelectButtons[95]->isEnabled());
    EXPECT_EQ(screen->selectedItem.ID, screen->sortedItems[95].ID);
}

TEST_F(InventoryTest, AnEmptyBagShowsOneEmptyPageAndTheArtOfTheFilter) {
    emptyBag();
    HomDo* screen = open();
    EXPECT_EQ(screen->inventoryPageView->getPageCount(), 1);
    EXPECT_EQ(screen->cellButtons.size(), 18u);
    for (eng::Button* cell : screen->cellButtons) EXPECT_FALSE(cell->isEnabled());
    EXPECT_EQ(screen->levelLabel->getString(), "No Items");
    EXPECT_EQ(screen->typeIcon->pictureName(), "bt_armorclick.png");
    EXPECT_EQ(screen->itemPicture->pictureName(), "slotArmor.png");
    for (eng::Label* caption : screen->statCaptions) EXPECT_FALSE(caption->isVisible());
    tap("//filterButtons[4]");
    EXPECT_EQ(screen->itemPicture->pictureName(), "slotVisor.png");
    tap("//filterButtons[0]");
    EXPECT_EQ(screen->typeIcon->pictureName(), "bt_glovesclick.png");
    EXPECT_EQ(screen->itemPicture->pictureName(), "slotGloves.png");
}

TEST_F(InventoryTest, RowsOfUnknownTypesRaritiesOrStarsAreKeptButNeverListed) {
    emptyBag();
    const int listed = addItem("Helmet", 2, "White");
    addItem("Glove", 9, "White");
    addItem("Glove", 6, "Gold");
    addItem("Glove", 3, "Unique");
    addItem("Glove", 2, "Silver");
    HomDo* screen = open();
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{listed}));
    EXPECT_EQ(screen->allItems.size(), 5u);
    // An unknown type shows the KiMeter icon and leaves the rows as they were.
    EXPECT_EQ(screen->typeIcon->pictureName(), "bt_kimeterclick.png");
    EXPECT_TRUE(screen->statCaptions[4]->isVisible());
}

struct DetailCase {
    const char* type;
    const char* rarity;
    // The shown rows' heights, Atk to Crit; 0 for a hidden row.
    float heights[5];
    const char* level;
};
const DetailCase kDetails[] = {
    {"Glove", "Gold", {105, 80, 0, 55, 0}, "Lv.4/20"},
    {"Armor", "White", {0, 105, 0, 0, 0}, "Lv.4/10"},
    {"Visor", "Gold", {0, 105, 80, 55, 0}, "Lv.4/20"},
    {"KiMeter", "Green", {0, 0, 105, 80, 0}, "Lv.4/15"},
    {"Boot", "Pink", {105, 80, 55, 30, 0}, "Lv.4/25"},
    {"Earring", "Unique", {105, 80, 55, 30, 5}, "Lv.4/30"},
};

TEST_F(InventoryTest, TheDetailShowsTheRowsTheRarityGrantsFromTheTop) {
    for (const DetailCase& c : kDetails) {
        SCOPED_TRACE(std::string(c.type) + " " + c.rarity);
        emptyBag();
        addItem(c.type, c.rarity == std::string("Unique") ? 6 : 3, c.rarity, 4);
        HomDo* screen = open();
        EXPECT_EQ(screen->levelLabel->getString(), c.level);
        for (int row = 0; row < HomDo::kStatRows; ++row) {
            const bool shown = c.heights[row] != 0;
            EXPECT_EQ(screen->statCaptions[row]->isVisible(), shown) << row;
            EXPECT_EQ(screen->statValues[row]->isVisible(), shown) << row;
            if (shown) {
                EXPECT_FLOAT_EQ(screen->statValues[row]->getPositionY(),
                                eng::designPoint(0, c.heights[row]).y);
            }
        }
    }
}

TEST_F(InventoryTest, ValuesAreCutTowardZeroAndCritHasTwoDecimals) {
    emptyBag();
    addItem("Glove", 3, "Gold");
    run("UPDATE DataItem SET AtkAdd = 59.9, CritAdd = 0.6, DefAdd = -2.5");
    HomDo* screen = open();
    EXPECT_EQ(screen->statValues[0]->getString(), "59");
    EXPECT_EQ(screen->statValues[1]->getString(), "-2");
    EXPECT_EQ(screen->statValues[4]->getString(), "0.60");
}

TEST_F(InventoryTest, CraftCellsMoveOneMarkerAndAnItemInASlotLeavesTheList) {
    emptyBag();
    const int first = addItem("Glove", 1, "White");
    const int second = addItem("Boot", 1, "White");
    HomDo* screen = open();
    tap("//craftButton");
    tapCell(true, 0);
    tapCell(true, 1);
    EXPECT_FALSE(screen->cellMarkers[0]->isVisible());
    EXPECT_TRUE(screen->cellMarkers[1]->isVisible());
    EXPECT_FALSE(screen->cellSelectButtons[0]->isVisible());
    EXPECT_TRUE(screen->cellSelectButtons[1]->isEnabled());
    EXPECT_EQ(screen->selectedItem.ID, second);

    tap("//craftPageView//cellSelectButtons[1]", 0.1);
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{second, 0}));
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{first}));
    EXPECT_EQ(screen->primaryPicture->pictureName(), "WhiteBoot1Sao.png");
    EXPECT_TRUE(screen->primaryPicture->isVisible());
    // The last listed item went into a slot: the detail keeps it.
    EXPECT_EQ(screen->selectedItem.ID, second);
    // A tap on an empty frame enabled by nothing changes nothing.
    EXPECT_FALSE(screen->cellButtons[1]->isEnabled());
}

}  // namespace
}  // namespace inventory_test
