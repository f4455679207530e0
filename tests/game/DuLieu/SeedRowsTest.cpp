// The first-launch content of the nine tables: row counts and IDs, spot rows field by field,
// the shape rules that every row keeps, and the numbers as the file stores them.
#include <algorithm>
#include <functional>

#include "tests/game/DuLieu/DatabaseFixture.h"

namespace dulieu_test {
namespace {

// Gives each test its own freshly seeded database, so the expected values below are those of a
// first launch and no test sees another's changes.
class SeedRows : public DatabaseTest {
  protected:
    void SetUp() override {
        // The base step must come first: it makes the temporary directory, points the writable
        // path at it and closes the shared database. Only then does openSeeded create the file in
        // the right place.
        DatabaseTest::SetUp();
        openSeeded();
    }
};

// Expected rows are located by ID, so each list can pick rows anywhere in its table.
template <class Record>
void expectRows(const std::vector<Record>& table, const std::vector<Record>& expected) {
    // Row want.ID is taken from position want.ID - 1, which holds only while a table comes back in
    // ID order without gaps; EveryTableHoldsItsRowsWithIdsInSeedOrder checks that.
    for (const Record& want : expected) {
        SCOPED_TRACE(want.ID);
        // Both bounds are fatal because the index below depends on them. The lower one goes first:
        // a negative ID cast to size_t would turn into a huge number. A failure leaves this
        // function, so the remaining expected rows are not compared.
        ASSERT_GE(want.ID, 1);
        ASSERT_LE(static_cast<size_t>(want.ID), table.size());
        // The tuples compare every column at once and exactly, floats included, with no tolerance.
        EXPECT_EQ(fields(table[want.ID - 1]), fields(want));
    }
}

template <class Record>
std::vector<int> ids(const std::vector<Record>& table) {
    std::vector<int> out;
    for (const Record& r : table) out.push_back(r.ID);
    return out;
}

// The ID list a table of n seeded rows should give: oneTo(3) is {1, 2, 3}.
std::vector<int> oneTo(int n) {
    std::vector<int> out(n);
    for (int i = 0; i < n; ++i) out[i] = i + 1;
    return out;
}

// Comparing whole ID lists checks the row count, the order and the absence of gaps in one step.
// The two tables without an ID column are compared by their names, four and two of them, which all
// start as "Unknow".
TEST_F(SeedRows, EveryTableHoldsItsRowsWithIdsInSeedOrder) {
    EXPECT_EQ(ids(db()->GetDataMap()), oneTo(165));
    EXPECT_EQ(ids(db()->GetDataHero()), oneTo(17));
    EXPECT_EQ(ids(db()->GetDataItem()), oneTo(2));
    EXPECT_EQ(ids(db()->GetDataExp()), oneTo(6));
    EXPECT_EQ(ids(db()->GetDataSkill()), oneTo(119));
    EXPECT_EQ(ids(db()->GetDataArena()), oneTo(3));
    EXPECT_EQ(ids(db()->GetDataMapTeam()), oneTo(88));
    EXPECT_EQ(db()->GetDataTeam(), std::vector<std::string>(4, "Unknow"));
    EXPECT_EQ(db()->GetData2Player(), std::vector<std::string>(2, "Unknow"));
}

TEST_F(SeedRows, StoryAndFreeMaps) {
    // Fills in what the listed rows share: MapStar is 0, and the one lock value goes into both
    // MapUnlock and FreeUnlock.
    auto map = [](int id, const char* saga, const char* name, const char* lock, int lv, int money,
                  const char* drop, int dropLv, int exp, int quest) {
        return DataMap{id, saga, name, 0, lock, lv, money, drop, dropLv, exp, quest, lock};
    };
    // The picks sit mostly around chapter borders, such as 15 and 16, 120 and 121, or 135 and 136,
    // where a row lost or added in the seed would shift the IDs that follow.
    expectRows(db()->GetDataMap(),
               {
                   map(1, "CHAPTER I", "Kirin", "No", 0, 50, "Glove", 1, 100, 1),
                   map(2, "CHAPTER I", "Add", "Yes", 1, 55, "Glove", 1, 110, 1),
                   map(15, "CHAPTER I", "Pizea_H_S1", "Yes", 15, 120, "Random", 1, 250, 1),
                   map(16, "CHAPTER II", "ZellF1", "Yes", 16, 125, "Visor", 1, 260, 1),
                   map(46, "CHAPTER IV", "Fross", "Yes", 50, 300, "KiMeter", 2, 600, 4),
                   map(119, "CHAPTER VIII", "Add", "Yes", 262, 1050, "Armor", 4, 22500, 1),
                   map(120, "CHAPTER VIII", "GoAsc5", "Yes", 268, 1100, "Random", 5, 24000, 4),
                   map(121, "CHAPTER IX", "Gois_H_S1", "Yes", 272, 1120, "Glove", 5, 24500, 3),
                   map(122, "CHAPTER IX", "Add", "Yes", 276, 1140, "Glove", 5, 24500, 3),
                   map(134, "CHAPTER IX", "Add", "Yes", 324, 1380, "Glove", 5, 31000, 1),
                   map(135, "CHAPTER IX", "Done_H_S3", "Yes", 330, 1450, "Random", 5, 35000, 4),
                   map(136, "CHAPTER X", "Friego", "Yes", 334, 1420, "Visor", 5, 35000, 2),
                   map(161, "CHAPTER XI", "Moros_H_S3", "Yes", 445, 2230, "Earring", 5, 59000, 3),
                   map(165, "CHAPTER XI", "Gokeno", "Yes", 465, 2400, "Random", 5, 70000, 4),
               });
}

TEST_F(SeedRows, Heroes) {
    // Sets the starting state common to the listed heroes: level 1, no experience, 0 in the six
    // gear columns from GloveID to KiMeterID, and 100 for both HeroUpExp and HeroTotalExp.
    auto hero = [](int id, const char* name, int star, float atk, float def, float hp, float ki,
                   float crit, const char* lock, float atkGrow, float defGrow, float hpGrow,
                   float kiGrow, float critGrow) {
        return DataHero{id,   name,    star,    1,      0,      atk,      def, hp,
                        ki,   crit,    0,       0,      0,      0,        0,   0,
                        lock, atkGrow, defGrow, hpGrow, kiGrow, critGrow, 100, 100};
    };
    expectRows(db()->GetDataHero(),
               {
                   hero(1, "Zivir", 1, 150, 20, 2000, 250, 1.1f, "No", 30, 4, 400, 50, 0.25f),
                   hero(2, "Kunks", 2, 190, 28, 2500, 310, 1.15f, "Yes", 38, 5, 480, 66, 0.3f),
                   hero(9, "ZamiFu", 3, 340, 48, 4600, 500, 1.65f, "Yes", 68, 10, 920, 100, 0.6f),
                   hero(13, "Zojeta", 4, 470, 64, 6400, 700, 1.85f, "Yes", 92, 14, 1280, 140, 0.8f),
                   hero(16, "Daiziku", 5, 570, 76, 7600, 860, 2, "Yes", 112, 17, 1520, 172, 0.95f),
                   hero(17, "Gozeto", 5, 600, 80, 8000, 1000, 2.1f, "Yes", 116, 18, 1600, 200, 1),
               });
}

TEST_F(SeedRows, SmallTables) {
    // The ID 0 is only a placeholder. The table holds the same item twice, so two copies get IDs 1
    // and 2 and differ in nothing else.
    const DataItem glove{0,       "WhiteGlove1Sao",     1,       "White", 1, 10, 0, 0, 0, 0, "No",
                         "Glove", "WhiteGlove1Sao.png", "Unknow"};
    DataItem first = glove, second = glove;
    first.ID = 1;
    second.ID = 2;
    expectRows(db()->GetDataItem(), {first, second});
    expectRows(db()->GetDataExp(),
               {
                   {1, "Bean", "BeanExp.png", 220, 3, 1},
                   {2, "PackBean", "PackBean.png", 900, 10, 0},
                   {4, "DivineWalter", "DivineWalter.png", 15000, 120, 0},
                   {6, "EnergyExtractor", "EnergyExtractor.png", 150000, 1350, 0},
               });
    expectRows(db()->GetDataArena(), {
                                         {1, "Normal", 0, 5, 30, 1, 0},
                                         {2, "Extreme", 0, 60, 120, 3, 0},
                                         {3, "Legend", 0, 180, 500, 4, 0},
                                     });
}

// IDs follow blocks of seven per hero, with Mode counting 1 to 7 inside a block. ID 107 is the
// second skill of the sixteenth hero: 106 / 7 = 15 and 106 % 7 + 1 = 2. The blank at the end of
// "Kia Boom " belongs to the stored name and must stay.
TEST_F(SeedRows, Skills) {
    expectRows(db()->GetDataSkill(),
               {
                   {1, "Sorenko", 1, 150, 100, "No", "Zivir", "UnknowSkill1.png", 1},
                   {7, "Super Ultra", 1, 170, 1400, "Yes", "Zivir", "TransForm3.png", 7},
                   {11, "Power Boost", 1, 11, 100, "No", "Kunks", "RashoKen.png", 4},
                   {31, "Super Kihoha", 1, 360, 1500, "Yes", "Doku", "TarkuSkill3.png", 3},
                   {37, "Spirit Boom", 1, 260, 500, "Yes", "Cepla", "TenkroSkill2.png", 2},
                   {107, "Kia Boom ", 1, 300, 500, "Yes", "Daiziku", "GojinSkill2.png", 2},
                   {112, "Gods instinct", 1, 210, 1400, "Yes", "Daiziku", "TransForm3.png", 7},
                   {117, "Destroy All", 1, 150, 200, "Yes", "Gozeto", "TransForm1.png", 5},
                   {119, "Gods instinct", 1, 210, 1400, "Yes", "Gozeto", "TransForm3.png", 7},
               });
}

// The last two numbers of a row are ModeMap and ItemDropLv. ModeMap repeats every eight rows, so
// IDs 8, 16, 64 and 88 have 2 while 31 and 79 have 1.
TEST_F(SeedRows, TeamMaps) {
    expectRows(db()->GetDataMapTeam(),
               {
                   {1, "Kirin", 1, 0, "No", "Glove", 120, 100, 0, 1},
                   {8, "Pizea_H_S1", 9, 0, "Yes", "Visor", 1000, 800, 2, 1},
                   {13, "ZellF2", 14, 0, "Yes", "Earring", 1750, 1300, 0, 1},
                   {16, "Zell", 18, 0, "Yes", "Visor", 2200, 1600, 2, 2},
                   {22, "MojoTenks", 24, 0, "Yes", "Boot", 2100, 2200, 0, 2},
                   {31, "TirenS", 40, 0, "Yes", "Armor", 4450, 3100, 1, 2},
                   {33, "PizeaG", 46, 0, "Yes", "Boot", 4750, 3300, 0, 3},
                   {64, "GoAsc5", 145, 0, "Yes", "Armor", 11500, 6500, 2, 5},
                   {65, "Gois_H_S1", 149, 0, "Yes", "Glove", 12000, 6700, 0, 5},
                   {79, "Cunren", 220, 0, "Yes", "Boot", 23000, 8000, 1, 5},
                   {88, "Gokeno", 265, 0, "Yes", "Glove", 32000, 8500, 2, 5},
               });
}

// Rules every row keeps; each case counts the rows that satisfy its predicate.
TEST_F(SeedRows, LocksAndSharedColumnsFollowTheSeedsShape) {
    // The four tables are read once and then only counted. The skill rule also looks into heroes,
    // which therefore has to stay in ID order.
    const auto maps = db()->GetDataMap();
    const auto heroes = db()->GetDataHero();
    const auto skills = db()->GetDataSkill();
    const auto teams = db()->GetDataMapTeam();
    auto count = [](const auto& rows, auto predicate) {
        return std::count_if(rows.begin(), rows.end(), predicate);
    };
    EXPECT_EQ(count(maps, [](const DataMap& m) { return m.MapUnlock == "No"; }), 1);
    EXPECT_EQ(count(maps, [](const DataMap& m) { return m.FreeUnlock == "No"; }), 1);
    EXPECT_EQ(count(maps, [](const DataMap& m) { return m.MapName == "Add"; }), 77);
    // Comparing the two conditions with == counts a row when both hold or neither does. A total of
    // 165 thus means "Random" stands on each multiple of 15, eleven rows in all, and nowhere else.
    EXPECT_EQ(
        count(maps,
              [](const DataMap& m) { return (m.ItemTypeDrop == "Random") == (m.ID % 15 == 0); }),
        165);
    EXPECT_EQ(count(heroes, [](const DataHero& h) { return h.Unlock == "No"; }), 1);
    EXPECT_EQ(count(heroes,
                    [](const DataHero& h) {
                        return h.HeroLv == 1 && h.HeroExp == 0 && h.HeroUpExp == 100 &&
                               h.HeroTotalExp == 100 &&
                               h.GloveID + h.ArmorID + h.BootID + h.VisorID + h.EarringID +
                                       h.KiMeterID ==
                                   0;
                    }),
              17);
    // Expects seven skills for each of the 17 heroes, 17 * 7 = 119, with modes 1 and 4 unlocked
    // from the start.
    EXPECT_EQ(count(skills,
                    [&](const DataSkill& s) {
                        // Integer division turns a skill ID into its owner's index: IDs 1 to 7
                        // give 0 and ID 119 gives 118 / 7 = 16, the last hero. A skill row beyond
                        // seven per hero would index past the end of heroes.
                        const DataHero& owner = heroes[(s.ID - 1) / 7];
                        return s.HeroUsed == owner.HeroName && s.Mode == (s.ID - 1) % 7 + 1 &&
                               s.SkillLv == 1 && (s.Unlock == "No") == (s.Mode == 1 || s.Mode == 4);
                    }),
              119);
    // ModeMap by position within a group of eight team maps: the fourth and seventh have 1, the
    // eighth has 2. The 88 rows make eleven full groups.
    constexpr int kModeMap[8] = {0, 0, 0, 1, 0, 0, 1, 2};
    EXPECT_EQ(count(teams,
                    [&](const DataMapTeam& t) {
                        return t.ModeMap == kModeMap[(t.ID - 1) % 8] &&
                               (t.MapUnlock == "No") == (t.ID == 1) && t.MapStar == 0;
                    }),
              88);
}

// Floats are stored as their six-decimal text reads, so 1.1 is the real 1.1 in the file.
TEST_F(SeedRows, FloatsAreStoredAsTheirSixDecimalText) {
    struct Case {
        const char* query;
        const char* stored;
    };
    // Each equality is evaluated inside SQLite on the stored double and gives 1 or 0. A float 1.1f
    // widened to double is about 1.10000002 and would give "real 0". The parentheses are needed
    // because || binds tighter than =. AtkAdd is real in DataItem but integer in DataSkill, since
    // the column is declared float in one and int in the other.
    const Case cases[] = {
        {"select typeof(Crit) || ' ' || (Crit = 1.1) from DataHero where ID = 1", "real 1"},
        {"select typeof(CritGrow) || ' ' || (CritGrow = 0.95) from DataHero where ID = 16",
         "real 1"},
        {"select typeof(Crit) || ' ' || (Crit = 2.1) from DataHero where ID = 17", "real 1"},
        {"select typeof(AtkAdd) || ' ' || (AtkAdd = 10) from DataItem where ID = 2", "real 1"},
        {"select typeof(AtkAdd) from DataSkill where ID = 1", "integer"},
        {"select typeof(SagaName) from DataMap where ID = 1", "text"},
    };
    for (const Case& c : cases) EXPECT_EQ(rawValue(c.query), c.stored) << c.query;
}

}  // namespace
}  // namespace dulieu_test
