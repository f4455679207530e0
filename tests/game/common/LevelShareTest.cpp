// The share of the current level and its text: a known record, rounding, the start of a level,
// and spans or records that give no share.
#include <gtest/gtest.h>

#include <cmath>

#include "common/LevelShare.h"

namespace {

TEST(LevelShare, TheEarnedPartOfTheSpanInPercentAndItsText) {
    struct Case {
        float exp, span, total;
        float share;
        const char* text;
    };
    const Case cases[] = {
        {150, 100, 200, 50, "50%"},
        {199.6f, 100, 200, 99.6f, "100%"},
        {100, 100, 200, 0, "0%"},
        {150, 0, 200, 0, "0%"},
        {150, -40, 200, 0, "0%"},
        {std::nanf(""), 100, 200, 0, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_NEAR(levelShare(c.exp, c.span, c.total), c.share, 1e-3);
        EXPECT_EQ(percentText(levelShare(c.exp, c.span, c.total)), c.text);
    }
}

}  // namespace
