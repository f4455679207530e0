// One step of the basic chain, the AI's dash attack and a bystander's fall to a finisher.
#include "FighterTest.h"

namespace fighter_test {
namespace {

using Attack = FighterTest;

// A combo style and step, and the animation clip that this pair must play.
struct Blow {
    int type;
    int state;
    const char* clip;
};

// Runs the same check for each Blow in the table below.
class ChainStep : public FighterTest, public ::testing::WithParamInterface<Blow> {};

TEST_P(ChainStep, PlaysTheBlowOfItsStyleAndStep) {
    const Blow& c = GetParam();
    NhanVat* f = make("Zivir");
    f->setcomboType(c.type);
    f->setcomboState(c.state);
    f->ActionCombo();
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), c.clip);
    // A looping blow would start again until something else replaced its clip.
    EXPECT_FALSE(f->model.heroSkeleton->isLooping());
}

// The last three rows give states that are not steps of the chain. Each style then falls back to a
// fixed clip, which need not be that of its step 1: the mixed style falls back to Punch1_1,
// although its step 1 plays Punch2_1.
INSTANTIATE_TEST_SUITE_P(
    Fighter, ChainStep,
    ::testing::Values(
        Blow{ComboTypePunch, ComboStep1, "Punch1_1"}, Blow{ComboTypePunch, ComboStep3, "Punch2_2"},
        Blow{ComboTypePunch, ComboStep6, "Punch3_2"}, Blow{ComboTypeKick, ComboStep2, "Kick2_2"},
        Blow{ComboTypeKick, ComboStep3, "Kick1_2"}, Blow{ComboTypeKick, ComboStep5, "Kick1_2"},
        Blow{ComboTypeKick, ComboStep6, "Kick2_3"}, Blow{ComboTypeMixed, ComboStep1, "Punch2_1"},
        Blow{ComboTypeMixed, ComboStep4, "Punch3_1"}, Blow{ComboTypeMixed, ComboStep5, "Kick3_3"},
        Blow{ComboTypeNone, ComboStep2, "Kick1_1"}, Blow{ComboTypeNone, ComboStep6, "Punch1_3"},
        Blow{ComboTypePunch, ComboFinished, "Punch1_1"},
        Blow{ComboTypeKick, ComboStateNone, "Kick1_1"},
        Blow{ComboTypeMixed, ComboFinished, "Punch1_1"}));

// The first blow's reset is not cancelled by the second. For the hero, the second blow starts at
// 0.2 s, is still in its state at 0.27 s, and is reset by 0.29 s, the first blow's 0.28 s having
// run out. For the enemy the same happens at 0.33 s.
TEST_F(Attack, StepHandsBackAfterItsTimeEvenWhenAnotherFollows) {
    struct Case {
        bool enemy;
        double time;
    };
    for (const Case& c : {Case{false, 0.28}, Case{true, 0.33}}) {
        NhanVat* f = make("Zivir", c.enemy);
        f->setheroActionState(StateAttack1);
        f->ActionCombo();
        run(0.2);
        f->setheroActionState(StateAttack2);
        f->ActionCombo();
        run(c.time - 0.2 - 0.01);
        EXPECT_EQ(f->getheroActionState(), StateAttack2);
        run(0.02);
        EXPECT_EQ(f->getheroActionState(), StateReset);
    }
}

