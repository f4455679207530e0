/*
 * Gathers pointers to the typed key constants in one array, so that code can walk them all.
 */
#include "common/SettingsKeys.h"

// kUserUpdate follows every other key with a first-launch value; the nine after it have none. One
// initializer too few would still compile and leave a null pointer last.
const std::array<AnySettingKey, 39> kSettingKeys = {
    &kUserOneOffer,     &kUserStarterOffer,  &kUserDayOffer,     &kUserSuperOffer,
    &kUserDataReward,   &kUserLastHero,      &kUserMusic,        &kUserIsCharacter,
    &kUserShowAd,       &kUserSpecOffer,     &kUserSalesOffer,   &kUserDoubleReward,
    &kUserHonors,       &kUserGems,          &kUserVote,         &kUserTutorial,
    &kUserTutExp,       &kUserTutSkill,      &kUserTutUseSkill,  &kUserTutItem,
    &kUserTutMixItem,   &kUserTutCraftItem,  &kUserLastStoryMap, &kUserLastFreeMap,
    &kUserLastArenaMap, &kUserLastTeamMap,   &kUserModeGame,     &kUserWinStar,
    &kUserReward,       &kUserUpdate,        &kUserShop,         &kUserCoinReward,
    &kUserGemReward,    &kUserRecoverReward, &kMissionVideo,     &kVideoClaim,
    &kdayVideo,         &kUserFullCoins,     &kUserFullGems,
};
