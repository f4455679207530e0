// The skill scene: the skill menu's covers and enabled states by Ki, its spread and fold, the
// screen effect on the narrow and the wide maps, the name banner, and the return of the skill and
// power buttons when a scene ends.
#include "tests/game/KieuChoi/SkillsFixture.h"

namespace battle_test {
namespace {

// Drives the battle's SkillButtons directly and reads back the nodes it changes: their visibility,
// opacity, scale, place and cover percentage. A fight has to be opened first, because skills()
// goes through b, which is null until openFight sets it. The tests then set Ki, open rows or state
// flags, call a Show or Check method and step the director's clock. What is checked before the
// clock moves must be done by the call itself; what is checked later is the outcome of timed
// actions, so the seconds advanced are part of each expectation.
class SkillScreenTest : public SkillsTest {
  protected:
    SkillButtons& skills() { return b->skills; }
};

// The beam's covers fit 100 - 1.5 x Ki, held at zero: Ki 10 gives 85, Ki 66 gives 1, and Ki 67
// would give -0.5 and so 0. The big wave's covers fit 100 - Ki, so it opens only at full Ki. A
// button is enabled once its cover reaches zero, provided its row is open.
TEST_F(SkillScreenTest, MenuCoversAndEnabledButtonsFollowTheKi) {
    struct Case {
        float ki;
        bool beamOpen, bigWaveOpen;
        float beamCover, bigWaveCover;
        bool beamEnabled, bigWaveEnabled;
    };
    const Case cases[] = {
        {10, true, true, 85, 90, false, false},
        {60, true, true, 20, 40, false, false},  // 10 is shown as 20
        {66, true, true, 1, 34, false, false},   // 1 is not raised
        {67, true, true, 0, 33, true, false},
        {99, true, true, 0, 1, true, false},
        {100, true, true, 0, 0, true, true},
        {100, false, false, 100, 100, false, false},  // locked rows keep their covers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ki " << c.ki << " open " << c.beamOpen);
        // Each case needs a fresh battle: a button once enabled stays enabled at a lower Ki, so
        // the full-Ki case would otherwise leak into the locked one after it.
        openFight(1);
        // openRows marks the listed rows with Unlock "No" and the others with "Yes", so "No" is
        // the value that means open. Row 0 is open in every case, which is why the first button is
        // expected to be usable throughout.
        openRows(hero(),
                 c.beamOpen ? std::initializer_list<int>{0, 1, 2} : std::initializer_list<int>{0});
        setKi(hero(), c.ki);
        skills().ShowMenuSkill(true);
        // Covers and enabled flags are read without stepping the clock, so ShowMenuSkill must set
        // them at once and not at the end of the spread.
        EXPECT_FLOAT_EQ(skills().skillBCoolBar->getPercentage(), c.beamCover);
        EXPECT_FLOAT_EQ(skills().skillCCoolBar->getPercentage(), c.bigWaveCover);
        EXPECT_EQ(skills().skillBButton->isEnabled(), c.beamEnabled);
        EXPECT_EQ(skills().skillCButton->isEnabled(), c.bigWaveEnabled);
        // A cover shows exactly while its button is disabled, whether the cause is low Ki or a
        // locked row.
        EXPECT_EQ(skills().skillBCoolBar->isVisible(), !c.beamEnabled);
        EXPECT_EQ(skills().skillCCoolBar->isVisible(), !c.bigWaveEnabled);
        EXPECT_TRUE(skills().skillAButton->isVisible() && skills().skillAButton->isEnabled());
        // A disabled or locked skill still shows its button; only the cover and the enabled flag
        // tell it apart.
        EXPECT_TRUE(skills().skillBButton->isVisible() && skills().skillCButton->isVisible());
    }
}

TEST_F(SkillScreenTest, TheMenuSpreadsFromTheSkillButtonAndFoldsBackKeepingWhatItEnabled) {
    openFight(1);
    openRows(hero(), {0, 1, 2});
    // At Ki 70 the beam is ready (100 - 105 is held at 0) but the big wave still has a cover of
    // 30, so this one opening enables the first and not the second.
    setKi(hero(), 70);
    skills().ShowMenuSkill(true);
    director()->advanceSeconds(0.12);
    expectAt(skills().skillAButton, 370, -290);
    expectAt(skills().skillCButton, 570, -80);
    // The big wave's cover has to travel with its button, or it would shade the wrong spot.
    expectAt(skills().skillCCoolBar, 570, -80);
    expectAt(skills().skillBButton, 410, -130);
    EXPECT_EQ(skills().skillAButton->getOpacity(), 255);
    EXPECT_EQ(skills().skillBButton->getOpacity(), 255);

    skills().ShowMenuSkill(false);
    director()->advanceSeconds(0.05);
    EXPECT_TRUE(skills().skillAButton->isVisible());  // the fold waits 0.1 s
    // This makes 0.2 s since the call, enough for the 0.1 s wait and the fold after it.
    director()->advanceSeconds(0.15);
    for (eng::Node* n : {static_cast<eng::Node*>(skills().skillAButton),
                         static_cast<eng::Node*>(skills().skillBButton),
                         static_cast<eng::Node*>(skills().skillCButton),
                         static_cast<eng::Node*>(skills().skillBCoolBar),
                         static_cast<eng::Node*>(skills().skillCCoolBar)})
        EXPECT_FALSE(n->isVisible()) << n->getName();
    // The folded nodes gather at (410, -130), the point where the beam's button stood during the
    // spread.
    expectAt(skills().skillAButton, 410, -130);
    expectAt(skills().skillCButton, 410, -130);
    expectAt(skills().skillCCoolBar, 410, -130);

    // At a lower Ki the cover comes back, but the beam's button stays enabled.
    setKi(hero(), 40);
    skills().ShowMenuSkill(true);
    // 100 - 1.5 x 40 = 40, so the cover is worked out afresh on each opening, while the enabled
    // flag is only ever raised here.
    EXPECT_FLOAT_EQ(skills().skillBCoolBar->getPercentage(), 40);
    EXPECT_TRUE(skills().skillBButton->isEnabled());
    EXPECT_FALSE(skills().skillCButton->isEnabled());
}

TEST_F(SkillScreenTest, ClosingAClosedMenuOnlyFadesCoversThatShow) {
    openFight(1);
    // One cover is fully transparent and the other partly visible, so the two checks below can
    // tell a fade that was skipped from one that ran.
    skills().skillBCoolBar->setOpacity(0);
    skills().skillCCoolBar->setOpacity(180);
    skills().ShowMenuSkill(false);
    // No running action on the first button means that the fold did not start for a menu that was
    // not open.
    EXPECT_EQ(skills().skillAButton->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(skills().skillBCoolBar->getNumberOfRunningActions(), 0u);
    director()->advanceSeconds(0.2);
    EXPECT_EQ(skills().skillCCoolBar->getOpacity(), 0);
}

TEST_F(SkillScreenTest, TheNarrowScreenEffectOpensTheBandAtTheFighterAndDarkensTheBattle) {
    openFight(1);
    const eng::Vec2 at = eng::designPoint(-100, -180);
    skills().ShowEffectSkill(true, at);
    EXPECT_TRUE(skills().specialBand->isVisible());
    for (eng::Node* n : {skills().specialBand, skills().specialGlow1, skills().specialGlow2})
        EXPECT_FLOAT_EQ(n->getPositionY(), at.y) << n->getName();
    // The overlay is not part of the immediate change: it appears during the 0.07 s in which the
    // band opens.
    EXPECT_FALSE(skills().darkOverlay->isVisible());
    director()->advanceSeconds(0.07);
    expectScale(skills().specialBand, 1, 0.9f);
    EXPECT_TRUE(skills().darkOverlay->isVisible());
    EXPECT_EQ(skills().darkOverlay->getOpacity(), 150);
    EXPECT_TRUE(skills().specialGlow1->isVisible() && skills().specialGlow2->isVisible());

    skills().ShowEffectSkill(false, {});
    // A single frame is enough to hide the overlay and the glows, while the band needs its closing
    // time before it disappears.
    director()->stepFrame();
    EXPECT_FALSE(skills().darkOverlay->isVisible());
    EXPECT_FALSE(skills().specialGlow1->isVisible() || skills().specialGlow2->isVisible());
    director()->advanceSeconds(0.07);
    EXPECT_FALSE(skills().specialBand->isVisible());
    // Only the height goes to zero; the width stays at full scale, so the band closes like a slit.
    expectScale(skills().specialBand, 1, 0);
}

TEST_F(SkillScreenTest, TheWideScreenEffectLinesTheGlowsUpAheadOfTheHeroAndOpensTheSecondBand) {
    openFight(5);
    const eng::Vec2 heroAt = hero()->getPosition();
    // Hero and enemy positions are taken before the call, so that the expected places do not
    // depend on anything the effect may move.
    const float d = b->Distance(heroAt, enemy()->getPosition());
    const float width = director()->visibleSize().width;
    const float f = static_cast<float>(hero()->getHuongHero());
    skills().ShowEffectSkill(true, heroAt);
    eng::Sprite* glows[] = {skills().specialGlow1, skills().specialGlow2, skills().specialGlow3,
                            skills().specialGlow4};
    for (int i = 0; i < 4; ++i) {
        // The first glow stands one hero-to-enemy distance away on the side the hero faces, and
        // each further glow one screen width beyond. With a distance of 300, a width of 1000 and a
        // facing of 1 the offsets are 300, 1300, 2300 and 3300.
        EXPECT_FLOAT_EQ(glows[i]->getPositionX(), heroAt.x + d * f + width * static_cast<float>(i));
        EXPECT_FLOAT_EQ(glows[i]->getPositionY(), heroAt.y);
    }
    EXPECT_TRUE(skills().specialBand2->isVisible());
    director()->advanceSeconds(0.07);
    expectScale(skills().specialBand, 1, 1);
    // The negative horizontal scale mirrors the second band.
    expectScale(skills().specialBand2, -1, 1);
    for (eng::Sprite* glow : glows) EXPECT_TRUE(glow->isVisible());

    skills().ShowEffectSkill(false, {});
    director()->advanceSeconds(0.12);
    for (eng::Sprite* glow : glows) EXPECT_FALSE(glow->isVisible());
    EXPECT_FALSE(skills().specialBand2->isVisible());
    EXPECT_FALSE(skills().specialBand->isVisible());

    // With no enemy left the first glow stands at the hero.
    b->state.enemies.clear();
    skills().ShowEffectSkill(true, heroAt);
    EXPECT_FLOAT_EQ(skills().specialGlow1->getPositionX(), heroAt.x);
}

TEST_F(SkillScreenTest, TheNameBannerZoomsInAndFoldsBackToItsRestScale) {
    openFight(1);
    skills().ShowNameSkill(true);
    EXPECT_TRUE(skills().comboTitleLabel->isVisible());
    director()->advanceSeconds(0.25);
    expectAt(skills().comboTitleLabel, 0, 120);
    EXPECT_FLOAT_EQ(skills().skillNameBar->getPercentage(), 0);  // fills from 0.4 s
    // 0.65 s after the call the bar, which was still empty at 0.25 s, must be full.
    director()->advanceSeconds(0.4);
    EXPECT_FLOAT_EQ(skills().skillNameBar->getPercentage(), 100);
    EXPECT_EQ(skills().skillNameBar->getOpacity(), 255);
    director()->advanceSeconds(1.2);
    expectScale(skills().comboTitleLabel, 1, 1);
    EXPECT_EQ(skills().comboTitleLabel->getOpacity(), 200);

    skills().ShowNameSkill(false);
    director()->advanceSeconds(0.35);
    EXPECT_FALSE(skills().comboTitleLabel->isVisible());
    // The hidden label is left at twenty times its size, the rest scale from which the next
    // showing can zoom in.
    expectScale(skills().comboTitleLabel, 20, 20);
    EXPECT_EQ(skills().skillNameBar->getOpacity(), 0);
    EXPECT_FLOAT_EQ(skills().skillNameBar->getPercentage(), 0);
}

TEST_F(SkillScreenTest, TheSkillAndPowerButtonsComeBackByKiOutsideTheSkillLessons) {
    struct Case {
        const char* what;
        float ki;
        int skillTutorial;
        bool transition;
        int form, maxForm;
        bool skillShown, powerShown, coverBlinks;
    };
    // The skill button needs enough Ki (40 passes, 32 does not) and a round in progress, while the
    // power button ignores both. A skill lesson hides the two together, even at full Ki.
    const Case cases[] = {
        {"Ki for a skill", 40, 0, false, 0, 0, true, true, false},
        {"too little Ki", 32, 0, false, 0, 0, false, true, false},
        {"between rounds", 40, 0, true, 0, 0, false, true, false},
        {"a form to take", 100, 0, false, 0, 2, true, true, true},
        {"every form taken", 100, 0, false, 2, 2, true, true, false},
        {"skill lessons", 100, 1, false, 0, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFight(1);
        // Rows 4 and 5 are the form rows; opening them gives the hero two forms to take, so the
        // cover blinks at form 0 and no longer at form 2.
        openRows(hero(), c.maxForm == 2 ? std::initializer_list<int>{0, 4, 5}
                                        : std::initializer_list<int>{0});
        hero()->setheroForm(c.form);
        setKi(hero(), c.ki);
        b->state.skillTutorialStep = c.skillTutorial;
        b->state.roundTransition = c.transition;
        // Hidden beforehand, so that a visible power button can only come from the call under
        // test.
        b->controls.powerSprite->setVisible(false);
        skills().CheckMenuSkillAndTrans();
        director()->advanceSeconds(0.25);
        EXPECT_EQ(skills().skillButton->isVisible(), c.skillShown);
        EXPECT_EQ(skills().skillButton->isEnabled(), c.skillShown);
        if (c.skillShown) {
            EXPECT_EQ(skills().skillButton->getOpacity(), 255);
        }
        EXPECT_EQ(b->controls.powerSprite->isVisible(), c.powerShown);
        // Blinking is read as a visible cover with at least one action running; a cover that
        // merely shows would not count.
        EXPECT_EQ(b->controls.coolDownSprite->isVisible() &&
                      b->controls.coolDownSprite->getNumberOfRunningActions() > 0,
                  c.coverBlinks);
    }
}

}  // namespace
}  // namespace battle_test
