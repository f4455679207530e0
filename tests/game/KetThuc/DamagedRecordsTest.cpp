// A won battle on an edited or older db.db: the heroes' numbers beyond what their records hold
// come back as the nearest the record holds, never wrapped, and the level-up statistics stay
// finite numbers however large the growth.
#include <cfloat>
#include <climits>

#include "tests/game/KetThuc/ResultsFixture.h"
#include "tests/support/SeededDatabase.h"

namespace {

using results_test::ResultsTest;

class DamagedRecordsTest : public ResultsTest {
  protected:
    // A story win of three stars, its results run to the end of the reveal.
    void winStory() {
        open(1, 3, {0, 0});
        runTo(3);
    }
    std::string stored(const char* column) const {
        return game::test::firstValue(dataDir(), std::string("SELECT typeof(") + column +
                                                     ") FROM DataHero WHERE HeroName = 'Zivir'");
    }
};

TEST_F(DamagedRecordsTest, ALevelPastTheIntRangeStaysAtItsEndAfterAWin) {
    sql("UPDATE DataHero SET HeroLv = 9223372036854775807 WHERE HeroName = 'Zivir'");
    winStory();
    EXPECT_EQ(hero("Zivir").HeroLv, INT_MAX);
    EXPECT_EQ(hero("Zivir").HeroExp, 100);
}

TEST_F(DamagedRecordsTest, AStatisticPastTheFloatRangeIsWrittenBackAsTheLargestFinite) {
    sql("UPDATE DataHero SET Atk = 1e39 WHERE HeroName = 'Zivir'");
    winStory();
    EXPECT_EQ(hero("Zivir").HeroLv, 2);
    EXPECT_EQ(hero("Zivir").Atk, FLT_MAX);
    EXPECT_EQ(stored("Atk"), "real");
}

TEST_F(DamagedRecordsTest, AFiniteGrowthThatWouldMakeTheStatisticsInfiniteKeepsThemFinite) {
    sql("UPDATE DataHero SET Atk = 3e38, AtkGrow = 3e38, Hp = -3e38, HpGrow = -3e38 "
        "WHERE HeroName = 'Zivir'");
    winStory();
    const DataHero zivir = hero("Zivir");
    EXPECT_EQ(zivir.HeroLv, 2);
    EXPECT_EQ(zivir.Atk, FLT_MAX);
    EXPECT_EQ(zivir.Hp, -FLT_MAX);
    EXPECT_EQ(stored("Atk"), "real");
    EXPECT_EQ(stored("Hp"), "real");
}

}  // namespace
