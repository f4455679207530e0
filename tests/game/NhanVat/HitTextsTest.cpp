// The damage number, the skill title, wave explosions, impact flashes and portrait moves.
#include "FighterTest.h"

namespace fighter_test {
namespace {

using HitTexts = FighterTest;

TEST_F(HitTexts, DamageNumberPopsFromTheFacingSideAndIsGoneAfter1Point3Seconds) {
    for (int facing : {FaceRight, FaceLeft}) {
        NhanVat* f = make("Zivir", false, 1, {600, 300});
        f->setHuongHero(facing);
        // Starts transparent, so the 255 read at 0.1 s proves that the pop itself restores the
        // opacity.
        f->effects.hitLabel->setOpacity(0);
        f->RunHitText(0);
        // The facing doubles as a sign, which mirrors the 40 units to the side the fighter looks
        // at.
        const eng::Vec2 start(600 + dx(40) * facing, 300 + dy(100));
        EXPECT_EQ(f->effects.hitLabel->getPosition(), start);
        run(0.1);
        EXPECT_EQ(f->effects.hitLabel->getOpacity(), 255);
        EXPECT_FLOAT_EQ(f->effects.hitLabel->getScaleX(), 1.8f);
        run(0.1);
        EXPECT_EQ(f->effects.hitLabel->getPosition(), start + eng::Vec2(0, dy(70)));
        EXPECT_FLOAT_EQ(f->effects.hitLabel->getScaleY(), 1.3f);
        run(0.8);
        EXPECT_EQ(f->effects.hitLabel->getPosition(), start + eng::Vec2(0, dy(120)));
        EXPECT_GT(f->effects.hitLabel->getOpacity(), 0);
        run(0.2);
        EXPECT_EQ(f->effects.hitLabel->getOpacity(), 0);
        EXPECT_NEAR(f->effects.hitLabel->getScaleX(), 0.9f, 1e-4);
        run(0.1);
        EXPECT_FLOAT_EQ(f->effects.hitLabel->getScaleX(), 0);
        // No action may be left running, or it would go on changing the label under the next
        // number.
        EXPECT_EQ(f->effects.hitLabel->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(HitTexts, NewDamageNumberRestartsThePop) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->RunHitText(0);
    run(0.5);
    f->setPosition(800, 300);
    // The argument is a delay before the pop, but the label moves to the fighter's new place at
    // once. The end shifts with the delay: 0.5 + 1.3 = 1.8 s, checked at 1.75 and 1.85 s.
    f->RunHitText(0.5);
    EXPECT_EQ(f->effects.hitLabel->getPosition(), eng::Vec2(800 + dx(40), 300 + dy(100)));
    run(1.75);
    EXPECT_GT(f->effects.hitLabel->getScaleX(), 0);
    run(0.1);
    EXPECT_FLOAT_EQ(f->effects.hitLabel->getScaleX(), 0);
}

TEST_F(HitTexts, SkillTitleOpensShowsTheLabelAndCloses) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->setHuongHero(FaceLeft);
    // The text is set by its own call; RunTitleKiho then opens the panel with whatever the label
    // holds.
    f->SetLbHeroSkill("Ki Storm");
    EXPECT_EQ(f->effects.skillTitleLabel->getString(), "Ki Storm");
    // With a delay of 0.3 s the label appears at 0.5 s, once the panel has opened, and hides at
    // 1.5 s. The panel then flattens by 1.61 s.
    f->RunTitleKiho(0.3);
    const eng::Vec2 at(600 - dx(50), 300 + dy(170));
    EXPECT_EQ(f->effects.skillTitleSprite->getPosition(), at);
    EXPECT_EQ(f->effects.skillTitleLabel->getPosition(), at);
    run(0.49);
    EXPECT_FALSE(f->effects.skillTitleLabel->isVisible());
    run(0.02);
    EXPECT_TRUE(f->effects.skillTitleLabel->isVisible());
    EXPECT_FLOAT_EQ(f->effects.skillTitleSprite->getScaleY(), 1.2f);
    run(0.98);
    EXPECT_TRUE(f->effects.skillTitleLabel->isVisible());
    run(0.02);
    EXPECT_FALSE(f->effects.skillTitleLabel->isVisible());
    run(0.1);
    EXPECT_FLOAT_EQ(f->effects.skillTitleSprite->getScaleY(), 0);
    EXPECT_FLOAT_EQ(f->effects.skillTitleSprite->getScaleX(), 1.1f);
}

TEST_F(HitTexts, ExplosionsPlaySoundAndShowWhereTheyAre) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->ShowHitKihoEffect();
    EXPECT_EQ(effects(), std::vector<std::string>{"explosion.mp3"});
    EXPECT_TRUE(f->effects.waveHitSprite->isVisible());
    EXPECT_EQ(f->effects.waveHitSprite->getPosition(), eng::Vec2(600, 300 + dy(30)));
    EXPECT_FLOAT_EQ(f->effects.waveHitSprite->getScaleX(), 1.3f);
    // Fade in, the 0.96 s explosion, fade out.
    run(1.05);
    // The fades add about 0.1 s to the explosion, so it ends between 1.05 and 1.07 s.
    EXPECT_TRUE(f->effects.waveHitSprite->isVisible());
    run(0.02);
    EXPECT_FALSE(f->effects.waveHitSprite->isVisible());

    // The beam's explosion stays where the last one was.
    f->setPosition(100, 100);
    f->ShowHitKihoEffect2();
    EXPECT_EQ(f->effects.waveHitSprite->getPosition(), eng::Vec2(600, 300 + dy(30)));
    EXPECT_TRUE(f->effects.waveHitSprite->isVisible());
    // The second explosion plays its sound as well, although it does not move the sprite.
    EXPECT_EQ(effects().size(), 2u);
}

TEST_F(HitTexts, SilentWithSoundOffButStillShown) {
    // The kUserMusic setting silences effects too: the whole audio log must stay empty, not just
    // its music entries.
    settings().set(kUserMusic, false);
    NhanVat* f = make("Zivir");
    f->ShowHitKihoEffect();
    f->ShowHitKihoEffect2();
    EXPECT_TRUE(audio().log().empty());
    EXPECT_TRUE(f->effects.waveHitSprite->isVisible());
}

TEST_F(HitTexts, ImpactFlashOffsetByMode) {
    struct Case {
        int mode;
        float offset;
    };
    // Modes 1 and 6 put the flash 10 units ahead of the fighter, modes 5 and 8 put it 20 ahead.
    for (const Case& c : {Case{6, 10}, Case{5, 20}, Case{1, 10}, Case{8, 20}}) {
        NhanVat* f = make("Zivir", false, c.mode, {600, 300});
        f->setHuongHero(FaceLeft);
        f->FightEffectAction();
        EXPECT_EQ(f->effects.fightEffectSprite->getPosition(),
                  eng::Vec2(600 - dx(c.offset), 300 + dy(30)))
            << c.mode;
        EXPECT_TRUE(f->effects.fightEffectSprite->isVisible());
        // Wait 0.1 s, then four frames of 0.08 s.
        run(0.41);
        EXPECT_TRUE(f->effects.fightEffectSprite->isVisible());
        run(0.02);
        EXPECT_FALSE(f->effects.fightEffectSprite->isVisible());
    }
}

// Scale 1.7 and an end between 0.61 and 0.63 s, against 0.41 to 0.43 s for the ordinary impact
// flash.
TEST_F(HitTexts, CounterFlashIsBiggerAndLonger) {
    NhanVat* f = make("Zivir", false, 1, {600, 300});
    f->PhanDonEffect();
    EXPECT_FLOAT_EQ(f->effects.fightEffectSprite->getScaleX(), 1.7f);
    run(0.61);
    EXPECT_TRUE(f->effects.fightEffectSprite->isVisible());
    run(0.02);
    EXPECT_FALSE(f->effects.fightEffectSprite->isVisible());
}

TEST_F(HitTexts, PortraitMovesBySlot) {
    NhanVat* f = make("Zivir", false, 8);
    const eng::Vec2 icon(10, 20), panel(30, 40), hp(50, 60), ki(70, 80), label(90, 100);
    // Slot 4 has not moved the icon after 1.2 s, which is longer than slot 2 needs to arrive.
    f->IconHeroMove(icon, panel, hp, ki, label, 4);
    run(1.2);
    EXPECT_EQ(f->hud.iconSprite->getPosition(), eng::Vec2());

    f->IconHeroMove(icon, panel, hp, ki, label, 2);
    run(1.05);
    // Slot 2 is still short of its target at 1.05 s and has arrived by 1.1 s.
    EXPECT_NE(f->hud.iconSprite->getPosition(), icon);
    run(0.05);
    struct Moved {
        eng::Node* node;
        eng::Vec2 at;
    };
    // Eleven nodes share five targets. A track and its bars get the same point, since they are
    // drawn over each other and would come apart otherwise.
    for (const Moved& m :
         {Moved{f->hud.iconFrameSprite, icon}, Moved{f->hud.iconSprite, icon},
          Moved{f->hud.barPanelSprite, panel}, Moved{f->hud.hpTrackSprite, hp},
          Moved{f->hud.hpTrailBar, hp}, Moved{f->hud.hpBar, hp}, Moved{f->hud.kiTrackSprite, ki},
          Moved{f->hud.kiTrailBar, ki}, Moved{f->hud.kiBar, ki}, Moved{f->hud.kiWarnSprite, ki},
          Moved{f->hud.hpLabel, label}})
        EXPECT_EQ(m.node->getPosition(), m.at) << m.node->getName();

    // Slot 1 is quicker: everything is sent back to the origin, and the label is there within 0.8
    // s.
    f->IconHeroMove({}, {}, {}, {}, {}, 1);
    run(0.8);
    EXPECT_EQ(f->hud.hpLabel->getPosition(), eng::Vec2());
}

TEST_F(HitTexts, FadingPortraitHidesTheHpThenItself) {
    NhanVat* f = make("Zivir", false, 8);
    // The argument delays the whole sequence. The HP bar and label vanish 0.5 s after it, at 0.6
    // s, while the icon is still visible; the icon has faded out and is hidden by 0.71 s.
    f->HideIcon(0.1f);
    run(0.59);
    EXPECT_TRUE(f->hud.hpBar->isVisible());
    run(0.02);
    EXPECT_FALSE(f->hud.hpBar->isVisible());
    EXPECT_FALSE(f->hud.hpLabel->isVisible());
    EXPECT_TRUE(f->hud.iconSprite->isVisible());
    run(0.1);
    EXPECT_FALSE(f->hud.iconSprite->isVisible());
    EXPECT_EQ(f->hud.iconSprite->getOpacity(), 0);
}

}  // namespace
}  // namespace fighter_test
