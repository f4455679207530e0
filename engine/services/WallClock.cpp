/*
 * Keeps a local date and time as microseconds since 1970-01-01 and moves it forward with the
 * virtual clock. One shared State holds the reading, and the public clock functions lock its mutex
 * before touching it. Setting turns calendar fields into microseconds, reading turns them back,
 * and both use whole-number day arithmetic in the proleptic Gregorian calendar. Parsing stands
 * apart: it checks text against the calendar and leaves the clock alone.
 */
#include "engine/services/WallClock.h"

#include <mutex>

#include "engine/core/VirtualClock.h"

namespace eng {

namespace {
constexpr Micros kMicrosPerSecond = 1000000;
constexpr Micros kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (month may be any value ≥ 1 here).
Micros daysFromCivil(Micros y, Micros m, Micros d) {
    // January and February count as the end of the year before, which puts the leap day last.
    // 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 gives day 0.
    y -= m <= 2;
    const Micros era = (y >= 0 ? y : y - 399) / 400;
    const Micros yoe = y - era * 400;
    const Micros doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const Micros doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The date of a day count since 1970-01-01.
void civilFromDays(Micros z, int& year, int& month, int& day) {
    z += 719468;
    const Micros era = (z >= 0 ? z : z - 146096) / 146097;
    const Micros doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the last day of an era, doe
    // 146096, the final term keeps the result at 399 instead of 400.
    const Micros yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Micros doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Micros mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Rounds down where plain division rounds towards zero, so one second before 1970 falls on day -1,
// not day 0.
Micros floorDiv(Micros a, Micros b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

Micros toEpochMicros(const LocalTime& t) {
    // Months past December carry into the year before the day count is taken.
    Micros monthIndex = static_cast<Micros>(t.year) * 12 + (t.month - 1);
    Micros year = floorDiv(monthIndex, 12);
    // Counting from the first of the month lets extra days carry over: 2026-02-30 is February 1
    // plus 29 days, March 2.
    Micros days = daysFromCivil(year, monthIndex - year * 12 + 1, 1) + (t.day - 1);
    Micros seconds =
        days * kSecondsPerDay + t.hour * Micros{3600} + t.minute * Micros{60} + t.second;
    return seconds * kMicrosPerSecond;
}

LocalTime fromEpochMicros(Micros us) {
    Micros seconds = floorDiv(us, kMicrosPerSecond);
    Micros days = floorDiv(seconds, kSecondsPerDay);
    Micros inDay = seconds - days * kSecondsPerDay;
    LocalTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    return t;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// The clock's reading is `base` at virtual time `anchor`; each read folds the elapsed
// virtual time into `base`, so a virtual clock restarted from 0 never moves it backwards.
struct State {
    std::mutex mutex;
    Micros base = toEpochMicros(LocalTime{});
    Micros anchor = VirtualClock::now();
    bool frozen = false;

    // The caller must hold the mutex. The anchor moves even while frozen or after the virtual
    // clock went back, so that stretch is never added later.
    Micros fold() {
        Micros now = VirtualClock::now();
        if (!frozen && now > anchor) base += now - anchor;
        anchor = now;
        return base;
    }
};

State& state() {
    static State s;
    return s;
}
}  // namespace

LocalTime localNow() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return fromEpochMicros(state().fold());
}

void WallClock::set(const LocalTime& time) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Folding first brings the anchor up to now; otherwise virtual time from before this call
    // would be added to the new time.
    state().fold();
    state().base = toEpochMicros(time);
}

void WallClock::freeze(bool frozen) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Time up to now is counted under the old flag: freezing keeps what has elapsed, unfreezing
    // drops the frozen stretch.
    state().fold();
    state().frozen = frozen;
}

bool WallClock::isFrozen() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().frozen;
}

void WallClock::reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().base = toEpochMicros(LocalTime{});
    state().anchor = VirtualClock::now();
    state().frozen = false;
}

std::optional<LocalTime> parseLocalTime(const std::string& text) {
    static constexpr char kPattern[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the closing null, so the text must have exactly 19 characters.
    if (text.size() != sizeof kPattern - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    // The pattern check has left only digits here, at most four to a field, so stoi can neither
    // fail nor overflow.
    auto field = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
    LocalTime t{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    if (t.year < 1 || t.month < 1 || t.month > 12) return std::nullopt;
    // Comes after the month check because daysInMonth indexes by month. 2024-02-29 passes,
    // 2026-02-29 does not.
    if (t.day < 1 || t.day > daysInMonth(t.year, t.month)) return std::nullopt;
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

}  // namespace eng
