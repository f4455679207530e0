// The turn machine: skipped turns, the enemy's choice of action by its draws, round changes with
// and without fallen fighters, the regrouping, the stars of a victory, the time-out, and the
// leave towards the results.
#include "TeamBattleTest.h"

namespace team_test {
namespace {

using TeamTurnsTest = TeamBattleTest;

// Fighters that are down and beaten, as a knock-out leaves them.
void knockOut(NhanVat* f) {
    f->SetHeroHp(0);
    f->setheroActionState(StateKnockedOut);
}

// A skipped turn still counts: the step goes from 2 to 3 and the player index from 0 to 2. The
// next step is armed with no delay, and actingIndex does not become 2 because that slot never
// acted.
TEST_F(TeamTurnsTest, ATurnAgainstADownedFighterIsSkippedWithinAFrame) {
    openBattle();
    settle();
    knockOut(enemy(2));
    battle->state.stepCount = 2;  // the next step is player slot 2's turn
    battle->state.playerTurnIndex = 0;
    battle->state.armNextStep(0);
    run(1.0 / 60);
    EXPECT_EQ(battle->state.playerTurnIndex, 2);
    EXPECT_EQ(battle->state.stepCount, 3u);
    EXPECT_EQ(battle->state.actingIndex, 0);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_EQ(battle->state.nextStepDelay, 0);
}

TEST_F(TeamTurnsTest, TheEnemyChoosesByItsDraws) {
    openBattle();
    settle();
    // A wave on team map 1 is always the energy ball; the enemy's Ki level rises to 33 first.
    setKi(enemy(1), 20);
    // The first draw, 1, chooses a wave; the second, 0, leaves the target without a block.
    script({1, 0});
    battle->state.stepCount = 2;
    // EnemyTurn is called directly, so the state is set as if the step had been counted already:
    // step 2 of round 1 with the enemy index at -1, which moves on by two to slot 1.
    battle->state.enemyTurnIndex = -1;
    battle->turns.EnemyTurn();
    EXPECT_EQ(battle->state.actingIndex, 1);
    run(0.45);
    EXPECT_FLOAT_EQ(ki(enemy(1)), 33);
    run(0.7);
    EXPECT_FLOAT_EQ(ki(enemy(1)), 0);
    EXPECT_TRUE(battle->hud.specialBackdrop->isVisible());

    // Any other first draw is melee, one second later, without the aura.
    openBattle();
    settle();
    script({0});
    battle->state.stepCount = 2;
    battle->state.enemyTurnIndex = -1;
    battle->turns.EnemyTurn();
    EXPECT_TRUE(enemy(1)->effects.auraSprite->isVisible());
    // The two runs stand on either side of the one-second wait: at 0.98 the melee has not set its
    // hit interval, at 1.02 it has, and the aura is gone.
    run(0.98);
    EXPECT_EQ(battle->state.hitInterval, 0);
    run(0.04);
    EXPECT_FLOAT_EQ(battle->state.hitInterval, 0.315f);
    EXPECT_FALSE(enemy(1)->effects.auraSprite->isVisible());
}

TEST_F(TeamTurnsTest, AnEnemyBigWaveHitsThePlayersRowPartnerWhenThereIsOne) {
    settings().set(kUserLastTeamMap, 30);
    openBattle();
    settle();
    const float partner = player(3)->GetHeroHp();
    setKi(enemy(1), 50);
    // The draws in order: 1 for a wave, 3 for the big wave among the kinds open on this map, then
    // a 0 for each of the two victims, so neither blocks. Slot 1's row partner is slot 3.
    script({1, 3, 0, 0});
    battle->state.stepCount = 2;
    battle->state.enemyTurnIndex = -1;
    battle->turns.EnemyTurn();
    run(1.9);
    EXPECT_LT(player(3)->GetHeroHp(), partner);
    run(0.2);
    // The raise to 100 ends after the wave's spend: the bar stays full.
    EXPECT_FLOAT_EQ(ki(enemy(1)), 100);
}

TEST_F(TeamTurnsTest, ARoundChangeWithNobodyDownGoesOnAfterItsBanner) {
    openBattle();
    settle();
    // 24 steps are a full round, which is when ActionRound moves on to the next. The new start
    // indices, -1 for the player and -2 for the enemy, make enemy slot 0 open round 2.
    battle->state.stepCount = 24;
    battle->turns.ActionRound();
    EXPECT_FALSE(battle->state.isRound1);
    EXPECT_TRUE(battle->state.isRound2);
    EXPECT_EQ(battle->state.playerTurnIndex, -1);
    EXPECT_EQ(battle->state.enemyTurnIndex, -2);
    EXPECT_EQ(battle->state.stepCount, 0u);
    EXPECT_EQ(pictureOf(battle->hud.roundBanner), "Round2Text.png");
    EXPECT_FLOAT_EQ(battle->state.nextStepDelay, 2.2f);

    // Round 2 opens with enemy slot 0.
    script({0});
    run(2.25);
    EXPECT_EQ(battle->state.actingIndex, 0);
    EXPECT_EQ(battle->state.enemyTurnIndex, 0);

    battle->state.stepCount = 24;
    battle->turns.ActionRound();
    // Round 3 has no flag of its own: it is the state in which isRound1 and isRound2 are both
    // false.
    EXPECT_EQ(battle->state.round(), 3);
    EXPECT_EQ(pictureOf(battle->hud.roundBanner), "Round3Text.png");
}

TEST_F(TeamTurnsTest, TheFallenLeaveAndTheSurvivorsCloseUp) {
    openBattle();
    settle();
    // The pointers are taken before the change, so the survivors can be recognised after their
    // slots are renumbered: old slot 2 becomes 1 and old slot 3 becomes 2.
    NhanVat* second = player(2);
    NhanVat* third = player(3);
    knockOut(player(1));
    battle->state.stepCount = 24;
    battle->turns.ActionRound();
    // The fallen fighter stays in the list right after the call and is taken out within the next
    // 0.82 seconds, so slot numbers must not be kept across that time.
    EXPECT_EQ(battle->state.playerFighters.size(), 4u);
    run(0.82);
    ASSERT_EQ(battle->state.playerFighters.size(), 3u);
    EXPECT_EQ(player(1), second);
    EXPECT_EQ(player(2), third);
    // The node names are renewed along with the list, so a lookup by slot name finds the fighter
    // now standing there.
    EXPECT_EQ(battle->getChildByName("playerFighters[1]"), second);
    run(0.3 + 0.42);
    EXPECT_EQ(designOf(second->getPosition()), eng::Vec2(-200, -220));
    EXPECT_EQ(designOf(third->getPosition()), eng::Vec2(-520, -120));
    EXPECT_EQ(second->getLocalZOrder(), 3);
    EXPECT_EQ(second->effects.hitLabel->getLocalZOrder(), 101);
    EXPECT_EQ(player(0)->getLocalZOrder(), 50);
    // With a fallen fighter the pause is 3.6 seconds instead of 2.2, which leaves room for the
    // regrouping. 0.42 of it has run off here, and the tolerance covers whole frames.
    EXPECT_NEAR(battle->state.nextStepDelay, 3.6 - 0.42, 0.05);
    // The player side has no slot 3 now: its turns are skipped.
    battle->state.stepCount = 7;
    // Round 1 is put back with slot 1 as the last to act, so the player's next turn lands on slot
    // 3, one past the end of a row of three.
    battle->state.playerTurnIndex = 1;
    battle->state.isRound2 = false;
    battle->state.isRound1 = true;
    battle->turns.PlayerTurn();
    EXPECT_EQ(battle->state.playerTurnIndex, 3);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_EQ(battle->state.nextStepDelay, 0);
}

TEST_F(TeamTurnsTest, AVictoryEarnsItsStarsByRound) {
    struct Case {
        int round;
        int fallenPlayers;
        int stars;
    };
    // Two heroes down in round 1 still give three stars, because the rule counts the fighters in
    // the list and not those on their feet. The fallen leave the list only at a round change.
    const Case cases[] = {{1, 0, 3}, {1, 2, 3}, {2, 0, 2}, {3, 0, 1}};
    for (const Case& c : cases) {
        openBattle();
        settle();
        battle->state.isRound1 = c.round == 1;
        battle->state.isRound2 = c.round == 2;
        for (int i = 0; i < c.fallenPlayers; ++i) knockOut(player(i));
        // Zero HP is enough for the victory; the enemies are not put into the knocked-out state.
        // The check runs in the next frame.
        for (int slot = 0; slot < 4; ++slot) enemy(slot)->SetHeroHp(0);
        run(1.0 / 60);
        EXPECT_TRUE(battle->state.battleOver);
        EXPECT_EQ(battle->state.winStars, c.stars) << c.round;
        EXPECT_EQ(pictureOf(battle->hud.roundBanner), "Victory.png");
        EXPECT_FALSE(battle->hud.bannerBand->isVisible());
    }
    // After regrouping with two heroes left, round 2 gives one star.
    battle->state.playerFighters.resize(2);
    battle->state.isRound1 = false;
    battle->state.isRound2 = true;
    // The flag is cleared so that the end check runs again on the same beaten enemies, now with
    // two heroes in the list and round 2 set: one star.
    battle->state.battleOver = false;
    run(1.0 / 60);
    EXPECT_EQ(battle->state.winStars, 1);
}

TEST_F(TeamTurnsTest, ADefeatLeavesWithNoStarsFiveSecondsAfterItsBanner) {
    openBattle();
    settle();
    battle->hud.EndButton(true, true);
    for (int slot = 0; slot < 4; ++slot) player(slot)->SetHeroHp(0);
    run(1.0 / 60);
    EXPECT_EQ(pictureOf(battle->hud.roundBanner), "LoseText.png");
    EXPECT_FLOAT_EQ(battle->state.nextStepDelay, 5.0f);
    run(5.05);
    // The five seconds end in the leave, not in the new scene: the battle is still the running
    // scene here and gives way within another 1.5 seconds.
    EXPECT_TRUE(battle->state.sceneLeaving);
    EXPECT_EQ(sceneClass(), "DauDoi");
    run(1.5);
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserWinStar), 0);
}

