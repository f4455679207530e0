#include "QuangCao/ScreenHost.h"

#include "QuangCao/QuangCao.h"
#include "common/GameSettings.h"
#include "engine/services/Audio.h"

void prepareScreenAds() {
    const GameSettings settings;
    if (!settings.get(kUserShowAd) || settings.get(kUserTutorial) != 0) return;
    if (!QuangCao::IsInterLoaded()) QuangCao::loadFullscreenAd();
    if (!QuangCao::IsVideoRequest()) QuangCao::LoadVideoAd();
    if (!QuangCao::IsBannerLoaded()) QuangCao::loadBannerBot();
    if (!QuangCao::IsBannerShowing() && QuangCao::IsBannerLoaded()) QuangCao::showBannerBotAd();
}

void playButtonSound(bool soundOn, const char* sound) {
    if (soundOn) eng::Audio::shared().playEffect(sound);
}

void buttonFeedback(bool soundOn, const char* sound) {
    playButtonSound(soundOn, sound);
    QuangCao::TapTic();
}
