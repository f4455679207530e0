// The shop's clock rules on stored texts: the seconds since a stamp across days, months and
// years (leap Februaries, clocks set back, short or broken stamps), the age of a free video's
// cooldown, and the one-day offer window's life: open, closing with its stamp moved, restarting.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CuaHang/ShopClocks.h"
#include "common/TimeStamps.h"

namespace {

// Takes the year first, while the stored stamps run the other way round: hour:minute:second, then
// day:month:year.
eng::LocalTime at(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second};
}

// A negative number of seconds means that the stamp lies in the future.
struct ElapsedCase {
    const char* what;
    const char* stamp;
    eng::LocalTime now;
    int seconds;
};

// Across a month's end the days left in the stamp's month are added to today's day. From 20
// January to 2 May that is 31 - 20 + 2 = 13 days, as if January were the month just before; from
// 30 December to 2 January it is 31 - 30 + 2 = 3. A later month or year gives 0, but a later day
// in the same month gives a negative number.
const ElapsedCase kElapsed[] = {
    {"New Year's night", "23:59:59,31:12:2026", at(2027, 1, 1, 0, 0, 1), 2},
    {"New Year two days on", "10:0:0,30:12:2026", at(2027, 1, 2, 10, 0, 0), 3 * 86400},
    {"an earlier year otherwise is one day", "10:0:0,15:6:2025", at(2026, 1, 1, 10, 0, 0), 86400},
    {"31 December of any earlier year is one day old on 1 January", "10:0:0,31:12:2020",
     at(2027, 1, 1, 10, 0, 0), 86400},
    {"end of January to 1 February", "10:0:0,31:1:2026", at(2026, 2, 1, 9, 0, 0), 23 * 3600},
    {"a whole month is one day", "10:0:0,1:1:2026", at(2026, 2, 1, 10, 0, 0), 86400},
    {"any earlier month counts as the one before", "10:0:0,20:1:2026", at(2026, 5, 2, 10, 0, 0),
     13 * 86400},
    {"leap February", "10:0:0,28:2:2024", at(2024, 3, 1, 10, 0, 0), 2 * 86400},
    {"common February", "10:0:0,28:2:2026", at(2026, 3, 1, 10, 0, 0), 86400},
    {"a century year is common", "10:0:0,28:2:2100", at(2100, 3, 1, 10, 0, 0), 86400},
    {"every 400 years a leap year", "10:0:0,28:2:2000", at(2000, 3, 1, 10, 0, 0), 2 * 86400},
    {"April has 30 days", "12:0:0,30:4:2026", at(2026, 5, 1, 12, 0, 0), 86400},
    {"the same day", "7:5:3,1:12:2026", at(2026, 12, 1, 8, 5, 3), 3600},
    {"set back within the month", "10:0:0,2:3:2026", at(2026, 3, 1, 10, 0, 0), -86400},
    {"a later month", "10:0:0,2:4:2026", at(2026, 3, 20, 10, 0, 0), 0},
    {"a later year", "10:0:0,1:1:2030", at(2026, 3, 20, 10, 0, 0), 0},
    {"no date part", "10:0:0", at(2026, 3, 20, 10, 0, 0), 0},
    {"an empty stamp", "", at(2026, 3, 20, 10, 0, 0), 0},
    {"fields that are no numbers read as 0", "a:b:c,x:y:z", at(2026, 3, 20, 10, 0, 0), 86400},
    {"huge numbers saturate", "99999999999:0:0,1:3:2026", at(2026, 3, 20, 10, 0, 0), INT_MIN},
};

TEST(ShopClocks, SecondsSinceAStampAcrossDaysMonthsAndYears) {
    for (const ElapsedCase& c : kElapsed) {
        SCOPED_TRACE(c.what);
        // The stamp is split at its comma into the time and the date. The present is passed in, so
        // the result does not depend on the machine's clock.
        EXPECT_EQ(checkTime(split(c.stamp, ','), c.now), c.seconds);
    }
}

// The stored text is a stamp with the seconds to wait as its third part. In these cases restamp is
// true exactly where no time is left.
struct CooldownCase {
    const char* what;
    const char* stored;
    int secondsLeft;
    bool restamp;
};

// Read at 10:00:00 on 1 December 2026.
const CooldownCase kCooldowns[] = {
    {"never written", "", 0, true},
    {"left half an hour ago", "9:30:0,1:12:2026,3600", 1800, false},
    {"left two hours ago", "8:0:0,1:12:2026,3600", 0, true},
    {"run out to the second", "9:0:0,1:12:2026,3600", 0, true},
    {"the clock set back an hour lengthens it", "11:0:0,1:12:2026,3600", 7200, false},
    {"a stamp next year counts no time", "10:0:0,1:12:2027,3600", 3600, false},
    {"without its seconds", "9:30:0,1:12:2026", 0, true},
    {"seconds that are no number", "9:30:0,1:12:2026,abc", 0, true},
    {"a huge wait saturates", "9:30:0,1:12:2026,99999999999", INT_MAX - 1800, false},
    {"broken throughout", ",,,", 0, true},
};

