// The per-frame step under a battle's frame loop: idle after a reset, walking, Ki charge per
// frame, getting up, death when HP runs out, dust puffs, AI timers and the model's opacity.
#include "FighterTest.h"
#include "engine/actions/NodeActions.h"

namespace fighter_test {
namespace {

using Step = FighterTest;

// Attaching the fighter to the frame loop changes nothing by itself; StateReset lasts until the
// next frame is stepped. That frame sets StateIdle and picks the looping clip, for which the
// flying flag decides between air and ground.
TEST_F(Step, ResetBecomesIdleOnTheNextStep) {
    for (bool flying : {false, true}) {
        NhanVat* f = make("Zivir");
        f->setIsFly(flying);
        drive(f);
        EXPECT_EQ(f->getheroActionState(), StateReset);
        director()->stepFrame();
        EXPECT_EQ(f->getheroActionState(), StateIdle);
        EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), flying ? "Idle_Fly" : "Idle_Stand");
        EXPECT_TRUE(f->model.heroSkeleton->isLooping());
    }
}

struct Charge {
    const char* name;
    bool enemy;
    float atkAdd;  // ki-boost row of a hero; 0 keeps the seeded row
    int frames;    // frames to fill an empty bar
};

class KiCharge : public FighterTest, public ::testing::WithParamInterface<Charge> {};

// Charging counts frames, not seconds.
TEST_P(KiCharge, FillsPerFrame) {
    const Charge& c = GetParam();
    NhanVat* f = make(c.name, c.enemy);
    if (c.atkAdd != 0) {
        std::vector<DataSkill> rows = f->getDataHeroSkill();
        // Row 3 is the Ki-boost row. The changed list is handed back with setDataHeroSkill, and
        // this happens before charging begins.
        rows[3].AtkAdd = c.atkAdd;
        f->setDataHeroSkill(rows);
    }
    f->KiBootsAction();
    EXPECT_EQ(f->getheroActionState(), StateKiBoots);
    drive(f);
    // One frame short of the count the bar must still be below 100. At 0.6 a frame, 166 frames
    // give 99.6, and the last one would pass 100 and is cut there.
    director()->stepFrames(c.frames - 1);
    EXPECT_LT(f->hud.kiBar->getPercentage(), 100);
    director()->stepFrame();
    EXPECT_NEAR(f->hud.kiBar->getPercentage(), 100, 1e-3);
    EXPECT_FLOAT_EQ(f->hud.kiTrailBar->getPercentage(), f->hud.kiBar->getPercentage());
    // Further frames must neither push the bar past 100 nor end the charge: a full bar alone does
    // not leave StateKiBoots.
    director()->stepFrames(5);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 100);
    EXPECT_EQ(f->getheroActionState(), StateKiBoots);
}

INSTANTIATE_TEST_SUITE_P(Fighter, KiCharge,
                         ::testing::Values(Charge{"Zivir", true, 0, 100},      // 1 a frame
                                           Charge{"Zivir", false, 0, 200},     // 0.4 + 10 / 100
                                           Charge{"Zivir", false, 60, 100},    // 0.4 + 60 / 100
                                           Charge{"Gozeto", false, 0, 167}));  // 0.4 + 0.2

TEST_F(Step, KnockedDownFighterGetsUpWhileHpRemains) {
    NhanVat* f = make("Zivir");
    drive(f);
    director()->stepFrame();
    f->setheroActionState(StateKnockedDown);
    // A half-faded model serves as a probe. In other states the step makes it opaque at once, so
    // an opacity still at 100 after 0.5 s shows that getting up is exempt, and 255 at the end
    // shows that idling is not.
    f->model.heroSkeleton->setOpacity(100);
    director()->stepFrame();
    EXPECT_EQ(f->getheroActionState(), StateGetUp);
    run(0.5);
    EXPECT_EQ(f->model.heroSkeleton->getOpacity(), 100);  // getting up keeps the model's fades
    run(0.5);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GetUp");
    run(0.5);
    EXPECT_EQ(f->getheroActionState(), StateIdle);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_EQ(f->model.heroSkeleton->getOpacity(), 255);

    // At exactly 0 HP a fighter stays down.
    NhanVat* down = make("Zivir");
    drive(down);
    // Zero is a case of its own: too little to get up, but not negative, so it is not death
    // either. The 3 s are twice the time in which the first fighter was back on its feet.
    down->SetHeroHp(0);
    down->setheroActionState(StateKnockedDown);
    run(3);
    EXPECT_EQ(down->getheroActionState(), StateKnockedDown);
}

