// What the end of the reveal offers and where the screen leads: the x2 offer and its video, the
// automatic doubling, the doubling paid at most once, the random-item draw with its rarities, the
// close button around the draw and the notice, the rate prompt, and the close button by mode.
#include "KetThuc/Draws.h"
#include "QuangCao/RewardCallbacks.h"
#include "common/ItemRules.h"
#include "engine/host/FakeHost.h"
#include "engine/host/FakeRateKit.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/services/Audio.h"
#include "tests/game/KetThuc/ResultsFixture.h"

namespace {

using results_test::ResultsTest;

// The fake host stands in for the platform: it answers the game's questions as a test sets them
// and logs the calls. The registered callbacks give the video's result, fired by a test, a way
// back into the game.
class OffersTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        host = &eng::FakeHost::install();
        RegisterRewardCallbacks();
    }
    // Points at the installed fake and does not own it. Each SetUp sets it again, and answers have
    // to be given anew after that.
    eng::FakeHost* host = nullptr;
};

TEST_F(OffersTest, TheOfferAnswersOnlyOnceShownAndItsVideoDoublesTheRewardOnce) {
    host->setAnswer("IsVideoRequest", true);
    // A free-map loss in chapter IV, where a loss can pay the gem bonus (draw 7).
    settings().set(kUserLastFreeMap, 46);
    // A loss pays half of the map's honors, in whole numbers, on top of the 600 the player starts
    // with. Doubling adds the same half again, along with the gem bonus of 2 that takes the gems
    // from 12 to 14.
    const int half = map(46).MoneyDrop / 2;
    KetThuc* scene = open(5, 0, {7});
    EXPECT_EQ(settings().get(kUserHonors), 600 + half);
    EXPECT_EQ(settings().get(kUserGems), 12);
    runTo(0.6);
    tap(scene->watchButton);
    // The button is already in the scene at 0.6 s but not yet offered, so the tap must start no
    // video.
    EXPECT_FALSE(host->called("ShowDoubleVideo"));

    runTo(1.6);
    EXPECT_TRUE(scene->watchButton->isEnabled());
    EXPECT_EQ(scene->watchLabel->getOpacity(), 255);
    tap(scene->watchButton);
    EXPECT_TRUE(host->called("ShowDoubleVideo"));
    // Asking for the video changes nothing by itself: the offer stays until the platform reports
    // that the reward was earned.
    director()->stepFrames(5);
    EXPECT_TRUE(scene->watchButton->isVisible());

    eng::NativeCallbacks::fire("DoubleReward", 1);
    director()->stepFrame();
    // The scene picks the credit up on the next frame and sets it back to 0, so a later battle
    // cannot use it again.
    EXPECT_EQ(settings().get(kUserDoubleReward), 0);
    EXPECT_FALSE(scene->watchButton->isVisible());
    EXPECT_FALSE(scene->videoIcon->isVisible());
    runTo(2.2);
    EXPECT_EQ(scene->notice.notifyText1->getString(), "Get x2 Reward Success.");
    // The notice is up but nothing has been paid: the second half comes with its OK.
    EXPECT_EQ(settings().get(kUserHonors), 600 + half);
    tap(scene->notice.notifyOk);
    EXPECT_EQ(settings().get(kUserHonors), 600 + 2 * half);
    EXPECT_EQ(settings().get(kUserGems), 14);
    runTo(2.6);
    EXPECT_EQ(scene->honorBonusLabel->getOpacity(), 255);
    // Both handlers are called directly, past the buttons that are now hidden, to show that the
    // scene itself refuses a second payment.
    scene->doubleReward();
    scene->okMessClick();
    EXPECT_EQ(settings().get(kUserHonors), 600 + 2 * half);
    EXPECT_EQ(settings().get(kUserGems), 14);
}

