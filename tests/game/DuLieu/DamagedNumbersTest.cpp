// Numbers beyond what the records hold, as an edited or older file may store them: the readers
// give the nearest value the field holds, never a wrapped one; what is written is always a
// finite number; and a row read and written back stores what was read.
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "tests/game/DuLieu/DatabaseFixture.h"

namespace dulieu_test {
namespace {

class DamagedNumbers : public DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        openSeeded();
    }
    // The first hero's row with one column set to the literal as the file stores it.
    DataHero heroWith(const std::string& column, const std::string& literal) {
        EXPECT_TRUE(
            db()->Execute("UPDATE DataHero SET " + column + " = " + literal + " WHERE ID = 1"));
        return db()->GetDataHero().front();
    }
    DataSkill skillWith(const std::string& column, const std::string& literal) {
        EXPECT_TRUE(
            db()->Execute("UPDATE DataSkill SET " + column + " = " + literal + " WHERE ID = 1"));
        return db()->GetDataSkill().front();
    }
    std::string stored(const std::string& column, const char* table = "DataHero") const {
        return rawValue("SELECT typeof(" + column + ") || ' ' || " + column + " FROM " + table +
                        " WHERE ID = 1");
    }
};

TEST_F(DamagedNumbers, IntegersBeyondTheIntRangeReadAsItsEnds) {
    const struct {
        const char* literal;
        int level;
    } cases[] = {
        {"9223372036854775807", INT_MAX},   // 2^63-1, whose low 32 bits read as -1
        {"-9223372036854775808", INT_MIN},  // -2^63, whose low 32 bits read as 0
        {"4294967296", INT_MAX},            // 2^32, whose low 32 bits read as 0
        {"-4294967297", INT_MIN},          {"1e300", INT_MAX},       {"-1e300", INT_MIN},
        {"2147483647", INT_MAX},           {"-2147483648", INT_MIN}, {"77", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(heroWith("HeroLv", c.literal).HeroLv, c.level);
        EXPECT_EQ(skillWith("UpgradeCost", c.literal).UpgradeCost, c.level);
    }
    // A skill's strength kept in an int column reads the same way.
    EXPECT_EQ(skillWith("AtkAdd", "9223372036854775807").AtkAdd, static_cast<float>(INT_MAX));
    EXPECT_EQ(skillWith("AtkAdd", "-9223372036854775808").AtkAdd, static_cast<float>(INT_MIN));
}

TEST_F(DamagedNumbers, RealsBeyondTheFloatRangeReadAsTheLargestFinite) {
    const struct {
        const char* literal;
        float atk;
    } cases[] = {
        {"1e39", FLT_MAX},   {"-1e39", -FLT_MAX},
        {"1e308", FLT_MAX},  {"9223372036854775807", 9223372036854775807.0f},
        {"3.5e38", FLT_MAX}, {"250.5", 250.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(heroWith("Atk", c.literal).Atk, c.atk);
    }
}

// A row read whole and inserted again stores what was read, the clamped ends included.
TEST_F(DamagedNumbers, ARowReadAndWrittenBackStoresWhatWasRead) {
    ASSERT_TRUE(db()->Execute(
        "UPDATE DataHero SET HeroLv = 9223372036854775807, Atk = 1e39, Def = -1e39, "
        "Crit = 1e-7, HeroExp = 0.1234567, GloveID = -9223372036854775808 WHERE ID = 1"));
    ASSERT_TRUE(db()->Execute("UPDATE DataSkill SET AtkAdd = 1e20 WHERE ID = 1"));
    const DataHero hero = db()->GetDataHero().front();
    const DataSkill skill = db()->GetDataSkill().front();
    ASSERT_TRUE(db()->InsertRow(hero));
    ASSERT_TRUE(db()->InsertRow(skill));
    const DataHero again = db()->GetDataHero().back();
    EXPECT_EQ(again.HeroLv, INT_MAX);
    EXPECT_EQ(again.Atk, FLT_MAX);
    EXPECT_EQ(again.Def, -FLT_MAX);
    EXPECT_EQ(again.Crit, 1e-7f);
    EXPECT_EQ(again.HeroExp, 0.1234567f);
    EXPECT_EQ(again.GloveID, INT_MIN);
    EXPECT_EQ(db()->GetDataSkill().back().AtkAdd, static_cast<float>(INT_MAX));
    EXPECT_EQ(rawValue("SELECT typeof(Atk) FROM DataHero ORDER BY ID DESC"), "real");
}

// An infinite or NaN value bound for writing is stored as the nearest finite number (0 for NaN),
// never as the text "inf" or "nan" that reads as 0 ever after.
TEST_F(DamagedNumbers, NothingInfiniteOrNanIsEverStored) {
    const struct {
        float value;
        const char* stored;
    } cases[] = {
        {INFINITY, "real 3.40282346638529e+38"},
        {-INFINITY, "real -3.40282346638529e+38"},
        {NAN, "real 0.0"},
        {FLT_MAX, "real 3.40282346638529e+38"},
        {1.1f, "real 1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(db()->Execute("UPDATE DataHero SET Atk = ? WHERE ID = 1", {c.value}));
        EXPECT_EQ(stored("Atk"), c.stored);
        EXPECT_TRUE(std::isfinite(db()->GetDataHero().front().Atk));
    }
    DataHero hero;
    hero.Atk = INFINITY;
    hero.Hp = NAN;
    ASSERT_TRUE(db()->InsertRow(hero));
    EXPECT_EQ(rawValue("SELECT Atk || ' ' || Hp FROM DataHero ORDER BY ID DESC"),
              "3.40282346638529e+38 0.0");
    // A skill's strength past the int range is written as the range's end.
    DataSkill skill;
    skill.AtkAdd = 3e9f;
    ASSERT_TRUE(db()->InsertRow(skill));
    EXPECT_EQ(rawValue("SELECT AtkAdd FROM DataSkill ORDER BY ID DESC"), "2147483647");
}

}  // namespace
}  // namespace dulieu_test
