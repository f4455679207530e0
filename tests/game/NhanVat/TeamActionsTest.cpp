// The team battle's scripts (punch turn, thrown and brought back, knock-down with its own
// get-up, fade-out) and the boss fights' tag switch.
#include "FighterTest.h"

namespace fighter_test {
namespace {

using TeamActions = FighterTest;

// Follows one attacking turn on the clock: the dash reaches the enemy at 0.4 s, six blows of 0.3 s
// follow, and the fighter is home again at 2.55 s. It faces left, so its place in front of the
// enemy is dx(140) to the enemy's right, at the enemy's height.
TEST_F(TeamActions, PunchTurnLandsSixBlowsAndComesHome) {
    NhanVat* f = make("Zivir", true, 8, {1000, 300});
    ASSERT_EQ(f->getHuongHero(), FaceLeft);
    const eng::Vec2 enemy(400, 320), home(1000, 300);
    f->ActtackActions(enemy, home);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "DashFront");
    run(0.4);
    const eng::Vec2 front(400 + dx(140), 320);
    EXPECT_EQ(f->getPosition(), front);
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), front - eng::Vec2(0, dy(35)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), front + eng::Vec2(0, dy(20)));
    const char* const blows[] = {"Punch1_1", "Punch1_2", "Punch2_2",
                                 "Punch2_1", "Punch3_1", "Punch3_2"};
    for (const char* blow : blows) {
        // The small step carries the clock just past the change of clip, so the check never sits
        // on the boundary; with the 0.29 s below, one pass takes 0.3 s.
        run(0.01);
        EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), blow);
        run(0.29);
    }
    // Dash and blows have taken 0.4 + 6 * 0.3 = 2.2 s, and this adds 0.35 s. At that moment the
    // fighter is already home but still fully transparent, and its idle clip is not looping yet.
    run(0.34 - 0.29 + 0.3);  // at 2.55 s
    EXPECT_EQ(f->getPosition(), home);
    EXPECT_EQ(f->getOpacity(), 0);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_FALSE(f->model.heroSkeleton->isLooping());
    run(0.2);
    EXPECT_EQ(f->getOpacity(), 255);
    EXPECT_TRUE(f->model.heroSkeleton->isLooping());
    run(0.2);
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), home - eng::Vec2(0, dy(35)));
    EXPECT_EQ(f->effects.shadowSprite->getOpacity(), 100);
    EXPECT_EQ(f->effects.kiGlowSprite->getOpacity(), 255);
    EXPECT_TRUE(audio().log().empty());
}

