// Pausing, stopping, showing, mirroring, layering and scaling a fighter with its nodes.
#include "FighterTest.h"
#include "engine/actions/NodeActions.h"

namespace fighter_test {
namespace {

using NodeHelpers = FighterTest;

// The rows run from the lowest depth to the highest for a base of 70. The shadow lies under the
// fighter at 71, each trail bar sits between its track and its main bar, and the icon and title
// group is 1000 or more above the base. A new node needs a row here and a depth that keeps this
// order.
TEST_F(NodeHelpers, DepthsFollowTheBase) {
    NhanVat* f = make("Zivir");
    f->SetAllOrder(70);
    struct Depth {
        eng::Node* node;
        int z;
    };
    const Depth depths[] = {
        {f->effects.shadowSprite, 0},
        {f->effects.hitLabel, 1},
        {f, 71},
        {f->effects.walkDustSprite, 71},
        {f->effects.runDustSprite, 71},
        {f->effects.flashSprite, 71},
        {f->hud.barPanelSprite, 71},
        {f->effects.auraSprite, 72},
        {f->hud.hpTrackSprite, 72},
        {f->hud.kiTrackSprite, 72},
        {f->effects.kiGlowSprite, 73},
        {f->hud.hpTrailBar, 73},
        {f->hud.kiTrailBar, 73},
        {f->effects.powerSparkSprite, 74},
        {f->hud.hpBar, 74},
        {f->hud.kiBar, 74},
        {f->effects.waveSprite, 75},
        {f->effects.energyBallSprite, 75},
        {f->effects.chargeBallSprite, 75},
        {f->hud.hpLabel, 75},
        {f->hud.kiWarnSprite, 75},
        {f->hud.iconFrameSprite, 1070},
        {f->effects.defEffectSprite, 1071},
        {f->effects.waveHitSprite, 1071},
        {f->effects.fightEffectSprite, 1071},
        {f->effects.skillTitleSprite, 1071},
        {f->effects.skillTitleLabel, 1071},
        {f->hud.iconSprite, 1071},
    };
    // The node's name is added to a failure, because the depth alone would not tell which row is
    // wrong.
    for (const Depth& d : depths) EXPECT_EQ(d.node->getLocalZOrder(), d.z) << d.node->getName();
}

struct ScaleCase {
    int mode;
    bool enemy;
};

class Scaling : public FighterTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Scaling, DesignScalesMirroredByTheFacing) {
    setFrameSize({2001, 900});
    NhanVat* f = make("Zivir", GetParam().enemy, GetParam().mode);
    // This factor belongs to the fighter node alone, whose row expects 0.4. It must be set before
    // SetALLScale, which applies it.
    f->setScales(0.4f);
    f->SetALLScale();
    const float h = static_cast<float>(f->getHuongHero());
    const bool wide = f->state().wideMode;
    // The shadow does not follow wideMode but has a split of its own: modes below 5 and mode 6 use
    // the smaller factors.
    const bool narrowShadow = f->state().modeGame < 5 || f->state().modeGame == 6;
    struct Scale {
        eng::Node* node;
        float kx, ky;
    };
    const Scale scales[] = {
        {f->effects.waveHitSprite, 1.3f, 1.3f},
        {f->effects.fightEffectSprite, 1, 1},
        {f->effects.defEffectSprite, wide ? 1 : 1.1f, wide ? 1 : 1.1f},
        {f->effects.flashSprite, 1, 1},
        {f->effects.waveSprite, 2.15f, 2.2f},
        {f->effects.energyBallSprite, 1.2f, 1.2f},
        {f, 0.4f, 0.4f},
        {f->effects.auraSprite, wide ? 1.2f : 1, wide ? 1.2f : 1},
        {f->effects.powerSparkSprite, 1.6f, 1.6f},
        {f->effects.kiGlowSprite, 1, 1},
        {f->effects.shadowSprite, narrowShadow ? 0.55f : 0.62f, narrowShadow ? 0.5f : 0.57f},
    };
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.node->getName());
        EXPECT_FLOAT_EQ(s.node->getScaleX(), h * 2001 * s.kx / 1334);
        EXPECT_FLOAT_EQ(s.node->getScaleY(), 900 * s.ky / 768);
    }
}

// Modes 1 and 6 cover the smaller shadow, and 5, 8 and 9 the larger one. Both values of the enemy
// flag occur in each group.
INSTANTIATE_TEST_SUITE_P(Fighter, Scaling,
                         ::testing::Values(ScaleCase{1, false}, ScaleCase{6, true},
                                           ScaleCase{5, false}, ScaleCase{8, true},
                                           ScaleCase{9, true}));

TEST_F(NodeHelpers, FlyingMiniBallKeepsItsScale) {
    NhanVat* f = make("Zivir");
    f->effects.energyBallSprite->setScale(-1.2f, 1.2f);
    // The flag marks a mini ball in flight. While it is set, SetALLScale must leave the ball's
    // sprite alone, or rescaling the fighter would change the ball on its way.
    f->setIsMiniKiho(true);
    f->SetALLScale();
    EXPECT_FLOAT_EQ(f->effects.energyBallSprite->getScaleX(), -1.2f);
}

