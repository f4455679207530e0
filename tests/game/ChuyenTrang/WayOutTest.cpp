// Where the loading scene leads and when: the results after a battle (with the menu music when
// sound is on), the battle layer or the team battle before one, nowhere for mode 0; the
// blinking "Loading...", the background's zoom, and the ads prepared on entering.
#include <string>

#include "DauDoi/DauDoi.h"
#include "KetThuc/KetThuc.h"
#include "engine/host/FakeHost.h"
#include "engine/services/Audio.h"
#include "tests/game/ChuyenTrang/LoadingFixture.h"

namespace {

using loading_test::LoadingTest;

// Deadlines are checked in pairs, this much before and this much after, so a change is pinned to a
// window of a tenth of a second.
constexpr double kMargin = 0.05;  // a few frames either side of a deadline

// One opening of the scene and the way out expected of it. The flag ended goes to open() and parts
// the roads to the results from the roads into a battle; leavesAt is in seconds from the opening.
struct RoadCase {
    const char* what;
    bool ended;
    int mode, k;  // level 1, no tutorial: k 0 a text tip, k 4 the defence page
    double leavesAt;
    const char* next;
    bool loadingShows;
};

// The rows show two base times, 3.5 s into the battle layer and 5 s to the results or the team
// battle. A page in place of a text tip adds 2 s to either: 3.5 becomes 5.5 and 5 becomes 7.
const RoadCase kRoads[] = {
    {"results after a text tip", true, 1, 0, 5, "KetThuc", false},
    {"results after a page", true, 3, 4, 7, "KetThuc", false},
    {"results even for mode 0", true, 0, 0, 5, "KetThuc", false},
    {"results after the team battle", true, 8, 0, 5, "KetThuc", false},
    {"story battle after a text tip", false, 1, 0, 3.5, "KieuChoi", true},
    {"boss battle after a page", false, 9, 4, 5.5, "KieuChoi", true},
    // A mode past the last boss opens the battle layer, which has no enemies for it and leaves.
    {"modes above 14 open the battle layer and go home", false, 15, 0, 3.5, "TrangChu", true},
    {"team battle after a text tip", false, 8, 0, 5, "DauDoi", true},
    {"team battle after a page", false, 8, 4, 7, "DauDoi", true},
};

TEST_F(LoadingTest, EachOpeningLeadsToItsScreenAfterTheTipsTime) {
    for (const RoadCase& c : kRoads) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset world, so nothing left by the row before can decide this
        // one. The battle, mode and tutorial are then set before open(), because the scene's road
        // depends on them.
        eng::testing::resetWorld();
        fightableBattle();
        setMode(c.mode);
        setTutorial(0, 0);
        ChuyenTrang* scene = open(c.ended, c.k);

        runTo(0.5 + kMargin);
        EXPECT_EQ(scene->loadingLabel->isVisible(), c.loadingShows);
        runTo(c.leavesAt - kMargin);
        EXPECT_EQ(sceneClass(), "ChuyenTrang");
        EXPECT_EQ(scene->loadingLabel->isVisible(), c.loadingShows);
        // From here the loading scene may have been replaced, so only the class of the running
        // scene is read and the scene pointer is left alone.
        runTo(c.leavesAt + kMargin);
        EXPECT_EQ(sceneClass(), c.next);
    }
}

TEST_F(LoadingTest, ModeZeroBeforeABattleStaysOnItsTip) {
    setMode(0);
    ChuyenTrang* scene = open(false, 0);
    // A minute is far beyond the longest exit in kRoads, 7 s, so a tip still fully opaque here
    // means that no exit is under way.
    runTo(60);
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(scene->tipLabel->getOpacity(), 255);
    EXPECT_FALSE(scene->loadingLabel->isVisible());
}

TEST_F(LoadingTest, TheResultsSeeTheBattlesSettingsAndTheTeamBattleItsMap) {
    setMode(3);
    settings().set(kUserWinStar, 2);
    open(true, 0);
    runTo(5 + kMargin);
    auto* results = dynamic_cast<KetThuc*>(director()->runningScene());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->modeGame, 3);
    EXPECT_EQ(results->winStar, 2);

    // The second half opens a new scene without a reset. Its 5 s count from this opening, not from
    // the first one.
    setMode(8);
    settings().set(kUserLastTeamMap, 12);
    open(false, 0);
    runTo(5 + kMargin);
    // The results are the running scene itself, but the team battle is a layer inside a plain
    // scene, so the cast is made on the only child. The count is asserted first because the index
    // below needs it.
    ASSERT_EQ(director()->runningScene()->getChildrenCount(), 1u);
    auto* team = dynamic_cast<DauDoi*>(director()->runningScene()->getChildren()[0]);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->state.teamMapId, 12);
}

