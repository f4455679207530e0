// The shared generator's draws: the fixed rejection algorithm against the standard engine's
// output for a known seed, how many raw draws each call takes, scripting and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "engine/services/Random.h"

namespace eng {
namespace {

// Checks the shared generator against a std::mt19937 started from the same seed. The fixture's
// raw() steps that reference once for each 32-bit draw the code should take, so one draw too many
// or too few puts the two out of step and the next comparisons fail. Where values are scripted,
// the tests read the log as well, which tells the kind, range, value and source of a draw. The
// generator is shared by the process, so the fixture resets it before and after each test.
constexpr std::uint32_t kSeed = 20260101;

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::reset();
        Random::seed(kSeed);
        reference_.seed(kSeed);
    }
    void TearDown() override { Random::reset(); }

    // The next raw 32 bits the shared generator is expected to produce.
    std::uint64_t raw() { return reference_(); }

    // Stays in step with Random only while both are drawn alike; seeding Random alone, as the
    // first test does, makes raw() useless for the rest of that test.
    std::mt19937 reference_;
};

TEST_F(RandomTest, TheStandardEnginesFirstOutputMapsAsStated) {
    // 3499211612 is std::mt19937's first output for its default seed 5489.
    Random::seed(5489);
    // The range has 10 values, and 3499211612 % 10 is 2. Seeding again before each call gives all
    // three the same first output.
    EXPECT_EQ(randomInt(0, 9), 2);
    Random::seed(5489);
    // The remainder is 200, so the result is 100: the upper end belongs to the range.
    EXPECT_EQ(randomInt(-100, 100), -100 + static_cast<int>(3499211612u % 201));
    Random::seed(5489);
    // The quotient is about 0.8147, which gives about 18.147.
    EXPECT_DOUBLE_EQ(randomReal(10, 20), 10 + 10 * (3499211612.0 / 4294967296.0));
}

TEST_F(RandomTest, RandomIntRejectsTheTopRemainderAndTakesOneDrawPerTry) {
    struct Range {
        int a, b;
    } ranges[] = {
        {1, 6}, {0, 0}, {-5, 5}, {0, 99}, {INT_MIN, INT_MAX}, {0, 2000000000}, {-1, INT_MAX},
    };
    int rejected = 0;
    for (int round = 0; round < 200; ++round) {
        for (const Range& r : ranges) {
            SCOPED_TRACE(::testing::Message() << "[" << r.a << ", " << r.b << "] round " << round);
            // Counted in 64 bits, because INT_MIN to INT_MAX holds 2^32 values.
            const std::uint64_t n = static_cast<std::uint64_t>(std::int64_t{r.b} - r.a + 1);
            // The largest multiple of n within 2^32. For 1 to 6 the remainder is 4, so the top 4
            // raw values are rejected; otherwise some results would come up more often than
            // others. For the full int range nothing is rejected.
            const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % n;
            std::uint64_t x;
            while ((x = raw()) >= limit) ++rejected;
            ASSERT_EQ(randomInt(r.a, r.b),
                      static_cast<int>(r.a + static_cast<std::int64_t>(x % n)));
        }
    }
    // [-1, INT_MAX] rejects about half its draws; the check above must have seen that path.
    EXPECT_GT(rejected, 50);
}

