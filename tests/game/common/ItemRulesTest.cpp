// The shared item rules: the list order of the 21 groups and the rows that fit none, the lookup
// by ID, the level caps and craft steps, and the stat rows of an item-detail panel.
#include <gtest/gtest.h>

#include "common/ItemRules.h"

namespace {

// Checks the item rules on small hand-made rows. The item helper fills only the fields that
// grouping and pricing look at, and idsOf turns a returned list into IDs, so an order can be
// compared at a glance. The tests then cover list order, lookup with caps and craft steps, prices,
// and the stat rows of a panel, the last two driven by tables of cases. Text that matches nothing
// gives a fallback in some rules and no value in others, and the tests pin down which.
DataItem item(int id, int star, const char* rarity, const char* type = "Glove") {
    DataItem i;
    i.ID = id;
    i.ItemStar = star;
    i.ItemLv = rarity;
    i.ItemType = type;
    return i;
}

std::vector<int> idsOf(const std::vector<DataItem>& items) {
    std::vector<int> ids;
    for (const DataItem& i : items) ids.push_back(i.ID);
    return ids;
}

// Keeps every row, so the result shows the grouping alone.
const auto kAll = [](const DataItem&, int) { return true; };

TEST(ItemRules, ListsGroupByGroupAndKeepsTableOrderInsideAGroup) {
    // Groups run from high stars to low. Rows 2 and 8 are both five-star Gold and stay in that
    // order behind row 5, the five-star Pink one; rows 1 and 6, both one-star White, come last.
    const std::vector<DataItem> items = {
        item(1, 1, "White"),  item(2, 5, "Gold"),    item(3, 6, "Unique"), item(4, 1, "Pink"),
        item(5, 5, "Pink"),   item(6, 1, "White"),   item(7, 3, "Green"),  item(8, 5, "Gold"),
        item(9, 6, "Gold"),   item(10, 3, "Unique"), item(11, 0, "White"), item(12, 7, "White"),
        item(13, 2, "Silver")};
    // Rows 9 to 13 fit no group and are never listed.
    EXPECT_EQ(idsOf(inItemListOrder(items, kAll)), (std::vector<int>{3, 5, 2, 8, 7, 4, 1, 6}));

    // Every group in turn: its star and rarity, and an item of it lands in it.
    for (int group = 0; group < kItemListGroups; ++group) {
        // Goes from group to star and rarity and back to the group, so the two directions can't
        // drift apart.
        const DataItem member = item(1, itemListGroupStar(group), itemListGroupRarity(group));
        EXPECT_EQ(itemListGroup(member), group);
    }
    EXPECT_EQ(itemListGroupStar(1), 5);
    EXPECT_STREQ(itemListGroupRarity(1), "Pink");
    EXPECT_EQ(itemListGroupStar(20), 1);
    EXPECT_STREQ(itemListGroupRarity(20), "White");

    // The keep test sees each row with its group.
    const auto onlyStarFive = [](const DataItem&, int group) {
        return itemListGroupStar(group) == 5;
    };
    // Of the listed rows only 5, 2 and 8 have five stars; filtering leaves their order as it was.
    EXPECT_EQ(idsOf(inItemListOrder(items, onlyStarFive)), (std::vector<int>{5, 2, 8}));
}

TEST(ItemRules, LookupCapsAndCraftSteps) {
    // Two rows share ID 4 on purpose: the lookup must return the later one, with two stars.
    const std::vector<DataItem> items = {item(4, 1, "White"), item(4, 2, "Gold")};
    EXPECT_EQ(itemById(items, 4).ItemStar, 2);
    // An unknown ID gives a placeholder row named "Slots" with ID 0, so callers get an item in
    // either case.
    EXPECT_EQ(itemById(items, 5).ItemName, "Slots");
    EXPECT_EQ(itemById(items, 5).ID, 0);

    EXPECT_EQ(itemLevelCap("White"), 10);
    EXPECT_EQ(itemLevelCap("Pink"), 25);
    EXPECT_EQ(itemLevelCap("Unique"), 30);
    // Rarity names match by exact case; an unknown one has no cap, which differs from a cap of 0.
    EXPECT_EQ(itemLevelCap("white"), std::nullopt);

    EXPECT_EQ(nextCraftRarity("White"), "Green");
    EXPECT_EQ(nextCraftRarity("Gold"), "Pink");
    // Pink is the last step crafting can reach: it does not lead on to Unique.
    EXPECT_EQ(nextCraftRarity("Pink"), std::nullopt);
    EXPECT_EQ(nextCraftRarity("Unique"), std::nullopt);
}

// One item and its expected price. The two one-star White Glove rows show the level's part: 100 at
// level 0 and 112 at level 1.
struct PriceCase {
    const char* type;
    int star;
    const char* rarity;
    int level;
    int price;
};

// Single precision, cut toward zero; unknown types, stars and rarities take the lowest factors.
const PriceCase kPrices[] = {
    {"Glove", 1, "White", 1, 112},       {"Armor", 3, "Green", 5, 2125},
    {"Boot", 4, "Pink", 10, 9200},       {"Visor", 2, "Gold", 3, 845},
    {"Earring", 6, "Unique", 30, 56800}, {"KiMeter", 5, "Gold", 0, 3000},
    {"Ring", 0, "Purple", 7, 170},       {"Glove", 1, "White", 0, 100},
};

TEST(ItemRules, ALevelPriceTakesTheFactorsOfTypeStarAndRarity) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.star << " " << c.rarity);
        // The helper does not set UpLv, so the level is filled in here before pricing.
        DataItem i = item(1, c.star, c.rarity, c.type);
        i.UpLv = c.level;
        EXPECT_EQ(itemLevelPrice(i), c.price);
    }
}