TEST_F(LoadingTest, MenuMusicReturnsWithTheResultsOnlyWhenSoundIsOn) {
    const eng::Audio& audio = eng::Audio::shared();
    settings().set(kUserMusic, true);
    setMode(1);
    open(true, 0);
    runTo(5 - kMargin);
    EXPECT_FALSE(audio.played("BgSound.mp3"));
    runTo(5 + kMargin);
    EXPECT_EQ(audio.music().name, "BgSound.mp3");
    EXPECT_TRUE(audio.music().loop);
    EXPECT_EQ(audio.music().status, eng::Audio::MusicStatus::Playing);

    // The reset drops the record of the music played above; without it the last check would still
    // find the first half's track.
    eng::testing::resetWorld();
    settings().set(kUserMusic, false);
    open(true, 0);
    runTo(5 + kMargin);
    // Reaching the results shows that the silence comes from the setting and not from a scene
    // still waiting to leave.
    EXPECT_EQ(sceneClass(), "KetThuc");
    EXPECT_FALSE(audio.played("BgSound.mp3"));
}

TEST_F(LoadingTest, MusicStopsWhileTheSceneIsBuiltBeforeABattle) {
    eng::Audio::shared().playMusic("BgSound.mp3", true);
    settings().set(kUserMusic, true);
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        // The music is started again for each mode, since the pass before left it stopped and
        // would make the check hold by itself.
        eng::Audio::shared().playMusic("BgSound.mp3", true);
        setMode(mode);
        // The scene is only created, never run, so the stop has to happen while it is built and
        // not in a later frame.
        ChuyenTrang::createScene(false);
        EXPECT_EQ(eng::Audio::shared().music().status, eng::Audio::MusicStatus::Stopped);
    }
}

TEST_F(LoadingTest, TheTipFadesInOverAZoomingBackgroundAndBothGoBeforeLeaving) {
    setMode(1);
    ChuyenTrang* scene = open(false, 0);
    const float zoomed = eng::designScale(1.7f, 1.7f).x;
    runTo(0.45);
    EXPECT_EQ(scene->tipLabel->getOpacity(), 0);
    // The background starts larger than its resting scale and shrinks into place while the tip is
    // still transparent.
    EXPECT_GT(scene->background->getScaleX(), zoomed);
    runTo(1.1);
    EXPECT_EQ(scene->tipLabel->getOpacity(), 255);
    EXPECT_EQ(scene->background->getOpacity(), 150);
    EXPECT_FLOAT_EQ(scene->background->getScaleX(), zoomed);
    EXPECT_EQ(scene->background->getPosition(), eng::designPoint(0, -200));
    // A text tip goes at 3 s; the battle opens at 3.5 s, halfway through the background's exit.
    runTo(2.95);
    EXPECT_EQ(scene->tipLabel->getOpacity(), 255);
    EXPECT_EQ(scene->background->getOpacity(), 150);
    runTo(3.45);
    // The last look comes 0.05 s before the battle replaces the scene. Both fades are still
    // running, so the checks are bounds, not exact values: the background has dropped from 150 to
    // below 100 and grown from 1.7 to beyond 2.5.
    EXPECT_LT(scene->tipLabel->getOpacity(), 60);
    EXPECT_LT(scene->background->getOpacity(), 100);
    EXPECT_GT(scene->background->getScaleX(), eng::designScale(2.5f, 2.5f).x);
}

struct AdCase {
    const char* what;
    bool showAd;
    int tutorial;
    bool ready;  // what the host answers to every question
    bool loads;
};

// In the last two rows the host answers that nothing is ready, which loads all three ads in the
// first row. That nothing is loaded there is therefore due to the ad setting or the tutorial
// alone.
const AdCase kAds[] = {
    {"nothing ready: all three are loaded", true, 0, false, true},
    {"everything ready: nothing is loaded", true, 0, true, false},
    {"no ads for this player", false, 0, false, false},
    {"still in the tutorial", true, 4, false, false},
};

TEST_F(LoadingTest, EnteringPreparesTheAdsThatAreNotReady) {
    for (const AdCase& c : kAds) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        // The host and its answers must be in place before open(), because the scene asks its
        // questions on entering.
        eng::FakeHost& host = eng::FakeHost::install();
        for (const char* question : {"IsLoadInter", "IsVideoRequest", "IsLoadedBanner"})
            host.setAnswer(question, c.ready);
        settings().set(kUserShowAd, c.showAd);
        setTutorial(c.tutorial, 0);
        setMode(0);
        open(false, 0);
        EXPECT_EQ(host.called("LoadFullScreenAd"), c.loads);
        EXPECT_EQ(host.called("loadRewardedVideoAd"), c.loads);
        EXPECT_EQ(host.called("loadBannerBot"), c.loads);
    }
}

}  // namespace
