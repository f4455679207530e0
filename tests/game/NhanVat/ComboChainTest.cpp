// The scripted combos as pairs of timelines started in one frame: the defender's blows and their
// damage, hit numbers, the end times of both sides, death at the end step, cancelling, silence,
// and landings on the arena's side bounds.
#include <algorithm>
#include <ostream>
#include <vector>

#include "tests/game/NhanVat/CombatFixture.h"

namespace nhanvat_test {
namespace {

constexpr float kDamage = 100;

using Side = void (NhanVat::*)(int, float);

struct Timeline {
    const char* name;
    Side attack;
    Side defend;
    int variant;
    std::vector<double> blowsTaken;  // when the defender's blow sound plays
    double finisherAt;               // the defender is stunned from here
    int damageMultiple;
    double attackerEnd;
    double defenderEnd;
    size_t attackerBlows;  // one random draw each
    bool hitNumbers;
    bool attackerOnModel;  // the side's sequence runs on the model, not the fighter node
    bool defenderOnModel;
};

// clang-format off
// Any variant other than 0 plays variant 1; some rows say so with other values.
const Timeline kTimelines[] = {
    {"Chain1TurnAround", &NhanVat::ActionCombo1, &NhanVat::ActionDefCombo1, 0,
     {0.25, 0.65, 1.05}, 1.05, 3, 1.40, 1.40, 3, true, true, false},
    {"Chain1PushThrough", &NhanVat::ActionCombo1, &NhanVat::ActionDefCombo1, 2,
     {0.25, 0.65, 1.05}, 1.05, 3, 1.45, 1.40, 3, true, true, true},
    {"Chain2TwoJumps", &NhanVat::ActionCombo2, &NhanVat::ActionDefCombo2, 0,
     {0.0, 0.3, 0.6, 0.9, 1.4}, 1.4, 5, 1.75, 1.70, 5, false, true, true},
    {"Chain2ThreeJumps", &NhanVat::ActionCombo2, &NhanVat::ActionDefCombo2, 1,
     {0.0, 0.3, 0.6, 1.1, 1.6}, 1.6, 5, 1.95, 1.90, 5, false, true, true},
    {"Chain3TwoJumps", &NhanVat::ActionCombo3, &NhanVat::ActionDefCombo3, 0,
     {0.0, 0.275, 0.55, 0.8, 1.1, 1.45, 1.9}, 1.9, 7, 2.20, 2.20, 6, false, true, true},
    {"Chain3ThreeJumps", &NhanVat::ActionCombo3, &NhanVat::ActionDefCombo3, -1,
     {0.05, 0.35, 0.7, 1.05, 1.4, 1.75}, 1.75, 6, 2.175, 2.05, 6, false, true, true},
    {"SpecialOpen", &NhanVat::ActionSpecCombo, &NhanVat::ActionDefSpecCombo, SpecComboOpen,
     {0.0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8}, 3.25, 17, 3.20, 3.55, 7, false, false, false},
    {"SpecialEdge", &NhanVat::ActionSpecCombo, &NhanVat::ActionDefSpecCombo, SpecComboEdge,
     {0.0, 0.35, 0.7, 1.05, 1.5, 1.9, 2.3}, 3.80, 17, 3.75, 4.10, 7, false, false, false},
};
// clang-format on

void PrintTo(const Timeline& c, std::ostream* os) {
    *os << c.name;
}

class ChainTimeline : public CombatTest, public ::testing::WithParamInterface<Timeline> {
  protected:
    // The pair as the battle starts it: attacker first, the defender turned to face it.
    void startPair(float defenderHp = 5000) {
        attacker = fighter("Zivir", false, -100, FaceRight);
        defender = fighter("Cowa", true, 0, FaceLeft, defenderHp);
        attacker->setheroActionState(StateAttack1);
        defender->setheroActionState(StateIdle);
        fullHp = defender->GetHeroHp();
        const Timeline& c = GetParam();
        markStart();
        (attacker->*c.attack)(c.variant, defender->getPositionX());
        (defender->*c.defend)(c.variant, kDamage);
    }

