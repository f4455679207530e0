// Rounds and the end of a battle: the clock of each mode, the result every mode's rules write,
// the boss's recovery, the next story round with its walk and arrival, survival's next round,
// the loading scene 3.45 s after the result banner, and that a battle writes no setting but its
// result and never the database.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/host/FakeHost.h"
#include "engine/services/Settings.h"
#include "engine/testing/NodePath.h"
#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

// The tests set a fight just short of its end and let the battle's own rules judge it. fightOf
// builds an otherwise empty battle with one hero and one enemy, the test then sets HP, states,
// clock or round, and one frame is enough for the rules to act. What follows on a delay, such as
// the next group, the banners or the loading scene, is reached by advancing the clock. The last
// test instead opens a real battle and compares settings and database before and after it.
class RoundsTest : public FightTest {
  protected:
    void SetUp() override {
        FightTest::SetUp();
        eng::FakeHost::install();  // no reward video is ever ready
    }
    // A hero and one enemy of the mode's fight, the enemy beaten when asked.
    KieuChoi* fightOf(int mode, bool enemyBeaten) {
        // The battle must exist before the fighters join it. The hero joins first and so has index
        // 0, which the boss test relies on when it expects control to pass to index 1.
        b = emptyFight(mode);
        hero = join(b, false, {0, -150});
        enemy = join(b, true, {300, -150});
        // This sets the action state alone. A test that also needs the enemy's HP gone sets it
        // itself.
        if (enemyBeaten) enemy->setheroActionState(StateDead);
        return b;
    }
    // The keys have different value types, held in a variant. Reading each one as text by its name
    // lets a single map hold them, and two snapshots compare with one equality.
    static std::map<std::string, std::string> settingsNow() {
        std::map<std::string, std::string> all;
        for (const AnySettingKey& key : kSettingKeys)
            std::visit(
                [&](const auto* k) { all[k->name] = eng::Settings::shared().textOf(k->name); },
                key);
        return all;
    }
    std::string databaseBytes() const {
        // Read in binary so that the bytes arrive untranslated. A file that cannot be opened gives
        // an empty string.
        std::ifstream in(dataDir() / "db.db", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    KieuChoi* b = nullptr;
    NhanVat* hero = nullptr;
    NhanVat* enemy = nullptr;
};

TEST_F(RoundsTest, TheClockCountsDownFrom99OrUpInSurvivalAndHoldsForTheFreeMapsLessons) {
    const struct {
        int mode;
        bool lesson;
        const char* afterASecond;
    } cases[] = {{3, false, "98"}, {7, false, "98"}, {6, false, "01"}, {5, true, "99"}};
    // Modes 3 and 7 go from 99 to 98, mode 6 goes up from a single "0" to the two-digit "01", and
    // the lesson in mode 5 keeps 99.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fightOf(c.mode, false);
        EXPECT_EQ(b->rounds.timerLabel->getString(), c.mode == 6 ? "0" : "99");
        b->state.tutorialOn = c.lesson;
        // Slightly more than a second, so that the first tick has surely happened.
        director()->advanceSeconds(1.01);
        EXPECT_EQ(b->rounds.timerLabel->getString(), c.afterASecond);
    }
    fightOf(1, false);
    // Story mode 1 is fought without a clock, so its label is not created.
    EXPECT_EQ(b->rounds.timerLabel, nullptr);
}

// In the story cases the stars follow the HP left in points: 70 gives 3, 35 gives 2, and both 15
// and 14 give 1. In the timed cases they follow the seconds left: 40 gives 3, 39 gives 2 and 19
// gives 1. A timed story that runs out with the hero standing still counts as a victory with one
// star, while a hero who is down loses even at zero seconds.
TEST_F(RoundsTest, EachModesRulesWriteItsResult) {
    const struct {
        const char* what;
        int mode;
        bool enemyBeaten;
        int heroState;
        float heroHp;
        int timeLeft, round;
        int result;
        const char* banner;
    } cases[] = {
        {"story won with 70 HP points", 1, true, StateIdle, 70, 0, 3, 3, "Victory.png"},
        {"story won with 35", 2, true, StateIdle, 35, 0, 3, 2, "Victory.png"},
        {"story won with 15", 1, true, StateIdle, 15, 0, 3, 1, "Victory.png"},
        {"story won below 15 still earns a star", 1, true, StateIdle, 14, 0, 3, 1, "Victory.png"},
        {"story lost", 1, false, StateKnockedOut, 0, 0, 1, 0, "LoseText.png"},
        {"timed story won with 40 s left", 3, true, StateIdle, 500, 40, 3, 3, "Victory.png"},
        {"timed story won with 39 s left", 4, true, StateIdle, 500, 39, 3, 2, "Victory.png"},
        {"timed story out of time", 3, false, StateIdle, 500, 0, 1, 1, "Victory.png"},
        {"free map won with 19 s left", 5, true, StateIdle, 500, 19, 3, 1, "Victory.png"},
        {"free map lost", 5, false, StateKnockedOut, 0, 50, 3, 0, "LoseText.png"},
        {"free map out of time, hero down", 5, false, StateKnockedOut, 0, 0, 3, 0, "LoseText.png"},
        // A survival score of 0 reads as a loss on the banner.
        {"survival over", 6, false, StateDead, 0, 20, 1, 0, "LoseText.png"},
        {"arena lost at the first opponent", 7, false, StateDead, 0, 50, 1, -1, "Defeat.png"},
        {"boss beaten for the third time", 9, true, StateIdle, 500, 0, 3, 3, "Victory.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects 99, so a result that was not written shows up as a failure.
        settings().set(kUserWinStar, 99);
        fightOf(c.mode, c.enemyBeaten);
        // The fight is built anew for each case, so its values can be set only after fightOf.
        // Round 3 makes a win final in the story and boss cases; an earlier one would lead to
        // another round.
        hero->SetHeroHp(c.heroHp);
        hero->setheroActionState(c.heroState);
        b->state.timeLeft = c.timeLeft;
        b->state.roundNumber = c.round;
        frames(1);
        EXPECT_EQ(settings().get(kUserWinStar), c.result);
        EXPECT_TRUE(b->state.sceneLocked);
        EXPECT_EQ(b->rounds.battleBanner->pictureName(), c.banner);
    }
}

TEST_F(RoundsTest, ABossFightHandsControlToTheLivingPartnerAndEndsWithoutOne) {
    fightOf(9, false);
    NhanVat* partner = join(b, false, {-300, -150});
    hero->setheroActionState(StateDead);
    frames(1);
    // Control passes to the partner within the frame that finds the first hero dead, and the fight
    // is locked and paused for the change.
    EXPECT_EQ(b->state.heroIndex, 1);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_TRUE(b->state.battlePaused);
    EXPECT_FALSE(b->switching.changeButton->isVisible());
    EXPECT_GT(partner->GetHeroHp(), 0);

    // With the pair's second hero missing, the first one's fall ends the fight.
    settings().set(kUserWinStar, 99);
    fightOf(9, false);
    hero->setheroActionState(StateDead);
    frames(1);
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_EQ(b->rounds.battleBanner->pictureName(), "Defeat.png");
}

TEST_F(RoundsTest, ABeatenBossGetsUpWithFullHpOneFormHigher) {
    fightOf(9, true);
    // With the HP at zero, the full bar expected after the recovery cannot be left over from the
    // start.
    enemy->SetHeroHp(0);
    frames(1);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_TRUE(b->state.roundTransition);
    // By now the boss is refilled and getting up, still stunned. Control comes back within the
    // next three seconds.
    director()->advanceSeconds(2.05);
    EXPECT_EQ(b->state.roundNumber, 2);
    EXPECT_FLOAT_EQ(enemy->GetHeroHp(), enemy->GetTotalHeroHp());
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    EXPECT_EQ(enemy->model.heroSkeleton->getCurrentClip(), "GetUp");
    director()->advanceSeconds(3);
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_FALSE(b->state.roundTransition);
}

TEST_F(RoundsTest, TheNextStoryRoundComesWhenTheHeroHasWalkedTheBackgroundsRound) {
    fightOf(1, true);
    frames(1);
    ASSERT_TRUE(b->state.roundTransition);
    EXPECT_EQ(b->state.roundNumber, 2);
    // The round number rises at once, but the entry stays open until the hero has walked the
    // distance.
    EXPECT_FALSE(b->state.roundEntryDone);
    EXPECT_TRUE(b->state.enemies.empty());
    director()->advanceSeconds(0.6);
    ASSERT_EQ(b->state.enemies.size(), 5u);
    for (NhanVat* e : b->state.enemies) EXPECT_FALSE(e->isVisible());  // waiting off screen
    EXPECT_EQ(eng::testing::findNode("//enemies[4]").node, b->state.enemies[4]);
    director()->advanceSeconds(1.5);
    EXPECT_TRUE(b->rounds.goArrow->isVisible());

    // The hero walks on the spot in its band while the backgrounds scroll by its step.
    hero->setPosition(at(100, -150));
    hero->setheroActionState(StateMove);
    hero->setVelocity({1, 0});
    // The step of each frame. The hero's own x stays put and the background moves back by these 50
    // units instead.
    hero->setMoveX(u(50));
    const float first = b->camera.bgFirst->getPositionX();
    frames(1);
    EXPECT_NEAR(hero->getPositionX(), at(100, 0).x, 0.01f);
    EXPECT_NEAR(b->camera.bgFirst->getPositionX(), first - u(50), 0.01f);
    // Starts at 1 for the frame already stepped above. The limit of 100 keeps the loop from
    // hanging if the arrival never comes.
    int walked = 1;
    while (b->state.roundTransition && walked < 100) {
        frames(1);
        ++walked;
    }
    // After an even number of rounds the first copy arrives at 196 units from the left edge.
    EXPECT_EQ(walked, 19);
    EXPECT_TRUE(b->state.roundEntryDone);
    director()->advanceSeconds(1.3);
    EXPECT_FALSE(b->rounds.goArrow->isVisible());
    for (NhanVat* e : b->state.enemies) {
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->getheroActionState(), StateStunned);  // running in
    }
}

TEST_F(RoundsTest, SurvivalsNextRoundShowsItsBannerAndSendsTheEightIn) {
    fightOf(6, true);
    frames(1);
    EXPECT_EQ(b->roster.mapIndex, 15);
    EXPECT_EQ(b->state.roundNumber, 2);
    director()->advanceSeconds(3.1);
    ASSERT_EQ(b->state.enemies.size(), 8u);
    EXPECT_TRUE(b->rounds.roundBanner->isVisible());
    EXPECT_EQ(b->rounds.roundLabel->getString(), "Round 2");
    // Until the banner's time is over the new group is present but the round is still in
    // transition.
    director()->advanceSeconds(2.1);
    EXPECT_FALSE(b->state.roundTransition);
    EXPECT_TRUE(b->state.enemies.front()->isVisible());
}

TEST_F(RoundsTest, TheLoadingSceneOpensThreeAndAHalfSecondsAfterTheResultBanner) {
    fightOf(1, true);
    // The last story round, so that the win brings a result and not another round.
    b->state.roundNumber = 3;
    frames(1);
    // Taken after the frame that wrote the result, so the delay is measured from the banner. The
    // checks at 3.4 and about 3.5 seconds enclose the change of scene.
    const eng::Micros ended = director()->now();
    while (director()->now() - ended < eng::toMicros(3.4)) director()->stepFrame();
    EXPECT_EQ(eng::testing::runningSceneClass(), "KieuChoi");
    director()->advanceSeconds(0.1);
    EXPECT_EQ(eng::testing::runningSceneClass(), "ChuyenTrang");
}

TEST_F(RoundsTest, ABattleWritesOnlyItsResultAndNeverTheDatabase) {
    settings().set(kUserLastStoryMap, 1);
    settings().set(kUserModeGame, 1);
    // Taken after the test's own writes above, so any difference found later comes from opening
    // and playing the battle.
    const auto before = settingsNow();
    const std::string bytes = databaseBytes();
    KieuChoi* battle = openBattle(1);
    director()->advanceSeconds(3);
    // Makes the deaths below a final win. The four seconds after them outlast the delay before the
    // loading scene.
    battle->state.roundNumber = 3;
    for (NhanVat* e : battle->state.enemies) e->setheroActionState(StateDead);
    director()->advanceSeconds(4);
    // The loading scene stands before the results, which pay the battle.
    EXPECT_EQ(eng::testing::runningSceneClass(), "ChuyenTrang");
    auto after = settingsNow();
    EXPECT_EQ(after["kUserWinStar"], "3");
    // Puts the one permitted change back, so a single comparison covers the remaining keys.
    after["kUserWinStar"] = before.at("kUserWinStar");
    EXPECT_EQ(after, before);
    EXPECT_EQ(databaseBytes(), bytes);
}

}  // namespace
}  // namespace battle_test
