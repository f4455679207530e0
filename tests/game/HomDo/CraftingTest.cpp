// Crafting: the rate and price of the two slots, success and failure with scripted rolls and
// their timelines, the material gone either way, the shortage, the Pink primary, the drop
// button, a commit the database cannot take, and OK once the slots have been emptied.
#include <algorithm>

#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

// Drives the crafting panel through taps and compares the screen's fields with the rows and honors
// actually stored. openWithPair fills both slots, a test scripts the random roll, and OK on the
// cost notice commits the craft. The stored result is there at once, while the screen plays a
// timeline and keeps its buttons locked until the end. Times given to runTo count from the last
// mark, so mark has to come right before the tap on OK.
class Crafting : public InventoryTest {
  protected:
    // Primary: a White star-3 glove; material: a White star-2 boot at level 1 (50 %, 140).
    HomDo* openWithPair() {
        // The rows go in before the screen opens, so that it lists exactly these three items.
        emptyBag();
        primary = addItem("Glove", 3, "White", 4);
        material = addItem("Boot", 2, "White", 1);
        spare = addItem("Armor", 1, "Green", 1);
        HomDo* screen = open();
        tap("//craftButton");
        // The same index twice picks two items: the glove leaves the list for the primary slot,
        // which moves the boot up to index 0.
        select(0);
        select(0);
        return screen;
    }
    void confirm() {
        tap("//craftActionButton");
        mark();
        // No settling time, so the caller sees the state right after the commit and its runTo
        // times start at the tap.
        tap("//okButton", 0);
    }
    // Row IDs, set anew by openWithPair. An ID of 0 in the screen's selectedIds stands for an
    // empty slot.
    int primary = 0, material = 0, spare = 0;
};

TEST_F(Crafting, BothSlotsShowTheRateAndPriceAndASuccessStepsThePrimaryUp) {
    HomDo* screen = openWithPair();
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, material}));
    EXPECT_EQ(screen->rateValue->getString(), "50%");
    EXPECT_EQ(screen->priceValue->getString(), "140");
    EXPECT_EQ(screen->noticePrice->getString(), "140");
    EXPECT_TRUE(screen->craftActionButton->isEnabled());
    tap("//craftActionButton");
    EXPECT_EQ(screen->noticeLine1->getString(), "Craft Cost:");
    EXPECT_EQ(screen->noticeLine1->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_TRUE(screen->noticePrice->isVisible());

    // The roll is made when OK is tapped, so it must be scripted before that. At the 50 % rate a 0
    // succeeds, and the 2 scripted in the next test fails.
    eng::Random::script({0});
    mark();
    tap("//okButton", 0);
    EXPECT_EQ(eng::Random::log().back().b, 3);
    // 5000 less the price of 140. Honors and rows are already stored here, before any of the
    // timeline has run.
    EXPECT_EQ(honors(), 4860);
    EXPECT_EQ(screen->honorLabel->getString(), "4860");
    EXPECT_EQ(count("ID = " + std::to_string(material)), 0);
    const std::string row = "ID = " + std::to_string(primary);
    // The four columns run together: rarity Green, image GreenGlove3Sao.png, name WhiteGlove3Sao,
    // level 4. Success changes the rarity and the image but keeps the name and the upgrade level.
    EXPECT_EQ(value("SELECT ItemLv || ItemImage || ItemName || UpLv FROM DataItem WHERE " + row),
              "GreenGreenGlove3Sao.pngWhiteGlove3Sao4");
    EXPECT_EQ(value("SELECT AtkAdd || ',' || DefAdd FROM DataItem WHERE " + row), "30.0,3.0");
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    EXPECT_FALSE(screen->closeButton->isEnabled());

    // Checks 0.05 s either side of a moment pin it down without depending on the exact frame: the
    // result shows at about 3.5 s, and the buttons come back at about 6.1 s.
    runTo(3.45);
    EXPECT_FALSE(screen->resultLabel->isVisible());
    runTo(3.55);
    EXPECT_EQ(screen->resultLabel->getString(), "CRAFT SUCCESS");
    EXPECT_EQ(screen->resultPicture->pictureName(), "GreenGlove3Sao.png");
    runTo(6.05);
    EXPECT_TRUE(screen->tutorialShade->isVisible());
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    runTo(6.15);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    // The crafted item stays in the primary slot and only the material slot is emptied, so the
    // craft button stays disabled until another material is chosen.
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, 0}));
    EXPECT_EQ(screen->selectedItem.ItemLv, "Green");
    EXPECT_EQ(screen->levelLabel->getString(), "Lv.4/15");
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
    EXPECT_TRUE(screen->closeButton->isEnabled());
    EXPECT_TRUE(screen->primarySlot->isEnabled());
    EXPECT_FALSE(screen->craftActionButton->isEnabled());
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{spare}));
}

TEST_F(Crafting, AFailureStillUsesUpTheMaterialAndPutsThePrimaryBackUnchanged) {
    HomDo* screen = openWithPair();
    eng::Random::script({2});
    confirm();
    // A failed craft costs the same 140 as a successful one.
    EXPECT_EQ(honors(), 4860);
    EXPECT_EQ(count("ID = " + std::to_string(material)), 0);
    EXPECT_EQ(value("SELECT ItemLv FROM DataItem WHERE ID = " + std::to_string(primary)), "White");
    runTo(3.55);
    EXPECT_EQ(screen->resultLabel->getString(), "CRAFT FAIL");
    EXPECT_EQ(screen->resultLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
    // The failure timeline ends at about 4.5 s, earlier than the success one.
    runTo(4.45);
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    runTo(4.55);
    EXPECT_TRUE(eng::Audio::shared().played("Back.mp3"));
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, 0}));
    EXPECT_EQ(screen->primaryPicture->pictureName(), "WhiteGlove3Sao.png");
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
    EXPECT_FALSE(screen->tutorialShade->isVisible());
}

