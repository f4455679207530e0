// The home notice's OK and Cancel: a reward's OK pulses the top bar's count, and while the rate
// prompt may still come (kUserVote exactly 1) the first answer ends that offer instead.
#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

// The tests drive a notice in two steps: a reward or a direct showNotify opens it, then answer
// taps a button and runs its closing.
class NoticesTest : public HomeTest {
  protected:
    // A watched video of that many honors, credited and its notice grown open.
    void creditVideo(int honors) {
        // The host reports a finished video for one frame only. Left at true, the frames that open
        // the notice could find a finished video again.
        host->setAnswer("IsComplete", true);
        settings().set(kUserCoinReward, honors);
        director()->stepFrame();
        host->setAnswer("IsComplete", false);
        runFor(0.32);
    }
    void answer(const char* button) {
        // The log is cleared first, so that played() afterwards speaks of this answer alone.
        eng::Audio::shared().clearLog();
        tap(std::string("//") + button);
        runFor(0.3);
    }
};

TEST_F(NoticesTest, WhileTheRatePromptMayComeTheFirstOkEndsItInsteadOfPulsing) {
    settings().set(kUserVote, 1);
    settings().set(kUserMusic, true);
    TrangChu* home = openHome();
    runTo(0.7);
    creditVideo(150);
    answer("notifyOk");
    EXPECT_EQ(settings().get(kUserVote), 0);
    EXPECT_EQ(home->voteState, 0);
    EXPECT_TRUE(played("BtClick.mp3"));
    EXPECT_FALSE(played("Collect.mp3"));
    // The honors are credited and stored at once, 600 + 150 = 750, but the label changes only with
    // the pulse, which the vote path skips.
    EXPECT_EQ(home->topBar.honorLabel->getString(), "600");
    EXPECT_EQ(settings().get(kUserHonors), 750);

    creditVideo(50);
    answer("notifyOk");
    EXPECT_TRUE(played("Collect.mp3"));
    // The next pulse catches up with both rewards: 750 + 50 = 800.
    EXPECT_EQ(home->topBar.honorLabel->getString(), "800");
    EXPECT_TRUE(home->menu.mapButton->isEnabled());
}

TEST_F(NoticesTest, ACancelEndsTheOfferButKeepsTheScreensCopy) {
    settings().set(kUserVote, 1);
    TrangChu* home = openHome();
    runTo(0.7);
    home->notice.notifyText1->setString("Not Enough Gems");
    home->showNotify(true);
    runFor(0.32);
    answer("notifyCancel");
    EXPECT_EQ(settings().get(kUserVote), 0);
    // Cancel clears only the stored vote, so the two values differ until another answer or a new
    // home.
    EXPECT_EQ(home->voteState, 1);
    // So the next reward's OK still takes the vote path.
    creditVideo(150);
    answer("notifyOk");
    EXPECT_EQ(home->topBar.honorLabel->getString(), "600");
}

TEST_F(NoticesTest, AnyOtherVoteIsLeftAloneAndRewardsPulse) {
    settings().set(kUserVote, 2);
    TrangChu* home = openHome();
    runTo(0.7);
    creditVideo(150);
    answer("notifyOk");
    EXPECT_EQ(settings().get(kUserVote), 2);
    EXPECT_EQ(home->topBar.honorLabel->getString(), "750");
    // By now the pulse is over, and the label must be back at its resting scale of 0.7.
    EXPECT_FLOAT_EQ(home->topBar.honorLabel->getScaleY(), eng::designScale(0.7f, 0.7f).y);
    home->notice.notifyText1->setString("A question");
    home->showNotify(true);
    runFor(0.32);
    answer("notifyCancel");
    EXPECT_EQ(settings().get(kUserVote), 2);
}

TEST_F(NoticesTest, TheTextAfterAGemNoticeIsYellowAgain) {
    TrangChu* home = openHome();
    runTo(0.7);
    // The flag is set before showNotify, which picks the notice's font by it. The second notice
    // must set its own font, or the green would stay.
    home->gemRewardNotice = true;
    home->showNotify(true);
    runFor(0.32);
    EXPECT_EQ(home->notice.notifyText1->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    answer("notifyOk");
    home->noInternetNotice = true;
    home->showNotify(true);
    runFor(0.32);
    EXPECT_EQ(home->notice.notifyText1->getBMFontFilePath(), "fonts/UYellowFont.fnt");
    answer("notifyOk");
    EXPECT_FALSE(home->noInternetNotice);
}

}  // namespace