// Runs both scripts side by side from the same spot. They share the throw to the knock point by
// 0.3 s and the return home by 1.7 s; the hit fighter gets up on the way, while the dead one keeps
// its lying clip.
TEST_F(TeamActions, ThrownTargetComesBackStandingOrLying) {
    const eng::Vec2 knock(300, 280), home(500, 300);
    NhanVat* hit = make("Zivir", false, 8, home);
    NhanVat* dead = make("Kunks", false, 8, home);
    hit->HitAction(knock, home);
    dead->DieAction(knock, home);
    // Comparing the whole list also proves that HitAction played no effect of its own.
    EXPECT_EQ(effects(), std::vector<std::string>{"Kunks_Die.mp3"});
    run(0.3);
    EXPECT_EQ(hit->getPosition(), knock);
    EXPECT_EQ(dead->getPosition(), knock);
    EXPECT_EQ(hit->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    run(0.51);
    EXPECT_EQ(hit->model.heroSkeleton->getCurrentClip(), "GetUp");
    run(0.89);  // 1.7 s
    EXPECT_EQ(hit->getPosition(), home);
    EXPECT_EQ(hit->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_EQ(dead->getPosition(), home);
    EXPECT_EQ(dead->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    EXPECT_EQ(hit->effects.shadowSprite->getPosition(), home - eng::Vec2(0, dy(35)));
    // A lying fighter's shadow sits closer, dy(20) below it instead of the dy(35) used when
    // standing.
    EXPECT_EQ(dead->effects.shadowSprite->getPosition(), home - eng::Vec2(0, dy(20)));
    EXPECT_EQ(dead->effects.kiGlowSprite->getPosition(), home + eng::Vec2(0, dy(20)));
}

// The get-up starts between 1.44 and 1.46 s, and the state turns to reset about half a second
// later, between 1.94 and 1.96 s. Until then the state set beforehand stays as it was.
TEST_F(TeamActions, KnockDownGetsUpByItselfWhileHpRemains) {
    NhanVat* f = make("Zivir", false, 8);
    f->setheroActionState(StateStunned);
    f->TeamKnocDown();
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    run(1.44);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    run(0.02);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GetUp");
    run(0.48);
    EXPECT_EQ(f->getheroActionState(), StateStunned);
    run(0.02);
    EXPECT_EQ(f->getheroActionState(), StateReset);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");

    NhanVat* out = make("Zivir", false, 8);
    // With no HP left the get-up must not come: after 3 s, well past both times above, the fighter
    // still lies.
    out->SetHeroHp(0);
    out->TeamKnocDown();
    run(3);
    EXPECT_EQ(out->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
}

// The first fall alone would raise the fighter at about 1.45 s. It still lies at 1.5 s and is
// getting up at 2.46 s, which is 1.46 s after the second fall, so the delay counts from the latest
// one.
TEST_F(TeamActions, SecondKnockDownPostponesTheGetUp) {
    NhanVat* f = make("Zivir", false, 8);
    f->TeamKnocDown();
    run(1);
    f->TeamKnocDown();
    run(0.5);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GiveUp_1");
    run(0.96);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "GetUp");
}

TEST_F(TeamActions, FadeOutHidesTheFighterAndItsShadow) {
    NhanVat* f = make("Zivir", false, 8);
    f->TeamDie();
    // The two steps bracket the end of the fade at 0.7 s: still visible at 0.69 s, hidden at 0.71
    // s.
    run(0.69);
    EXPECT_TRUE(f->isVisible());
    run(0.02);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->effects.shadowSprite->isVisible());
    EXPECT_EQ(f->getOpacity(), 0);
}

TEST_F(TeamActions, TagSwitchFlashStepsAwayAndVanishes) {
    NhanVat* f = make("Zivir", false, 9, {600, 300});
    f->setIsKiPower(true);
    // Shown beforehand so that the check at the end can tell that the switch hides the glow.
    f->effects.kiGlowSprite->setVisible(true);
    const eng::Vec2 p(-600, -700);
    f->SwapHero(p);
    EXPECT_EQ(f->getheroActionState(), StateStunned);
    run(0.05);
    EXPECT_TRUE(f->effects.flashSprite->isVisible());
    // The flash stays where the fighter left from; the fighter itself is at the new point by 0.21
    // s, with its shadow, glow and spark moved along.
    EXPECT_EQ(f->effects.flashSprite->getPosition(), eng::Vec2(600, 300));
    run(0.16);
    EXPECT_EQ(f->getPosition(), p);
    EXPECT_EQ(f->effects.shadowSprite->getPosition(), p - eng::Vec2(0, dy(30)));
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), p + eng::Vec2(0, dy(20)));
    EXPECT_EQ(f->effects.powerSparkSprite->getPosition(), p);
    run(0.15);
    EXPECT_EQ(f->getOpacity(), 255);
    EXPECT_EQ(f->effects.shadowSprite->getOpacity(), 100);
    EXPECT_EQ(f->model.heroSkeleton->getCurrentClip(), "Idle_Stand");
    EXPECT_TRUE(f->isVisible());
    // Overwrites the state on purpose. Finding it stunned again at 0.66 s shows that the closing
    // step sets it anew, together with hiding the fighter.
    f->setheroActionState(StateIdle);
    run(0.3);
    EXPECT_EQ(f->getheroActionState(), StateStunned);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->effects.shadowSprite->isVisible());
    EXPECT_FALSE(f->effects.kiGlowSprite->isVisible());
    f->SetVisiableHero(true);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->getPosition(), p);
}

}  // namespace
}  // namespace fighter_test
