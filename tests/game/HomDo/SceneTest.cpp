// The inventory scene: the seeded bag as built, the detail panel, the three modes and what each
// lists, the panel animation's reveal, the ads on entering, and where the close button leads.
#include "NhanVatLoad/NhanVatLoad.h"
#include "TrangChu/TrangChu.h"
#include "engine/host/FakeHost.h"
#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, TheSeededBagIsOnePageWithTheTwoGlovesAndTheFirstInTheDetail) {
    HomDo* screen = open();
    EXPECT_EQ(screen->inventoryPageView->getPageCount(), 1);
    // A page is filled up to 18 cells whatever the bag holds: with two gloves, cells 2 to 17 are
    // disabled empty frames.
    ASSERT_EQ(screen->cellButtons.size(), 18u);
    EXPECT_EQ(screen->cellButtons[0]->normalTexture(), "WhiteGlove1Sao.png");
    EXPECT_TRUE(screen->cellButtons[1]->isEnabled());
    EXPECT_FALSE(screen->cellButtons[2]->isEnabled());
    EXPECT_EQ(screen->cellButtons[2]->normalTexture(), "img_itemslots.png");
    EXPECT_EQ(screen->selectedItem.ID, 1);
    EXPECT_EQ(screen->itemPicture->pictureName(), "WhiteGlove1Sao.png");
    EXPECT_EQ(screen->typeIcon->pictureName(), "bt_glovesclick.png");
    // The second number is the level cap of the rarity, 10 for White.
    EXPECT_EQ(screen->levelLabel->getString(), "Lv.1/10");
    EXPECT_EQ(screen->statValues[0]->getString(), "10");
    // A White glove grants attack alone, so the defence row below it is hidden.
    EXPECT_TRUE(screen->statCaptions[0]->isVisible());
    EXPECT_FALSE(screen->statCaptions[1]->isVisible());
    EXPECT_EQ(screen->gemLabel->getString(), "7");
    EXPECT_EQ(screen->honorLabel->getString(), "5000");
    // The panel has grown in and shown its filters, sell and clear buttons.
    EXPECT_TRUE(screen->inventoryPanel->isVisible());
    EXPECT_TRUE(screen->filterButtons[3]->isEnabled());
    // The chosen filter's button is disabled, and so is the button of the current mode; the screen
    // opens on all items in inventory mode.
    EXPECT_FALSE(screen->filterButtons[0]->isEnabled());
    EXPECT_TRUE(screen->clearButton->isEnabled());
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    EXPECT_FALSE(screen->dropButton->isVisible());
    EXPECT_EQ(screen->tutorialBar, nullptr);
}

TEST_F(InventoryTest, EachModeListsItsItemsAndResetsItsSelection) {
    emptyBag();
    const int whiteGlove = addItem("Glove", 2, "White");
    const int pinkBoot = addItem("Boot", 1, "Pink");
    const int unique = addItem("Visor", 6, "Unique");
    const int goldArmor = addItem("Armor", 1, "Gold");
    // The last argument marks the earring as used. It appears in none of the lists below, not even
    // the bag's.
    addItem("Earring", 1, "White", 1, "Yes");
    HomDo* screen = open();
    // Higher stars come first, and within one star the higher rarity: the one-star Pink boot
    // precedes the one-star Gold armor.
    EXPECT_EQ(idsOf(screen->sortedItems),
              (std::vector<int>{unique, whiteGlove, pinkBoot, goldArmor}));

    tap("//craftButton");
    EXPECT_TRUE(screen->craftMode);
    // Craft and mix keep a fixed number of slots, two and five, where 0 stands for an empty one.
    // In inventory mode the same vector holds just the marked items, so it starts with no entries.
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{0, 0}));
    // The Unique and the Pink item are left out of the craft list, while stars do not matter.
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{whiteGlove, goldArmor}));
    EXPECT_EQ(screen->modeHintLabel->getString(), "Craft To Create New Higher Rare Items");
    EXPECT_TRUE(screen->primarySlot->isVisible());
    EXPECT_FALSE(screen->primarySlot->isEnabled());
    EXPECT_FALSE(screen->sellButton->isVisible());

    tap("//mixButton");
    EXPECT_EQ(screen->selectedIds, std::vector<int>(5, 0));
    // Mixing opens on star 1 and lists that star alone. Pink is allowed here, unlike in the craft
    // list.
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{pinkBoot, goldArmor}));
    EXPECT_FALSE(screen->starButtons[0]->isEnabled());
    EXPECT_TRUE(screen->starButtons[2]->isEnabled());
    EXPECT_TRUE(screen->mixSlots[1]->isEnabled());
    EXPECT_FALSE(screen->mixSlots[0]->isEnabled());
    EXPECT_FALSE(screen->primarySlot->isVisible());
    // The buttons count from 0, so index 1 chooses star 2.
    tap("//starButtons[1]");
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{whiteGlove}));

    tap("//inventoryButton");
    EXPECT_TRUE(screen->inventoryMode);
    EXPECT_TRUE(screen->selectedIds.empty());
    EXPECT_EQ(screen->sortedItems.size(), 4u);
    EXPECT_FALSE(screen->modeHintLabel->isVisible());
    EXPECT_FALSE(screen->starButtons[1]->isVisible());
}

