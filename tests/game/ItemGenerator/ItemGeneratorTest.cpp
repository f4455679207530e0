// The item generator: names and pictures by rarity, the cumulative stat bonuses of every type and
// rarity at several stars, unknown types and rarities, and the row createItem writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "tests/support/GameTest.h"

namespace {

// The brace lists below fill these fields by position. All are floats, so a changed order would
// still compile and quietly compare the wrong values.
struct Stats {
    float atk, def, hp, ki, crit;
};

// Star-1 totals: each rarity has its own bonus and every bonus of the rarities below it.
struct StarOneCase {
    const char* type;
    const char* rarity;
    Stats stats;
};

// Six types by five rarities. The rows hold finished totals, not the single bonuses, so changing
// one bonus means changing its row and the rarer rows of that type. Armor grows this way: 4 def,
// then 180 hp, 15 ki, 5 atk and 0.1 crit.
const StarOneCase kStarOne[] = {
    {"Glove", "White", {10, 0, 0, 0, 0}},        {"Glove", "Green", {10, 1, 0, 0, 0}},
    {"Glove", "Gold", {10, 1, 0, 10, 0}},        {"Glove", "Pink", {10, 1, 50, 10, 0}},
    {"Glove", "Unique", {10, 1, 50, 10, 0.2f}},  {"Armor", "White", {0, 4, 0, 0, 0}},
    {"Armor", "Green", {0, 4, 180, 0, 0}},       {"Armor", "Gold", {0, 4, 180, 15, 0}},
    {"Armor", "Pink", {5, 4, 180, 15, 0}},       {"Armor", "Unique", {5, 4, 180, 15, 0.1f}},
    {"Boot", "White", {15, 0, 0, 0, 0}},         {"Boot", "Green", {15, 1, 0, 0, 0}},
    {"Boot", "Gold", {15, 1, 0, 5, 0}},          {"Boot", "Pink", {15, 1, 40, 5, 0}},
    {"Boot", "Unique", {15, 1, 40, 5, 0.3f}},    {"Visor", "White", {0, 0, 80, 0, 0}},
    {"Visor", "Green", {0, 0, 80, 20, 0}},       {"Visor", "Gold", {0, 1, 80, 20, 0}},
    {"Visor", "Pink", {5, 1, 80, 20, 0}},        {"Visor", "Unique", {5, 1, 80, 20, 0.1f}},
    {"Earring", "White", {0, 0, 60, 0, 0}},      {"Earring", "Green", {0, 0, 60, 20, 0}},
    {"Earring", "Gold", {0, 1, 60, 20, 0}},      {"Earring", "Pink", {2, 1, 60, 20, 0}},
    {"Earring", "Unique", {2, 1, 60, 20, 0.1f}}, {"KiMeter", "White", {0, 0, 0, 40, 0}},
    {"KiMeter", "Green", {0, 0, 40, 40, 0}},     {"KiMeter", "Gold", {0, 1, 40, 40, 0}},
    {"KiMeter", "Pink", {3, 1, 40, 40, 0}},      {"KiMeter", "Unique", {3, 1, 40, 40, 0.1f}},
};

// The first four are compared exactly, because whole numbers of this size have no rounding error
// in a float. A crit such as 0.1 has no exact float, so its product with the star gets a tolerance
// of a few last-place steps.
void expectStats(const DataItem& item, const Stats& s) {
    EXPECT_EQ(item.AtkAdd, s.atk);
    EXPECT_EQ(item.DefAdd, s.def);
    EXPECT_EQ(item.HpAdd, s.hp);
    EXPECT_EQ(item.KiAdd, s.ki);
    EXPECT_FLOAT_EQ(item.CritAdd, s.crit);
}

TEST(ItemGenerator, EveryTypeAndRarityAtSeveralStars) {
    for (const StarOneCase& c : kStarOne) {
        // Star 0 is accepted too: the item gets a name such as WhiteGlove0Sao and every bonus
        // comes out as zero.
        for (int star : {0, 1, 2, 3, 5, 6}) {
            SCOPED_TRACE(std::string(c.type) + " " + c.rarity + " star " + std::to_string(star));
            const DataItem item = newItem(c.type, star, c.rarity);
            const std::string unique = std::string("Unique") + c.type;
            // The star is part of the name except for Unique: Gold Armor of star 3 is
            // GoldArmor3Sao, while a Unique Armor is UniqueArmor at each star. The picture is that
            // name with .png behind it.
            const std::string ranked =
                std::string(c.rarity) + c.type + std::to_string(star) + "Sao";
            const std::string name = std::string(c.rarity) == "Unique" ? unique : ranked;
            EXPECT_EQ(item.ItemName, name);
            EXPECT_EQ(item.ItemImage, name + ".png");
            EXPECT_EQ(item.ItemStar, star);
            EXPECT_EQ(item.ItemLv, c.rarity);
            EXPECT_EQ(item.ItemType, c.type);
            EXPECT_EQ(item.UpLv, 1);
            EXPECT_EQ(item.Used, "No");
            // The text is compared letter for letter, so the generator has to keep this spelling.
            EXPECT_EQ(item.HeroUsed, "Unknow");
            // The star multiplies the whole star-1 total. Pink Boot has 15, 1, 40 and 5 at star 1,
            // so at star 3 it has 45, 3, 120 and 15.
            const float s = static_cast<float>(star);
            expectStats(item, {c.stats.atk * s, c.stats.def * s, c.stats.hp * s, c.stats.ki * s,
                               c.stats.crit * s});
        }
    }
}

TEST(ItemGenerator, WorkedExamplesToTheExactFloat) {
    struct Case {
        const char* type;
        int star;
        const char* rarity;
        const char* name;
        Stats stats;
    };
    // Two crit values are multiplied as doubles and narrowed afterwards, because the order of
    // rounding shows: 3 * 0.3 narrows to 0.9f, while 3 * 0.3f gives the next float above it. The
    // Glove of star 7 shows that the star is not capped here: 7 * 10 is 70 atk.
    const Case cases[] = {
        {"Armor", 3, "Gold", "GoldArmor3Sao", {0, 12, 540, 45, 0}},
        {"KiMeter", 6, "Unique", "UniqueKiMeter", {18, 6, 240, 240, 0.6f}},
        {"Glove", 2, "Pink", "PinkGlove2Sao", {20, 2, 100, 20, 0}},
        {"Boot", 1, "White", "WhiteBoot1Sao", {15, 0, 0, 0, 0}},
        {"Boot", 3, "Unique", "UniqueBoot", {45, 3, 120, 15, static_cast<float>(3 * 0.3)}},
        {"Glove", 7, "Unique", "UniqueGlove", {70, 7, 350, 70, static_cast<float>(7 * 0.2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataItem item = newItem(c.type, c.star, c.rarity);
        EXPECT_EQ(item.ItemName, c.name);
        EXPECT_EQ(item.ItemImage, std::string(c.name) + ".png");
        // This check is exact, unlike the one in expectStats, which would let a difference in the
        // last bit pass.
        EXPECT_EQ(item.CritAdd, c.stats.crit);
        expectStats(item, c.stats);
    }
}

// The rarity alone decides, in exact case: the highest star does not make a Gold item unique, star
// 1 does not stop a Unique one, and a small first letter gives an ordinary ranked name.
TEST(ItemGenerator, OnlyTheRarityUniqueGivesTheUniqueName) {
    EXPECT_EQ(newItem("Glove", 6, "Gold").ItemName, "GoldGlove6Sao");
    EXPECT_EQ(newItem("Glove", 1, "Unique").ItemName, "UniqueGlove");
    EXPECT_EQ(newItem("Glove", 6, "unique").ItemName, "uniqueGlove6Sao");
}

// Nothing is refused. A rarity outside the table falls through to the full set, here the Unique
// Visor's 5, 1, 80, 20 and 0.1 doubled for star 2. A type outside the table still gets its name
// and picture but no statistics.
TEST(ItemGenerator, UnknownRarityEarnsEveryBonusAndUnknownTypeNone) {
    const DataItem blank = newItem("Visor", 2, "");
    EXPECT_EQ(blank.ItemName, "Visor2Sao");
    expectStats(blank, {10, 2, 160, 40, 0.2f});

    const DataItem hat = newItem("Hat", 4, "Pink");
    EXPECT_EQ(hat.ItemName, "PinkHat4Sao");
    EXPECT_EQ(hat.ItemImage, "PinkHat4Sao.png");
    expectStats(hat, {0, 0, 0, 0, 0});
}

// The name is joined from its parts: %n, then %s%d, then 1Sao. Used as a printf format, such a
// text would read arguments that were never passed.
TEST(ItemGenerator, TextsWithFormatSignsAreCopiedAsTheyStand) {
    EXPECT_EQ(newItem("%s%d", 1, "%n").ItemName, "%n%s%d1Sao");
    EXPECT_EQ(newItem("%s", 6, "Unique").ItemName, "Unique%s");
}

class CreateItem : public game::test::GameTest {
  protected:
    // Reads the table back through the shared database object. A file that does not open and a
    // table without rows both give an empty list, so an empty result alone does not tell which it
    // was.
    static std::vector<DataItem> items() {
        DuLieu* db = DuLieu::sharedDB();
        std::vector<DataItem> rows;
        if (db->OpenDBWithFileName("db.db")) rows = db->GetDataItem();
        db->CloseDB();
        return rows;
    }
};

TEST_F(CreateItem, WritesOneRowWithTheGeneratedValuesAndClosesTheFile) {
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    db->CreateDataItem();
    db->CloseDB();
    // The rows already in the table are counted, not assumed to be none. The two new items are
    // then looked up from that index, which relies on rows being read in the order they were
    // written.
    const size_t before = items().size();

    EXPECT_TRUE(createItem("Earring", 4, "Pink"));
    // An unknown type is written all the same and reported as a success, with zeros for its
    // statistics.
    EXPECT_TRUE(createItem("Hat", 2, "Gold"));

    const std::vector<DataItem> rows = items();
    // An ASSERT, because the lines below index the list and would read past its end if a row were
    // missing.
    ASSERT_EQ(rows.size(), before + 2);
    const DataItem& earring = rows[before];
    EXPECT_GT(earring.ID, 0);
    EXPECT_EQ(earring.ItemName, "PinkEarring4Sao");
    EXPECT_EQ(earring.ItemStar, 4);
    EXPECT_EQ(earring.ItemLv, "Pink");
    EXPECT_EQ(earring.UpLv, 1);
    // Pink Earring at star 1 is 2, 1, 60 and 20, taken four times.
    expectStats(earring, {8, 4, 240, 80, 0});
    EXPECT_EQ(earring.Used, "No");
    EXPECT_EQ(earring.ItemType, "Earring");
    EXPECT_EQ(earring.ItemImage, "PinkEarring4Sao.png");
    EXPECT_EQ(earring.HeroUsed, "Unknow");
    EXPECT_EQ(rows[before + 1].ItemName, "GoldHat2Sao");
    expectStats(rows[before + 1], {0, 0, 0, 0, 0});
}

TEST_F(CreateItem, AnItemNotWrittenIsReported) {
    // A file without the table: the insert fails.
    EXPECT_FALSE(createItem("Glove", 1, "White"));
    EXPECT_TRUE(items().empty());

    // The second failure comes earlier than the first: a directory under the database's name
    // cannot be opened as a file. Any file of that name has to go first, since create_directory
    // does not replace one.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    EXPECT_FALSE(createItem("Glove", 1, "White"));
    EXPECT_TRUE(items().empty());
    // The failed call must not clear away what stands in its place.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "db.db"));
}

}  // namespace
