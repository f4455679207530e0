// The battle's experience: the level curve, the climb with its exact hit and its damaged records,
// the record kept with the battle's result and its statistics, the row's bar and texts moved on
// at the reveal's end step to the same level and share, a close before that step, and the forms
// that open by level.
#include <limits>

#include "KetThuc/LevelCurve.h"
#include "tests/game/KetThuc/ResultsFixture.h"

namespace {

using results_test::ResultsTest;

// getHeroLv takes the span of the current level and the level itself, and returns the span of the
// level that follows.
TEST(BattleLevelCurve, EachBandGrowsByItsStepAndRestartsAtAHundred) {
    struct Case {
        float span;
        int level;
        float next;
    };
    // Levels 11, 61 and 151 give 100 whatever span comes in, even 7777, and so do levels 1, 0 and
    // -3. Inside a band the span grows: at level 2 by 100 and at level 10 by 500, which is 50
    // times the level, and at level 150 by 255000, 1700 times the level.
    const Case cases[] = {
        {100, 1, 100},   {100, 2, 200},      {500, 10, 1000},    {999, 11, 100},
        {100, 12, 940},  {100, 22, 2300},    {100, 150, 255100}, {7777, 151, 100},
        {100, 152, 210}, {1000, 200, 2100},  {5, 0, 100},        {5, -3, 100},
        {100, 61, 100},  {100, 142, 241500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(KetThuc::getHeroLv(c.span, c.level), c.next);
    }
}

// climbLevels returns the levels gained and moves span, total and level on in place. The total is
// the experience at which the current level ends.
TEST(BattleLevelCurve, TheClimbCountsAnExactHitAndEndsOnDamagedRecords) {
    struct Case {
        const char* what;
        float exp, span, total;
        int level;
        int gained, endLevel;
        float endSpan, endTotal;
    };
    const float big = std::numeric_limits<float>::max();
    const int top = std::numeric_limits<int>::max();
    // The first case step by step: 250 reaches 100, so level 2 has span 100 and total 200. It
    // reaches 200 as well, so level 3 has span 200 and total 400, where the climb stops. The last
    // three cases would loop without end or overflow the level, so each must stop with nothing
    // changed.
    const Case cases[] = {
        {"250 from level 1 climbs two levels", 250, 100, 100, 1, 2, 3, 200, 400},
        {"reaching the total exactly is a level-up", 100, 100, 100, 1, 1, 2, 100, 200},
        {"just short of it is not", 99.9f, 100, 100, 1, 0, 1, 100, 100},
        {"a span that shrinks the total ends the climb", 50, -1e9f, 0, 5, 0, 5, -1e9f, 0},
        {"a total too large to grow ends it", big, 100, big, 5, 0, 5, 100, big},
        {"the last level ends it", 1e9f, 100, 0, top, 0, top, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const and the climb writes to its arguments, so it gets copies.
        float span = c.span, total = c.total;
        int level = c.level;
        EXPECT_EQ(climbLevels(c.exp, span, total, level), c.gained);
        EXPECT_EQ(level, c.endLevel);
        EXPECT_FLOAT_EQ(span, c.endSpan);
        EXPECT_FLOAT_EQ(total, c.endTotal);
    }
    // The parts of the map's level behave like whole-number divisions: for 9 the quarter is 2, the
    // half 4 and two thirds 6. That is why 2 earns 20 and 1 earns 10, 5 falls in the lower middle,
    // and 6 is back at a third. A map level of 0 pays the third too.
    EXPECT_EQ(consolationExp(1, 0, 100), 33);
    EXPECT_EQ(consolationExp(2, 9, 100), 20);  // a quarter to a half of the map's level
    EXPECT_EQ(consolationExp(5, 9, 100), 10);  // between half and two thirds: less
    EXPECT_EQ(consolationExp(1, 9, 100), 10);  // below a quarter
    EXPECT_EQ(consolationExp(6, 9, 100), 33);
}

TEST_F(ResultsTest, TheExperienceIsKeptWithTheResultAndTheEndStepMovesTheRowToTheSavedLevel) {
    // Survival pays its score: 250 takes level 1 to level 3 with a quarter of level 3 earned.
    KetThuc* scene = open(6, 250);
    // The record is read before any of the reveal has run, so the experience must have been
    // written when the screen opened.
    const DataHero zivir = hero("Zivir");
    EXPECT_EQ(zivir.HeroExp, 250);
    EXPECT_EQ(zivir.HeroLv, 3);
    EXPECT_EQ(zivir.HeroUpExp, 200);
    EXPECT_EQ(zivir.HeroTotalExp, 400);
    // Two levels gained add the growth twice: 150 + 60, 2000 + 800 and 1.1 + 0.5.
    EXPECT_FLOAT_EQ(zivir.Atk, 150 + 2 * 30);
    EXPECT_FLOAT_EQ(zivir.Hp, 2000 + 2 * 400);
    EXPECT_FLOAT_EQ(zivir.Crit, 1.1f + 2 * 0.25f);
    // The row shows where the hero stood until the end step.
    runTo(1.28);
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.1");
    EXPECT_EQ(scene->expPercentLabel[0]->getString(), "0%");
    EXPECT_FLOAT_EQ(scene->expBar[0]->getPercentage(), 0);
    EXPECT_FLOAT_EQ(scene->levelUpMark[0]->getPercentage(), 0);
    runTo(1.32);
    EXPECT_EQ(scene->levelUpMark[0]->getOpacity(), 255);
    // Level 3 runs from 200 to 400, so 250 stands 50 into a span of 200, a quarter. The text jumps
    // to this final share at once, while the bar is still filling.
    EXPECT_EQ(scene->expPercentLabel[0]->getString(), "25%");
    // Two fills of 0.4 s, then 0.7 s to the final share.
    runTo(1.75);
    // The end step falls at about 1.3 s, so the first fill ends near 1.7 s, the second near 2.1 s
    // and the last part near 2.8 s. Each check sits a little after one of these.
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.2");
    runTo(2.2);
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.3");
    runTo(2.95);
    EXPECT_FLOAT_EQ(scene->expBar[0]->getPercentage(), 25);
    EXPECT_FLOAT_EQ(scene->levelUpMark[0]->getPercentage(), 100);
    const eng::Label* level = scene->levelLabel[0];
    // The mark is placed by the width of the level text as it now stands, so it has to be moved
    // when the text changes.
    EXPECT_FLOAT_EQ(scene->levelUpMark[0]->getPositionX(),
                    level->getPositionX() + level->getContentSize().width + eng::designX(30));
}

TEST_F(ResultsTest, AHeroWithoutGainKeepsItsRowAndTheArenaPaysNoExperience) {
    KetThuc* scene = open(7, 7, {0, 0});
    runTo(2.5);
    EXPECT_EQ(hero("Zivir").HeroExp, 0);
    EXPECT_EQ(scene->expPercentLabel[0]->getString(), "0%");
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.1");
}

TEST_F(ResultsTest, AClosedScreenStillPaysItsExperienceOnce) {
    KetThuc* scene = open(1, 3, {0, 0});
    runTo(0.3);
    tap(scene->closeButton);
    EXPECT_EQ(sceneClass(), "CotTruyen");
    // The close comes well before the end step, yet the sum is 100: neither lost nor paid a second
    // time on leaving. Exactly 100 also completes level 1.
    EXPECT_EQ(hero("Zivir").HeroExp, 100);
    EXPECT_EQ(hero("Zivir").HeroLv, 2);
}

struct FormCase {
    const char* what;
    int level;
    int formSkillLevels[3];
    // The Unlock column reads the other way round from its name: "Yes" means the form is still
    // shut, "No" that it is open.
    const char* formLocks[3];
    const char* after[3];
    // True where the first form opens. The second form opening alone changes its lock without a
    // notice.
    bool newSkill;
};

// Two conditions meet here: the hero's level and the training of the form before, which must have
// reached skill level 10. A 9 keeps the next form shut even at level 25. One win can open two
// forms, as the case at level 35 shows.
TEST_F(ResultsTest, FormsOpenByLevelEachAfterTheFormBeforeIsTrained) {
    const FormCase cases[] = {
        {"level 10 opens the first form",
         10,
         {1, 1, 1},
         {"Yes", "Yes", "Yes"},
         {"No", "Yes", "Yes"},
         true},
        {"level 25 with the first form trained opens the second, quietly",
         25,
         {10, 1, 1},
         {"No", "Yes", "Yes"},
         {"No", "No", "Yes"},
         false},
        {"an untrained first form keeps the second shut",
         25,
         {9, 1, 1},
         {"No", "Yes", "Yes"},
         {"No", "Yes", "Yes"},
         false},
        {"level 35: the first and second open, the third waits for training",
         35,
         {10, 1, 1},
         {"Yes", "Yes", "Yes"},
         {"No", "No", "Yes"},
         true},
        {"every form open: nothing new",
         40,
         {10, 10, 10},
         {"No", "No", "No"},
         {"No", "No", "No"},
         false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs SetUp once for the whole test, so the loop repeats it and TearDown by
        // hand. No case then sees the rows that the one before changed.
        SetUp();
        // A total of 1000000 is far beyond what the win pays, so the level stays where the case
        // puts it.
        sql("UPDATE DataHero SET HeroLv = " + std::to_string(c.level) +
            ", HeroTotalExp = 1000000, HeroUpExp = 100 WHERE HeroName = 'Zivir'");
        // The three forms are the skills with the IDs 5 to 7. Read back as a list counted from 0,
        // they stand at 4 to 6.
        for (int f = 0; f < 3; ++f)
            sql("UPDATE DataSkill SET SkillLv = " + std::to_string(c.formSkillLevels[f]) +
                ", Unlock = '" + c.formLocks[f] + "' WHERE ID = " + std::to_string(5 + f));
        KetThuc* scene = open(1, 3, {0, 0});
        runTo(1.35);
        const std::vector<DataSkill> skills = read(&DuLieu::GetDataSkill);
        for (int f = 0; f < 3; ++f) EXPECT_EQ(skills[4 + f].Unlock, c.after[f]) << f;
        EXPECT_EQ(scene->newSkillUnlocked, c.newSkill);
        runTo(2.2);
        EXPECT_EQ(scene->notice.notifyText1->isVisible(), c.newSkill);
        if (c.newSkill) {
            EXPECT_EQ(scene->notice.notifyText1->getString(), "Your Hero Have New Skill.");
            EXPECT_GT(scene->newSkillLabel[0]->getOpacity(), 0);
        }
        TearDown();
    }
}

// At level 12 the first form's level is reached and its lock is still on, so it is the mode that
// keeps it shut.
TEST_F(ResultsTest, SurvivalAndTheArenaNeverOpenAForm) {
    sql("UPDATE DataHero SET HeroLv = 12, HeroTotalExp = 1000000 WHERE HeroName = 'Zivir'");
    for (int mode : {6, 7}) {
        SCOPED_TRACE(mode);
        KetThuc* scene = open(mode, 7, {0, 0});
        runTo(1.4);
        EXPECT_FALSE(scene->newSkillUnlocked);
        EXPECT_EQ(read(&DuLieu::GetDataSkill)[4].Unlock, "Yes");
    }
}

}  // namespace
