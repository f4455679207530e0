// The caster's side of the energy ball, the beam and the big wave: where and when the bodies
// and balls show, at what scale, the sounds and their times, and the return to reset.
#include <ostream>
#include <vector>

#include "tests/game/NhanVat/CombatFixture.h"

namespace nhanvat_test {
namespace {

// Casts run on the fixture's clock, with times counted from the latest markStart(). Call it before
// the cast; runTo() and runToJustBefore() then take seconds of that cast, so a test has to check
// its moments in rising order.
class Waves : public CombatTest {
  protected:
    // A caster busy with its skill order, as the battle leaves it.
    NhanVat* caster(int face = FaceRight, int mode = kNarrowMode) {
        setMode(mode, true);
        NhanVat* f = fighter("Zivir", false, 0, face);
        // This state and combo step differ from what the end step leaves, so expectEndAt() can see
        // the change. A fighter made without them would not show when the reset came.
        f->setheroActionState(StateAttack1);
        f->setcomboState(ComboStep6);
        return f;
    }
    // Compares with float tolerance, since moved nodes reach their place through float arithmetic
    // and may miss it by a rounding step.
    static void expectAt(eng::Node* node, eng::Vec2 p) {
        EXPECT_FLOAT_EQ(node->getPositionX(), p.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), p.y);
    }
    static void expectScale(eng::Node* node, float sx, float sy) {
        EXPECT_FLOAT_EQ(node->getScaleX(), sx);
        EXPECT_FLOAT_EQ(node->getScaleY(), sy);
    }
    // Busy until the end step, then reset with no combo step left.
    void expectEndAt(NhanVat* f, double end) {
        // Checking on both sides of the moment pins the time: a reset that comes early fails here,
        // and a late one fails after the next step.
        runToJustBefore(end);
        EXPECT_EQ(f->getheroActionState(), StateAttack1);
        EXPECT_EQ(f->getcomboState(), ComboStep6);
        runTo(end);
        EXPECT_EQ(f->getheroActionState(), StateReset);
        EXPECT_EQ(f->getcomboState(), ComboStateNone);
        EXPECT_FALSE(f->effects.auraSprite->isVisible());
    }
};

// --- where the bodies show --------------------------------------------------------------

struct Body {
    const char* name;
    // A pointer to the casting method, so that one test body can drive both the energy ball and
    // the big wave.
    void (NhanVat::*cast)();
    int mode;
    int face;
    // Seconds from the cast to the body's first showing.
    double release;
    // The x is already signed for the facing, so it is added as it stands; the left-facing rows
    // carry a negative one.
    eng::Vec2 centre;  // from the caster, design units
    // A negative x scale mirrors the picture for a caster facing left.
    eng::Vec2 scale;
};

// clang-format off
const Body kBodies[] = {
    {"EnergyBallNarrow", &NhanVat::ActionSmallKiho, kNarrowMode, FaceRight, 0.25, {700, -35}, {2.4f, 2.4f}},
    {"EnergyBallWideLeft", &NhanVat::ActionSmallKiho, kWideMode, FaceLeft, 0.25, {-720, -40}, {-2.4f, 2.4f}},
    {"EnergyBallTeam", &NhanVat::ActionSmallKiho, kTeamMode, FaceRight, 0.25, {700, -40}, {2.4f, 2.4f}},
    {"BigWaveNarrow", &NhanVat::ActionKiho, kNarrowMode, FaceRight, 0.85, {700, -35}, {2.42f, 2.35f}},
    {"BigWaveWideLeft", &NhanVat::ActionKiho, kWideMode, FaceLeft, 0.85, {-860, -40}, {-3, 3}},
    {"BigWaveTeam", &NhanVat::ActionKiho, kTeamMode, FaceRight, 0.85, {715, -40}, {2.42f, 2.35f}},
};
// clang-format on

void PrintTo(const Body& c, std::ostream* os) {
    *os << c.name;
}

// Joins the caster helpers with one row of kBodies, so a new mode or facing needs just another
// row.
class WaveBody : public Waves, public ::testing::WithParamInterface<Body> {};

// The body shows at its release, centred ahead and mirrored to the facing, for its one run of
// 17 frames of 0.06 s.
TEST_P(WaveBody, ShowsAheadForOneRun) {
    const Body& c = GetParam();
    NhanVat* f = caster(c.face, c.mode);
    const eng::Vec2 centre = f->getPosition() + c.centre;
    markStart();
    (f->*c.cast)();
    // The centre is fixed as soon as the cast begins, well before the body is released there.
    EXPECT_EQ(f->getvtThan(), centre);
    runToJustBefore(c.release);
    EXPECT_FALSE(f->effects.waveSprite->isVisible());
    runTo(c.release);
    EXPECT_TRUE(f->effects.waveSprite->isVisible());
    expectAt(f->effects.waveSprite, centre);
    expectScale(f->effects.waveSprite, c.scale.x, c.scale.y);
    // One run lasts 17 * 0.06 = 1.02 s, so the body must still show at 1.01 s after release and be
    // gone at 1.04 s.
    runTo(c.release + 1.01);
    EXPECT_TRUE(f->effects.waveSprite->isVisible());
    runTo(c.release + 1.04);
    EXPECT_FALSE(f->effects.waveSprite->isVisible());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Waves, WaveBody, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the energy ball --------------------------------------------------------------------

TEST_F(Waves, EnergyBallPosesRaisesTheAuraAndEndsAt125) {
    NhanVat* f = caster();
    markStart();
    f->ActionSmallKiho();
    EXPECT_EQ(clipOf(f), "MiniKiho_1");
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    expectAt(f->effects.auraSprite, f->getPosition() + eng::Vec2(0, 50));
    EXPECT_FALSE(f->effects.powerSparkSprite->isVisible());
    // Goes slightly past the release, so that both sounds due at 0.25 s are in the log when it is
    // read.
    runTo(0.3);
    expectTimes(timesOf("kihoNho.mp3"), {0.25});
    expectTimes(timesOf("Zivir_Kiho1.mp3"), {0.25});
    expectEndAt(f, 1.25);
    // The state resets at 1.25 s, but the pose is checked later, once the looping idle clip has
    // taken over.
    runTo(1.6);
    EXPECT_EQ(clipOf(f), "Idle_Stand");
    EXPECT_TRUE(f->model.heroSkeleton->isLooping(0));
}

TEST_F(Waves, EnergyBallPoseBySelector) {
    // 0 and 7 stand for values without a pose of their own; they get the same clip as 2.
    for (int selector : {1, 2, 0, 7}) {
        NhanVat* f = caster();
        f->setKihoTyleNho(selector);
        f->ActionSmallKiho();
        EXPECT_EQ(clipOf(f), selector == 1 ? "MiniKiho_1" : "MiniKiho_2") << selector;
    }
}

// A later stop loses the caster's own pending steps; the body already out finishes alone.
TEST_F(Waves, StopCutsTheCastShortButNotTheBody) {
    NhanVat* f = caster();
    markStart();
    f->ActionSmallKiho();
    // At 0.5 s the body has been out since 0.25 s and would run until 1.27 s, so it must still
    // show at 1.2 s although the caster was stopped.
    runTo(0.5);
    f->StopActionAll();
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    runTo(1.2);
    EXPECT_TRUE(f->effects.waveSprite->isVisible());
    runTo(2.5);
    EXPECT_FALSE(f->effects.waveSprite->isVisible());
    // The reset due at 1.25 s was among the lost steps, so the state stays busy. Whoever stops a
    // cast has to set the state as well.
    EXPECT_EQ(f->getheroActionState(), StateAttack1);
}

// --- the beam ----------------------------------------------------------------------------

struct Beam {
    const char* name;
    int mode;
    float base;  // the ball's scale at rest
    // Height above the caster at which the ball comes to rest before the throw.
    float rise;
};

// The pulse is measured from the base: Narrow goes from 0.8 at 0.3 s to 1.4 at 0.93 s, Wide from
// 1.5 to 2.1.
const Beam kBeams[] = {{"Narrow", kNarrowMode, 1, 230}, {"Wide", kWideMode, 1.7f, 260}};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const Beam& c, std::ostream* os) {
    *os << c.name;
}

class BeamBall : public Waves, public ::testing::WithParamInterface<Beam> {};

// The ball grows out of nothing while it rises for 0.3 s, pulses in place until 0.93 s, flies to
// the point in 0.3 s and fades in 0.1 s. The caster stays busy until 2.0 s.
TEST_P(BeamBall, RisesPulsesAndIsThrownAtThePoint) {
    const Beam& c = GetParam();
    NhanVat* f = caster(FaceRight, c.mode);
    const eng::Vec2 at = f->getPosition();
    const eng::Vec2 point = at + eng::Vec2(400, -10);
    markStart();
    f->ActionKhenhKi(point);
    EXPECT_TRUE(f->effects.chargeBallSprite->isVisible());
    // The ball is visible but has no size yet, so it seems to grow from nothing.
    expectScale(f->effects.chargeBallSprite, 0, 0);
    expectAt(f->effects.chargeBallSprite, at + eng::Vec2(0, 80));

    runTo(0.3);
    expectAt(f->effects.chargeBallSprite, at + eng::Vec2(0, c.rise));
    expectScale(f->effects.chargeBallSprite, c.base - 0.2f, c.base - 0.2f);
    EXPECT_EQ(f->effects.chargeBallSprite->getOpacity(), 255);
    runTo(0.93);
    expectScale(f->effects.chargeBallSprite, c.base + 0.4f, c.base + 0.4f);
    expectAt(f->effects.chargeBallSprite, at + eng::Vec2(0, c.rise));
    runTo(1.23);
    expectAt(f->effects.chargeBallSprite, point);
    runTo(1.33);
    // Faded out is not yet hidden: the sprite is made invisible at the end step and its scale put
    // back to zero.
    EXPECT_EQ(f->effects.chargeBallSprite->getOpacity(), 0);

    expectTimes(timesOf("aura.mp3"), {0});
    expectTimes(timesOf("changeBeam.mp3"), {0});
    expectTimes(timesOf("Zivir_LuyenLuc.mp3"), {0});
    // The throw's sounds fall on the moment the ball leaves its place overhead, not on its arrival
    // at 1.23 s.
    expectTimes(timesOf("kihoBay.mp3"), {0.93});
    expectTimes(timesOf("Zivir_Kiho2.mp3"), {0.93});

    expectEndAt(f, 2.0);
    EXPECT_FALSE(f->effects.chargeBallSprite->isVisible());
    expectScale(f->effects.chargeBallSprite, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Waves, BeamBall, ::testing::ValuesIn(kBeams),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeamPose {
    int selector;
    const char* pose;
    // Otherwise the seconds the aura takes to reach the hands.
    double auraRise;  // 0: the aura stays over the head
};

// The last row covers a selector outside 1 to 4, which falls back to the pose of 4.
const BeamPose kBeamPoses[] = {
    {1, "Kenhkhi_1", 0},    {2, "Kenhkhi_2", 0},    {3, "KenhkhiN_1", 0.2},
    {4, "KenhkhiN_2", 0.1}, {0, "KenhkhiN_2", 0.1},
};

// The "KenhkhiN" poses take the aura to the hands, hold it there 1.45 s and bring it back.
TEST_F(Waves, BeamPoseAndTheAuraAtTheHands) {
    for (const BeamPose& c : kBeamPoses) {
        NhanVat* f = caster(FaceLeft);
        f->setKihoTyleKK(c.selector);
        const eng::Vec2 overHead = f->getPosition() + eng::Vec2(0, 50);
        // Each pass restarts the clock for its own caster, so the times below do not add up from
        // row to row.
        markStart();
        f->ActionKhenhKi(f->getPosition());
        EXPECT_EQ(clipOf(f), c.pose) << c.selector;
        if (c.auraRise == 0) {
            runTo(1.0);
            expectAt(f->effects.auraSprite, overHead);
        } else {
            // For selector 3 the aura arrives at 0.2 s, leaves at 1.65 s and is back at 1.85 s;
            // for 4 these are 0.1, 1.55 and 1.75 s.
            runTo(c.auraRise);
            // The offset is to the right although the caster faces left, so the hands are drawn
            // back behind it.
            expectAt(f->effects.auraSprite, f->getPosition() + eng::Vec2(20, 90));
            runTo(c.auraRise + 1.45);
            expectAt(f->effects.auraSprite, f->getPosition() + eng::Vec2(20, 90));
            runTo(c.auraRise + 1.65);
            expectAt(f->effects.auraSprite, overHead);
        }
        // Ends this caster's pending steps before the next row makes another one.
        f->StopActionAll();
    }
}

// --- the big wave ------------------------------------------------------------------------

TEST_F(Waves, BigWaveChargeBallGrowsShrinksAwayThenTheBodyLeaves) {
    NhanVat* f = caster(FaceLeft);
    const eng::Vec2 at = f->getPosition();
    markStart();
    f->ActionKiho();
    // No selector is set here, and the clip is the one kChargePoints lists for pose 5. Its points,
    // mirrored for the left facing, are the (25, -12) and (-60, -5) checked below.
    EXPECT_EQ(clipOf(f), "BigKihoS_1");
    EXPECT_TRUE(f->effects.chargeBallSprite->isVisible());
    expectAt(f->effects.chargeBallSprite, at + eng::Vec2(25, -12));
    runTo(0.3);
    expectScale(f->effects.chargeBallSprite, 1.2f, 1.2f);
    EXPECT_EQ(f->effects.chargeBallSprite->getOpacity(), 255);
    // The body has been out since 0.85 s, so ball and body overlap for a moment; the ball is gone
    // by 0.95 s.
    runTo(0.9);
    expectAt(f->effects.chargeBallSprite, at + eng::Vec2(-60, -5));
    runTo(0.95);
    EXPECT_FALSE(f->effects.chargeBallSprite->isVisible());
    expectTimes(timesOf("aura.mp3"), {0});
    expectTimes(timesOf("Zivir_LuyenLuc.mp3"), {0});
    expectTimes(timesOf("kihoBay.mp3"), {0.85});
    expectTimes(timesOf("Zivir_Kiho3.mp3"), {0.85});
    // The reset comes 1 s after the release, as with the energy ball, while the body's run of 1.02
    // s ends just after it.
    expectEndAt(f, 1.85);
    EXPECT_FALSE(f->effects.powerSparkSprite->isVisible());
}

struct ChargePoint {
    int pose;
    const char* animation;
    // Where the charge ball appears and where it ends up; poses 3 and 4 keep it in one place.
    eng::Vec2 start, end;  // from the caster, x ahead
};

// clang-format off
const ChargePoint kChargePoints[] = {
    {1, "BigKihoC_1", {-50, 100}, {60, 5}},   {2, "BigKihoC_2", {-50, 100}, {60, 5}},
    {3, "BigKihoSS_1", {60, 20}, {60, 20}},   {4, "BigKihoSS_2", {60, 20}, {60, 20}},
    {5, "BigKihoS_1", {-25, -12}, {60, -5}},  {6, "BigKihoS_2", {-25, -12}, {60, -5}},
    {7, "BigKihoT_1", {15, -12}, {60, 5}},    {8, "BigKihoT_2", {15, -12}, {60, 5}},
    {0, "BigKihoT_2", {15, -12}, {60, 5}},
};
// clang-format on

TEST_F(Waves, BigWavePoseAndChargePointsBySelector) {
    // Both facings share one table: x is multiplied by the facing, so pose 5 starts at -25 facing
    // right and at 25 facing left, while y stays the same.
    for (int face : {FaceRight, FaceLeft}) {
        for (const ChargePoint& c : kChargePoints) {
            NhanVat* f = caster(face);
            f->setKihoTyleLon(c.pose);
            const eng::Vec2 at = f->getPosition();
            f->ActionKiho();
            EXPECT_EQ(clipOf(f), c.animation) << c.pose;
            // Both points are set during the call itself, so no frame has to run before they are
            // read.
            EXPECT_EQ(f->getvtCau1(), at + eng::Vec2(c.start.x * face, c.start.y)) << c.pose;
            EXPECT_EQ(f->getvtCau2(), at + eng::Vec2(c.end.x * face, c.end.y)) << c.pose;
            f->StopActionAll();
        }
    }
}

// --- silence ------------------------------------------------------------------------------

TEST_F(Waves, SilentCastsShowTheSame) {
    // Passing false is what silences the casts; the mode is the same as in the tests with sound.
    setMode(kNarrowMode, false);
    NhanVat* f = fighter("Zivir", false, 0, FaceRight);
    markStart();
    f->ActionKiho();
    runTo(0.85);
    EXPECT_TRUE(f->effects.waveSprite->isVisible());
    // The end step must come at its usual time, so it may not depend on a sound being played.
    runTo(1.85);
    EXPECT_EQ(f->getheroActionState(), StateReset);
    // The same fighter goes on to the next cast, with the clock restarted. The beam is left at
    // 1.23 s, before its end step, when the energy ball begins.
    markStart();
    f->ActionKhenhKi(f->getPosition());
    runTo(1.23);
    expectAt(f->effects.chargeBallSprite, f->getPosition());
    markStart();
    f->ActionSmallKiho();
    runTo(0.25);
    EXPECT_TRUE(f->effects.waveSprite->isVisible());
    // Read once at the end, so it covers all three casts.
    EXPECT_TRUE(audio().log().empty());
}

}  // namespace
}  // namespace nhanvat_test
