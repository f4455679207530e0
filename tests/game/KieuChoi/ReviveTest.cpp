// The revive offer: the panel and the held fight when a hero falls, the unpaid countdown and its
// lapse, the paid count with half the HP or 30 seconds more (and the fallen up as well), the
// reward taken with its reset, one offer a battle, and the host's bad answers: complete without
// a reward, rewards that are not positive or huge, rewards stored from another thread.
#include <climits>
#include <thread>

#include "QuangCao/RewardCallbacks.h"
#include "engine/host/FakeHost.h"
#include "tests/game/KieuChoi/SkillsFixture.h"

namespace battle_test {
namespace {

// The tests play the offer in real frames against a fake host whose answers they script. openOffer
// brings a fight to the fallen hero and steps one frame, watchVideo clicks and marks the video as
// incomplete, RecoverReward stores the reward setting, and videoEnds lets the next frame settle
// the offer. The order matters: a video that completes before its reward is stored settles as
// unpaid. Outcomes are read back from the battle's state, the panel's labels and the settings.
class ReviveTest : public SkillsTest {
  protected:
    void SetUp() override {
        SkillsTest::SetUp();
        // The offer depends on the host having a video. Without the true answer below, a fallen
        // hero ends the battle instead of opening the panel.
        host = &eng::FakeHost::install();
        host->setAnswer("IsVideoRequest", true);
    }
    ReviveOffer& revive() { return b->revive; }
    // The hero lies beaten: the next check of the fight opens the offer.
    static void fell(NhanVat* h) {
        h->SetHeroHp(0);
        h->setheroActionState(StateKnockedOut);
    }
    void openOffer(int mode) {
        openFight(mode);
        holdEnemies();
        fell(hero());
        director()->stepFrame();
        // A fatal gtest assertion returns from the function it stands in, so this helper has to
        // return void.
        ASSERT_TRUE(b->state.reviveOfferOn);
    }
    // The player starts the video, which plays until the host reports it complete.
    void watchVideo() {
        // Answered before the click, because an earlier case of a loop may have left the answer
        // true, and the frame below would then settle the offer at once.
        host->setAnswer("IsComplete", false);
        revive().RecoverClick();
        director()->stepFrame();
    }
    void videoEnds() { host->setAnswer("IsComplete", true); }
    std::string digit() { return revive().reviveCountLabel->getString(); }
    eng::FakeHost* host = nullptr;
};

TEST_F(ReviveTest, AFallenHeroHoldsTheFightUnderTheOfferAndItsCountdown) {
    openOffer(1);
    EXPECT_TRUE(b->state.battlePaused && b->state.reviveCountdownOn);
    // The counter and the label differ by one at the opening: the state holds 7 while the panel
    // already shows 6.
    EXPECT_EQ(b->state.reviveCount, 7);
    EXPECT_EQ(digit(), "6");
    EXPECT_EQ(revive().reviveLine1Label->getString(), "CONTINUE PLAY");
    EXPECT_EQ(revive().reviveLine2Label->getString(), "WITH 50% HERO HEATH?");
    // The casts give the two labels and the button one pointer type, which the braced list needs.
    for (eng::Node* n : {static_cast<eng::Node*>(revive().continueLabel),
                         static_cast<eng::Node*>(revive().reviveCountLabel),
                         static_cast<eng::Node*>(revive().reviveButton)})
        EXPECT_TRUE(n->isVisible()) << n->getName();
    EXPECT_TRUE(revive().reviveButton->isEnabled());
    EXPECT_FALSE(b->hud.pauseButton->isEnabled());
    for (NhanVat* e : b->state.enemies) {
        // The enemies keep the hero as their target but have no thinking switched on, so none acts
        // against the fallen hero.
        EXPECT_EQ(e->getIdEnemy(), hero()->GetHeroId());
        EXPECT_EQ(e->getAIControl(), ThinkNone);
    }
}

TEST_F(ReviveTest, LeftAloneTheOfferCountsSixToOneAndTheBattleIsLost) {
    // Starts from a nonzero result, so the 0 expected at the end proves that the lapse wrote it.
    settings().set(kUserWinStar, 3);
    openOffer(1);
    for (const char* shown : {"5", "4", "3", "2", "1"}) {
        director()->advanceSeconds(1);
        EXPECT_EQ(digit(), shown);
        EXPECT_FALSE(b->state.reviveDecided);
    }
    // The sixth second: the digits 6 to 1 stand for one second each, and the offer lapses when the
    // 1 runs out.
    director()->advanceSeconds(1);
    EXPECT_TRUE(b->state.reviveDecided);
    EXPECT_EQ(b->state.reviveCount, 0);
    EXPECT_FALSE(revive().reviveButton->isVisible() || revive().continueLabel->isVisible());
    EXPECT_FALSE(revive().reviveCountLabel->isVisible());
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_TRUE(b->state.sceneLocked);  // the result banner plays
}

TEST_F(ReviveTest, APaidVideoGetsTheFallenUpWithHalfTheirHpAfterFourTwoOne) {
    openOffer(1);
    b->skills.combo1Button->setVisible(true);  // shown and enabled, as an offered combo is
    b->skills.combo1Button->setEnabled(true);
    // Switching the buttons off disables the combo button although it was enabled. The end of the
    // test expects the resumed fight to enable it again.
    b->skills.ShowAllButton(false);
    EXPECT_FALSE(b->skills.combo1Button->isEnabled());
    watchVideo();
    director()->advanceSeconds(8);  // the video plays as long as it likes
    // Eight seconds are more than the six of the unpaid countdown, so an offer still undecided
    // here shows that the countdown stands still during the video.
    EXPECT_TRUE(b->state.reviveOfferOn && !b->state.reviveDecided);
    RecoverReward(1);
    videoEnds();
    director()->stepFrame();
    // Taking the reward resets its setting in the same frame, so it cannot be paid again.
    EXPECT_EQ(settings().get(kUserRecoverReward), 0);
    EXPECT_TRUE(b->state.reviveDecided);
    EXPECT_EQ(digit(), "4");
    EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hero()->GetTotalHeroHp() / 2);
    // The label shows half the HP cut to a whole number, while the HP itself keeps its fraction.
    EXPECT_EQ(hero()->hud.hpLabel->getString(),
              std::to_string(static_cast<int>(hero()->GetTotalHeroHp() / 2)));
    EXPECT_EQ(hero()->getheroActionState(), StateStunned);
    EXPECT_EQ(revive().reviveLine1Label->getString(), "In Ready!");
    EXPECT_EQ(revive().reviveLine1Label->getBMFontFilePath(), "fonts/UYellowFont.fnt");
    EXPECT_FALSE(revive().reviveButton->isVisible());
    // The paid count skips 3: the digits 4, 2 and 1 stand for a second each, so play resumes three
    // seconds after the payment.
    director()->advanceSeconds(1);
    EXPECT_EQ(digit(), "2");
    EXPECT_FLOAT_EQ(hero()->hud.hpBar->getPercentage(), 50);
    director()->advanceSeconds(1);
    EXPECT_EQ(digit(), "1");
    EXPECT_TRUE(b->state.battlePaused);
    director()->advanceSeconds(1);
    EXPECT_FALSE(b->state.reviveOfferOn || b->state.battlePaused);
    EXPECT_TRUE(b->hud.pauseButton->isEnabled());
    EXPECT_TRUE(b->skills.combo1Button->isEnabled());
    EXPECT_EQ(hero()->getheroActionState(), StateIdle);
}

// A clock at 0 becomes 30 when the offer adds time. In the half HP offer with two heroes down, 20
// seconds left become 80, while 21 stay 21, so the two last cases mark the limit of the short
// clock.
TEST_F(ReviveTest, APaidOfferAddsTimeByItsKindAndTheClock) {
    struct Case {
        const char* what;
        int mode;
        bool addsTime;
        int timeLeft;
        int fallen;
        int timeAfter;
    };
    const Case cases[] = {
        {"30 more seconds", 3, true, 0, 0, 30},
        {"30 more seconds, a hero down too", 5, true, 0, 1, 30},
        {"half HP, two down, a short clock", 4, false, 20, 2, 80},
        {"half HP, two down, 21 s left", 4, false, 21, 2, 21},
    };
    // Mode 4 needs two heroes, since its cases fell heroes 0 and 1.
    setPair("Zivir", "Kunks");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFight(c.mode);
        holdEnemies();
        b->state.timeLeft = c.timeLeft;
        for (int i = 0; i < c.fallen; ++i) fell(b->state.heroes.at(static_cast<size_t>(i)));
        // Set before RecoverDie, which chooses the second line of the panel by this flag. Calling
        // it directly lets a case fix the kind of offer itself.
        b->state.reviveAddsTime = c.addsTime;
        revive().RecoverDie();
        EXPECT_EQ(revive().reviveLine2Label->getString(),
                  c.addsTime ? "WITH MORE 30 SECOND?" : "WITH 50% HERO HEATH?");
        watchVideo();
        RecoverReward(2);
        videoEnds();
        director()->stepFrame();
        EXPECT_EQ(b->state.timeLeft, c.timeAfter);
        for (int i = 0; i < c.fallen; ++i) {
            NhanVat* h = b->state.heroes.at(static_cast<size_t>(i));
            EXPECT_FLOAT_EQ(h->GetHeroHp(), h->GetTotalHeroHp() / 2) << i;
        }
        // Just past the three seconds of the paid count. The flag for added time has to be cleared
        // together with the offer.
        director()->advanceSeconds(3.1);
        EXPECT_FALSE(b->state.reviveOfferOn || b->state.reviveAddsTime);
    }
}

