// The three tutorials step by step: the main tutorial's slots presentation, glove, equip and
// paid upgrade, and its two dead ends; the skill tutorial's free upgrade; the experience
// tutorial's pick, select and level-up, also when the database cannot be opened.
#include <filesystem>

#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

// Plays the three tutorials as a player would, each started by a setting written before the screen
// is built: 6 for the main one, 1 for the skill and experience ones. Time is advanced to just
// before or after a scripted moment, then the texts, the hand, the frames and the button copy are
// checked, together with which real buttons take taps. A finished tutorial writes 0 to its
// setting, hides the overlay and gives the buttons back. The dead ends are checked for the same
// release, so that no player is left behind disabled buttons.
class TutorialTest : public DevelopmentTest {
  protected:
    static eng::Vec2 at(const eng::Node* n) { return n->getPosition(); }
    // Positions are expected in design units and converted by the engine, so that they can be
    // compared with what a node reports.
    static eng::Vec2 design(float x, float y) { return eng::designPoint(x, y); }
    // The glove slot is offered 4.5 s into the presentation, which starts 0.6 s after building.
    NhanVatLoad* openAtGloveStep() {
        settings().set(kUserTutorial, 6);
        NhanVatLoad* s = open(false);
        // The glove slot is offered at 0.6 + 4.5 = 5.1 s, so 5.2 leaves a margin of 0.1 s.
        runTo(5.2);
        return s;
    }
    // Needs a tutorial that was built, as it reads the overlay's nodes. A tutorial skipped at the
    // start is checked with built() instead.
    static void expectOverlayGone(NhanVatLoad* s) {
        const Tutorial& t = s->tutorial;
        EXPECT_FALSE(t.hand->isVisible());
        EXPECT_FALSE(t.buttonCopy->isVisible());
        EXPECT_FALSE(t.messageLabel->isVisible());
        EXPECT_FALSE(t.textStrip->isVisible());
        EXPECT_FALSE(s->shade->isVisible());
        EXPECT_TRUE(s->closeButton->isEnabled());
    }
};

TEST_F(TutorialTest, TheMainTutorialPresentsTheSlotsThenLeadsToAGloveAndItsUpgrade) {
    settings().set(kUserTutorial, 6);
    NhanVatLoad* s = open(false);
    const Tutorial& t = s->tutorial;
    // 0.55 and 0.65 lie on both sides of the start at 0.6 s. From then on the close button and the
    // tabs are off, so the player cannot leave in the middle.
    runTo(0.55);
    EXPECT_FALSE(t.built());
    runTo(0.65);
    ASSERT_TRUE(t.built());
    EXPECT_FALSE(s->closeButton->isEnabled());
    EXPECT_FALSE(s->generalTab->isEnabled());
    EXPECT_TRUE(s->shade->isVisible());
    runTo(0.85);
    EXPECT_EQ(t.messageLabel->getString(), "Your Hero Have 6 Slots Item");
    EXPECT_EQ(at(t.hand), design(240, 130));
    EXPECT_EQ(at(t.firstFrame), design(220, 145));
    runTo(1.85);
    // One second later the hand and the frame have both moved 130 units to the right, from 240 to
    // 370 and from 220 to 350, and so keep their distance.
    EXPECT_EQ(at(t.hand), design(370, 130));
    EXPECT_EQ(at(t.firstFrame), design(350, 145));
    runTo(4.65);
    EXPECT_EQ(at(t.firstFrame), design(480, 20));
    // The frame has reached its last place, but the step is still 6 and the glove slot still
    // refuses taps until the offer at 5.1 s.
    EXPECT_EQ(s->tutorialStep, 6);
    EXPECT_FALSE(s->equipment.slotButtons[0]->isEnabled());
    runTo(5.15);
    EXPECT_EQ(s->tutorialStep, 7);
    EXPECT_EQ(t.messageLabel->getString(), "Tap Here To Select Items.");
    // Only the slot the tutorial points at is enabled; the one beside it stays off to keep the
    // player on the path.
    EXPECT_TRUE(s->equipment.slotButtons[0]->isEnabled());
    EXPECT_FALSE(s->equipment.slotButtons[1]->isEnabled());
    // The screen's own step has moved on to 7 while the stored setting keeps 6; it is cleared only
    // when the tutorial ends.
    EXPECT_EQ(settings().get(kUserTutorial), 6);

    tap(s->equipment.slotButtons[0]);
    // The copy is only a picture laid over the shade. The tap goes to the real button, which must
    // therefore be enabled at the same time.
    EXPECT_TRUE(t.buttonCopy->isVisible());
    EXPECT_EQ(t.buttonCopy->pictureName(), "bt_select.png");
    EXPECT_EQ(at(t.buttonCopy), design(-220, -125));
    EXPECT_TRUE(t.secondFrame->isVisible());
    EXPECT_EQ(at(t.hand), design(-200, -165));
    EXPECT_TRUE(s->equipment.equipButtons[0]->isEnabled());
    EXPECT_FALSE(s->equipment.slotButtons[1]->isEnabled());

    tapEntry(s->equipment.equipButtons[0]);
    EXPECT_EQ(s->tutorialStep, 8);
    EXPECT_EQ(value("SELECT Used FROM DataItem WHERE ID = 1"), "Yes");
    wait(0.3);
    EXPECT_EQ(t.messageLabel->getString(), "Tap Here To Upgrade Item.");
    EXPECT_EQ(t.buttonCopy->pictureName(), "bt_blank.png");
    EXPECT_EQ(at(t.buttonCopy), design(-100, -18));
    EXPECT_TRUE(s->equipment.upgradeButton->isEnabled());
    // The caption is lifted to 1010 for this step and has to return to 120 when the tutorial ends.
    EXPECT_EQ(s->equipment.upgradeCaption->getLocalZOrder(), 1010);
    EXPECT_FALSE(s->closeButton->isEnabled());

    // The upgrade takes two taps. Unlike the skill tutorial's, it is paid: 5000 - 112 = 4888
    // honors.
    tap(s->equipment.upgradeButton);
    tap(s->equipment.upgradeButton);
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    EXPECT_EQ(s->tutorialStep, 0);
    EXPECT_EQ(settings().get(kUserHonors), 5000 - 112);
    EXPECT_EQ(s->equipment.upgradeCaption->getLocalZOrder(), 120);
    expectOverlayGone(s);
    // The shade keeps its tutorial darkness for later notices.
    EXPECT_EQ(s->shade->getOpacity(), 120);
}

