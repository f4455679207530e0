// The per-hero effect table and the wave, charge-ball, mini-ball, glow and shadow builders.
#include "FighterTest.h"

namespace fighter_test {
namespace {

// One row of expectations. The name and the enemy flag are the input; the rest is what set-up must
// choose for them. A variant is recognised by the picture of its first frame, so the strings are
// frame names and not variant numbers.
struct Look {
    const char* name;
    bool enemy;
    int nho, lon, kk;
    const char* voice;
    const char* ball;    // first frame of the energy-ball body
    const char* beam;    // first frame of the beam ball
    const char* wave;    // first frame of the big-wave body
    const char* charge;  // first frame of the charge ball
    const char* mini;    // first frame of the mini ball
    const char* shadow;  // first frame of the shadow
    // A fighter without glow still has the "kibasic_00.png" picture on its hidden glow sprite, so
    // glowPicture is never empty.
    bool glow;
    const char* glowPicture;
};

class EffectTable : public FighterTest, public ::testing::WithParamInterface<Look> {};

// Set-up alone is tested here: make runs the builders with the variants of the hero's row, and
// nothing is called in between.
TEST_P(EffectTable, RowChoosesPosesVoiceAndVariants) {
    const Look& c = GetParam();
    NhanVat* f = make(c.name, c.enemy);
    EXPECT_EQ(f->getKihoTyleNho(), c.nho);
    EXPECT_EQ(f->getKihoTyleLon(), c.lon);
    EXPECT_EQ(f->getKihoTyleKK(), c.kk);
    EXPECT_EQ(f->state().voiceName, c.voice);
    EXPECT_EQ(firstFrame(f->getskillKiho1Animate()), c.ball);
    EXPECT_EQ(firstFrame(f->getskillKiho2Animate()), c.beam);
    EXPECT_EQ(firstFrame(f->getskillKiho3Animate()), c.wave);
    EXPECT_EQ(firstFrame(f->getcauKiho1Animate()), c.charge);
    EXPECT_EQ(firstFrame(f->getkihoNho()), c.mini);
    // Sprite and animation names do not line up. energyBallSprite shows the mini ball, waveSprite
    // shows the energy-ball body, and the beam and big-wave animations are on neither sprite after
    // set-up.
    EXPECT_EQ(f->effects.energyBallSprite->pictureName(), c.mini);
    EXPECT_EQ(f->effects.waveSprite->pictureName(), c.ball);
    EXPECT_EQ(f->effects.chargeBallSprite->pictureName(), c.charge);
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), c.shadow);
    EXPECT_EQ(f->getIsKiPower(), c.glow);
    EXPECT_EQ(f->effects.kiGlowSprite->isVisible(), c.glow);
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), c.glowPicture);
}

// Lookup is exact and case sensitive: "pizea" gets the defaults and its own name as voice, while
// "Pizea" has a row. The voice is chosen apart from the row, so "Kami" has no row and still speaks
// as "Pico". "Pizea" and "PizeaF1" differ only in the glow.
INSTANTIATE_TEST_SUITE_P(
    Fighter, EffectTable,
    ::testing::Values(
        Look{"Zivir", false, 1, 5, 3, "Zivir", "km12_00.png", "kkPink_00.png", "kmS12_01.png",
             "luyenKm2_00.png", "kihoVang_00.png", "bong11.png", false, "kibasic_00.png"},
        Look{"Zeveta", false, 2, 3, 4, "Zeveta", "km33_00.png", "kkRed_00.png", "kmS23_01.png",
             "luyenKm4_00.png", "kihoDo_00.png", "bong31.png", false, "kibasic_00.png"},
        // Voices borrowed from other heroes.
        Look{"Kirin", false, 2, 6, 3, "Yamka", "km10_00.png", "kkblue_00.png", "kmS10_01.png",
             "luyenKm1_00.png", "kihoXanh_00.png", "bong11.png", false, "kibasic_00.png"},
        Look{"Brocun", false, 1, 4, 1, "Brunk", "km10_00.png", "kkblue_00.png", "kmS10_01.png",
             "luyenKm1_00.png", "kihoXanh_00.png", "bong11.png", true, "kiBlue_00.png"},
        Look{"Pizea", false, 2, 7, 2, "Pizea", "km32_00.png", "kkPink_00.png", "kmS22_01.png",
             "luyenKm3_00.png", "kihoTim_00.png", "bong21.png", true, "kiPink_00.png"},
        Look{"PizeaF1", false, 2, 7, 2, "Pizea", "km32_00.png", "kkPink_00.png", "kmS22_01.png",
             "luyenKm3_00.png", "kihoTim_00.png", "bong21.png", false, "kibasic_00.png"},
        Look{"Tipo", false, 2, 7, 4, "Tipo", "km31_00.png", "kkYellow_00.png", "kmS11_01.png",
             "luyenKm2_00.png", "kihoVang_00.png", "bong11.png", true, "kiBlack_00.png"},
        // An enemy is looked up by its base name.
        Look{"Shen_H_S3", true, 2, 2, 2, "Shen", "km32_00.png", "kkPink_00.png", "kmS12_01.png",
             "luyenKm3_00.png", "kihoTim_00.png", "bong21.png", true, "kiPink_00.png"},
        // Names no row holds: poses 0, the default variants, voices by name.
        Look{"GuuB", false, 0, 0, 0, "Yamka", "km10_00.png", "kkblue_00.png", "kmS10_01.png",
             "luyenKm1_00.png", "kihoXanh_00.png", "bong11.png", false, "kibasic_00.png"},
        Look{"Kami", false, 0, 0, 0, "Pico", "km10_00.png", "kkblue_00.png", "kmS10_01.png",
             "luyenKm1_00.png", "kihoXanh_00.png", "bong11.png", false, "kibasic_00.png"},
        Look{"pizea", false, 0, 0, 0, "pizea", "km10_00.png", "kkblue_00.png", "kmS10_01.png",
             "luyenKm1_00.png", "kihoXanh_00.png", "bong11.png", false, "kibasic_00.png"}));

