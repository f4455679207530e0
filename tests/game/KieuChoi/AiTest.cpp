// The enemy AI: the attacker slots of one hero against three enemies, one frame of steering with
// its snapping and limits, the order deck's draw, the three ways of thinking (the wide maps'
// chase and dash attack, a slot given up, an opponent at hand), the enemies standing still while
// a hero is down, the AI's chain turning into a combo, and the clock that ends each order.
#include <cmath>

#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

class AiTest : public FightTest {
  protected:
    // An enemy of its own ID, waiting for a slot.
    NhanVat* enemyAt(KieuChoi* b, int id, eng::Vec2 offset) {
        DataHero r;
        r.ID = id;
        NhanVat* e = join(b, true, offset, r);
        e->setIndexAttack(AttackSlotWaiting);
        return e;
    }
    static eng::Vec2 offsetOf(const NhanVat* f) {
        const eng::Vec2 c = eng::designPoint(0, 0);
        return {(f->getPositionX() - c.x) / u(1), (f->getPositionY() - c.y) / eng::designY(1)};
    }
};

TEST_F(AiTest, TheNearestWaitingEnemiesBecomeTheHerosFirstAndSecondAttackers) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = join(b, false, {0, -150});
    NhanVat* far = enemyAt(b, 10, {400, -150});
    NhanVat* near = enemyAt(b, 11, {200, -150});
    NhanVat* middle = enemyAt(b, 12, {-300, -150});
    b->ai.CheckIndexActtack();
    EXPECT_EQ(near->getIndexAttack(), AttackSlotFirst);
    EXPECT_EQ(middle->getIndexAttack(), AttackSlotSecond);
    EXPECT_EQ(far->getIndexAttack(), AttackSlotWaiting);
    for (NhanVat* e : {near, middle}) EXPECT_EQ(e->getIdEnemy(), hero->GetHeroId());
    EXPECT_EQ(far->getIdEnemy(), 0);

    // The first attacker falls: the second takes its slot, the waiting one the second.
    near->setIndexAttack(AttackSlotNone);
    b->ai.CheckIndexActtack();
    EXPECT_EQ(middle->getIndexAttack(), AttackSlotFirst);
    EXPECT_EQ(far->getIndexAttack(), AttackSlotSecond);

    // At the same distance the earlier enemy wins; a hero getting up takes no new attacker.
    KieuChoi* c = emptyFight(1);
    join(c, false, {0, -150});
    NhanVat* left = enemyAt(c, 10, {-200, -150});
    NhanVat* right = enemyAt(c, 11, {200, -150});
    EXPECT_EQ(c->ai.SetIndexActtack(c->state.heroes[0], AttackSlotFirst, 0, 0), 0);
    c->state.heroes[0]->setheroActionState(StateKnockedDown);
    c->ai.CheckIndexActtack();
    EXPECT_EQ(left->getIndexAttack(), AttackSlotWaiting);
    EXPECT_EQ(right->getIndexAttack(), AttackSlotWaiting);
}

