// The wall-clock moments the daily features keep in the settings as short texts, and the
// countdown text they show. The home screen, the shop and the start-up scene stamp and read
// moments with these, so every screen writes and reads them alike.
#pragma once

#include <string>
#include <vector>

#include "engine/services/WallClock.h"

// A moment as stored: "%d:%d:%d,%d:%d:%d" with hour, minute, second, day, month (1 to 12) and
// year, unpadded. The time part before the "," and the date part after it read independently.
struct TimeStamp {
    int hour = 0, minute = 0, second = 0;
    int day = 0, month = 0, year = 0;

    static TimeStamp of(const eng::LocalTime& time);
    // Reads any text without failing: a part that is missing or has too few numbers reads as
    // zeros (the time part needs hour and minute, the date part all three), a piece that is no
    // number reads as 0, and anything after the date part (";" flags) is ignored.
    static TimeStamp read(const std::string& text);
    std::string text() const;
    bool operator==(const TimeStamp&) const = default;
};

// The stamp of the present local moment.
std::string CurrentTime();

// The non-empty pieces of text between occurrences of separator, in order.
std::vector<std::string> split(const std::string& text, char separator);

// "%s:%s:%s" hours, minutes and seconds, each at least two digits; hours do not wrap at 24.
// A duration below zero shows as 00:00:00.
std::string CalculatorTime(float seconds);
