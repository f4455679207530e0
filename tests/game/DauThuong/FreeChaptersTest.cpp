// The free-mode chapter screen: the chapter it opens on, the arrows' timing, each chapter's
// background and map places, a map's detail panel and fight, the locked notice, the add-map
// marker, swipes, and damaged or short tables.
#include <string>

#include "DauThuong/DauThuong.h"
#include "tests/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class FreeChapters : public ScreenTest {
  protected:
    DauThuong* openAt(int freeMapId) {
        // The setting must be written before the screen opens, because it decides the chapter and
        // the selected dot.
        settings().set(kUserLastFreeMap, freeMapId);
        return open<DauThuong>();
    }
    // Past the first chapter's reveal and the arrows' return.
    DauThuong* openReady(int freeMapId) {
        DauThuong* screen = openAt(freeMapId);
        runTo(1.3);
        return screen;
    }
    static eng::Vec2 at(const std::string& path) {
        return eng::testing::designOffsetOf(node(path));
    }
    // A swipe from one design offset to another, in three frames.
    static void swipe(eng::Vec2 from, eng::Vec2 to) {
        eng::test::press(eng::designPoint(from.x, from.y));
        eng::test::drag(eng::designPoint(to.x, to.y));
        eng::test::release(eng::designPoint(to.x, to.y));
    }
};