TEST_F(InventoryTest, ARevealReadsTheModeWhenItRuns) {
    HomDo* screen = open();
    // The handlers are called directly, so that the runFor calls alone set the time between the
    // two switches.
    screen->craftClick();
    runFor(0.1);
    // Switched away while the craft panel grows: its late reveal leaves it hidden.
    screen->mixClick();
    // This is 0.25 s after the craft click but only 0.15 s after the mix click. A craft reveal
    // that went by the mode at its start would show the slot and the action button now.
    runFor(0.15);
    EXPECT_FALSE(screen->primarySlot->isVisible());
    EXPECT_FALSE(screen->craftActionButton->isVisible());
    // At 0.35 s after the mix click its own reveal has run, and the craft slot must still be
    // hidden.
    runFor(0.2);
    EXPECT_TRUE(screen->mixSlots[2]->isVisible());
    EXPECT_FALSE(screen->primarySlot->isVisible());
}

TEST_F(InventoryTest, CloseLeadsByWhereTheScreenWasOpenedFrom) {
    settings().set(kUserIsCharacter, true);
    open();
    tap("//closeButton");
    EXPECT_EQ(eng::testing::runningSceneClass(), "NhanVatLoad");
    // Closing uses up the flag. Without that, the second close below, which sets nothing first,
    // would lead to NhanVatLoad again.
    EXPECT_FALSE(settings().get(kUserIsCharacter));
    EXPECT_TRUE(eng::Audio::shared().played("Select.mp3"));

    open();
    tap("//closeButton");
    EXPECT_EQ(eng::testing::runningSceneClass(), "TrangChu");
}

TEST_F(InventoryTest, AdsArePreparedOnEnteringOnlyWhenShownAndPastTheTutorial) {
    // The host has to be in place before the screen opens, since the calls are made on entering.
    eng::FakeHost& host = eng::FakeHost::install();
    open();
    EXPECT_TRUE(host.log().empty());

    settings().set(kUserShowAd, true);
    host.setAnswer("IsVideoRequest", true);
    open();
    std::vector<std::string> calls;
    for (const auto& call : host.log()) calls.push_back(call.method);
    // Compares the method names and their order, not the arguments. A further call, or one moved,
    // fails the test.
    EXPECT_EQ(calls, (std::vector<std::string>{"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest",
                                               "loadBannerBot"}));
}

TEST_F(InventoryTest, AnUnreadableDatabaseShowsTheEmptyBag) {
    std::filesystem::remove(dataDir() / "db.db");
    // A directory under the database's name cannot be opened as a database. The file has to go
    // first, as both use the same path.
    std::filesystem::create_directory(dataDir() / "db.db");
    HomDo* screen = open();
    // The failed read ends in the same state as a bag without rows: one page and the "No Items"
    // label, with no crash on a missing first item.
    EXPECT_TRUE(screen->allItems.empty());
    EXPECT_EQ(screen->inventoryPageView->getPageCount(), 1);
    EXPECT_EQ(screen->levelLabel->getString(), "No Items");
}

}  // namespace
}  // namespace inventory_test