// With an empty bag the setting is cleared while the screen opens and the overlay is never built,
// so the tabs work at once.
TEST_F(TutorialTest, WithNothingToWearTheMainTutorialIsSkippedAndEnded) {
    run("DELETE FROM DataItem");
    settings().set(kUserTutorial, 6);
    NhanVatLoad* s = open();
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    EXPECT_FALSE(s->tutorial.built());
    EXPECT_TRUE(s->generalTab->isEnabled());
}

TEST_F(TutorialTest, AGloveAlreadyWornOrNoGloveToWearEndsTheMainTutorialCleanly) {
    // A worn item is recorded twice, on its own row and as the hero's GloveID, so both are set
    // together to give a consistent start.
    run("UPDATE DataItem SET Used = 'Yes', HeroUsed = 'Zivir' WHERE ID = 1");
    run("UPDATE DataHero SET GloveID = 1 WHERE ID = 1");
    NhanVatLoad* s = openAtGloveStep();
    // The drop button has lain over the worn glove's slot since the intro: a tap there takes the
    // glove off and the tutorial goes on.
    tap(s->equipment.slotButtons[0]);
    EXPECT_EQ(value("SELECT GloveID FROM DataHero WHERE ID = 1"), "0");
    EXPECT_EQ(s->tutorialStep, 7);
    // The slot's own handler with the glove still worn has nothing to point at.
    run("UPDATE DataItem SET Used = 'Yes', HeroUsed = 'Zivir' WHERE ID = 1");
    run("UPDATE DataHero SET GloveID = 1 WHERE ID = 1");
    eng::testing::resetWorld();
    s = openAtGloveStep();
    // Called directly, since a tap at this place would land on the drop button and take the glove
    // off.
    s->equipment.glovesClick();
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    expectOverlayGone(s);
    EXPECT_TRUE(s->skillsTab->isEnabled());

    run("DELETE FROM DataItem");
    run("UPDATE DataHero SET GloveID = 0 WHERE ID = 1");
    // The armor is something to wear, so the tutorial is not skipped at the start; the dead end
    // comes only when the glove slot finds no glove to list.
    addItem("Armor", 1, "White");
    eng::testing::resetWorld();
    s = openAtGloveStep();
    ASSERT_EQ(s->tutorialStep, 7);
    tap(s->equipment.slotButtons[0]);
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    expectOverlayGone(s);
    // The other slots must come back too, not just the close button.
    EXPECT_TRUE(s->equipment.slotButtons[1]->isEnabled());
}

