// The special combo: the attacker's teleports, dashes and finishing energy ball in both
// variants, and the defender's turns, knock-backs, explosion and finish.
#include <ostream>
#include <vector>

#include "tests/game/NhanVat/CombatFixture.h"

namespace nhanvat_test {
namespace {

// A place and facing the fighter must have reached at a time counted in seconds from markStart.
// Rows must be in rising order of time, because the tests step through them by running the clock
// forward.
struct Stand {
    double at;
    float dx;  // design offset from the centre
    int face;
};

// One scripted run of the attacker. Some places depend on the one before, so a cut at a bound
// carries on: in the edge variant the wide row goes 500, 750, 500 where the narrow one goes 470,
// 600, 350, since 470 + 250 = 720 is cut to 600 and 600 - 250 = 350. The last three stands are the
// same in both modes.
struct Choreo {
    const char* name;
    int variant;
    int mode;
    float from;    // the attacker starts here facing right
    float target;  // the target's x at the start
    std::vector<Stand> stands;
    double ballAt;  // the finisher
    // When the attacker is back in StateReset, which is earlier than the end of the ball's flight.
    double end;
};

// clang-format off
const Choreo kChoreos[] = {
    {"OpenThreeJumps", SpecComboOpen, kNarrowMode, -100, 0,
     {{0.9, 350, FaceLeft}, {1.6, -50, FaceRight}, {2.1, 350, FaceLeft}}, 2.10, 3.20},
    // Standing on the right bound after its first jump, the attacker comes back 130, not 180.
    {"EdgeFiveJumpsTwoDashes", SpecComboEdge, kNarrowMode, 500, 550,
     {{0.3, 600, FaceLeft}, {0.7, 470, FaceRight}, {1.1, 600, FaceLeft}, {1.55, 350, FaceLeft},
      {1.9, 200, FaceRight}, {2.3, 600, FaceLeft}, {2.75, 400, FaceLeft}}, 2.75, 3.75},
    {"EdgeWideHasNoBounds", SpecComboEdge, kWideMode, 500, 550,
     {{0.3, 680, FaceLeft}, {0.7, 500, FaceRight}, {1.1, 750, FaceLeft}, {1.55, 500, FaceLeft},
      {1.9, 200, FaceRight}, {2.3, 600, FaceLeft}, {2.75, 400, FaceLeft}}, 2.75, 3.75},
};
// clang-format on

void PrintTo(const Choreo& c, std::ostream* os) {
    *os << c.name;
}

class SpecialAttacker : public CombatTest, public ::testing::WithParamInterface<Choreo> {
  protected:
    NhanVat* start() {
        const Choreo& c = GetParam();
        setMode(c.mode, true);
        NhanVat* attacker = fighter("Zivir", false, c.from, FaceRight);
        // A state other than StateReset, so that the reset checked at the end of the combo must
        // come from the combo itself.
        attacker->setheroActionState(StateAttack1);
        // Every time in the tables counts from here, so this has to stay directly before the
        // action.
        markStart();
        attacker->ActionSpecCombo(c.variant, xAt(c.target));
        return attacker;
    }
};

TEST_P(SpecialAttacker, JumpsAndDashesToTheTablePlaces) {
    NhanVat* attacker = start();
    for (const Stand& s : GetParam().stands) {
        runTo(s.at);
        EXPECT_FLOAT_EQ(attacker->getPositionX(), xAt(s.dx)) << "at " << s.at;
        EXPECT_EQ(attacker->getHuongHero(), s.face) << "at " << s.at;
    }
}

// The fighter node, not its model, fades for a jump; the flash lit at the vanish fades out
// after the jump.
TEST_P(SpecialAttacker, VanishesAroundEachJump) {
    NhanVat* attacker = start();
    const double jump = GetParam().stands.front().at;
    // This takes the first stand of a row for a jump, which holds for the rows above. A row that
    // opened with a dash would fail here, since a dash has no vanish to observe.
    runTo(jump);
    EXPECT_EQ(attacker->getOpacity(), 0);
    // The per-frame step turns a faded model opaque again unless the fighter is getting up, so a
    // fade on the model would be undone. Fading the fighter node avoids this.
    EXPECT_EQ(attacker->model.heroSkeleton->getOpacity(), 255);
    EXPECT_TRUE(attacker->effects.flashSprite->isVisible());
    EXPECT_EQ(attacker->effects.flashSprite->getOpacity(), 255);
    runTo(jump + 0.1);
    EXPECT_EQ(attacker->getOpacity(), 255);
    runTo(jump + 0.17);
    EXPECT_FALSE(attacker->effects.flashSprite->isVisible());
}

TEST_P(SpecialAttacker, EndsWithAnEnergyBallThrownAhead) {
    const Choreo& c = GetParam();
    NhanVat* attacker = start();
    runToJustBefore(c.ballAt);
    EXPECT_FALSE(attacker->effects.energyBallSprite->isVisible());
    EXPECT_FALSE(attacker->effects.auraSprite->isVisible());

    runTo(c.ballAt);
    // Facing and start place are taken at the throw. The flight is measured from them, and the
    // attacker returns to idle while the ball is still under way.
    const int face = attacker->getHuongHero();
    const eng::Vec2 placed = attacker->effects.energyBallSprite->getPosition();
    EXPECT_TRUE(attacker->effects.energyBallSprite->isVisible());
    EXPECT_FLOAT_EQ(placed.y, attacker->getPositionY() + 15);
    EXPECT_TRUE(attacker->effects.auraSprite->isVisible());
    EXPECT_TRUE(attacker->effects.powerSparkSprite->isVisible());
    EXPECT_EQ(clipOf(attacker), "BigKihoSS_2");
    expectTimes(timesOf("aura.mp3"), {c.ballAt});
    expectTimes(timesOf("Zivir_LuyenLuc.mp3"), {c.ballAt});

    // It pulses for 0.96 s, then leaves mirrored to the facing, the aura and sparks gone.
    runTo(c.ballAt + 0.95);
    // While it pulses the ball is not mirrored, even though the attacker faces left in all the
    // rows. Only at 0.96 s does its x scale become 1.2 * -1 = -1.2.
    EXPECT_GT(attacker->effects.energyBallSprite->getScaleX(), 0);
    runTo(c.ballAt + 0.97);
    EXPECT_FLOAT_EQ(attacker->effects.energyBallSprite->getScaleX(), 1.2f * face);
    EXPECT_FLOAT_EQ(attacker->effects.energyBallSprite->getScaleY(), 1.2f);
    EXPECT_FALSE(attacker->effects.auraSprite->isVisible());
    EXPECT_FALSE(attacker->effects.powerSparkSprite->isVisible());

    // The attacker is done before the ball: in the open variant it resets at 3.20 s while the ball
    // flies until 2.10 + 0.96 + 0.6 = 3.66 s. Resetting the fighter must therefore not stop or
    // hide the ball.
    runTo(c.end);
    EXPECT_EQ(attacker->getheroActionState(), StateReset);
    EXPECT_EQ(clipOf(attacker), "Idle_Stand");

    // 1000 ahead in 0.6 s, then gone.
    runToJustBefore(c.ballAt + 1.56);
    EXPECT_TRUE(attacker->effects.energyBallSprite->isVisible());
    runTo(c.ballAt + 1.56);
    EXPECT_FALSE(attacker->effects.energyBallSprite->isVisible());
    // The distance is signed by the facing at the throw, so for a left-facing attacker the ball
    // ends 1000 to the left of where it appeared.
    EXPECT_FLOAT_EQ(attacker->effects.energyBallSprite->getPositionX(), placed.x + 1000 * face);
}

// Names the cases after their rows. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Special, SpecialAttacker, ::testing::ValuesIn(kChoreos),
                         [](const auto& info) { return std::string(info.param.name); });

class SpecialCombo : public CombatTest {};

TEST_F(SpecialCombo, BallStartsAtTheHandsAhead) {
    NhanVat* attacker = fighter("Zivir", false, -100, FaceRight);
    markStart();
    attacker->ActionSpecCombo(SpecComboOpen, xAt(0));
    runTo(2.1);
    // The last jump leaves the attacker at 350 facing left, so 85 ahead of it means 350 - 85 =
    // 265. The ball is 15 above the ground line.
    EXPECT_EQ(attacker->effects.energyBallSprite->getPosition(),
              eng::designPoint(350 - 85, kGround + 15));
}

TEST_F(SpecialCombo, BallPoseFollowsTheBeamSelector) {
    // Only selector 1 has the first pose; 0 and higher values share the second.
    for (int selector : {1, 0, 2, 4}) {
        NhanVat* attacker = fighter("Zivir", false, 0, FaceRight);
        attacker->setKihoTyleKK(selector);
        markStart();
        attacker->ActionSpecCombo(SpecComboOpen, xAt(100));
        runTo(2.1);
        EXPECT_EQ(clipOf(attacker), selector == 1 ? "BigKihoSS_1" : "BigKihoSS_2") << selector;
        // Cancels the rest of this combo, so that it does not play on while the next fighter's
        // timeline is being checked.
        attacker->StopActionAll();
    }
}

TEST_F(SpecialCombo, SilentFinisherStillThrowsTheBall) {
    // The second argument turns the sound off. The ball must not depend on a sound being played,
    // and the log has to stay empty until the ball is gone at 3.66 s.
    setMode(kNarrowMode, false);
    NhanVat* attacker = fighter("Zivir", false, -100, FaceRight);
    markStart();
    attacker->ActionSpecCombo(SpecComboOpen, xAt(0));
    runTo(2.1);
    EXPECT_TRUE(attacker->effects.energyBallSprite->isVisible());
    runTo(3.66);
    EXPECT_FALSE(attacker->effects.energyBallSprite->isVisible());
    EXPECT_TRUE(eng::Audio::shared().log().empty());
}

// --- the defender --------------------------------------------------------------------------

struct Reaction {
    // One scripted run of the defender. Each place builds on the one before: 490 + 230 = 720 holds
    // in the wide arena but is cut to 600 in the narrow one, and the next move of 240 to the left
    // gives 480 or 360. From that cut on, the narrow row stays 120 to the left of the wide one.
    const char* name;
    int variant;
    int mode;
    float from;  // facing left, towards an attacker on its left
    std::vector<Stand> stands;
    double explosionAt;
    double bigHitAt;
    double finishAt;
    bool explosionCleared;  // the finish hides an explosion still playing
};

// clang-format off
const Reaction kReactions[] = {
    // Every knock-back of the open variant ignores the bounds.
    {"OpenUnbounded", SpecComboOpen, kNarrowMode, 500,
     {{1.1, 730, FaceLeft}, {1.75, 490, FaceRight}, {2.05, 720, FaceLeft}, {3.5, 490, FaceRight}},
     2.8, 3.25, 3.55, true},
    // The edge variant's bounded knock-backs glide exactly onto the bound; the one at 1.5 s
    // and the big hit have no bound.
    {"EdgeBounded", SpecComboEdge, kNarrowMode, 500,
     {{0.4, 490, FaceRight}, {1.0, 600, FaceLeft}, {1.35, 360, FaceRight}, {1.8, 120, FaceRight},
      {2.2, 360, FaceLeft}, {2.6, 130, FaceRight}, {4.05, -100, FaceRight}},
     3.3, 3.8, 4.1, false},
    {"EdgeWide", SpecComboEdge, kWideMode, 500,
     {{1.0, 720, FaceLeft}, {1.35, 480, FaceRight}, {1.8, 240, FaceRight}, {2.2, 480, FaceLeft},
      {2.6, 250, FaceRight}, {4.05, 20, FaceRight}},
     3.3, 3.8, 4.1, false},
};
// clang-format on

void PrintTo(const Reaction& c, std::ostream* os) {
    *os << c.name;
}

class SpecialDefender : public CombatTest, public ::testing::WithParamInterface<Reaction> {
  protected:
    NhanVat* start() {
        const Reaction& c = GetParam();
        setMode(c.mode, true);
        NhanVat* defender = fighter("Cowa", true, c.from, FaceLeft);
        markStart();
        // The 100 is the unit of damage that the HP checks count in.
        defender->ActionDefSpecCombo(c.variant, 100);
        return defender;
    }
};

TEST_P(SpecialDefender, IsKnockedAboutToTheTablePlaces) {
    NhanVat* defender = start();
    for (const Stand& s : GetParam().stands) {
        runTo(s.at);
        EXPECT_FLOAT_EQ(defender->getPositionX(), xAt(s.dx)) << "at " << s.at;
        EXPECT_EQ(defender->getHuongHero(), s.face) << "at " << s.at;
    }
}

// Damage comes in two parts: seven units in smaller hits before the big one, leaving 4300 of 5000
// HP, then ten units at once, leaving 3300. The state changes to StateStunned only with the big
// hit and to StateKnockedDown at the finish, so the order of these three checks matters.
TEST_P(SpecialDefender, TakesTheExplosionAndTheBigHit) {
    const Reaction& c = GetParam();
    NhanVat* defender = start();
    runTo(c.explosionAt);
    EXPECT_TRUE(defender->effects.waveHitSprite->isVisible());
    runToJustBefore(c.bigHitAt);
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), 5000 - 7 * 100);
    EXPECT_EQ(defender->getheroActionState(), StateReset);
    runTo(c.bigHitAt);
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), 5000 - 17 * 100);
    EXPECT_EQ(defender->getheroActionState(), StateStunned);
    EXPECT_EQ(clipOf(defender), "GiveUp_1");
    EXPECT_FALSE(defender->effects.kiGlowSprite->isVisible());
    expectTimes(timesOf("Cowa_Die.mp3"), {c.bigHitAt});
    // The explosion sound is heard twice, once with the explosion and once with the big hit,
    // whereas the cry belongs to the big hit alone.
    expectTimes(timesOf("explosion.mp3"), {c.explosionAt, c.bigHitAt});
    runTo(c.finishAt);
    EXPECT_EQ(defender->getheroActionState(), StateKnockedDown);
    EXPECT_EQ(defender->effects.waveHitSprite->isVisible(), !c.explosionCleared);
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialDefender, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nhanvat_test
