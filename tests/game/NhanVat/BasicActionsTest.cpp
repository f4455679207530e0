// Idle, walk, run, block, get up, hurt, charge, fall, fly and die, each at its time.
#include "FighterTest.h"
#include "engine/services/Random.h"

namespace fighter_test {
namespace {

using BasicActions = FighterTest;

// Checks the fighter's basic poses one by one. A call switches the skeleton's clip, shows or hides
// effect sprites and plays sounds at once, then leaves later steps to timed actions on the virtual
// clock. Some poses finish by setting the action state themselves, while others leave it as the
// caller set it, often depending on the game mode. The tests therefore give the state a known
// value first, run to either side of each expected moment, and compare state, clip, sprites and
// the sound log.
TEST_F(BasicActions, LocomotionDrawsAGaitOnTheGroundAndDashesInTheAir) {
    struct Case {
        bool walk;
        bool flying;
        // The scripted random value, which becomes the number at the end of the clip name; flying
        // cases leave it unused.
        double draw;
        const char* clip;
    };
    for (const Case& c : {Case{true, false, 2, "Walk_Font_2"}, Case{true, false, 3, "Walk_Font_3"},
                          Case{false, false, 1, "Run_1"}, Case{false, false, 2, "Run_2"},
                          Case{true, true, 0, "DashFront"}, Case{false, true, 0, "DashFront"}}) {
        NhanVat* f = make("Zivir");
        f->setIsFly(c.flying);
        // Shown beforehand so that the check below proves that moving hides it.
        f->effects.auraSprite->setVisible(true);
        // Without clearing, draws from earlier rounds of the loop would be counted in the log size
        // below.
        eng::Random::clearLog();
        // Only a gait on the ground makes a draw; in the air the dash clip is fixed, and the log
        // must stay empty.
        if (!c.flying) eng::Random::script({c.draw});
        c.walk ? f->WalkAction() : f->RunAction();
        EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), c.clip);
        EXPECT_TRUE(f->model.heroSkeleton->isLooping());
        EXPECT_EQ(f->getIsWalk(), c.walk);
        EXPECT_EQ(f->getIsRun(), !c.walk);
        EXPECT_EQ(eng::Random::log().size(), c.flying ? 0u : 1u);
        EXPECT_FALSE(f->effects.auraSprite->isVisible());
        f->IdleAction();
        EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), c.flying ? "Idle_Fly" : "Idle_Stand");
        EXPECT_FALSE(f->getIsWalk());
        EXPECT_FALSE(f->getIsRun());
    }
}

// One block: before and after are Ki bar percentages, and kiho picks the energy block over the
// plain one.
struct Block {
    int mode;
    bool kiho;
    float before;
    float after;
};

class Blocking : public FighterTest, public ::testing::WithParamInterface<Block> {};

TEST_P(Blocking, CostsKiAndShowsTheShield) {
    const Block& c = GetParam();
    NhanVat* f = make("Zivir", false, c.mode, {600, 300});
    f->hud.kiBar->setPercentage(c.before);
    f->hud.kiTrailBar->setPercentage(c.before);
    f->DefAction(c.kiho);
    EXPECT_EQ(effects(), std::vector<std::string>{c.kiho ? "doKiho.mp3" : "DoDon.mp3"});
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Defend");
    EXPECT_FALSE(f->model.heroSkeleton->isLooping());
    EXPECT_TRUE(f->effects.defEffectSprite->isVisible());
    EXPECT_EQ(f->effects.defEffectSprite->getPosition(), eng::Vec2(600 - dx(40), 300 + dy(10)));
    EXPECT_FLOAT_EQ(f->effects.defEffectSprite->getScaleX(), f->state().wideMode ? 1.1f : 1.0f);
    // Long enough for both Ki bars to settle; unlike a hit to HP, the trail does not lag
    // noticeably here.
    run(0.21);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), c.after);
    EXPECT_FLOAT_EQ(f->hud.kiTrailBar->getPercentage(), c.after);
    // Fade in, three shield frames, fade out.
    run(0.18);
    // At 0.39 s the shield is still up, and at 0.41 s it is hidden, so its whole sequence takes
    // about 0.4 s.
    EXPECT_TRUE(f->effects.defEffectSprite->isVisible());
    run(0.02);
    EXPECT_FALSE(f->effects.defEffectSprite->isVisible());
}

