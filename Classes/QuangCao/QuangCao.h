// The game's only way to the host activity's advertisement, reward-video and link services:
// static calls of the host's methods by name and signature. Every screen uses it; the buttons
// call TapTic. The host answers back through the native reward callbacks (RewardCallbacks.h).
#pragma once

class QuangCao {
  public:
    QuangCao() = delete;

    static bool IsBannerLoaded();
    static bool IsInterLoaded();
    static bool IsBannerShowing();
    static bool IsVideoRequest();
    static bool IsInternetConnect();
    static bool IsComplete();
    static bool IsCloseInter();

    static void loadBannerTop();
    static void loadBannerBot();
    static void showFullscreenAd();
    static void loadFullscreenAd();
    static void OpenYouTube();
    static void OpenFacebook();
    static void OpenHotGame();
    static void ShowReplayVideo();
    static void ShowRecoverVideo();
    static void ShowDoubleVideo();
    static void ShowRewardVideo();
    static void ShowVideoEnergy();
    static void ShowVideoSpeed();
    static void ShowFullGem();
    static void ShowFullCoin();
    static void LoadVideoAd();

    // No counterpart on this platform: they do nothing.
    static void IOSSetup() {}
    static void hideBannerTopAd() {}
    static void hideBannerBotAd() {}
    static void removeBannerTop() {}
    static void removeBannerBot() {}
    static void showBannerTopAd() {}
    static void showBannerBotAd() {}
    static void TapTic() {}
};
