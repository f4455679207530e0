// Mixing: the rate and price of five items by rarity and star, the five deletions, the new item
// from scripted type and rarity draws, the failure, the timelines, the shortage notice, the
// star buttons and the drop button, and a list that keeps to the chosen star.
#include "tests/game/HomDo/InventoryFixture.h"

namespace inventory_test {
namespace {

class Mixing : public InventoryTest {
  protected:
    // Five items of one star with the given rarities, all put into the five slots.
    HomDo* openWithFive(int star, std::initializer_list<const char*> rarities) {
        emptyBag();
        ids.clear();
        int i = 0;
        for (const char* rarity : rarities) ids.push_back(addItem(kTypes[i++ % 6], star, rarity));
        HomDo* screen = open();
        tap("//mixButton");
        if (star > 1) tap("//starButtons[" + std::to_string(star - 1) + "]");
        for (size_t k = 0; k < rarities.size(); ++k) select(0);
        return screen;
    }
    static constexpr const char* kTypes[] = {"Glove", "Armor",   "Boot",
                                             "Visor", "Earring", "KiMeter"};
    std::vector<int> ids;
};

struct RateCase {
    int star;
    std::vector<const char*> rarities;
    const char* rate;
    const char* price;
};

TEST_F(Mixing, TheRateSumsTheRaritiesWithTheStarsAdjustmentAndStopsAt100) {
    const RateCase cases[] = {
        {1, {"White", "White", "White", "White", "White"}, "35%", "100"},
        {2, {"Gold", "Gold", "Gold", "Gold", "Gold"}, "80%", "200"},
        {3, {"Gold", "Gold", "Gold", "Gold", "Gold"}, "70%", "300"},
        {3, {"Gold", "Gold", "Gold", "Gold", "Pink"}, "75%", "300"},
        {4, {"Pink", "Pink", "Pink", "Pink", "Pink"}, "90%", "400"},
        {1, {"Pink", "Pink", "Pink", "Pink", "Pink"}, "100%", "100"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " at star " + std::to_string(c.star));
        emptyBag();
        for (const char* rarity : c.rarities) addItem("Boot", c.star, rarity);
        HomDo* screen = open();
        tap("//mixButton");
        if (c.star > 1) tap("//starButtons[" + std::to_string(c.star - 1) + "]");
        for (int k = 0; k < 5; ++k) select(0);
        EXPECT_EQ(screen->rateValue->getString(), c.rate);
        EXPECT_EQ(screen->priceValue->getString(), c.price);
        EXPECT_TRUE(screen->mixActionButton->isEnabled());
        EXPECT_TRUE(screen->rateCaption->isVisible());
    }
}

TEST_F(Mixing, ASuccessUsesUpTheFiveAndMakesANewItemOfTheNextStar) {
    HomDo* screen = openWithFive(1, {"White", "White", "White", "White", "White"});
    EXPECT_EQ(screen->selectedIds, ids);
    // The roll over 0..4 (40 %), then Green, then the fourth type.
    eng::Random::script({0, 1, 3});
    mark();
    tap("//mixActionButton", 0);
    ASSERT_EQ(eng::Random::log().size(), 3u);
    EXPECT_EQ(eng::Random::log()[0].b, 4);
    EXPECT_EQ(eng::Random::log()[1].b, 3);
    EXPECT_EQ(eng::Random::log()[2].b, 5);
    EXPECT_EQ(honors(), 4900);
    EXPECT_EQ(screen->honorLabel->getString(), "4900");
    EXPECT_EQ(count("ItemStar = 1"), 0);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(value("SELECT ItemName || ItemStar || ItemLv || UpLv || Used || HeroUsed FROM "
                    "DataItem"),
              "GreenEarring2Sao2Green1NoUnknow");
    EXPECT_EQ(screen->selectedItem.ItemName, "GreenEarring2Sao");
    EXPECT_EQ(screen->selectedIds, std::vector<int>(5, 0));
    EXPECT_FALSE(screen->inventoryButton->isEnabled());
    EXPECT_FALSE(screen->mixButton->isEnabled());

    runTo(4.05);
    EXPECT_EQ(screen->mixSlots[0]->getNumberOfRunningActions(), 1u);
    runTo(5.05);
    EXPECT_EQ(screen->resultLabel->getString(), "CRAFT SUCCESS");
    EXPECT_EQ(screen->resultPicture->pictureName(), "GreenEarring2Sao.png");
    EXPECT_EQ(screen->tutorialShade->getLocalZOrder(), 1400);
    runTo(7.55);
    EXPECT_TRUE(screen->tutorialShade->isVisible());
    runTo(7.65);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    EXPECT_EQ(screen->tutorialShade->getLocalZOrder(), 400);
    // The star listed again is empty; the new item stays the selected one.
    EXPECT_EQ(screen->levelLabel->getString(), "No Items");
    EXPECT_EQ(screen->selectedItem.ItemName, "GreenEarring2Sao");
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
    EXPECT_TRUE(screen->mixSlots[0]->getPosition() == eng::designPoint(-215, 120));
    EXPECT_FALSE(screen->starButtons[0]->isEnabled());
}

TEST_F(Mixing, AFailureStillDeletesAllFiveAndMakesNothing) {
    HomDo* screen = openWithFive(2, {"Gold", "Gold", "Gold", "Gold", "Gold"});
    eng::Random::script({1});
    mark();
    tap("//mixActionButton", 0);
    EXPECT_EQ(eng::Random::log().size(), 1u);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(honors(), 4800);
    runTo(5.05);
    EXPECT_EQ(screen->resultLabel->getString(), "CRAFT FAIL");
    runTo(6.15);
    EXPECT_FALSE(screen->tutorialShade->isVisible());
    EXPECT_EQ(screen->tutorialShade->getLocalZOrder(), 1400);
    EXPECT_TRUE(screen->inventoryButton->isEnabled());
    EXPECT_FALSE(screen->starButtons[1]->isEnabled());
}

TEST_F(Mixing, ShortHonorsOpenTheNoticeWhoseOkClosesIt) {
    settings().set(kUserHonors, 99);
    HomDo* screen = openWithFive(1, {"White", "White", "White", "White", "White"});
    tap("//mixActionButton");
    EXPECT_TRUE(screen->honorsShortNotice);
    EXPECT_EQ(screen->noticeLine2->getString(), "Want Buy More Honors?");
    tap("//okButton");
    EXPECT_FALSE(screen->noticeOpen);
    runFor(0.2);
    EXPECT_FALSE(screen->noticePanel->isVisible());
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(honors(), 99);
    EXPECT_EQ(screen->selectedIds, ids);
    EXPECT_TRUE(eng::Random::log().empty());

    screen->honors = 100;
    eng::Random::script({1});
    tap("//mixActionButton");
    EXPECT_EQ(honors(), 0);
    EXPECT_EQ(screen->honorLabel->getString(), "0");
}

TEST_F(Mixing, TheDropEmptiesOneSlotAndAStarEmptiesThemAll) {
    HomDo* screen = openWithFive(1, {"White", "Green", "Gold", "Pink", "White"});
    // The slots fill in list order: Pink, Gold, Green, then the two Whites.
    const std::vector<int> slots = screen->selectedIds;
    EXPECT_EQ(slots, (std::vector<int>{ids[3], ids[2], ids[1], ids[0], ids[4]}));
    tap("//mixSlots[2]");
    EXPECT_EQ(screen->selectedItem.ID, slots[2]);
    EXPECT_EQ(screen->dropButton->getPosition(), eng::designPoint(133, 125));
    tap("//dropButton");
    EXPECT_EQ(screen->selectedIds, (std::vector<int>{slots[0], slots[1], 0, slots[3], slots[4]}));
    EXPECT_EQ(screen->rateValue->getString(), "100%");
    EXPECT_FALSE(screen->mixActionButton->isVisible());
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{slots[2]}));
    select(0);
    EXPECT_EQ(screen->selectedIds[2], slots[2]);