// Death needs HP below zero and comes within one frame. The bar's opacity tells entering death
// from already being dead: on entry the floating bars fade out within 0.12 s, while a fighter that
// was in StateDead before the step keeps its bar at 255, so the fade is not started again.
TEST_F(Step, NegativeHpEndsEveryStateUpToKnockedOutInDeath) {
    struct Case {
        int state;
        int after;
    };
    for (const Case& c : {Case{StateReset, StateDead}, Case{StateMove, StateDead},
                          Case{StateKnockedDown, StateDead}, Case{StateKnockedOut, StateDead},
                          Case{StateDead, StateDead}}) {
        NhanVat* f = make("Zivir");
        f->setIsMoveBar(true);
        drive(f);
        f->SetHeroHp(-1);
        f->setheroActionState(c.state);
        director()->stepFrame();
        EXPECT_EQ(f->getheroActionState(), c.after) << c.state;
        run(0.12);
        EXPECT_EQ(f->hud.hpBar->getOpacity(), c.state == StateDead ? 255 : 0) << c.state;
    }
    NhanVat* hurt = make("Zivir");
    drive(hurt);
    hurt->SetHeroHp(0);
    // The counterpart with exactly 0 HP: a hurt fighter stays in StateHurt and does not die.
    hurt->setheroActionState(StateHurt);
    run(1);
    EXPECT_EQ(hurt->getheroActionState(), StateHurt);
}

// The two timers end differently. The attack delay stops at exactly 0, while the combo time may
// run slightly below it and clears the combo state when it expires. After 1 s of the 2 s the combo
// must still stand; after 2.02 s it is gone.
TEST_F(Step, AiTimersCountDown) {
    NhanVat* f = make("Zivir");
    drive(f);
    f->setcomboState(ComboStep3);
    f->setEndComboTime(2);
    f->setTimeNextAtk(0.5f);
    run(1.0);
    EXPECT_NEAR(f->getEndComboTime(), 1, 0.02);
    EXPECT_EQ(f->getcomboState(), ComboStep3);
    EXPECT_FLOAT_EQ(f->getTimeNextAtk(), 0);
    run(1.02);
    EXPECT_EQ(f->getcomboState(), ComboStateNone);
    EXPECT_LE(f->getEndComboTime(), 0);

    // Beyond the window the combo time is not counted.
    f->setcomboState(ComboStep2);
    // A value of 2 was counted down above and 2.5 is not, so the window ends somewhere from 2 up
    // to 2.5. Outside it both the time and the combo state stay as they are.
    f->setEndComboTime(2.5f);
    run(1);
    EXPECT_FLOAT_EQ(f->getEndComboTime(), 2.5f);
    EXPECT_EQ(f->getcomboState(), ComboStep2);
}

TEST_F(Step, FadedModelIsMadeOpaqueUnlessGettingUp) {
    NhanVat* f = make("Zivir");
    drive(f);
    // Left alone, this fade would have the model about half transparent after 0.5 s. The step
    // overrides it on every frame, so a fade on the model has no lasting effect in ordinary
    // states.
    f->model.heroSkeleton->runAction(eng::fadeTo(1, 0));
    run(0.5);
    EXPECT_EQ(f->model.heroSkeleton->getOpacity(), 255);
}

TEST_F(Step, MovingFighterWalksUnderThePad) {
    NhanVat* f = make("Zivir", false, 1, {600, 200});
    drive(f);
    f->setVelocity({0.5f, 0});
    f->setMoveX(3);
    f->setMoveY(0);
    f->setheroActionState(StateMove);
    // In StateMove each frame applies the pad step once: 600 + 10 * 3 = 630.
    director()->stepFrames(10);
    EXPECT_FLOAT_EQ(f->getPositionX(), 630);
    EXPECT_TRUE(f->getIsWalk());
}

