#include "common/FirstLaunchSettings.h"

#include <string_view>
#include <type_traits>

#include "common/GameModes.h"
#include "common/SettingsKeys.h"

namespace {

using namespace std::string_view_literals;

struct FixedSetting {
    const char* key;
    std::variant<std::string_view, bool, int> value;
};

// Both flags of the one-day offer start available.
constexpr std::string_view kOneOfferFlags = ";True;True";

// Everything after kUserOneOffer, in writing order.
constexpr FixedSetting kFixedSettings[] = {
    {kUserStarterOffer, "True;True;True"sv},
    {kUserDayOffer, "00:00:00,00:00:0000"sv},
    {kUserSuperOffer, "1"sv},
    {kUserDataReward, "00:00:00,00:00:0000;No,No,No,No,No"sv},
    {kUserLastHero, "Zivir"sv},
    {kUserMusic, true},
    {kUserIsCharacter, true},
    {kUserShowAd, false},
    {kUserSpecOffer, false},
    {kUserSalesOffer, false},
    {kUserDoubleReward, 0},
    {kUserHonors, 600},
    {kUserGems, 10},
    {kUserVote, 1},
    {kUserTutorial, 1},
    {kUserTutExp, 1},
    {kUserTutSkill, 1},
    {kUserTutUseSkill, 1},
    {kUserTutItem, 1},
    {kUserTutMixItem, 1},
    {kUserTutCraftItem, 1},
    {kUserLastStoryMap, 1},
    {kUserLastFreeMap, 1},
    {kUserLastArenaMap, 1},
    {kUserLastTeamMap, 1},
    {kUserModeGame, ModeFree},
    {kUserWinStar, 0},
    {kUserReward, 0},
    {kUserUpdate, 4},
};

SettingValue toSettingValue(const std::variant<std::string_view, bool, int>& fixed) {
    return std::visit(
        [](auto v) -> SettingValue {
            if constexpr (std::is_same_v<decltype(v), std::string_view>) {
                return std::string(v);
            } else {
                return v;
            }
        },
        fixed);
}

}  // namespace

std::vector<FirstLaunchSetting> firstLaunchSettings(const std::string& launchStamp) {
    std::vector<FirstLaunchSetting> settings;
    settings.push_back({kUserOneOffer, launchStamp + std::string(kOneOfferFlags)});
    for (const FixedSetting& s : kFixedSettings)
        settings.push_back({s.key, toSettingValue(s.value)});
    return settings;
}
