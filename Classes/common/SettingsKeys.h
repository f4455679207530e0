// The names of every key of the settings store, one constant per key, spelled as stored.
// Every screen, the start-up scene and the host's reward callbacks read and write the settings
// only through these names.
#pragma once

// Offers, daily bonus and the hero of the one-hero modes (strings).
constexpr const char* kUserOneOffer = "kUserOneOffer";
constexpr const char* kUserStarterOffer = "kUserStarterOffer";
constexpr const char* kUserDayOffer = "kUserDayOffer";
constexpr const char* kUserSuperOffer = "kUserSuperOffer";
constexpr const char* kUserDataReward = "kUserDataReward";
constexpr const char* kUserLastHero = "kUserLastHero";

// Switches (booleans).
constexpr const char* kUserMusic = "kUserMusic";
constexpr const char* kUserIsCharacter = "kUserIsCharacter";
constexpr const char* kUserShowAd = "kUserShowAd";
constexpr const char* kUserSpecOffer = "kUserSpecOffer";
constexpr const char* kUserSalesOffer = "kUserSalesOffer";

// Currencies, tutorial steps, choices handed between screens and the content version (integers).
constexpr const char* kUserDoubleReward = "kUserDoubleReward";
constexpr const char* kUserHonors = "kUserHonors";
constexpr const char* kUserGems = "kUserGems";
constexpr const char* kUserVote = "kUserVote";
constexpr const char* kUserTutorial = "kUserTutorial";
constexpr const char* kUserTutExp = "kUserTutExp";
constexpr const char* kUserTutSkill = "kUserTutSkill";
constexpr const char* kUserTutUseSkill = "kUserTutUseSkill";
constexpr const char* kUserTutItem = "kUserTutItem";
constexpr const char* kUserTutMixItem = "kUserTutMixItem";
constexpr const char* kUserTutCraftItem = "kUserTutCraftItem";
constexpr const char* kUserLastStoryMap = "kUserLastStoryMap";
constexpr const char* kUserLastFreeMap = "kUserLastFreeMap";
constexpr const char* kUserLastArenaMap = "kUserLastArenaMap";
constexpr const char* kUserLastTeamMap = "kUserLastTeamMap";
constexpr const char* kUserModeGame = "kUserModeGame";
constexpr const char* kUserWinStar = "kUserWinStar";
constexpr const char* kUserReward = "kUserReward";
constexpr const char* kUserUpdate = "kUserUpdate";

// Left unwritten by the first launch: the shop's first page and the video rewards (integers).
constexpr const char* kUserShop = "kUserShop";
constexpr const char* kUserCoinReward = "kUserCoinReward";
constexpr const char* kUserGemReward = "kUserGemReward";
constexpr const char* kUserRecoverReward = "kUserRecoverReward";
constexpr const char* kMissionVideo = "kMissionVideo";

// Daily video milestones and the shop's free-video waits (strings, unwritten at first).
constexpr const char* kVideoClaim = "kVideoClaim";
constexpr const char* kdayVideo = "kdayVideo";
constexpr const char* kUserFullCoins = "kUserFullCoins";
constexpr const char* kUserFullGems = "kUserFullGems";
