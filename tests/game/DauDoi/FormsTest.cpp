// Forms in the team battle: the Ki refill below a full level, the form fan, one form up or a
// jump to the highest open form with its row's factor, the portrait and the model, and the same
// turn going on afterwards.
#include "TeamBattleTest.h"

namespace team_test {
namespace {

class TeamForms : public TeamBattleTest {
  protected:
    void SetUp() override {
        TeamBattleTest::SetUp();
        sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
    }
};

TEST_F(TeamForms, BelowAFullKiLevelTheButtonRefillsAndEndsTheTurn) {
    openAtKi(80);
    until(4.3);
    tap("//actionMenu/formUpButton");
    EXPECT_EQ(clip(player(0)), "PowerUp_1");
    EXPECT_FALSE(battle->hud.attackButton->isVisible());
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_NEAR(battle->state.nextStepDelay, 2.2, 0.05);
    run(0.5);
    EXPECT_NEAR(ki(player(0)), 50, 2);
    run(0.55);
    EXPECT_FLOAT_EQ(ki(player(0)), 100);
}

TEST_F(TeamForms, TheBlinkingHintOpensTheFanThenOneFormUp) {
    openAtKi(100);
    const float atk = player(0)->GetHeroPow();
    until(4.6);
    ASSERT_TRUE(battle->hud.formUpHint->isVisible());
    tap("//actionMenu/formUpButton");
    EXPECT_TRUE(battle->hud.highFormUpButton->isVisible());
    EXPECT_EQ(battle->hud.highFormUpButton->normalImage(), "Trans1.png");
    EXPECT_EQ(player(0)->getheroForm(), FormBase);
    run(0.45);
    tap("//actionMenu/formUpButton");
    EXPECT_EQ(player(0)->getheroForm(), Form1);
    EXPECT_FLOAT_EQ(player(0)->GetHeroPow(), atk * 1.1f);
    EXPECT_EQ(pictureOf(player(0)->hud.iconSprite), "iconZivir_H_S2.png");
    EXPECT_FALSE(battle->hud.attackButton->isVisible());
    run(0.62);
    EXPECT_EQ(player(0)->model.heroSkeleton->getSkin(), "H_S2");
    run(0.4 + 0.55);
    EXPECT_TRUE(battle->hud.attackButton->isVisible());
    EXPECT_FALSE(battle->state.nextStepPending);
    // The form-up spent the whole Ki level: the next press refills and ends the turn.
    EXPECT_FLOAT_EQ(ki(player(0)), 0);
    tap("//actionMenu/formUpButton");
    EXPECT_TRUE(battle->state.nextStepPending);
}

TEST_F(TeamForms, TheHighButtonJumpsToTheHighestFormWithItsFactorAlone) {
    openAtKi(100);
    const float atk = player(0)->GetHeroPow();
    until(4.6);
    tap("//actionMenu/formUpButton");
    run(0.45);
    tap("//actionMenu/highFormUpButton");
    EXPECT_EQ(player(0)->getheroForm(), Form3);
    EXPECT_FLOAT_EQ(player(0)->GetHeroPow(), atk * 1.7f);
    EXPECT_EQ(pictureOf(player(0)->hud.iconSprite), "iconZivir_H_S3.png");
    EXPECT_TRUE(player(0)->getIsKiPower());
}

TEST_F(TeamForms, APressBeforeTheHintBlinksRaisesOneFormAtOnce) {
    openAtKi(100);
    until(4.3);
    tap("//actionMenu/formUpButton");
    EXPECT_FALSE(battle->hud.highFormUpButton->isVisible());
    EXPECT_EQ(player(0)->getheroForm(), Form1);
}

TEST_F(TeamForms, AtTheHighestOpenFormTheButtonDoesNothing) {
    sql("UPDATE DataSkill SET Unlock = 'Yes' WHERE HeroUsed = 'Zivir' AND Mode >= 6");
    openBattle();
    player(0)->setheroForm(Form1);
    setKi(player(0), 100);
    settle();
    until(4.6);
    EXPECT_FALSE(battle->hud.formUpHint->isVisible());
    tap("//actionMenu/formUpButton");
    EXPECT_EQ(player(0)->getheroForm(), Form1);
    EXPECT_TRUE(battle->hud.attackButton->isVisible());
    EXPECT_FALSE(battle->state.nextStepPending);
}

}  // namespace
}  // namespace team_test
