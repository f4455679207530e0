// The 30 settings a first launch writes, with their values, in writing order: every key that has
// a first-launch value, in key order. The start-up scene writes them after creating the
// database; kUserUpdate comes last and is written only once the database work succeeded.
#pragma once

#include <string>
#include <vector>

#include "engine/services/SettingsFile.h"

struct FirstLaunchSetting {
    const char* key;
    eng::SettingValue value;
};

// launchStamp is the launch's local time stamp "%d:%d:%d,%d:%d:%d" (hour, minute, second, day,
// month, year, unpadded); kUserOneOffer starts its 24-hour window there.
std::vector<FirstLaunchSetting> firstLaunchSettings(const std::string& launchStamp);
