/*
 * Turns stored time texts and the present moment into elapsed seconds, a cooldown's remaining wait
 * and the state of the one-day offer window. Stamps are read into numbers, the gap is counted in
 * days by year, month and day, and the clock times are then added in seconds. The cooldown rests
 * on checkTime, while the offer window counts its days itself with its own month lengths. Nothing
 * is written to a setting here: the results carry the text or the mark from which the caller
 * stores.
 */
#include "CuaHang/ShopClocks.h"

#include <algorithm>
#include <climits>

#include "common/TimeStamps.h"
#include "engine/core/Format.h"

namespace {
constexpr long long kDay = 86400;
constexpr const char* kFlagOn = "True";
constexpr const char* kBothFlagsOn = ";True;True";
constexpr const char* kBothFlagsOff = ";False;False";
// A moved stamp whose time was midnight keeps its date and reads as the day's end.
constexpr const char* kDayEnd = "24:00:00";

// Stored parts can hold any number: every sum is taken in 64 bits and cut to an int at the end.
int clampToInt(long long n) {
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

long long secondsOfDay(long long hour, long long minute, long long second) {
    return 3600 * hour + 60 * minute + second;
}

bool gregorianLeapYear(int year) {
    // 2000 is a leap year by the last test, while 1900 fails both.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month lengths the offer window counts with: February, December and any other number 28.
int offerMonthLength(int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 28;
    }
}

// The month lengths of elapsed time, February by the present year.
int elapsedMonthLength(int month, int presentYear) {
    if (month == 2) return gregorianLeapYear(presentYear) ? 29 : 28;
    if (month == 12) return 31;
    return offerMonthLength(month);
}

// The calendar day after D:M:Y, as the offer window counts months ("%d:%d:%d").
std::string nextDate(const TimeStamp& s) {
    int day = s.day + 1, month = s.month, year = s.year;
    // December needs its own 31 because offerMonthLength gives it 28; so 31:12:2024 becomes
    // 1:1:2025.
    const int length = month == 12 ? 31 : offerMonthLength(month);
    if (day > length) {
        day = 1;
        if (month == 12) {
            month = 1;
            ++year;
        } else {
            ++month;
        }
    }
    return eng::format("%d:%d:%d", day, month, year);
}

// The stamp 24 hours after `s`.
std::string movedStamp(const TimeStamp& s, long long t) {
    // 0:0:0,5:3:2024 becomes 24:00:00,5:3:2024, which secondsOfDay later counts as 86400, a full
    // day past the old stamp.
    if (t == 0) return eng::format("%s,%d:%d:%d", kDayEnd, s.day, s.month, s.year);
    return CalculatorTime(static_cast<float>(t)) + "," + nextDate(s);
}
}  // namespace

int checkTime(const std::vector<std::string>& stamp, int year, int month, int day, int hour,
              int minute, int second) {
    if (stamp.size() < 2) return 0;
    // Only the first two parts are joined, so a cooldown's third part, its seconds left, stays out
    // of the stamp.
    const TimeStamp s = TimeStamp::read(stamp[0] + "," + stamp[1]);
    const long long t = secondsOfDay(s.hour, s.minute, s.second);
    const long long now = secondsOfDay(hour, minute, second);
    // Widened before the subtraction, so an extreme stored day cannot overflow an int.
    const long long days = static_cast<long long>(day) - s.day;
    if (s.year > year) return 0;
    if (s.year < year) {
        // 31 December to 1 January gives 1 - 31 + 31 = 1 day plus the difference in clock time;
        // other stamps from a past year count as one day flat.
        if (month == 1 && s.month == 12 && day <= 2 && s.day >= 30)
            return clampToInt((days + 31) * kDay + now - t);
        return kDay;
    }
    if (s.month > month) return 0;
    if (s.month < month) {
        // From 10 April to 10 May is one day flat; from 30 April to 2 May the count is 30 + 2 - 30
        // = 2 days.
        if (day >= s.day) return kDay;
        return clampToInt((elapsedMonthLength(s.month, year) + days) * kDay + now - t);
    }
    return clampToInt(days * kDay + now - t);
}

int checkTime(const std::vector<std::string>& stamp, const eng::LocalTime& now) {
    return checkTime(stamp, now.year, now.month, now.day, now.hour, now.minute, now.second);
}

CooldownAge ageCooldown(const std::string& stored, const eng::LocalTime& now) {
    const std::vector<std::string> parts = split(stored, ',');
    if (parts.size() < 3) return {0, true};
    // 3600 stored at 12:00:00 and looked at by 12:10:00 that day leaves 3600 - 600 = 3000.
    const long long left = static_cast<long long>(eng::parseInt(parts[2])) - checkTime(parts, now);
    if (left <= 0) return {0, true};
    return {clampToInt(left), false};
}

std::string cooldownValue(const std::string& stamp, int secondsLeft) {
    return eng::format("%s,%d", stamp.c_str(), secondsLeft);
}

OfferWindow checkOfferWindow(const std::string& stamp, const std::string& expFlag,
                             const std::string& itemFlag, const eng::LocalTime& now) {
    const TimeStamp s = TimeStamp::read(stamp);
    const long long t = secondsOfDay(s.hour, s.minute, s.second);
    const long long days = static_cast<long long>(now.day) - s.day;
    const bool flagHolds = expFlag == kFlagOn || itemFlag == kFlagOn;
    const OfferWindow restart{true, kOfferWindowSeconds, TimeStamp::of(now).text() + kBothFlagsOn,
                              false};

    long long n = 0;
    if (s.year > now.year) return {};
    if (s.year == now.year) {
        if (s.month < now.month)
            n = days + offerMonthLength(s.month);
        else if (s.month == now.month && days >= 0)
            n = days;
        else
            return {};
    } else if (now.month == 1 && s.month == 12 && days < 0) {
        n = days + 31;
        // 29 December to 1 January gives 1 - 29 + 31 = 3, enough to restart whatever the hours.
        if (n >= 3) return restart;
    } else {
        return restart;
    }

    const long long elapsed = n * kDay + secondsOfDay(now.hour, now.minute, now.second) - t;
    // Tested before the flags, since a closed window has both at "False" and could otherwise not
    // open again.
    if (elapsed > kOfferRestartSeconds) return restart;
    if (!flagHolds) return {};
    if (elapsed < kOfferWindowSeconds)
        return {true, clampToInt(kOfferWindowSeconds - elapsed),
                stamp + ";" + expFlag + ";" + itemFlag, false};
    // The stamp now marks the window's end, so the three days until a restart count from there and
    // not from its opening.
    return {false, 0, movedStamp(s, t) + kBothFlagsOff, true};
}