TEST_F(NodeHelpers, FlipMirrorsTheBodyEffectsAndTwiceRestores) {
    NhanVat* f = make("Zivir");
    // Gives the nodes their regular scales first, so that the sign change is checked on values the
    // game uses and not on defaults.
    f->SetALLScale();
    const std::vector<eng::Node*> mirrored = {f,
                                              f->effects.shadowSprite,
                                              f->effects.defEffectSprite,
                                              f->effects.auraSprite,
                                              f->effects.powerSparkSprite,
                                              f->effects.kiGlowSprite,
                                              f->effects.waveSprite,
                                              f->effects.chargeBallSprite};
    // The scales are compared with this snapshot and not with constants, so the test holds for any
    // frame size.
    std::vector<eng::Vec2> before;
    for (eng::Node* n : mirrored) before.push_back({n->getScaleX(), n->getScaleY()});
    // The hit effect is not part of the mirrored set and must keep its sign when the fighter
    // turns.
    const float unmirrored = f->effects.waveHitSprite->getScaleX();
    f->FlipHero();
    for (size_t i = 0; i < mirrored.size(); ++i) {
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleX(), -before[i].x);
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleY(), before[i].y);
    }
    EXPECT_FLOAT_EQ(f->effects.waveHitSprite->getScaleX(), unmirrored);
    // A single flip ends at FaceRight, so the fighter that make() returns here starts out facing
    // left. Changing that default would break this check.
    EXPECT_EQ(f->getHuongHero(), FaceRight);
    f->FlipHero();
    for (size_t i = 0; i < mirrored.size(); ++i)
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleX(), before[i].x);
}

// Hiding covers all four nodes, but showing is not its plain reverse: the glow comes back only
// when the Ki power flag is set. Without that condition, each reappearance would light the glow on
// a fighter who has no power running.
TEST_F(NodeHelpers, VisibilityShowsTheGlowOnlyWithKiPower) {
    NhanVat* f = make("Zivir");
    f->SetVisiableHero(false);
    const std::vector<eng::Node*> shown = {f, f->effects.auraSprite, f->effects.kiGlowSprite,
                                           f->effects.shadowSprite};
    for (eng::Node* n : shown) EXPECT_FALSE(n->isVisible());
    f->SetVisiableHero(true);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->effects.auraSprite->isVisible());
    EXPECT_TRUE(f->effects.shadowSprite->isVisible());
    EXPECT_FALSE(f->effects.kiGlowSprite->isVisible());
    f->setIsKiPower(true);
    f->SetVisiableHero(true);
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
}

// Actions belong to the node they run on, so the fighter, its model and its shadow each get a
// sequence of their own, and the pause has to reach all three. Half a second passes before the
// pause, the 2 s inside it must not count, and after the resume the sequences reach 0.95 s, still
// short of their 1 s delay, then 1.05 s, when all three fire.
TEST_F(NodeHelpers, PauseFreezesRunningSequencesAndResumeContinuesThem) {
    NhanVat* f = make("Zivir");
    int fired = 0;
    f->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
    f->model.heroSkeleton->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
    f->effects.shadowSprite->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
    run(0.5);
    f->PauseHero();
    run(2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(f->isVisible());
    f->ResumeHero();
    run(0.45);
    EXPECT_EQ(fired, 0);
    run(0.1);
    EXPECT_EQ(fired, 3);
}

// Only shown nodes are resumed: one hidden while paused stays frozen.
TEST_F(NodeHelpers, NodeHiddenWhilePausedStaysFrozen) {
    // PauseHero and ResumeHero each look at visibility at the moment they are called, so the order
    // of hiding and pausing decides the outcome. The aura is hidden first and runs on; the shadow
    // is hidden second, is frozen, and is passed over by the resume.
    NhanVat* f = make("Zivir");
    int fired = 0;
    f->effects.shadowSprite->runAction(eng::sequence(eng::delay(0.5), eng::call([&] { ++fired; })));
    f->effects.auraSprite->setVisible(false);
    f->effects.auraSprite->runAction(eng::sequence(eng::delay(0.5), eng::call([&] { ++fired; })));
    f->PauseHero();
    f->effects.shadowSprite->setVisible(false);
    f->ResumeHero();
    run(1);
    EXPECT_EQ(fired, 1);  // the aura was hidden before the pause, so never frozen
    EXPECT_TRUE(f->effects.shadowSprite->isPaused());
}

// The stop comes at 0.1 s, before either 0.2 s delay has ended, and the following 0.5 s would be
// enough for both callbacks to fire if they had survived.
TEST_F(NodeHelpers, StopActionAllCancelsTheFighterAndModelTimelines) {
    NhanVat* f = make("Zivir");
    f->setIsKiPower(true);
    f->InitKiPower(3);
    int fired = 0;
    f->runAction(eng::sequence(eng::delay(0.2), eng::call([&] { ++fired; })));
    f->model.heroSkeleton->runAction(eng::sequence(eng::delay(0.2), eng::call([&] { ++fired; })));
    f->effects.auraSprite->setVisible(true);
    f->effects.powerSparkSprite->setVisible(true);
    // An endless loop cannot finish by itself, so a count of zero running actions on the aura
    // later proves that it was cancelled.
    f->effects.auraSprite->runAction(eng::repeatForever(eng::animate(f->getvonglucAnimate())));
    run(0.1);
    f->StopActionAll();
    run(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(f->effects.auraSprite->isVisible());
    EXPECT_FALSE(f->effects.powerSparkSprite->isVisible());
    EXPECT_EQ(f->effects.auraSprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(f->effects.shadowSprite->getNumberOfRunningActions(), 0u);
    // The ki glow keeps glowing.
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
    // One action must remain, neither zero nor two: the glow's loop started by InitKiPower is
    // neither stopped nor started again.
    EXPECT_EQ(f->effects.kiGlowSprite->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace fighter_test