TEST_F(AiTest, OneFrameOfSteeringSetsTheStepOrLandsOnThePointOrGivesItUp) {
    const struct {
        const char* what;
        eng::Vec2 from, to;  // design offsets
        int mode;
        bool walks;
        eng::Vec2 velocity;
    } cases[] = {
        {"four units away: placed on it", {0, -150}, {4, -150}, 1, false, {}},
        {"six units away: a step", {0, -150}, {6, -150}, 1, true, {1, 0}},
        {"300 away, within 2.2 ranges: a unit walk", {-400, -150}, {-100, -150}, 1, true, {1, 0}},
        {"500 away: 2.5 times the capped step", {-450, -150}, {50, -150}, 1, true, {3, 0}},
        {"800 away: 4 times", {-550, -150}, {250, -150}, 1, true, {4.8f, 0}},
        {"200 away at 45 degrees: the slow cap",
         {-100, -250},
         {41.421f, -108.579f},
         1,
         true,
         {0.6f, 0.6f}},
        {"a point 3 units inside the side limit is given up", {0, -150}, {597, -150}, 1, false, {}},
        // The wide maps' range is 160: 597 away is 2.5 times the capped step.
        {"the same point on a wide map is walked to", {0, -230}, {597, -230}, 5, true, {3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KieuChoi* b = emptyFight(c.mode);
        NhanVat* f = enemyAt(b, 3, c.from);
        f->setAIControl(ThinkMove);
        f->setTimeFinish(0.3f);
        const eng::Vec2 to = at(c.to.x, c.to.y);
        b->ai.AIMove(f, to);
        if (c.walks) {
            EXPECT_EQ(f->getheroActionState(), StateMove);
            EXPECT_NEAR(f->getVelocity().x, c.velocity.x, 1e-3f);
            EXPECT_NEAR(f->getVelocity().y, c.velocity.y, 1e-3f);
            const float speed = c.mode == 5 ? 6 : 5;
            EXPECT_NEAR(f->getMoveX(), speed * c.velocity.x * u(1), 1e-3f);
            EXPECT_EQ(f->getHuongHero(), FaceRight);
            continue;
        }
        // Ended: no order, its clock back at 0, reset, and the point it stands on.
        EXPECT_EQ(f->getAIControl(), ThinkNone);
        EXPECT_FLOAT_EQ(f->getTimeFinish(), 0);
        EXPECT_EQ(f->getheroActionState(), StateReset);
        EXPECT_EQ(f->getRandomMove(), f->getPosition());
    }
}

TEST_F(AiTest, AnUnreachableFlankWaypointIsGivenUpWithTheWalk) {
    KieuChoi* b = emptyFight(1);
    NhanVat* f = enemyAt(b, 3, {0, -150});
    const eng::Vec2 nearTop = at(100, -52);
    f->setPChangeSide(nearTop);
    b->ai.AIMove(f, nearTop);
    EXPECT_EQ(f->getPChangeSide(), eng::Vec2(0, 0));
    EXPECT_EQ(f->getheroActionState(), StateReset);
}

TEST_F(AiTest, AnOrderIsDrawnFromAFullDeckOnlyAndAShortDeckDrawsNothing) {
    KieuChoi* b = emptyFight(1);
    join(b, false, {-500, -150});
    NhanVat* f = enemyAt(b, 3, {300, -150});
    f->setheroActionState(StateIdle);
    f->InitThink(0, 0, 0, 100, 0);  // every order a charge
    eng::Random::script({42});
    b->ai.AIntelligence(f, b->state.heroes, true);
    EXPECT_EQ(f->getAIControl(), ThinkCharge);

    NhanVat* g = enemyAt(b, 4, {300, -200});
    g->setheroActionState(StateIdle);
    g->setThink({ThinkAttack, ThinkAttack});
    const size_t draws = eng::Random::log().size();
    b->ai.AIntelligence(g, b->state.heroes, true);
    EXPECT_EQ(g->getAIControl(), ThinkNone);
    EXPECT_EQ(eng::Random::log().size(), draws);
}

TEST_F(AiTest, OnAWideMapAFarTargetIsChasedAndCaughtFromBehindOrFaceToFace) {
    for (bool behind : {true, false}) {
        SCOPED_TRACE(behind);
        KieuChoi* b = emptyFight(5);
        NhanVat* hero = join(b, false, {0, -230});
        NhanVat* f = enemyAt(b, 3, {-1200, -230});
        f->setIdEnemy(hero->GetHeroId());
        f->setheroActionState(StateIdle);
        hero->setHuongHero(behind ? FaceRight : FaceLeft);
        b->ai.AIntelligence(f, b->state.heroes, true);
        EXPECT_EQ(f->getAIControl(), ThinkChase);
        EXPECT_EQ(f->getheroActionState(), StateMove);
        EXPECT_EQ(f->getHuongHero(), FaceRight);
        EXPECT_NEAR(f->getVelocity().x, 2.01f, 1e-4f);
        EXPECT_NEAR(f->getMoveX(), 6 * 2.01f * u(1), 1e-3f);

        // A frame later and within 350 units the chase is over.
        b->ai.AIFinishThink(f, 1.0f / 60);
        f->setPosition(at(-300, -230));
        b->ai.AIntelligence(f, b->state.heroes, true);
        EXPECT_EQ(f->getAIControl(), behind ? ThinkDashAttack : ThinkWait);
    }
}

TEST_F(AiTest, ADashAttackEndsASecondAfterItsComboHasLetTheFightGoOn) {
    KieuChoi* b = emptyFight(5);
    NhanVat* hero = join(b, false, {0, -230});
    NhanVat* f = enemyAt(b, 3, {-300, -230});
    f->setIdEnemy(hero->GetHeroId());
    f->setHuongHero(FaceRight);  // behind the hero, facing its back
    f->setAIControl(ThinkChase);
    f->setTimeFinish(0.5f);
    b->ai.AIntelligence(f, b->state.heroes, true);
    ASSERT_EQ(f->getAIControl(), ThinkDashAttack);
    director()->advanceSeconds(0.3);
    EXPECT_TRUE(b->state.sceneLocked);  // the follow-up's combo holds the scene
    director()->advanceSeconds(6);
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_EQ(f->getAIControl(), ThinkNone);
}

TEST_F(AiTest, ASlottedEnemyGivesItsSlotUpOnlyWhenItsTargetIsFartherThanTwoRanges) {
    for (float gap : {305.0f, 306.0f}) {  // 2 ranges of 150 and 5 units
        SCOPED_TRACE(gap);
        KieuChoi* b = emptyFight(1);
        NhanVat* hero = join(b, false, {0, -150});
        NhanVat* f = enemyAt(b, 3, {gap, -150});
        f->setIndexAttack(AttackSlotFirst);
        f->setIdEnemy(hero->GetHeroId());
        b->ai.AIntelligence(f, b->state.heroes, true);
        EXPECT_EQ(f->getIndexAttack(), gap > 305 ? AttackSlotWaiting : AttackSlotFirst);
    }
}

TEST_F(AiTest, AFreeEnemyTakesTheOpponentAtHandAndAtTheSideLimitNeedsAHeroToMove) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = join(b, false, {0, -150});
    NhanVat* f = enemyAt(b, 3, {100, -140});
    enemyAt(b, 4, {500, -300});
    b->ai.AIntelligence(f, b->state.heroes, true);
    EXPECT_EQ(f->getIdEnemy(), hero->GetHeroId());
    EXPECT_EQ(f->getIndexAttack(), AttackSlotSecond);

    // At the side limit with no hero standing there is no one to move round: it stays put.
    NhanVat* g = enemyAt(b, 5, {600, -200});
    hero->setheroActionState(StateDead);
    const eng::Vec2 before = g->getPosition();
    b->ai.AIntelligence(g, b->state.heroes, true);
    EXPECT_EQ(g->getPosition(), before);
}

TEST_F(AiTest, EnemiesStandStillWhileAHeroIsDownExceptInTheBossFights) {
    for (int mode : {1, 9}) {
        SCOPED_TRACE(mode);
        KieuChoi* b = emptyFight(mode);
        join(b, false, {0, -150});
        join(b, false, {-300, -150});
        NhanVat* f = enemyAt(b, 3, {400, -150});
        f->setheroActionState(StateIdle);
        f->setAIControl(ThinkWait);
        f->setTimeFinish(0.01f);
        b->state.heroes[1]->setheroActionState(StateKnockedOut);
        frames(1);
        EXPECT_EQ(f->getTimeFinish() > 0.01f, mode == 9);
    }
}

TEST_F(AiTest, TheAiChainTurnsIntoAComboOnItsDrawAndEveryOrderEndsOnItsTime) {
    KieuChoi* b = emptyFight(1);
    NhanVat* hero = join(b, false, {0, -150});
    NhanVat* f = enemyAt(b, 3, {100, -150});
    f->setAIMode(AIModeBoss);
    f->setcomboState(ComboStep3);
    f->setcomboType(ComboTypePunch);
    eng::Random::script({1});  // one chance in 8 for the strongest AI
    b->ai.AIAttack(f, b->state.heroes, hero, true);
    EXPECT_EQ(f->getAIControl(), ThinkSkill);
    EXPECT_FLOAT_EQ(f->getTimeNextAtk(), 3);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_TRUE(b->state.enemyComboOn);
    EXPECT_FLOAT_EQ(b->state.defendWindow, 1.5f);
    director()->advanceSeconds(4);

    // At the sixth step a Normal AI never starts the special combo: a blow, then a pause.
    f->setAIMode(AIModeNormal);
    f->setcomboState(ComboStep6);
    f->setPosition(at(100, -150));
    hero->setPosition(at(0, -150));
    hero->setheroActionState(StateIdle);
    eng::Random::script({2, 0});  // no special combo, no critical
    b->ai.AIAttack(f, b->state.heroes, hero, true);
    EXPECT_EQ(f->getAIControl(), ThinkAttack);
    EXPECT_FLOAT_EQ(f->getTimeNextAtk(), 1);

    const struct {
        int order;
        float ends;
    } orders[] = {{ThinkWait, 0.4f},
                  {ThinkMove, 0.5f},
                  {ThinkAttack, 0.4f},
                  {ThinkCharge, 1.5f},
                  {ThinkSkill, 2}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.order);
        f->setAIControl(o.order);
        f->setTimeFinish(0.01f);
        b->ai.AIFinishThink(f, o.ends - 0.011f);
        EXPECT_EQ(f->getAIControl(), o.order);
        b->ai.AIFinishThink(f, 0.002f);
        EXPECT_EQ(f->getAIControl(), ThinkNone);
        EXPECT_EQ(f->getheroActionState(), StateReset);
    }
}

}  // namespace
}  // namespace battle_test
