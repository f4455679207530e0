// The host-bridge operations with the host method each one reaches, and the reward callbacks
// with their effect on the settings, shared by the tests against the fake host and a real JVM.
#pragma once

#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"

namespace game::test {

struct BoolOperation {
    bool (*op)();
    const char* method;
};
constexpr BoolOperation kBoolOperations[] = {
    {QuangCao::IsBannerLoaded, "IsLoadedBanner"},
    {QuangCao::IsInterLoaded, "IsLoadInter"},
    {QuangCao::IsBannerShowing, "IsShowBanner"},
    {QuangCao::IsVideoRequest, "IsVideoRequest"},
    {QuangCao::IsInternetConnect, "isNetworkConnected"},
    {QuangCao::IsComplete, "IsComplete"},
    {QuangCao::IsCloseInter, "IsCloseInter"},
};

struct VoidOperation {
    void (*op)();
    const char* method;
};
constexpr VoidOperation kVoidOperations[] = {
    {QuangCao::loadBannerTop, "loadBannerTop"},
    {QuangCao::loadBannerBot, "loadBannerBot"},
    {QuangCao::showFullscreenAd, "ShowFullscreenAd"},
    {QuangCao::loadFullscreenAd, "LoadFullScreenAd"},
    {QuangCao::OpenYouTube, "OpenYoutube"},
    {QuangCao::OpenFacebook, "OpenFacebook"},
    {QuangCao::OpenHotGame, "OpenHotGame"},
    {QuangCao::ShowReplayVideo, "ShowReplayVideo"},
    {QuangCao::ShowRecoverVideo, "ShowRecoverVideo"},
    {QuangCao::ShowDoubleVideo, "ShowDoubleVideo"},
    {QuangCao::ShowRewardVideo, "ShowRewardVideo"},
    {QuangCao::ShowVideoEnergy, "ShowVideoEnergy"},
    {QuangCao::ShowVideoSpeed, "ShowVideoSpeed"},
    {QuangCao::ShowFullGem, "ShowFullGems"},
    {QuangCao::ShowFullCoin, "ShowFullCoins"},
    {QuangCao::LoadVideoAd, "loadRewardedVideoAd"},
};

// Two reports of a callback in a row and the value its key holds after them.
struct RewardCallbackCase {
    const char* callback;
    SettingKey<int> key;
    int first, second, expected;
};
constexpr RewardCallbackCase kRewardCallbackCases[] = {
    {"RewardVideo", kUserCoinReward, 2, 3, 3},
    {"FullCoinsReward", kUserCoinReward, 50, 50, 50},
    {"GemsReward", kUserGemReward, 2, 3, 3},
    {"FullGemsReward", kUserGemReward, 7, 4, 4},
    {"RecoverReward", kUserRecoverReward, 1, 1, 1},
    {"DoubleReward", kUserDoubleReward, 2, 3, 5},
    {"MissionReward", kMissionVideo, 1, 1, 2},
};

}  // namespace game::test
