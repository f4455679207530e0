// Every key of the settings store, one constant per key: its name as stored, its type and the
// value the first launch writes. Every screen, the start-up scene and the host's reward callbacks
// read and write the settings only through these keys and GameSettings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "common/GameModes.h"

template <class T>
struct SettingKey {
    using Value = T;
    // A string key's first-launch value is a fixed text.
    using Seed = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

    const char* name;
    // Written by the first launch; none for the keys it leaves unwritten.
    std::optional<Seed> firstLaunch = std::nullopt;
};

// Offers, daily bonus and the hero of the one-hero modes (strings). The first launch writes
// kUserOneOffer as its own time stamp followed by this value.
inline constexpr SettingKey<std::string> kUserOneOffer{"kUserOneOffer", ";True;True"};
inline constexpr SettingKey<std::string> kUserStarterOffer{"kUserStarterOffer", "True;True;True"};
inline constexpr SettingKey<std::string> kUserDayOffer{"kUserDayOffer", "00:00:00,00:00:0000"};
inline constexpr SettingKey<std::string> kUserSuperOffer{"kUserSuperOffer", "1"};
inline constexpr SettingKey<std::string> kUserDataReward{"kUserDataReward",
                                                         "00:00:00,00:00:0000;No,No,No,No,No"};
inline constexpr SettingKey<std::string> kUserLastHero{"kUserLastHero", "Zivir"};

// Switches (booleans).
inline constexpr SettingKey<bool> kUserMusic{"kUserMusic", true};
inline constexpr SettingKey<bool> kUserIsCharacter{"kUserIsCharacter", true};
inline constexpr SettingKey<bool> kUserShowAd{"kUserShowAd", false};
inline constexpr SettingKey<bool> kUserSpecOffer{"kUserSpecOffer", false};
inline constexpr SettingKey<bool> kUserSalesOffer{"kUserSalesOffer", false};

// Currencies, tutorial steps, choices handed between screens and the content version (integers).
inline constexpr SettingKey<int> kUserDoubleReward{"kUserDoubleReward", 0};
inline constexpr SettingKey<int> kUserHonors{"kUserHonors", 600};
inline constexpr SettingKey<int> kUserGems{"kUserGems", 10};
inline constexpr SettingKey<int> kUserVote{"kUserVote", 1};
inline constexpr SettingKey<int> kUserTutorial{"kUserTutorial", 1};
inline constexpr SettingKey<int> kUserTutExp{"kUserTutExp", 1};
inline constexpr SettingKey<int> kUserTutSkill{"kUserTutSkill", 1};
inline constexpr SettingKey<int> kUserTutUseSkill{"kUserTutUseSkill", 1};
inline constexpr SettingKey<int> kUserTutItem{"kUserTutItem", 1};
inline constexpr SettingKey<int> kUserTutMixItem{"kUserTutMixItem", 1};
inline constexpr SettingKey<int> kUserTutCraftItem{"kUserTutCraftItem", 1};
inline constexpr SettingKey<int> kUserLastStoryMap{"kUserLastStoryMap", 1};
inline constexpr SettingKey<int> kUserLastFreeMap{"kUserLastFreeMap", 1};
inline constexpr SettingKey<int> kUserLastArenaMap{"kUserLastArenaMap", 1};
inline constexpr SettingKey<int> kUserLastTeamMap{"kUserLastTeamMap", 1};
// The first launch goes straight into the tutorial battle of the free mode.
inline constexpr SettingKey<int> kUserModeGame{"kUserModeGame", ModeFree};
inline constexpr SettingKey<int> kUserWinStar{"kUserWinStar", 0};
inline constexpr SettingKey<int> kUserReward{"kUserReward", 0};
// Written last, and only once the database work succeeded, so that a failed launch is retried.
inline constexpr SettingKey<int> kUserUpdate{"kUserUpdate", 4};

// Left unwritten by the first launch: the shop's first page and the video rewards (integers).
inline constexpr SettingKey<int> kUserShop{"kUserShop"};
inline constexpr SettingKey<int> kUserCoinReward{"kUserCoinReward"};
inline constexpr SettingKey<int> kUserGemReward{"kUserGemReward"};
inline constexpr SettingKey<int> kUserRecoverReward{"kUserRecoverReward"};
inline constexpr SettingKey<int> kMissionVideo{"kMissionVideo"};

// Daily video milestones and the shop's free-video waits (strings, unwritten at first).
inline constexpr SettingKey<std::string> kVideoClaim{"kVideoClaim"};
inline constexpr SettingKey<std::string> kdayVideo{"kdayVideo"};
inline constexpr SettingKey<std::string> kUserFullCoins{"kUserFullCoins"};
inline constexpr SettingKey<std::string> kUserFullGems{"kUserFullGems"};

using AnySettingKey =
    std::variant<const SettingKey<std::string>*, const SettingKey<bool>*, const SettingKey<int>*>;

// All 39 keys in the order above, which is the first launch's order of writing.
extern const std::array<AnySettingKey, 39> kSettingKeys;