// The energy block costs 33 and the plain one 5. With less than 33 the energy block falls back to
// the cost of 5, so 20 becomes 15; with less than 5 nothing is taken, so 4 stays 4. Exactly 33 is
// enough and leaves 0. Mode 8 takes no Ki from the bars for either block.
INSTANTIATE_TEST_SUITE_P(Fighter, Blocking,
                         ::testing::Values(Block{1, true, 40, 7}, Block{1, false, 40, 35},
                                           Block{1, true, 20, 15}, Block{1, true, 4, 4},
                                           Block{5, false, 4, 4}, Block{7, true, 33, 0},
                                           Block{8, true, 40, 40}, Block{8, false, 40, 40}));

TEST_F(BasicActions, TeamBattleBlockStandsAgainAfterThePose) {
    NhanVat* f = make("Zivir", false, 8);
    f->DefAction(false);
    // Samples at 0.34 s and 0.36 s enclose the switch back to the stand. That switch belongs to
    // mode 8: other tests here still find the Defend clip after a full second.
    run(0.34);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Defend");
    run(0.02);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_FALSE(f->model.heroSkeleton->isLooping());
}

TEST_F(BasicActions, PlainBlockIsThePoseAlone) {
    NhanVat* f = make("Zivir");
    f->hud.kiBar->setPercentage(50);
    f->setheroActionState(StateDefend);
    // The overload without an argument changes the clip only. It costs no Ki, plays no sound and
    // leaves the state alone, so a caller wanting the full block must pass the flag.
    f->DefAction();
    run(1);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Defend");
    EXPECT_TRUE(audio().log().empty());
    EXPECT_FALSE(f->effects.defEffectSprite->isVisible());
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 50);
    EXPECT_EQ(f->getheroActionState(), StateDefend);
}

TEST_F(BasicActions, HurtReturnsToResetExceptInTheTeamBattle) {
    NhanVat* f = make("Zivir");
    f->setheroActionState(StateHurt);
    // The argument is how long the hurt state lasts: it still holds at 0.49 s and has become
    // StateReset by 0.51 s.
    f->HurtAction(0.5f);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Hurt");
    run(0.49);
    EXPECT_EQ(f->getheroActionState(), StateHurt);
    run(0.02);
    EXPECT_EQ(f->getheroActionState(), StateReset);

    NhanVat* team = make("Zivir", false, 8);
    team->setheroActionState(StateHurt);
    team->HurtAction(0.5f);
    // Four times the hold has passed and the state is unchanged, so in mode 8 something other than
    // HurtAction has to move the fighter on.
    run(2);
    EXPECT_EQ(team->getheroActionState(), StateHurt);
}

TEST_F(BasicActions, KiChargeShowsTheAuraUntilTheNextIdle) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->KiBootsAction();
    EXPECT_EQ(effects(), (std::vector<std::string>{"powerup.mp3", "Zivir_LuyenLuc.mp3"}));
    // Outside mode 8 the charge sets the state itself; the mode 8 test below finds it untouched.
    EXPECT_EQ(f->getheroActionState(), StateKiBoots);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "PowerUp_1");
    EXPECT_TRUE(f->model.heroSkeleton->isLooping());
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    EXPECT_TRUE(f->effects.powerSparkSprite->isVisible());
    EXPECT_EQ(f->effects.auraSprite->getPosition(), eng::Vec2(600, 300 + dy(50)));
    EXPECT_EQ(f->effects.powerSparkSprite->getPosition(), eng::Vec2(600, 300));
    run(3);
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    // Still running after 3 s: the charge has no end of its own here. IdleAction is what hides
    // both sprites and stops the spark's actions.
    EXPECT_EQ(f->effects.auraSprite->getNumberOfRunningActions(), 1u);
    f->IdleAction();
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    EXPECT_FALSE(f->effects.powerSparkSprite->isVisible());
    EXPECT_EQ(f->effects.powerSparkSprite->getNumberOfRunningActions(), 0u);
}