    // Each side keeps its state until its own end, then ends in it, at the table's times.
    void expectEnds() {
        const Timeline& c = GetParam();
        std::vector<double> checkpoints = {c.attackerEnd - 0.001, c.attackerEnd,
                                           c.defenderEnd - 0.001, c.defenderEnd};
        std::sort(checkpoints.begin(), checkpoints.end());
        for (double t : checkpoints) {
            runTo(t);
            EXPECT_EQ(attacker->getheroActionState(),
                      t >= c.attackerEnd ? StateReset : StateAttack1)
                << "attacker at " << t;
            const int defenderState = t >= c.defenderEnd  ? StateKnockedDown
                                      : t >= c.finisherAt ? StateStunned
                                                          : StateIdle;
            EXPECT_EQ(defender->getheroActionState(), defenderState) << "defender at " << t;
        }
        EXPECT_EQ(clipOf(attacker), "Idle_Stand");
        EXPECT_TRUE(attacker->model.heroSkeleton->isLooping(0));
    }

    NhanVat* attacker = nullptr;
    NhanVat* defender = nullptr;
    float fullHp = 0;
};

TEST_P(ChainTimeline, PlaysBothSidesToTheirEnds) {
    const Timeline& c = GetParam();
    startPair();
    expectEnds();
    expectTimes(timesOf("CritDap.mp3"), c.blowsTaken);
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), fullHp - kDamage * c.damageMultiple);
    EXPECT_EQ(eng::Random::log().size(), c.attackerBlows);
    if (c.hitNumbers) {
        EXPECT_EQ(defender->effects.hitLabel->getString(), "100");
        EXPECT_EQ(defender->effects.hitLabel->getBMFontFilePath(), "fonts/URedFont.fnt");
    } else {
        EXPECT_EQ(defender->effects.hitLabel->getString(), "-1");
    }
}

TEST_P(ChainTimeline, DefenderWithoutHpLeftTakesEveryBlowAndDiesAtTheEnd) {
    const Timeline& c = GetParam();
    startPair(150);
    runTo(c.defenderEnd);
    expectTimes(timesOf("CritDap.mp3"), c.blowsTaken);
    EXPECT_EQ(defender->GetHeroHp(), 0);
    EXPECT_EQ(defender->hud.hpLabel->getString(), "0");
    EXPECT_EQ(defender->getheroActionState(), StateStunned);
    // A beaten enemy of a story map blinks for 1.5 s, then is gone.
    runTo(c.defenderEnd + 1.5);
    EXPECT_EQ(defender->getheroActionState(), StateDead);
    EXPECT_FALSE(defender->isVisible());
}

TEST_P(ChainTimeline, StoppingBothSidesCancelsTheRest) {
    const Timeline& c = GetParam();
    startPair();
    runTo(c.blowsTaken[1] + 0.01);
    attacker->StopActionAll();
    defender->StopActionAll();
    runTo(std::max(c.attackerEnd, c.defenderEnd) + 1);
    EXPECT_EQ(timesOf("CritDap.mp3").size(), 2u);
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), fullHp - 2 * kDamage);
    EXPECT_EQ(attacker->getheroActionState(), StateAttack1);
    EXPECT_EQ(defender->getheroActionState(), StateIdle);
}

// Stopping only the models (as the idle and get-up poses do) ends just the sides that run on
// them; a side on the fighter node plays on to its end.
TEST_P(ChainTimeline, StoppingTheModelsEndsOnlyTheSidesOnThem) {
    const Timeline& c = GetParam();
    startPair();
    runTo(c.blowsTaken[1] + 0.01);
    attacker->model.heroSkeleton->stopAllActions();
    defender->model.heroSkeleton->stopAllActions();
    runTo(std::max(c.attackerEnd, c.defenderEnd) + 0.01);
    EXPECT_EQ(attacker->getheroActionState(), c.attackerOnModel ? StateAttack1 : StateReset);
    EXPECT_EQ(defender->getheroActionState(), c.defenderOnModel ? StateIdle : StateKnockedDown);
    EXPECT_EQ(timesOf("CritDap.mp3").size(), c.defenderOnModel ? 2u : c.blowsTaken.size());
}

