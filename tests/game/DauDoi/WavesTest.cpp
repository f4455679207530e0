// The energy waves: the skill fan by Ki level and unlocked rows and its pictures made at the
// build, the energy ball with its block and counter-shot, the beam on every standing opponent,
// the big wave with its Ki bonus and row partner, and the hand-over of each.
#include "TeamBattleTest.h"
#include "tests/support/TempAssetRoot.h"

namespace team_test {
namespace {

using TeamWavesTest = TeamBattleTest;

constexpr float kFrame = 1.0f / 60;

// The first tap on skill A opens the fan and a second tap fires the ball. With 32 Ki, one short of
// the ball's 33, the first tap opens nothing.
TEST_F(TeamWavesTest, SkillAOpensTheFanOnlyFromKi33AndThenFiresTheBall) {
    openAtKi(32);
    until(4.3);
    tap("//actionMenu/skillAButton");
    EXPECT_FALSE(battle->hud.skillBButton->isVisible());
    EXPECT_FALSE(battle->hud.skillHint->isVisible());

    // In this column 'No' means that the row is open, so B and C are held back here by their Ki
    // alone.
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
    openAtKi(40);
    TeamHud& hud = battle->hud;
    until(4.3);
    tap("//actionMenu/skillAButton");
    EXPECT_TRUE(hud.skillBButton->isVisible());
    EXPECT_FALSE(hud.skillBButton->isEnabled());
    EXPECT_FALSE(hud.skillCButton->isEnabled());
    run(0.72);
    // A charge bar shows the Ki as a share of the skill's cost: 40 of 66 is about 60.6 percent for
    // B, and 40 of 100 is 40 percent for C.
    EXPECT_NEAR(hud.skillBChargeBar->getPercentage(), 40.0f / 66 * 100, 0.01);
    EXPECT_FLOAT_EQ(hud.skillCChargeBar->getPercentage(), 40);
    script({0});
    tap("//actionMenu/skillAButton");
    EXPECT_FALSE(hud.attackButton->isVisible());
    run(0.85);
    // The ball has spent its 33: 40 - 33 = 7.
    EXPECT_FLOAT_EQ(ki(player(0)), 7);
}

// The fan's pictures were made while the battle was built: art changed afterwards does not show.
TEST_F(TeamWavesTest, TheFanShowsItsPicturesAsTheyWereReadWhenTheBattleWasBuilt) {
    const eng::test::TempAssetRoot assets;
    const char* const fan[] = {"Spec1.png", "Spec2.png", "Spec3.png"};
    // The order is the point: 40 by 40 pictures exist when the battle is built, and the same names
    // hold 90 by 90 ones before the fan opens. A second read would show in the buttons' size.
    for (const char* picture : fan) assets.write(picture, eng::test::pngHeader(40, 40));
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir'");
    openAtKi(100);
    for (const char* picture : fan) assets.write(picture, eng::test::pngHeader(90, 90));
    until(4.3);
    tap("//actionMenu/skillAButton");
    TeamHud& hud = battle->hud;
    for (eng::MenuItemImage* button : {hud.skillAButton, hud.skillBButton, hud.skillCButton})
        EXPECT_EQ(button->getContentSize(), eng::Size(40, 40)) << pictureOf(button);
    EXPECT_EQ(pictureOf(hud.skillAButton), "Spec1.png");
}

TEST_F(TeamWavesTest, ALockedRowKeepsItsButtonDisabledAndItsBarFull) {
    // Ki is full, so only the rows make a difference. B's row is open, and its bar is hidden
    // because 100 covers the cost; C stays disabled although its bar stands at 100.
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Zivir' AND Mode = 2");
    openAtKi(100);
    until(4.3);
    tap("//actionMenu/skillAButton");
    run(0.75);
    EXPECT_TRUE(battle->hud.skillBButton->isEnabled());
    EXPECT_FALSE(battle->hud.skillBChargeBar->isVisible());
    EXPECT_TRUE(battle->hud.skillCButton->isVisible());
    EXPECT_FALSE(battle->hud.skillCButton->isEnabled());
    EXPECT_TRUE(battle->hud.skillCChargeBar->isVisible());
    EXPECT_FLOAT_EQ(battle->hud.skillCChargeBar->getPercentage(), 100);
}

// Times are absolute, counted from begin(), so the rounding to whole frames does not add up over
// several steps. begin() has to be called again for each new battle, before the first at().
class TeamWaveTiming : public TeamBattleTest {
  protected:
    void begin() { start = since(); }
    void at(double t) { until(start + t); }
    double start = 0;
};

TEST_F(TeamWaveTiming, TheEnergyBallLandsAtOneSecondAndBlockedDealsAThird) {
    for (bool blocked : {false, true}) {
        openBattle();
        settle();
        enemy(0)->SetHeroKi(300);
        enemy(0)->SetHeroPow(500);
        setKi(enemy(0), 33);
        const float hp = player(0)->GetHeroHp();
        // A block costs two draws: 1 to block, then 0 for no counter-shot. An unblocked hit takes
        // only one.
        script(blocked ? std::vector<double>{1, 0} : std::vector<double>{0});
        begin();
        battle->waves.ActionsKiho1(enemy(0), player(0));
        // Ki 300 and Pow 500 make 800, and 1920 is 2.4 times that; a block leaves a third, 640.
        const int damage = blocked ? 640 : 1920;
        at(0.97);
        EXPECT_FLOAT_EQ(player(0)->GetHeroHp(), hp) << blocked;
        at(1.03);
        EXPECT_FLOAT_EQ(player(0)->GetHeroHp(), hp - float(damage)) << blocked;
        EXPECT_EQ(player(0)->effects.hitLabel->getString(), std::to_string(damage));
        // By 1.15 seconds, after the hit at one second, the caster's 33 Ki are spent.
        at(0.5 + 0.1 + 0.55);
        EXPECT_FLOAT_EQ(ki(enemy(0)), 0);
        at(2.48);
        EXPECT_FALSE(battle->state.nextStepPending);
        at(2.53);
        EXPECT_TRUE(battle->state.nextStepPending);
        // The next step is armed at about 2.5 seconds with a delay of 1.5; the tolerance allows
        // for the frames that have already counted it down.
        EXPECT_NEAR(battle->state.nextStepDelay, 1.5, 0.07);
        EXPECT_FALSE(battle->hud.effectDimmer->isVisible());
    }
}

TEST_F(TeamWaveTiming, ACounterShotAnswersWithTheTargetsAttackTwiceOver) {
    openBattle();
    settle();
    player(0)->SetHeroPow(400);  // its row 0 adds 150 percent
    const float hp = enemy(0)->GetHeroHp();
    setKi(enemy(0), 33);
    // The first 1 blocks the ball and the second answers it. The answer is 400 * 150 / 100 = 600,
    // taken twice: 1200. The caster's Ki has no part in it.
    script({1, 1});
    begin();
    battle->waves.ActionsKiho1(enemy(0), player(0));
    at(1.5);
    EXPECT_EQ(player(0)->effects.skillTitleLabel->getString(), "Fight Back");
    // The label already holds the amount at 1.5 seconds, while the HP drops only between 2.63 and
    // 2.68.
    EXPECT_EQ(enemy(0)->effects.hitLabel->getString(), "1200");
    at(2.63);
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), hp);
    at(2.68);
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), hp - 1200);
    at(3.9);
    EXPECT_FALSE(battle->state.nextStepPending);
    at(3.98);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_NEAR(battle->state.nextStepDelay, 1.5, 0.07);
}

