// The wide maps' camera: its step by the distance between the hero and the first enemy, its
// snap onto the target, the lone hero and a fallen side, the frozen scene's slow ease, and the
// two background copies leap-frogging 2271 design units apart.
#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

class CameraTest : public FightTest {
  protected:
    // Where the world layer stands after one more camera step, in design units across.
    float step(KieuChoi* b) {
        const float before = b->worldLayer->getPositionX();
        b->camera.setViewpointCenter(b->state.heroes[0]->getPosition());
        return (b->worldLayer->getPositionX() - before) / u(1);
    }
};

TEST_F(CameraTest, TheStepFollowsTheDistanceAndTheCameraSnapsWithinOneStep) {
    const struct {
        const char* what;
        float enemyX;  // the hero stands at -200
        bool locked;
        float layerX;         // where the world layer starts
        float step, targetX;  // how far it moves, and its target, in design units
    } cases[] = {
        {"close: 12 a frame to the middle", 200, false, 100, -12, 0},
        {"far: 20 a frame", 600, false, 0, -20, -200},
        {"1136 apart: the hero alone at 16", 936, false, 0, 16, 200},
        {"frozen: 6 a frame to the middle", 936, true, 0, -6, -368},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KieuChoi* b = emptyFight(5);
        join(b, false, {-200, -230});
        join(b, true, {c.enemyX, -230});
        b->state.sceneLocked = c.locked;
        b->worldLayer->setPosition(u(c.layerX), 0);
        EXPECT_NEAR(step(b), c.step, 1e-3f);
        EXPECT_NEAR(b->camera.cameraTarget.x, u(c.targetX), 1e-3f);
    }

    KieuChoi* b = emptyFight(5);
    NhanVat* hero = join(b, false, {-200, -230});
    join(b, true, {200, -230});
    // Within a step the layer lands on the target, its height included: a hero 100 above the
    // centre lowers the world by as much.
    hero->setPositionY(at(0, 100).y);
    b->worldLayer->setPosition(u(5), 0);
    step(b);
    EXPECT_EQ(b->worldLayer->getPosition(), b->camera.cameraTarget);
    EXPECT_NEAR(b->camera.cameraTarget.y, -eng::designY(100), 1e-3f);
}

TEST_F(CameraTest, ALoneOrFallenSideLeavesTheCameraAheadOfOrBehindTheOneStanding) {
    KieuChoi* b = emptyFight(5);
    NhanVat* hero = join(b, false, {-200, -230});
    step(b);  // no enemy: 200 ahead of the hero, at 12 a frame
    EXPECT_NEAR(b->camera.cameraTarget.x, u(0), 1e-3f);

    NhanVat* enemy = join(b, true, {200, -230});
    hero->setheroActionState(StateDead);
    step(b);  // 200 behind the enemy, which faces left
    EXPECT_NEAR(b->camera.cameraTarget.x, -u(400), 1e-3f);
    hero->setheroActionState(StateIdle);
    enemy->setheroActionState(StateDead);
    step(b);  // 200 behind the hero, which faces right
    EXPECT_NEAR(b->camera.cameraTarget.x, u(400), 1e-3f);
}

TEST_F(CameraTest, TheBackgroundCopiesLeapFrogOneAtATime) {
    KieuChoi* b = emptyFight(5);
    NhanVat* hero = join(b, false, {0, -230});
    join(b, true, {900, -230});
    eng::Sprite* first = b->camera.bgFirst;
    eng::Sprite* second = b->camera.bgSecond;
    first->setPositionX(at(0, 0).x);
    second->setPositionX(at(2271, 0).x);
    // Far from the enemy the hero's own x is the reference; past the second copy the first one
    // jumps ahead of it.
    hero->setPositionX(at(2300, 0).x);
    b->camera.UpdateBackGroundImage();
    EXPECT_NEAR(first->getPositionX(), at(4542, 0).x, 0.01f);
    EXPECT_NEAR(second->getPositionX(), at(2271, 0).x, 0.01f);
    b->camera.UpdateBackGroundImage();  // nothing more to do
    EXPECT_NEAR(first->getPositionX(), at(4542, 0).x, 0.01f);
    // Back before the second copy, the first one jumps behind it again.
    hero->setPositionX(at(2000, 0).x);
    b->camera.UpdateBackGroundImage();
    EXPECT_NEAR(first->getPositionX(), at(0, 0).x, 0.01f);
}

}  // namespace
}  // namespace battle_test