// The pause menu freezes both sides mid-chain; they go on from there, their ends as late.
TEST_P(ChainTimeline, PausedChainGoesOnWhereItStopped) {
    const Timeline& c = GetParam();
    startPair();
    runTo(0.5);
    attacker->PauseHero();
    defender->PauseHero();
    const float hp = defender->GetHeroHp();
    runTo(1.5);
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), hp);
    attacker->ResumeHero();
    defender->ResumeHero();
    runToJustBefore(c.defenderEnd + 1);
    EXPECT_NE(defender->getheroActionState(), StateKnockedDown);
    runTo(c.defenderEnd + 1);
    EXPECT_EQ(defender->getheroActionState(), StateKnockedDown);
    runTo(c.attackerEnd + 1);
    EXPECT_EQ(attacker->getheroActionState(), StateReset);
    EXPECT_EQ(timesOf("CritDap.mp3").size(), c.blowsTaken.size());
}

TEST_P(ChainTimeline, SilentChainKeepsItsTimes) {
    setMode(kNarrowMode, false);
    startPair();
    expectEnds();
    EXPECT_TRUE(eng::Audio::shared().log().empty());
    EXPECT_FLOAT_EQ(defender->GetHeroHp(), fullHp - kDamage * GetParam().damageMultiple);
}

