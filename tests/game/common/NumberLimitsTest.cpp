// Stored numbers brought within their fields: whole numbers and wide sums to the int range,
// reals to the finite floats.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "common/NumberLimits.h"

namespace {

TEST(NumberLimits, WholeNumbersAndWideSumsStopAtTheIntRange) {
    EXPECT_EQ(clampToInt(LLONG_MAX), INT_MAX);
    EXPECT_EQ(clampToInt(LLONG_MIN), INT_MIN);
    EXPECT_EQ(clampToInt(ULLONG_MAX), INT_MAX);
    EXPECT_EQ(clampToInt(-7LL), -7);
    EXPECT_EQ(clampedSum(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(clampedSum(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(clampedSum(INT_MAX, INT_MAX, INT_MIN), INT_MAX - 1);
    EXPECT_EQ(clampedSum(60000, -240), 59760);
    EXPECT_EQ(clampedSum(7, INT_MIN * 100LL), INT_MIN);
    EXPECT_EQ(clampedSum(), 0);
}

TEST(NumberLimits, RealsStopAtTheFiniteFloatsAndNanIsZero) {
    EXPECT_EQ(clampToFloat(1e39), FLT_MAX);
    EXPECT_EQ(clampToFloat(-1e300), -FLT_MAX);
    EXPECT_EQ(clampToFloat(INFINITY), FLT_MAX);
    EXPECT_EQ(clampToFloat(-INFINITY), -FLT_MAX);
    EXPECT_EQ(clampToFloat(NAN), 0);
    EXPECT_EQ(clampToFloat(1.5), 1.5f);
    EXPECT_EQ(clampToFloat(FLT_MAX), FLT_MAX);
}

}  // namespace
