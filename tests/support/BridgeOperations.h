// The host-bridge operations with the host method each one reaches, shared by the tests of the
// bridge against the fake host and against a real JVM.
#pragma once

#include "QuangCao/QuangCao.h"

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

}  // namespace game::test
