// The reward-video panel: the daily reset and its minute, the bar and the milestones by tally
// and flags, the amounts by hero level, a claim, a watched video's credit in the frame step,
// the watch button's failures, and host amounts that are damaged or too large.
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

// Written as hour:minute:second,day:month:year without leading zeros. The first-opening test
// expects exactly this text back, so it has to match the day the fixture's clock shows.
constexpr const char* kToday = "9:0:0,27:12:2026";

class VideoRewardTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // With today's stamp in place, a tally set by a test survives the building of the home; an
        // older stamp could reset it before the panel is read.
        settings().set(kdayVideo, kToday);
    }
    // Call this before opening the home or panel, because the daily check and the filling of the
    // panel read these settings then. Position k in the comma-separated flags belongs to milestone
    // k, counted from 0.
    void setTally(int tally, const char* flags) {
        settings().set(kMissionVideo, tally);
        settings().set(kVideoClaim, flags);
    }
    // A home whose side buttons work, with the reward panel opened and filled.
    VideoReward& openPanel() {
        // Each call builds a new home and replaces the pointer, so tests that loop take a new
        // panel reference each time round.
        home = openHome();
        runTo(0.7);
        tap("//rewardButton");
        runFor(0.15);
        return home->videoReward;
    }
    // The amounts follow the highest level among the heroes, so changing one row is enough as long
    // as no other hero stands in a higher band.
    void heroLevel(int level) {
        sql("UPDATE DataHero SET HeroLv = " + std::to_string(level) + " WHERE ID = 3");
    }
    TrangChu* home = nullptr;
};

TEST_F(VideoRewardTest, TheFirstOpeningEverStartsTheDayWhateverTheTally) {
    settings().set(kdayVideo, "");
    // A tally past the first milestone and two claimed flags make the reset visible: without it, 7
    // and the Yes entries would remain.
    setTally(7, "Yes,Yes,No,No,No");
    VideoReward& panel = openPanel();
    EXPECT_EQ(settings().get(kMissionVideo), 0);
    EXPECT_EQ(settings().get(kVideoClaim), "No,No,No,No,No");
    EXPECT_EQ(settings().get(kdayVideo), "9:0:0,27:12:2026");
    EXPECT_EQ(panel.videoCountLabel->getString(), "0");
    EXPECT_FLOAT_EQ(panel.videoBar->getPercentage(), 0);
    for (eng::MenuItemImage* b : panel.milestoneButton) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(panel.videoWatchButton->isEnabled());
    EXPECT_FALSE(home->menu.mapButton->isEnabled());
}

struct TallyCase {
    int tally;
    const char* flags;
    // Percent of 25 videos, capped at 100: 12 videos give 12 * 100 / 25 = 48, and 30 videos still
    // give 100.
    float bar;
    // Milestone indices from 0. Milestone k needs 5 * (k + 1) videos, so a tally of 12 reaches 0
    // and 1; a reached one is either claimable or already claimed.
    std::set<int> claimable, claimed;
    // Lit dots counted from index 0: one at the start and one more per five videos, at most six. A
    // tally of 12 lights 1 + 2 = 3.
    int dotsOn;
};

TEST_F(VideoRewardTest, TheTallyFillsTheBarAndOpensTheMilestonesItHasReached) {
    const TallyCase cases[] = {
        {4, "No,No,No,No,No", 16, {}, {}, 1},
        {5, "No,No,No,No,No", 20, {0}, {}, 2},
        {12, "Yes,No,No,No,No", 48, {1}, {0}, 3},
        {30, "No,Yes,No,No,No", 100, {0, 2, 3, 4}, {1}, 6},
        // A short stored list counts its missing milestones as unclaimed.
        {15, "Yes", 60, {1, 2}, {0}, 4},
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.tally);
        setTally(c.tally, c.flags);
        VideoReward& panel = openPanel();
        EXPECT_EQ(panel.videoCountLabel->getString(), std::to_string(c.tally));
        EXPECT_FLOAT_EQ(panel.videoBar->getPercentage(), c.bar);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(panel.milestoneButton[k]->isEnabled(), c.claimable.count(k) == 1);
            EXPECT_EQ(panel.milestoneGlow[k]->isVisible(), c.claimable.count(k) == 1);
            EXPECT_EQ(panel.claimedLabel[k]->isVisible(), c.claimed.count(k) == 1);
        }
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(panel.videoDot[d]->pictureName(),
                      d < c.dotsOn ? "img_dotSelect.png" : "img_adddot.png")
                << d;
    }
}