void expectAt(eng::Vec2 actual, eng::Vec2 expected, const std::string& what) {
    // The small tolerance takes up the rounding from scaling design units to the screen and back.
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

TEST_F(FreeChapters, OpensOnTheChapterOfTheLastFreeMapWithItsDotSelected) {
    // 'No' means open in FreeUnlock too. Map 16 is the first of chapter II, so it is main dot 0
    // there, and its add map 17 stays locked.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 16");
    DauThuong* screen = openReady(16);
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    EXPECT_EQ(text("//chapterTitleLabel"), "CHAPTER II");
    EXPECT_EQ(screen->chapterMaps.size(), 15u);
    EXPECT_EQ(picture("//mapDotButtons[0]"), "img_dotSelect.png");
    EXPECT_EQ(picture("//addDotButtons[0]"), "img_dotlock.png");

    // The lock rule comes before the selection.
    sql("UPDATE DataMap SET FreeUnlock = 'Yes' WHERE ID = 16");
    openReady(16);
    EXPECT_EQ(picture("//mapDotButtons[0]"), "img_dotlock.png");

    for (int id : {0, 200, -1}) {
        screen = openReady(id);
        EXPECT_EQ(screen->chapterName, "CHAPTER I") << id;
        EXPECT_EQ(picture("//mapDotButtons[0]"), "img_dot.png") << id;
    }
}

TEST_F(FreeChapters, TheArrowsComeBackOneSecondAfterTheMapsBeginToAppear) {
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID <= 16");
    DauThuong* screen = openAt(1);
    // 1.15 and 1.25 stand on either side of the moment when the arrows return at the first
    // opening.
    runTo(1.15);
    EXPECT_FALSE(visible("//nextChapterButton"));
    runTo(1.25);
    EXPECT_TRUE(visible("//nextChapterButton"));
    EXPECT_TRUE(enabled("//nextChapterButton"));
    EXPECT_FALSE(visible("//backChapterButton"));

    tap("//nextChapterButton");
    // The tap's own time is the new zero point. A change of chapter takes about two seconds until
    // the arrows return, longer than the 1.2 at the opening.
    const double tapped = sinceEntry();
    EXPECT_FALSE(visible("//nextChapterButton"));
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    runTo(tapped + 1.95);
    EXPECT_FALSE(visible("//backChapterButton"));
    runTo(tapped + 2.05);
    EXPECT_TRUE(visible("//backChapterButton"));
    EXPECT_TRUE(visible("//nextChapterButton"));

    // Map 165 is the last one, 11 * 15, so the next arrow is the one that stays away.
    screen = openReady(165);
    EXPECT_EQ(screen->chapterName, "CHAPTER XI");
    EXPECT_FALSE(visible("//nextChapterButton"));
    EXPECT_TRUE(visible("//backChapterButton"));
}

TEST_F(FreeChapters, EachChapterPlacesItsMapsFromItsPointSet) {
    // Each row names one sprite and its place. Plate and picture of a map share a point, and
    // chapters can share one too: main slot 4 has the same place in chapters 1 and 8.
    const struct {
        int chapter;
        const char* path;
        eng::Vec2 place;
    } cases[] = {
        {1, "//mapDotButtons[0]", {-560, 0}},      {1, "//mapPlateSprites[4]", {70, -116}},
        {1, "//mapPictureSprites[4]", {70, -116}}, {1, "//mapPlateSprites[3]", {-76, 50}},
        {1, "//mapStarSprites[7]", {580, -50}},    {1, "//addDotButtons[6]", {570, -180}},
        {2, "//addStarSprites[6]", {580, -204}},   {2, "//mapDotButtons[6]", {580, -20}},
        {3, "//mapDotButtons[4]", {-150, -220}},   {4, "//addStarSprites[3]", {30, -228}},
        {5, "//addStarSprites[6]", {580, -208}},   {6, "//mapPlateSprites[5]", {260, 100}},
        {6, "//addDotButtons[5]", {420, 50}},      {7, "//mapDotButtons[7]", {590, -210}},
        {8, "//mapPlateSprites[4]", {70, -116}},   {9, "//addStarSprites[2]", {-140, 6}},
        {10, "//addStarSprites[6]", {580, -208}},  {11, "//mapPlateSprites[0]", {-580, -20}},
    };
    for (const auto& c : cases) {
        // The first map of a chapter opens it: chapter 11 gives 15 * 10 + 1 = 151.
        openAt(15 * (c.chapter - 1) + 1);
        runTo(0.3);
        expectAt(at(c.path), c.place, std::to_string(c.chapter) + c.path);
    }
}

TEST_F(FreeChapters, TheBackgroundBarShowsTheChaptersOwnPictureAsItFills) {
    const struct {
        int chapter;
        const char* background;
    } cases[] = {{1, "img_nen1.jpg"}, {2, "img_nen2.jpg"}, {4, "img_nen4.jpg"},
                 {5, "img_nen5.jpg"}, {6, "img_nen2.jpg"}, {7, "img_nen6.jpg"},
                 {9, "img_nen1.jpg"}, {11, "img_nen2.jpg"}};
    // Chapters and pictures do not run in step: chapters 2, 6 and 11 share one picture, and
    // chapter 7 has number 6. A change to the choice has to keep this table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        DauThuong* screen = openAt(15 * (c.chapter - 1) + 1);
        // The bar starts at 0 percent with chapter I's picture whatever the chapter. The right one
        // is in place by 0.25 seconds, while the bar is still filling, and the bar is full by
        // 0.75.
        EXPECT_EQ(picture("//chapterBgBar"), "img_nen1.jpg");
        EXPECT_EQ(screen->chapterBgBar->getPercentage(), 0);
        runTo(0.25);
        EXPECT_EQ(picture("//chapterBgBar"), c.background);
        EXPECT_GT(screen->chapterBgBar->getPercentage(), 0);
        EXPECT_LT(screen->chapterBgBar->getPercentage(), 100);
        runTo(0.75);
        EXPECT_EQ(screen->chapterBgBar->getPercentage(), 100);
    }
}

