// The shop's three wall-clock clocks as rules on stored texts and the present moment: the
// seconds elapsed since a stamp, the age of a free video's one-hour cooldown, and the one-day
// offer window. The shop's set-up applies them once; its per-frame update only counts down.
#pragma once

#include <string>
#include <vector>

#include "engine/services/WallClock.h"

inline constexpr int kVideoCooldownSeconds = 3600;
inline constexpr int kOfferWindowSeconds = 86400;
// A window closed longer than this opens again at the present moment.
inline constexpr long long kOfferRestartSeconds = 259200;

// Seconds from the stamp whose "," parts are `stamp` to the given present moment; 0 with fewer
// than two parts. A stamp in a later month or year gives 0, one later in the same month a
// negative count; any earlier month counts as the month just before, and a gap of a whole
// month or more as one day. February has 29 days in the Gregorian leap years.
int checkTime(const std::vector<std::string>& stamp, int year, int month, int day, int hour,
              int minute, int second);
int checkTime(const std::vector<std::string>& stamp, const eng::LocalTime& now);

// A free video's cooldown as stored ("<stamp>,<seconds left>"), aged to now.
struct CooldownAge {
    int secondsLeft = 0;
    // The setting is to be written again as the present stamp + ",0": the video is available.
    bool restamp = false;
};
// An empty value, one without its seconds part, or one whose wait has run out is available.
CooldownAge ageCooldown(const std::string& stored, const eng::LocalTime& now);

// "<stamp>,<seconds>": what a cooldown setting holds.
std::string cooldownValue(const std::string& stamp, int secondsLeft);

// The one-day offer window as found on entering the shop.
struct OfferWindow {
    // The window is open: the offers may show, for secondsLeft more seconds.
    bool open = false;
    int secondsLeft = 0;
    // What kUserOneOffer becomes; empty when it stays as it is.
    std::string newValue;
    // The window closed on this visit: the stamp moved 24 hours on, both flags "False".
    bool closed = false;
};
// From the stored stamp and the two flags ("True" holds, anything else does not).
OfferWindow checkOfferWindow(const std::string& stamp, const std::string& expFlag,
                             const std::string& itemFlag, const eng::LocalTime& now);
