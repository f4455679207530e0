// Damage into HP and the front and trailing HP and Ki bars that show it, on the virtual clock.
#include "FighterTest.h"

namespace fighter_test {
namespace {

using Bars = FighterTest;

// Checks how damage and Ki costs reach the fighter's bars. A call such as ActionHpEffect changes
// the HP at once and starts timed slides: the front bar moves first, the trailing bar waits and
// then catches up to the same percentage. Each test makes the call and then advances the virtual
// clock in small runs that add up, sampling just before and just after a bar should arrive. The
// runs therefore depend on their order, and changing one shifts every later check in that test.
TEST_F(Bars, HpOpacityByPercentage) {
    NhanVat* f = make("Zivir");
    struct Shade {
        float percent, opacity;
    };
    // The values come in pairs around 60, 30 and 15. A limit itself belongs to the darker shade
    // below it, so 60 gives 170 while 60.5 gives 255. Percentages outside 0 to 100 take the
    // nearest end shade.
    for (const Shade& s :
         {Shade{100, 255}, Shade{60.5f, 255}, Shade{60, 170}, Shade{30.5f, 170}, Shade{30, 120},
          Shade{15.5f, 120}, Shade{15, 70}, Shade{0, 70}, Shade{-5, 70}, Shade{142, 255}})
        EXPECT_FLOAT_EQ(f->GetColorHp(s.percent), s.opacity) << s.percent;
}

// Zivir has 3000 HP: at 40 percent a blow of 450 leaves 25 percent.
TEST_F(Bars, BlowInTheHudMovesTheFrontBarThenTheTrail) {
    NhanVat* f = make("Zivir");
    f->SetHeroHp(1200);
    // Both bars are set by hand to match 1200 of 3000 HP, so the slides have a known start of 40.
    f->hud.hpBar->setPercentage(40);
    f->hud.hpTrailBar->setPercentage(40);
    f->ActionHpEffect(450, false);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 750);
    EXPECT_EQ(f->hud.hpLabel->getString(), "750");
    run(0.1);
    // Halfway through the 0.2 s slide from 40 to 25, the bar stands at 32.5.
    EXPECT_NEAR(f->hud.hpBar->getPercentage(), 32.5, 0.2);
    run(0.1);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 25);
    // 25 percent lies between the limits 15 and 30, which gives opacity 120.
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 120);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 40);
    run(0.12);
    EXPECT_LT(f->hud.hpTrailBar->getPercentage(), 40);
    // This brings the clock to 0.69 s, just short of the trail's arrival; the next 0.02 s takes it
    // past 0.7 s.
    run(0.37);
    EXPECT_GT(f->hud.hpTrailBar->getPercentage(), 25);
    run(0.02);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 25);
    // The bars stay where the battle put them.
    EXPECT_EQ(f->hud.hpBar->getPosition(), eng::Vec2());
}

TEST_F(Bars, SkillHitInTheHudIsSlower) {
    NhanVat* f = make("Zivir");
    f->ActionHpEffect(1500, true);
    run(0.3);
    // A skill hit slides the front bar for 0.4 s, not 0.2 s. Three quarters of the way from 100 to
    // 50 is 62.5.
    EXPECT_NEAR(f->hud.hpBar->getPercentage(), 62.5, 0.3);
    run(0.1);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 50);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 170);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 100);
    run(0.6);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 50);
}

TEST_F(Bars, OverkillStopsAtZero) {
    NhanVat* f = make("Zivir");
    f->ActionHpEffect(99999, false);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 0);
    EXPECT_EQ(f->hud.hpLabel->getString(), "0");
    run(1);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 0);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 0);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 70);
    // Negative damage heals, without a cap.
    f->ActionHpEffect(-4000, false);
    // HP was 0, so it ends at 4000, above the 3000 the fighter started with.
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 4000);
}

// A second hit stops the first's bar actions and goes on from where they left the bars.
TEST_F(Bars, QuickSecondHitContinuesFromTheBars) {
    NhanVat* f = make("Zivir");
    f->ActionHpEffect(1500, false);
    run(0.1);
    const float halfway = f->hud.hpBar->getPercentage();
    EXPECT_GT(halfway, 50);
    // A hit of 0 damage leaves HP at 1500, so the target is still 50 percent and only the restart
    // of the slides is tested. The front bar must not jump back above the point it had reached,
    // and the trail's wait begins again.
    f->ActionHpEffect(0, false);
    run(0.05);
    EXPECT_LT(f->hud.hpBar->getPercentage(), halfway + 0.01f);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 100);
    run(1);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 50);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 50);
}

// One case: rise is the design height of the bars above the fighter, and facing also serves as the
// sign of their sideways offset of 10.
struct Floating {
    int mode;
    float rise;
    int facing;
};

class FloatingBars : public FighterTest, public ::testing::WithParamInterface<Floating> {};