// At 10:00 a stamp of 9:30 with 3600 seconds has 3600 - 1800 = 1800 left. A stamp of 11:00 counts
// as -3600 seconds gone, which makes 7200. The huge wait is first held at INT_MAX, and the half
// hour is then taken off.
TEST(ShopClocks, AVideoCooldownAgesToThePresent) {
    for (const CooldownCase& c : kCooldowns) {
        SCOPED_TRACE(c.what);
        const CooldownAge age = ageCooldown(c.stored, at(2026, 12, 1, 10, 0, 0));
        EXPECT_EQ(age.secondsLeft, c.secondsLeft);
        EXPECT_EQ(age.restamp, c.restamp);
    }
    // Writes the same three-part text that ageCooldown reads, with the stamp taken over as it is.
    EXPECT_EQ(cooldownValue("7:5:3,1:12:2026", 3600), "7:5:3,1:12:2026,3600");
}

// One check of the window: the stored stamp and flags and the present go in; the state, the time
// left and the text to store come out.
struct WindowCase {
    const char* what;
    const char* stamp;
    const char* expFlag;
    const char* itemFlag;
    eng::LocalTime now;
    bool open;
    int secondsLeft;
    // Empty when there is nothing to write. Otherwise it is the whole setting, the stamp and both
    // flags.
    std::string newValue;
    // True only for the check that shuts the window. A window already shut, with both flags off,
    // reports false.
    bool closed;
};

// At 23 hours an open window has 86400 - 82800 = 3600 seconds left. At 25 hours it closes, and its
// stamp moves one day on, to the moment the window ended; from midnight that end is written as
// 24:00:00 on the same date. A restart stamps the present and turns both flags on. The texts are
// compared exactly: a closing pads its time, as in 10:00:00, and a restart does not, as in 11:0:0.
const WindowCase kWindows[] = {
    {"open an hour before its end", "10:0:0,1:12:2026", "True", "False", at(2026, 12, 2, 9, 0, 0),
     true, 3600, "10:0:0,1:12:2026;True;False", false},
    {"closing: the stamp moves a day on", "10:0:0,1:12:2026", "True", "False",
     at(2026, 12, 2, 11, 0, 0), false, 0, "10:00:00,2:12:2026;False;False", true},
    {"closing from midnight keeps its date", "0:0:0,31:12:2026", "True", "True",
     at(2027, 1, 1, 6, 0, 0), false, 0, "24:00:00,31:12:2026;False;False", true},
    {"closing at a month's end", "10:0:0,31:1:2026", "True", "True", at(2026, 2, 1, 12, 0, 0),
     false, 0, "10:00:00,1:2:2026;False;False", true},
    {"closing at the year's end", "10:0:0,31:12:2026", "True", "True", at(2027, 1, 2, 9, 0, 0),
     false, 0, "10:00:00,1:1:2027;False;False", true},
    {"closed, both flags off: nothing written", "10:0:0,1:12:2026", "False", "False",
     at(2026, 12, 2, 11, 0, 0), false, 0, "", false},
    {"open but both flags off", "10:0:0,1:12:2026", "False", "False", at(2026, 12, 1, 11, 0, 0),
     false, 0, "", false},
    {"past 72 hours it restarts", "10:0:0,1:12:2026", "False", "False", at(2026, 12, 5, 11, 0, 0),
     true, 86400, "11:0:0,5:12:2026;True;True", false},
    {"a stamp in an earlier year far back restarts", "10:0:0,1:6:2025", "True", "True",
     at(2026, 1, 1, 9, 0, 0), true, 86400, "9:0:0,1:1:2026;True;True", false},
    {"three days across New Year restart", "10:0:0,30:12:2026", "False", "False",
     at(2027, 1, 2, 9, 0, 0), true, 86400, "9:0:0,2:1:2027;True;True", false},
    {"a stamp next year is left alone", "10:0:0,1:1:2027", "True", "True",
     at(2026, 12, 31, 9, 0, 0), false, 0, "", false},
    {"a stamp later this month is left alone", "10:0:0,20:12:2026", "True", "True",
     at(2026, 12, 2, 9, 0, 0), false, 0, "", false},
    {"a broken stamp reads as zeros and restarts", "broken", "True", "True",
     at(2026, 12, 2, 9, 0, 0), true, 86400, "9:0:0,2:12:2026;True;True", false},
};

// All four results are checked in every case, because they have to agree: time is left only while
// the window is open, and a closing always comes with a new text to store.
TEST(ShopClocks, TheOneDayOfferWindowOpensClosesAndRestarts) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.what);
        const OfferWindow w = checkOfferWindow(c.stamp, c.expFlag, c.itemFlag, c.now);
        EXPECT_EQ(w.open, c.open);
        EXPECT_EQ(w.secondsLeft, c.secondsLeft);
        EXPECT_EQ(w.newValue, c.newValue);
        EXPECT_EQ(w.closed, c.closed);
    }
}

}  // namespace