// On the narrow arena a fighter may start a lunge up to and including 600 units from the centre,
// so 600 still moves and 601 does not. The wide arena has no such stop at 601 or at -700, and its
// lunge is 7 speed units instead of 3.
TEST_F(Attack, LungeMovesForwardInsideTheArena) {
    struct Case {
        int mode;
        float from;  // design offset from the centre
        int facing;
        float steps;  // lunge in Speed units; 0: none
    };
    for (const Case& c :
         {Case{1, 0, FaceRight, 3}, Case{1, 600, FaceRight, 3}, Case{1, 100, FaceLeft, 3},
          Case{1, 601, FaceRight, 0}, Case{5, 601, FaceRight, 7}, Case{5, -700, FaceLeft, 7}}) {
        NhanVat* f = make("Zivir", false, c.mode, {centreX() + dx(c.from), 300});
        f->setHuongHero(c.facing);
        const float x0 = f->getPositionX();
        f->ActionCombo();
        const float shadowY = f->effects.shadowSprite->getPositionY();
        const float s = dx(f->getSpeed() * c.steps);
        // Checked without running the clock, as the fighter moves within the call itself. Facing
        // serves as the sign of the movement.
        EXPECT_NEAR(f->getPositionX(), x0 + s * c.facing, 1e-3) << c.from;
        // Without a lunge there is no shadow movement to follow.
        if (c.steps == 0) continue;
        EXPECT_FLOAT_EQ(f->effects.shadowSprite->getPositionX(), f->getPositionX());
        // The shadow overshoots by one more step and slides back under the feet.
        run(0.2);
        EXPECT_NEAR(f->effects.shadowSprite->getPositionX(), f->getPositionX() + s * c.facing,
                    1e-3);
        EXPECT_FLOAT_EQ(f->effects.shadowSprite->getPositionY(), shadowY);
        run(0.32);
        EXPECT_FLOAT_EQ(f->effects.shadowSprite->getPositionX(), f->getPositionX());
    }
}

// One dash: arena, facing, the start, the target and the expected landing point, and whether the
// fighter ends up in the air.
struct Dash {
    int mode;
    int facing;
    eng::Vec2 from;    // design offsets
    eng::Vec2 target;  // design offsets
    eng::Vec2 land;    // design offsets
    bool flying;
};

class DashAttack : public FighterTest, public ::testing::WithParamInterface<Dash> {};

TEST_P(DashAttack, FlashStepsBehindTheTargetAndTurns) {
    const Dash& c = GetParam();
    NhanVat* f = make("Zivir", false, c.mode, eng::designPoint(c.from.x, c.from.y));
    f->setHuongHero(c.facing);
    // Sets the scale for the current facing first, so that the turn can be read from its changed
    // sign.
    f->SetALLScale();
    const float scale = f->getScaleX();
    f->ActionAttackRun(eng::designPoint(c.target.x, c.target.y));
    run(0.04);
    EXPECT_TRUE(f->effects.flashSprite->isVisible());
    // The flash already shows at 0.04 s while the fighter has not moved; the jump itself happens
    // by 0.12 s.
    EXPECT_EQ(f->getPosition(), eng::designPoint(c.from.x, c.from.y));
    run(0.08);
    const eng::Vec2 land = eng::designPoint(c.land.x, c.land.y);
    EXPECT_NEAR(f->getPositionX(), land.x, 1e-3);
    EXPECT_NEAR(f->getPositionY(), land.y, 1e-3);
    EXPECT_EQ(f->getHuongHero(), -c.facing);
    EXPECT_FLOAT_EQ(f->getScaleX(), -scale);
    EXPECT_EQ(f->getIsFly(), c.flying);
    EXPECT_EQ(f->effects.shadowSprite->isVisible(), !c.flying);
    run(0.2);
    EXPECT_FALSE(f->effects.flashSprite->isVisible());
    EXPECT_EQ(f->model.heroSkeleton->getOpacity(), 255);
}

// The landing point is 150 units past the target in the direction faced, so -300 becomes -150 when
// facing right even though the target stands behind. The narrow arena cuts this off at 600 on the
// right and -617 on the left: 500 gives 600, not 650. There the fighter also keeps its own height,
// while on the wide arena it takes the target's, which decides whether it ends up flying.
INSTANTIATE_TEST_SUITE_P(
    Fighter, DashAttack,
    ::testing::Values(Dash{1, FaceRight, {0, -100}, {500, -100}, {600, -100}, false},
                      Dash{1, FaceRight, {-300, -100}, {0, -120}, {150, -100}, false},
                      Dash{1, FaceLeft, {300, -100}, {0, -100}, {-150, -100}, false},
                      Dash{1, FaceLeft, {0, -100}, {-560, -100}, {-617, -100}, false},
                      // Facing away from the limit the fighter still lands behind its target.
                      Dash{1, FaceLeft, {550, -100}, {500, -100}, {350, -100}, false},
                      Dash{5, FaceRight, {0, -100}, {500, 120}, {650, 120}, true},
                      Dash{5, FaceRight, {0, 120}, {-300, -100}, {-150, -100}, false}));

