// The lock rules on their own: which map row holds a hero back, the prices and the level
// surcharge, and the statistics a gems unlock delivers.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ChonNhanVat/HeroLocks.h"

namespace {

// Checks the lock rules as plain functions on values built in the test, without a screen or a
// database. Prices, map locks and statistics are covered separately, first with ordinary values
// and then with levels and growths at the limits of int. The preview and the delivered hero are
// worked out from the same input, so that their different rounding shows.
struct PriceCase {
    const char* hero;
    int level;
    int gems, honors;
};

// Kunks costs 105 gems at level 1 and 145 at level 9, which is 5 more per level; the price stands
// at 2850 for both level 100 and level 250. The honors price doesn't move with the level.
TEST(HeroLocks, TheGemsPriceRisesWithTheLevelInSteps) {
    const PriceCase cases[] = {
        {"Kunks", 1, 105, 1500},    {"Kunks", 9, 145, 1500},     {"Kunks", 10, 150, 1500},
        {"Kunks", 20, 250, 1500},   {"Kunks", 59, 850, 1500},    {"Kunks", 100, 2850, 1500},
        {"Kunks", 250, 2850, 1500}, {"Gozeto", 35, 1050, 12000}, {"ZamiFu", 1, 375, 4000},
        {"Doku", 40, 660, 2000},
    };
    for (const PriceCase& c : cases) {
        const auto prices = hero_locks::unlockPrices(c.hero, c.level);
        // The result is dereferenced below, so a missing price has to end the test here.
        ASSERT_TRUE(prices) << c.hero;
        EXPECT_EQ(prices->gems, c.gems) << c.hero << " " << c.level;
        EXPECT_EQ(prices->honors, c.honors) << c.hero;
    }
    // Names must match exactly: another case or a trailing quote finds no price.
    for (const char* hero : {"Zivir", "", "kunks", "Kunks'"})
        EXPECT_FALSE(hero_locks::unlockPrices(hero, 1)) << hero;
}

TEST(HeroLocks, AMapRowHoldsItsHeroBackWhileItIsLockedOrMissing) {
    std::vector<DataMap> rows(45);
    for (DataMap& row : rows) row.FreeUnlock = "Yes";
    // Index 6 is the row of ID 7, which Kardoc waits for. 'No' in FreeUnlock means that the row no
    // longer holds its hero back.
    rows[6].FreeUnlock = "No";
    EXPECT_FALSE(hero_locks::heldBackByMap("Kardoc", rows));
    EXPECT_TRUE(hero_locks::heldBackByMap("Zeveta", rows));
    EXPECT_TRUE(hero_locks::heldBackByMap("Gozeto", rows));
    for (const char* free : {"Zivir", "Kunks", "Nobody"})
        EXPECT_FALSE(hero_locks::heldBackByMap(free, rows)) << free;
    rows.resize(44);
    EXPECT_TRUE(hero_locks::heldBackByMap("Gozeto", rows));
    EXPECT_TRUE(hero_locks::heldBackByMap("Kardoc", {}));
    // Kunks has no map row to wait for, so an empty table leaves it free while Kardoc is held.
    EXPECT_FALSE(hero_locks::heldBackByMap("Kunks", {}));
}

// Every statistic, the critical rate too, grows by its truncated growth; the preview keeps the
// critical rate's fraction.
TEST(HeroLocks, AGemsUnlockGrowsEachStatisticByItsTruncatedGrowth) {
    DataHero hero;
    hero.Atk = 100.9f;
    hero.AtkGrow = 10.5f;
    hero.Crit = 1.15f;
    hero.CritGrow = 0.3f;
    hero.HeroExp = 7;
    const DataHero grown = hero_locks::grownForUnlock(hero, 30);
    EXPECT_EQ(grown.HeroLv, 30);
    // The growth is multiplied first and truncated afterwards: 10.5 * 29 = 304.5 gives 304,
    // whereas truncating 10.5 first would give 290. The critical rate gains 8 from 0.3 * 29 = 8.7.
    EXPECT_FLOAT_EQ(grown.Atk, 100.9f + 304);
    EXPECT_FLOAT_EQ(grown.Crit, 1.15f + 8);
    EXPECT_FLOAT_EQ(grown.Hp, hero.Hp + 50 * 29);
    EXPECT_EQ(grown.HeroExp, 7);
    // Raising the level doesn't open the hero; Unlock is passed through unchanged.
    EXPECT_EQ(grown.Unlock, hero.Unlock);
    EXPECT_EQ(hero_locks::previewStat(hero.Atk, hero.AtkGrow, 30), 404);
    EXPECT_FLOAT_EQ(hero_locks::previewCrit(hero.Crit, hero.CritGrow, 30), 1.15f + 0.3f * 29);
    const DataHero same = hero_locks::grownForUnlock(hero, 1);
    EXPECT_FLOAT_EQ(same.Atk, hero.Atk);
    EXPECT_FLOAT_EQ(same.Crit, hero.Crit);
    EXPECT_EQ(hero_locks::unlockLevel(0), 1);
    EXPECT_EQ(hero_locks::unlockLevel(-3), 1);
    EXPECT_EQ(hero_locks::unlockLevel(17), 17);
}

// An edited row's level or statistics at the ends of the int range: the previews and prices
// stop at the range's ends, never wrap.
TEST(HeroLocks, PreviewsAndPricesOfLevelsAndStatisticsAtTheIntLimitsStopAtItsEnds) {
    const float top = 2147483648.0f;  // 2^31-1 read into a float
    EXPECT_EQ(hero_locks::previewStat(150, top, 12), INT_MAX);
    EXPECT_EQ(hero_locks::previewStat(top, 10, INT_MAX), INT_MAX);
    EXPECT_EQ(hero_locks::previewStat(-top, -10, INT_MAX), INT_MIN);
    // The growth is clamped to INT_MIN before the base is added, which is why 150 survives in the
    // sum.
    EXPECT_EQ(hero_locks::previewStat(150, 10, INT_MIN), INT_MIN + 150);
    EXPECT_FLOAT_EQ(hero_locks::previewCrit(1, 1, INT_MIN), 1 - top);
    EXPECT_EQ(hero_locks::unlockPrices("Kunks", INT_MAX)->gems, 2850);
    DataHero hero;
    hero.AtkGrow = top;
    const DataHero grown = hero_locks::grownForUnlock(hero, INT_MAX);
    EXPECT_EQ(grown.HeroLv, INT_MAX);
    EXPECT_FLOAT_EQ(grown.Atk, hero.Atk + top);
    EXPECT_FLOAT_EQ(hero_locks::grownForUnlock(DataHero{}, INT_MIN).Hp, DataHero{}.Hp - top);
}

// Having an honors price isn't enough: Gozeto is listed at 12000 honors, yet it is not sold for
// them.
TEST(HeroLocks, ThreeHeroesAreSoldForGemsOnly) {
    for (const char* hero : {"Gozeto", "Zojeta", "Vizeto"})
        EXPECT_FALSE(hero_locks::soldForHonors(hero)) << hero;
    for (const char* hero : {"Kunks", "Verus", "Daiziku"})
        EXPECT_TRUE(hero_locks::soldForHonors(hero)) << hero;
}

}  // namespace
