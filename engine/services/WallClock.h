// The local date and time the game stamps rewards and daily resets with. It never reads the
// real clock: the desktop main sets it at start-up, tests set or freeze it, and from then on it
// moves with the virtual clock, so a stopped frame loop stops it too.
#pragma once

#include <optional>
#include <string>

namespace eng {

struct LocalTime {
    int year = 2026, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const LocalTime&) const = default;
};

// The current local time: the last set time plus the virtual time since, unless frozen.
LocalTime localNow();
// "YYYY-MM-DD HH:MM:SS", every field in its calendar range; nothing otherwise.
std::optional<LocalTime> parseLocalTime(const std::string& text);

class WallClock {
  public:
    // Fields past their range carry over (minute 60 is the next hour), as on a calendar.
    static void set(const LocalTime& time);
    // A frozen clock keeps its time while virtual time passes; unfreezing resumes from there.
    static void freeze(bool frozen);
    static bool isFrozen();
    // Back to 2026-01-01 00:00:00, running.
    static void reset();
};

}  // namespace eng
