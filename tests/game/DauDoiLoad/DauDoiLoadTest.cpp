// The team-map selection: its pages and start page, the arrows and a swipe, the slot pictures
// of locked and open maps, paying a map's entry, the not-enough-honors road to the shop, and
// close to the home.
#include <filesystem>
#include <fstream>

#include "DauDoiLoad/DauDoiLoad.h"
#include "tests/support/ScreenTest.h"

namespace {

class TeamMapsTest : public game::test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        settings().set(kUserModeGame, ModeTeam);
        settings().set(kUserMusic, false);
    }
    // Opens the screen with that last team map and lets the entrance end.
    DauDoiLoad* openOn(int lastMap) {
        // The last map has to be stored before the screen opens, because the start page is worked
        // out from it.
        settings().set(kUserLastTeamMap, lastMap);
        DauDoiLoad* screen = open<DauDoiLoad>();
        runTo(0.35);
        return screen;
    }
    // Gives a node's offset from the centre of its page in design units: half the page size is
    // taken off, then the screen's scale on each axis is divided out. The expected places
    // therefore hold for any window size.
    static eng::Vec2 onPage(eng::Node* node) {
        const eng::Size page = node->getParent()->getContentSize();
        return {(node->getPositionX() - page.width / 2) / eng::designX(1),
                (node->getPositionY() - page.height / 2) / eng::designY(1)};
    }
};

TEST_F(TeamMapsTest, PagesOfEightAndTheStartPageOfTheLastMap) {
    DauDoiLoad* s = openOn(1);
    EXPECT_EQ(s->mapPageView->getPageCount(), 11);
    EXPECT_FALSE(s->backArrow->isVisible());
    EXPECT_TRUE(s->nextArrow->isVisible());
    EXPECT_TRUE(s->mapPageView->isVisible());

    s = openOn(17);
    // Pages count from 0 with eight maps each: (17 - 1) / 8 = 2.
    EXPECT_EQ(s->currentPage, 2);
    EXPECT_EQ(s->mapPageView->getCurrentPageIndex(), 2);
    EXPECT_TRUE(s->backArrow->isVisible());
    EXPECT_TRUE(s->nextArrow->isVisible());

    // Map 97 would be on page 12, which does not exist, so the screen starts on page 0.
    s = openOn(97);
    EXPECT_EQ(s->currentPage, 0);

    // The eleven pages are full with 88 maps, so one more row has to open a twelfth page holding a
    // single slot.
    sql("INSERT INTO DataMapTeam (MapName, MapLv, MapStar, MapUnlock, ItemDrop, Money, ExpDrop, "
        "ModeMap, ItemDropLv) VALUES ('Kirin', 1, 0, 'Yes', 'Glove', 1, 1, 0, 1)");
    s = openOn(1);
    EXPECT_EQ(s->mapPageView->getPageCount(), 12);
    EXPECT_EQ(s->mapPageView->getPage(11)->getChildrenCount(), 12u);  // one slot and the label
}

TEST_F(TeamMapsTest, TheArrowsCountOnePagePastTheLast) {
    DauDoiLoad* s = openOn(81);
    EXPECT_EQ(s->currentPage, 10);
    EXPECT_TRUE(s->nextArrow->isVisible());
    tap("//topMenu/nextArrow");
    // currentPage counts to 11, one past the last index, while the page view stays on 10. The two
    // must be checked separately: the first tap back lowers only the counter, and the second one
    // turns the page.
    EXPECT_EQ(s->currentPage, 11);
    EXPECT_EQ(s->mapPageView->getCurrentPageIndex(), 10);
    EXPECT_FALSE(s->nextArrow->isVisible());
    tap("//topMenu/backArrow");
    EXPECT_EQ(s->currentPage, 10);
    EXPECT_EQ(s->mapPageView->getCurrentPageIndex(), 10);
    tap("//topMenu/backArrow");
    EXPECT_EQ(s->mapPageView->getCurrentPageIndex(), 9);
}

