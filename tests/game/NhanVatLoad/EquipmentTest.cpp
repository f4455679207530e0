// The General tab: the item list's pages, a long list's pages made as they come near view, the
// detail box and the statistic preview, wearing, swapping and taking off with the rows they
// write, the slot filters, and the items and heroes that must not be written.
#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

// Tests act through taps on the screen and then compare three things: the panel's fields, the
// preview in the hero panel and the rows in the database. The seed gives two white star-1 gloves,
// IDs 1 and 2, and a hero in row 1 with an Atk of 150, on which the expected numbers rest.
class EquipmentTest : public DevelopmentTest {
  protected:
    // Joins both columns so one comparison covers the pair: "Yes/Zivir" for a worn item,
    // "No/Unknow" for a free one.
    std::string worn(int id) const {
        return value("SELECT Used || '/' || HeroUsed FROM DataItem WHERE ID = " +
                     std::to_string(id));
    }
    // A GloveID of 0 means no glove. The cast to INT gives the Atk without decimals, so it can be
    // compared as text.
    std::string heroGlove() const {
        return value("SELECT GloveID || '/' || CAST(Atk AS INT) FROM DataHero WHERE ID = 1");
    }
    // The entry's equip button lies over it once the entry is selected.
    void equipEntry(NhanVatLoad* s, int entry) {
        // An entry already selected shows its button, and tapping the entry again would be
        // needless. Both taps wait out the bounce, because the action follows after it.
        if (!s->equipment.equipButtons[entry]->isVisible())
            tapEntry(s->equipment.entryButtons[entry]);
        tapEntry(s->equipment.equipButtons[entry]);
    }
};

TEST_F(EquipmentTest, TheListHoldsSixteenEntriesAPageAndOnlyItemsThatFitAGroup) {
    // Clears the seeded gloves too, so the first screen shows the empty list: one page is still
    // made, with all sixteen entries disabled.
    run("DELETE FROM DataItem");
    NhanVatLoad* s = open();
    EquipmentPanel& e = s->equipment;
    ASSERT_EQ(e.itemPageView->getPageCount(), 1);
    EXPECT_EQ(e.entryButtons.size(), 16u);
    for (eng::Button* entry : e.entryButtons) EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(static_cast<eng::Label*>(node("//itemPages[0]/pageLabel"))->getString(), " -- 1 -- ");
    EXPECT_EQ(e.fullUpgradeLabel->getString(), "No Item");

    // Sixteen boots fill the page exactly. If either odd row below were listed as well, a second
    // page would appear and the count of 1 would fail.
    for (int i = 0; i < 16; ++i) addItem("Boot", 2, "Green");
    run("INSERT INTO DataItem SELECT NULL, 'Odd', 6, 'Gold', 1, 0, 0, 0, 0, 0, 'No', 'Boot', "
        "'Odd.png', 'Unknow'");
    run("INSERT INTO DataItem SELECT NULL, 'Far', 7, 'White', 1, 0, 0, 0, 0, 0, 'No', 'Boot', "
        "'Far.png', 'Unknow'");
    eng::testing::resetWorld();
    s = open();
    EXPECT_EQ(s->equipment.sortedItems.size(), 16u);
    EXPECT_EQ(s->equipment.itemPageView->getPageCount(), 1);

    // The seventeenth item opens a second page, and the entries grow by a whole page to 32. Index
    // 16 holds the glove, and from 17 on there are disabled entries with the empty slot's picture.
    const int last = addItem("Glove", 1, "White");
    eng::testing::resetWorld();
    s = open();
    EquipmentPanel& two = s->equipment;
    ASSERT_EQ(two.itemPageView->getPageCount(), 2);
    ASSERT_EQ(two.entryButtons.size(), 32u);
    EXPECT_EQ(two.sortedItems.back().ID, last);
    EXPECT_TRUE(two.entryButtons[16]->isEnabled());
    EXPECT_EQ(two.entryButtons[16]->normalTexture(), "WhiteGlove1Sao.png");
    EXPECT_FALSE(two.entryButtons[17]->isEnabled());
    EXPECT_EQ(two.entryButtons[17]->normalTexture(), "img_itemslots.png");
    EXPECT_EQ(static_cast<eng::Label*>(node("//itemPages[1]/pageLabel"))->getString(), " -- 2 -- ");
}

