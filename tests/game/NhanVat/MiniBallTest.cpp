// The mini energy ball: its charge and launch, its flight a step per call, its removal at the
// reach, its contact radius, the damage it computes and the target's reaction.
#include <ostream>
#include <vector>

#include "tests/game/NhanVat/CombatFixture.h"

namespace nhanvat_test {
namespace {

class MiniBall : public CombatTest {
  protected:
    // An enemy caster (row 0 "Energy Bullet", AtkAdd 160) with Ki 270: 288 a hit.
    NhanVat* caster(float dx = -300, int face = FaceRight, int mode = kNarrowMode) {
        setMode(mode, true);
        NhanVat* f = fighter("Cowa", true, dx, face);
        f->SetHeroKi(270);
        return f;
    }
    // Charged and launched, the clock's start at the cast.
    void launch(NhanVat* f) {
        markStart();
        f->ActionMiniKiho();
        runTo(0.96);
        ASSERT_TRUE(f->getIsMiniKiho());
    }
    // A target standing where the ball will be after its next step, dy above it.
    NhanVat* targetInReach(NhanVat* f, float dy = 0, float maxHp = 5000) {
        const eng::Vec2 next =
            f->effects.energyBallSprite->getPosition() + eng::Vec2(f->getKihoMoveX(), 0);
        NhanVat* target = fighter("Zivir", false, next.x - centreX(), FaceLeft, maxHp,
                                  next.y + dy - eng::designPoint(0, 0).y);
        target->setheroActionState(StateIdle);
        return target;
    }
};

// --- charge and launch ------------------------------------------------------------------

struct Launch {
    const char* name;
    int mode;
    int face;
    float ahead;  // the ball starts this far ahead of the hands
};

const Launch kLaunches[] = {
    {"NarrowRight", kNarrowMode, FaceRight, 60},
    {"NarrowLeft", kNarrowMode, FaceLeft, 60},
    {"WideLeft", kWideMode, FaceLeft, 85},
};

void PrintTo(const Launch& c, std::ostream* os) {
    *os << c.name;
}

class MiniBallLaunch : public MiniBall, public ::testing::WithParamInterface<Launch> {};

TEST_P(MiniBallLaunch, LeavesAfter096MirroredToTheFacing) {
    const Launch& c = GetParam();
    NhanVat* f = caster(0, c.face, c.mode);
    f->setheroActionState(StateIdle);
    markStart();
    f->ActionMiniKiho();
    eng::Sprite* ball = f->effects.energyBallSprite;
    EXPECT_TRUE(ball->isVisible());
    EXPECT_EQ(ball->getPosition(), f->getPosition() + eng::Vec2(c.ahead * c.face, 15));
    EXPECT_FLOAT_EQ(ball->getScaleX(), 0);
    EXPECT_FLOAT_EQ(f->getKihoMoveX(), 12.0f * c.face);
    EXPECT_EQ(clipOf(f), "BigKihoSS_2");
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    EXPECT_EQ(f->model.heroSkeleton->getQueue(0).size(), 0u);

    runToJustBefore(0.96);
    EXPECT_FALSE(f->getIsMiniKiho());
    EXPECT_GT(ball->getScaleX(), 1.0f);
    runTo(0.96);
    EXPECT_TRUE(f->getIsMiniKiho());
    EXPECT_FLOAT_EQ(ball->getScaleX(), 1.2f * c.face);
    EXPECT_FLOAT_EQ(ball->getScaleY(), 1.2f);
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    expectTimes(timesOf("aura.mp3"), {0});
    expectTimes(timesOf("Cowa_LuyenLuc.mp3"), {0});
    EXPECT_EQ(f->getheroActionState(), StateIdle);
}

INSTANTIATE_TEST_SUITE_P(MiniBall, MiniBallLaunch, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniBall, StoppingTheCasterDoesNotStopTheLaunch) {
    NhanVat* f = caster();
    markStart();
    f->ActionMiniKiho();
    runTo(0.5);
    f->StopActionAll();
    runTo(0.96);
    EXPECT_TRUE(f->getIsMiniKiho());
}

TEST_F(MiniBall, PoseFollowsTheBeamSelector) {
    NhanVat* f = caster();
    f->setKihoTyleKK(1);
    f->ActionMiniKiho();
    EXPECT_EQ(clipOf(f), "BigKihoSS_1");
}

// --- flight -----------------------------------------------------------------------------

// Without a target the ball flies on and leaves at the reach; a target out of line is never hit.
TEST_F(MiniBall, FliesAStepPerCallAndLeavesAtTheReach) {
    for (bool withTarget : {false, true}) {
        NhanVat* f = caster();
        launch(f);
        NhanVat* aside = withTarget ? fighter("Zivir", false, 300, FaceLeft, 5000, 100) : nullptr;
        eng::Sprite* ball = f->effects.energyBallSprite;
        const float x0 = ball->getPositionX();
        const float y0 = ball->getPositionY();
        // From design x -240 the 87th step of 12 reaches 804, past the reach of 800.
        for (int call = 1; call <= 86; ++call) {
            f->UpdateKihoNhoS(aside);
            ASSERT_FLOAT_EQ(ball->getPositionX(), x0 + 12.0f * call);
        }
        EXPECT_TRUE(ball->isVisible());
        EXPECT_TRUE(f->getIsMiniKiho());
        f->UpdateKihoNhoS(aside);
        EXPECT_FALSE(ball->isVisible());
        EXPECT_FALSE(f->getIsMiniKiho());
        EXPECT_FLOAT_EQ(ball->getPositionY(), y0);
        EXPECT_TRUE(timesOf("explosion.mp3").empty());
        if (aside) {
            EXPECT_EQ(aside->getheroActionState(), StateReset);
            EXPECT_FALSE(aside->effects.waveHitSprite->isVisible());
        }
    }
}

TEST_F(MiniBall, LeavesAtTheLeftReachToo) {
    NhanVat* f = caster(-700, FaceLeft);
    launch(f);
    f->UpdateKihoNhoS(nullptr);
    EXPECT_TRUE(f->getIsMiniKiho());
    f->effects.energyBallSprite->setPositionX(xAt(-800) + 12);
    f->UpdateKihoNhoS(nullptr);
    EXPECT_FALSE(f->getIsMiniKiho());
    EXPECT_FALSE(f->effects.energyBallSprite->isVisible());
}

// Leaving the arena comes first: a ball that would also touch the target is gone and hits not.
TEST_F(MiniBall, BallAtTheReachDoesNotHit) {
    NhanVat* f = caster();
    launch(f);
    f->effects.energyBallSprite->setPositionX(xAt(800) - 12);
    NhanVat* target = targetInReach(f);
    f->UpdateKihoNhoS(target);
    EXPECT_FALSE(f->effects.energyBallSprite->isVisible());
    EXPECT_EQ(target->getheroActionState(), StateIdle);
    EXPECT_FALSE(target->effects.waveHitSprite->isVisible());
}

struct Reach {
    float dy;
    bool hits;
};

TEST_F(MiniBall, HitsWithinFiftyOfTheTarget) {
    for (const Reach& c : {Reach{0, true}, Reach{50, true}, Reach{-50, true}, Reach{50.5f, false},
                           Reach{80, false}}) {
        NhanVat* f = caster();
        launch(f);
        NhanVat* target = targetInReach(f, c.dy);
        f->UpdateKihoNhoS(target);
        EXPECT_EQ(f->getIsMiniKiho(), !c.hits) << c.dy;
        EXPECT_EQ(target->getheroActionState(), c.hits ? StateStunned : StateIdle) << c.dy;
    }
}

// --- the hit ----------------------------------------------------------------------------

TEST_F(MiniBall, HitDamagesAndKnocksTheTargetDown) {
    NhanVat* f = caster();
    launch(f);
    NhanVat* target = targetInReach(f);
    target->effects.auraSprite->setVisible(true);
    const float x = target->getPositionX();
    markStart();
    f->UpdateKihoNhoS(target);
    EXPECT_FALSE(f->effects.energyBallSprite->isVisible());
    EXPECT_EQ(target->getheroActionState(), StateStunned);
    EXPECT_EQ(target->effects.hitLabel->getString(), "288");
    EXPECT_TRUE(target->effects.waveHitSprite->isVisible());
    EXPECT_FALSE(target->effects.auraSprite->isVisible());
    EXPECT_FLOAT_EQ(target->GetHeroHp(), 5000);

    runTo(0.1);
    EXPECT_FLOAT_EQ(target->GetHeroHp(), 5000 - 288);
    EXPECT_EQ(clipOf(target), "GiveUp_1");
    expectTimes(timesOf("explosion.mp3"), {0, 0.1});
    // The caster stands to its left: thrown 250 to the right in 0.25 s.
    runTo(0.35);
    EXPECT_FLOAT_EQ(target->getPositionX(), x + 250);
    runToJustBefore(1.1);
    EXPECT_EQ(target->getheroActionState(), StateStunned);
    runTo(1.1);
    EXPECT_EQ(target->getheroActionState(), StateKnockedDown);
}

TEST_F(MiniBall, TargetWithoutHpLeftDies) {
    NhanVat* f = caster();
    launch(f);
    NhanVat* target = targetInReach(f, 0, 200);
    markStart();
    f->UpdateKihoNhoS(target);
    runTo(1.1);
    EXPECT_EQ(target->GetHeroHp(), 0);
    EXPECT_EQ(target->getheroActionState(), StateStunned);
    // A beaten hero of a story map blinks 1.5 s and stays, knocked out.
    runTo(2.6);
    EXPECT_EQ(target->getheroActionState(), StateKnockedOut);
}

struct Damage {
    float atkAdd;
    float ki;
    int damage;
};

// truncate(A / 100 x truncate(K) x 2 / 3) in single precision; a negative result hits for 1.
// A fraction of a half or more is cut too (116.67 is 116, 2.67 is 2), never rounded.
TEST_F(MiniBall, DamageFromTheEnergyBallRowAndKi) {
    for (const Damage& c : {Damage{160, 270, 288}, Damage{160, 270.9f, 288}, Damage{260, 100, 173},
                            Damage{360, 1, 2}, Damage{175, 100, 116}, Damage{100, 4, 2},
                            Damage{160, 0, 0}, Damage{160, -30, 1}}) {
        NhanVat* f = caster();
        DataSkill row;
        row.AtkAdd = c.atkAdd;
        f->setDataHeroSkill({row});
        f->SetHeroKi(c.ki);
        launch(f);
        NhanVat* target = targetInReach(f);
        markStart();
        f->UpdateKihoNhoS(target);
        runTo(0.1);
        EXPECT_EQ(target->effects.hitLabel->getString(), std::to_string(c.damage))
            << c.atkAdd << " " << c.ki;
        EXPECT_FLOAT_EQ(target->GetHeroHp(), 5000.0f - c.damage) << c.atkAdd << " " << c.ki;
    }
}

// A stunned, fallen or beaten target only sees the ball burst on it.
TEST_F(MiniBall, TargetAlreadyDownTakesNoDamage) {
    for (int state : {StateStunned, StateKnockedDown, StateDead}) {
        NhanVat* f = caster();
        launch(f);
        NhanVat* target = targetInReach(f);
        target->setheroActionState(state);
        audio().clearLog();
        markStart();
        f->UpdateKihoNhoS(target);
        EXPECT_FALSE(f->getIsMiniKiho()) << state;
        EXPECT_TRUE(target->effects.waveHitSprite->isVisible()) << state;
        expectTimes(timesOf("explosion.mp3"), {0, 0});
        runTo(1.2);
        EXPECT_FLOAT_EQ(target->GetHeroHp(), 5000) << state;
        EXPECT_EQ(target->getheroActionState(), state);
        EXPECT_NE(clipOf(target), "GiveUp_1");
    }
}

struct Knock {
    const char* name;
    float casterFromTarget;  // design x of the caster relative to the target
    bool flying;
    float dx, dy;  // where the target ends, from where it was
};

// The target is thrown away from the caster, towards +x when they stand level; a flyer is
// thrown further and lands as from any knock-down, 220 lower with its shadow back.
TEST_F(MiniBall, KnockBackAwayFromTheCaster) {
    for (const Knock& c :
         {Knock{"left", -200, false, 250, 0}, Knock{"right", 200, false, -250, 0},
          Knock{"level", 0, false, 250, 0}, Knock{"flying", -200, true, 300, -220}}) {
        NhanVat* f = caster(-300);
        launch(f);
        NhanVat* target = targetInReach(f);
        f->setPositionX(target->getPositionX() + c.casterFromTarget);
        target->setIsFly(c.flying);
        target->effects.shadowSprite->setVisible(!c.flying);
        const eng::Vec2 at = target->getPosition();
        markStart();
        f->UpdateKihoNhoS(target);
        runTo(0.4);
        EXPECT_FLOAT_EQ(target->getPositionX(), at.x + c.dx) << c.name;
        EXPECT_FLOAT_EQ(target->getPositionY(), at.y + c.dy) << c.name;
        EXPECT_FALSE(target->getIsFly()) << c.name;
        EXPECT_TRUE(target->effects.shadowSprite->isVisible()) << c.name;
    }
}

TEST_F(MiniBall, SilentBallStillHits) {
    setMode(kNarrowMode, false);
    NhanVat* f = fighter("Cowa", true, -300, FaceRight);
    f->SetHeroKi(270);
    launch(f);
    NhanVat* target = targetInReach(f);
    markStart();
    f->UpdateKihoNhoS(target);
    runTo(1.1);
    EXPECT_EQ(target->getheroActionState(), StateKnockedDown);
    EXPECT_TRUE(audio().log().empty());
}

}  // namespace
}  // namespace nhanvat_test
