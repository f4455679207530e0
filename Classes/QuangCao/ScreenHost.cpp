#include "QuangCao/ScreenHost.h"

#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "engine/services/Audio.h"

namespace {
// Only while ads are allowed and the main tutorial is over: the full-screen advertisement and
// the reward video where the host has none yet. False when no advertisement may be asked for.
bool prepareFullscreenAndVideo() {
    const GameSettings settings;
    if (!settings.get(kUserShowAd) || settings.get(kUserTutorial) != 0) return false;
    if (!QuangCao::IsInterLoaded()) QuangCao::loadFullscreenAd();
    if (!QuangCao::IsVideoRequest()) QuangCao::LoadVideoAd();
    return true;
}
}  // namespace

void prepareScreenAds() {
    if (!prepareFullscreenAndVideo()) return;
    if (!QuangCao::IsBannerLoaded()) QuangCao::loadBannerBot();
    if (!QuangCao::IsBannerShowing() && QuangCao::IsBannerLoaded()) QuangCao::showBannerBotAd();
}

void prepareDevelopmentAds() {
    if (!prepareFullscreenAndVideo()) return;
    QuangCao::loadBannerBot();
    QuangCao::showBannerBotAd();
}

void playButtonSound(bool soundOn, const char* sound) {
    if (soundOn) eng::Audio::shared().playEffect(sound);
}

void buttonFeedback(bool soundOn, const char* sound) {
    playButtonSound(soundOn, sound);
    QuangCao::TapTic();
}
