// The Skills tab: the seeded hero's rows and their texts, paid and refused upgrades, the chain
// that opens the next energy skill, the forms by hero level, the level-10 rule of the upper
// forms, and the gem unlock of content the seed does not have.
#include <filesystem>

#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

// Drives the Skills tab through the whole screen and checks each action in up to three places: the
// widgets of the row, the DataSkill table read back with SQL, and the stored settings. A test
// first edits the tables or settings, then builds the screen with openSkills and taps its buttons.
// Edits made after a screen was built are followed by resetWorld and a second opening, which also
// replaces the screen pointer. Prices and limits are worked from the fixture's 5000 honors and 500
// gems.
class SkillsTest : public DevelopmentTest {
  protected:
    NhanVatLoad* openSkills() {
        NhanVatLoad* s = open();
        tap(s->skillsTab);
        return s;
    }
    // Scrolls row i to the middle of the list so that its buttons take taps.
    void showRow(NhanVatLoad* s, int i) {
        // The scroll is given 0.01 s and the wait lasts 0.05 s, so the list stands still before a
        // tap is aimed at a button of the row.
        s->skillPanel.skillList->scrollToItem(i, {0.5f, 0.5f}, {0.5f, 0.5f}, 0.01f);
        wait(0.05);
    }
    // Looks the row up on each call, which matters after an unlock: the same index can then hold
    // another skill, as when Spirit Boom takes index 1 from Rasho Ken. An index outside the list
    // fails in at() instead of reading past the end.
    SkillPanel::SkillRow& row(NhanVatLoad* s, int i) { return s->skillPanel.skillRows.at(i); }
    // The upgrade tap then the price tap of row i.
    void upgrade(NhanVatLoad* s, int i) {
        showRow(s, i);
        // The first tap only swaps the upgrade button for the price button; the charge and the new
        // level come with the second. When the first tap is refused no price button appears, so
        // tests of that case tap by hand.
        tap(row(s, i).upgradeButton);
        tap(row(s, i).priceButton);
    }
    // The columns go into the SELECT as written, so a caller can pass an SQL expression that joins
    // several columns into one string and compare them at once.
    std::string skill(const char* name, const char* columns) const {
        return value(std::string("SELECT ") + columns + " FROM DataSkill WHERE SkillName = '" +
                     name + "'");
    }
    // Writes straight to the table, past the screen, so it belongs before the opening or
    // resetWorld that is meant to read the new values.
    static void setSkill(const char* name, const char* assignments) {
        run(std::string("UPDATE DataSkill SET ") + assignments + " WHERE SkillName = '" + name +
            "'");
    }
    static void heroLevel(int level) {
        run("UPDATE DataHero SET HeroLv = " + std::to_string(level) + " WHERE ID = 1");
    }
};

// The expected state of one row. The open flag alone decides four checks: the upgrade button
// shows, the lock mark is hidden, and the background is the detail picture instead of the lock
// picture, while the price button stays hidden either way.
struct RowText {
    const char* name;
    const char* effect;
    const char* ki;
    bool open;
};

