// The team battle's HUD: the action buttons a player turn opens, the Ki hints, the two fans
// folding back, the pause menu that holds the battle, and the give-up from it.
#include "TeamBattleTest.h"
#include "engine/actions/NodeActions.h"

namespace team_test {
namespace {

using TeamHudTest = TeamBattleTest;

// The buttons start to fade in when the turn starts at 3.7 s. openAtKi stops at 3.75 s, so the
// attack button is not yet visible at the first check.
TEST_F(TeamHudTest, APlayerTurnOpensItsThreeButtonsAfterTheirFade) {
    openAtKi(20);
    TeamHud& hud = battle->hud;
    EXPECT_FALSE(hud.attackButton->isVisible());
    // The first step at 3.7 s plus the 0.5 s fade, with 0.02 s of slack so that the frame ending
    // the fade has run.
    until(3.7 + 0.5 + 0.02);
    for (eng::MenuItemImage* b : {hud.attackButton, hud.formUpButton, hud.skillAButton}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->getOpacity(), 255);
    }
    // By 4.55 s a hint that is due has begun to blink, as the next test shows, so at 4.6 s its
    // absence is down to the 20 Ki and not to an early look.
    until(4.6);
    EXPECT_FALSE(hud.skillHint->isVisible());
    EXPECT_FALSE(hud.formUpHint->isVisible());
}

TEST_F(TeamHudTest, HintsBlinkByKiLevelAndForm) {
    struct Case {
        float ki;
        bool formRowsOpen;
        bool formHint, skillHint;
    };
    // The form hint needs both a full 100 Ki and an open form row: 99.5 is not enough, nor is 100
    // with the rows closed. The skill hint ignores the form rows and depends on Ki alone, on at 50
    // and off at 32.
    const Case cases[] = {
        {50, true, false, true},    {100, true, true, true},  {100, false, false, true},
        {99.5f, true, false, true}, {32, true, false, false},
    };
    for (const Case& c : cases) {
        // Unlock reads the other way round from its name: 'No' marks a row as open and 'Yes' as
        // still closed. The rows are written before openAtKi builds the battle, so each case
        // starts from its own table state.
        sql(std::string("UPDATE DataSkill SET Unlock = '") + (c.formRowsOpen ? "No" : "Yes") +
            "' WHERE HeroUsed = 'Zivir' AND Mode >= 5");
        openAtKi(c.ki);
        // The looks at 0.78 s and 0.85 s after the start of the turn bracket the moment the hints
        // begin. A hint that came with the buttons at 0.5 s would fail the first one.
        until(3.7 + 0.78);
        EXPECT_FALSE(battle->hud.skillHint->isVisible()) << c.ki;
        until(3.7 + 0.85);
        EXPECT_EQ(battle->hud.formUpHint->isVisible(), c.formHint) << c.ki;
        EXPECT_EQ(battle->hud.skillHint->isVisible(), c.skillHint) << c.ki;
    }
}

TEST_F(TeamHudTest, ResumeEnablesTheButtonsByTheKiRules) {
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir' AND Mode = 2");
    openAtKi(50);
    TeamHud& hud = battle->hud;
    // The fade has ended by now, so the disabled buttons below come from the pause and not from a
    // fade still running.
    until(4.3);
    hud.ShowPauseMenu(true);
    run(0.25);
    EXPECT_TRUE(battle->isPaused());
    EXPECT_TRUE(player(2)->isPaused());
    EXPECT_FALSE(hud.attackButton->isEnabled());
    EXPECT_FALSE(hud.pauseButton->isVisible());
    EXPECT_TRUE(hud.resumeButton->isEnabled());
    tap("//pauseMenu/resumeButton");
    EXPECT_FALSE(battle->isPaused());
    EXPECT_TRUE(hud.attackButton->isEnabled());
    EXPECT_TRUE(hud.skillAButton->isEnabled());
    // Resuming sets the buttons by Ki. At 50 the attack and skill A buttons come back while the
    // form button stays disabled, although a turn's own fade enables it even at 20 Ki.
    EXPECT_FALSE(hud.formUpButton->isEnabled());
    EXPECT_TRUE(hud.pauseButton->isEnabled());
    run(0.2);
    EXPECT_FALSE(hud.pausePanel->isVisible());

    // At a full Ki level the open fan's skill B is enabled by its unlocked row, C not.
    setKi(player(0), 100);
    tap("//actionMenu/skillAButton");
    run(0.5);
    // This second pause and resume go through ShowPauseMenu directly, with the skill fan open, so
    // the rules are applied again at 100 Ki to the fan's buttons too.
    hud.ShowPauseMenu(true);
    run(0.25);
    hud.ShowPauseMenu(false);
    run(0.02);
    EXPECT_TRUE(hud.formUpButton->isEnabled());
    EXPECT_TRUE(hud.skillBButton->isEnabled());
    EXPECT_FALSE(hud.skillCButton->isEnabled());
}

// The pause comes at 3.75 s, inside the fade that began at 3.7 s. The fade still runs to its end,
// so its last step must not enable the buttons while the battle is paused.
TEST_F(TeamHudTest, ButtonsWhoseFadeEndsWhilePausedStayDisabled) {
    openAtKi(50);
    battle->hud.ShowPauseMenu(true);
    until(4.3);
    EXPECT_TRUE(battle->hud.attackButton->isVisible());
    EXPECT_FALSE(battle->hud.attackButton->isEnabled());
    tap("//actionMenu/attackButton");
    // A hitInterval of 0 is the sign that the tap started no exchange.
    EXPECT_EQ(battle->state.hitInterval, 0);
}

TEST_F(TeamHudTest, PausingLeavesTheDeadAlone) {
    openBattle();
    settle();
    // The state is set before the pause, because the pause passes over a fighter by the state it
    // finds at that moment.
    enemy(2)->setheroActionState(StateDead);
    battle->hud.ShowPauseMenu(true);
    run(0.25);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(player(slot)->isPaused());
    EXPECT_TRUE(enemy(1)->isPaused());
    EXPECT_FALSE(enemy(2)->isPaused());
}

TEST_F(TeamHudTest, FansFoldBackToTheirButtons) {
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
    openAtKi(100);
    TeamHud& hud = battle->hud;
    until(4.3);
    tap("//actionMenu/skillAButton");
    run(0.45);
    EXPECT_EQ(designOf(hud.skillBButton->getPosition()), eng::Vec2(-460, -175));
    EXPECT_EQ(designOf(hud.skillCChargeBar->getPosition()), eng::Vec2(-280, -300));
    EXPECT_EQ(hud.skillAButton->normalImage(), "Spec1.png");
    hud.EndButton(true, true);
    // EndButton disables the fan's buttons and swaps the pictures at once, while the movement back
    // takes up to 0.22 s. A tap during the fold therefore cannot start a skill.
    EXPECT_FALSE(hud.skillBButton->isEnabled());
    EXPECT_FALSE(hud.attackButton->isVisible());
    EXPECT_EQ(hud.skillAButton->normalImage(), "S.png");
    EXPECT_EQ(hud.formUpButton->disabledImage(), "E.png");
    run(0.22);
    // Button B and C's charge bar both end at (-410, -300), having come from different places in
    // the open fan.
    EXPECT_EQ(designOf(hud.skillBButton->getPosition()), eng::Vec2(-410, -300));
    EXPECT_EQ(designOf(hud.skillCChargeBar->getPosition()), eng::Vec2(-410, -300));
    EXPECT_EQ(hud.skillCButton->getOpacity(), 0);
    EXPECT_FALSE(hud.skillCButton->isVisible());
    EXPECT_FALSE(hud.skillBChargeBar->isVisible());

    // The form fan, open at a full Ki level below the highest form.
    playerTurn(0);
    // The form button opens its fan once the hint blinks, about 0.8 s into the turn. A press
    // before that raises the form at once, so 0.9 s is needed here.
    until(since() + 0.9);
    tap("//actionMenu/formUpButton");
    run(0.45);
    EXPECT_EQ(designOf(hud.highFormUpButton->getPosition()), eng::Vec2(-585, 0));
    EXPECT_TRUE(hud.highFormUpButton->isEnabled());
    hud.EndButton(false, false);
    // With false, false the fold leaves the attack button visible, whereas true, true above took
    // it away.
    EXPECT_TRUE(hud.attackButton->isVisible());
    run(0.22);
    EXPECT_EQ(designOf(hud.highFormUpButton->getPosition()), eng::Vec2(-585, -130));
    EXPECT_FALSE(hud.highFormUpButton->isVisible());
    EXPECT_FALSE(hud.highFormUpButton->isEnabled());
}

// At 50 Ki the skill hint would begin between 4.48 and 4.55 s. The attack at 4.3 s comes before
// that, so its start is still pending and has to be cancelled, or the hint would blink during the
// exchange.
TEST_F(TeamHudTest, AHintStartStillWaitingIsDroppedWhenTheButtonsClose) {
    openAtKi(50);
    until(4.3);
    tap("//actionMenu/attackButton");
    until(4.9);
    EXPECT_FALSE(battle->hud.skillHint->isVisible());
}

TEST_F(TeamHudTest, HomeGivesTheBattleUpOnceAndNothingCancelsIt) {
    openBattle();
    settle();
    settings().set(kUserWinStar, 2);
    // An exchange runs while the battle is given up; its knock-out stops only its own steps.
    enemy(0)->SetHeroHp(1);
    battle->melee.ActionAtack(player(0), enemy(0));
    battle->hud.ShowPauseMenu(true);
    run(0.25);
    tap("//pauseMenu/homeButton");
    EXPECT_FALSE(battle->hud.homeButton->isEnabled());
    EXPECT_FALSE(battle->hud.resumeButton->isEnabled());
    EXPECT_TRUE(battle->state.sceneLeaving);
    tap("//pauseMenu/homeButton");
    // The leave takes between 1.2 and 1.5 s. Until then the old star count of 2 stays in the
    // settings, and it becomes 0 along with the change of scene. The knock-out in between must not
    // queue anything that replaces the leave.
    run(1.2);
    EXPECT_EQ(enemy(0)->getheroActionState(), StateKnockedOut);
    EXPECT_FALSE(battle->state.battleOver);
    EXPECT_EQ(sceneClass(), "DauDoi");
    EXPECT_EQ(settings().get(kUserWinStar), 2);
    run(0.3);
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserModeGame), ModeTeam);
}

}  // namespace
}  // namespace team_test
