// Time stamps and countdowns: the unpadded stamp text, the present stamp across day, month and
// year ends, the splitter, reading stored stamps (including malformed ones) and countdown texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TimeStamps.h"
#include "tests/support/GameTest.h"

namespace {

using Pieces = std::vector<std::string>;

// Checks the text side of time: splitting a record, writing and reading a stamp, formatting a
// countdown and stamping the present moment. Stored text is cut by separators and its pieces
// become numbers, so the splitter's rule of dropping empty pieces also decides how damaged stamps
// are read. The tests on plain text need no engine; the last one uses a fixture whose director
// moves the clock.
TEST(Split, DropsEmptyPiecesAndKeepsOrder) {
    struct Case {
        const char* text;
        char separator;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,,b", ',', {"a", "b"}},
        {",x,", ',', {"x"}},
        {"", ',', {}},
        {",,,", ',', {}},
        {"abc", ',', {"abc"}},
        {"9:5:7", ':', {"9", "5", "7"}},
        {"No,No,No,No,No", ',', {"No", "No", "No", "No", "No"}},
        {"07:00:00,1:1:2025;No,Yes,No,No,No", ';', {"07:00:00,1:1:2025", "No,Yes,No,No,No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split(c.text, c.separator), c.pieces);
    }
}

// The fields run hour, minute, second, day, month, year. LocalTime starts with the year instead,
// so TimeStamp::of has to reorder them, as the last check shows.
TEST(TimeStampText, SixNumbersUnpadded) {
    EXPECT_EQ((TimeStamp{9, 5, 7, 3, 3, 2024}.text()), "9:5:7,3:3:2024");
    EXPECT_EQ((TimeStamp{0, 0, 0, 1, 1, 2025}.text()), "0:0:0,1:1:2025");
    EXPECT_EQ((TimeStamp{23, 59, 59, 31, 12, 2024}.text()), "23:59:59,31:12:2024");
    EXPECT_EQ(TimeStamp::of({2024, 3, 3, 9, 5, 7}), (TimeStamp{9, 5, 7, 3, 3, 2024}));
}

TEST(TimeStampRead, StoredFormsAndMalformedTextNeverFail) {
    struct Case {
        const char* text;
        TimeStamp stamp;
    };
    // The time part needs at least two numbers and the date part three. 9:5 keeps both with 0
    // seconds, while a lone 9 and the date 3:3 turn their whole part into zeros. A number ends
    // where its digits end, so 2026;True;True still gives 2026.
    const Case cases[] = {
        {"9:5:7,3:3:2024", {9, 5, 7, 3, 3, 2024}},
        {"07:00:00,1:1:2025", {7, 0, 0, 1, 1, 2025}},
        {"00:00:00,00:00:0000", {0, 0, 0, 0, 0, 0}},
        // Records that carry more after the stamp.
        {"9:5:7,27:12:2026;True;True", {9, 5, 7, 27, 12, 2026}},
        {"07:00:00,1:1:2025;No,No,No,No,No", {7, 0, 0, 1, 1, 2025}},
        {"10:30:0,2:5:2025,3600", {10, 30, 0, 2, 5, 2025}},
        // Missing parts or too few numbers in a part read that part as zeros.
        {"", {}},
        {"9:5:7", {}},
        {",", {}},
        {"9:5,3:3:2024", {9, 5, 0, 3, 3, 2024}},
        {"9,3:3:2024", {0, 0, 0, 3, 3, 2024}},
        {"9:5:7,3:3", {9, 5, 7, 0, 0, 0}},
        {",,9:5:7,,3:3:2024", {9, 5, 7, 3, 3, 2024}},
        // Pieces that are no numbers read as 0; numbers too big saturate.
        {"ab:cd:ef,gh:ij:kl", {}},
        {"x9:5:y,3:z:2024", {0, 5, 0, 3, 0, 2024}},
        {"99999999999:1:1,1:1:99999999999", {2147483647, 1, 1, 1, 1, 2147483647}},
        {"-1:-2:-3,-4:-5:-6", {-1, -2, -3, -4, -5, -6}},
        {";;;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeStamp::read(c.text), c.stamp);
    }
}

// The zero minute and one-digit second are written without padding, so reading must not rely on
// fixed widths.
TEST(TimeStampRead, ReadsBackWhatItWrites) {
    const TimeStamp stamp{23, 0, 9, 29, 2, 2028};
    EXPECT_EQ(TimeStamp::read(stamp.text()), stamp);
}

TEST(CalculatorTime, TwoDigitPartsAndHoursPastADay) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 90061 seconds are 25 hours, 1 minute and 1 second: hours run on instead of wrapping at 24.
    // Fractions are cut, so 59.9 shows 59, and a negative time shows zero.
    const Case cases[] = {
        {0, "00:00:00"},       {59.9f, "00:00:59"}, {60, "00:01:00"},    {3600, "01:00:00"},
        {86399, "23:59:59"},   {90061, "25:01:01"}, {36000, "10:00:00"}, {359999, "99:59:59"},
        {360000, "100:00:00"}, {-5, "00:00:00"},    {-0.5f, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CalculatorTime(c.seconds), c.text);
    }
}

class CurrentTimeTest : public game::test::GameTest {};

TEST_F(CurrentTimeTest, FollowsTheWallClockAcrossDayMonthAndYearEnds) {
    struct Case {
        eng::LocalTime start;
        // Seconds to advance between the two readings.
        double after;
        const char* before;
        const char* later;
    };
    // The February rows differ by leap year: an hour after 23:00 on the 28th is the 29th in 2024,
    // while a minute after 23:59 in 2025 is already 1 March.
    const Case cases[] = {
        {{2024, 12, 31, 23, 59, 59}, 6, "23:59:59,31:12:2024", "0:0:5,1:1:2025"},
        {{2025, 2, 28, 23, 59, 0}, 60, "23:59:0,28:2:2025", "0:0:0,1:3:2025"},
        {{2024, 2, 28, 23, 0, 0}, 3600, "23:0:0,28:2:2024", "0:0:0,29:2:2024"},
        {{2025, 4, 30, 12, 0, 0}, 43200, "12:0:0,30:4:2025", "0:0:0,1:5:2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Set anew for each case, because the case before has moved the clock on.
        eng::WallClock::set(c.start);
        EXPECT_EQ(CurrentTime(), c.before);
        director()->advanceSeconds(c.after);
        EXPECT_EQ(CurrentTime(), c.later);
    }
}

}  // namespace