// Open skills come before locked ones, so Rasho Ken stands ahead of Spirit Boom although Spirit
// Boom follows Sorenko in the chain. The lock texts differ by rule: an energy skill names the
// skill to max, the first form names only a hero level, and the upper forms name both a hero level
// and the form before them.
TEST_F(SkillsTest, TheHeroesRowsListOpenSkillsFirstWithTheTextsOfTheirState) {
    NhanVatLoad* s = openSkills();
    const RowText rows[] = {
        {"Sorenko", "Dealing 150%Power", "Use 35% Ki Per Shot", true},
        {"Rasho Ken", "Recover 10% Ki", "Donot Use Ki", true},
        {"Spirit Boom", "Skill Is Locked", "Max Skill Sorenko To Unlock", false},
        {"Ultra Kiho", "Skill Is Locked", "Max Skill Spirit Boom To Unlock", false},
        {"Super Hero", "Skill Is Locked", "Required Hero Lv.10 To Unlock", false},
        {"Super God", "Required Hero Lv.20 To Unlock", "Max Skill Super Hero To Unlock", false},
        {"Super Ultra", "Required Hero Lv.30 To Unlock", "Max Skill Super God To Unlock", false},
    };
    // An ASSERT, so that a list of another length ends the test here and not at a missing index in
    // the loop.
    ASSERT_EQ(s->skillPanel.skillRows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(rows[i].name);
        const SkillPanel::SkillRow& r = row(s, i);
        EXPECT_EQ(r.row->getName(), "skillRows[" + std::to_string(i) + "]");
        EXPECT_EQ(r.nameLabel->getString(), rows[i].name);
        EXPECT_EQ(r.levelLabel->getString(), "LV.1");
        EXPECT_EQ(r.effectLine->getString(), rows[i].effect);
        EXPECT_EQ(r.kiLine->getString(), rows[i].ki);
        EXPECT_EQ(r.upgradeButton->isVisible(), rows[i].open);
        EXPECT_EQ(r.lockMark->isVisible(), !rows[i].open);
        EXPECT_EQ(r.background->pictureName(),
                  rows[i].open ? "bg_skillDetail.png" : "bg_skillLock.png");
        EXPECT_FALSE(r.priceButton->isVisible());
    }
}

TEST_F(SkillsTest, APaidUpgradeRaisesTheSkillAndWritesItsRow) {
    NhanVatLoad* s = openSkills();
    showRow(s, 0);
    // Taps one button at a time, unlike the upgrade helper, so that the state between the two taps
    // can be checked: price 100 with its icon, and no upgrade button.
    tap(row(s, 0).upgradeButton);
    EXPECT_TRUE(row(s, 0).priceButton->isEnabled());
    EXPECT_EQ(row(s, 0).priceLabel->getString(), "100");
    EXPECT_TRUE(row(s, 0).currencyIcon->isVisible());
    EXPECT_FALSE(row(s, 0).upgradeButton->isVisible());
    tap(row(s, 0).priceButton);
    // 5000 honors less the price of 100 leave 4900, both in the settings and on the label.
    EXPECT_EQ(settings().get(kUserHonors), 4900);
    EXPECT_EQ(s->honorsLabel->getString(), "4900");
    // One string covers three columns: level 1 to 2, power 150 to 160, and the next price 100 to
    // 200. The row's texts must follow in the same tap, without a new opening.
    EXPECT_EQ(skill("Sorenko", "SkillLv || '/' || AtkAdd || '/' || UpgradeCost"), "2/160/200");
    EXPECT_EQ(row(s, 0).levelLabel->getString(), "LV.2");
    EXPECT_EQ(row(s, 0).effectLine->getString(), "Dealing 160%Power");
    EXPECT_TRUE(row(s, 0).upgradeButton->isEnabled());
    EXPECT_FALSE(row(s, 0).priceButton->isVisible());
}

// The price must be strictly below the honors owned: 100 honors against a price of 100 are
// refused, while 101 pay it and leave 1.
TEST_F(SkillsTest, HonorsEqualToThePriceAreRefusedAndOneMoreIsEnough) {
    settings().set(kUserHonors, 100);
    NhanVatLoad* s = openSkills();
    upgrade(s, 0);
    EXPECT_TRUE(s->honorsShortNotice);
    // A refusal leaves the price button up and the level at 1, so the player can try again without
    // another upgrade tap.
    EXPECT_TRUE(row(s, 0).priceButton->isVisible());
    EXPECT_EQ(skill("Sorenko", "SkillLv"), "1");
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "Not Enough Honors");

    // Set before the world is reset, so that the second screen is built with 101 honors.
    settings().set(kUserHonors, 101);
    eng::testing::resetWorld();
    s = openSkills();
    upgrade(s, 0);
    EXPECT_EQ(settings().get(kUserHonors), 1);
    EXPECT_EQ(skill("Sorenko", "SkillLv"), "2");
}