TEST_F(FreeChapters, AMapsPicturesStarsAndDotsFollowItsRow) {
    // Rows 1 and 2 are main slot 0 and add slot 0; rows 3 and 5 are main slots 1 and 2.
    sql("UPDATE DataMap SET FreeUnlock = 'No', MapStar = 2 WHERE ID IN (1, 2)");
    sql("UPDATE DataMap SET MapStar = 3 WHERE ID = 3");
    sql("UPDATE DataMap SET MapStar = 7 WHERE ID = 5");
    // Id 0 selects nothing, so dot 0 shows the plain open picture and not the selected one.
    openReady(0);
    EXPECT_EQ(picture("//mapPictureSprites[0]"), "iconKirin.png");
    EXPECT_EQ(picture("//mapPictureSprites[1]"), "img_iconLock.png");
    EXPECT_EQ(picture("//mapStarSprites[0]"), "img_2star.png");
    EXPECT_EQ(picture("//addStarSprites[0]"), "img_2star.png");
    // A locked map still shows the stars of its row.
    EXPECT_EQ(picture("//mapStarSprites[1]"), "img_3star.png");
    // Seven stars have no picture, so the row is shown with none.
    EXPECT_EQ(picture("//mapStarSprites[2]"), "img_0star.png");
    EXPECT_EQ(picture("//mapDotButtons[0]"), "img_dot.png");
    EXPECT_EQ(picture("//addDotButtons[0]"), "img_adddot.png");
    EXPECT_EQ(picture("//mapDotButtons[1]"), "img_dotlock.png");
}

TEST_F(FreeChapters, AnOpenMapsPanelShowsItsRewardsAndItsFightWritesTheMap) {
    sql("UPDATE DataMap SET FreeUnlock = 'No', MapStar = 1 WHERE ID <= 15");
    // Add slot 1 is map 4, and the main map before it is map 3. The new name in row 3 makes it
    // visible whose picture the panel takes.
    sql("UPDATE DataMap SET MapName = 'Vedes_H_S2' WHERE ID = 3");
    // 5 is just a marker: the fight must leave the mode as it finds it.
    settings().set(kUserModeGame, 5);
    openReady(1);

    // An add map shows the main map before it, with its own rewards.
    tap("//addDotButtons[1]");
    // The dots are switched off while the panel is open, so another map cannot be chosen behind
    // it.
    EXPECT_FALSE(enabled("//mapDotButtons[0]"));
    EXPECT_TRUE(visible("//dimSprite"));
    runTo(sinceEntry() + 0.25);
    EXPECT_EQ(picture("//detailPictureSprite"), "iconVedes_H_S2.png");
    // The panel shows a display name, not the MapName stored in the row.
    EXPECT_EQ(text("//detailNameLabel"), "Godes");
    EXPECT_EQ(picture("//detailStarSprite"), "img_1star.png");
    EXPECT_EQ(text("//detailExpLabel"), "130");
    EXPECT_EQ(text("//detailHonorLabel"), "65");
    EXPECT_EQ(picture("//detailDropSprite"), "WhiteBoot1Sao.png");
    EXPECT_TRUE(visible("//fightButton"));
    // The screen's own close button is hidden while the panel is open; the panel has
    // closeDetailButton for that, and closing it brings the other back.
    EXPECT_FALSE(visible("//closeButton"));
    EXPECT_TRUE(visible("//fightPulseSprite"));
    // The dots show the selection at once, the setting only on fight.
    EXPECT_EQ(picture("//addDotButtons[1]"), "img_dotSelect.png");
    EXPECT_EQ(picture("//mapDotButtons[0]"), "img_dot.png");
    EXPECT_EQ(settings().get(kUserLastFreeMap), 1);

    tap("//closeDetailButton");
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//detailPanelSprite"));
    EXPECT_FALSE(visible("//dimSprite"));
    EXPECT_TRUE(visible("//closeButton"));
    EXPECT_TRUE(enabled("//mapDotButtons[0]"));
    // Looking at a map and closing its panel must leave the stored last map at 1.
    EXPECT_EQ(settings().get(kUserLastFreeMap), 1);

    // The chapter's last map drops from its own picture rule.
    tap("//mapDotButtons[7]");
    runTo(sinceEntry() + 0.25);
    EXPECT_EQ(picture("//detailDropSprite"), "RandomItem1Sao.png");
    EXPECT_EQ(text("//detailNameLabel"), "Pizea");
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChonNhanVat");
    // Main slot 7 is map 2 * 7 + 1 = 15. This is the first moment at which the choice is stored.
    EXPECT_EQ(settings().get(kUserLastFreeMap), 15);
    EXPECT_EQ(settings().get(kUserModeGame), 5);
}

