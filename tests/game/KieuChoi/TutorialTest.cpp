// The battle tutorial: which lessons a battle opens, every lesson's lines, skip button and
// release at their times, the practices that lead from lesson to lesson (the pad, a blow in
// reach, combo 1, holding power to half the Ki bar, the energy ball), the skip button's effect
// in each lesson, the steps saved, and the fight without cost or enemy thought while it runs.
#include <algorithm>
#include <functional>

#include "common/TutorialSteps.h"
#include "tests/game/KieuChoi/SkillsFixture.h"
#include "tests/support/TouchInput.h"

namespace battle_test {
namespace {

using eng::test::centreOf;
using eng::test::drag;
using eng::test::press;
using eng::test::release;
using eng::test::tap;

// Gives each test a battle and two ways into the tutorial. openWith saves the steps and lets the
// battle choose its own lesson, as in play; startAlone builds the tutorial inside a plain free
// battle and starts one chosen lesson. Both set start, and until() measures every time from it, so
// a test that wants to time something from a later event sets start again at that event.
class BattleTutorialTest : public SkillsTest {
  protected:
    BattleTutorial& tutorial() { return b->tutorial; }
    const std::string& line() { return tutorial().tutorialLabel->getString(); }

    // A battle opened with the steps given, the clock counted from the moment it opened.
    KieuChoi* openWith(int tutorialStep, int skillStep, int mode) {
        // Both steps have to be in the settings before openBattle, because the opening battle
        // chooses its lesson from them.
        settings().set(kUserTutorial, tutorialStep);
        settings().set(kUserTutUseSkill, skillStep);
        b = openBattle(mode);
        // Taken only after openBattle has returned, so whatever time the opening itself used does
        // not count.
        start = now();
        return b;
    }
    // A free battle past its entrance, without a tutorial of its own, whose tutorial nodes are
    // built so that one lesson at a time can be started at the steps given.
    void prepareAlone(int tutorialStep, int skillStep) {
        // Mode 5 is the free battle on the wide map, the mode in which the power lesson may open.
        openFight(5);
        // The battle opened no tutorial, so its state is set by hand. The scene starts locked
        // because the tests watch for the moment a lesson unlocks it; without the lock that check
        // would pass from the first frame.
        b->state.tutorialOn = true;
        b->state.sceneLocked = true;
        b->state.tutorialStep = tutorialStep;
        b->state.skillTutorialStep = skillStep;
        // Builds the label, shade, hands and skip button that the lessons use, so it has to come
        // before StartTutorial.
        tutorial().InitTutorial();
    }
    // Nothing advances the clock between setting start and starting the lesson, so the times in
    // the tests are the lesson's own times.
    void startAlone(int lesson, int tutorialStep, int skillStep) {
        prepareAlone(tutorialStep, skillStep);
        start = now();
        tutorial().StartTutorial(lesson);
    }
    // The director counts microseconds; the tests reckon in seconds.
    double now() const { return static_cast<double>(director()->now()) / 1e6; }
    // Lets the clock run to t seconds after start.
    void until(double t) {
        // The target is a fixed moment after start, not a further wait, so rounding and frames
        // spent on taps do not add up over several calls. With start at 10 s and the clock at 12.5
        // s, until(4) advances 1.5 s. A moment already past does nothing, as the clock cannot go
        // back.
        const double left = start + t - now();
        if (left > 0) director()->advanceSeconds(left);
    }
    // Both conditions count, since a button that is shown but disabled, or enabled but hidden, is
    // no offer to the player.
    bool skipOffered() const {
        const eng::MenuItemImage* skip = b->tutorial.skipButton;
        return skip->isVisible() && skip->isEnabled();
    }
    // The hero and the enemy face each other in reach of a blow, on the wide map's ground.
    void standFacing() {
        // 100 design units apart at the same height. Tests call this again before each practice,
        // because lessons and blows move the fighters.
        hero()->setPosition(eng::designPoint(-100, -220));
        enemy()->setPosition(eng::designPoint(0, -220));
        b->FlipXHero(hero(), FaceRight);
        b->FlipXHero(enemy(), FaceLeft);
        // The hero is also given the enemy as its target by id; position and facing alone do not
        // set that.
        hero()->setIdEnemy(enemy()->GetHeroId());
    }
    // A hold of the power sprite and its release one frame later.
    void holdPower() {
        // The position is read once, so that press and release fall on the same point.
        const eng::Vec2 at = b->controls.powerSprite->getPosition();
        press(at);
        release(at);
    }