TEST_F(FighterTest, AfterSetUpTheBallsAreHiddenAndTheShadowAnimates) {
    NhanVat* f = make("Zeveta");
    EXPECT_FALSE(f->effects.chargeBallSprite->isVisible());
    EXPECT_EQ(f->effects.chargeBallSprite->getOpacity(), 0);
    EXPECT_FALSE(f->effects.waveSprite->isVisible());
    EXPECT_FALSE(f->effects.energyBallSprite->isVisible());
    // Three frames of 0.1 s, repeated forever.
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), "bong31.png");
    // Samples fall in the middle of a frame, away from the changes at 0.1 and 0.2 s. At 0.15 s the
    // second frame shows, at 0.25 s the third, and at 0.35 s the first again after the wrap at 0.3
    // s.
    run(0.15);
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), "bong32.png");
    run(0.1);
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), "bong33.png");
    run(0.1);
    EXPECT_EQ(f->effects.shadowSprite->pictureName(), "bong31.png");
    run(3);
    // The loop must remain a single running action however often it repeats.
    EXPECT_EQ(f->effects.shadowSprite->getNumberOfRunningActions(), 1u);
}

// Both bodies reach 17 frames by repeating one picture, and 17 frames in 1.02 s make 0.06 s each.
// The ball holds its picture 7 times among 10 other frames, the big wave 8 times among 9 others.
// Changing a held count changes how long the wave lasts.
TEST_F(FighterTest, WaveBodiesLastSeventeenFramesWithTheHeldFrame) {
    NhanVat* f = make("Zivir");
    struct Body {
        eng::Animation* animation;
        const char* held;
        int times;
    };
    EXPECT_EQ(f->InitKiho1Action(5), "km33_00.png");
    // Fetched after the rebuild, because InitKiho1Action replaces the animation set at creation.
    // The InitKiho3Action call that follows leaves this one in place.
    eng::Animation* ball = f->getskillKiho1Animate();
    f->InitKiho3Action(2);
    for (const Body& b :
         {Body{ball, "km33_06.png", 7}, Body{f->getskillKiho3Animate(), "kmS12_05.png", 8}}) {
        ASSERT_EQ(b.animation->getFrames().size(), 17u);
        EXPECT_EQ(secondsOf(b.animation->duration()), 1.02);
        int held = 0;
        for (const auto& frame : b.animation->getFrames()) held += frame->name() == b.held;
        EXPECT_EQ(held, b.times);
    }
    EXPECT_EQ(ball->getFrames().back()->name(), "km33_10.png");
}