TEST_F(VideoRewardTest, TheAmountsStepUpWithTheHighestHeroLevel) {
    // The levels sit on both sides of each step: 7 and 8, 15 and 16, 25 and 26. Level 150 shows
    // that the last band has no upper end within that range.
    const std::pair<int, std::array<const char*, 5>> cases[] = {
        {7, {"x300", "x15", "x600", "x35", "x1200"}},
        {8, {"x500", "x25", "x1000", "x75", "x2000"}},
        {15, {"x500", "x25", "x1000", "x75", "x2000"}},
        {16, {"x750", "x35", "x1500", "x90", "x3000"}},
        {25, {"x750", "x35", "x1500", "x90", "x3000"}},
        {26, {"x1000", "x50", "x2000", "x100", "x4000"}},
        {150, {"x1000", "x50", "x2000", "x100", "x4000"}},
    };
    for (const auto& [level, labels] : cases) {
        SCOPED_TRACE(level);
        heroLevel(level);
        VideoReward& panel = openPanel();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(panel.milestoneAmountLabel[k]->getString(), labels[k]);
    }
}

TEST_F(VideoRewardTest, AClaimPaysOnceStoresItsFlagAndTheNoticesOkUpdatesTheTopBar) {
    heroLevel(10);
    // 12 videos reach milestones 0 and 1, so claiming the second must leave the first one
    // unclaimed and still open.
    setTally(12, "No,No,No,No,No");
    VideoReward& panel = openPanel();
    tap("//milestoneButton[1]");
    // Level 10 falls in the band from 8 to 15, where milestone 1 pays 25: 10 gems at the start +
    // 25 = 35.
    EXPECT_EQ(settings().get(kUserGems), 35);
    EXPECT_EQ(home->gemCount, 35);
    EXPECT_EQ(settings().get(kVideoClaim), "No,Yes,No,No,No");
    // The stored sum and the home's count change at once, but the bar keeps the old number until
    // the notice is confirmed.
    EXPECT_EQ(home->topBar.gemLabel->getString(), "10");
    runFor(0.35);
    EXPECT_FALSE(panel.videoPanel->isVisible());
    EXPECT_EQ(home->notice.notifyTitle->getString(), "Reward Videos");
    EXPECT_EQ(home->notice.notifyText1->getString(), "+25");
    EXPECT_EQ(home->notice.notifyIcon->pictureName(), "icon_gem.png");
    EXPECT_EQ(home->notice.notifyText1->getBMFontFilePath(), "fonts/UGreenFont.fnt");

    tap("//notifyOk");
    runFor(0.3);
    EXPECT_EQ(home->topBar.gemLabel->getString(), "35");
    EXPECT_FLOAT_EQ(home->topBar.gemLabel->getScaleX(), eng::designScale(0.7f, 0.7f).x);
    EXPECT_TRUE(home->menu.mapButton->isEnabled());

    // Opened again, the claimed milestone is stamped and cannot pay twice.
    tap("//rewardButton");
    runFor(0.15);
    EXPECT_FALSE(panel.milestoneButton[1]->isEnabled());
    EXPECT_TRUE(panel.claimedLabel[1]->isVisible());
    EXPECT_TRUE(panel.milestoneButton[0]->isEnabled());
}

struct ResetCase {
    // The clock at the moment the home is built, which is when the daily check runs.
    eng::LocalTime builtAt;
    int tally;
    bool resets;
};

