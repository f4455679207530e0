/*
 * Passes the game's questions and orders to the host activity as calls by method name. Questions
 * go through ask and return the host's boolean; orders go through tell and return nothing. No
 * answer is kept here, so a caller that asks twice makes two calls and may get two different
 * answers.
 */
#include "QuangCao/QuangCao.h"

#include "engine/host/HostBridge.h"

namespace {
// JNI signature: no arguments, boolean result. It has to match the host method's declaration, as
// kVoid must for methods without a result.
constexpr const char* kBool = "()Z";
constexpr const char* kVoid = "()V";

bool ask(const char* method) {
    return eng::Host::bridge().callBool(method, kBool);
}
void tell(const char* method) {
    eng::Host::bridge().callVoid(method, kVoid);
}
}  // namespace

// The quoted text is the host's own method name and need not match the name on this side, so a
// rename here must leave the string alone.
bool QuangCao::IsBannerLoaded() {
    return ask("IsLoadedBanner");
}
bool QuangCao::IsInterLoaded() {
    return ask("IsLoadInter");
}
bool QuangCao::IsBannerShowing() {
    return ask("IsShowBanner");
}
bool QuangCao::IsVideoRequest() {
    return ask("IsVideoRequest");
}
bool QuangCao::IsInternetConnect() {
    return ask("isNetworkConnected");
}
bool QuangCao::IsComplete() {
    return ask("IsComplete");
}
bool QuangCao::IsCloseInter() {
    return ask("IsCloseInter");
}

void QuangCao::loadBannerTop() {
    tell("loadBannerTop");
}
void QuangCao::loadBannerBot() {
    tell("loadBannerBot");
}
void QuangCao::showFullscreenAd() {
    tell("ShowFullscreenAd");
}
void QuangCao::loadFullscreenAd() {
    tell("LoadFullScreenAd");
}
void QuangCao::OpenYouTube() {
    tell("OpenYoutube");
}
void QuangCao::OpenFacebook() {
    tell("OpenFacebook");
}
void QuangCao::OpenHotGame() {
    tell("OpenHotGame");
}
void QuangCao::ShowReplayVideo() {
    tell("ShowReplayVideo");
}
void QuangCao::ShowRecoverVideo() {
    tell("ShowRecoverVideo");
}
void QuangCao::ShowDoubleVideo() {
    tell("ShowDoubleVideo");
}
void QuangCao::ShowRewardVideo() {
    tell("ShowRewardVideo");
}
void QuangCao::ShowVideoEnergy() {
    tell("ShowVideoEnergy");
}
void QuangCao::ShowVideoSpeed() {
    tell("ShowVideoSpeed");
}
void QuangCao::ShowFullGem() {
    tell("ShowFullGems");
}
void QuangCao::ShowFullCoin() {
    tell("ShowFullCoins");
}
void QuangCao::LoadVideoAd() {
    tell("loadRewardedVideoAd");
}