INSTANTIATE_TEST_SUITE_P(Combos, ChainTimeline, ::testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

// --- landings on the side bounds ----------------------------------------------------------

struct Place {
    double at;
    float dx;  // design offset from the centre
};

struct AttackerLanding {
    const char* name;
    Side attack;
    int variant;
    int mode;
    float from;
    int face;
    float target;
    std::vector<Place> places;  // where the attacker stands after each jump
};

// clang-format off
const AttackerLanding kAttackerLandings[] = {
    // T + 230 would pass the right bound: the jump stops on it; the wide arena has no bound.
    {"Chain1StopsOnTheBound", &NhanVat::ActionCombo1, 0, kNarrowMode, 300, FaceRight, 400,
     {{0.45, 600}}},
    {"Chain1WideJumpsFull", &NhanVat::ActionCombo1, 0, kWideMode, 300, FaceRight, 400,
     {{0.45, 630}}},
    // Facing left at the start, the second jump faces right and tests the bound with 150.
    {"Chain2RightTestReachesFurther", &NhanVat::ActionCombo2, 1, kNarrowMode, 560, FaceLeft, 460,
     {{0.50, 340}, {0.95, 600}, {1.50, 340}}},
    {"Chain2WideJumpsFull", &NhanVat::ActionCombo2, 1, kWideMode, 560, FaceLeft, 460,
     {{0.50, 340}, {0.95, 580}, {1.50, 340}}},
    // The later jumps of chain 3 start from the attacker's own x.
    {"Chain3FromTargetThenOwnX", &NhanVat::ActionCombo3, 0, kNarrowMode, -100, FaceRight, 300,
     {{0.50, 600}, {1.45, -40}}},
    {"Chain3LeftBound", &NhanVat::ActionCombo3, 1, kNarrowMode, -300, FaceLeft, -400,
     {{0.30, -600}, {1.175, -240}, {1.725, -600}}},
    // The first dash of the push-through goes 230 beyond the target's start, with no bound.
    {"Chain1DashIgnoresTheBound", &NhanVat::ActionCombo1, 1, kNarrowMode, 400, FaceRight, 500,
     {{0.56, 730}}},
};
// clang-format on

void PrintTo(const AttackerLanding& c, std::ostream* os) {
    *os << c.name;
}

class AttackerLands : public CombatTest, public ::testing::WithParamInterface<AttackerLanding> {};

TEST_P(AttackerLands, OnTheTablePlaces) {
    const AttackerLanding& c = GetParam();
    setMode(c.mode, true);
    NhanVat* attacker = fighter("Zivir", false, c.from, c.face);
    markStart();
    (attacker->*c.attack)(c.variant, xAt(c.target));
    for (const Place& p : c.places) {
        runTo(p.at);
        EXPECT_FLOAT_EQ(attacker->getPositionX(), xAt(p.dx)) << "at " << p.at;
    }
}

INSTANTIATE_TEST_SUITE_P(Combos, AttackerLands, ::testing::ValuesIn(kAttackerLandings),
                         [](const auto& info) { return std::string(info.param.name); });

struct DefenderLanding {
    const char* name;
    Side defend;
    int variant;
    int mode;
    float from;
    int face;
    Place place;
};

// clang-format off
const DefenderLanding kDefenderLandings[] = {
    {"Chain1PushedOntoTheBound", &NhanVat::ActionDefCombo1, 1, kNarrowMode, 500, FaceLeft,
     {0.60, 600}},
    {"Chain1PulledBackOntoTheBound", &NhanVat::ActionDefCombo1, 1, kNarrowMode, 650, FaceLeft,
     {0.60, 600}},
    {"Chain1WidePushedFull", &NhanVat::ActionDefCombo1, 1, kWideMode, 500, FaceLeft,
     {0.60, 730}},
    {"Chain1LeftBound", &NhanVat::ActionDefCombo1, 1, kNarrowMode, -450, FaceRight,
     {0.60, -600}},
    // Turned round by the second blow, the target is driven back the way it came.
    {"Chain1TurnedAndDrivenBack", &NhanVat::ActionDefCombo1, 0, kNarrowMode, 0, FaceLeft,
     {1.02, 0}},
    {"Chain3PushedOntoTheBound", &NhanVat::ActionDefCombo3, 1, kNarrowMode, 450, FaceLeft,
     {0.30, 600}},
    {"Chain3WidePushedFull", &NhanVat::ActionDefCombo3, 1, kWideMode, 450, FaceLeft,
     {0.30, 680}},
    // A light hit of chain 2 moves back 5 at once, bound or not.
    {"Chain2StaggerIgnoresTheBound", &NhanVat::ActionDefCombo2, 0, kNarrowMode, 650, FaceLeft,
     {0.01, 655}},
};
// clang-format on

void PrintTo(const DefenderLanding& c, std::ostream* os) {
    *os << c.name;
}

class DefenderLands : public CombatTest, public ::testing::WithParamInterface<DefenderLanding> {};

TEST_P(DefenderLands, OnTheTablePlace) {
    const DefenderLanding& c = GetParam();
    setMode(c.mode, true);
    NhanVat* defender = fighter("Cowa", true, c.from, c.face);
    markStart();
    (defender->*c.defend)(c.variant, kDamage);
    runTo(c.place.at);
    EXPECT_FLOAT_EQ(defender->getPositionX(), xAt(c.place.dx));
}

INSTANTIATE_TEST_SUITE_P(Combos, DefenderLands, ::testing::ValuesIn(kDefenderLandings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a flyer knocked down by the finisher ------------------------------------------------

struct Throw {
    const char* name;
    Side defend;
    int variant;
    double finisherAt;
    double time;
    float back;  // in a wide mode, from the air
};

// clang-format off
const Throw kThrows[] = {
    {"Chain1", &NhanVat::ActionDefCombo1, 0, 1.05, 0.35, 400},
    {"Chain2", &NhanVat::ActionDefCombo2, 0, 1.40, 0.25, 430},
    {"Chain3", &NhanVat::ActionDefCombo3, 1, 1.75, 0.30, 430},
    {"SpecialOpen", &NhanVat::ActionDefSpecCombo, SpecComboOpen, 3.25, 0.25, 430},
};
// clang-format on

void PrintTo(const Throw& c, std::ostream* os) {
    *os << c.name;
}

class FlyerThrown : public CombatTest, public ::testing::WithParamInterface<Throw> {};

TEST_P(FlyerThrown, LandsInAWideModeAndStaysUpOutsideThem) {
    const Throw& c = GetParam();
    for (int mode : {kWideMode, kNarrowMode}) {
        setMode(mode, true);
        NhanVat* defender = fighter("Cowa", true, 0, FaceLeft, 5000, 20);
        defender->setIsFly(true);
        defender->effects.shadowSprite->setVisible(false);
        markStart();
        (defender->*c.defend)(c.variant, kDamage);
        runToJustBefore(c.finisherAt);
        const eng::Vec2 before = defender->getPosition();
        runTo(c.finisherAt + c.time + 0.02);
        const int face = defender->getHuongHero();
        if (mode == kWideMode) {
            EXPECT_FALSE(defender->getIsFly()) << c.name;
            EXPECT_TRUE(defender->effects.shadowSprite->isVisible());
            EXPECT_FLOAT_EQ(defender->getPositionX(), before.x - c.back * face);
            EXPECT_FLOAT_EQ(defender->getPositionY(), before.y - 220);
        } else {
            EXPECT_TRUE(defender->getIsFly()) << c.name;
            EXPECT_FALSE(defender->effects.shadowSprite->isVisible());
            EXPECT_FLOAT_EQ(defender->getPositionY(), before.y);
        }
        defender->StopActionAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Combos, FlyerThrown, ::testing::ValuesIn(kThrows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nhanvat_test