TEST_F(VideoRewardTest, TheTallyStartsAgainFromNineOnTheNextDay) {
    const ResetCase cases[] = {
        {{2025, 3, 15, 8, 59, 0}, 3, false},
        {{2025, 3, 15, 9, 0, 0}, 3, true},
        // With no video counted the old stamp is neither tested nor renewed.
        {{2025, 3, 20, 12, 0, 0}, 0, false},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.builtAt.hour);
        // Set again for each case, since a case that resets writes a new stamp. Against this one,
        // 8:59 on the 15th is a minute short of a full day and 9:00 is exactly enough.
        settings().set(kdayVideo, "9:0:0,14:3:2025");
        setTally(c.tally, "Yes,No,No,No,No");
        // The clock must be set before the home is built, or the check would run against the
        // previous case's time.
        eng::WallClock::set(c.builtAt);
        openPanel();
        EXPECT_EQ(settings().get(kMissionVideo), c.resets ? 0 : c.tally);
        EXPECT_EQ(settings().get(kdayVideo), c.resets ? "9:0:0,15:3:2025" : "9:0:0,14:3:2025");
        EXPECT_EQ(settings().get(kVideoClaim), c.resets ? "No,No,No,No,No" : "Yes,No,No,No,No");
    }
}

TEST_F(VideoRewardTest, AHomeBuiltBeforeNineKeepsTheTallyWhenThePanelOpensAfter) {
    settings().set(kdayVideo, "9:0:0,14:3:2025");
    setTally(3, "No,No,No,No,No");
    eng::WallClock::set({2025, 3, 15, 8, 59, 0});
    home = openHome();
    runTo(0.7);
    // Nine o'clock passes after the home exists. Opening the panel does not repeat the daily
    // check, so the tally of 3 stays until another home is built.
    eng::WallClock::set({2025, 3, 15, 9, 30, 0});
    tap("//rewardButton");
    EXPECT_EQ(settings().get(kMissionVideo), 3);
}

TEST_F(VideoRewardTest, AWatchedVideoIsCreditedCountedAndAnnounced) {
    settings().set(kUserHonors, 600);
    home = openHome();
    runTo(0.7);
    // The test plays the host here: it leaves the amount in the setting, and the frame step
    // collects it once the host answers that the video is complete.
    settings().set(kUserCoinReward, 150);
    director()->stepFrame();
    EXPECT_FALSE(home->honorRewardNotice);  // the host has not finished the video yet

    host->setAnswer("IsComplete", true);
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserHonors), 750);
    // Clearing the amount as it is paid keeps the next frame from crediting the same video again.
    EXPECT_EQ(settings().get(kUserCoinReward), 0);
    EXPECT_EQ(settings().get(kMissionVideo), 1);
    EXPECT_EQ(home->topBar.honorLabel->getString(), "600");
    runFor(0.32);
    EXPECT_EQ(home->notice.notifyText1->getString(), "+150");
    EXPECT_EQ(home->notice.notifyIcon->pictureName(), "icon_honor.png");

    // A second amount waits while the notice is open, then has its own.
    settings().set(kUserCoinReward, 50);
    runFor(0.5);
    EXPECT_EQ(settings().get(kUserHonors), 750);
    tap("//notifyOk");
    runFor(0.3);
    // The bar runs one notice behind the store: it shows 750 from the first video while 750 + 50 =
    // 800 is already stored.
    EXPECT_EQ(home->topBar.honorLabel->getString(), "750");
    EXPECT_EQ(settings().get(kUserHonors), 800);
    EXPECT_EQ(settings().get(kMissionVideo), 2);
}