// An edited file's price past the int range is the largest price, never a wrapped -1 that paid
// the player an honor.
TEST_F(SkillsTest, APricePastTheIntRangeShowsAndAsksTheLargestPrice) {
    // This is the largest signed 64-bit integer. Cut down to 32 bits it would read -1, and paying
    // it would turn 5000 honors into 5001. Held at 2147483647 it is more than the player owns, so
    // the upgrade is refused.
    setSkill("Sorenko", "UpgradeCost = 9223372036854775807");
    NhanVatLoad* s = openSkills();
    upgrade(s, 0);
    EXPECT_EQ(row(s, 0).priceLabel->getString(), "2147483647");
    EXPECT_TRUE(s->honorsShortNotice);
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(skill("Sorenko", "SkillLv"), "1");
}

// A damaged row's price below 0 is no price: the upgrade costs nothing and pays nothing.
TEST_F(SkillsTest, AStoredPriceBelowZeroUpgradesWithoutPayingThePlayer) {
    // A plain subtraction would give 5000 - (-5000) = 10000 honors. The balance must stay at 5000
    // while the level still rises to 2.
    setSkill("Sorenko", "UpgradeCost = -5000");
    NhanVatLoad* s = openSkills();
    upgrade(s, 0);
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(s->honorsLabel->getString(), "5000");
    EXPECT_EQ(skill("Sorenko", "SkillLv"), "2");
}

TEST_F(SkillsTest, TheTenthLevelOfAnEnergySkillOpensTheNextWithANotice) {
    // Level 9 is one step below the maximum, so a single paid upgrade reaches 10 and sets off the
    // unlock.
    setSkill("Sorenko", "SkillLv = 9");
    NhanVatLoad* s = openSkills();
    upgrade(s, 0);
    // The Unlock column reads the other way round from its name: 'No' marks an open skill and
    // 'Yes' a locked one. The other tests of this fixture use it in the same sense.
    EXPECT_EQ(skill("Spirit Boom", "Unlock"), "No");
    EXPECT_TRUE(s->newSkillNotice);
    EXPECT_TRUE(played("Warning.mp3"));
    ASSERT_EQ(s->skillPanel.skillRows.size(), 7u);
    EXPECT_EQ(row(s, 0).nameLabel->getString(), "Sorenko");
    EXPECT_TRUE(row(s, 0).maxMark->isVisible());
    EXPECT_FALSE(row(s, 0).upgradeButton->isVisible());
    // The list is put in order again within the same tap: Spirit Boom moves from index 2 to 1,
    // since it is open now and goes before Rasho Ken.
    EXPECT_EQ(row(s, 1).nameLabel->getString(), "Spirit Boom");
    EXPECT_TRUE(row(s, 1).upgradeButton->isVisible());
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "You Have New Skill!!!");
    EXPECT_FALSE(s->noticeMessage->isVisible());
    EXPECT_FALSE(s->cancelButton->isVisible());
    tap(s->okButton);
    // A frame is run after OK so that a change of scene, if the button asked for one, would show
    // in the class name. This notice must only close.
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "NhanVatLoad");
    EXPECT_FALSE(s->okButton->isVisible());

    // A maxed skill whose next one is open already just shows its max mark.
    setSkill("Spirit Boom", "SkillLv = 9, Unlock = 'No'");
    setSkill("Ultra Kiho", "Unlock = 'No'");
    eng::testing::resetWorld();
    s = openSkills();
    // Checks the order before tapping by index: with three energy skills open, Spirit Boom is at 1
    // and Ultra Kiho at 2.
    ASSERT_EQ(row(s, 2).nameLabel->getString(), "Ultra Kiho");
    upgrade(s, 1);
    EXPECT_TRUE(row(s, 1).maxMark->isVisible());
    EXPECT_FALSE(s->newSkillNotice);
}