TEST_F(TeamWaveTiming, TheBeamHitsEveryStandingOpponentAndKnocksTheUnblockedDown) {
    openBattle();
    settle();
    enemy(2)->SetHeroHp(0);
    const float hp = enemy(0)->GetHeroHp();
    // The cast to int truncates the damage, and the blocked share is an integer division by three,
    // so the expected values must be built the same way.
    const int damage = int((player(0)->GetHeroKi() + player(0)->GetHeroPow()) * 250 / 100);
    setKi(player(0), 66);
    // Three draws serve slots 0, 1 and 3: hit, blocked, hit. The fallen slot 2 takes none, which
    // the empty script after the call confirms; the draws are made at once, before any time
    // passes.
    script({0, 1, 0});
    begin();
    battle->waves.ActionsKiho2(player(0), battle->state.enemyFighters);
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
    EXPECT_EQ(enemy(0)->getheroActionState(), StateKnockedOut);
    EXPECT_NE(enemy(1)->getheroActionState(), StateKnockedOut);
    EXPECT_EQ(enemy(1)->effects.hitLabel->getString(), std::to_string(damage / 3));
    EXPECT_EQ(enemy(2)->effects.hitLabel->getString(), "-1");
    EXPECT_EQ(enemy(3)->effects.hitLabel->getString(), std::to_string(damage));
    at(1.78);
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), hp);
    at(1.83);
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), hp - float(damage));
    EXPECT_FLOAT_EQ(enemy(1)->GetHeroHp(), hp - float(damage / 3));
    at(3.85);
    // The knock-down is not a defeat: a fighter with HP left is back on its feet when the next
    // step is armed.
    EXPECT_EQ(enemy(0)->getheroActionState(), StateReset);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_FLOAT_EQ(ki(player(0)), 0);
}

TEST_F(TeamWaveTiming, TheBigWaveAddsTheCastersKiAboveEachVictimsAndFindsThePartner) {
    openBattle();
    settle();
    player(0)->SetHeroKi(500);
    enemy(0)->SetHeroKi(700);
    enemy(2)->SetHeroKi(300);
    const int base = int((500 + player(0)->GetHeroPow()) * 350 / 100);
    setKi(player(0), 100);
    battle->state.actingIndex = 0;
    script({0, 0});
    battle->waves.SkillCClick();
    // The bonus is the caster's Ki less the victim's. Against 700 it is 500 - 700, below zero, and
    // counts as 1; against 300 it is 200.
    EXPECT_EQ(enemy(0)->effects.hitLabel->getString(), std::to_string(base + 1));
    EXPECT_EQ(enemy(2)->effects.hitLabel->getString(), std::to_string(base + 200));

    // From slot 1 against three enemies the partner slot 3 is missing.
    openBattle();
    settle();
    battle->state.enemyFighters.resize(3);
    battle->state.actingIndex = 1;
    // One draw is enough now: the target in slot 1 takes it, and the missing partner takes none.
    script({0});
    battle->waves.SkillCClick();
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
    EXPECT_EQ(eng::Random::log().back().b, 5);
    run(kFrame);
    EXPECT_TRUE(battle->hud.specialBackdrop->isVisible());
}

}  // namespace
}  // namespace team_test