// The builders treat an unknown variant differently. InitKiho1Action returns an empty name and
// keeps the animation it had, down to the same pointer. The big-wave and beam builders fall back
// to a fixed look and replace what the hero had: Zivir's "kmS12" turns into "kmS23", and its pink
// beam ball into the red one.
TEST_F(FighterTest, BuilderVariantsOutsideTheirRange) {
    NhanVat* f = make("Zivir");
    eng::Animation* ball = f->getskillKiho1Animate();
    EXPECT_EQ(f->InitKiho1Action(0), "");
    EXPECT_EQ(f->InitKiho1Action(9), "");
    EXPECT_EQ(f->getskillKiho1Animate(), ball);

    for (int variant : {5, 9, 0}) {
        f->InitKiho3Action(variant);
        EXPECT_EQ(firstFrame(f->getskillKiho3Animate()), "kmS23_01.png") << variant;
    }
    for (int variant : {1, 7, 0}) {
        f->InitKiho2Action(variant);
        EXPECT_EQ(firstFrame(f->getskillKiho2Animate()), "kkRed_00.png") << variant;
        EXPECT_EQ(secondsOf(f->getskillKiho2Animate()->duration()), 0.5);
    }
    // Mini balls last 11 frames, the yellow one 12.
    struct Mini {
        int variant;
        const char* charge;
        size_t frames;
    };
    for (const Mini& m : {Mini{3, "luyenKm2_00.png", 12}, Mini{1, "luyenKm4_00.png", 11},
                          Mini{7, "luyenKm1_00.png", 11}}) {
        // One call builds both the charge ball, whose first frame it returns, and the mini ball.
        // Mini-ball frames last 0.12 s, so the yellow one runs 12 * 0.12 = 1.44 s and the others
        // 1.32 s; the charge ball lasts 0.3 s in each variant tried. The energy-ball sprite must
        // come out hidden and still carry its name.
        EXPECT_EQ(f->InitCauKiho(m.variant), m.charge);
        EXPECT_EQ(f->getkihoNho()->getFrames().size(), m.frames);
        EXPECT_NEAR(secondsOf(f->getkihoNho()->duration()), 0.12 * m.frames, 1e-9);
        EXPECT_EQ(secondsOf(f->getcauKiho1Animate()->duration()), 0.3);
        EXPECT_FALSE(f->effects.energyBallSprite->isVisible());
        EXPECT_EQ(f->effects.energyBallSprite->getName(), "energyBallSprite");
    }
}

TEST_F(FighterTest, KiGlowByVariant) {
    NhanVat* f = make("Zivir", false, 1, {300, 200});
    f->InitKiPower(4);
    EXPECT_TRUE(f->getIsKiPower());
    EXPECT_TRUE(f->effects.kiGlowSprite->isVisible());
    EXPECT_EQ(f->effects.kiGlowSprite->getOpacity(), 150);
    // The glow stands at the fighter's own position, raised by 20 design units converted with dy.
    EXPECT_EQ(f->effects.kiGlowSprite->getPosition(), eng::Vec2(300, 200 + dy(20)));
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiBlue_00.png");
    run(0.25);
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiBlue_02.png");
    // One second later the same frame shows again, so the glow repeats and does not stop on its
    // last frame.
    run(1);
    EXPECT_EQ(f->effects.kiGlowSprite->pictureName(), "kiBlue_02.png");

    // Variant 0 turns the glow off: the flag is cleared, the sprite hidden and its action stopped.
    // The animation is still built, from the basic frames, so the getter does not return null.
    f->InitKiPower(0);
    EXPECT_FALSE(f->getIsKiPower());
    EXPECT_FALSE(f->effects.kiGlowSprite->isVisible());
    EXPECT_EQ(f->effects.kiGlowSprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(firstFrame(f->getkilucAnimate()), "kibasic_00.png");
    EXPECT_EQ(secondsOf(f->getkilucAnimate()->duration()), 1.0);

    // The wide arena leaves the glow's opacity alone.
    NhanVat* wide = make("Zivir", false, 5);
    // 42 is a value no set-up uses, so finding it afterwards shows that InitKiPower did not write
    // the opacity. On the narrow arena the same call sets 150. The picture changes on both.
    wide->effects.kiGlowSprite->setOpacity(42);
    wide->InitKiPower(1);
    EXPECT_EQ(wide->effects.kiGlowSprite->getOpacity(), 42);
    EXPECT_EQ(wide->effects.kiGlowSprite->pictureName(), "kiRed_00.png");
}

// These animations take no variant. Durations are compared with a tolerance, unlike the exact
// checks in the builder tests.
TEST_F(FighterTest, FixedAnimationsOfTheModel) {
    NhanVat* f = make("Zivir");
    struct Fixed {
        eng::Animation* animation;
        const char* first;
        double seconds;
    };
    const Fixed fixed[] = {
        {f->getvonglucAnimate(), "KhiLuyen_00.png", 0.64},
        {f->gettulucAnimate(), "tulucY_00.png", 0.72},
        {f->getHiteffect1(), "trungdonN1_00.png", 0.96},
        {f->getHiteffect2(), "trungdonN2_00.png", 0.72},
        {f->getHiteffect3(), "kihoNo1.png", 0.6},
        {f->getfightEffectAnimate(), "hiteffects00.png", 0.32},
        {f->getdefEffectAnimate(), "Def00.png", 0.3},
        {f->getBuiWalkAnimate(), "Bui_02.png", 0.3},
        {f->getBuiRunAnimate(), "Bui_00.png", 0.54},
    };
    for (const Fixed& x : fixed) {
        EXPECT_EQ(firstFrame(x.animation), x.first);
        EXPECT_NEAR(secondsOf(x.animation->duration()), x.seconds, 1e-9) << x.first;
    }
    // Walking dust skips pictures: "Bui_04.png" follows "Bui_02.png". Checking the first frame
    // alone would not show the step.
    EXPECT_EQ(f->getBuiWalkAnimate()->getFrames()[1]->name(), "Bui_04.png");
}

}  // namespace
}  // namespace fighter_test