TEST_F(BasicActions, TeamBattleChargeLastsOneSecond) {
    NhanVat* f = make("Zivir", false, 8);
    // Set to idle so the check after the call can show that the charge did not replace it.
    f->setheroActionState(StateIdle);
    f->KiBootsAction();
    EXPECT_EQ(f->getheroActionState(), StateIdle);
    run(0.99);
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    // Passes the 1 s mark, where the charge hides the aura and returns to the standing clip
    // without any call to IdleAction.
    run(0.02);
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_EQ(f->getheroActionState(), StateIdle);
}

TEST_F(BasicActions, FallCriesAtOnceAndHitsTheGroundLater) {
    NhanVat* f = make("Zivir");
    // Ki power is on and both sprites are shown, so their disappearance below can only come from
    // the fall.
    f->setIsKiPower(true);
    f->effects.kiGlowSprite->setVisible(true);
    f->effects.walkDustSprite->setVisible(true);
    f->setheroActionState(StateStunned);
    f->FallDownAction();
    EXPECT_EQ(effects(), std::vector<std::string>{"Zivir_Die.mp3"});
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    EXPECT_FALSE(f->effects.kiGlowSprite->isVisible());
    EXPECT_FALSE(f->effects.walkDustSprite->isVisible());
    run(0.21);
    // The tolerance is about one frame at 60 per second, since a timed step is logged by the frame
    // it runs in.
    EXPECT_NEAR(firstPlayed("nga.mp3") - firstPlayed("Zivir_Die.mp3"), 0.2, 0.017);
    EXPECT_EQ(f->getheroActionState(), StateStunned);
}

TEST_F(BasicActions, SoundOffFallsSilently) {
    // Stored before the fighter is made, because fighters read the sound setting during their
    // set-up.
    settings().set(kUserMusic, false);
    NhanVat* f = make("Zivir");
    f->FallDownAction();
    f->KiBootsAction();
    f->DefAction(true);
    run(1);
    EXPECT_TRUE(audio().log().empty());
    // Three actions were started in a row without running the clock; the last one decides the
    // clip.
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Defend");
}