TEST_F(OffersTest, ThePermanentDoublingIsPaidWithTheResultShownAtTheEndOfTheRevealAndStays) {
    host->setAnswer("IsVideoRequest", true);
    // A value of 100 is the lasting doubling. Unlike the single credit of 1, which a battle uses
    // up, it is still 100 at the end.
    settings().set(kUserDoubleReward, 100);
    KetThuc* scene = open(5, 0, {0});
    // The doubled sum is in the settings as soon as the screen opens. The reveal shows the bonus
    // label later and must not pay again.
    EXPECT_EQ(settings().get(kUserHonors), 650);
    runTo(1.28);
    EXPECT_EQ(scene->honorBonusLabel->getOpacity(), 0);
    runTo(1.6);
    EXPECT_EQ(scene->honorBonusLabel->getOpacity(), 255);
    EXPECT_EQ(settings().get(kUserHonors), 650);
    EXPECT_EQ(settings().get(kUserDoubleReward), 100);
    EXPECT_FALSE(scene->watchButton->isEnabled());
    EXPECT_EQ(scene->watchLabel->getOpacity(), 0);
}

TEST_F(OffersTest, NoOfferInTheTutorialWithoutAVideoOrOutsideTheMapBattles) {
    struct Case {
        const char* what;
        int mode, tutorial;
        bool video;
        std::initializer_list<double> draws;
    };
    const Case cases[] = {
        {"in the tutorial", 5, 4, true, {0, 0}},
        {"without a video", 1, 0, false, {0, 0}},
        {"a team battle", 8, 0, true, {0, 0}},
        {"a boss fight", 9, 0, true, {99}},
        {"survival", 6, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        settings().set(kUserTutorial, c.tutorial);
        settings().set(kUserDoubleReward, c.mode == 9 ? 100 : 0);
        host->setAnswer("IsVideoRequest", c.video);
        // Opens the battle and takes the honors straight afterwards as the measure for the end of
        // the reveal. The scene pointer is dropped inside the lambda, so it is fetched again from
        // the director.
        const int honors = [&] {
            open(c.mode, 3, c.draws);
            return settings().get(kUserHonors);
        }();
        KetThuc* scene = dynamic_cast<KetThuc*>(director()->runningScene());
        runTo(1.8);
        EXPECT_FALSE(scene->watchButton->isEnabled());
        EXPECT_EQ(scene->watchLabel->getOpacity(), 0);
        // The boss fight runs with the lasting doubling set, so this also shows that no bonus is
        // added there later in the reveal.
        EXPECT_EQ(settings().get(kUserHonors), honors);
        TearDown();
    }
}

TEST(RandomDrawRarity, DrawsRarityAsTheOddsSay) {
    struct Case {
        std::initializer_list<double> draws;
        const char* rarity;
    };
    // The first draw gives White for 0 and Green for 1, while 2 goes on to a second draw. There 0
    // is Green, 2 is Gold and 1 goes on to a third, where 1 is Pink and the rest Gold.
    const Case cases[] = {
        {{0}, "White"},      {{1}, "Green"},      {{2, 0}, "Green"},   {{2, 2}, "Gold"},
        {{2, 1, 1}, "Pink"}, {{2, 1, 0}, "Gold"}, {{2, 1, 2}, "Gold"},
    };
    for (const Case& c : cases) {
        eng::Random::reset();
        eng::Random::script(c.draws);
        EXPECT_EQ(drawRarity(), c.rarity);
        // The number of draws counts as much as the result: one too many or too few would shift
        // every later value in a longer script.
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
    }
    // A plain TEST has no fixture to clean up after it, so the generator is reset here for the
    // tests that follow.
    eng::Random::reset();
}

TEST_F(OffersTest, TheDrawFlickersToTheItemKeptWithTheResultAndThenLetsThePlayerGo) {
    settings().set(kUserLastStoryMap, 15);
    // First drop (the chapter-end draw), no second drop, no gems, then the item: Pink, Glove.
    KetThuc* scene = open(1, 3, {1, 0, 0, 2, 1, 1, 5});
    ASSERT_TRUE(scene->randomItemToken);
    // The item is in the database as soon as the screen opens: 2, 1, 1 made it Pink and 5 a Glove.
    // The draw the player taps later just reveals it.
    EXPECT_EQ(newItems(), std::vector<std::string>{"PinkGlove1Sao"});
    runTo(1.25);
    EXPECT_TRUE(scene->closeButton->isEnabled());
    runTo(1.5);
    // The close button, usable at 1.25 s, is shut once the draw is offered, so the player sees the
    // item before leaving.
    EXPECT_FALSE(scene->closeButton->isEnabled());
    EXPECT_TRUE(scene->randomButton->isEnabled());
    EXPECT_TRUE(scene->randomItemSprite->isVisible());

    // Cleared so that the empty log further down proves the flicker takes nothing from the
    // generator. The result was settled before the tap.
    eng::Random::clearLog();
    tap(scene->randomButton);
    EXPECT_FALSE(scene->randomButton->isVisible());
    const eng::Micros tapped = director()->now();
    // Steps whole frames until s seconds after the tap. Time does not run back, so the calls need
    // rising values.
    auto at = [&](double s) {
        while (director()->now() < tapped + eng::toMicros(s)) director()->stepFrame();
    };
    at(0.5);
    EXPECT_NE(scene->randomItemSprite->pictureName(), "RandomItem.png");
    at(1.75);
    // The flicker settles between 1.75 s and 1.85 s. Until then the picture must not give the item
    // away.
    EXPECT_NE(scene->randomItemSprite->pictureName(), "PinkGlove1Sao.png");
    at(1.85);
    EXPECT_EQ(scene->randomItemSprite->pictureName(), "PinkGlove1Sao.png");
    EXPECT_TRUE(eng::Random::log().empty());
    at(4.5);
    EXPECT_FALSE(scene->closeButton->isEnabled());
    at(4.65);
    EXPECT_TRUE(scene->closeButton->isEnabled());
    EXPECT_FALSE(scene->randomItemSprite->isVisible());
    at(5);
    EXPECT_FALSE(scene->randomPanel->isVisible());
    // The reveal must not write the item a second time.
    EXPECT_EQ(newItems().size(), 1u);
    const DataItem item = read(&DuLieu::GetDataItem).back();
    EXPECT_EQ(item.AtkAdd, 10);
    EXPECT_EQ(item.HpAdd, 50);
}

// The arena's token takes its difficulty's star, which every level-up raises; the item it draws
// must still be one the inventory lists.
TEST_F(OffersTest, TheArenasTokenKeepsToTheStarsADrawnItemCanHave) {
    struct Case {
        const char* what;
        int arena;
        // Null leaves the arena as the database was seeded.
        const char* setup;
        int star;
    };
    // The star is held between 1 and 5: a stored 8 gives 5 and a stored 0 gives 1, while the
    // seeded 1 and 4 pass unchanged.
    const Case cases[] = {
        {"Normal as seeded", 1, nullptr, 1},
        {"Legend as seeded", 3, nullptr, 4},
        {"Normal levelled up past star 5", 1, "UPDATE DataArena SET ItemsDropLv = 8 WHERE ID = 1",
         5},
        {"a damaged star of 0", 1, "UPDATE DataArena SET ItemsDropLv = 0 WHERE ID = 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.setup) sql(c.setup);
        settings().set(kUserLastArenaMap, c.arena);
        // All eight beaten: the drop hits, no gems; the token's item White, Armor.
        KetThuc* scene = open(7, 7, {1, 0, 0, 0});
        ASSERT_TRUE(scene->randomItemToken);
        EXPECT_EQ(scene->tokenStar, c.star);
        // The token's picture must use the held star as well, or it would promise another item
        // than the one drawn.
        EXPECT_EQ(scene->dropItem1->pictureName(),
                  "RandomItem" + std::to_string(c.star) + "Sao.png");
        runTo(1.6);
        tap(scene->randomButton);
        runTo(4);
        const DataItem item = read(&DuLieu::GetDataItem).back();
        EXPECT_EQ(item.ItemName, "WhiteArmor" + std::to_string(c.star) + "Sao");
        // No group means the inventory has no place for the item, so the player would own
        // something that is not listed.
        EXPECT_TRUE(itemListGroup(item).has_value());
        TearDown();
    }
}

TEST_F(OffersTest, ACreditDuringTheDrawKeepsTheCloseButtonShutAndGivesTheDrawBack) {
    host->setAnswer("IsVideoRequest", true);
    settings().set(kUserLastFreeMap, 15);
    KetThuc* scene = open(5, 3, {1, 0, 0});
    runTo(1.6);
    ASSERT_TRUE(scene->randomButton->isEnabled());
    tap(scene->watchButton);
    // The credit is written straight into the settings, in place of the platform's callback. The
    // scene finds it on the next frame.
    settings().set(kUserDoubleReward, 1);
    director()->stepFrame();
    EXPECT_FALSE(scene->randomButton->isEnabled());
    runTo(2.2);
    tap(scene->notice.notifyOk);
    // The OK gives back what was held before the notice, not every button: the draw is still open,
    // so its button returns and the close button stays shut.
    EXPECT_FALSE(scene->closeButton->isEnabled());
    EXPECT_TRUE(scene->randomButton->isEnabled());
    // The map's 120 honors, paid twice.
    EXPECT_EQ(settings().get(kUserHonors), 840);
}

// A notice holds the screen's buttons until its OK: the new skill's over the x2 offer, and the
// doubling's while the random-item draw ends under it, whose end used to let the close through.
TEST_F(OffersTest, ANoticeHoldsTheScreensButtonsUntilItsOk) {
    host->setAnswer("IsVideoRequest", true);
    // 100 short of level 10: the win opens the first form.
    sql("UPDATE DataHero SET HeroLv = 9, HeroTotalExp = 100 WHERE HeroName = 'Zivir'");
    KetThuc* scene = open(1, 3, {0, 0});
    runTo(1.7);
    ASSERT_EQ(scene->notice.notifyText1->getString(), "Your Hero Have New Skill.");
    ASSERT_TRUE(scene->notice.notifyOk->isEnabled());
    EXPECT_FALSE(scene->closeButton->isEnabled());
    // The offer has come up under the notice by now, but it must wait for the OK like the close
    // button.
    EXPECT_FALSE(scene->watchButton->isEnabled());
    tap(scene->notice.notifyOk);
    EXPECT_TRUE(scene->closeButton->isEnabled());
    EXPECT_TRUE(scene->watchButton->isEnabled());

    // The second half starts from a fresh battle. SetUp installs the host again, which is why the
    // video's answer is set once more.
    SetUp();
    host->setAnswer("IsVideoRequest", true);
    settings().set(kUserLastFreeMap, 15);
    scene = open(5, 3, {1, 0, 0});
    runTo(1.6);
    tap(scene->randomButton);
    tap(scene->watchButton);
    settings().set(kUserDoubleReward, 1);
    director()->stepFrame();
    // The draw was tapped at 1.6 s and is over within 5 s, so it ends here with the doubling's
    // notice still open.
    runTo(6.6);
    ASSERT_FALSE(scene->randomPanel->isVisible());
    // The end of the draw would normally free the close button, so it has to look at the open
    // notice first. Otherwise the player could leave with the second 120 honors unpaid.
    EXPECT_FALSE(scene->closeButton->isEnabled());
    EXPECT_EQ(settings().get(kUserHonors), 720);
    tap(scene->notice.notifyOk);
    EXPECT_TRUE(scene->closeButton->isEnabled());
    EXPECT_EQ(settings().get(kUserHonors), 840);
}

TEST_F(OffersTest, TheRatePromptIsArmedOnEnteringAndShownOnlyAfterAWin) {
    struct Case {
        const char* what;
        // A vote of 1 means the player may still be asked, 0 that the game has been rated.
        int vote, winStar;
        // The FreeUnlock value of map 7, where "No" means the map is open.
        const char* map7;
        std::initializer_list<double> draws;  // the battle's, then the arming draw
        bool armed, shown, fullScreenAd;
    };
    // The arming draw hits on 2 and misses on 1. It is made only when the vote and the seventh map
    // allow a prompt, so the last two cases list just the battle's own draws.
    const Case cases[] = {
        {"armed and won", 1, 3, "No", {0, 0, 2}, true, true, false},
        {"armed but lost", 1, 0, "No", {0, 2}, true, false, false},
        {"the one chance in three missed", 1, 3, "No", {0, 0, 1}, false, false, true},
        {"rated already", 0, 3, "No", {0, 0}, false, false, true},
        {"the seventh free map still shut", 1, 3, "Yes", {0, 0}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        eng::FakeRateKit& kit = eng::FakeRateKit::install();
        settings().set(kUserVote, c.vote);
        settings().set(kUserShowAd, true);
        sql(std::string("UPDATE DataMap SET FreeUnlock = '") + c.map7 + "' WHERE ID = 7");
        KetThuc* scene = open(1, c.winStar, c.draws);
        // Shows that no arming draw is made where none is due, and that one is made where it is.
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
        EXPECT_EQ(scene->ratePromptArmed, c.armed);
        // The prompt and the full-screen ad exclude each other, and the choice is made on
        // entering: an armed prompt holds the ad back even when the battle was lost.
        EXPECT_EQ(host->called("ShowFullscreenAd"), c.fullScreenAd);
        runTo(1.5);
        size_t shows = 0;
        for (const auto& call : kit.log()) shows += call.call == "show";
        EXPECT_EQ(shows, c.shown ? 1u : 0u);
        // Arming already calls the kit, so its log has entries after a loss too, though none of
        // them is a show.
        EXPECT_EQ(!kit.log().empty(), c.armed);
        TearDown();
    }
}

TEST_F(OffersTest, RatingTheGameStopsThePromptForGood) {
    eng::FakeRateKit& kit = eng::FakeRateKit::install();
    settings().set(kUserVote, 1);
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 7");
    open(1, 3, {0, 0, 2});
    runTo(1.5);
    kit.deliver(eng::RateAnswer::RemindLater);
    // The kit's answer is taken up on the next frame. A reminder for later leaves the vote at 1,
    // and just the rating sets it to 0.
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserVote), 1);
    kit.deliver(eng::RateAnswer::Rated);
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserVote), 0);
}