TEST_F(TeamTurnsTest, RoundThreeRunningOutIsLostAfterAShorterPause) {
    openBattle();
    settle();
    battle->hud.EndButton(true, true);
    battle->state.isRound1 = false;
    // Stars left over from before must not survive the time-out; ActionRound has to set them back
    // to 0.
    battle->state.winStars = 2;
    battle->state.stepCount = 24;
    battle->turns.ActionRound();
    EXPECT_TRUE(battle->state.battleOver);
    EXPECT_EQ(battle->state.winStars, 0);
    EXPECT_EQ(pictureOf(battle->hud.roundBanner), "LoseText.png");
    EXPECT_FLOAT_EQ(battle->state.nextStepDelay, 2.2f);
    // 2.2 seconds of pause, 1.5 for the leave and 0.1 to spare. A defeat by knock-out waits 5
    // seconds instead of the 2.2.
    run(2.2 + 1.5 + 0.1);
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserWinStar), 0);
}

TEST_F(TeamTurnsTest, NothingCountsDownWhileTheBattleIsLeft) {
    openBattle();
    settle();
    battle->state.winStars = 3;
    battle->turns.MoveSceneVictory();
    // A step with no delay would normally run in the next frame. While the scene is leaving it
    // stays pending and the step count does not move.
    battle->state.armNextStep(0);
    const unsigned steps = battle->state.stepCount;
    run(1.4);
    EXPECT_EQ(battle->state.stepCount, steps);
    EXPECT_TRUE(battle->state.nextStepPending);
    // This brings the time to 1.6 seconds, past the 1.5 of the leave, and by then the stars are in
    // the settings.
    run(0.2);
    EXPECT_EQ(settings().get(kUserWinStar), 3);
}

}  // namespace
}  // namespace team_test
