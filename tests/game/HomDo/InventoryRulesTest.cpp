// The inventory's tables: sale prices in single precision, craft rates and prices by rarity,
// star and level band, the roll bounds, and the craft's rarity step.
#include <gtest/gtest.h>

#include "HomDo/InventoryRules.h"
#include "ItemGenerator/ItemGenerator.h"

namespace {

// Sets just the four fields the price and craft rules are given here; the rest stay as DataItem
// starts them. The crafted-item test needs names, pictures and bonuses too, so it starts from
// newItem instead.
DataItem item(const char* type, int star, const char* rarity, int upLv) {
    DataItem i;
    i.ItemType = type;
    i.ItemStar = star;
    i.ItemLv = rarity;
    i.UpLv = upLv;
    return i;
}

struct SaleCase {
    const char* type;
    int star;
    const char* rarity;
    int upLv;
    int price;
};
// Level 0 rows pin the price before upgrades: 100 for a one-star White, 2000 for a four-star Gold.
// The first two rows differ only in type yet sell for 112 and 111, so a change of rounding or
// precision shows up here. An unlisted type and rarity, Helmet and Silver, still get a price.
const SaleCase kSales[] = {
    {"Glove", 1, "White", 1, 112},   {"Visor", 1, "White", 1, 111},
    {"Armor", 3, "Gold", 5, 2500},   {"Boot", 2, "Green", 3, 770},
    {"Visor", 4, "Pink", 25, 19250}, {"KiMeter", 6, "Unique", 30, 52000},
    {"Earring", 5, "Gold", 7, 7620}, {"Glove", 1, "White", 0, 100},
    {"Helmet", 9, "Silver", 2, 120}, {"Armor", 4, "Gold", 0, 2000},
};

TEST(InventoryRules, SalePrices) {
    for (const SaleCase& c : kSales) {
        SCOPED_TRACE(std::string(c.type) + " " + c.rarity);
        EXPECT_EQ(salePrice(item(c.type, c.star, c.rarity, c.upLv)), c.price);
    }
}

struct CraftCase {
    const char* primary;
    int primaryStar;
    const char* material;
    int materialStar;
    int materialUpLv;
    int rate, cost;
};
// For White on White of equal star the material's level picks the band: 50 at level 5, 60 at 6 and
// 10, 80 at 11 and 20, 100 at 21. A material of higher star reaches 100 at level 1 already.
const CraftCase kCrafts[] = {
    {"White", 3, "White", 2, 1, 50, 140},   {"White", 3, "White", 4, 1, 100, 200},
    {"White", 3, "White", 3, 5, 50, 140},   {"White", 3, "White", 3, 6, 60, 150},
    {"White", 3, "White", 3, 10, 60, 150},  {"White", 3, "White", 3, 11, 80, 170},
    {"White", 3, "White", 3, 20, 80, 170},  {"White", 3, "White", 3, 21, 100, 200},
    {"White", 1, "Gold", 1, 0, 100, 200},   {"Green", 2, "White", 3, 12, 80, 400},
    {"Green", 2, "Green", 2, 25, 100, 500}, {"Gold", 4, "Gold", 2, 11, 100, 1000},
    {"Gold", 2, "Green", 3, 7, 50, 700},    {"Gold", 2, "White", 1, 3, 15, 400},
    {"Pink", 3, "White", 2, 3, 1, 1000},    {"Pink", 3, "Gold", 5, 30, 25, 1700},
};

TEST(InventoryRules, CraftRatesAndPricesByRarityStarAndLevelBand) {
    for (const CraftCase& c : kCrafts) {
        SCOPED_TRACE(std::string(c.primary) + " + " + c.material + " lv " +
                     std::to_string(c.materialUpLv));
        // The primary stays at level 9, so only the material's level moves the rate. The types
        // differ on purpose of the call: an offer does not need two items of one type.
        const auto offer = craftOffer(item("Glove", c.primaryStar, c.primary, 9),
                                      item("Boot", c.materialStar, c.material, c.materialUpLv));
        // An empty offer must stop the test here, before the lines below dereference it.
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->rate, c.rate);
        EXPECT_EQ(offer->cost, c.cost);
    }
    // A Unique primary gets no offer, nor does a Pink material for a White primary, though Pink is
    // accepted as the primary above.
    EXPECT_FALSE(craftOffer(item("Glove", 1, "Unique", 1), item("Glove", 1, "White", 1)));
    EXPECT_FALSE(craftOffer(item("Glove", 1, "White", 1), item("Glove", 1, "Pink", 1)));
}

TEST(InventoryRules, ShownRatesRollAgainstTheirBounds) {
    // Each pair is a rate and the bound expected for it. The bounds do not simply fall as the rate
    // rises: 90 gives 1 while 75 gives 0, so a plain formula would not pass.
    const std::pair<int, int> bounds[] = {{5, 20}, {10, 10}, {15, 8},  {20, 7}, {25, 6}, {30, 5},
                                          {35, 4}, {40, 4},  {45, 3},  {50, 3}, {65, 2}, {70, 1},
                                          {90, 1}, {75, 0},  {100, 0}, {1, 0},  {3, 0},  {0, 0}};
    for (const auto& [rate, bound] : bounds) EXPECT_EQ(rollBound(rate), bound) << rate;
}

TEST(InventoryRules, ACraftStepsTheRarityAndKeepsNameAndLevel) {
    DataItem primary = newItem("Armor", 3, "White");
    primary.ID = 8;
    primary.UpLv = 7;
    // A leftover bonus that the craft has to clear, as a Green armor has no attack.
    primary.AtkAdd = 99;
    const auto crafted = craftedItem(primary);
    ASSERT_TRUE(crafted);
    EXPECT_EQ(crafted->ItemLv, "Green");
    // Picture and name part ways here: the picture takes the new rarity, the name keeps the old
    // one.
    EXPECT_EQ(crafted->ItemImage, "GreenArmor3Sao.png");
    EXPECT_EQ(crafted->ItemName, "WhiteArmor3Sao");
    EXPECT_EQ(crafted->UpLv, 7);
    EXPECT_EQ(crafted->ID, 8);
    // The bonuses are the new rarity's, whatever upgrades had added.
    EXPECT_EQ(crafted->DefAdd, 12);
    EXPECT_EQ(crafted->HpAdd, 540);
    EXPECT_EQ(crafted->AtkAdd, 0);

    EXPECT_EQ(craftedItem(newItem("Boot", 2, "Gold"))->ItemLv, "Pink");
    // Pink and Unique have no next rarity to step to, so the result is empty.
    EXPECT_FALSE(craftedItem(newItem("Boot", 2, "Pink")));
    EXPECT_FALSE(craftedItem(newItem("Boot", 6, "Unique")));
}

}  // namespace