TEST_F(TeamMapsTest, ASwipeSettlesOnTheNextPage) {
    DauDoiLoad* s = openOn(1);
    const eng::Vec2 from = eng::designPoint(450, -20), to = eng::designPoint(-300, -20);
    eng::test::press(from);
    // The finger travels 750 units to the left through a middle point, and the wait until 2
    // seconds lets the page come to rest. currentPage and the arrows must follow the swipe as they
    // follow a tap.
    eng::test::drag(eng::designPoint(0, -20));
    eng::test::drag(to);
    eng::test::release(to);
    runTo(2);
    EXPECT_EQ(s->currentPage, 1);
    EXPECT_TRUE(s->backArrow->isVisible());
}

TEST_F(TeamMapsTest, SlotsShowTheirMapLockedOrOpen) {
    // Row 14 is index 13, since the slot arrays count from 0 over all pages: 13 = 8 + 5, so slot 5
    // of page 1. As with the skills, 'No' in the unlock column means open.
    sql("UPDATE DataMapTeam SET MapUnlock = 'No', ModeMap = 2, MapStar = 2 WHERE ID = 14");
    DauDoiLoad* s = openOn(1);
    EXPECT_EQ(picture("//slotFrames[1]"), "bg_teamMap1.png");
    EXPECT_EQ(picture("//slotPortraits[1]"), "img_iconLock.png");
    // A locked map shows the lock instead of its portrait and cannot be tapped, but its stars and
    // its reward stay visible.
    EXPECT_FALSE(s->fightButtons[1]->isEnabled());
    EXPECT_EQ(picture("//slotStars[1]"), "img_0starTeam.png");
    EXPECT_EQ(picture("//slotRewards[1]"), "GreenBoot1Sao.png");
    EXPECT_EQ(picture("//slotPortraits[0]"), "iconKirin.png");
    EXPECT_TRUE(s->fightButtons[0]->isEnabled());
    // Row 13, slot 5 of page 1: the right column, second from the top.
    EXPECT_EQ(picture("//slotFrames[13]"), "bg_teamMap3.png");
    EXPECT_EQ(picture("//slotStars[13]"), "img_2starTeam.png");
    EXPECT_EQ(picture("//slotRewards[13]"), "PinkKiMeter1Sao.png");
    EXPECT_EQ(onPage(s->slotFrames[13]), eng::Vec2(300, 80));
    EXPECT_EQ(s->slotFrames[13]->getParent()->getName(), "pages[1]");
}