    tap("//starButtons[1]");
    EXPECT_EQ(screen->selectedIds, std::vector<int>(5, 0));
    EXPECT_TRUE(screen->sortedItems.empty());
    tap("//starButtons[0]");
    EXPECT_EQ(screen->sortedItems.size(), 5u);
    EXPECT_EQ(screen->starButtons[0]->normalImage(), "bt_item1click.png");
    EXPECT_EQ(screen->starButtons[1]->normalImage(), "bt_item2.png");
}

// Five items always share the chosen star, which the mix's price and new star go by.
TEST_F(Mixing, TheListKeepsToTheChosenStar) {
    emptyBag();
    for (int k = 0; k < 6; ++k) addItem("Boot", 1, "White");
    const int starTwo = addItem("Glove", 2, "White");
    const int starFour = addItem("Armor", 4, "White");
    HomDo* screen = open();
    tap("//mixButton");
    // A drop left over a slot after a star without items was chosen lists that star, not the
    // star of the item the slot held.
    select(0);
    tap("//mixSlots[0]");
    tap("//starButtons[2]");
    tap("//dropButton");
    EXPECT_TRUE(screen->sortedItems.empty());
    tap("//starButtons[1]");
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{starTwo}));

    // A star chosen while the mix's animation runs is the one listed at its end.
    tap("//starButtons[0]");
    for (int k = 0; k < 5; ++k) select(0);
    eng::Random::script({1});
    mark();
    tap("//mixActionButton", 0);
    tap("//starButtons[3]");
    runTo(6.2);
    EXPECT_FALSE(screen->starButtons[3]->isEnabled());
    EXPECT_EQ(idsOf(screen->sortedItems), (std::vector<int>{starFour}));
}

}  // namespace
}  // namespace inventory_test