TEST_F(Attack, FallToAFinisherKnocksBackAndLiesDown) {
    NhanVat* f = make("Zivir", false, 1, {centreX(), 300});
    f->setHuongHero(FaceRight);
    f->setIsKiPower(true);
    f->ActionFallAttack(500, 1.3f);
    // The hit takes effect 0.1 s after the call: HP is untouched at 0.09 s and reduced at 0.11 s.
    run(0.09);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 3000);
    run(0.02);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 2500);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    EXPECT_FALSE(f->effects.kiGlowSprite->isVisible());
    EXPECT_EQ(f->effects.hitLabel->getString(), "500");
    EXPECT_EQ(f->effects.hitLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
    EXPECT_TRUE(f->effects.fightEffectSprite->isVisible());
    run(0.25);
    // Facing right, the fighter is thrown 460 units backwards, to the left.
    EXPECT_NEAR(f->getPositionX(), centreX() - dx(460), 1e-3);
    // Brings the total to 1.38 s. The fighter lies down by 1.40 s, the 1.3 s passed in being
    // counted from the hit at 0.1 s.
    run(1.3 - 0.25 - 0.03);
    EXPECT_NE(f->getheroActionState(), StateKnockedDown);
    run(0.02);
    EXPECT_EQ(f->getheroActionState(), StateKnockedDown);
    run(0.5);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), f->hud.hpBar->getPercentage());
}

// The throw of 460 units goes against the facing. On the narrow arena it ends at 600 either way,
// so 300 gives 600 instead of 760 and -200 gives -600 instead of -660. The wide arena lets the
// full distance stand.
TEST_F(Attack, FallKnockBackStopsAtTheSideItIsThrownTowards) {
    struct Case {
        int mode;
        int facing;
        eng::Vec2 from;  // design offsets from the centre
        eng::Vec2 land;
    };
    for (const Case& c : {Case{1, FaceLeft, {300, -100}, {600, -100}},
                          Case{1, FaceRight, {-200, -100}, {-600, -100}},
                          Case{5, FaceLeft, {300, -250}, {760, -250}},
                          // On the wide arena a fighter above the ground comes down 220.
                          Case{5, FaceRight, {300, -100}, {-160, -320}}}) {
        NhanVat* f = make("Zivir", false, c.mode, eng::designPoint(c.from.x, c.from.y));
        f->setHuongHero(c.facing);
        // The fighter is marked as flying with its shadow hidden, so that coming down has
        // something to undo. Where the height does not change, both must stay as set here.
        f->setIsFly(true);
        f->effects.shadowSprite->setVisible(false);
        f->ActionFallAttack(10, 1);
        run(0.36);
        const eng::Vec2 land = eng::designPoint(c.land.x, c.land.y);
        EXPECT_NEAR(f->getPositionX(), land.x, 1e-3) << c.from.x;
        EXPECT_NEAR(f->getPositionY(), land.y, 1e-3) << c.from.x;
        const bool cameDown = c.land.y != c.from.y;
        EXPECT_EQ(f->getIsFly(), !cameDown);
        EXPECT_EQ(f->effects.shadowSprite->isVisible(), cameDown);
    }
}

// The damage is larger than the HP. Death waits for the end of the fall, about 1.4 s after the
// call, and not for the hit at 0.1 s.
TEST_F(Attack, FallThatEmptiesTheHpEndsInDeath) {
    NhanVat* f = make("Zivir", true, 1);
    // The attack slot serves as the marker: it keeps its value during the fall and is cleared when
    // death begins.
    f->setIndexAttack(AttackSlotFirst);
    f->ActionFallAttack(5000, 1.3f);
    run(1.39);
    EXPECT_EQ(f->getIndexAttack(), AttackSlotFirst);
    EXPECT_TRUE(f->isVisible());
    run(0.02);
    // DieAction has started: the enemy blinks out over 1.5 s.
    EXPECT_EQ(f->getIndexAttack(), AttackSlotNone);
    run(1.5);
    EXPECT_EQ(f->getheroActionState(), StateDead);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace fighter_test
