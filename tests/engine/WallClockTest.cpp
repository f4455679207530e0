// The injectable wall clock: calendar carries at minute, day, month and year ends and leap
// days, exact sub-second accumulation over frames, freezing, a stopped loop, and parsing.
#include <ostream>
#include <string>

#include "engine/core/Format.h"
#include "engine/services/WallClock.h"
#include "tests/support/EngineTest.h"

namespace eng {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// LocalTime, outside the unnamed one. Failures then show a readable time instead of raw bytes.
void PrintTo(const LocalTime& t, std::ostream* os) {
    *os << format("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
}

namespace {

// The wall clock is global, so a time set or frozen by one test would leak into the next without a
// reset on both sides.
class WallClockTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        WallClock::reset();
    }
    void TearDown() override {
        WallClock::reset();
        test::EngineTest::TearDown();
    }
    // For literals known to be valid; text that fails to parse has no value to unwrap.
    static LocalTime at(const char* text) { return parseLocalTime(text).value(); }
};

TEST_F(WallClockTest, BeforeAnySetItIsNewYear2026) {
    EXPECT_EQ(localNow(), at("2026-01-01 00:00:00"));
}

TEST_F(WallClockTest, ItCarriesAcrossTheCalendarAsVirtualTimePasses) {
    // The century years cover the leap rule: 2100 has no 29 February, 2000 has one. The last case
    // stops one microsecond short of a second and must not round up. Micros{1000000} keeps the
    // products wide, since 31,536,000 seconds in microseconds would overflow an int.
    struct Case {
        const char* start;
        Micros elapsed;
        const char* expected;
    } cases[] = {
        {"2026-03-10 10:59:59", 1000000, "2026-03-10 11:00:00"},
        {"2026-01-31 23:59:59", 1000000, "2026-02-01 00:00:00"},
        {"2026-04-30 23:30:00", 45 * 60 * Micros{1000000}, "2026-05-01 00:15:00"},
        {"2026-12-31 23:59:59", 1000000, "2027-01-01 00:00:00"},
        {"2027-02-28 23:59:59", 1000000, "2027-03-01 00:00:00"},
        {"2028-02-28 23:59:59", 1000000, "2028-02-29 00:00:00"},
        {"2028-02-29 23:59:59", 1000000, "2028-03-01 00:00:00"},
        {"2100-02-28 12:00:00", 86400 * Micros{1000000}, "2100-03-01 12:00:00"},
        {"2000-02-28 12:00:00", 86400 * Micros{1000000}, "2000-02-29 12:00:00"},
        {"2026-03-01 08:00:00", 365 * 86400 * Micros{1000000}, "2027-03-01 08:00:00"},
        {"2026-01-01 00:00:00", 999999, "2026-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        WallClock::set(at(c.start));
        // Virtual time is moved directly, without stepping frames, so the wall clock must follow
        // it by itself.
        VirtualClock::advance(c.elapsed);
        EXPECT_EQ(localNow(), at(c.expected));
    }
}

TEST_F(WallClockTest, FieldsPastTheirRangeCarryWhenSet) {
    // These are given as raw fields because the parser refuses such times. Setting carries them
    // instead: hour 24 on 31 December becomes midnight of 1 January 2027, and 3600 seconds become
    // one hour.
    struct Case {
        LocalTime set;
        const char* expected;
    } cases[] = {
        {{2026, 12, 31, 24, 0, 0}, "2027-01-01 00:00:00"},
        {{2026, 13, 1, 0, 0, 0}, "2027-01-01 00:00:00"},
        {{2026, 2, 29, 0, 0, 0}, "2026-03-01 00:00:00"},
        {{2026, 1, 1, 0, 0, 3600}, "2026-01-01 01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        WallClock::set(c.set);
        EXPECT_EQ(localNow(), at(c.expected));
    }
}

// 600 frames make ten seconds, so a frame is 16,666.67 microseconds. Cutting each to 16,666 would
// total 9.9996 seconds and show 12:00:09.
TEST_F(WallClockTest, FramesAddUpToWholeSecondsWhateverTheReadsInBetween) {
    WallClock::set(at("2026-06-15 12:00:00"));
    for (int frame = 1; frame <= 600; ++frame) {
        director()->stepFrame();
        // The result is dropped on purpose: a read must not use up or round off the fraction of a
        // second gathered so far.
        localNow();
        if (frame == 59) {
            EXPECT_EQ(localNow().second, 0);
        }
    }
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:10"));
}

TEST_F(WallClockTest, AFrozenClockHoldsItsTimeAndResumesFromIt) {
    WallClock::set(at("2026-06-15 12:00:00"));
    director()->advanceSeconds(5);
    WallClock::freeze(true);
    director()->advanceSeconds(100);
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:05"));
    // Setting works while frozen, but the new time is held as well. The three seconds that pass
    // next are not made up after the thaw, so two more seconds give 09:00:02.
    WallClock::set(at("2026-07-01 09:00:00"));
    director()->advanceSeconds(3);
    EXPECT_EQ(localNow(), at("2026-07-01 09:00:00"));
    WallClock::freeze(false);
    director()->advanceSeconds(2);
    EXPECT_EQ(localNow(), at("2026-07-01 09:00:02"));
}

// While the loop is stopped, neither stepped frames nor advanced seconds count. Nothing is caught
// up on restart either: the 60 frames afterwards add exactly one second.
TEST_F(WallClockTest, AStoppedLoopStopsTheClock) {
    WallClock::set(at("2026-06-15 12:00:00"));
    director()->stopAnimation();
    director()->stepFrames(120);
    director()->advanceSeconds(10);
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:00"));
    director()->startAnimation();
    director()->stepFrames(60);
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:01"));
}

TEST_F(WallClockTest, RestartingTheVirtualClockNeverTurnsItBack) {
    WallClock::set(at("2026-06-15 12:00:00"));
    director()->advanceSeconds(30);
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:30"));
    // Resetting the director restarts virtual time. The 30 seconds already passed must survive
    // that, and counting goes on from 12:00:30 rather than from the time that was set.
    director()->reset();
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:30"));
    director()->advanceSeconds(1);
    EXPECT_EQ(localNow(), at("2026-06-15 12:00:31"));
}

// Parsing is stricter than setting: hour 24, second 60 and days the month lacks are refused, not
// carried. The layout must match exactly too, so a missing zero, a "T" separator or a trailing
// space fails.
TEST(ParseLocalTime, AcceptsOnlyRealCalendarTimesInTheOneLayout) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-01-01 00:00:00", true},   {"2028-02-29 23:59:59", true},
        {"2000-02-29 12:00:00", true},   {"2026-02-29 12:00:00", false},
        {"2100-02-29 12:00:00", false},  {"2026-04-31 12:00:00", false},
        {"2026-00-10 12:00:00", false},  {"2026-13-10 12:00:00", false},
        {"2026-01-00 12:00:00", false},  {"2026-01-10 24:00:00", false},
        {"2026-01-10 12:60:00", false},  {"2026-01-10 12:00:60", false},
        {"2026-01-10T12:00:00", false},  {"2026-1-10 12:00:00", false},
        {"2026-01-10 12:00:00 ", false}, {"2026-01-10 12:00", false},
        {"20a6-01-10 12:00:00", false},  {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseLocalTime(c.text).has_value(), c.valid);
    }
    // Month, day, hour, minute and second all differ, so two swapped fields would show.
    EXPECT_EQ(parseLocalTime("2027-11-05 07:08:09"), (LocalTime{2027, 11, 5, 7, 8, 9}));
}

}  // namespace
}  // namespace eng