TEST_F(EquipmentTest, ALongListMakesEachPageWhenItOrItsNeighbourComesIntoView) {
    // With the two seeded gloves this makes 102 items: six full pages and a seventh with six, so 7
    // * 16 = 112 entries.
    game::test::insertItems("Boot", 100);
    NhanVatLoad* s = open();
    EquipmentPanel& e = s->equipment;
    eng::PageView* view = e.itemPageView;
    ASSERT_EQ(view->getPageCount(), 7);
    // The vectors have their full length from the start, but the places of a page not made yet
    // hold null. Code that walks over them has to check for it.
    ASSERT_EQ(e.entryButtons.size(), 112u);
    EXPECT_FALSE(view->isPageMade(2));
    EXPECT_EQ(e.equipButtons[32], nullptr);

    eng::test::swipeLeftAcross(view);
    wait(1);
    ASSERT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_FALSE(view->isPageMade(3));
    // Page 2 is not on show, but it is the neighbour of page 1 and so has been made: its entries
    // are 32 to 47.
    for (int i = 32; i < 48; ++i) {
        ASSERT_NE(e.entryButtons[i], nullptr) << i;
        EXPECT_EQ(e.entryButtons[i]->normalTexture(), e.sortedItems[i].ItemImage);
        EXPECT_TRUE(e.entryButtons[i]->isEnabled()) << i;
        EXPECT_FALSE(e.equipButtons[i]->isVisible()) << i;
    }
    EXPECT_EQ(static_cast<eng::Label*>(node("//itemPages[2]/pageLabel"))->getString(), " -- 3 -- ");

    // A notice's disabling holds for the pages made meanwhile, and its end gives them back.
    s->enableBt(false);
    // Page 4 holds entries 64 to 79, so entry 80 belongs to its neighbour, page 5, made while the
    // notice is up.
    view->setCurrentPageIndex(4);
    EXPECT_FALSE(e.entryButtons[80]->isEnabled());
    s->enableBt(true);
    view->setCurrentPageIndex(6);
    // Index 101 is the last of the 102 items and 102 the first empty place, so giving the entries
    // back must stop between them.
    EXPECT_TRUE(e.entryButtons[101]->isEnabled());
    EXPECT_FALSE(e.entryButtons[102]->isEnabled());
    EXPECT_FALSE(e.equipButtons[102]->isEnabled());

    // The Boot slot lists the hundred boots on the page on show; the first entry, selected, is
    // made for it.
    view->setCurrentPageIndex(3);
    // Leaving out the gloves keeps 100 items, which still need seven pages, so page 3 remains
    // valid. Entry 0 lies three pages away and would not be made by nearness alone.
    tap(e.slotButtons[2]);
    EXPECT_EQ(e.sortedItems.size(), 100u);
    EXPECT_EQ(view->getCurrentPageIndex(), 3);
    ASSERT_NE(e.entryMarkers[0], nullptr);
    EXPECT_TRUE(e.entryMarkers[0]->isVisible());
    EXPECT_TRUE(e.equipButtons[0]->isEnabled());
    EXPECT_EQ(e.selectedItem.ItemImage, "Boot1.png");
}

