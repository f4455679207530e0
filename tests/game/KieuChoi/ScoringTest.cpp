// Survival and arena scoring: each defeated survival enemy counted once with its score by the
// chapter, the counters' two-digit texts; the arena's honors per win, the next opponent's times
// and place, and the run's end with 7 after the eighth win.
#include "tests/game/KieuChoi/SkillsFixture.h"

namespace battle_test {
namespace {

// The tests check what a beaten enemy is worth in the two modes that go on from opponent to
// opponent. For survival they call SurVivalCountExp directly or let the frames find enemies
// without HP, and then compare count, score and labels. For the arena they beat the current
// opponent, step one frame for the payment and follow the arrival of the next one on the clock.
// The enemies are held after each opening, so that the fight itself does not disturb the numbers.
class ScoringTest : public SkillsTest {
  protected:
    BattleRounds& rounds() { return b->rounds; }
    // The world layer holds other nodes beside the fighters, so the cast picks out those that are
    // fighters.
    size_t fightersInWorld() const {
        size_t n = 0;
        for (eng::Node* child : b->worldLayer->getChildren())
            if (dynamic_cast<NhanVat*>(child)) ++n;
        return n;
    }
    // Beats the arena's current opponent: its HP gone and it lies dead.
    void beatOpponent() {
        enemy()->SetHeroHp(0);
        enemy()->setheroActionState(StateDead);
    }
};

TEST_F(ScoringTest, EachSurvivalEnemyIsCountedOnceWithItsPlaceInTheGroup) {
    openFight(6);
    holdEnemies();
    ASSERT_EQ(b->state.enemies.size(), 8u);
    rounds().SurVivalCountExp(enemy(0));
    // The second call for the same enemy changes nothing: its id is already among the counted
    // ones, so count and score stay at 1 and 20.
    rounds().SurVivalCountExp(enemy(0));
    EXPECT_EQ(b->state.defeatCount, 1);
    EXPECT_EQ(b->state.survivalScore, 20);
    // The labels follow the state with a short delay. By now the count label is also back at its
    // normal scale.
    director()->advanceSeconds(0.25);
    EXPECT_EQ(rounds().enemyCountLabel->getString(), "01");
    EXPECT_EQ(rounds().expScoreLabel->getString(), "20");
    expectScale(rounds().enemyCountLabel, 1, 1);

    // In this chapter an enemy pays 20 plus 20 for its place, so place 0 gives 20 and place 7
    // gives 160. Over the eight places that is 8 x 20 plus 20 x 28, or 720.
    for (size_t i = 1; i < 8; ++i) rounds().SurVivalCountExp(enemy(i));
    EXPECT_EQ(b->state.survivalScore, 720);  // 560 + 8 x 20
    EXPECT_EQ(b->state.defeatCount, 8);
    EXPECT_EQ(b->state.countedEnemyIds.size(), 8u);
    director()->advanceSeconds(0.25);
    EXPECT_EQ(rounds().enemyCountLabel->getString(), "08");
    EXPECT_EQ(rounds().expScoreLabel->getString(), "720");

    // A fighter whose bars do not float over it is never counted.
    rounds().SurVivalCountExp(hero());
    EXPECT_EQ(b->state.defeatCount, 8);
}

// Place 7 pays eight times the chapter's base: a base of 20 gives 160, 40 gives 320, 100 gives 800
// and 250 gives 2000. Pairs such as 15 and 16 or 105 and 106 stand on both sides of a change of
// chapter.
TEST_F(ScoringTest, TheScoreBaseGrowsWithTheChapterOfTheRound) {
    struct Case {
        int mapIndex;
        int score;  // of the last enemy of a group, place 7
    };
    const Case cases[] = {{0, 160},    {15, 160},   {16, 320},  {30, 320},  {31, 480},
                          {45, 480},   {46, 800},   {60, 800},  {75, 1120}, {90, 1360},
                          {105, 1680}, {106, 2000}, {120, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapIndex);
        openFight(6);
        holdEnemies();
        // Changed after the opening: the enemies stay those of the first round, and the score
        // reads the index when the enemy is counted.
        b->roster.mapIndex = c.mapIndex;
        rounds().SurVivalCountExp(enemy(7));
        EXPECT_EQ(b->state.survivalScore, c.score);
    }
}

TEST_F(ScoringTest, TheFightCountsTheSurvivalEnemiesItBeatsEveryFrameButOnce) {
    openFight(6);
    holdEnemies();
    // The HP alone is taken away here, and the fight has to find the beaten enemies without a
    // direct call.
    enemy(2)->SetHeroHp(0);
    enemy(5)->SetHeroHp(0);
    director()->advanceSeconds(1);
    EXPECT_EQ(b->state.defeatCount, 2);
    // Place 2 pays 20 + 40 and place 5 pays 20 + 100, 180 together. The second that passed holds
    // many frames, so a repeated count would show.
    EXPECT_EQ(b->state.survivalScore, 20 + 40 + 20 + 100);
    EXPECT_EQ(rounds().enemyCountLabel->getString(), "02");
}

TEST_F(ScoringTest, AnArenaWinPaysItsHonorsAndBringsTheNextOpponentOnItsTimes) {
    openFight(7);
    holdEnemies();
    const int honors = b->roster.arenaRecord.MoneysDrop;
    // With honors of 0 the sums below would hold even if nothing were paid.
    ASSERT_GT(honors, 0);
    // Fighters, position and facing are noted before the win, as the next opponent is checked
    // against them.
    const size_t fighters = fightersInWorld();
    const eng::Vec2 heroAt = hero()->getPosition();
    const int facing = hero()->getHuongHero();
    beatOpponent();
    director()->stepFrame();
    EXPECT_TRUE(b->state.sceneLocked && b->state.roundTransition);
    EXPECT_TRUE(b->state.enemies.empty());
    EXPECT_EQ(fightersInWorld(), fighters - 1);  // the beaten one is taken off
    EXPECT_EQ(b->state.defeatCount, 1);
    EXPECT_EQ(b->state.arenaHonors, honors);
    // The record of opponent 1 is already loaded in this frame, although its fighter appears
    // later.
    EXPECT_EQ(b->roster.enemyRecords.at(0).ID, 1);

    director()->advanceSeconds(0.8);
    EXPECT_EQ(rounds().arenaHonorLabel->getString(), std::to_string(honors));
    EXPECT_TRUE(b->state.enemies.empty());
    // About 1.55 seconds after the win the next opponent exists, facing against the hero.
    director()->advanceSeconds(0.75);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    NhanVat* next = enemy();
    EXPECT_EQ(b->roster.enemyRecords.at(0).HeroName, b->roster.enemyNames.at(1));
    EXPECT_EQ(next->getHuongHero(), -facing);
    director()->advanceSeconds(1.3);
    // Its place is 400 units ahead of the hero, and the facing serves as the sign that puts it on
    // the right side.
    EXPECT_NEAR(next->getPositionX(), heroAt.x + u(400) * static_cast<float>(facing), 0.5f);
    EXPECT_EQ(next->hud.barPanelSprite->getPosition(), b->hud.GetLocalBarMove(0, true));
    EXPECT_TRUE(b->state.sceneLocked);
    director()->advanceSeconds(1.2);  // past 4 s: the fight again with a full clock
    EXPECT_FALSE(b->state.sceneLocked || b->state.roundTransition);
    EXPECT_EQ(rounds().timerLabel->getString(), "99");
    EXPECT_EQ(b->state.timeLeft, 99);
}

TEST_F(ScoringTest, AFlyingHeroMeetsItsNextOpponentInTheAir) {
    openFight(7);
    holdEnemies();
    // Set before the win, since the next opponent takes over whether the hero is flying when it is
    // brought in.
    hero()->setIsFly(true);
    beatOpponent();
    director()->advanceSeconds(1.6);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    EXPECT_TRUE(enemy()->getIsFly());
    EXPECT_FALSE(enemy()->effects.shadowSprite->isVisible());
}

TEST_F(ScoringTest, TheEighthArenaWinEndsTheRunWithSevenAndVictory) {
    openFight(7);
    holdEnemies();
    const int honors = b->roster.arenaRecord.MoneysDrop;
    // Seven wins are simulated together with their honors, so one more defeat completes the run.
    b->state.defeatCount = 7;
    b->state.arenaHonors = 7 * honors;
    beatOpponent();
    director()->stepFrame();
    // The result is one less than the number of wins: 7 for eight, just as a loss to the first
    // opponent writes -1.
    EXPECT_EQ(settings().get(kUserWinStar), 7);
    EXPECT_EQ(b->state.arenaHonors, 8 * honors);
    EXPECT_EQ(rounds().arenaHonorLabel->getString(), std::to_string(8 * honors));
    EXPECT_EQ(rounds().battleBanner->pictureName(), "Victory.png");
    EXPECT_EQ(b->state.enemies.size(), 1u);  // no next opponent

    settings().set(kUserWinStar, 0);  // the seventh win brings opponent 7 instead
    openFight(7);
    holdEnemies();
    // Makes the coming win the seventh, which writes no result and loads the opponent with id 7,
    // the last of the eight counted from 0.
    b->state.defeatCount = 6;
    beatOpponent();
    director()->stepFrame();
    EXPECT_EQ(b->state.defeatCount, 7);
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    director()->advanceSeconds(1.6);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    EXPECT_EQ(enemy()->GetHeroId(), 7);
}

}  // namespace
}  // namespace battle_test
