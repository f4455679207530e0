// The Experience tab: the level curve, the preview of one unit of a Bean and of a pack, taking a
// unit out, the strict level test, five full slots, and the level-up that writes the hero, the
// counts and the forms its level opens, then settles 1.4 s later.
#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

class ExperienceTest : public DevelopmentTest {
  protected:
    NhanVatLoad* openExp() {
        NhanVatLoad* s = open();
        tap(s->expTab);
        return s;
    }
    // One unit of item k (0 to 5) into the first empty slot, and its pulses run.
    void place(NhanVatLoad* s, int k) {
        tap(s->experience.expItemButtons[k]);
        tap(s->experience.selectButton);
        wait(0.25);
    }
    std::string hero(const char* columns) const {
        return value(std::string("SELECT ") + columns + " FROM DataHero WHERE ID = 1");
    }
};

TEST_F(ExperienceTest, TheCurveSpansEachLevelFromTheStoredSpan) {
    run("UPDATE DataHero SET HeroUpExp = 100 WHERE ID = 1");
    NhanVatLoad* s = open();
    const struct {
        int level;
        float span;
    } cases[] = {{-3, 100}, {1, 100},     {2, 200},   {10, 600},  {11, 100},
                 {12, 940}, {21, 100},    {30, 3100}, {48, 9700}, {55, 19350},
                 {91, 100}, {100, 70100}, {101, 100}, {102, 210}, {500, 210}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(s->experience.getHeroLv(c.level), c.span) << c.level;
}

TEST_F(ExperienceTest, ABeanPreviewsTheNextLevelAndTakingItOutGoesBack) {
    ownExp(3, 0, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    ExperiencePanel& x = s->experience;
    place(s, 0);
    EXPECT_EQ(x.expSlotIds[0], 1);
    EXPECT_EQ(x.expSlotPictures[0]->pictureName(), "beanAlone.png");
    EXPECT_EQ(x.countLabels[0]->getString(), "x2");
    EXPECT_EQ(x.levelGainLabel->getString(), "+220");
    EXPECT_EQ(x.previewLevel, 2);
    EXPECT_EQ(x.previewLevelLabel->getString(), "Level 2");
    EXPECT_EQ(x.expInLevelLabel->getString(), "120");
    EXPECT_EQ(x.spanLabel->getString(), "80");
    EXPECT_EQ(x.totalExpLabel->getString(), "220");
    EXPECT_EQ(x.nextLevelLabel->getString(), "300");
    EXPECT_EQ(x.panelPercentLabel->getString(), "60%");
    EXPECT_TRUE(x.levelUpButton->isEnabled());
    EXPECT_TRUE(x.levelUpArrow->isVisible());
    const HeroPanel& p = s->heroPanel;
    EXPECT_EQ(p.heroLevelLabel->getString(), "Level 2");
    EXPECT_EQ(p.expPercentLabel->getString(), "60%");
    EXPECT_EQ(p.statValues[0]->getString(), "180");
    EXPECT_EQ(p.statIncrements[0]->getString(), "30");
    EXPECT_EQ(p.statIncrements[4]->getString(), "0.25");
    EXPECT_TRUE(p.statArrows[2]->isVisible());
    wait(0.4);
    EXPECT_FLOAT_EQ(x.panelPreviewBar->getPercentage(), 60);
    EXPECT_FLOAT_EQ(p.expBar->getPercentage(), 0);

    tap(x.expSlotButtons[0]);
    EXPECT_TRUE(x.expDropButton->isVisible());
    tap(x.expDropButton);
    wait(0.25);
    EXPECT_EQ(x.expSlotIds[0], 0);
    EXPECT_EQ(x.countLabels[0]->getString(), "x3");
    EXPECT_EQ(x.previewLevel, 1);
    EXPECT_EQ(x.previewLevelLabel->getString(), "Lv.1");
    EXPECT_EQ(p.heroLevelLabel->getString(), "Level 1");
    EXPECT_EQ(p.expPercentLabel->getString(), "0%");
    EXPECT_EQ(p.statValues[0]->getString(), "150");
    EXPECT_FALSE(p.statIncrements[0]->isVisible());
    EXPECT_FALSE(x.levelUpButton->isVisible());
    EXPECT_EQ(value("SELECT Number FROM DataExp WHERE ID = 1"), "3");
}

TEST_F(ExperienceTest, APackReachesLevelFiveAndATotalReachedExactlyStaysOnTheLevel) {
    ownExp(1, 1, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    place(s, 1);
    ExperiencePanel& x = s->experience;
    EXPECT_EQ(x.previewLevel, 5);
    EXPECT_FLOAT_EQ(x.previewTotal, 1200);
    EXPECT_FLOAT_EQ(x.previewSpan, 350);
    EXPECT_EQ(x.panelPercentLabel->getString(), "14%");
    EXPECT_EQ(x.nextLevelLabel->getString(), "1.20K");

    run("UPDATE DataHero SET HeroExp = 80 WHERE ID = 1");
    eng::testing::resetWorld();
    s = openExp();
    place(s, 0);
    EXPECT_EQ(s->experience.previewLevel, 2);  // 300 of 300: still level 2
    EXPECT_EQ(s->experience.panelPercentLabel->getString(), "100%");
}

TEST_F(ExperienceTest, FiveSlotsTakeFiveUnitsAndTheSameItemMayFillSeveral) {
    ownExp(9, 0, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    for (int i = 0; i < 6; ++i) place(s, 0);
    ExperiencePanel& x = s->experience;
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(x.expSlotIds[slot], 1);
    EXPECT_EQ(x.countLabels[0]->getString(), "x4");
    EXPECT_EQ(x.slotExpTotal, 1100);
    tap(x.levelUpButton);
    EXPECT_EQ(value("SELECT Number FROM DataExp WHERE ID = 1"), "4");
    EXPECT_EQ(hero("HeroExp"), "1100.0");
}

TEST_F(ExperienceTest, TheLevelUpWritesTheHeroTheCountsAndTheFormsItsLevelOpens) {
    ownExp(0, 0, 0, 0, 0, 2);
    NhanVatLoad* s = openExp();
    place(s, 5);
    ExperiencePanel& x = s->experience;
    EXPECT_EQ(x.previewLevel, 48);
    EXPECT_FLOAT_EQ(x.previewSpan, 9700);
    tap(x.levelUpButton);
    EXPECT_EQ(hero("HeroLv || '/' || HeroExp || '/' || HeroUpExp || '/' || CAST(Atk AS INT)"),
              "48/150000.0/9700.0/" + std::to_string(150 + 47 * 30));
    EXPECT_EQ(value("SELECT Number FROM DataExp WHERE ID = 6"), "1");
    EXPECT_EQ(x.expCounts[5], 1);
    // Level 48 opens the first form only: the rows before the upper forms are not at level 10.
    EXPECT_EQ(value("SELECT Unlock FROM DataSkill WHERE SkillName = 'Super Hero'"), "No");
    EXPECT_EQ(value("SELECT Unlock FROM DataSkill WHERE SkillName = 'Super God'"), "Yes");

    // Before the settle a tab shows the committed hero, and a unit counts from it.
    wait(0.5);
    EXPECT_TRUE(x.levelUpButton->isVisible());
    tap(s->generalTab);
    EXPECT_EQ(s->heroPanel.heroLevelLabel->getString(), "Level 48");
    tap(s->expTab);
    place(s, 5);
    EXPECT_EQ(x.previewLevel, 55);  // the stored span is now 9700
    // Its picture stays in the slot once the spent unit's flourish there is over.
    wait(1);
    EXPECT_FLOAT_EQ(x.expSlotPictures[0]->getScaleX(), eng::designScale(0.83f, 0.83f).x);
    tap(x.levelUpButton);
    EXPECT_EQ(hero("HeroLv || '/' || HeroExp"), "55/300000.0");

    // The opened form is listed among the open skills without a new visit.
    tap(s->skillsTab);
    const SkillPanel::SkillRow& form = s->skillPanel.skillRows.at(2);
    EXPECT_EQ(form.nameLabel->getString(), "Super Hero");
    EXPECT_FALSE(form.lockMark->isVisible());
    EXPECT_TRUE(form.upgradeButton->isVisible());
}

TEST_F(ExperienceTest, OneAndAHalfSecondsAfterTheLevelUpThePanelShowsTheStoredHero) {
    ownExp(1, 0, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    place(s, 0);
    ExperiencePanel& x = s->experience;
    tap(x.levelUpButton);
    wait(1.3);
    EXPECT_TRUE(x.levelUpButton->isVisible());
    EXPECT_TRUE(s->heroPanel.statIncrements[0]->isVisible());
    wait(0.2);
    EXPECT_FALSE(x.levelUpButton->isVisible());
    EXPECT_FALSE(x.levelUpButton->isEnabled());
    EXPECT_FALSE(s->heroPanel.statIncrements[0]->isVisible());
    EXPECT_FALSE(x.spanLabel->isVisible());
    EXPECT_EQ(s->heroPanel.heroLevelLabel->getString(), "Level 2");
    EXPECT_EQ(s->heroPanel.expPercentLabel->getString(), "60%");
    wait(0.4);
    EXPECT_FLOAT_EQ(s->heroPanel.expBar->getPercentage(), 60);
    EXPECT_EQ(x.slotExpTotal, 0);
    EXPECT_EQ(x.previewLevel, 2);

    // The General tab taken before the settle keeps the preview of the item it shows.
    ownExp(1, 0, 0, 0, 0, 0);
    eng::testing::resetWorld();
    s = openExp();
    place(s, 0);
    tap(s->experience.levelUpButton);
    wait(0.5);
    tap(s->generalTab);
    ASSERT_TRUE(s->heroPanel.statIncrements[0]->isVisible());
    const std::string gain = s->heroPanel.statIncrements[0]->getString();
    wait(1.2);
    EXPECT_TRUE(s->heroPanel.statIncrements[0]->isVisible());
    EXPECT_EQ(s->heroPanel.statIncrements[0]->getString(), gain);
}

// The screen then shows the default record, whose ID is the first hero's: committing it would
// write that record over the first hero's row.
TEST_F(ExperienceTest, ForACurrentHeroWithoutARowTheLevelUpSpendsAndWritesNothing) {
    settings().set(kUserLastHero, "Nobody");
    ownExp(1, 0, 0, 0, 0, 0);
    const char* columns = "HeroLv || '/' || Atk || '/' || HeroExp";
    const std::string stored = hero(columns);
    NhanVatLoad* s = openExp();
    place(s, 0);
    tap(s->experience.levelUpButton);
    EXPECT_EQ(hero(columns), stored);
    EXPECT_EQ(value("SELECT Number FROM DataExp WHERE ID = 1"), "1");
    EXPECT_EQ(s->experience.expSlotIds[0], 1);
}

TEST_F(ExperienceTest, ARecordWhoseSpansAreNotPositiveStillLevelsInStepsOfAHundred) {
    run("UPDATE DataHero SET HeroUpExp = -1000, HeroTotalExp = 100 WHERE ID = 1");
    ownExp(1, 0, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    EXPECT_EQ(s->experience.panelPercentLabel->getString(), "0%");
    place(s, 0);
    // Level 2 and 3 would span 100 - 1000 + 50 L: each counts as 100 instead.
    EXPECT_EQ(s->experience.previewLevel, 3);
    EXPECT_FLOAT_EQ(s->experience.previewTotal, 300);
}

TEST_F(ExperienceTest, AnExperienceAFloatCannotCountOnEndsTheLevelClimb) {
    run("UPDATE DataHero SET HeroExp = 1e30, Atk = 1e30 WHERE ID = 1");
    ownExp(1, 0, 0, 0, 0, 0);
    NhanVatLoad* s = openExp();
    EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "2147483647");
    place(s, 0);
    EXPECT_GT(s->experience.previewLevel, 1);

    // Units whose experience sums past the int range count in full.
    run("UPDATE DataHero SET HeroExp = 0, HeroUpExp = 1e6, HeroTotalExp = 1e6 WHERE ID = 1");
    run("UPDATE DataExp SET ExpNumber = 2000000000 WHERE ID = 1");
    ownExp(2, 0, 0, 0, 0, 0);
    eng::testing::resetWorld();
    s = openExp();
    place(s, 0);
    place(s, 0);
    EXPECT_EQ(s->experience.slotExpTotal, 4000000000LL);
    tap(s->experience.levelUpButton);
    EXPECT_EQ(hero("HeroExp"), "4000000000.0");
}

}  // namespace