TEST_F(VideoRewardTest, TheWatchButtonSaysWhyNoVideoStarts) {
    VideoReward& panel = openPanel();
    tap("//videoWatchButton");
    runFor(0.35);
    EXPECT_EQ(home->notice.notifyText1->getString(), "You Need Internet Access");
    EXPECT_EQ(home->notice.notifyText2->getString(), "To Get More Rewards.");
    EXPECT_FALSE(home->notice.notifyCancel->isVisible());
    tap("//notifyOk");
    runFor(0.2);
    EXPECT_TRUE(home->menu.mapButton->isEnabled());

    // Host answers stay in force, so each round gets one check further: first the network, then
    // whether a video is available, then the video itself.
    host->setAnswer("isNetworkConnected", true);
    tap("//rewardButton");
    runFor(0.15);
    tap("//videoWatchButton");
    runFor(0.35);
    EXPECT_EQ(home->notice.notifyText1->getString(), "Not Have Videos Right Now");
    tap("//notifyOk");
    runFor(0.2);

    host->setAnswer("IsVideoRequest", true);
    tap("//rewardButton");
    runFor(0.15);
    tap("//videoWatchButton");
    runFor(0.35);
    EXPECT_TRUE(host->called("ShowRewardVideo"));
    EXPECT_TRUE(home->videoPending);
    EXPECT_FALSE(panel.videoPanel->isVisible());
    // The panel has closed, yet the home's buttons stay off while the video is pending; the frame
    // step gives them back when it ends.
    EXPECT_FALSE(home->menu.mapButton->isEnabled());
    // The video ends without a reward: the buttons come back, no notice, no count.
    host->setAnswer("IsComplete", true);
    director()->stepFrame();
    EXPECT_FALSE(home->videoPending);
    EXPECT_TRUE(home->menu.mapButton->isEnabled());
    EXPECT_EQ(settings().get(kMissionVideo), 0);
}

TEST_F(VideoRewardTest, CancelGivesTheButtonsBack) {
    VideoReward& panel = openPanel();
    tap("//videoCancelButton");
    runFor(0.3);
    EXPECT_FALSE(panel.videoPanel->isVisible());
    expectAt(panel.videoPanel, 0, 0);
    EXPECT_TRUE(home->menu.rewardButton->isEnabled());
}

// The reward button works again at once after Cancel, while the panel still shrinks away.
TEST_F(VideoRewardTest, APanelOpenedAgainWhileItClosesStaysOpen) {
    VideoReward& panel = openPanel();
    tap("//videoCancelButton");
    // Stops partway through the closing, so the second opening meets an animation that is still
    // running.
    runFor(0.1);
    tap("//rewardButton");
    // Long enough for the interrupted closing to have ended, so a hide left over from it would
    // show up in the checks below.
    runFor(0.5);
    EXPECT_TRUE(panel.videoPanel->isVisible());
    EXPECT_TRUE(panel.videoDimmer->isVisible());
    expectAt(panel.videoPanel, 0, 0);
    EXPECT_NEAR(panel.videoPanel->getScaleX(), eng::designScale(1.2f, 1.2f).x, 0.001);
    EXPECT_TRUE(panel.videoWatchButton->isEnabled());
    EXPECT_TRUE(panel.videoTitle->isVisible());
}

TEST_F(VideoRewardTest, WithoutHeroLevelsNoMilestoneCanBeClaimedForNothing) {
    // 30 videos would open all five milestones, so a disabled button here can be put down to the
    // missing amount.
    setTally(30, "No,No,No,No,No");
    removeDatabase();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // home tries to read hero levels from it.
    std::ofstream(dataDir() / "db.db") << "not a database, only text that goes on and on";
    VideoReward& panel = openPanel();
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(panel.milestoneButton[k]->isEnabled());
        EXPECT_EQ(panel.milestoneAmountLabel[k]->getString(), "x0");
    }
}

TEST_F(VideoRewardTest, DamagedOrHugeHostAmountsNeitherPayBelowZeroNorOverflow) {
    // Adding 100 to a balance 10 below the limit would overflow an int; the credit has to stop at
    // INT_MAX.
    settings().set(kUserHonors, INT_MAX - 10);
    host->setAnswer("IsComplete", true);
    home = openHome();
    settings().set(kUserCoinReward, 100);
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserHonors), INT_MAX);

    runFor(0.32);
    // The notice must be closed first, because a further amount waits while one is open and the
    // negative one would not be looked at.
    tap("//notifyOk");
    runFor(0.3);
    // Set by hand in place of a tap on the watch button, so the frame step has a pending video to
    // finish.
    home->videoPending = true;
    settings().set(kUserCoinReward, -40);
    director()->stepFrame();
    EXPECT_FALSE(home->videoPending);
    EXPECT_EQ(settings().get(kUserHonors), INT_MAX);
    // The count of 1 comes from the first video. The amount of -40 ends the pending state like a
    // video without reward: nothing paid, nothing taken, nothing counted.
    EXPECT_EQ(settings().get(kMissionVideo), 1);
}

}  // namespace
