// The home scene's spine: what building reads, the top bar's entrance and its counts, the
// music, the tutorial overlay and its times, the advertisements asked for on entering, the back
// key, leaving the screen and the rate prompt's answer.
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

TEST_F(HomeTest, BuildingReadsTheSettingsAndTablesAndTheTopBarSlidesIn) {
    // Everything is stored before openHome. The large and the negative balance show that neither
    // is shortened or clamped on its way to the home and the labels.
    settings().set(kUserGems, 1234567);
    settings().set(kUserHonors, -50);
    settings().set(kUserReward, 3);
    sql("UPDATE DataHero SET HeroLv = 37 WHERE ID = 5");
    TrangChu* home = openHome();

    EXPECT_EQ(home->gemCount, 1234567);
    EXPECT_EQ(home->honorCount, -50);
    EXPECT_EQ(home->rewardDays, 3);
    EXPECT_EQ(home->nowStamp, "9:5:7,27:12:2026");
    EXPECT_EQ(home->highestHeroLevel, 37);
    EXPECT_EQ(home->mapRows.size(), 165u);
    EXPECT_EQ(home->heroRows.size(), 17u);
    EXPECT_EQ(home->expRows.size(), 6u);

    // Before the entrance has run nothing of the bar is seen: transparent, above the screen.
    const HomeTopBar& bar = home->topBar;
    // The bottom band is left out of this list, as its resting place lies below the centre; the
    // checks after the entrance cover it.
    for (const eng::Node* piece : std::initializer_list<const eng::Node*>{
             bar.titleBarLeft, bar.gemLabel, bar.honorLabel, bar.topBand}) {
        EXPECT_LT(piece->getOpacity(), 255);
        EXPECT_GT(piece->getPositionY(), eng::designPoint(0, 384).y);
    }
    // The time counts from the home's entry, and by 0.32 s each piece must stand at its final
    // place with full opacity.
    runTo(0.32);
    expectAt(bar.gemLabel, -500, 353);
    expectAt(bar.honorLabel, 290, 353);
    expectAt(bar.topBand, 0, 265);
    expectAt(bar.titleLine2, 0, 315);
    expectAt(bar.bottomBand, 0, -290);
    EXPECT_EQ(bar.gemLabel->getOpacity(), 255);
    EXPECT_EQ(bar.bottomBand->getOpacity(), 255);
    // Large and negative balances are written as they stand, from the label's left edge.
    EXPECT_EQ(bar.gemLabel->getString(), "1234567");
    EXPECT_EQ(bar.honorLabel->getString(), "-50");
    EXPECT_EQ(bar.gemLabel->getAnchorPoint(), eng::Vec2(0, 0.5f));
    // The right piece is the left one mirrored: its horizontal scale is negative while the
    // vertical scales are equal.
    EXPECT_LT(bar.titleBarRight->getScaleX(), 0);
    EXPECT_EQ(bar.titleBarRight->getScaleY(), bar.titleBarLeft->getScaleY());
}

TEST_F(HomeTest, ADatabaseThatDoesNotOpenLeavesTheListsEmptyAndTheLevelAtZero) {
    removeDatabase();
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before the home tries to read it. A file that exists but is no database is a different case
    // from a missing one.
    std::ofstream(dataDir() / "db.db") << "not a database, only text that goes on and on";
    TrangChu* home = openHome();
    EXPECT_TRUE(home->heroRows.empty());
    EXPECT_TRUE(home->mapRows.empty());
    EXPECT_EQ(home->highestHeroLevel, 0);
    runTo(1.6);
    // The menu's timed steps must not depend on the tables, or a damaged file would leave the
    // player on a home with dead buttons.
    EXPECT_TRUE(home->menu.mapButton->isEnabled());
}

TEST_F(HomeTest, MusicLoopsOnlyWhileSoundIsOn) {
    eng::Audio& audio = eng::Audio::shared();
    openHome();
    // The fixture has switched sound off, and two seconds cover the entrance and the menu's steps,
    // so a sound started late would show in the log too.
    runTo(2);
    EXPECT_TRUE(audio.log().empty());

    settings().set(kUserMusic, true);
    openHome();
    EXPECT_EQ(audio.music().name, "BgSound.mp3");
    EXPECT_TRUE(audio.music().loop);
    EXPECT_EQ(audio.music().status, eng::Audio::MusicStatus::Playing);
}

