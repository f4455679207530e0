// The short experience text: every band with its whole and part forms, the band edges, the gap
// between 999999 and a million, and the amounts that saturate or are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/NumberText.h"

namespace {

TEST(CoverExp, EachBandWithItsEdgesAndSaturation) {
    struct Case {
        float value;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0, "0"},
        {220, "220"},
        {999.9f, "999"},
        {-50, "-50"},
        {-1e30f, "-2147483648"},  // cut to an int saturates instead of overflowing
        {-inf, "-2147483648"},
        {1000, "1K"},     // the exact edge of a band is in it
        {1000.5f, "1K"},  // whole is tested on the amount cut to an integer
        {1234, "1.23K"},
        {1200, "1.20K"},
        {4000, "4K"},
        {1500, "1.50K"},
        {150000, "150K"},
        {999999, "1000.00K"},  // 999.999 prints with two decimals
        {999999.5f, ""},       // between the K and M bands
        {1000000, "1M"},
        {2500000, "2.50M"},
        {1000000000, "1000M"},  // 10^9 meets the M band first
        {2e9f, "2B"},
        {3e9f, "3B"},  // past the int range, still a whole multiple of 10^9
        {2.5e9f, "2.50B"},
        {1e12f, "1000.00B"},  // 10^12 is no float: the nearest lies a little below it
        {2e12f, ""},
        {inf, ""},
        {std::nanf(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(coverExp(c.value), c.text);
    }
}

}  // namespace