TEST_F(FreeChapters, TheDropsColourWordFollowsTheChapter) {
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    const struct {
        int chapter;
        const char* colour;
    } cases[] = {{1, "White"}, {2, "Green"}, {9, "White"}, {10, "Green"}, {11, "Green"}};
    for (const auto& c : cases) {
        openReady(15 * (c.chapter - 1) + 1);
        tap("//mapDotButtons[0]");
        // rfind with position 0 can match only at the start of the name, so the picture has to
        // begin with the colour word. The colours come round again: chapter 9 is White like
        // chapter 1.
        EXPECT_EQ(picture("//detailDropSprite").rfind(c.colour, 0), 0u) << c.chapter;
    }
}

TEST_F(FreeChapters, ALockedMapOpensTheNoticeAndOkGivesTheDotsBack) {
    // Map 2, the first add map, is locked in the starting data, so no SQL is needed to bring up
    // the notice.
    openReady(1);
    tap("//addDotButtons[0]");
    EXPECT_EQ(text("//noticeTitleLabel"), "This Map Is Lock");
    EXPECT_EQ(text("//noticeTextLabel"), "Clear Previous Map To Unlock.");
    EXPECT_FALSE(enabled("//mapDotButtons[0]"));
    EXPECT_FALSE(enabled("//closeButton"));
    EXPECT_FALSE(visible("//detailPanelSprite"));
    runTo(sinceEntry() + 0.35);
    tap("//okButton");
    // The dots answer again as soon as OK is tapped, while the panel and the dimmer are still
    // going and are checked a moment later.
    EXPECT_TRUE(enabled("//mapDotButtons[0]"));
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//noticePanelSprite"));
    EXPECT_FALSE(visible("//dimSprite"));
    EXPECT_EQ(sceneClass(), "DauThuong");
}

TEST_F(FreeChapters, TheMarkerBouncesOverTheLastOpenAddMapOnly) {
    // Main map 1 won: its add map is open and the next main map still locked.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID <= 2");
    DauThuong* screen = openReady(1);
    EXPECT_TRUE(visible("//addSelectSprite"));
    const eng::Vec2 dot = at("//addDotButtons[0]");
    EXPECT_NEAR(at("//addSelectSprite").x, dot.x, 0.01);
    // The marker hangs 60 units above the dot and moves by up to 12 around that, so the tolerance
    // covers the whole bounce whatever its phase.
    EXPECT_NEAR(at("//addSelectSprite").y, dot.y + 60, 12.01);
    EXPECT_GT(screen->addSelectSprite->getNumberOfRunningActions(), 0u);

    // Paging away stops it.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 15");
    tap("//nextChapterButton");
    EXPECT_FALSE(visible("//addSelectSprite"));

    // Three states without a marker: the next main map, 3, is open already; the whole chapter is
    // open; or add map 2 is still locked.
    for (const char* opened : {"ID <= 3", "ID <= 15", "ID = 1"}) {
        // Everything is locked first, so that maps opened by an earlier pass do not count in this
        // one.
        sql("UPDATE DataMap SET FreeUnlock = 'Yes'");
        sql(std::string("UPDATE DataMap SET FreeUnlock = 'No' WHERE ") + opened);
        openReady(1);
        EXPECT_FALSE(visible("//addSelectSprite")) << opened;
    }
}

