/*
 * Decides whether a stored day is over, and converts day flags between one text and five strings.
 * The date test is a chain of shortcuts in which the first that holds answers yes.
 */
#include "TrangChu/DayRules.h"

#include <vector>

#include "common/TimeStamps.h"

namespace {
constexpr const char* kNotClaimed = "No";
}  // namespace

bool dayPassedTest(const std::string& stored, const std::string& present) {
    const TimeStamp was = TimeStamp::read(stored);
    const TimeStamp now = TimeStamp::read(present);
    // In 64 bits, so that a stamp of huge numbers compares without overflowing.
    const long long h0 = was.hour, m0 = was.minute, d0 = was.day, M0 = was.month, Y0 = was.year;
    const long long h = now.hour, m = now.minute, d = now.day, M = now.month, Y = now.year;
    if (h0 == 0 && m0 == 0 && d0 == 0 && M0 == 0 && Y0 == 0) return true;
    if (d >= d0 + 2) return true;
    // On the next day the time counts: stored 07:00 is 420 minutes, so 06:59 (419) is too early.
    if (d == d0 + 1 && h * 60 + m >= h0 * 60 + m0) return true;
    if (Y > Y0 && M + 11 > M0) return true;
    // From December to January: day 2 after day 31 gives 31 == 31, so the hour decides.
    if (Y > Y0 && M + 11 == M0 && (d + 29 > d0 || (d + 29 == d0 && h >= h0))) return true;
    // Day 3 after day 30 of an earlier month gives 31 > 30: due.
    return Y == Y0 && M > M0 && d + 28 > d0;
}

DayFlags fiveFlags(const std::string& text) {
    DayFlags flags;
    flags.fill(kNotClaimed);
    const std::vector<std::string> pieces = split(text, ',');
    // Stops at the shorter of the two lists, so extra pieces are dropped.
    for (size_t k = 0; k < flags.size() && k < pieces.size(); ++k) flags[k] = pieces[k];
    return flags;
}

std::string joinFlags(const DayFlags& flags) {
    std::string text = flags[0];
    for (size_t k = 1; k < flags.size(); ++k) text += "," + flags[k];
    return text;
}
