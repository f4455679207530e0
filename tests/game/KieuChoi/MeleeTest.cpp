// Melee combat: the damage of a blow, a landed, critical and blocked blow with the attacker's
// gains, a miss, the finisher's knock-down and the killing blow on their timings, the controlled
// hero's block by its Ki, the push-back at the field's edge, and the scripted combos' ends.
#include "engine/services/Audio.h"
#include "engine/services/Random.h"
#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

class MeleeTest : public FightTest {
  protected:
    // A hero of that record at (0, -150) facing an enemy 100 design units ahead, on a story map.
    KieuChoi* duel(const DataHero& heroRecord = {}) {
        b = emptyFight(1);
        hero = join(b, false, {0, -150}, heroRecord);
        enemy = join(b, true, {100, -150});
        hero->setDefRate(4);
        enemy->setDefRate(3);
        frames(1);
        return b;
    }
    KieuChoi* b = nullptr;
    NhanVat* hero = nullptr;
    NhanVat* enemy = nullptr;
};

TEST(MeleeDamage, TheAttackRaisedByTheCriticalCutToAWholeNumberANegativeOneDealsOne) {
    const struct {
        float attack, crit;
        bool critical;
        float damage;
    } cases[] = {
        {100.9f, 12.5f, true, 113},  // 100.9 + 12.6125 = 113.5125
        {100.9f, 12.5f, false, 100}, {0, 50, true, 0}, {-3, 0, false, 1}, {-3, 50, true, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BattleMelee::blowDamage(c.attack, c.crit, c.critical), c.damage)
            << c.attack << " " << c.critical;
}

TEST_F(MeleeTest, AnAttackPressLandsABlowOrIsBlockedAndTheHitGivesTheAttackerKiAndGauge) {
    const struct {
        const char* what;
        std::vector<double> draws;  // chain style, the enemy's block, the critical
        float loss;
        const char* font;
        int victimState;
    } cases[] = {
        {"ordinary", {1, 0, 0}, 100, "fonts/URedFont.fnt", StateHurt},
        {"critical", {1, 0, 1}, 113, "fonts/UComboFont.fnt", StateHurt},
        {"blocked", {1, 1}, 0, "fonts/URedFont.fnt", StateDefend},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataHero strong;
        strong.Atk = 100.9f;
        strong.Crit = 12.5f;
        duel(strong);
        setKi(hero, 50);
        const float hp = enemy->GetHeroHp();
        eng::Random::script(c.draws);
        b->controls.AttackClick();
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
        EXPECT_EQ(hero->getIdEnemy(), enemy->GetHeroId());
        EXPECT_EQ(b->state.comboCount, 1);
        EXPECT_FLOAT_EQ(b->state.comboTime, 1.5f);
        EXPECT_TRUE(b->controls.comboStepMarks[0]->isVisible());
        EXPECT_FALSE(b->controls.comboStepMarks[1]->isVisible());
        EXPECT_EQ(hero->getcomboState(), ComboStep2);
        EXPECT_FLOAT_EQ(enemy->GetHeroHp(), hp - c.loss);
        EXPECT_EQ(enemy->getheroActionState(), c.victimState);
        EXPECT_EQ(enemy->effects.hitLabel->getString(), std::to_string(int(c.loss)));
        EXPECT_EQ(enemy->effects.hitLabel->getBMFontFilePath(), c.font);
        director()->advanceSeconds(0.25);
        const bool landed = c.loss > 0;
        EXPECT_FLOAT_EQ(kiOf(hero), landed ? 52 : 50);
        EXPECT_FLOAT_EQ(hero->hud.comboBar->getPercentage(), landed ? 5 : 0);
        if (!landed) {
            director()->advanceSeconds(0.1);  // a block holds 0.3 s
            EXPECT_NE(enemy->getheroActionState(), StateDefend);
        }
    }
}

// A hero whose edited row's attack is past the int range shows its blow as the range's end.
TEST_F(MeleeTest, ABlowPastTheIntRangeShowsTheLargestNumber) {
    DataHero strong;
    strong.Atk = 2147483648.0f;  // 2^31-1 read into a float
    duel(strong);
    eng::Random::script({1, 0, 0});
    b->controls.AttackClick();
    EXPECT_EQ(enemy->effects.hitLabel->getString(), "2147483647");
}

TEST_F(MeleeTest, APressWithNoEnemyInReachSwingsIntoTheAirWithItsSound) {
    settings().set(kUserMusic, true);
    duel();
    enemy->setPositionX(at(400, 0).x);  // out of reach
    eng::Random::script({2});
    b->controls.AttackClick();
    EXPECT_TRUE(eng::Audio::shared().played("PunchMiss.mp3"));
    EXPECT_EQ(b->state.comboCount, 0);
    EXPECT_EQ(hero->getcomboType(), ComboTypeNone);  // the air swing forgets the style
}

TEST_F(MeleeTest, TheLastBlowOfTheChainKnocksDownAndTheKillingBlowEndsTheVictim) {
    duel();
    hero->setMaxCombo(4);
    hero->setcomboType(ComboTypeKick);
    hero->setcomboState(ComboStep4);
    eng::Random::script({0, 0});  // no block, no critical
    b->melee.AttackHeroAction(hero, b->state.enemies, true);
    EXPECT_EQ(hero->getcomboState(), ComboFinished);
    EXPECT_EQ(hero->getcomboType(), ComboTypeNone);
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    director()->advanceSeconds(0.9);
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    director()->advanceSeconds(0.2);
    EXPECT_EQ(enemy->getheroActionState(), StateGetUp);  // down at 1 s, raised by its own step
    director()->advanceSeconds(2);

    // A blow that takes the last HP kills, light or heavy.
    enemy->setPosition(at(100, -150));
    enemy->setheroActionState(StateIdle);
    enemy->SetHeroHp(50);
    hero->setcomboState(ComboStep1);
    eng::Random::script({0, 0});
    b->melee.AttackHeroAction(hero, b->state.enemies, true);
    EXPECT_FLOAT_EQ(enemy->GetHeroHp(), 0);
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    EXPECT_EQ(enemy->getIndexAttack(), AttackSlotNone);
    EXPECT_EQ(hero->getIdEnemy(), 0);
    director()->advanceSeconds(1.05);  // the death starts: 1.5 s of blinking, then gone
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    director()->advanceSeconds(1.6);
    EXPECT_EQ(enemy->getheroActionState(), StateDead);
    EXPECT_FALSE(enemy->isVisible());
}

TEST_F(MeleeTest, TheControlledHeroBlocksOnlyWithMoreThanFiveKi) {
    const struct {
        float ki;
        bool holds;
    } cases[] = {{6, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ki);
        duel();
        enemy->setHuongHero(FaceLeft);
        setKi(hero, c.ki);
        hero->setheroActionState(StateDefend);
        enemy->setcomboState(ComboStep1);
        const float hp = hero->GetHeroHp();
        // The holding block draws its counter (no dash back on a narrow map); the failed one its
        // critical.
        eng::Random::script({0});
        b->melee.AttackHeroAction(enemy, b->state.heroes, true);
        director()->advanceSeconds(0.3);
        EXPECT_EQ(hero->GetHeroHp() == hp, c.holds);
        EXPECT_FLOAT_EQ(kiOf(hero), c.holds ? 1 : c.ki);
        EXPECT_EQ(b->controls.morePowerLabel->getOpacity() > 0, !c.holds);
    }
}

TEST_F(MeleeTest, APushBackLeadsOnlyBackInsideTheNarrowField) {
    duel();
    // Far enough (a third of the range or more): twice the target's speed, inside the field.
    EXPECT_FLOAT_EQ(b->melee.MoveAfterDef(hero, enemy), std::trunc(2 * u(5)));
    // At the left limit a target facing right would be pushed out: none; facing left it is.
    hero->setPosition(at(-700, -150));
    enemy->setPosition(at(-600, -150));
    enemy->setHuongHero(FaceRight);
    EXPECT_FLOAT_EQ(b->melee.MoveAfterDef(hero, enemy), 0);
    enemy->setHuongHero(FaceLeft);
    EXPECT_FLOAT_EQ(b->melee.MoveAfterDef(hero, enemy), std::trunc(2 * u(5)));
}

TEST_F(MeleeTest, AScriptedComboHitsItsTargetFellsABystanderAndReleasesTheSceneAtItsEnd) {
    const struct {
        const char* what;
        void (BattleMelee::*combo)(NhanVat*, int, std::vector<NhanVat*>);
        float heroX;  // design offset; facing right
        double length;
    } cases[] = {
        // Combo 1 takes its second, shorter variant with more than 850 units ahead.
        {"combo 1, room ahead", &BattleMelee::ActionsCombo1, -600, 1.4},
        {"combo 1, near the edge", &BattleMelee::ActionsCombo1, 0, 1.5},
        {"combo 2", &BattleMelee::ActionsCombo2, 0, 2.2},
        {"combo 3", &BattleMelee::ActionsCombo3, 0, 3.0},
        {"special", &BattleMelee::ActionsComboSpec, 0, 5.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b = emptyFight(1);
        hero = join(b, false, {c.heroX, -150});
        enemy = join(b, true, {c.heroX + 100, -150});
        NhanVat* bystander = join(b, true, {c.heroX + 60, -150});
        frames(1);
        b->state.sceneLocked = true;
        b->state.enemyComboOn = true;
        const float hp = enemy->GetHeroHp();
        (b->melee.*c.combo)(hero, enemy->GetHeroId(), b->state.enemies);
        director()->advanceSeconds(c.length - 0.05);
        EXPECT_TRUE(b->state.sceneLocked);
        director()->advanceSeconds(0.1);
        EXPECT_FALSE(b->state.sceneLocked);
        EXPECT_FALSE(b->state.enemyComboOn);
        EXPECT_LT(enemy->GetHeroHp(), hp);
        EXPECT_LT(bystander->GetHeroHp(), bystander->GetTotalHeroHp());
        director()->advanceSeconds(6);
    }
}

TEST_F(MeleeTest, TheComboLessonLeavesTheEnemyItsHpAndMovesTheTutorialOn) {
    settings().set(kUserTutorial, 3);
    b = emptyFight(5);
    hero = join(b, false, {-100, -230});
    enemy = join(b, true, {0, -230});
    frames(1);
    b->state.tutorialOn = false;  // so that the combo's blows cost HP
    const float hp = enemy->GetHeroHp();
    eng::Random::script({2});     // the wide maps draw a variant: the lesson plays the first
    b->state.sceneLocked = true;  // as the combo button leaves it
    b->melee.ActionsCombo1(hero, enemy->GetHeroId(), b->state.enemies);
    director()->advanceSeconds(1.45);
    EXPECT_TRUE(b->state.sceneLocked);
    director()->advanceSeconds(0.1);  // variant 0 lasts 1.5 s
    EXPECT_FLOAT_EQ(enemy->GetHeroHp(), hp);
    EXPECT_FLOAT_EQ(enemy->hud.hpBar->getPercentage(), 100);
    EXPECT_EQ(b->state.tutorialStep, 4);
    EXPECT_EQ(settings().get(kUserTutorial), 4);
    EXPECT_TRUE(b->state.sceneLocked);  // the next lesson holds the scene
}

}  // namespace
}  // namespace battle_test