TEST_F(ResultsTest, TheCloseButtonLeadsToTheModesScreen) {
    struct Case {
        int mode, tutorial;
        std::initializer_list<double> draws;
        const char* next;
        int modeAfter;
    };
    // Modes 9 and 14 and the tutorial's map battle lead home and set the mode back to 0, while
    // survival goes home and keeps its 6. A mode without a screen of its own, such as -3, is
    // treated like the story and left as it stands.
    const Case cases[] = {
        {0, 0, {0, 0}, "CotTruyen", 0},   {1, 0, {0, 0}, "CotTruyen", 1},
        {4, 0, {0, 0}, "CotTruyen", 4},   {5, 0, {0, 0}, "DauThuong", 5},
        {5, 4, {0, 0}, "TrangChu", 0},    {6, 0, {}, "TrangChu", 6},
        {7, 0, {0, 0}, "DauTruong", 7},   {8, 0, {0, 0}, "DauDoiLoad", 8},
        {9, 0, {99}, "TrangChu", 0},      {14, 0, {99}, "TrangChu", 0},
        {-3, 0, {0, 0}, "CotTruyen", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        settings().set(kUserTutorial, c.tutorial);
        settings().set(kUserMusic, true);
        KetThuc* scene = open(c.mode, 3, c.draws);
        runTo(1.7);
        // Checked before the tap, so that the same check afterwards ties the sound to the button.
        EXPECT_FALSE(eng::Audio::shared().played("Select.mp3"));
        tap(scene->closeButton);
        EXPECT_EQ(sceneClass(), c.next);
        EXPECT_EQ(settings().get(kUserModeGame), c.modeAfter);
        EXPECT_TRUE(eng::Audio::shared().played("Select.mp3"));
        TearDown();
    }
}

}  // namespace