TEST_P(FloatingBars, SkillHitShowsTheBarsAboveTheFighterFor2Point25Seconds) {
    const Floating& c = GetParam();
    NhanVat* f = make("Zivir", false, c.mode, {500, 200});
    f->setHuongHero(c.facing);
    f->setIsMoveBar(true);
    // Starting from opacity 0 ensures that whatever shows later was made visible by the hit.
    for (eng::Node* n : floating(f)) n->setOpacity(0);
    f->ActionHpEffect(750, true);
    const eng::Vec2 above(500 + dx(10) * c.facing, 200 + dy(c.rise));
    // Checked before the clock runs, because the bars are placed within the call itself.
    for (eng::Node* n : floating(f)) EXPECT_EQ(n->getPosition(), above);
    run(0.2);
    EXPECT_EQ(f->hud.hpTrackSprite->getOpacity(), 255);
    EXPECT_EQ(f->hud.hpTrailBar->getOpacity(), 255);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 255);  // still above 60 percent
    // The clock is now at 2.2 s. Both slides have ended, and the bars may be fading but must not
    // be gone until 2.25 s.
    run(2.0);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 75);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 75);
    for (eng::Node* n : floating(f)) EXPECT_GT(n->getOpacity(), 0);
    run(0.05);
    for (eng::Node* n : floating(f)) EXPECT_EQ(n->getOpacity(), 0) << n->getName();
}

INSTANTIATE_TEST_SUITE_P(Fighter, FloatingBars,
                         ::testing::Values(Floating{1, 130, FaceRight}, Floating{8, 130, FaceLeft},
                                           Floating{9, 140, FaceRight}));

TEST_F(Bars, FloatingBlowStaysShown) {
    NhanVat* f = make("Zivir");
    f->setIsMoveBar(true);
    f->hud.hpTrackSprite->setOpacity(0);
    // With false as the second argument the floating bars get no timed fade-out: they are still
    // opaque 3.8 s after the blow.
    f->ActionHpEffect(300, false);
    run(0.1);
    EXPECT_EQ(f->hud.hpTrackSprite->getOpacity(), 255);
    run(0.2);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 90);
    run(0.5);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 90);
    run(3);
    EXPECT_EQ(f->hud.hpTrackSprite->getOpacity(), 255);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 255);
}

TEST_F(Bars, TeamBattleHpFollowsAfterTheDelay) {
    NhanVat* f = make("Zivir", false, 8);
    f->ActionHpEffects(1500, 0.5);
    EXPECT_FLOAT_EQ(f->GetHeroHp(), 1500);
    // The HP value drops at once, but the label keeps the old number until the 0.5 s delay has
    // passed. Code that reads HP in between sees a different value from the one on screen.
    EXPECT_EQ(f->hud.hpLabel->getString(), "3000");
    run(0.52);
    EXPECT_EQ(f->hud.hpLabel->getString(), "1500");
    run(0.3);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 50);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 170);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 100);
    run(0.5);
    EXPECT_FLOAT_EQ(f->hud.hpTrailBar->getPercentage(), 50);

    // Healing slides the front bar for a whole second.
    f->ActionHpEffects(-750, 0);
    run(0.5);
    // HP rises from 1500 to 2250, so the bar goes from 50 to 75 percent and passes 62.5 after half
    // a second.
    EXPECT_NEAR(f->hud.hpBar->getPercentage(), 62.5, 0.5);
    run(0.52);
    EXPECT_FLOAT_EQ(f->hud.hpBar->getPercentage(), 75);
    EXPECT_EQ(f->hud.hpBar->getOpacity(), 255);
}

TEST_F(Bars, KiBarsRunByTargetValue) {
    NhanVat* f = make("Zivir");
    f->RunEffectKi(100, 0, 0);
    run(0.25);
    EXPECT_NEAR(f->hud.kiBar->getPercentage(), 50, 1);
    EXPECT_FLOAT_EQ(f->hud.kiTrailBar->getPercentage(), 0);  // not started: still its own value
    run(0.25);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 0);
    run(0.02);
    // When its turn comes after 0.5 s, the trail first jumps to the start value 100 and then
    // slides down, which is why it reads over 90 here after reading 0 before.
    EXPECT_GT(f->hud.kiTrailBar->getPercentage(), 90);
    run(0.3);
    EXPECT_FLOAT_EQ(f->hud.kiTrailBar->getPercentage(), 0);

    f->RunEffectKi(40, 100, 0.5);
    run(0.49);
    // The start value 40 is not applied during the delay either; the bar keeps its 0 until the
    // slide begins.
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 0);
    run(0.99);
    EXPECT_LT(f->hud.kiBar->getPercentage(), 100);
    run(0.04);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 100);

    f->RunEffectKi(100, 70, 0);
    // The slide time varies with the call: this drop to 70 is over within 0.21 s, while the drop
    // to 0 took half a second and the rise to 100 a full one.
    run(0.21);
    EXPECT_FLOAT_EQ(f->hud.kiBar->getPercentage(), 70);
}

}  // namespace
}  // namespace fighter_test