TEST_F(Crafting, ShortHonorsOpenTheShortageNoticeAndEqualHonorsAreEnough) {
    // One below the price of 140, so this is the largest amount that must be refused.
    settings().set(kUserHonors, 139);
    HomDo* screen = openWithPair();
    tap("//craftActionButton");
    EXPECT_EQ(screen->noticeLine1->getString(), "Not Enough Honors!");
    EXPECT_TRUE(screen->honorsShortNotice);
    EXPECT_FALSE(screen->noticePrice->isVisible());
    tap("//okButton");
    EXPECT_EQ(honors(), 139);
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, material}));
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(screen->noticeOpen);

    // The open screen reckons with its own honors field, not the setting, which still holds 139.
    // The craft then stores 140 - 140 = 0.
    screen->honors = 140;
    eng::Random::script({0});
    confirm();
    EXPECT_EQ(honors(), 0);
    EXPECT_EQ(count(), 2);
}

TEST_F(Crafting, APinkPrimaryCannotBeCrafted) {
    emptyBag();
    const int pink = addItem("Glove", 3, "Pink", 2);
    addItem("Boot", 2, "White", 3);
    HomDo* screen = open();
    tap("//craftButton");
    // A Pink item is not listed; it reaches the slot only as a crafted primary.
    screen->selectedIds[0] = pink;
    // Index 0 is the boot, since the Pink glove is not listed. It goes to the material slot
    // because the primary one is taken.
    select(0);
    EXPECT_EQ(screen->rateValue->getString(), "1%");
    EXPECT_EQ(screen->priceValue->getString(), "1000");
    EXPECT_FALSE(screen->craftActionButton->isEnabled());
    // Calls the handler directly, past the disabled button, to show that it refuses a Pink primary
    // by itself.
    screen->craftItemClick();
    EXPECT_FALSE(screen->noticeOpen);
    EXPECT_EQ(honors(), 5000);
    EXPECT_EQ(count(), 2);
}

TEST_F(Crafting, DroppingTheMaterialListsItAgainAndResetsTheRate) {
    HomDo* screen = openWithPair();
    // Tapping a filled slot brings up the drop button, which then acts on that slot.
    tap("//materialSlot");
    EXPECT_TRUE(screen->dropButton->isVisible());
    EXPECT_EQ(screen->dropButton->getPosition(), eng::designPoint(390, 122));
    tap("//dropButton");
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, 0}));
    // With a slot empty the rate falls back to 100% and the price is hidden.
    EXPECT_EQ(screen->rateValue->getString(), "100%");
    EXPECT_FALSE(screen->priceValue->isVisible());
    EXPECT_FALSE(screen->craftActionButton->isEnabled());
    EXPECT_FALSE(screen->materialPicture->isVisible());
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{material, spare}));
    // The next item fills the material slot, since the primary holds one.
    select(1);
    // The dropped boot is back at index 0, so index 1 is the spare armor.
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, spare}));
}

// Two ways to empty a slot while the craft-cost notice stays open: the inventory button, which
// stays usable under it, and the craft button it enables, or the drop button left over a slot.
// OK then has nothing to craft and only closes the notice.
TEST_F(Crafting, OkOnceASlotWasEmptiedUnderTheNoticeOnlyClosesIt) {
    const std::vector<std::string> ways[] = {
        {"//inventoryButton", "//craftButton"},
        {"//materialSlot", "//craftActionButton", "//dropButton"},
    };
    for (const std::vector<std::string>& taps : ways) {
        SCOPED_TRACE(taps.back());
        HomDo* screen = openWithPair();
        // Forgets earlier draws, so that an empty log further down shows that OK made no roll.
        eng::Random::clearLog();
        // Only the first way needs the notice opened here; the second opens it among its own taps,
        // after the slot tap has brought up the drop button.
        if (taps.size() == 2) tap("//craftActionButton");
        for (const std::string& path : taps) tap(path);
        ASSERT_TRUE(screen->noticeOpen);
        // Leaving for the inventory empties both slots, while the drop button empties only the
        // material's.
        EXPECT_EQ(std::ranges::count(screen->selectedIds, 0), taps.size() == 2 ? 2 : 1);
        tap("//okButton");
        EXPECT_FALSE(screen->noticeOpen);
        EXPECT_EQ(honors(), 5000);
        EXPECT_EQ(count(), 3);
        EXPECT_EQ(value("SELECT ItemLv FROM DataItem WHERE ID = " + std::to_string(primary)),
                  "White");
        EXPECT_TRUE(eng::Random::log().empty());
        // Runs past 3.5 s, when a craft that had started would show its result.
        runFor(4);
        EXPECT_FALSE(screen->resultLabel->isVisible());
        EXPECT_TRUE(screen->closeButton->isEnabled());
    }
}

TEST_F(Crafting, ACommitTheDatabaseCannotTakeClosesTheNoticeAndChangesNothing) {
    HomDo* screen = openWithPair();
    tap("//craftActionButton");
    // A directory under the database's name cannot be opened as a file, so the commit fails. The
    // swap waits until the notice is open, when the screen has already loaded its items.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap("//okButton");
    EXPECT_FALSE(screen->noticeOpen);
    EXPECT_EQ(honors(), 5000);
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{primary, material}));
    // Looks at the items in memory, as the stored rows went with the file.
    EXPECT_EQ(screen->allItems.size(), 3u);
    EXPECT_TRUE(eng::Random::log().empty());
    runFor(4);
    EXPECT_FALSE(screen->resultLabel->isVisible());
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
}

}  // namespace
}  // namespace inventory_test