TEST_F(TeamMapsTest, EnoughHonorsPayTheEntryAndOpenTheBattlesLoading) {
    settings().set(kUserHonors, 600);
    // Map 2 is locked in the starting data, so its fight button would ignore the tap without this.
    sql("UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID = 2");
    DauDoiLoad* s = openOn(1);
    tap("//fightButtons[1]");
    // The times add up to the entrance, which openOn has already run, and the two stages until the
    // notice stands and its button takes a tap.
    runTo(0.35 + 0.25 + 0.35);
    EXPECT_FALSE(s->closeButton->isEnabled());
    EXPECT_EQ(text("//noticeTitle"), "Cost");
    EXPECT_EQ(text("//noticeCostLabel"), "240");
    EXPECT_TRUE(visible("//noticeCostIcon"));
    EXPECT_FALSE(visible("//noticeWarningIcon"));
    tap("//noticeMenu/noticeOkButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    // 600 - 240 = 360. Payment and last map are written on OK, not when the notice opens.
    EXPECT_EQ(settings().get(kUserHonors), 360);
    EXPECT_EQ(settings().get(kUserLastTeamMap), 2);
    EXPECT_EQ(settings().get(kUserModeGame), ModeTeam);
}

// Honors of exactly the price are enough: the entry takes the last of them.
TEST_F(TeamMapsTest, HonorsOfExactlyThePricePayTheEntryToTheLastHonor) {
    // The balance equals the price, the border case: a strict comparison would send the player to
    // the shop instead.
    settings().set(kUserHonors, 240);
    sql("UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID = 2");
    openOn(1);
    tap("//fightButtons[1]");
    runTo(0.35 + 0.25 + 0.35);
    EXPECT_EQ(text("//noticeCostLabel"), "240");
    tap("//noticeMenu/noticeOkButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserHonors), 0);
    EXPECT_EQ(settings().get(kUserLastTeamMap), 2);
}

// A damaged row's price below 0 is no price at all: the entry costs nothing and pays nothing.
TEST_F(TeamMapsTest, AStoredPriceBelowZeroEntersWithoutPayingThePlayer) {
    settings().set(kUserHonors, 600);
    sql("UPDATE DataMapTeam SET MapUnlock = 'No', Money = -100000 WHERE ID = 2");
    openOn(1);
    tap("//fightButtons[1]");
    runTo(0.35 + 0.25 + 0.35);
    // The notice prints the stored number unchanged; the price is only held at 0 when it is
    // charged. Subtracted as it stands, it would raise the 600 honors to 100600.
    EXPECT_EQ(text("//noticeCostLabel"), "-100000");
    tap("//noticeMenu/noticeOkButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserHonors), 600);
    EXPECT_EQ(settings().get(kUserLastTeamMap), 2);
}

TEST_F(TeamMapsTest, ShortOfHonorsTheSecondOkOpensTheShop) {
    settings().set(kUserHonors, 100);
    DauDoiLoad* s = openOn(1);
    tap("//fightButtons[0]");
    runTo(1);
    // OK has two meanings, kept apart by honorsShortStage: the first press finds 100 honors too
    // few and changes the notice, and the next one leads to the shop.
    tap("//noticeMenu/noticeOkButton");
    runTo(1.4);
    EXPECT_EQ(text("//noticeTitle"), "Not Enough Honors");
    EXPECT_EQ(text("//noticeMessage"), "Do You Want Buy More Honors?");
    EXPECT_FALSE(visible("//noticeCostLabel"));
    tap("//noticeMenu/noticeCancelButton");
    runTo(1.6);
    EXPECT_FALSE(s->noticePanel->isVisible());
    // Cancel must clear the stage as well. Left set, the next notice would start at the shop
    // question instead of the cost, which the second tap on the map checks.
    EXPECT_FALSE(s->honorsShortStage);
    EXPECT_TRUE(s->closeButton->isEnabled());
    tap("//fightButtons[0]");
    runTo(2.2);
    EXPECT_EQ(text("//noticeTitle"), "Cost");
    tap("//noticeMenu/noticeOkButton");
    runTo(2.6);
    tap("//noticeMenu/noticeOkButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "CuaHang");
    EXPECT_EQ(settings().get(kUserShop), 3);
    // The way to the shop takes nothing: the 100 honors are still there.
    EXPECT_EQ(settings().get(kUserHonors), 100);
    EXPECT_EQ(settings().get(kUserLastTeamMap), 1);
}

TEST_F(TeamMapsTest, CloseGoesHomeTouchingNothing) {
    settings().set(kUserHonors, 600);
    openOn(9);
    tap("//topMenu/closeButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), ModeTeam);
    EXPECT_EQ(settings().get(kUserHonors), 600);
    EXPECT_EQ(settings().get(kUserLastTeamMap), 9);
}

TEST_F(TeamMapsTest, AnUnreadableDatabaseLeavesOnlyCloseAndTheArrows) {
    removeDatabase();
    // The file exists but holds plain text, so reading its tables fails. The temporary stream
    // closes at the end of the statement, so the text is on disk before the screen opens.
    std::ofstream(dataDir() / "db.db") << "not a database";
    DauDoiLoad* s = openOn(1);
    // With no rows there are no pages, yet the screen must still open and offer its way out.
    EXPECT_EQ(s->mapPageView->getPageCount(), 0);
    EXPECT_TRUE(s->closeButton->isEnabled());
    EXPECT_TRUE(s->nextArrow->isVisible());
}

}  // namespace