TEST_F(RandomTest, AnEmptyRangeGivesItsStartWithoutDrawing) {
    EXPECT_EQ(randomInt(5, 2), 5);
    // The log stays empty, so a call that draws nothing isn't recorded either.
    EXPECT_EQ(randomInt(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_TRUE(Random::log().empty());
    EXPECT_EQ(randomReal(0, 1), static_cast<double>(raw()) / 4294967296.0);
}

TEST_F(RandomTest, RandomRealTakesOneDrawAndStaysOnTheSideOfItsStart) {
    struct Range {
        double a, b;
    } ranges[] = {{0, 1}, {-50, 50}, {3, -3}, {0.5, 0.5}, {1, 0}, {-1e6, 1e6}};
    for (int round = 0; round < 500; ++round) {
        for (const Range& r : ranges) {
            SCOPED_TRACE(::testing::Message() << "[" << r.a << ", " << r.b << ") round " << round);
            double u = static_cast<double>(raw()) / 4294967296.0;
            double v = randomReal(r.a, r.b);
            // Compared exactly. For {3, -3} a u of 0.5 gives 0, and the result runs down from 3
            // without reaching -3. Equal ends still use up one draw.
            ASSERT_EQ(v, r.a + (r.b - r.a) * u);
            ASSERT_GE(v, std::min(r.a, r.b));
            ASSERT_LE(v, std::max(r.a, r.b));
            if (r.a != r.b) {
                ASSERT_NE(v, r.b);
            }
        }
    }
}

TEST_F(RandomTest, ScriptedResultsComeInOrderWithoutTouchingTheGenerator) {
    Random::script({4, 0.25, 6});
    EXPECT_EQ(randomInt(1, 6), 4);
    EXPECT_EQ(randomInt(9, 1), 9);  // draws nothing, so takes no scripted value
    EXPECT_EQ(randomReal(0, 1), 0.25);
    EXPECT_EQ(randomInt(1, 6), 6);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
    // The script took nothing from the generator, so this is its first raw value. Leaving out the
    // rejection step matters only for the top 96 raw values here.
    EXPECT_EQ(randomInt(0, 99), static_cast<int>(raw() % 100));

    const auto& log = Random::log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, Random::Kind::Int);
    EXPECT_EQ(log[1].kind, Random::Kind::Real);
    EXPECT_EQ(log[1].a, 0);
    EXPECT_EQ(log[1].b, 1);
    EXPECT_EQ(log[1].value, 0.25);
    EXPECT_TRUE(log[2].scripted);
    EXPECT_FALSE(log[3].scripted);
    Random::clearLog();
    EXPECT_TRUE(Random::log().empty());
}

// A game left running draws without end; the log keeps the latest draws, in order, and no more.
TEST_F(RandomTest, TheLogKeepsOnlyTheLatestDrawsInOrder) {
    constexpr size_t kLogLimit = 4096;  // the most the log keeps
    const int draws = static_cast<int>(kLogLimit) * 3 + 7;
    for (int i = 0; i < draws; ++i) {
        // Each draw is scripted to give its own index, so a logged value tells which draw it came
        // from.
        Random::script({static_cast<double>(i)});
        randomInt(0, draws);
        ASSERT_LE(Random::log().size(), kLogLimit) << "after draw " << i;
    }
    const auto& log = Random::log();
    // The log may drop old entries in blocks, so it need not be full. With 4096 entries left of
    // 12295 draws, the first would be draw 8199.
    ASSERT_GE(log.size(), kLogLimit / 2);
    for (size_t k = 0; k < log.size(); ++k)
        ASSERT_EQ(log[k].value, draws - static_cast<double>(log.size()) + k) << "entry " << k;
}

TEST_F(RandomTest, AScriptedValueTheDrawCouldNeverGiveIsATestError) {
    struct Case {
        const char* what;
        bool real;
        double a, b, scripted;
        bool valid;
    } cases[] = {
        {"int above", false, 1, 6, 7, false},
        {"int below", false, 1, 6, 0, false},
        {"int not whole", false, 1, 6, 2.5, false},
        {"int at both ends", false, 3, 3, 3, true},
        {"real below", true, 0, 1, -0.1, false},
        {"real at its end", true, 0, 1, 1, false},
        {"real at its start", true, 0, 1, 0, true},
        {"reversed real at its end", true, 1, 0, 0, false},
        {"reversed real at its start", true, 1, 0, 1, true},
        {"empty real at its start", true, 2, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away what an earlier row may have left waiting in the script.
        Random::reset();
        Random::script({c.scripted});
        auto draw = [&] {
            return c.real ? randomReal(c.a, c.b)
                          : randomInt(static_cast<int>(c.a), static_cast<int>(c.b));
        };
        if (c.valid) {
            EXPECT_EQ(draw(), c.scripted);
        } else {
            EXPECT_THROW(draw(), std::logic_error);
        }
    }
}

TEST_F(RandomTest, ResetDropsTheScriptAndTheLog) {
    Random::script({1, 2});
    // Uses up the 1 and leaves the 2 waiting, so that reset has both a script and a log entry to
    // drop.
    randomInt(0, 5);
    Random::reset();
    EXPECT_EQ(Random::scriptedLeft(), 0u);
    EXPECT_TRUE(Random::log().empty());
    // A 2 left in the script would not fit 10 to 20 and would throw here.
    int v = randomInt(10, 20);
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 20);
}

}  // namespace
}  // namespace eng