// Equipping would normally lead to the step that points at the upgrade button. A glove at level 15
// has no upgrade left, so the tutorial ends there and releases the screen.
TEST_F(TutorialTest, AGloveWornAtItsCapEndsTheMainTutorialInsteadOfPointingAtNoUpgrade) {
    // The capped glove is listed first; another glove keeps the list from coming out empty.
    run("DELETE FROM DataItem");
    addItem("Glove", 1, "Green", 15);
    addItem("Glove", 1, "White");
    NhanVatLoad* s = openAtGloveStep();
    tap(s->equipment.slotButtons[0]);
    tapEntry(s->equipment.equipButtons[0]);
    wait(0.3);
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    EXPECT_EQ(s->tutorialStep, 0);
    expectOverlayGone(s);
    EXPECT_TRUE(s->skillsTab->isEnabled());
}

// Wearing the bag's only glove leaves the glove list empty, which ends the tutorial while the list
// is built anew: the buttons it enables are the new list's, not the old ones just removed (found
// by the random player: a use after free).
TEST_F(TutorialTest, WearingTheOnlyGloveEndsTheMainTutorialOnTheListBuiltAnew) {
    run("DELETE FROM DataItem WHERE ID = 2");
    NhanVatLoad* s = openAtGloveStep();
    tap(s->equipment.slotButtons[0]);
    tapEntry(s->equipment.equipButtons[0]);
    EXPECT_EQ(value("SELECT Used FROM DataItem WHERE ID = 1"), "Yes");
    EXPECT_EQ(settings().get(kUserTutorial), 0);
    EXPECT_EQ(s->tutorialStep, 0);
    expectOverlayGone(s);
    ASSERT_FALSE(s->equipment.entryButtons.empty());
    EXPECT_FALSE(s->equipment.entryButtons[0]->isEnabled());
    // A parent shows that the entry hangs in the list on screen and is not one of those just
    // removed.
    EXPECT_NE(s->equipment.entryButtons[0]->getParent(), nullptr);
}

TEST_F(TutorialTest, TheSkillTutorialPointsAtAnUpgradeThatItGivesForFree) {
    settings().set(kUserTutSkill, 1);
    NhanVatLoad* s = open();
    const Tutorial& t = s->tutorial;
    ASSERT_TRUE(t.built());
    // The overlay is built with the screen, but its texts wait until the Skills tab is tapped.
    EXPECT_FALSE(t.messageLabel->isVisible());
    tap(s->skillsTab);
    EXPECT_FALSE(s->closeButton->isEnabled());
    EXPECT_FALSE(s->generalTab->isEnabled());
    wait(0.25);
    EXPECT_EQ(t.messageLabel->getString(), "Upgrade Skill Hero To Easy Defeat Enemy.");
    // The second text follows the first after about two seconds and is the one that points at a
    // button, with a copy of its picture and the hand.
    wait(2);
    EXPECT_EQ(t.messageLabel->getString(), "Tap Here To Upgrade Hero Skill.");
    EXPECT_EQ(t.buttonCopy->pictureName(), "bt_upgrade.png");
    EXPECT_EQ(at(t.buttonCopy), design(440, 180));
    EXPECT_EQ(at(t.hand), design(460, 140));

    SkillPanel::SkillRow& row = s->skillPanel.skillRows[0];
    // The first tap moves to step 2 and shows the price on the overlay's own label; the setting
    // stays 1 until the upgrade is done.
    tap(row.upgradeButton);
    EXPECT_EQ(s->tutSkillStep, 2);
    EXPECT_EQ(settings().get(kUserTutSkill), 1);
    EXPECT_EQ(t.tutorialPriceLabel->getString(), "100");
    EXPECT_EQ(at(t.tutorialPriceLabel), design(435, 176));
    EXPECT_TRUE(t.tutorialHonorsIcon->isVisible());
    tap(row.priceButton);
    // The price of 100 is shown but not taken: honors stay at 5000 while the level rises to 2.
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(value("SELECT SkillLv FROM DataSkill WHERE SkillName = 'Sorenko'"), "2");
    EXPECT_EQ(settings().get(kUserTutSkill), 0);
    expectOverlayGone(s);
    EXPECT_TRUE(s->generalTab->isEnabled());
    EXPECT_TRUE(s->expTab->isEnabled());
    EXPECT_TRUE(s->inventoryTab->isEnabled());

    // Free, but only for honors above the price.
    settings().set(kUserTutSkill, 1);
    // Honors equal to the price are refused here as in an ordinary upgrade, and the setting stays
    // 1, so the tutorial is not used up.
    settings().set(kUserHonors, 100);
    eng::testing::resetWorld();
    s = open();
    tap(s->skillsTab);
    tap(s->skillPanel.skillRows[0].upgradeButton);
    tap(s->skillPanel.skillRows[0].priceButton);
    EXPECT_TRUE(s->honorsShortNotice);
    EXPECT_EQ(settings().get(kUserTutSkill), 1);
}