    // The zero point of until(), in seconds of the director's clock.
    double start = 0;
};

// The rows show the order of choice. A main step from 1 to 3 opens the move lesson whatever the
// mode or skill step, so step 3 starts over instead of resuming at the combo lesson. With any
// other main step here, skill step 1 opens the power lesson, but only in mode 5; {4, 1, 7} and {0,
// 0, 5} each miss one of these two conditions and get nothing.
TEST_F(BattleTutorialTest, TheFirstLessonsOpenInAnyModeAndThePowerLessonOnlyInAFreeBattle) {
    struct Case {
        int tutorialStep, skillStep, mode;
        int lesson;  // -1: no tutorial
    };
    const Case cases[] = {
        {1, 1, 5, BattleTutorial::LessonMove},
        {3, 0, 1, BattleTutorial::LessonMove},
        {2, 1, 6, BattleTutorial::LessonMove},
        {0, 1, 5, BattleTutorial::LessonPower},
        {4, 1, 5, BattleTutorial::LessonPower},
        {7, 1, 5, BattleTutorial::LessonPower},
        {0, 1, 1, -1},
        {4, 1, 7, -1},
        {0, 0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tutorialStep << " " << c.skillStep << " " << c.mode);
        openWith(c.tutorialStep, c.skillStep, c.mode);
        // The first line of both lessons is written at 0.2 s, so 0.3 s is just late enough to read
        // it.
        until(0.3);
        if (c.lesson < 0) {
            EXPECT_FALSE(b->state.tutorialOn);
            // Without a tutorial its nodes are not even built, so code that touches them has to
            // depend on tutorialOn.
            EXPECT_EQ(tutorial().tutorialShade, nullptr);
            continue;
        }
        EXPECT_TRUE(b->state.tutorialOn);
        EXPECT_TRUE(b->state.sceneLocked);
        EXPECT_TRUE(tutorial().tutorialLabel->isVisible());
        EXPECT_EQ(line(), c.lesson == BattleTutorial::LessonMove ? "Wellcome Game Tutorial."
                                                                 : "Now,Use Your Special Skill.");
        // Opening the power lesson moves the skill step from 1 to 2 at once, while the move lesson
        // leaves it as it was.
        EXPECT_EQ(b->state.skillTutorialStep,
                  c.lesson == BattleTutorial::LessonPower ? 2 : c.skillStep);
    }
}

// Each row is a timetable in seconds from the lesson's start. Skip and release are independent of
// each other: the combo lesson offers skip at 0.5 s, long before it gives control back at 7.2 s,
// while the attack lesson gives control back at 5.9 s and offers skip only at 6.2 s.
TEST_F(BattleTutorialTest, EachLessonWritesItsLinesOffersSkipAndGivesControlBackAtItsTimes) {
    struct Line {
        double at;
        const char* text;
    };
    struct Case {
        int lesson, tutorialStep, skillStep;
        std::vector<Line> lines;
        double skipAt;  // the skip button shown and enabled; 0 for never
        double releaseAt;
    };
    using L = BattleTutorial;
    // clang-format off
    const Case cases[] = {
        {L::LessonMove, 1, 1, {{0.2, "Wellcome Game Tutorial."},
                               {2.2, "First,How To Move Hero?"},
                               {8.7, "Now You Try To Move Hero!"}}, 2.5, 8.7},
        {L::LessonAttack, 2, 1, {{0.2, "And How To Attack Enemy?"},
                                 {5.9, "Now You Try To Attack Enemy!"}}, 6.2, 5.9},
        {L::LessonCombo, 3, 1, {{0.2, "Now,How To Use Combo Attack?"},
                                {2.2, "Tap Twice To See Combo Button."},
                                {5.2, "Now, You Try To Use Combo Attack."}}, 0.5, 7.2},
        {L::LessonPower, 4, 1, {{0.2, "Now,Use Your Special Skill."},
                                {2.2, "First,You Need Up 100% Power Bar."},
                                {4.2, "Tap And Hold Power Button To Get More Power."},
                                {6.7, "Now, You Try To Boots Full Power."}}, 2.5, 8.7},
        {L::LessonSkill, 4, 3, {{0.2, "Now,Try To Use Skill Attack."},
                                {2.2, "Tap Skill Button When It Show."},
                                {4.7, "Now, You Try To Use Skill."}}, 0.5, 6.7},
        {L::LessonDone, 4, 4, {{0.4, "Now,You Knowed How To Use Skill."},
                               {2.4, "Continue With Your Battles!"}}, 0, 5.2},
    };
    // clang-format on
    constexpr double kJust = 0.03;
    // Each moment is checked 0.03 s to either side, so a line due at 0.2 s must be absent at 0.17
    // s and present at 0.23 s. Two different moments in one row must lie more than 0.06 s apart,
    // or their checks would overlap.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lesson " << c.lesson);
        startAlone(c.lesson, c.tutorialStep, c.skillStep);
        // The attack lesson writes into the band its move lesson opened.
        if (c.lesson == BattleTutorial::LessonAttack) tutorial().tutorialLabel->setVisible(true);
        // Each moment is looked at just before and just after it, in the order of time.
        struct Moment {
            // One timed event and the question whether it has happened, so that lines, skip button
            // and release can go through the same loop.
            double at;
            std::function<bool()> reached;
        };
        std::vector<Moment> moments;
        for (const Line& l : c.lines)
            moments.push_back({l.at, [this, l] {
                                   return tutorial().tutorialLabel->isVisible() && line() == l.text;
                               }});
        if (c.skipAt > 0) moments.push_back({c.skipAt, [this] { return skipOffered(); }});
        moments.push_back({c.releaseAt, [this] { return !b->state.sceneLocked; }});
        // The moments were collected by kind, but the clock only runs forward, so they have to be
        // visited by time.
        std::stable_sort(moments.begin(), moments.end(),
                         [](const Moment& x, const Moment& y) { return x.at < y.at; });
        // Moments at the same time are checked as one group. The move lesson's last line and its
        // release both come at 8.7 s; taken one by one, the first would move the clock to 8.73 s
        // and the second could no longer be seen as still to come. Comparing the doubles with ==
        // works because equal times are written as the same literal.
        for (size_t i = 0; i < moments.size();) {
            size_t end = i;
            while (end < moments.size() && moments[end].at == moments[i].at) ++end;
            until(moments[i].at - kJust);
            for (size_t k = i; k < end; ++k) EXPECT_FALSE(moments[k].reached()) << moments[k].at;
            until(moments[i].at + kJust);
            for (size_t k = i; k < end; ++k) EXPECT_TRUE(moments[k].reached()) << moments[k].at;
            i = end;
        }
        // For a lesson without a skip button, a further second shows that none turns up after the
        // release either.
        director()->advanceSeconds(1);
        if (c.skipAt == 0) {
            EXPECT_FALSE(skipOffered());
        }
    }
}

// Looks at the nodes in the middle of each demonstration and after it, where the timetable test
// reads only the label, the skip button and the lock.
TEST_F(BattleTutorialTest, TheLessonsShowTheControlsTheyTeachAsTheyGo) {
    startAlone(BattleTutorial::LessonMove, 1, 1);
    until(4.3);
    EXPECT_GT(tutorial().tipHandMove->getOpacity(), 0);
    until(9);
    // Checked along with the opacity: a hand that was merely transparent but still running its
    // actions could show up again later.
    EXPECT_EQ(tutorial().tipHandMove->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(tutorial().tipHandMove->getOpacity(), 0);
    expectScale(b->controls.padBase, 0.7f, 0.7f);
    EXPECT_EQ(tutorial().tipPad->getOpacity(), 0);
    EXPECT_EQ(tutorial().tutorialShade->getOpacity(), 0);

    startAlone(BattleTutorial::LessonPower, 4, 1);
    // Hidden by hand, so that its return between 4.1 and 4.45 s, around the line about holding the
    // power button, can only be the lesson's doing.
    b->controls.powerSprite->setVisible(false);
    until(4.1);
    EXPECT_FALSE(b->controls.powerSprite->isVisible());
    until(4.45);
    EXPECT_TRUE(b->controls.powerSprite->isVisible());
    EXPECT_EQ(b->controls.powerSprite->getOpacity(), 255);
    expectScale(b->controls.powerSprite, 1, 1);
    // The power lesson brings back only the control it teaches; the attack button stays disabled
    // at this point.
    EXPECT_FALSE(b->controls.attackButton->isEnabled());
    expectAt(tutorial().tipHandMove, 600, -100);

    startAlone(BattleTutorial::LessonSkill, 4, 3);
    // The skill lesson hides the power sprite as it starts, before the clock has moved.
    EXPECT_FALSE(b->controls.powerSprite->isVisible());
    until(2.5);
    EXPECT_EQ(tutorial().tutorialButtonPicture->pictureName(), "S.png");
    expectAt(tutorial().tutorialButtonPicture, 410, -130);
    expectAt(tutorial().tipHandAttack, 440, -150);
    until(6.85);
    // The real skill button comes a little after control is given back at 6.7 s: not yet at 6.85
    // s, but there and enabled at 7 s.
    EXPECT_FALSE(b->skills.skillButton->isVisible());
    until(7);
    EXPECT_TRUE(b->skills.skillButton->isVisible() && b->skills.skillButton->isEnabled());
}

// The hero starts in the air with its back to an enemy 600 units away that also looks elsewhere.
// The lesson has to put all of this right before the player can practise a blow.
TEST_F(BattleTutorialTest, TheAttackLessonLandsAFlyingHeroAndBringsTheEnemyIntoReach) {
    prepareAlone(2, 1);
    hero()->setPosition(eng::designPoint(100, 0));
    hero()->setIsFly(true);
    b->FlipXHero(hero(), FaceRight);
    enemy()->setPosition(eng::designPoint(-500, -220));
    b->FlipXHero(enemy(), FaceLeft);
    start = now();
    tutorial().StartTutorial(BattleTutorial::LessonAttack);
    // No time has passed since StartTutorial, so the hero turns within that call, while landing
    // and the enemy's approach take time.
    EXPECT_EQ(hero()->getHuongHero(), FaceLeft);
    until(0.3);
    EXPECT_FALSE(hero()->getIsFly());
    EXPECT_NEAR(hero()->getPositionY(), eng::designPoint(0, -220).y, 0.01f);
    until(2.8);
    EXPECT_EQ(enemy()->getHuongHero(), FaceRight);
    director()->advanceSeconds(2);
    // The hero stands to the right of the enemy, so the difference is positive. The enemy stops at
    // two thirds of the attack range, well within reach, with 5 design units allowed for the stop.
    const float gap = hero()->getPositionX() - enemy()->getPositionX();
    EXPECT_NEAR(gap, 2.0f / 3 * hero()->getRangeAtk(), u(5));
}

// The landing belongs to the wide map alone. In mode 1 a fighter at -100 is standing on the
// ground, though the same height on the wide map would be in the air.
TEST_F(BattleTutorialTest, OnANarrowMapTheAttackLessonLeavesTheHeroWhereItStands) {
    openFight(1);
    b->state.tutorialOn = true;
    b->state.sceneLocked = true;
    b->state.tutorialStep = 2;
    tutorial().InitTutorial();
    // High in the narrow field, yet on the ground: no landing.
    hero()->setPosition(eng::designPoint(-100, -100));
    start = now();
    tutorial().StartTutorial(BattleTutorial::LessonAttack);
    until(0.5);
    // Height and state are both checked, as a landing would show in either of them.
    EXPECT_NEAR(hero()->getPositionY(), eng::designPoint(0, -100).y, 0.01f);
    EXPECT_NE(hero()->getheroActionState(), StateGetUp);
}

// The first argument asks for the move part and the second for the attack part. Exactly one of
// them must be true to show something; true for both hides the page instead of showing both
// halves.
TEST_F(BattleTutorialTest, TheControlPageShowsItsPartsApartAndAnyOtherPairHidesIt) {
    startAlone(BattleTutorial::LessonCombo, 3, 1);
    tutorial().ShowTipsControl(false, true);
    director()->advanceSeconds(0.3);
    EXPECT_GT(tutorial().tipAttackLabel->getOpacity(), 0);
    EXPECT_EQ(tutorial().tipMoveLabel->getOpacity(), 0);
    tutorial().ShowTipsControl(true, true);
    // A quarter of a second is enough for the parts shown before to have faded out completely.
    director()->advanceSeconds(0.25);
    EXPECT_EQ(tutorial().tipAttackLabel->getOpacity(), 0);
    EXPECT_EQ(tutorial().tipHandAttack->getOpacity(), 0);
    // A move part played to its end leaves the hand and the knob where they were built.
    tutorial().ShowTipsControl(true, false);
    // Six seconds let the whole move demonstration finish. Hand and knob must end where they were
    // built, or the next showing would start from the wrong place.
    director()->advanceSeconds(6);
    expectAt(tutorial().tipHandMove, -347, -180);
    expectAt(tutorial().tipPadButton, -420, -180);
    EXPECT_GT(tutorial().tipPad->getOpacity(), 0);
}

// Plays the main lessons through one battle, doing each practice as a player would and resetting
// start at each event that sets off the next lesson. The ASSERTs on the lock make sure that
// control really was given back, since a practice tried too early would prove nothing.
TEST_F(BattleTutorialTest, TheMainLessonsFollowTheirPracticesAndSaveTheStepReached) {
    openWith(1, 1, 5);
    // The move lesson gives control back at 8.7 s.
    until(9);
    ASSERT_FALSE(b->state.sceneLocked);
    standFacing();
    // The first pad move: the attack lesson comes 4.9 s later.
    const eng::Vec2 pad = b->controls.padBase->getPosition();
    press(pad);
    drag(pad + eng::Vec2(u(60), 0));
    release(pad + eng::Vec2(u(60), 0));
    // Set after the whole gesture, although the delay counts from the first move. The 0.05 s on
    // either side of 4.9 s leave room for the frame or so between them.
    start = now();
    until(4.85);
    EXPECT_EQ(b->state.tutorialStep, 1);
    until(4.95);
    EXPECT_EQ(b->state.tutorialStep, 2);
    EXPECT_TRUE(b->state.sceneLocked);
    start = now();
    // The attack lesson unlocks the scene at 5.9 s.
    until(6);
    ASSERT_FALSE(b->state.sceneLocked);

    // The first blow that reaches the enemy: the combo lesson comes 0.5 s later, and the blow
    // costs the enemy nothing.
    standFacing();
    tap(centreOf(b->controls.attackButton));
    start = now();
    EXPECT_FLOAT_EQ(enemy()->GetHeroHp(), enemy()->GetTotalHeroHp());
    until(0.45);
    EXPECT_EQ(b->state.tutorialStep, 2);
    until(0.55);
    EXPECT_EQ(b->state.tutorialStep, 3);
    // Only the running step has moved on; the saved one is still 1. A player who leaves now starts
    // again with the move lesson.
    EXPECT_EQ(settings().get(kUserTutorial), 1);
    start = now();
    // The combo lesson unlocks the scene at 7.2 s.
    until(7.3);
    ASSERT_FALSE(b->state.sceneLocked);

    // Combo 1 ends the main lessons: 4 is saved, the enemy lies down with its HP back, and the
    // power lesson follows.
    standFacing();
    // The chain state is set by hand and the combo called directly, so the test need not tap out a
    // chain first. The scripted draw keeps the result the same on every run.
    hero()->setcomboState(ComboStep2);
    hero()->setMaxCombo(6);
    eng::Random::script({2});
    b->skills.Combo1Click();
    director()->advanceSeconds(1.6);
    EXPECT_EQ(b->state.tutorialStep, TutorialBackHome);
    EXPECT_EQ(settings().get(kUserTutorial), TutorialBackHome);
    // The skill step was 1 when the battle opened; 2 means that the power lesson has already
    // started in the same battle.
    EXPECT_EQ(b->state.skillTutorialStep, 2);
    EXPECT_EQ(enemy()->getheroActionState(), StateKnockedDown);
    // The enemy is knocked down like a beaten fighter, yet its HP and the bar that shows it are
    // full again.
    EXPECT_FLOAT_EQ(enemy()->GetHeroHp(), enemy()->GetTotalHeroHp());
    EXPECT_FLOAT_EQ(enemy()->hud.hpBar->getPercentage(), 100);
    EXPECT_TRUE(b->state.sceneLocked);
    director()->advanceSeconds(0.3);
    EXPECT_EQ(line(), "Now,Use Your Special Skill.");
}

// The skill lessons depend on their own step, so they must run the same whether the main tutorial
// has just been finished or was finished for good.
TEST_F(BattleTutorialTest, HalfAKiBarEndsThePowerLessonAlsoAfterTheMainTutorial) {
    for (int mainStep : {TutorialBackHome, TutorialDone}) {
        SCOPED_TRACE(mainStep);
        openWith(mainStep, 1, 5);
        until(9);
        ASSERT_FALSE(b->state.sceneLocked);
        // Below half the Ki bar the power lesson goes on; at half the skill lesson opens at once.
        setKi(hero(), 40);
        holdPower();
        EXPECT_EQ(b->state.skillTutorialStep, 2);
        // A short pause keeps the two holds apart as separate presses.
        director()->advanceSeconds(0.2);
        setKi(hero(), 50);
        holdPower();
        EXPECT_EQ(b->state.skillTutorialStep, 3);
        EXPECT_FALSE(b->controls.powerSprite->isVisible());
        // When practice opens the skill lesson, the scene stays unlocked. Skipping the power
        // lesson opens the same lesson with the scene locked.
        EXPECT_FALSE(b->state.sceneLocked);
        start = now();
        until(0.25);
        EXPECT_EQ(line(), "Now,Try To Use Skill Attack.");
    }
}

// Runs from the power lesson to the end of the tutorial, using the real skill button and its menu.
TEST_F(BattleTutorialTest, TheEnergyBallEndsTheSkillLessonsForGood) {
    openWith(0, 1, 5);
    until(9);
    standFacing();
    setKi(hero(), 50);
    holdPower();
    ASSERT_EQ(b->state.skillTutorialStep, 3);
    start = now();
    until(7);
    ASSERT_TRUE(b->skills.skillButton->isVisible());

    // The energy ball from the skill menu; at its end the closing lesson.
    standFacing();
    setKi(hero(), 100);
    tap(centreOf(b->skills.skillButton));
    director()->advanceSeconds(0.5);
    ASSERT_TRUE(b->skills.skillMenuOpen());
    tap(centreOf(b->skills.skillAButton));
    // Steps frame by frame and stops at the frame in which the step changes, so the closing lesson
    // is timed from its very start. The limit of 600 frames turns a ball that never ends into a
    // failed ASSERT instead of an endless loop.
    for (int i = 0; i < 600 && b->state.skillTutorialStep == 3; ++i) director()->stepFrame();
    ASSERT_EQ(b->state.skillTutorialStep, 4);
    EXPECT_TRUE(b->state.sceneLocked);
    start = now();
    until(0.45);
    EXPECT_EQ(line(), "Now,You Knowed How To Use Skill.");
    until(4.65);
    // The setting stays 1 until 4.7 s into the closing lesson, so leaving the battle before then
    // brings the skill lessons back. From then on it is 0, with which no skill lesson opens.
    EXPECT_EQ(settings().get(kUserTutUseSkill), 1);
    until(4.75);
    EXPECT_EQ(settings().get(kUserTutUseSkill), 0);
    EXPECT_EQ(b->state.skillTutorialStep, 0);
    EXPECT_FALSE(tutorial().tutorialShade->isVisible());
    // Saving and giving control back are separate moments: the tutorial still counts as running
    // here and ends at 5.2 s.
    EXPECT_TRUE(b->state.tutorialOn);
    until(5.5);
    EXPECT_FALSE(b->state.tutorialOn);
    EXPECT_FALSE(b->state.sceneLocked);
    // The lessons hid, disabled or resized these controls, so each of them has to be back in its
    // normal state for the rest of the battle.
    EXPECT_TRUE(b->hud.pauseButton->isVisible() && b->hud.pauseButton->isEnabled());
    EXPECT_TRUE(b->controls.attackButton->isEnabled());
    EXPECT_TRUE(b->controls.powerSprite->isVisible());
    EXPECT_TRUE(b->controls.defendSprite->isVisible());
    expectScale(b->controls.padBase, 0.7f, 0.7f);
    expectScale(b->controls.defendSprite, 1, 1);
    EXPECT_FALSE(tutorial().skipButton->isEnabled());
    EXPECT_EQ(tutorial().tutorialLabel->getOpacity(), 0);
}

// Each row skips 0.1 s after the button is offered. Skipping the combo lesson changes both steps,
// from 3 and 1 to 4 and 2, because it ends the main lessons and opens the power lesson, and it is
// the only skip that writes the setting.
TEST_F(BattleTutorialTest, SkipLeavesEachLessonForTheNext) {
    struct Case {
        const char* name;
        int lesson, tutorialStep, skillStep;
        double skipAt;
        int nextTutorialStep, nextSkillStep;
        const char* nextLine;  // a moment after the skip
        bool savesBackHome;
    };
    const Case cases[] = {
        {"move", BattleTutorial::LessonMove, 1, 1, 2.6, 2, 1, "And How To Attack Enemy?", false},
        {"attack", BattleTutorial::LessonAttack, 2, 1, 6.3, 3, 1, "Now,How To Use Combo Attack?",
         false},
        {"combo", BattleTutorial::LessonCombo, 3, 1, 0.6, 4, 2, "Now,Use Your Special Skill.",
         true},
        {"power", BattleTutorial::LessonPower, 4, 1, 2.6, 4, 3, "Now,Try To Use Skill Attack.",
         false},
        {"skill", BattleTutorial::LessonSkill, 4, 3, 0.6, 4, 4, "Now,You Knowed How To Use Skill.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAlone(c.lesson, c.tutorialStep, c.skillStep);
        // These starting values differ from what a skip may leave behind: 1 from the saved end
        // step, 7 from a cleared combo count and 20 from a full Ki bar. Each change is therefore
        // visible, and so is each case where nothing should change.
        settings().set(kUserTutorial, 1);
        b->state.comboCount = 7;
        setKi(hero(), 20);
        until(c.skipAt);
        // An ASSERT, since tapping a button that is not offered would make all the checks below
        // meaningless.
        ASSERT_TRUE(skipOffered());
        tap(centreOf(tutorial().skipButton));
        EXPECT_FALSE(tutorial().skipButton->isVisible());
        EXPECT_FALSE(tutorial().skipButton->isEnabled());
        EXPECT_EQ(tutorial().skipButton->getOpacity(), 0);
        EXPECT_EQ(b->state.tutorialStep, c.nextTutorialStep);
        EXPECT_EQ(b->state.skillTutorialStep, c.nextSkillStep);
        EXPECT_TRUE(b->state.sceneLocked);
        EXPECT_FLOAT_EQ(b->state.tutorialTimer, 0);
        EXPECT_EQ(settings().get(kUserTutorial), c.savesBackHome ? TutorialBackHome : 1);
        // Long enough for every following lesson's first line, the latest being the closing
        // lesson's at 0.4 s.
        director()->advanceSeconds(0.45);
        EXPECT_EQ(line(), c.nextLine);
        if (c.lesson == BattleTutorial::LessonAttack || c.lesson == BattleTutorial::LessonCombo) {
            EXPECT_EQ(b->state.comboCount, 0);
        }
        // Skipping the power lesson fills the Ki bar, which stands in for the practice left out;
        // the other skips leave it at 20.
        EXPECT_FLOAT_EQ(kiOf(hero()), c.lesson == BattleTutorial::LessonPower ? 100 : 20);
        if (c.lesson != BattleTutorial::LessonMove) {
            EXPECT_EQ(hero()->getheroActionState(), StateIdle);
        }
    }
}

TEST_F(BattleTutorialTest, OnlySkippingTheMoveLessonStopsTheRestOfIt) {
    // The move lesson's demonstration and its last line never come.
    startAlone(BattleTutorial::LessonMove, 1, 1);
    until(2.6);
    tap(centreOf(tutorial().skipButton));
    // start still belongs to the move lesson, so this is just past 8.7 s, when its last line would
    // have come.
    until(8.75);
    EXPECT_NE(line(), "Now You Try To Move Hero!");
    EXPECT_EQ(tutorial().tipHandMove->getOpacity(), 0);

    // The combo lesson's later lines still come during the power lesson.
    startAlone(BattleTutorial::LessonCombo, 3, 1);
    until(0.6);
    tap(centreOf(tutorial().skipButton));
    until(1);
    EXPECT_EQ(line(), "Now,Use Your Special Skill.");
    // The skip at 0.6 s started the power lesson, whose second line is due at 2.8 s. The combo
    // lesson's own line from 2.2 s still arrives first and overwrites the label.
    until(2.25);
    EXPECT_EQ(line(), "Tap Twice To See Combo Button.");
}

TEST_F(BattleTutorialTest, WhileTheTutorialRunsBlowsCostNothingAndTheEnemyDoesNotThink) {
    openWith(1, 1, 5);
    until(9);
    standFacing();
    setKi(hero(), 10);
    // Read before the first blow, since a blow outside the tutorial could change the gauge.
    const float gauge = hero()->hud.comboBar->getPercentage();
    for (int blow = 0; blow < 4; ++blow) {
        tap(centreOf(b->controls.attackButton));
        director()->advanceSeconds(0.35);
        // A blow carries the attacker forward, so the fighters are put back before the next one.
        standFacing();
    }
    EXPECT_FLOAT_EQ(enemy()->GetHeroHp(), enemy()->GetTotalHeroHp());
    EXPECT_FLOAT_EQ(kiOf(hero()), 10);
    EXPECT_FLOAT_EQ(hero()->hud.comboBar->getPercentage(), gauge);
    // The enemy stands in reach for seconds and never strikes or is given an order.
    director()->advanceSeconds(4);
    EXPECT_FLOAT_EQ(hero()->GetHeroHp(), hero()->GetTotalHeroHp());
    EXPECT_EQ(enemy()->getAIControl(), 0);
}

}  // namespace
}  // namespace battle_test