TEST_F(ReviveTest, ABattleOffersOnceAndASecondFallEndsItAtOnce) {
    openOffer(1);
    watchVideo();
    RecoverReward(1);
    videoEnds();
    // Covers the frame that settles the offer and the three seconds of its count, so the fight
    // runs again before the hero falls a second time.
    director()->advanceSeconds(3.2);
    ASSERT_FALSE(b->state.reviveOfferOn);
    fell(hero());
    director()->stepFrame();
    EXPECT_FALSE(b->state.reviveOfferOn);
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_TRUE(b->state.sceneLocked);
}

TEST_F(ReviveTest, OnlyAPositiveRewardPaysAndItIsTakenWithItsReset) {
    struct Case {
        bool stored;
        int reward;
        bool paid;
    };
    // The first case stores nothing at all. The largest int has to pay like 1, without its size
    // mattering.
    const Case cases[] = {{false, 0, false},
                          {true, -5, false},
                          {true, 0, false},
                          {true, 1, true},
                          {true, INT_MAX, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // Starting from 2 separates the outcomes: an unpaid offer overwrites it with 0, a paid one
        // leaves it alone.
        settings().set(kUserWinStar, 2);
        openOffer(1);
        watchVideo();
        if (c.stored) RecoverReward(c.reward);
        videoEnds();
        director()->stepFrame();
        EXPECT_TRUE(b->state.reviveDecided);
        // The reset happens in the unpaid cases as well, so a stored -5 is cleared too.
        EXPECT_EQ(settings().get(kUserRecoverReward), 0);
        EXPECT_EQ(hero()->GetHeroHp() > 0, c.paid);
        EXPECT_EQ(settings().get(kUserWinStar), c.paid ? 2 : 0);
        // A reward the host stores once the offer is settled stays unpaid.
        RecoverReward(1);
        director()->advanceSeconds(0.5);
        EXPECT_EQ(settings().get(kUserRecoverReward), 1);
        // Left at 1, the setting would give the next case a reward before its own is stored.
        settings().set(kUserRecoverReward, 0);
    }
}

TEST_F(ReviveTest, ARewardStoredFromAnotherThreadWhileTheBattleReadsIsPaidOnce) {
    openOffer(1);
    watchVideo();
    // Stored before the thread starts, so the first frame finds a reward however the two threads
    // are scheduled.
    RecoverReward(1);
    videoEnds();
    std::thread hostThread([] {
        for (int i = 0; i < 2000; ++i) RecoverReward(1);
    });
    for (int i = 0; i < 30; ++i) director()->stepFrame();
    // Joined before anything is checked, so the setting read below no longer changes.
    hostThread.join();
    EXPECT_TRUE(b->state.reviveDecided);
    EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hero()->GetTotalHeroHp() / 2);
    const int left = settings().get(kUserRecoverReward);
    // Each store overwrites the value instead of adding to it. What remains is 0 if the last store
    // came before the reward was taken, and 1 if one came after.
    EXPECT_TRUE(left == 0 || left == 1) << left;
    director()->advanceSeconds(3);
    EXPECT_FALSE(b->state.reviveOfferOn);
    // The HP is still exactly half once the count is over, so the later stores paid nothing more.
    EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hero()->GetTotalHeroHp() / 2);
}

}  // namespace
}  // namespace battle_test