// The hero level and the first form's skill level are written before the build; first and second
// are the Unlock values expected of Super Hero and Super God after it.
struct FormCase {
    int heroLevel;
    int firstFormLevel;
    const char* first;
    const char* second;
};

// The pairs 9 and 10, then 19 and 20, stand on both sides of the two hero levels. At 19 Super God
// stays locked although Super Hero is already at 10, so a maxed form alone is not enough.
TEST_F(SkillsTest, FormsOpenByHeroLevelAndTheFormBeforeThemWhenTheScreenIsBuilt) {
    const FormCase cases[] = {
        {9, 1, "Yes", "Yes"}, {10, 1, "No", "Yes"}, {19, 10, "No", "Yes"}, {20, 10, "No", "No"}};
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.heroLevel);
        // Both forms are locked again for each case, because the case before may have opened them
        // in the same table.
        setSkill("Super Hero",
                 ("Unlock = 'Yes', SkillLv = " + std::to_string(c.firstFormLevel)).c_str());
        setSkill("Super God", "Unlock = 'Yes'");
        heroLevel(c.heroLevel);
        eng::testing::resetWorld();
        // No tap on the Skills tab: building the screen is enough to write the unlocks.
        open();
        EXPECT_EQ(skill("Super Hero", "Unlock"), c.first);
        EXPECT_EQ(skill("Super God", "Unlock"), c.second);
    }
}

// Super God starts out open here while Super Hero is only at 9, so its row looks upgradable and
// the refusal comes from the level-10 rule, not from a lock.
TEST_F(SkillsTest, AnUpperFormWaitsForTheFormBeforeItAndAMaxedFormOpensTheNextByLevel) {
    heroLevel(19);
    setSkill("Super Hero", "Unlock = 'No', SkillLv = 9");
    setSkill("Super God", "Unlock = 'No'");
    NhanVatLoad* s = openSkills();
    ASSERT_EQ(row(s, 3).nameLabel->getString(), "Super God");
    showRow(s, 3);
    // A single tap raises the notice, since the rule is checked before a price is offered.
    tap(row(s, 3).upgradeButton);
    EXPECT_TRUE(s->skillLevelNotice);
    EXPECT_FALSE(row(s, 3).priceButton->isVisible());
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "You Need Upgrade Lv.10");
    EXPECT_EQ(s->noticeMessage->getString(), "Skill Super Hero");
    // The notice is closed and given time to go before the next upgrade taps a row of the list.
    tap(s->cancelButton);
    wait(0.15);

    // Super Hero to 10 at hero level 19: only its max mark; at 20 the same upgrade opens Super
    // God.
    upgrade(s, 2);
    EXPECT_TRUE(row(s, 2).maxMark->isVisible());
    // Super God is already open in this half, so the form to watch is Super Ultra, which must stay
    // locked.
    EXPECT_EQ(skill("Super Ultra", "Unlock"), "Yes");
    EXPECT_FALSE(s->newSkillNotice);

    heroLevel(20);
    // The upgrade above stored level 10, so Super Hero goes back to 9 and Super God is locked
    // again. With Super Hero at 9 the build leaves Super God shut, and the unlock checked below
    // can come only from the upgrade.
    setSkill("Super Hero", "SkillLv = 9");
    setSkill("Super God", "Unlock = 'Yes'");
    eng::testing::resetWorld();
    s = openSkills();
    ASSERT_EQ(row(s, 2).nameLabel->getString(), "Super Hero");
    upgrade(s, 2);
    EXPECT_EQ(skill("Super God", "Unlock"), "No");
    EXPECT_TRUE(s->newSkillNotice);
}

