// Pausing, stopping, showing, mirroring, layering and scaling a fighter with its nodes.
#include "FighterTest.h"
#include "engine/actions/NodeActions.h"

namespace fighter_test {
namespace {

using NodeHelpers = FighterTest;

TEST_F(NodeHelpers, DepthsFollowTheBase) {
    NhanVat* f = make("Zivir");
    f->SetAllOrder(70);
    struct Depth {
        eng::Node* node;
        int z;
    };
    const Depth depths[] = {
        {f->shadowSprite, 0},
        {f->hitLabel, 1},
        {f, 71},
        {f->walkDustSprite, 71},
        {f->runDustSprite, 71},
        {f->flashSprite, 71},
        {f->barPanelSprite, 71},
        {f->auraSprite, 72},
        {f->hpTrackSprite, 72},
        {f->kiTrackSprite, 72},
        {f->kiGlowSprite, 73},
        {f->hpTrailBar, 73},
        {f->kiTrailBar, 73},
        {f->powerSparkSprite, 74},
        {f->hpBar, 74},
        {f->kiBar, 74},
        {f->waveSprite, 75},
        {f->energyBallSprite, 75},
        {f->chargeBallSprite, 75},
        {f->hpLabel, 75},
        {f->kiWarnSprite, 75},
        {f->iconFrameSprite, 1070},
        {f->defEffectSprite, 1071},
        {f->waveHitSprite, 1071},
        {f->fightEffectSprite, 1071},
        {f->skillTitleSprite, 1071},
        {f->skillTitleLabel, 1071},
        {f->iconSprite, 1071},
    };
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
    f->setScales(0.4f);
    f->SetALLScale();
    const float h = static_cast<float>(f->getHuongHero());
    const bool wide = f->wideMode;
    const bool narrowShadow = f->modeGame < 5 || f->modeGame == 6;
    struct Scale {
        eng::Node* node;
        float kx, ky;
    };
    const Scale scales[] = {
        {f->waveHitSprite, 1.3f, 1.3f},
        {f->fightEffectSprite, 1, 1},
        {f->defEffectSprite, wide ? 1 : 1.1f, wide ? 1 : 1.1f},
        {f->flashSprite, 1, 1},
        {f->waveSprite, 2.15f, 2.2f},
        {f->energyBallSprite, 1.2f, 1.2f},
        {f, 0.4f, 0.4f},
        {f->auraSprite, wide ? 1.2f : 1, wide ? 1.2f : 1},
        {f->powerSparkSprite, 1.6f, 1.6f},
        {f->kiGlowSprite, 1, 1},
        {f->shadowSprite, narrowShadow ? 0.55f : 0.62f, narrowShadow ? 0.5f : 0.57f},
    };
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.node->getName());
        EXPECT_FLOAT_EQ(s.node->getScaleX(), h * 2001 * s.kx / 1334);
        EXPECT_FLOAT_EQ(s.node->getScaleY(), 900 * s.ky / 768);
    }
}

INSTANTIATE_TEST_SUITE_P(Fighter, Scaling,
                         ::testing::Values(ScaleCase{1, false}, ScaleCase{6, true},
                                           ScaleCase{5, false}, ScaleCase{8, true},
                                           ScaleCase{9, true}));

TEST_F(NodeHelpers, FlyingMiniBallKeepsItsScale) {
    NhanVat* f = make("Zivir");
    f->energyBallSprite->setScale(-1.2f, 1.2f);
    f->setIsMiniKiho(true);
    f->SetALLScale();
    EXPECT_FLOAT_EQ(f->energyBallSprite->getScaleX(), -1.2f);
}

TEST_F(NodeHelpers, FlipMirrorsTheBodyEffectsAndTwiceRestores) {
    NhanVat* f = make("Zivir");
    f->SetALLScale();
    const std::vector<eng::Node*> mirrored = {f,
                                              f->shadowSprite,
                                              f->defEffectSprite,
                                              f->auraSprite,
                                              f->powerSparkSprite,
                                              f->kiGlowSprite,
                                              f->waveSprite,
                                              f->chargeBallSprite};
    std::vector<eng::Vec2> before;
    for (eng::Node* n : mirrored) before.push_back({n->getScaleX(), n->getScaleY()});
    const float unmirrored = f->waveHitSprite->getScaleX();
    f->FlipHero();
    for (size_t i = 0; i < mirrored.size(); ++i) {
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleX(), -before[i].x);
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleY(), before[i].y);
    }
    EXPECT_FLOAT_EQ(f->waveHitSprite->getScaleX(), unmirrored);
    EXPECT_EQ(f->getHuongHero(), FaceRight);
    f->FlipHero();
    for (size_t i = 0; i < mirrored.size(); ++i)
        EXPECT_FLOAT_EQ(mirrored[i]->getScaleX(), before[i].x);
}

TEST_F(NodeHelpers, VisibilityShowsTheGlowOnlyWithKiPower) {
    NhanVat* f = make("Zivir");
    f->SetVisiableHero(false);
    const std::vector<eng::Node*> shown = {f, f->auraSprite, f->kiGlowSprite, f->shadowSprite};
    for (eng::Node* n : shown) EXPECT_FALSE(n->isVisible());
    f->SetVisiableHero(true);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->auraSprite->isVisible());
    EXPECT_TRUE(f->shadowSprite->isVisible());
    EXPECT_FALSE(f->kiGlowSprite->isVisible());
    f->setIsKiPower(true);
    f->SetVisiableHero(true);
    EXPECT_TRUE(f->kiGlowSprite->isVisible());
}

TEST_F(NodeHelpers, PauseFreezesRunningSequencesAndResumeContinuesThem) {
    NhanVat* f = make("Zivir");
    int fired = 0;
    f->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
    f->heroSkeleton->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
    f->shadowSprite->runAction(eng::sequence(eng::delay(1), eng::call([&] { ++fired; })));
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
    NhanVat* f = make("Zivir");
    int fired = 0;
    f->shadowSprite->runAction(eng::sequence(eng::delay(0.5), eng::call([&] { ++fired; })));
    f->auraSprite->setVisible(false);
    f->auraSprite->runAction(eng::sequence(eng::delay(0.5), eng::call([&] { ++fired; })));
    f->PauseHero();
    f->shadowSprite->setVisible(false);
    f->ResumeHero();
    run(1);
    EXPECT_EQ(fired, 1);  // the aura was hidden before the pause, so never frozen
    EXPECT_TRUE(f->shadowSprite->isPaused());
}

TEST_F(NodeHelpers, StopActionAllCancelsTheFighterAndModelTimelines) {
    NhanVat* f = make("Zivir");
    f->setIsKiPower(true);
    f->InitKiPower(3);
    int fired = 0;
    f->runAction(eng::sequence(eng::delay(0.2), eng::call([&] { ++fired; })));
    f->heroSkeleton->runAction(eng::sequence(eng::delay(0.2), eng::call([&] { ++fired; })));
    f->auraSprite->setVisible(true);
    f->powerSparkSprite->setVisible(true);
    f->auraSprite->runAction(eng::repeatForever(eng::animate(f->getvonglucAnimate())));
    run(0.1);
    f->StopActionAll();
    run(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(f->auraSprite->isVisible());
    EXPECT_FALSE(f->powerSparkSprite->isVisible());
    EXPECT_EQ(f->auraSprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(f->shadowSprite->getNumberOfRunningActions(), 0u);
    // The ki glow keeps glowing.
    EXPECT_TRUE(f->kiGlowSprite->isVisible());
    EXPECT_EQ(f->kiGlowSprite->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace fighter_test
