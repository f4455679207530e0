// The next-day test over stored and present stamps (days of the month, 28-day months, December
// to January by hours, a clock set back, damaged stamps), and the five day flags.
#include <gtest/gtest.h>

#include "TrangChu/DayRules.h"

namespace {

struct DayCase {
    const char* stored;
    const char* present;
    bool due;
};

TEST(DayRules, DayPassedTestFollowsTheDaysOfTheMonth) {
    const DayCase cases[] = {
        {"00:00:00,00:00:0000", "3:4:5,6:7:2030", true},
        {"07:00:00,14:3:2025", "23:0:0,14:3:2025", false},
        {"07:00:00,14:3:2025", "6:59:59,15:3:2025", false},
        {"07:00:00,14:3:2025", "7:0:0,15:3:2025", true},
        {"07:00:00,14:3:2025", "0:0:1,16:3:2025", true},
        {"07:00:00,31:1:2025", "23:59:0,3:2:2025", false},
        {"07:00:00,31:1:2025", "0:0:0,4:2:2025", true},
        {"07:00:00,31:1:2025", "12:0:0,2:3:2025", false},
        {"07:00:00,31:1:2025", "0:0:0,4:3:2025", true},
        {"07:00:00,28:2:2025", "0:0:0,1:3:2025", true},
        {"07:00:00,27:2:2024", "6:0:0,28:2:2024", false},
        {"07:00:00,27:2:2024", "7:0:0,28:2:2024", true},
        {"07:00:00,27:2:2024", "0:0:0,29:2:2024", true},
        {"07:00:00,31:12:2024", "8:0:0,1:1:2025", false},
        {"07:00:00,31:12:2024", "6:59:0,2:1:2025", false},
        {"07:00:00,31:12:2024", "7:0:0,2:1:2025", true},
        {"07:00:00,30:12:2024", "6:0:0,1:1:2025", false},
        {"07:00:00,30:12:2024", "7:0:0,1:1:2025", true},
        {"07:00:00,15:11:2024", "0:0:0,1:1:2025", true},
        // A clock set back: only the days of the month count.
        {"07:00:00,15:6:2025", "12:0:0,20:5:2025", true},
        {"07:00:00,15:6:2025", "12:0:0,16:5:2025", true},
        {"07:00:00,15:6:2025", "12:0:0,10:5:2025", false},
        // The video reset's stamps at 9:0:0.
        {"9:0:0,14:3:2025", "8:59:0,15:3:2025", false},
        {"9:0:0,14:3:2025", "9:0:0,15:3:2025", true},
        // Damaged stamps read as zeros where a part is missing, and never overflow.
        {"", "9:0:0,15:3:2025", true},
        {"garbage", "9:0:0,15:3:2025", true},
        {"7:0:0,x:y:z", "9:0:0,15:3:2025", true},
        {"7:0:0,99999999999:3:2025", "9:0:0,15:3:2025", false},
        {"99999999999:99999999999:0,14:3:2025", "9:0:0,15:3:2025", false},
        {"7:0:0,14:3:2025", "99999999999:0:0,99999999999:3:2025", true},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(dayPassedTest(c.stored, c.present), c.due) << c.stored << " at " << c.present;
}

TEST(DayRules, FlagListsAreAlwaysFiveAndJoinBackAsStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"Yes,No,Yes,No,Yes", "Yes,No,Yes,No,Yes"},
        {"Yes,Yes", "Yes,Yes,No,No,No"},
        {"", "No,No,No,No,No"},
        {",,Yes,,", "Yes,No,No,No,No"},
        {"Yes,Yes,Yes,Yes,Yes,Yes,Yes", "Yes,Yes,Yes,Yes,Yes"},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(joinFlags(fiveFlags(stored)), read) << stored;
}

}  // namespace