struct Puff {
    int mode;
    eng::Vec2 velocity;
    bool run;
};

class Dust : public FighterTest, public ::testing::WithParamInterface<Puff> {};

// The fighter pushes against the top of the walking band, so it moves without changing place.
TEST_P(Dust, MovingGroundedFighterLeavesDust) {
    const Puff& c = GetParam();
    const eng::Vec2 p(600, centreY() - dy(50));
    NhanVat* f = make("Zivir", false, c.mode, p);
    f->setHuongHero(FaceLeft);
    drive(f);
    f->setVelocity(c.velocity);
    f->setMoveX(0);
    // The step must not be zero, because a fighter with no step counts as standing and raises no
    // dust. The bound takes this 1 back, so the place stays fixed.
    f->setMoveY(1);
    f->setheroActionState(StateMove);
    director()->stepFrame();
    // The puff places below are measured from p, so the test stops here if the fighter has moved.
    ASSERT_EQ(f->getPosition(), p);
    if (c.run) {
        // The puff sets the timer, to 0.7 s for running and 0.5 s for walking, and the same frame
        // already takes 1/60 s off it.
        EXPECT_NEAR(f->getTimeBui(), 0.7f - 1.0f / 60, 1e-5);
        EXPECT_TRUE(f->effects.runDustSprite->isVisible());
        EXPECT_LT(f->effects.runDustSprite->getScaleX(), 0);
        run(0.02);
        // Facing left, an offset of +40 lies behind the fighter. The walking puff uses 35 instead.
        EXPECT_EQ(f->effects.runDustSprite->getPosition(), p + eng::Vec2(dx(40), -dy(50)));
        // The walk puff follows 0.4 s later at the same place.
        run(0.4);
        EXPECT_EQ(f->effects.walkDustSprite->getPosition(), p + eng::Vec2(dx(40), -dy(50)));
    } else {
        EXPECT_NEAR(f->getTimeBui(), 0.5f - 1.0f / 60, 1e-5);
        EXPECT_FALSE(f->effects.runDustSprite->isVisible());
        EXPECT_TRUE(f->effects.walkDustSprite->isVisible());
        EXPECT_EQ(f->effects.walkDustSprite->getPosition(), p + eng::Vec2(dx(35), -dy(50)));
        run(0.31);
        EXPECT_FALSE(f->effects.walkDustSprite->isVisible());
    }
    // Every later puff faces the fighter's way too.
    for (int i = 0; i < 6; ++i) {
        run(0.25);
        EXPECT_LT(f->effects.walkDustSprite->getScaleX(), 0);
        if (c.run) {
            EXPECT_LT(f->effects.runDustSprite->getScaleX(), 0);
        }
    }
}

// The last two rows share a velocity of length 0.71, a walking pace. In mode 1 it raises walking
// dust, but in mode 11 the running dust appears.
INSTANTIATE_TEST_SUITE_P(Fighter, Dust,
                         ::testing::Values(Puff{1, {2, 0}, true}, Puff{1, {0.5f, 0.5f}, false},
                                           Puff{11, {0.5f, 0.5f}, true}));

// The velocity stays at running pace throughout, so it cannot be the reason for the missing dust.
// First the flying flag prevents it, then on the ground the zero step does.
TEST_F(Step, NoDustInTheAirOrStandingStill) {
    NhanVat* f = make("Zivir", false, 5);
    drive(f);
    f->setVelocity({2, 0});
    f->setIsFly(true);
    f->setheroActionState(StateMove);
    run(1);
    EXPECT_FALSE(f->effects.runDustSprite->isVisible());
    EXPECT_FALSE(f->effects.walkDustSprite->isVisible());
    f->setIsFly(false);
    f->setMoveX(0);
    f->setMoveY(0);
    run(1);
    EXPECT_FALSE(f->effects.runDustSprite->isVisible());
}

}  // namespace
}  // namespace fighter_test
