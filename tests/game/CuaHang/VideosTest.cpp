// The free videos: their one-hour cooldowns aged on entering and counted down on screen, a tap
// that starts a video only when its own cooldown is over, and the reward paid once the host
// reports the video finished: one a frame, honors first, added without wrapping, never twice.
#include <climits>
#include <string>

#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

// The fixture's wall clock starts at 9:05:07 on 27 December 2026.
constexpr const char* kHalfHourAgo = "8:35:7,27:12:2026,3600";
constexpr const char* kTwoHoursAgo = "7:5:7,27:12:2026,3600";

class VideosTest : public ShopTest {
  protected:
    // A finished video's reward waiting, the host reporting the video done.
    void finish(const SettingKey<int>& reward, int amount) {
        settings().set(reward, amount);
        host->setAnswer("IsComplete", true);
    }
};

TEST_F(VideosTest, CooldownsAreAgedOnEnteringAndRestampedWhenOver) {
    settings().set(kUserFullGems, kHalfHourAgo);
    settings().set(kUserFullCoins, kTwoHoursAgo);
    open(0);
    EXPECT_EQ(shop->fullGemsSecondsLeft, 1800);
    // The running cooldown is stored again from the first frame on, stamped now.
    EXPECT_EQ(settings().get(kUserFullGems), "9:5:7,27:12:2026,1800");
    EXPECT_EQ(shop->fullCoinsSecondsLeft, 0);
    EXPECT_EQ(settings().get(kUserFullCoins), "9:5:7,27:12:2026,0");

    // Never written, or without its seconds: available and written at once.
    settings().set(kUserFullGems, "");
    settings().set(kUserFullCoins, "8:0:0,27:12:2026");
    open(0);
    EXPECT_EQ(shop->fullGemsSecondsLeft, 0);
    EXPECT_EQ(shop->fullCoinsSecondsLeft, 0);
    EXPECT_EQ(settings().get(kUserFullGems), "9:5:7,27:12:2026,0");
    EXPECT_EQ(settings().get(kUserFullCoins), "9:5:7,27:12:2026,0");
}

TEST_F(VideosTest, ARunningCooldownCountsDownOnItsLabelAndIsStoredEveryFrame) {
    settings().set(kUserFullGems, "9:5:5,27:12:2026,3");
    open(1);
    EXPECT_EQ(shop->fullGemsSecondsLeft, 1);
    // Its label shows the time left, then the slot's own text once it is over.
    runTo(0.5);
    EXPECT_EQ(shop->pages.freeGemsLabel->getString(), "00:00:01");
    runTo(1.1);
    EXPECT_EQ(shop->fullGemsSecondsLeft, 0);
    EXPECT_EQ(shop->pages.freeGemsLabel->getString(), "Free Gems");
    EXPECT_EQ(settings().get(kUserFullGems), "9:5:8,27:12:2026,0");

    settings().set(kUserFullCoins, CurrentTime() + ",3700");
    open(2);
    runTo(0.5);
    EXPECT_EQ(shop->pages.freeStarsLabel->getString(), "01:01:40");
    EXPECT_EQ(settings().get(kUserFullCoins), CurrentTime() + ",3700");
    // A long frame still takes one second only.
    shop->update(2.5f);
    EXPECT_EQ(shop->fullCoinsSecondsLeft, 3699);
    EXPECT_EQ(shop->pages.freeStarsLabel->getString(), "01:01:39");
}

TEST_F(VideosTest, AVideoSlotStartsItsVideoOnlyWhenItsOwnCooldownIsOver) {
    settings().set(kUserFullCoins, kHalfHourAgo);
    host->setAnswer("IsVideoRequest", true);
    openSettled(2);
    tap(shop->pages.honorButtons[6]);
    EXPECT_FALSE(host->called("ShowFullCoins"));
    EXPECT_FALSE(shop->videoShowing);
    EXPECT_FALSE(shop->detail.detailBackdrop->isVisible());

    toPage(shop->gemPageButton);
    tap(shop->pages.gemButtons[6]);
    EXPECT_TRUE(host->called("ShowFullGems"));
    EXPECT_TRUE(shop->videoShowing);
    EXPECT_FALSE(shop->fullGemsVideo);
    EXPECT_FALSE(shop->fullCoinsVideo);
    // Watching leaves the shop's buttons as they are.
    EXPECT_TRUE(shop->pageView->isEnabled());
}