TEST_F(SkillsTest, ShortSkillTablesNeverOpenAnotherHerosRows) {
    // Zivir keeps only its energy ball, at level 10; the next row of the table is Kunks's.
    run("DELETE FROM DataSkill WHERE HeroUsed = 'Zivir' AND Mode <> 1");
    setSkill("Sorenko", "SkillLv = 10");
    // Locked beforehand, so that a wrong unlock by the maxed Sorenko would show as 'No'. Being the
    // next row is not enough; it has to belong to the same hero.
    setSkill("Buster Cannon", "Unlock = 'Yes'");
    NhanVatLoad* s = openSkills();
    EXPECT_EQ(skill("Buster Cannon", "Unlock"), "Yes");
    ASSERT_EQ(s->skillPanel.skillRows.size(), 1u);
    EXPECT_TRUE(row(s, 0).maxMark->isVisible());

    // Kunks at level 30 keeps only a locked upper form; the row before it is Zivir's, at 10.
    run("DELETE FROM DataSkill WHERE HeroUsed = 'Kunks' AND Mode <> 6");
    run("UPDATE DataSkill SET SkillLv = 10 WHERE ID = (SELECT MAX(ID) FROM DataSkill WHERE "
        "HeroUsed = 'Zivir')");
    // Hero level 30 meets the level rule and the row before is at 10, so only the check of the
    // row's owner can keep this form locked.
    run("UPDATE DataHero SET HeroLv = 30 WHERE HeroName = 'Kunks'");
    // This setting picks the hero whose skills the next screen shows.
    settings().set(kUserLastHero, "Kunks");
    eng::testing::resetWorld();
    s = openSkills();
    EXPECT_EQ(value("SELECT Unlock FROM DataSkill WHERE HeroUsed = 'Kunks'"), "Yes");

    // A hero without skill rows lists nothing.
    run("DELETE FROM DataSkill WHERE HeroUsed = 'Kunks'");
    eng::testing::resetWorld();
    s = openSkills();
    EXPECT_TRUE(s->skillPanel.skillRows.empty());
}

TEST_F(SkillsTest, WithoutTheDatabaseAPriceTapChargesAndChangesNothing) {
    NhanVatLoad* s = openSkills();
    showRow(s, 0);
    tap(row(s, 0).upgradeButton);
    // With a directory under the database's name SQLite can neither open the file nor create an
    // empty one in its place. It is done after the price is shown, so that only the paying tap
    // meets the failure.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(row(s, 0).priceButton);
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    // The panel's copies in memory must not move either, or the screen would show a level that was
    // never written. The price button stays enabled for another try.
    EXPECT_EQ(s->skillPanel.heroSkills[0].SkillLv, 1);
    EXPECT_EQ(s->skillPanel.skills[0].UpgradeCost, 100);
    EXPECT_EQ(row(s, 0).levelLabel->getString(), "LV.1");
    EXPECT_TRUE(row(s, 0).priceButton->isEnabled());
}