TEST_F(FreeChapters, OnlyASwipeLongerThan150UnitsPagesTheChapters) {
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    DauThuong* screen = openReady(16);
    // Exactly 150 units is not enough, and the 400 units upwards have no sideways part. Ten more
    // units, 160 to the left, turn the chapter.
    swipe({100, 150}, {-50, 150});
    swipe({0, -300}, {0, 100});
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    swipe({100, 150}, {-60, 150});
    EXPECT_EQ(screen->chapterName, "CHAPTER III");
    // While the chapter changes the arrows are away, and so are swipes.
    swipe({-200, 150}, {200, 150});
    EXPECT_EQ(screen->chapterName, "CHAPTER III");
    // Swipes work again when the arrows are back, about two seconds after the change.
    runTo(sinceEntry() + 2.1);
    swipe({-200, 150}, {200, 150});
    EXPECT_EQ(screen->chapterName, "CHAPTER II");

    // Nothing while the notice is open, nor to the left in the last chapter.
    sql("UPDATE DataMap SET FreeUnlock = 'Yes' WHERE ID = 152");
    screen = openReady(151);
    swipe({300, 150}, {-300, 150});
    EXPECT_EQ(screen->chapterName, "CHAPTER XI");
    tap("//addDotButtons[0]");
    swipe({-300, 150}, {300, 150});
    EXPECT_EQ(screen->chapterName, "CHAPTER XI");
}

TEST_F(FreeChapters, ASwipeBehindTheOpenPanelPagesTheChapterButTheFightKeepsItsMap) {
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    DauThuong* screen = openReady(1);
    tap("//mapDotButtons[2]");
    runTo(sinceEntry() + 0.25);
    swipe({300, 100}, {-100, 100});
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    runTo(sinceEntry() + 2.1);
    // The change of chapter must not switch the dots on again while the panel is open, although
    // the arrows do come back.
    EXPECT_FALSE(enabled("//mapDotButtons[0]"));
    EXPECT_TRUE(enabled("//backChapterButton"));
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserLastFreeMap), 5);
}

TEST_F(FreeChapters, CloseLeadsHomeAndWritesNothing) {
    // Mode 5 and map 7 are values the test chose, so a write on the way home would show.
    settings().set(kUserModeGame, 5);
    openReady(7);
    tap("//closeButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserLastFreeMap), 7);
    EXPECT_EQ(settings().get(kUserModeGame), 5);
}

TEST_F(FreeChapters, AShortOrUnreadableTableShowsPlaceholdersAndIgnoresTheirTaps) {
    // Chapter II keeps four rows.
    sql("DELETE FROM DataMap WHERE ID >= 20 AND ID <= 30");
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    DauThuong* screen = openReady(1);
    // Slot 2 holds a real portrait in chapter I, so the lock seen after paging proves that the old
    // picture was replaced.
    EXPECT_EQ(picture("//mapPictureSprites[2]"), "iconKaika.png");
    tap("//nextChapterButton");
    runTo(sinceEntry() + 1.1);
    EXPECT_EQ(screen->chapterMaps.size(), 4u);
    EXPECT_EQ(picture("//mapPictureSprites[1]"), "iconRobo13.png");
    EXPECT_EQ(picture("//mapPictureSprites[2]"), "img_iconLock.png");
    EXPECT_EQ(picture("//addDotButtons[2]"), "img_adddot.png");
    EXPECT_EQ(picture("//mapStarSprites[2]"), "img_0star.png");
    runTo(sinceEntry() + 1.0);
    // Main slot 5 would be map 26, which is deleted. The tap must open neither the panel nor the
    // notice, since there is no map to describe.
    tap("//mapDotButtons[5]");
    EXPECT_FALSE(visible("//dimSprite"));
    EXPECT_FALSE(visible("//noticePanelSprite"));

    std::filesystem::remove(dataDir() / "db.db");
    // A directory under the database's name exists but cannot be opened as a file, so no row is
    // read at all.
    std::filesystem::create_directory(dataDir() / "db.db");
    screen = openReady(30);
    EXPECT_TRUE(screen->allMaps.empty());
    // The chapter comes from the stored id and needs no rows: (30 - 1) / 15 = 1, the second
    // chapter.
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    tap("//mapDotButtons[0]");
    EXPECT_FALSE(visible("//dimSprite"));
    EXPECT_FALSE(visible("//addSelectSprite"));
    EXPECT_EQ(settings().get(kUserLastFreeMap), 30);
}

}  // namespace