TEST_F(BasicActions, TakeOffAndLandingFlashStep) {
    NhanVat* f = make("Zivir", false, 5, {600, 300});
    f->Fly(true);
    EXPECT_EQ(f->getheroActionState(), StateGetUp);
    // At 0.04 s the flash shows at the old place while the fighter is still on the ground; the
    // jump itself comes before 0.06 s.
    run(0.04);
    EXPECT_TRUE(f->effects.flashSprite->isVisible());
    EXPECT_EQ(f->effects.flashSprite->getPosition(), eng::Vec2(600, 300));
    EXPECT_FALSE(f->getIsFly());
    run(0.02);
    // The flying flag, position, glow, shadow and clip have all changed by this sample. The glow
    // keeps 20 above the fighter, so 220 up puts it at 240.
    EXPECT_TRUE(f->getIsFly());
    EXPECT_EQ(f->getPosition(), eng::Vec2(600, 300 + dy(220)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(600, 300 + dy(240)));
    EXPECT_FALSE(f->effects.shadowSprite->isVisible());
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Teleport_1");
    run(0.05);
    EXPECT_EQ(f->getheroActionState(), StateReset);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Fly");
    EXPECT_EQ(f->model.heroSkeleton->getOpacity(), 255);
    run(0.2);
    EXPECT_FALSE(f->effects.flashSprite->isVisible());

    f->Fly(false);
    // Landing has the same rhythm as take-off and drops by the same 220, which brings the fighter
    // back to exactly 300.
    run(0.11);
    EXPECT_FALSE(f->getIsFly());
    EXPECT_EQ(f->getPosition(), eng::Vec2(600, 300));
    EXPECT_TRUE(f->effects.shadowSprite->isVisible());
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_EQ(f->getheroActionState(), StateReset);
}

TEST_F(BasicActions, StoppingTheModelCancelsTheTakeOff) {
    NhanVat* f = make("Zivir", false, 5, {600, 300});
    f->Fly(true);
    run(0.02);
    // The pending steps run on the model, and going idle stops the model's actions, so the jump
    // never happens. The step that would have reset the state is lost with them, which leaves
    // StateGetUp in place for the caller to deal with.
    f->IdleAction();
    run(1);
    EXPECT_FALSE(f->getIsFly());
    EXPECT_EQ(f->getPosition(), eng::Vec2(600, 300));
    EXPECT_EQ(f->getheroActionState(), StateGetUp);
}

// One way to die. The flag shown and the opacity are separate results: a fighter can stay visible
// as a node and still be faded to 0.
struct Death {
    int mode;
    bool enemy;
    // A value of 0 means that DieAction sets the state before it returns.
    double at;  // when the state is reached
    int state;
    bool shown;   // visible at the end
    int opacity;  // of the fighter at the end
};

class Dying : public FighterTest, public ::testing::WithParamInterface<Death> {};

TEST_P(Dying, EndsByModeAndSide) {
    const Death& c = GetParam();
    NhanVat* f = make("Zivir", c.enemy, c.mode);
    // A slot other than none, so that clearing it can be told from leaving it. Modes up to 8 clear
    // it; the cases for 9 and 12 keep it.
    f->setIndexAttack(AttackSlotFirst);
    f->setheroActionState(StateStunned);
    f->effects.waveHitSprite->setVisible(true);
    f->DieAction();
    EXPECT_FALSE(f->effects.waveHitSprite->isVisible());
    EXPECT_EQ(f->getIndexAttack(), c.mode <= 8 ? AttackSlotNone : AttackSlotFirst);
    if (c.at > 0) {
        // Checks 0.02 s before and after the due time. The branch is skipped for 0, where the run
        // would be negative and there is no earlier state to observe.
        run(c.at - 0.02);
        EXPECT_EQ(f->getheroActionState(), StateStunned);
        run(0.04);
    }
    EXPECT_EQ(f->getheroActionState(), c.state);
    EXPECT_EQ(f->isVisible(), c.shown);
    EXPECT_EQ(f->getOpacity(), c.opacity);
    EXPECT_EQ(f->effects.shadowSprite->isVisible(), c.shown);
}

// The state comes at once in mode 9, after 1.7 s in modes 6 to 8, and after 1.5 s in the rest.
// Only the mode 1 fighter on the player's side ends knocked out instead of dead. The cases for
// modes 6 and 8 fade to 0 but stay visible, whereas the mode 7 enemy is both faded and hidden.
INSTANTIATE_TEST_SUITE_P(Fighter, Dying,
                         ::testing::Values(Death{9, true, 0, StateDead, true, 255},
                                           Death{12, false, 1.5, StateDead, false, 255},
                                           Death{7, true, 1.7, StateDead, false, 0},
                                           Death{6, false, 1.7, StateDead, true, 0},
                                           Death{8, false, 1.7, StateDead, true, 0},
                                           Death{1, false, 1.5, StateKnockedOut, true, 255},
                                           Death{5, true, 1.5, StateDead, false, 255}));

TEST_F(BasicActions, DeathBlinksAndFadesTheFloatingBars) {
    NhanVat* f = make("Zivir", false, 6);
    f->setIsMoveBar(true);
    f->DieAction();
    run(0.11);
    for (eng::Node* bar : floating(f)) EXPECT_EQ(bar->getOpacity(), 0);
    run(1.49);
    // The clock is at 1.6 s, shortly before mode 6 reaches its dead state at 1.7 s; the last
    // check, at 1.76 s, falls after it.
    EXPECT_EQ(f->effects.shadowSprite->getOpacity(), 50);
    run(0.15);
    EXPECT_EQ(f->effects.kiGlowSprite->getOpacity(), 0);
}

TEST_F(BasicActions, GettingUpMovesTheFollowersAndEndsIdle) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->setIsKiPower(true);
    // Hidden first, with Ki power on, to show that getting up brings the glow back.
    f->effects.kiGlowSprite->setVisible(false);
    f->setheroActionState(StateGetUp);
    f->GetUpAction();
    // Getting up starts with a wait of one second, so the clip must not have changed at 0.99 s.
    run(0.99);
    EXPECT_NE(f->model.heroSkeleton->getCurrentClip(), "GetUp");
    run(0.02);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GetUp");
    run(0.5);
    // The pose ends in StateIdle, not in StateReset as hurt and flying do.
    EXPECT_EQ(f->getheroActionState(), StateIdle);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
    // The followers are put back at fixed offsets from the fighter: the glow 20 above and the
    // shadow 30 below.
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(600, 300 + dy(20)));
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), eng::Vec2(600, 300 - dy(30)));
}

}  // namespace
}  // namespace fighter_test
