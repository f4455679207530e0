/*
 * Collects the settings that have a first-launch value, in the order of kSettingKeys, and puts the
 * launch stamp in front of the one-day offer's value.
 */
#include "common/FirstLaunchSettings.h"

#include <type_traits>

#include "common/SettingsKeys.h"

namespace {

template <class T>
eng::SettingValue firstLaunchValue(const SettingKey<T>& key, const std::string& launchStamp) {
    // Chosen at compile time, since the stamp joins only to a string; key must stay a reference,
    // because the offer is recognised by its address.
    if constexpr (std::is_same_v<T, std::string>) {
        // The one-day offer's window starts at the launch.
        if (&key == &kUserOneOffer) return launchStamp + *key.firstLaunch;
        return std::string(*key.firstLaunch);
    } else {
        return *key.firstLaunch;
    }
}

}  // namespace

std::vector<FirstLaunchSetting> firstLaunchSettings(const std::string& launchStamp) {
    std::vector<FirstLaunchSetting> settings;
    for (const AnySettingKey& any : kSettingKeys)
        std::visit(
            [&](const auto* key) {
                if (key->firstLaunch)
                    settings.push_back({key->name, firstLaunchValue(*key, launchStamp)});
            },
            any);
    return settings;
}
