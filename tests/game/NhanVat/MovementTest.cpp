// The pad walk with its arena bounds, instant and timed shifts, knock-backs stopping at a side
// and the dash onto the field.
#include "FighterTest.h"
#include "engine/services/Random.h"

namespace fighter_test {
namespace {

using Movement = FighterTest;

// The length of the velocity picks the gait: 1.0 and 1.1 walk, 1.3 runs, 0 stands. The size of the
// random log shows when a gait is entered: it holds one entry after the walk has begun and two
// after the run has begun, and repeated frames in the same gait must not add more. Drawing on each
// frame would restart the clip before it could play.
TEST_F(Movement, PadLengthSwitchesBetweenWalkAndRunOnce) {
    NhanVat* f = make("Zivir");
    f->setMoveX(0);
    f->setMoveY(0);
    f->setVelocity({0.6f, 0.8f});  // length 1.0
    f->MoveHero();
    EXPECT_TRUE(f->getIsWalk());
    f->MoveHero();
    EXPECT_EQ(eng::Random::log().size(), 1u);
    f->setVelocity({1.3f, 0});
    f->MoveHero();
    EXPECT_TRUE(f->getIsRun());
    const std::string gait = f->model.heroSkeleton->getCurrentClip();
    EXPECT_TRUE(gait == "Run_1" || gait == "Run_2");
    for (int i = 0; i < 5; ++i) f->MoveHero();
    EXPECT_EQ(eng::Random::log().size(), 2u);
    f->setVelocity({1.1f, 0});
    f->MoveHero();
    EXPECT_TRUE(f->getIsWalk());
    f->setVelocity({0, 0});
    f->MoveHero();
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_FALSE(f->getIsWalk());
    // A clip name the fighter would not choose itself. It survives the next MoveHero, which proves
    // that a fighter already standing does not set its idle clip again.
    f->model.heroSkeleton->setAnimation(0, "Marker", false);
    f->MoveHero();
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Marker");
}

struct Push {
    eng::Vec2 from;  // design offsets from the visible centre
    eng::Vec2 move;  // screen units a frame
    eng::Vec2 to;    // design offsets
};

class ArenaBounds : public FighterTest, public ::testing::WithParamInterface<Push> {};

// The start and the expected place are design offsets, but the step is in screen units. At 2001
// wide, 1.5 times the 1334 design width, the first row starts at 885 from the centre, would step
// to 935 and is cut at 600 * 1.5 = 900. Sideways the limit is 600 either way, and the height stays
// between 50 and 320 below the centre.
TEST_P(ArenaBounds, NarrowArenaStopsOnItsSidesAndBand) {
    setFrameSize({2001, 900});
    const Push& c = GetParam();
    NhanVat* f = make("Zivir", false, 1, eng::designPoint(c.from.x, c.from.y));
    f->setVelocity({0.5f, 0});
    f->setMoveX(c.move.x);
    f->setMoveY(c.move.y);
    f->MoveHero();
    const eng::Vec2 want = eng::designPoint(c.to.x, c.to.y);
    EXPECT_NEAR(f->getPositionX(), want.x, 1e-3);
    EXPECT_NEAR(f->getPositionY(), want.y, 1e-3);
    // Shadow and glow are compared with the place after the cut. If they moved by the raw step
    // instead, they would drift away from a fighter who keeps pushing against a side.
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), f->getPosition() - eng::Vec2(0, dy(30)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), f->getPosition() + eng::Vec2(0, dy(20)));
}

// The last row has no step at all and starts outside the arena, so a single MoveHero must pull the
// fighter back to the corner of the bounds.
INSTANTIATE_TEST_SUITE_P(Fighter, ArenaBounds,
                         ::testing::Values(Push{{590, -100}, {50, 0}, {600, -100}},
                                           Push{{-590, -100}, {-50, 0}, {-600, -100}},
                                           Push{{0, -60}, {0, 30}, {0, -50}},
                                           Push{{0, -300}, {0, -40}, {0, -320}},
                                           Push{{700, -400}, {0, 0}, {600, -320}}));

TEST_F(Movement, WideArenaIgnoresTheBoundsAndTheHeight) {
    // The start is 10 design units short of the side that stops a fighter in mode 1, so the step
    // of 50 would be cut there. In mode 9 x takes the whole step while the vertical step is
    // dropped.
    NhanVat* f = make("Zivir", false, 9, {centreX() + dx(590), 700});
    f->setVelocity({2, 0});
    f->setMoveX(50);
    f->setMoveY(50);
    f->MoveHero();
    EXPECT_FLOAT_EQ(f->getPositionX(), centreX() + dx(590) + 50);
    EXPECT_FLOAT_EQ(f->getPositionY(), 700);
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), f->getPosition() - eng::Vec2(0, dy(40)));
}

TEST_F(Movement, FloatingBarsFollowOnlyWhileTheyFloat) {
    NhanVat* f = make("Zivir", false, 1, {600, 200});
    f->setVelocity({0.5f, 0});
    f->setMoveX(10);
    f->setMoveY(0);
    f->MoveHero();
    // Without the move-bar flag the bars stay at the origin although the fighter has moved.
    EXPECT_EQ(f->hud.hpBar->getPosition(), eng::Vec2());
    f->setIsMoveBar(true);
    f->setHuongHero(FaceLeft);
    f->MoveHero();
    // Two steps of 10 have brought the fighter from 600 to 620. Facing left, the bars hang 10
    // design units to the left of it and 180 above.
    for (eng::Node* bar : floating(f))
        EXPECT_EQ(bar->getPosition(), eng::Vec2(620 - dx(10), 200 + dy(180)));
    // The direction applies to x only: 620 - 30 = 590, while y rises by 5 to 205.
    f->MoveHeroAll(30, 5, -1);
    EXPECT_EQ(f->getPosition(), eng::Vec2(590, 205));
    EXPECT_EQ(f->hud.hpTrailBar->getPosition(), eng::Vec2(590 - dx(10), 205 + dy(180)));
}