TEST_F(EquipmentTest, TheFirstItemIsShownWithWhatWearingItWouldAdd) {
    const int armor = addItem("Armor", 3, "Green", 5);
    NhanVatLoad* s = open();
    EquipmentPanel& e = s->equipment;
    // Armor of star 3 lists before the star-1 gloves.
    ASSERT_EQ(e.sortedItems.front().ID, armor);
    EXPECT_TRUE(e.entryMarkers[0]->isVisible());
    EXPECT_TRUE(e.equipButtons[0]->isVisible());
    EXPECT_EQ(e.itemTypeLabel->getString(), "ARMOR");
    EXPECT_EQ(e.itemLevelLabel->getString(), "Lv.5/15");
    EXPECT_EQ(e.itemPicture->pictureName(), "GreenArmor3Sao.png");
    // A Green armor grants Def and Hp, shown on top.
    EXPECT_FALSE(e.detailCaptions[0]->isVisible());
    EXPECT_TRUE(e.detailCaptions[1]->isVisible());
    EXPECT_TRUE(e.detailCaptions[2]->isVisible());
    // The two granted values move up to the first two lines, so the hidden Atk line leaves no gap
    // above them.
    EXPECT_EQ(e.detailCaptions[1]->getPosition().y, eng::designPoint(0, 150).y);
    EXPECT_EQ(e.detailCaptions[2]->getPosition().y, eng::designPoint(0, 125).y);
    EXPECT_EQ(e.detailValues[1]->getString(), "+12");
    EXPECT_EQ(e.detailValues[2]->getString(), "+540");
    const HeroPanel& p = s->heroPanel;
    // The preview shows the bare number, while the detail box writes the same gain as "+12"; the
    // green font marks it as a gain.
    EXPECT_EQ(p.statIncrements[1]->getString(), "12");
    EXPECT_EQ(p.statIncrements[1]->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_TRUE(p.statArrows[2]->isVisible());
    EXPECT_FALSE(p.statIncrements[0]->isVisible());

    // Going from the armor to a glove has to clear the Def preview as well as show the Atk one, or
    // the old item's gain would remain.
    tapEntry(e.entryButtons[1]);
    EXPECT_TRUE(e.entryMarkers[1]->isVisible());
    EXPECT_FALSE(e.entryMarkers[0]->isVisible());
    EXPECT_EQ(e.selectedItem.ID, 1);
    EXPECT_EQ(p.statIncrements[0]->getString(), "10");
    EXPECT_FALSE(p.statIncrements[1]->isVisible());
}

// Follows the hero's Atk through a whole cycle: 150 bare, 160 with the first glove (+10), 175
// after the swap (+25) and 150 again once the glove is off. At each stage the item's row and the
// hero's row must agree.
TEST_F(EquipmentTest, WearingSwappingAndTakingOffWriteBothRowsAndRefreshTheScreen) {
    NhanVatLoad* s = open();
    EquipmentPanel& e = s->equipment;
    equipEntry(s, 0);
    EXPECT_EQ(worn(1), "Yes/Zivir");
    EXPECT_EQ(heroGlove(), "1/160");
    EXPECT_EQ(e.slotButtons[0]->normalImage(), "WhiteGlove1Sao.png");
    // The slot gives way to the drop button lying over it while the worn item is selected.
    EXPECT_FALSE(e.slotButtons[0]->isEnabled());
    EXPECT_TRUE(e.itemDropButton->isVisible());
    EXPECT_EQ(e.itemDropButton->getPosition(), eng::designPoint(220, 145));
    // A worn item leaves the list, so one of the two gloves remains.
    EXPECT_EQ(e.sortedItems.size(), 1u);
    EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "160");
    // The worn glove previews its loss: red, down, without a sign.
    EXPECT_EQ(s->heroPanel.statIncrements[0]->getString(), "10");
    EXPECT_EQ(s->heroPanel.statIncrements[0]->getBMFontFilePath(), "fonts/URedFont.fnt");
    EXPECT_EQ(s->heroPanel.statArrows[0]->pictureName(), "img_Down.png");

    // Gives the second glove a different bonus, so the swap can be told from merely adding a
    // glove; the screen is then opened afresh to read it.
    run("UPDATE DataItem SET AtkAdd = 25 WHERE ID = 2");
    eng::testing::resetWorld();
    s = open();
    EXPECT_EQ(s->equipment.selectedItem.ID, 1);  // the worn glove comes first
    // The worn glove is not listed, so entry 0 is now glove 2.
    tapEntry(s->equipment.entryButtons[0]);
    EXPECT_EQ(s->equipment.selectedItem.ID, 2);
    EXPECT_EQ(s->heroPanel.statIncrements[0]->getString(), "15");  // 25 against the worn 10
    tapEntry(s->equipment.equipButtons[0]);
    // Swapping frees the old glove's row too. Left at "Yes", it would be worn while the hero's row
    // names glove 2.
    EXPECT_EQ(worn(1), "No/Unknow");
    EXPECT_EQ(worn(2), "Yes/Zivir");
    // The old bonus goes before the new one counts: 160 - 10 + 25 = 175, not 185.
    EXPECT_EQ(heroGlove(), "2/175");
    ASSERT_EQ(s->equipment.sortedItems.size(), 1u);
    EXPECT_EQ(s->equipment.sortedItems[0].ID, 1);

    // After an entry, a tap on the worn slot shows the worn glove with the drop button over it.
    tapEntry(s->equipment.entryButtons[0]);
    EXPECT_FALSE(s->equipment.itemDropButton->isVisible());
    tap(s->equipment.slotButtons[0]);
    EXPECT_EQ(s->equipment.selectedItem.ID, 2);
    EXPECT_FALSE(s->equipment.slotButtons[0]->isEnabled());
    EXPECT_TRUE(s->equipment.itemDropButton->isEnabled());
    // A plain tap is enough here: the drop acts within the tap's frame, whereas an entry's action
    // waits for its bounce.
    tap(s->equipment.itemDropButton);
    EXPECT_EQ(worn(2), "No/Unknow");
    EXPECT_EQ(heroGlove(), "0/150");
    EXPECT_EQ(s->equipment.slotButtons[0]->normalImage(), "slotGloves.png");
    EXPECT_FALSE(s->equipment.itemDropButton->isVisible());
    EXPECT_EQ(s->equipment.sortedItems.size(), 2u);
    EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "150");
}