// Content the seed does not have: a fourth form bought for 400 gems once the third is at 10,
// and open skills enough for an ordinary one to stand eighth.
class GemFormTest : public SkillsTest {
  protected:
    void SetUp() override {
        SkillsTest::SetUp();
        // The third form is open and at level 10, which puts the locked fourth one on offer for
        // gems.
        const char* rows[] = {
            "('VardanAsc3', 10, 200, 900, 'No', 'Zivir', 'A3.png', 8)",
            "('VardanAsc4', 1, 220, 1000, 'Yes', 'Zivir', 'A4.png', 9)",
        };
        for (const char* r : rows)
            run(std::string("INSERT INTO DataSkill(SkillName, SkillLv, AtkAdd, UpgradeCost, "
                            "Unlock, HeroUsed, Image, Mode) VALUES ") +
                r);
        // Two open skills of the seed, the open third form and these five make eight, so the last
        // of them stands at index 7.
        for (int i = 1; i <= 5; ++i)
            run("INSERT INTO DataSkill(SkillName, SkillLv, AtkAdd, UpgradeCost, Unlock, "
                "HeroUsed, Image, Mode) VALUES ('Extra" +
                std::to_string(i) + "', 1, 100, 100, 'No', 'Zivir', 'E.png', 1)");
    }
    // Finds a row by the name it shows, because its place depends on how many skills are open.
    // Returns -1 when no row has the name.
    int indexOf(NhanVatLoad* s, const char* name) {
        for (size_t i = 0; i < s->skillPanel.skillRows.size(); ++i)
            if (row(s, static_cast<int>(i)).nameLabel->getString() == name)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GemFormTest, ALockedFormOnOfferIsBoughtForFourHundredGems) {
    NhanVatLoad* s = openSkills();
    const int i = indexOf(s, "VardanAsc4");
    // Also catches the -1 of a name that was not found.
    ASSERT_GE(i, 7);
    SkillPanel::SkillRow& r = row(s, i);
    EXPECT_TRUE(r.gemOffer);
    EXPECT_TRUE(r.priceButton->isEnabled());
    EXPECT_EQ(r.priceLabel->getString(), "400");
    EXPECT_EQ(r.priceLabel->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_EQ(r.currencyIcon->pictureName(), "icon_gem.png");
    EXPECT_FALSE(r.lockMark->isVisible());

    showRow(s, i);
    // One tap buys the form: an offer shows its price from the start, with no upgrade tap before
    // it. 500 gems less 400 leave 100.
    tap(r.priceButton);
    EXPECT_EQ(settings().get(kUserGems), 100);
    EXPECT_EQ(s->gemsLabel->getString(), "100");
    EXPECT_EQ(skill("VardanAsc4", "Unlock"), "No");
    // The row at the same index must now behave as an ordinary open form, with its own texts and
    // the honors icon for later upgrades.
    EXPECT_TRUE(r.upgradeButton->isEnabled());
    EXPECT_EQ(r.effectLine->getString(), "Boot 220% All Stat");
    EXPECT_EQ(r.kiLine->getString(), "Use 100% Ki To Transform");
    EXPECT_EQ(r.currencyIcon->pictureName(), "icon_honor.png");
    EXPECT_TRUE(s->newSkillNotice);
}

TEST_F(GemFormTest, TooFewGemsRaiseTheNoticeAndAnOrdinaryRowPastTheSeventhPaysInHonors) {
    // One gem short of the price of 400.
    settings().set(kUserGems, 399);
    NhanVatLoad* s = openSkills();
    const int offer = indexOf(s, "VardanAsc4");
    showRow(s, offer);
    tap(row(s, offer).priceButton);
    EXPECT_TRUE(s->gemsShortNotice);
    EXPECT_EQ(settings().get(kUserGems), 399);
    EXPECT_EQ(skill("VardanAsc4", "Unlock"), "Yes");
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "Not Enough Gems");
    tap(s->cancelButton);
    wait(0.15);

    const int extra = indexOf(s, "Extra5");
    // Index 7 is the eighth row. It pays 100 honors and leaves the gems at 399, so the currency
    // follows from the offer and not from the place in the list.
    ASSERT_EQ(extra, 7);
    upgrade(s, extra);
    EXPECT_EQ(settings().get(kUserGems), 399);
    EXPECT_EQ(settings().get(kUserHonors), 4900);
    EXPECT_EQ(skill("Extra5", "SkillLv"), "2");
}

TEST_F(GemFormTest, WithoutTheDatabaseTheGemPurchaseChargesNothing) {
    NhanVatLoad* s = openSkills();
    const int offer = indexOf(s, "VardanAsc4");
    showRow(s, offer);
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(row(s, offer).priceButton);
    // Both the screen's own count and the stored one must keep their 500 gems, and the offer must
    // stay open for another tap.
    EXPECT_EQ(s->gems, 500);
    EXPECT_EQ(settings().get(kUserGems), 500);
    EXPECT_TRUE(row(s, offer).gemOffer);
    EXPECT_TRUE(row(s, offer).priceButton->isEnabled());
    EXPECT_FALSE(s->newSkillNotice);
}

}  // namespace