TEST_F(Movement, InstantAndTimedShifts) {
    NhanVat* f = make("Zivir", false, 8, {600, 200});
    f->MoveHeroAll(100, 0, -1);
    EXPECT_EQ(f->getPosition(), eng::Vec2(500, 200));
    // The team battle drops the shadow 40 below the feet.
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), eng::Vec2(500, 200 - dy(40)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(500, 200 + dy(20)));

    f->setHuongHero(FaceLeft);
    // Unlike MoveHeroAll, the timed shift takes signed offsets and ignores the facing: a fighter
    // looking left still goes right from 500 to 600. Halfway through the 0.2 s it is at 550, so
    // the speed is even.
    f->MoveEffectHero(0.2f, 100, -20);
    run(0.1);
    EXPECT_NEAR(f->getPositionX(), 550, 0.5);
    run(0.1);
    EXPECT_EQ(f->getPosition(), eng::Vec2(600, 180));
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), eng::Vec2(600, 180 - dy(40)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(600, 180 + dy(20)));
    EXPECT_EQ(f->hud.hpBar->getPosition(), eng::Vec2());
}

struct Knock {
    int mode;
    int dir;
    float dist;  // design units
    float from;  // design offset from the centre
    float to;    // design offset from the centre
    bool limit;  // landed on a side
};

class KnockBack : public FighterTest, public ::testing::WithParamInterface<Knock> {};

// The knock-back waits 0.1 s and then glides for 0.25 s down to the height 250. The checks fall at
// 0.1 s, when nothing has moved, at 0.33 s, when the bars have landed but the fighter has not, and
// at 0.35 s, when both are down.
TEST_P(KnockBack, StopsAtTheSideOutsideTheWideArena) {
    const Knock& c = GetParam();
    NhanVat* f = make("Zivir", false, c.mode, {centreX() + dx(c.from), 300});
    f->setIsMoveBar(true);
    f->MoveAfterHit(dx(c.dist), c.dir, 0.1f, 0.25f, 250);
    run(0.1);
    EXPECT_FLOAT_EQ(f->getPositionX(), centreX() + dx(c.from));
    // The floating bars land 0.025 s before the fighter.
    run(0.23);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPositionY(), 250 + dy(180));
    EXPECT_GT(f->getPositionY(), 250);
    run(0.02);
    const float x = centreX() + dx(c.to);
    EXPECT_NEAR(f->getPositionX(), x, 1e-3);
    EXPECT_FLOAT_EQ(f->getPositionY(), 250);
    EXPECT_NEAR(f->effects.kiGlowSprite->getPositionX(), x, 1e-3);
    EXPECT_FLOAT_EQ(f->effects.kiGlowSprite->getPositionY(), 250 + dy(20));
    const float drop = c.limit ? 30 : (f->state().wideMode ? 40 : 30);
    EXPECT_FLOAT_EQ(f->effects.shadowSprite->getPositionY(), 250 - dy(drop));
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPositionY(), 250 + dy(180));
}

// In mode 1 a push from 500 by 230 would end at 730 and is cut at 600, while mode 5 lets it
// through. With direction 0 the fighter stays at 0 in the middle, but from -500 it still lands on
// the side at -600.
INSTANTIATE_TEST_SUITE_P(
    Fighter, KnockBack,
    ::testing::Values(Knock{1, 1, 230, 500, 600, true}, Knock{5, 1, 230, 500, 730, false},
                      Knock{1, -1, 230, -500, -600, true}, Knock{1, -1, 230, 0, -230, false},
                      // A direction of 0 counts as a move left of length 0.
                      Knock{1, 0, 230, 0, 0, false}, Knock{1, 0, 230, -500, -600, true},
                      Knock{8, 1, 100, 0, 100, false}, Knock{9, -1, 300, -500, -800, false}));

TEST_F(Movement, DashOntoTheField) {
    NhanVat* f = make("Zivir", false, 9, {-500, 300});
    // Any state other than StateReset would do here. It has to last through the dash, so that the
    // StateReset at the end can only come from the arrival.
    f->setheroActionState(StateStunned);
    f->runWithDirection({400, 250}, 0.3f);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "DashFront");
    EXPECT_TRUE(f->model.heroSkeleton->isLooping());
    // The second argument is a delay: the dash clip already loops while the fighter waits 0.3 s at
    // -500. The run itself takes 1.2 s, so the checks at 1.49 s and 1.51 s enclose the arrival.
    run(0.3);
    EXPECT_FLOAT_EQ(f->getPositionX(), -500);
    run(1.19);
    EXPECT_EQ(f->getheroActionState(), StateStunned);
    run(0.02);
    EXPECT_EQ(f->getPosition(), eng::Vec2(400, 250));
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), eng::Vec2(400, 250 - dy(40)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(400, 250 + dy(20)));
    EXPECT_EQ(f->getheroActionState(), StateReset);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
}

}  // namespace
}  // namespace fighter_test