TEST_F(EquipmentTest, AnEmptySlotListsItsTypeAndASecondTapListsEveryType) {
    const int armor = addItem("Armor", 1, "White");
    NhanVatLoad* s = open();
    EquipmentPanel& e = s->equipment;
    // Slot 1 is the armor's and nothing is worn there, so the tap filters the list to that type,
    // leaving one of three items.
    tap(e.slotButtons[1]);
    ASSERT_EQ(e.sortedItems.size(), 1u);
    EXPECT_EQ(e.sortedItems[0].ID, armor);
    EXPECT_FALSE(e.listShowsAll);
    EXPECT_TRUE(e.slotSelectFrame->isVisible());
    EXPECT_EQ(e.slotSelectFrame->getPosition(), eng::designPoint(350, 145));
    tap(e.slotButtons[1]);
    EXPECT_TRUE(e.listShowsAll);
    EXPECT_EQ(e.sortedItems.size(), 3u);

    // No earring is owned, so the detail box falls back to the slot's own picture and type, dashes
    // for the values and level 0.
    tap(e.slotButtons[4]);
    EXPECT_TRUE(e.sortedItems.empty());
    EXPECT_EQ(e.fullUpgradeLabel->getString(), "No Item");
    EXPECT_EQ(e.itemPicture->pictureName(), "slotEarring.png");
    EXPECT_EQ(e.itemTypeLabel->getString(), "EARRING");
    EXPECT_EQ(e.detailValues[0]->getString(), "----");
    EXPECT_EQ(e.itemLevelLabel->getString(), "Lv.0/10");
    EXPECT_FALSE(e.upgradeButton->isVisible());
    EXPECT_EQ(e.slotSelectFrame->getPosition(), eng::designPoint(350, 20));
}

