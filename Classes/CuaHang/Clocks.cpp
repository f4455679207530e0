#include <algorithm>
#include <climits>

#include "CuaHang/CuaHang.h"
#include "CuaHang/ShopClocks.h"
#include "CuaHang/ShopLook.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/core/Format.h"

using namespace shop_look;

namespace {
constexpr const char* kRewardTitle = "Reward Videos";
constexpr const char* kFreeGems = "Free Gems";
constexpr const char* kFreeStars = "Free Stars";
constexpr const char* kFlagOff = "False";

// The cooldown as found on entering; an available video is stamped again with nothing left.
int enterCooldown(const SettingKey<std::string>& key, const eng::LocalTime& now) {
    const GameSettings settings;
    const CooldownAge age = ageCooldown(settings.get(key), now);
    if (age.restamp) settings.set(key, cooldownValue(TimeStamp::of(now).text(), 0));
    return age.secondsLeft;
}

// A reward the host has left for a finished video; nothing, zero or less is none.
bool rewardWaiting(const SettingKey<int>& key) {
    return GameSettings().get(key) >= 1;
}
}  // namespace

const CuaHang::FreeVideo CuaHang::kFreeVideos[2] = {
    {kUserCoinReward, &CuaHang::fullCoinsVideo, &CuaHang::fullCoinsSecondsLeft, kUserFullCoins,
     &CuaHang::addHonors},
    {kUserGemReward, &CuaHang::fullGemsVideo, &CuaHang::fullGemsSecondsLeft, kUserFullGems,
     &CuaHang::addGems},
};

std::string CuaHang::oneOfferPart(size_t index) const {
    if (index < oneOfferParts.size()) return oneOfferParts[index];
    return index == 0 ? "" : kFlagOff;
}

bool CuaHang::checkOneOffer(const std::string& stamp) {
    const eng::LocalTime now = eng::localNow();
    fullGemsSecondsLeft = enterCooldown(kUserFullGems, now);
    fullCoinsSecondsLeft = enterCooldown(kUserFullCoins, now);

    const OfferWindow window = checkOfferWindow(stamp, oneOfferPart(1), oneOfferPart(2), now);
    if (!window.newValue.empty()) {
        oneOffer = window.newValue;
        GameSettings().set(kUserOneOffer, oneOffer);
    }
    if (window.closed) {
        oneOfferParts.resize(std::max<size_t>(oneOfferParts.size(), 3));
        oneOfferParts[1] = oneOfferParts[2] = kFlagOff;
        expOfferLive = itemOfferLive = false;
    }
    if (window.open) offerSecondsLeft = window.secondsLeft;
    return window.open;
}

void CuaHang::WatchVideo() {
    buttonFeedback(soundOn, kClickSound);
    const bool ready = QuangCao::IsVideoRequest();
    if (ready && fullCoinsVideo) {
        fullCoinsVideo = false;
        videoShowing = true;
        QuangCao::ShowFullCoin();
    } else if (ready && fullGemsVideo) {
        videoShowing = true;
        fullGemsVideo = false;
        QuangCao::ShowFullGem();
    } else {
        // A request without a video is dropped: left set, it would keep the next notice's OK
        // from turning the shop's buttons back on.
        fullGemsVideo = fullCoinsVideo = false;
    }
}

void CuaHang::update(float dt) {
    if (offer.offerCountdownLabel->isVisible() && offerSecondsLeft >= 1) {
        offerTimer += dt;
        if (offerTimer >= 1) {
            --offerSecondsLeft;
            offerTimer = 0;
        }
        offer.offerCountdownLabel->setString(eng::format(
            "End in: %s", CalculatorTime(static_cast<float>(offerSecondsLeft)).c_str()));
    }
    countDown(dt, pages.freeStarsLabel, fullCoinsSecondsLeft, fullCoinsTimer, kFreeStars,
              kUserFullCoins);
    countDown(dt, pages.freeGemsLabel, fullGemsSecondsLeft, fullGemsTimer, kFreeGems,
              kUserFullGems);
    payFinishedVideo();
}

// One second at most per frame; the cooldown is stored again in every frame it runs.
void CuaHang::countDown(float dt, eng::Label* label, int& secondsLeft, float& timer,
                        const char* availableText, const SettingKey<std::string>& key) {
    if (!label->isVisible() || secondsLeft < 1) return;
    timer += dt;
    if (timer >= 1) {
        --secondsLeft;
        timer = 0;
    }
    label->setString(secondsLeft <= 0 ? std::string(availableText)
                                      : CalculatorTime(static_cast<float>(secondsLeft)));
    GameSettings().set(key, cooldownValue(CurrentTime(), secondsLeft));
}

// Once the host reports the video finished, at most one reward a frame, honors before gems;
// taking a reward resets it in the same step, so none is paid twice.
void CuaHang::payFinishedVideo() {
    if (!QuangCao::IsComplete()) return;
    for (const FreeVideo& video : kFreeVideos)
        if (rewardWaiting(video.reward) && !(this->*video.paid)) return payVideo(video);
    const bool bothWaiting = rewardWaiting(kUserCoinReward) && rewardWaiting(kUserGemReward);
    if (videoShowing && !bothWaiting) {
        // The video ended without a reward.
        enableBt(true);
        fullGemsVideo = fullCoinsVideo = videoShowing = false;
    }
}

void CuaHang::payVideo(const FreeVideo& video) {
    const int amount = GameSettings().take(video.reward);
    if (amount <= 0) return;
    this->*video.paid = true;
    videoShowing = false;
    (this->*video.credit)(amount);
    notice.noticeMessageLabel->setString(eng::format("+%d", amount));
    this->*video.secondsLeft = kVideoCooldownSeconds;
    notice.noticeTitleLabel->setString(kRewardTitle);
    showNotify(true);
    playButtonSound(soundOn, kRewardSound);
    GameSettings().set(video.cooldown, cooldownValue(CurrentTime(), kVideoCooldownSeconds));
}
