// The home screen's daily rules on stored stamps and flag lists: the next-day test that the daily
// bonus, the daily video reset and the daily gem sale ask, and the five day flags that the bonus
// and the video milestones keep as "Yes"/"No" texts joined by ",".
#pragma once

#include <array>
#include <string>

// Whether the stored stamp's next day has come at the present stamp. Only days of the month,
// hours and minutes are compared, months as if of 28 days and years by December to January;
// an all-zero stored stamp is always due.
bool dayPassedTest(const std::string& stored, const std::string& present);

// Five flags, each "Yes" or "No" as stored.
using DayFlags = std::array<std::string, 5>;

// The first five pieces of a stored list split at ","; missing flags read as "No".
DayFlags fiveFlags(const std::string& text);
// The five flags joined by ",".
std::string joinFlags(const DayFlags& flags);