TEST_F(EquipmentTest, ANoticeGivesBackOnlyTheEntriesThatHoldAnItem) {
    NhanVatLoad* s = open();
    // The two gloves fill entries 0 and 1. Entry 2 was disabled before the notice and must stay so
    // after it.
    s->enableBt(false);
    EXPECT_FALSE(s->equipment.entryButtons[0]->isEnabled());
    s->enableBt(true);
    EXPECT_TRUE(s->equipment.entryButtons[1]->isEnabled());
    EXPECT_FALSE(s->equipment.entryButtons[2]->isEnabled());
    EXPECT_FALSE(s->equipment.equipButtons[2]->isEnabled());
    // An entry index past the list selects nothing.
    s->equipment.selectedListIndex = 9;
    s->equipment.itemClick();
    EXPECT_EQ(s->equipment.selectedItem.ID, 1);
}

// A tapped button acts when its bounce ends after 0.22 s, and by then another tab may be open. The
// pending action must then neither write the database nor bring back parts of the General tab.
TEST_F(EquipmentTest, ATabTakenDuringAnEntrysBounceLeavesTheOtherPanelAlone) {
    const struct {
        const char* what;
        // Chooses the button tapped first: the equip button, or else the second entry.
        bool equip;
        bool skills;
    } cases[] = {{"equip, Skills", true, true}, {"entry, Experience", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        NhanVatLoad* s = open();
        EquipmentPanel& e = s->equipment;
        tap(c.equip ? e.equipButtons[0] : e.entryButtons[1]);
        tap(c.skills ? s->skillsTab : s->expTab);
        // Longer than the bounce, so an action still pending would have run before the checks.
        wait(0.3);
        EXPECT_EQ(heroGlove(), "0/150");
        EXPECT_FALSE(e.upgradeButton->isVisible());
        EXPECT_FALSE(e.itemDropButton->isVisible());
        EXPECT_FALSE(e.slotSelectFrame->isVisible());
        EXPECT_FALSE(s->heroPanel.statIncrements[0]->isVisible());
    }
}

TEST_F(EquipmentTest, NothingIsWrittenForAHeroWithoutARowOrAnItemNoSlotTakes) {
    // No row carries this name, so there is no hero to give the glove to. The item's row must then
    // stay free as well, or the glove would be worn by nobody.
    settings().set(kUserLastHero, "Nobody");
    NhanVatLoad* s = open();
    equipEntry(s, 0);
    EXPECT_EQ(worn(1), "No/Unknow");
    EXPECT_EQ(s->equipment.sortedItems.size(), 2u);

    // A type that has no slot. The item is still listed, and its box reads "GLOVES", so neither
    // the list nor the label tells whether it can be worn; equipping must leave both rows
    // unchanged.
    run("UPDATE DataItem SET ItemType = 'Ring' WHERE ID = 2");
    settings().set(kUserLastHero, "Zivir");
    eng::testing::resetWorld();
    s = open();
    ASSERT_EQ(s->equipment.sortedItems.size(), 2u);
    tapEntry(s->equipment.entryButtons[1]);
    EXPECT_EQ(s->equipment.selectedItem.ID, 2);
    EXPECT_EQ(s->equipment.itemTypeLabel->getString(), "GLOVES");
    tapEntry(s->equipment.equipButtons[1]);
    EXPECT_EQ(worn(2), "No/Unknow");
    EXPECT_EQ(heroGlove(), "0/150");
}

TEST_F(EquipmentTest, AHeroNameWithAQuoteIsWrittenAsItStands) {
    // In SQL the quote inside a text is doubled, so the stored name is Zi'vir, the same as in the
    // setting below.
    run("UPDATE DataHero SET HeroName = 'Zi''vir' WHERE ID = 1");
    settings().set(kUserLastHero, "Zi'vir");
    NhanVatLoad* s = open();
    equipEntry(s, 0);
    EXPECT_EQ(worn(1), "Yes/Zi'vir");
    EXPECT_EQ(heroGlove(), "1/160");
    // Taking off has to find the hero by the quoted name too, so both directions are tested: Atk
    // goes to 160 and back to 150.
    tap(s->equipment.itemDropButton);
    EXPECT_EQ(worn(1), "No/Unknow");
    EXPECT_EQ(heroGlove(), "0/150");
}

}  // namespace