// Both arrays are indexed by stat row: shown tells whether the row is visible, and place gives its
// position counted from 0 at the top.
struct StatRowsCase {
    const char* type;
    const char* rarity;
    std::array<bool, kItemStatRows> shown;
    std::array<int, kItemStatRows> place;
};

// For a Green Earring rows 2 and 3 are shown and take places 0 and 1. The hidden rows 1 and 0
// follow at 2 and 3, and row 4 stays last.
const StatRowsCase kStatRows[] = {
    {"Glove", "White", {true, false, false, false, false}, {0, 1, 3, 2, 4}},
    {"Glove", "Gold", {true, true, false, true, false}, {0, 1, 3, 2, 4}},
    {"Boot", "White", {true, false, false, false, false}, {0, 1, 2, 3, 4}},
    {"Boot", "Gold", {true, true, false, true, false}, {0, 1, 3, 2, 4}},
    {"Armor", "White", {false, true, false, false, false}, {1, 0, 3, 2, 4}},
    {"Armor", "Green", {false, true, true, false, false}, {2, 0, 1, 3, 4}},
    {"Visor", "Gold", {false, true, true, true, false}, {3, 0, 1, 2, 4}},
    {"Earring", "Green", {false, false, true, true, false}, {3, 2, 0, 1, 4}},
    {"KiMeter", "White", {false, false, false, true, false}, {3, 2, 1, 0, 4}},
    {"KiMeter", "Green", {false, false, true, true, false}, {3, 2, 0, 1, 4}},
    {"Boot", "Pink", {true, true, true, true, false}, {0, 1, 2, 3, 4}},
    {"Earring", "Unique", {true, true, true, true, true}, {0, 1, 2, 3, 4}},
};

TEST(ItemRules, StatRowsShowWhatTheRarityGrantsWithTheShownRowsOnTop) {
    for (const StatRowsCase& c : kStatRows) {
        SCOPED_TRACE(std::string(c.type) + " " + c.rarity);
        const std::optional<ItemStatRows> rows = itemStatRows(c.type, c.rarity);
        // Must hold before rows is dereferenced below; an empty optional has no arrays to read.
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->shown, c.shown);
        EXPECT_EQ(rows->place, c.place);
        // Every place is taken once, and no hidden row stands above a shown one.
        for (int a = 0; a < kItemStatRows; ++a)
            for (int b = 0; b < kItemStatRows; ++b) {
                if (a != b) {
                    EXPECT_NE(rows->place[a], rows->place[b]);
                }
                if (rows->shown[a] && !rows->shown[b]) {
                    EXPECT_LT(rows->place[a], rows->place[b]);
                }
            }
    }
    // An unknown type or rarity gives no rows at all, unlike the price, which falls back to its
    // lowest factors.
    EXPECT_EQ(itemStatRows("Helmet", "White"), std::nullopt);
    EXPECT_EQ(itemStatRows("Glove", "Silver"), std::nullopt);
}

}  // namespace
