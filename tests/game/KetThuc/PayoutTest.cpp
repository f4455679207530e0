// The pay-out of every kind of battle while the screen is built: honors, gems, items, map and
// arena progress in the settings and the database, and the experience each hero gains with them,
// and the pay-out's mended cases: maps and heroes that match no row, the chapter-end map's second
// drop, and battle values out of their range.
#include <filesystem>
#include <functional>

#include "KetThuc/Draws.h"
#include "engine/services/Audio.h"
#include "tests/game/KetThuc/ResultsFixture.h"

namespace {

using results_test::ResultsTest;

// One battle and what it leaves behind. Honors and gems are totals, not gains: the fixture starts
// with 600 and 10, so 637 means 37 were paid, three quarters of 50 rounded down.
struct PayoutCase {
    const char* what;
    int mode, winStar;
    const char* setup;  // a statement run on the seeded database first, or null
    // An initializer_list does not own its numbers. That works for a local array of cases, but
    // copies kept in a container that outlives it would point to dead storage.
    std::initializer_list<double> draws;
    int honors, gems;
    // Names in the order the rows were written, without the two gloves every seeded database
    // starts with.
    std::vector<std::string> items;
    // Gain for each hero slot, with fractions cut off: a third of 100 is 33 and an eighth is 12.
    float exp[4];
    // May be null when a case has nothing more to check; calling an empty function would throw, so
    // the loop tests it first.
    std::function<void()> check;
};

TEST_F(ResultsTest, EachKindOfBattlePaysAtOnceWithItsExperience) {
    // Some totals worked out: eight arena opponents at 30 honors each make 240, so 600 becomes
    // 840. A boss worth 2000 gives 2600 when beaten, and a fifth of that, 400, gives 1000 when
    // lost.
    const PayoutCase cases[] = {
        {"story, two stars: three quarters of the honors, rarer drops, the next two maps",
         1,
         2,
         nullptr,
         {1, 1, 7},
         637,
         12,
         {"GreenGlove1Sao", "WhiteGlove1Sao"},
         {100, 0, 0, 0},
         [] {
             // The column reads the opposite way to its name: "No" marks a map that has been
             // opened and "Yes" one that is still closed. Two stars open maps 2 and 3, and map 4
             // stays closed.
             EXPECT_EQ(map(2).MapUnlock, "No");
             EXPECT_EQ(map(3).MapUnlock, "No");
             EXPECT_EQ(map(4).MapUnlock, "Yes");
             // A story win leaves the free mode's own flag and the map's stars alone.
             EXPECT_EQ(map(2).FreeUnlock, "Yes");
             EXPECT_EQ(map(1).MapStar, 0);
         }},
        {"story lost: half the honors, a third of the experience, no gems in chapter I",
         1,
         0,
         nullptr,
         {5},
         625,
         10,
         {},
         {33, 0, 0, 0},
         [] { EXPECT_EQ(map(2).MapUnlock, "Yes"); }},
        {"story duo: both heroes gain",
         2,
         3,
         nullptr,
         {0, 0},
         650,
         10,
         {},
         {100, 100, 0, 0},
         nullptr},
        {"free win: all the honors, the next free map and the same story map, stars raised",
         5,
         3,
         "UPDATE DataMap SET MapStar = 2, MapUnlock = 'Yes' WHERE ID = 1",
         {0, 7},
         650,
         12,
         {},
         {100, 0, 0, 0},
         [] {
             // The stored 2 stars rise to 3. The next case wins with 1 star and must keep the 2,
             // so stars only go up.
             EXPECT_EQ(map(1).MapStar, 3);
             // The setup closed story map 1 beforehand, so "No" here proves that the free win
             // opened it.
             EXPECT_EQ(map(1).MapUnlock, "No");
             EXPECT_EQ(map(2).FreeUnlock, "No");
             // Only the free flag of map 2 changes; its story flag stays closed.
             EXPECT_EQ(map(2).MapUnlock, "Yes");
         }},
        {"free win with fewer stars than stored keeps them",
         5,
         1,
         "UPDATE DataMap SET MapStar = 2 WHERE ID = 1",
         {0, 0},
         650,
         10,
         {},
         {100, 0, 0, 0},
         [] { EXPECT_EQ(map(1).MapStar, 2); }},
        {"survival pays its score as experience and nothing else",
         6,
         250,
         nullptr,
         {},
         600,
         10,
         {},
         {250, 0, 0, 0},
         nullptr},
        {"arena, all eight beaten on Normal: honors per opponent, a token, gems, a level-up",
         7,
         7,
         nullptr,
         {1, 3, 2, 0, 0},
         840,
         12,
         {"WhiteArmor1Sao"},
         {0, 0, 0, 0},
         [] {
             // Kept in a local because each call of arena() opens the database and reads the whole
             // table again.
             const DataArena normal = arena(1);
             // The level-up brings MapsLv to 15. In the case that starts with MapsStar at 5 it
             // stays at 5, which shows the limit at work.
             EXPECT_EQ(normal.MapsLv, 15);
             EXPECT_EQ(normal.Uplv, 1);
             EXPECT_EQ(normal.ItemsDropLv, 2);
             EXPECT_EQ(normal.MoneysDrop, 30);
             EXPECT_EQ(arena(2).MapsLv, 60);
         }},
        {"arena, nobody beaten: nothing",
         7,
         -1,
         nullptr,
         {},
         600,
         10,
         {},
         {0, 0, 0, 0},
         [] { EXPECT_EQ(arena(1).Uplv, 0); }},
        {"arena level-ups stop at five",
         7,
         7,
         "UPDATE DataArena SET MapsStar = 5 WHERE ID = 1",
         {0, 0},
         840,
         10,
         {},
         {0, 0, 0, 0},
         [] { EXPECT_EQ(arena(1).MapsLv, 5); }},
        {"team, two stars: half the experience each, two drops, gems, the next map, no honors",
         8,
         2,
         nullptr,
         {1, 1, 2, 7},
         600,
         12,
         {"GreenGlove1Sao", "GoldGlove1Sao"},
         {50, 50, 50, 50},
         [] {
             // The team's win stores its stars and opens one map, where a two-star story win opens
             // two.
             EXPECT_EQ(teamMap(1).MapStar, 2);
             EXPECT_EQ(teamMap(2).MapUnlock, "No");
             EXPECT_EQ(teamMap(3).MapUnlock, "Yes");
         }},
        {"team lost: an eighth of the experience each",
         8,
         0,
         nullptr,
         {},
         600,
         10,
         {},
         {12, 12, 12, 12},
         [] { EXPECT_EQ(teamMap(2).MapUnlock, "Yes"); }},
        {"boss won: its honors, experience for both and the unique item",
         9,
         3,
         nullptr,
         {20},
         2600,
         10,
         {"UniqueKiMeter"},
         {1500, 1500, 0, 0},
         nullptr},
        {"boss won past the threshold: no item",
         14,
         1,
         nullptr,
         {6},
         9600,
         10,
         {},
         {4000, 4000, 0, 0},
         nullptr},
        {"boss lost: a fifth of the honors, no experience",
         9,
         0,
         nullptr,
         {},
         1000,
         10,
         {},
         {0, 0, 0, 0},
         nullptr},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeds a fresh database and fresh settings for each case, so the totals always count from
        // the same start.
        SetUp();
        // Has to come after SetUp, which would overwrite it, and before open(), because the screen
        // pays while it is being built.
        if (c.setup) sql(c.setup);
        KetThuc* scene = open(c.mode, c.winStar, c.draws);
        // No scripted number may be left over. A leftover would mean the battle skipped a draw,
        // and the draws after it would have been read for the wrong purpose.
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
        EXPECT_EQ(settings().get(kUserHonors), c.honors);
        EXPECT_EQ(settings().get(kUserGems), c.gems);
        EXPECT_EQ(newItems(), c.items);
        for (int i = 0; i < KetThuc::kHeroSlots; ++i) EXPECT_FLOAT_EQ(scene->expGain[i], c.exp[i]);
        // Zivir fights first in every mode.
        EXPECT_EQ(hero("Zivir").HeroExp, c.exp[0]);
        if (c.check) c.check();
        TearDown();
    }
}

TEST_F(ResultsTest, TheScreenCopiesTheBattlesSettingsAndLoadsItsRecords) {
    settings().set(kUserMusic, true);
    // Mode 2 plays on the story map, so this setting and not the free map's decides the record.
    // Map IDs count from 1 and mapIndex from 0, hence 20 and 19.
    settings().set(kUserLastStoryMap, 20);
    settings().set(kUserDoubleReward, 3);
    KetThuc* scene = open(2, 1, {0, 0});
    EXPECT_TRUE(scene->soundOn);
    EXPECT_EQ(scene->modeGame, 2);
    EXPECT_EQ(scene->winStar, 1);
    EXPECT_EQ(scene->doubleRewardValue, 3);
    EXPECT_EQ(scene->lastMapId, 20);
    EXPECT_EQ(scene->mapIndex, 19);
    EXPECT_EQ(scene->playedMap.ID, 20);
    EXPECT_EQ(scene->heroes[0].HeroName, "Zivir");
    EXPECT_EQ(scene->heroes[1].HeroName, "Kunks");
    // The whole hero table is loaded, not just the fighters of this battle.
    EXPECT_EQ(scene->heroRows.size(), 17u);
    EXPECT_EQ(scene->background->pictureName(), "img_nen2.jpg");
    EXPECT_EQ(eng::Audio::shared().music().name, "BgSound.mp3");
}

TEST_F(ResultsTest, AMapThatMatchesNoRowPaysButOpensNothing) {
    // No map has this ID. The screen falls back on a default record, which still pays but must not
    // be written to any row.
    settings().set(kUserLastFreeMap, 999);
    open(5, 3, {0, 0});
    // The default record: 50 honors.
    EXPECT_EQ(settings().get(kUserHonors), 650);
    // Map 1 would be the one damaged if a failed lookup were treated as index 0, so its stars and
    // its successor's flag are checked.
    EXPECT_EQ(map(1).MapStar, 0);
    EXPECT_EQ(map(2).FreeUnlock, "Yes");

    // Reseeds everything for the team half; the map setting has to follow it, since SetUp sets the
    // last team map back to 1.
    SetUp();
    settings().set(kUserLastTeamMap, 500);
    open(8, 3, {0, 0});
    EXPECT_EQ(teamMap(1).MapStar, 0);
    EXPECT_EQ(teamMap(2).MapUnlock, "Yes");
}

TEST_F(ResultsTest, AChapterEndMapOwesADrawAndDrawsItsSecondDropsType) {
    // The fixture's map 1 gives no token, so the last map of a chapter is chosen here.
    settings().set(kUserLastFreeMap, 30);
    // First drop, second drop, its type (4: KiMeter), gems, then the token's item: Green Glove.
    KetThuc* scene = open(5, 3, {1, 1, 4, 0, 1, 5});
    EXPECT_TRUE(scene->randomItemToken);
    EXPECT_EQ(scene->tokenStar, 1);
    // The picture shows the token, while the database gets the item drawn for it.
    EXPECT_EQ(scene->dropItem1->pictureName(), "RandomItem1Sao.png");
    EXPECT_EQ(scene->dropItem2->pictureName(), "WhiteKiMeter1Sao.png");
    // The second drop is written first and the token's item after it, so the order matters in this
    // comparison.
    EXPECT_EQ(newItems(), (std::vector<std::string>{"WhiteKiMeter1Sao", "GreenGlove1Sao"}));
    // The token itself must never be stored as an item of its own.
    for (const DataItem& item : read(&DuLieu::GetDataItem)) EXPECT_NE(item.ItemType, "Random");
}

TEST_F(ResultsTest, HeroSlotsThatMatchNoRowAreNeverWrittenOverTheFirstHero) {
    // Kunks stands in the first slot so that Zivir, the first row of the hero table, is not
    // fighting at all. Any experience on Zivir could then only come from the slot that matched no
    // row.
    sql("UPDATE Data2Player SET Hero1Name = 'Kunks', Hero2Name = 'Nobody'");
    KetThuc* scene = open(2, 3, {0, 0});
    EXPECT_TRUE(scene->heroFound[0]);
    EXPECT_FALSE(scene->heroFound[1]);
    // Lets the reveal run on, so that a wrong write made during it would be caught as well.
    runTo(1.4);
    EXPECT_EQ(hero("Kunks").HeroExp, 100);
    EXPECT_EQ(hero("Zivir").HeroExp, 0);

    SetUp();
    // With no pair row there are no names to look up. The slot then shows the first hero's record,
    // but heroFound stays false and keeps the boss's experience from being saved to it.
    sql("DELETE FROM Data2Player");
    scene = open(9, 1, {99});
    EXPECT_EQ(scene->heroes[0].HeroName, "Zivir");
    EXPECT_FALSE(scene->heroFound[0]);
    runTo(1.4);
    EXPECT_EQ(hero("Zivir").HeroExp, 0);
}

TEST_F(ResultsTest, ValuesOutOfTheirRangeNeitherCrashNorPayTwice) {
    struct Case {
        const char* what;
        int mode, winStar;
        std::initializer_list<double> draws;
        int honors;
    };
    // The largest score would overflow an int once it is multiplied by the honors per opponent, so
    // the total stops at 2147483647. Nine stars count as three: 600 + 50 = 650.
    const Case cases[] = {
        {"a story win of nine stars pays as three", 1, 9, {0, 0}, 650},
        {"an arena far below nobody beaten pays nothing", 7, -50, {}, 600},
        {"an arena of the largest score saturates", 7, 2147483647, {0, 0}, 2147483647},
        {"a survival score below 0 gains nothing", 6, -40, {}, 600},
        {"a mode past the boss fights pays like an unknown boss", 40, 3, {0}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        open(c.mode, c.winStar, c.draws);
        // Three seconds cover the reveal, so a second payment made along the way would show in the
        // honors.
        runTo(3);
        EXPECT_EQ(settings().get(kUserHonors), c.honors);
        TearDown();
    }
}

TEST_F(ResultsTest, AnUnreadableDatabaseStillPaysTheSettingsAndWritesNothing) {
    // A directory under the database's name makes opening it fail, while the settings stay usable.
    // The fixture has closed the database by now, so the file can be removed.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    KetThuc* scene = open(1, 3, {0, 0});
    EXPECT_TRUE(scene->heroRows.empty());
    // With no map row to read, the default record's 50 honors are paid on top of 600.
    EXPECT_EQ(settings().get(kUserHonors), 650);
    // The reveal must also get through without hero rows; the label below then shows the default
    // record's level.
    runTo(2.5);
    EXPECT_EQ(sceneClass(), "KetThuc");
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.1");
}

// Runs without the fixture, so it has to reset the shared random generator itself, before and
// after.
TEST(ResultDraws, AnEmptyRangeIsAMissThatDrawsNothing) {
    eng::Random::reset();
    eng::Random::seed(3);
    EXPECT_FALSE(drawHit(-1, 0));
    EXPECT_FALSE(drawHit(-5, -5));
    // An empty log proves that the two misses were decided without consuming a number, which would
    // shift every later scripted draw.
    EXPECT_TRUE(eng::Random::log().empty());
    eng::Random::script({1});
    EXPECT_TRUE(drawHit(0 + 4, 1));
    EXPECT_EQ(eng::Random::log().size(), 1u);
    // Only 47 more fit below the int limit, so adding 1000 stops there instead of wrapping to a
    // negative total.
    EXPECT_EQ(addAmount(2147483600, 1000), 2147483647);
    // A negative amount adds nothing, so a pay-out can never take away what the player already
    // has.
    EXPECT_EQ(addAmount(10, -5), 10);
    EXPECT_EQ(addAmount(10, 0), 10);
    eng::Random::reset();
}

}  // namespace