// Unlike the main tutorial, which clears its setting when there is nothing to wear, this one keeps
// its 1 and leaves the buttons free.
TEST_F(TutorialTest, WithNoSkillToUpgradeTheSkillTutorialWaitsForALaterVisit) {
    // Every skill maxed, then no skill at all.
    const char* fixtures[] = {"UPDATE DataSkill SET SkillLv = 10 WHERE HeroUsed = 'Zivir'",
                              "DELETE FROM DataSkill WHERE HeroUsed = 'Zivir'"};
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        run(fixture);
        settings().set(kUserTutSkill, 1);
        eng::testing::resetWorld();
        NhanVatLoad* s = open();
        tap(s->skillsTab);
        // Longer than the 2.25 s after which the pointing text shows in the ordinary run, so a
        // late start of the overlay would be caught.
        wait(2.5);
        EXPECT_FALSE(s->shade->isVisible());
        EXPECT_FALSE(s->tutorial.hand->isVisible());
        EXPECT_TRUE(s->closeButton->isEnabled());
        EXPECT_TRUE(s->generalTab->isEnabled());
        EXPECT_EQ(settings().get(kUserTutSkill), 1);
    }
}

TEST_F(TutorialTest, TheExperienceTutorialLeadsFromTheBeanToTheLevelUp) {
    settings().set(kUserTutExp, 1);
    ownExp(2, 1, 0, 0, 0, 0);
    NhanVatLoad* s = open();
    const Tutorial& t = s->tutorial;
    ExperiencePanel& x = s->experience;
    tap(s->expTab);
    EXPECT_EQ(at(t.textStrip), design(0, -320));
    EXPECT_FALSE(s->skillsTab->isEnabled());
    // Nothing can be picked until the text that points at the bean has come.
    EXPECT_FALSE(x.expItemButtons[0]->isEnabled());
    wait(2.25);
    EXPECT_EQ(t.messageLabel->getString(), "Select Item Exp To Upgrade.");
    EXPECT_EQ(t.buttonCopy->pictureName(), "beanAlone.png");
    // The count is raised to 1050 while the copy of the bean is up, and goes back to 600 as soon
    // as the bean is tapped.
    EXPECT_EQ(x.countLabels[0]->getLocalZOrder(), 1050);
    EXPECT_TRUE(x.expItemButtons[0]->isEnabled());
    EXPECT_FALSE(x.expItemButtons[1]->isEnabled());

    tap(x.expItemButtons[0]);
    // Each tap hands over to one next button: the bean switches off as the select button comes on,
    // so it cannot be picked twice here.
    EXPECT_TRUE(x.selectButton->isEnabled());
    EXPECT_EQ(x.countLabels[0]->getLocalZOrder(), 600);
    EXPECT_EQ(t.buttonCopy->pictureName(), "bt_select.png");
    EXPECT_FALSE(x.expItemButtons[0]->isEnabled());

    tap(x.selectButton);
    EXPECT_EQ(s->tutExpStep, 2);
    // The picked item now lies in the first slot under its id 1, ready for the level-up.
    EXPECT_EQ(x.expSlotIds[0], 1);
    wait(0.45);
    EXPECT_TRUE(x.levelUpButton->isEnabled());
    EXPECT_EQ(t.buttonCopy->pictureName(), "bt_upgrade.png");
    EXPECT_EQ(at(t.buttonCopy), design(450, -40));
    EXPECT_EQ(at(t.hand), design(470, -70));

    tap(x.levelUpButton);
    EXPECT_EQ(settings().get(kUserTutExp), 0);
    EXPECT_EQ(value("SELECT HeroLv FROM DataHero WHERE ID = 1"), "2");
    expectOverlayGone(s);
    EXPECT_TRUE(s->skillsTab->isEnabled());
    EXPECT_TRUE(s->generalTab->isEnabled());
}

TEST_F(TutorialTest, TheLevelUpEndsTheExperienceTutorialAlsoWithoutTheDatabase) {
    settings().set(kUserTutExp, 1);
    NhanVatLoad* s = open();
    tap(s->expTab);
    wait(2.25);
    tap(s->experience.expItemButtons[0]);
    tap(s->experience.selectButton);
    wait(0.45);
    // Removed only after the item was picked and selected, so that the level-up is the one step
    // that fails. The tutorial must end all the same, or the player would stay behind disabled
    // tabs.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(s->experience.levelUpButton);
    EXPECT_EQ(settings().get(kUserTutExp), 0);
    EXPECT_EQ(s->experience.expSlotIds[0], 1);  // nothing committed
    expectOverlayGone(s);
}

}  // namespace