TEST_F(HomeTest, TheTutorialOverlayPointsAtTheHeroButtonOnceTheMainMenuIsIn) {
    settings().set(kUserTutorial, 4);
    // A bonus is made due on purpose; otherwise the hidden reward panel at the end of this test
    // would prove nothing.
    settings().set(kUserReward, 3);
    TrangChu* home = openHome();
    HomeTutorial& tutorial = home->tutorial;
    // The overlay's nodes are null when it is not built, so the test has to stop here rather than
    // read through them.
    ASSERT_NE(tutorial.tutorialStrip, nullptr);
    EXPECT_EQ(tutorial.tutorialStrip->getColor(), (eng::Color3B{200, 200, 200}));
    EXPECT_FALSE(tutorial.tutorialLabel->isVisible());

    // The two times bracket the start of the overlay: still hidden at 1.18 s, shown at 1.25 s. The
    // same is done below for the change of text, between 3.38 s and 3.45 s.
    runTo(1.18);
    EXPECT_FALSE(home->notice.notifyDimmer->isVisible());
    runTo(1.25);
    EXPECT_TRUE(home->notice.notifyDimmer->isVisible());
    runTo(1.52);
    EXPECT_EQ(home->notice.notifyDimmer->getOpacity(), 200);
    EXPECT_FLOAT_EQ(tutorial.tutorialStrip->getScaleY(), eng::designScale(1, 1).y);
    EXPECT_TRUE(tutorial.tutorialLabel->isVisible());
    EXPECT_EQ(tutorial.tutorialLabel->getString(), "Now You Can Upgrade Your Hero.");

    runTo(3.38);
    EXPECT_EQ(tutorial.tutorialLabel->getString(), "Now You Can Upgrade Your Hero.");
    runTo(3.45);
    EXPECT_EQ(tutorial.tutorialLabel->getString(), "Tap Here To Show Hero Info.");
    EXPECT_EQ(tutorial.tutorialHighlight->pictureName(), "bt_NhanVat.png");
    expectAt(tutorial.tutorialHighlight, 330, -95);
    expectAt(tutorial.tutorialHand, 350, -110);
    // The highlight and the hand only point; the button itself has to work, as tapping it is what
    // moves the tutorial on.
    EXPECT_TRUE(home->menu.characterButton->isEnabled());
    runTo(4);
    EXPECT_EQ(tutorial.tutorialHand->getOpacity(), 255);
    // The hand is caught while larger than its 1.2 scale, which shows that it is animated and not
    // just placed.
    EXPECT_GT(tutorial.tutorialHand->getScaleX(), eng::designScale(1.2f, 1.2f).x);
    // The tutorial has the daily bonus wait.
    EXPECT_FALSE(home->dailyBonus.rewardPanel->isVisible());
}

TEST_F(HomeTest, TheOverlayIsBuiltOnlyForTheFirstBattleAndTheStepsAfterIt) {
    for (int step : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(step);
        settings().set(kUserTutorial, step);
        TrangChu* home = openHome();
        // Steps 1, 4 and 7 build the overlay, while 0, 2 and 3 leave the pointer null. The path
        // lookup after this checks that the scene tree agrees with the pointer.
        EXPECT_EQ(home->tutorial.tutorialStrip != nullptr, step == 1 || step > 3);
        EXPECT_EQ(eng::testing::findNode("//tutorialHand").node != nullptr, step == 1 || step > 3);
    }
}

struct AdCase {
    bool showAd;
    int tutorial;
    bool asks;
};

TEST_F(HomeTest, EnteringAsksForAdvertisementsOnlyWhenAllowedAndTheTutorialIsOver) {
    // Each of the first two rows fails one condition alone: advertisements switched off with no
    // tutorial, then allowed during step 4. Only the third meets both.
    const AdCase cases[] = {{false, 0, false}, {true, 4, false}, {true, 0, true}};
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.showAd);
        SCOPED_TRACE(c.tutorial);
        settings().set(kUserShowAd, c.showAd);
        settings().set(kUserTutorial, c.tutorial);
        // The host's log outlives a home, so calls left from an earlier round would count for this
        // one.
        host->clearLog();
        openHome();
        for (const char* method : {"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest",
                                   "loadRewardedVideoAd", "loadBannerBot"})
            EXPECT_EQ(host->called(method), c.asks) << method;
    }
}

TEST_F(HomeTest, TheBackKeyEndsTheGameEvenOverAPopupAndOtherKeysDoNothing) {
    TrangChu* home = openHome();
    // The reward button belongs to the side buttons, which work only from about 0.6 s; an earlier
    // tap would not open the panel.
    runTo(0.7);
    director()->eventDispatcher().queueKey(eng::KeyCode::Other);
    director()->stepFrame();
    EXPECT_FALSE(director()->hasEnded());

    tap("//rewardButton");
    runFor(0.2);
    ASSERT_TRUE(home->videoReward.videoPanel->isVisible());
    // The answer is set before the key is queued, because the key's handling asks the host about
    // the banner on its way to ending the game.
    host->setAnswer("IsShowBanner", true);
    director()->eventDispatcher().queueKey(eng::KeyCode::Back);
    director()->stepFrame();
    EXPECT_TRUE(host->called("IsShowBanner"));
    EXPECT_TRUE(director()->hasEnded());
}

TEST_F(HomeTest, LeavingDropsWhatIsQueuedForTheMainThread) {
    openHome();
    bool ran = false;
    // Queued before the scene is replaced, with no frame between, so that it is still waiting when
    // the home leaves. A frame in between could run it and hide what is tested.
    director()->runOnMainThread([&ran] { ran = true; });
    director()->replaceScene(eng::Scene::create());
    director()->stepFrame();
    EXPECT_FALSE(ran);
}

TEST_F(HomeTest, ARatingEndsTheRatePromptsOffer) {
    settings().set(kUserVote, 1);
    TrangChu* home = openHome();
    // Declining must leave the offer at 1, so the home may ask again; only a rating sets both the
    // stored vote and the home's copy to 0.
    home->onDeclined();
    EXPECT_EQ(settings().get(kUserVote), 1);
    home->onRated();
    EXPECT_EQ(home->voteState, 0);
    EXPECT_EQ(settings().get(kUserVote), 0);
}

}  // namespace