TEST_F(VideosTest, AFinishedVideosRewardIsPaidOnceWithItsNotice) {
    host->setAnswer("IsVideoRequest", true);
    openSettled(1);
    tap(shop->pages.gemButtons[6]);
    finish(kUserGemReward, 8);
    director()->stepFrame();
    EXPECT_EQ(shop->gems, 18);
    EXPECT_EQ(settings().get(kUserGems), 18);
    EXPECT_EQ(settings().get(kUserGemReward), 0);
    EXPECT_FALSE(shop->videoShowing);
    EXPECT_TRUE(shop->fullGemsVideo);
    EXPECT_EQ(shop->fullGemsSecondsLeft, 3600);
    EXPECT_EQ(settings().get(kUserFullGems).substr(0, 17), "9:5:7,27:12:2026,");
    EXPECT_TRUE(played("UpSkill.mp3"));
    // The top bar waits for OK.
    EXPECT_EQ(shop->gemsLabel->getString(), "10");
    EXPECT_EQ(shop->notice.noticeTitleLabel->getString(), "Reward Videos");
    runFor(0.3);
    EXPECT_TRUE(shop->notice.noticeTitleLabel->isVisible());
    EXPECT_EQ(shop->notice.noticeMessageLabel->getString(), "+8");
    EXPECT_EQ(shop->notice.noticeMessageLabel->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_EQ(shop->notice.noticeIcon->pictureName(), "icon_gem.png");
    EXPECT_EQ(shop->notice.noticeIcon->getPosition(), eng::designPoint(50, 5));
    EXPECT_EQ(shop->notice.noticeOkButton->getPosition(), eng::designPoint(100, -105));
    EXPECT_FALSE(shop->notice.noticeCancelButton->isVisible());

    runFor(1);
    EXPECT_EQ(shop->pages.freeGemsLabel->getString(), "00:59:59");
    EXPECT_EQ(shop->gems, 18);
    tap(shop->notice.noticeOkButton);
    EXPECT_TRUE(played("Collect.mp3"));
    EXPECT_EQ(shop->gemsLabel->getString(), "18");
    runFor(0.2);
    EXPECT_FALSE(shop->fullGemsVideo);
    EXPECT_EQ(shop->gems, 18);
    EXPECT_TRUE(shop->pageView->isEnabled());
}

TEST_F(VideosTest, HonorsArePaidBeforeGemsOneAFrame) {
    openSettled(2);
    settings().set(kUserGemReward, 8);
    finish(kUserCoinReward, 500);
    director()->stepFrame();
    EXPECT_EQ(shop->honors, 1100);
    EXPECT_EQ(shop->gems, 10);
    EXPECT_EQ(settings().get(kUserGemReward), 8);
    EXPECT_EQ(shop->fullCoinsSecondsLeft, 3600);
    director()->stepFrame();
    EXPECT_EQ(shop->gems, 18);
    EXPECT_EQ(settings().get(kUserGemReward), 0);
    runFor(0.4);
    // Both flags set: the gems' text with the honors' icon, as the notice's precedences say.
    EXPECT_EQ(shop->notice.noticeMessageLabel->getString(), "+8");
    EXPECT_EQ(shop->notice.noticeIcon->pictureName(), "icon_honor.png");
    EXPECT_EQ(shop->honors, 1100);
}

TEST_F(VideosTest, RewardsAreAddedWithoutWrappingAndNothingOrLessIsNoReward) {
    settings().set(kUserHonors, INT_MAX - 100);
    openSettled(2);
    finish(kUserCoinReward, 500);
    director()->stepFrame();
    EXPECT_EQ(shop->honors, INT_MAX);
    EXPECT_EQ(settings().get(kUserHonors), INT_MAX);

    openSettled(2);
    shop->videoShowing = true;
    finish(kUserCoinReward, -50);
    settings().set(kUserGemReward, 0);
    director()->stepFrame();
    EXPECT_EQ(shop->honors, INT_MAX);
    // A video that ended without a reward turns the buttons on and clears its flags.
    EXPECT_FALSE(shop->videoShowing);
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_FALSE(shop->notice.noticePanel->isVisible());
}

TEST_F(VideosTest, NoRewardIsPaidBeforeTheHostReportsTheVideoFinished) {
    openSettled(1);
    settings().set(kUserGemReward, 8);
    runFor(0.5);
    EXPECT_EQ(shop->gems, 10);
    EXPECT_EQ(settings().get(kUserGemReward), 8);
}

// A tap on a free video with no video ready used to leave its request set: the next purchase's
// OK then took the video branch and never turned the shop's buttons back on.
TEST_F(VideosTest, ATapWithNoVideoReadyDoesNotLockTheShop) {
    settings().set(kUserGems, 100);
    openSettled(2);
    tap(shop->pages.honorButtons[6]);
    EXPECT_FALSE(host->called("ShowFullCoins"));
    EXPECT_FALSE(shop->fullCoinsVideo);
    openSlot(shop->pages.honorButtons, 0);
    tap(shop->detail.detailBuyButton);
    runFor(0.3);
    tap(shop->notice.noticeOkButton);
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_TRUE(shop->closeButton->isEnabled());
}

// The pages stay usable under a reward's notice: a purchase made there switches the shop's
// buttons off, and the OK that answers both must switch them on again.
TEST_F(VideosTest, APurchaseMadeUnderARewardsNoticeDoesNotLockTheShop) {
    settings().set(kUserGems, 100);
    openSettled(2);
    finish(kUserCoinReward, 500);
    director()->stepFrame();
    host->setAnswer("IsComplete", false);
    runFor(0.3);
    ASSERT_TRUE(shop->fullCoinsVideo);
    openSlot(shop->pages.honorButtons, 0);
    tap(shop->detail.detailBuyButton);
    runFor(0.3);
    EXPECT_EQ(shop->gems, 50);
    EXPECT_EQ(shop->notice.noticeMessageLabel->getString(), "Buy Item Success.");
    tap(shop->notice.noticeOkButton);
    EXPECT_EQ(shop->honorsLabel->getString(), "1850");
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_TRUE(shop->closeButton->isEnabled());
    EXPECT_TRUE(shop->gemPageButton->isEnabled());
}

}  // namespace
