// The 30 settings a first launch writes, with their types and values, in writing order.
// The start-up scene writes them after creating the database; kUserUpdate comes last and is
// written only once the database work succeeded, so a failed launch is retried.
#pragma once

#include <string>
#include <variant>
#include <vector>

using SettingValue = std::variant<std::string, bool, int>;

struct FirstLaunchSetting {
    const char* key;
    SettingValue value;
};

// launchStamp is the launch's local time stamp "%d:%d:%d,%d:%d:%d" (hour, minute, second, day,
// month, year, unpadded); kUserOneOffer starts its 24-hour window there.
std::vector<FirstLaunchSetting> firstLaunchSettings(const std::string& launchStamp);
