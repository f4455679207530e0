// The arena selection: the stars each row shows, the star rule that saves the one star just
// reached with its animation and the buttons' later start, the three difficulties' details and
// gates, the fight and close, and a short or unreadable database.
#include <string>

#include "DauTruong/DauTruong.h"
#include "tests/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// storedStars reads the database and litStars reads the pictures on the screen. The tests need
// both, since a star gain is saved at once while the row goes on showing the count it was built
// with.
class ArenaSelection : public ScreenTest {
  protected:
    // Sets the count a row shows and the count it has reached; a greater second number is a gain
    // still to be celebrated. IDs start at 1, but starGainRow and litStars count rows from 0, so
    // ID 2 is row 1.
    static void setArena(int id, int shown, int reached) {
        sql("UPDATE DataArena SET MapsStar = " + std::to_string(shown) +
            ", Uplv = " + std::to_string(reached) + " WHERE ID = " + std::to_string(id));
    }
    // Joins the saved counts in row order, so "020" means 0, 2 and 0; the result is clear only for
    // counts below ten. It reopens the shared connection and closes it again, so nothing may rely
    // on that connection staying open across a call.
    static std::string storedStars() {
        DuLieu* db = DuLieu::sharedDB();
        std::string stars;
        if (db->OpenDBWithFileName("db.db"))
            for (const DataArena& row : db->GetDataArena()) stars += std::to_string(row.MapsStar);
        db->CloseDB();
        return stars;
    }
    // Which of a row's five stars are lit, as "11000".
    static std::string litStars(int row) {
        // The star sprites of all rows form one flat list, five to a row: row 1 owns sprites 5 to
        // 9. Any picture but the lit one counts as unlit.
        std::string lit;
        for (int i = 0; i < DauTruong::kStars; ++i)
            lit += picture("//arenaStarSprites[" + std::to_string(row * 5 + i) + "]") ==
                           "img_starArena.png"
                       ? '1'
                       : '0';
        return lit;
    }
    // Runs to 3.2 seconds, past the later start of the buttons when a star gain plays, so a test
    // can tap them whether or not there is one.
    DauTruong* openReady() {
        DauTruong* screen = open<DauTruong>();
        runTo(3.2);
        return screen;
    }
};

TEST_F(ArenaSelection, EachRowLightsAsManyStarsAsItShows) {
    // Shown and reached counts are equal in each row, so no gain starts and changes a count during
    // the test.
    setArena(1, 3, 3);
    setArena(2, 5, 5);
    // A count above five lights no star at all, rather than all five.
    setArena(3, 7, 7);
    openReady();
    EXPECT_EQ(litStars(0), "11100");
    EXPECT_EQ(litStars(1), "11111");
    EXPECT_EQ(litStars(2), "00000");
    setArena(1, 0, 0);
    openReady();
    EXPECT_EQ(litStars(0), "00000");
}

TEST_F(ArenaSelection, WithoutAGainTheButtonsAnswerFrom1Point7Seconds) {
    DauTruong* screen = open<DauTruong>();
    EXPECT_EQ(screen->starGainRow, DauTruong::kNoRow);
    EXPECT_FALSE(visible("//starBandSprite"));
    // The close button does not wait for the entry animation as the difficulty buttons do.
    EXPECT_TRUE(enabled("//closeButton"));
    runTo(1.65);
    EXPECT_FALSE(enabled("//normalButton"));
    runTo(1.75);
    EXPECT_TRUE(enabled("//normalButton"));
    EXPECT_TRUE(enabled("//legendButton"));
    EXPECT_EQ(storedStars(), "000");
}

TEST_F(ArenaSelection, TheFirstRowWithANewStarIsSavedOnceAndCelebrated) {
    // Two rows have a gain waiting, Extreme from 1 to 2 and Legend from 0 to 1. Only the first in
    // row order is handled in a visit.
    setArena(2, 1, 2);
    setArena(3, 0, 1);
    DauTruong* screen = open<DauTruong>();
    // Written while building, only for Extreme; Legend waits for the next visit.
    EXPECT_EQ(storedStars(), "020");
    EXPECT_EQ(screen->starGainRow, 1);
    EXPECT_FLOAT_EQ(screen->starGainY, -60);
    EXPECT_FLOAT_EQ(screen->starGainDelay, 1.4f);
    EXPECT_TRUE(visible("//starBandSprite"));
    EXPECT_TRUE(visible("//dimSprite"));
    // The effect lands on the star just reached. Stars stand 30 apart from -241, so the second is
    // at -241 + 30 = -211.
    const eng::Vec2 stamp = eng::testing::designOffsetOf(node("//starEffectSprite"));
    EXPECT_NEAR(stamp.x, -211, 0.01);
    EXPECT_NEAR(stamp.y, -60, 0.01);
    // The row keeps the count it was built with.
    EXPECT_EQ(litStars(1), "10000");

    // The saved count is already 2, but the screen's own copy rises only when the stamp lands,
    // between 1.85 and 2.3 seconds.
    runTo(1.85);
    EXPECT_EQ(screen->arenaRows[1].MapsStar, 1);
    EXPECT_EQ(node("//starEffectSprite")->getOpacity(), 0);
    runTo(2.3);
    EXPECT_EQ(screen->arenaRows[1].MapsStar, 2);
    EXPECT_GT(node("//starEffectSprite")->getOpacity(), 0);
    EXPECT_EQ(node("//starBandSprite")->getOpacity(), 80);
    EXPECT_EQ(node("//dimSprite")->getOpacity(), 120);
    // A gain moves the buttons' start back by starGainDelay: 1.7 + 1.4 = 3.1 seconds, bracketed
    // here by 3.05 and 3.15.
    runTo(3.05);
    EXPECT_FALSE(enabled("//normalButton"));
    runTo(3.15);
    EXPECT_TRUE(enabled("//normalButton"));
    EXPECT_FALSE(visible("//dimSprite"));
    runTo(3.4);
    EXPECT_EQ(node("//starBandSprite")->getOpacity(), 0);
    EXPECT_EQ(litStars(1), "10000");

    // The next visit shows the saved star and handles Legend.
    screen = open<DauTruong>();
    // The row is built anew from the saved 2. Legend's gain, from 0 to 1, now has its turn and
    // stamps the first star's place.
    EXPECT_EQ(litStars(1), "11000");
    EXPECT_EQ(screen->starGainRow, 2);
    EXPECT_EQ(storedStars(), "021");
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//starEffectSprite")).x, -241, 0.01);
}

TEST_F(ArenaSelection, AGainThatCannotBeSavedStillPlaysAndComesBackNextVisit) {
    // This must come before the trigger, which makes every later update of DataArena fail,
    // setArena's own included.
    setArena(1, 2, 3);
    sql("CREATE TRIGGER keepStars BEFORE UPDATE ON DataArena BEGIN SELECT RAISE(ABORT, 'kept'); "
        "END");
    DauTruong* screen = open<DauTruong>();
    EXPECT_EQ(screen->starGainRow, 0);
    // The failed write leaves 2 in the database, yet the animation runs and the screen's own count
    // reaches 3.
    EXPECT_EQ(storedStars(), "200");
    runTo(2.3);
    EXPECT_EQ(screen->arenaRows[0].MapsStar, 3);
    EXPECT_GT(node("//starEffectSprite")->getOpacity(), 0);
    runTo(3.15);
    EXPECT_TRUE(enabled("//normalButton"));
    // The stored 2 is still behind the reached 3, so a new visit finds the same gain again.
    EXPECT_EQ(open<DauTruong>()->starGainRow, 0);
}

TEST_F(ArenaSelection, AStarReachedPastFiveStampsTheFirstStar) {
    // There is no sixth star to stamp, so the effect falls back to the first star's place in row
    // 0, while the count of 6 is saved as it is.
    setArena(1, 5, 6);
    DauTruong* screen = open<DauTruong>();
    EXPECT_EQ(screen->starGainRow, 0);
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//starEffectSprite")).x, -241, 0.01);
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//starEffectSprite")).y, 125, 0.01);
    EXPECT_EQ(storedStars(), "600");
}

TEST_F(ArenaSelection, EachDifficultyShowsItsDetailsBehindItsGate) {
    // Rows 29 and 57 are the gates of Extreme and Legend, and 'No' opens them. Normal needs none.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID IN (29, 57)");
    // Only Extreme gets three stars. Its third star, index 2, is therefore lit and its fourth is
    // not, while the other two difficulties show none lit.
    setArena(2, 3, 3);
    const struct {
        const char* button;
        const char* name;
        const char* font;
        const char* enemy;
        const char* drop;
        const char* honors;
        const char* stars;
        int map;
    } cases[] = {
        {"//normalButton", "NORMAL", "fonts/UGreenFont.fnt", "icon_vanterels.png",
         "RandomItem1Sao.png", "30-240", "img_starArena2.png", 1},
        {"//extremeButton", "EXTREME", "fonts/UBlueFont.fnt", "icon_semiboss.png",
         "RandomItem3Sao.png", "120-960", "img_starArena.png", 2},
        {"//legendButton", "LEGEND", "fonts/UYellowFont.fnt", "icon_boss.png", "RandomItem4Sao.png",
         "500-4000", "img_starArena2.png", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The details opened by the previous case cover the screen, so each case starts from a
        // fresh one.
        openReady();
        tap(c.button);
        // The choice is stored at the tap itself, before the details have appeared.
        EXPECT_EQ(settings().get(kUserLastArenaMap), c.map);
        EXPECT_FALSE(enabled("//closeButton"));
        runTo(sinceEntry() + 0.25);
        EXPECT_TRUE(visible("//detailNameLabel"));
        EXPECT_EQ(text("//detailNameLabel"), c.name);
        EXPECT_EQ(eng::testing::fontOf(node("//detailNameLabel")), c.font);
        EXPECT_EQ(picture("//detailEnemySprite"), c.enemy);
        EXPECT_EQ(picture("//detailDropSprite"), c.drop);
        EXPECT_EQ(text("//detailHonorLabel"), c.honors);
        EXPECT_EQ(picture("//detailStarSprites[2]"), c.stars);
        EXPECT_EQ(picture("//detailStarSprites[3]"), "img_starArena2.png");
        EXPECT_TRUE(enabled("//fightButton"));
        EXPECT_FALSE(visible("//closeButton"));
    }
}

TEST_F(ArenaSelection, ALockedDifficultyOpensTheNoticeWithoutAShadeAndWritesNothing) {
    // A gain is set up so that the dim sprite has been used and hidden before the notice opens.
    // The notice then shows the sprite with opacity 0.
    setArena(1, 0, 1);
    // The stored 1 would turn into 2 or 3 if a tap on a locked difficulty were recorded.
    settings().set(kUserLastArenaMap, 1);
    openReady();
    runTo(3.35);
    tap("//extremeButton");
    EXPECT_TRUE(visible("//noticePanelSprite"));
    EXPECT_TRUE(visible("//dimSprite"));
    EXPECT_EQ(node("//dimSprite")->getOpacity(), 0);
    EXPECT_FALSE(enabled("//normalButton"));
    runTo(sinceEntry() + 0.35);
    EXPECT_EQ(text("//noticeTitleLabel"), "This Map Is Lock");
    EXPECT_EQ(text("//noticeTextLabel"), "Clear CHAPTER II To Unlock");
    tap("//okButton");
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//noticePanelSprite"));
    EXPECT_TRUE(enabled("//normalButton"));

    // The second notice must replace the text left by the first.
    tap("//legendButton");
    runTo(sinceEntry() + 0.35);
    EXPECT_EQ(text("//noticeTextLabel"), "Clear CHAPTER IV To Unlock");
    EXPECT_EQ(settings().get(kUserLastArenaMap), 1);
}

TEST_F(ArenaSelection, TheFightUsesTheLastDifficultyTappedAndCloseLeadsHome) {
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 29");
    settings().set(kUserModeGame, 7);
    openReady();
    // Extreme is tapped and its details closed, then Normal is tapped. The fight must go by the
    // stored 1, not the earlier 2, and leave the mode at 7.
    tap("//extremeButton");
    runTo(sinceEntry() + 0.25);
    tap("//closeDetailButton");
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//detailPanelSprite"));
    EXPECT_TRUE(visible("//closeButton"));
    tap("//normalButton");
    runTo(sinceEntry() + 0.25);
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChonNhanVat");
    EXPECT_EQ(settings().get(kUserLastArenaMap), 1);
    EXPECT_EQ(settings().get(kUserModeGame), 7);

    // Close answers from the start, even while a star gain plays.
    setArena(1, 0, 1);
    // The screen is left without running any time. The gain is saved all the same, since the write
    // happens while the screen is built.
    open<DauTruong>();
    tap("//closeButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 7);
    EXPECT_EQ(storedStars(), "100");
}

TEST_F(ArenaSelection, AShortOrUnreadableDatabaseLocksTheHigherDifficultiesAndWritesNothing) {
    // Extreme's gate row stands but its arena row is gone; Legend's gate row is gone.
    sql("DELETE FROM DataArena WHERE ID > 1");
    sql("DELETE FROM DataMap WHERE ID > 40");
    // Opens every gate that is left. Legend's row 57 is gone, so Legend stays locked even so.
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    openReady();
    tap("//extremeButton");
    runTo(sinceEntry() + 0.25);
    // With its arena row gone, Extreme still opens, showing zero honors and no lit star, and its
    // tap is still stored.
    EXPECT_EQ(text("//detailHonorLabel"), "0-0");
    EXPECT_EQ(picture("//detailStarSprites[0]"), "img_starArena2.png");
    EXPECT_EQ(settings().get(kUserLastArenaMap), 2);
    tap("//closeDetailButton");
    runTo(sinceEntry() + 0.15);
    tap("//legendButton");
    EXPECT_TRUE(visible("//noticePanelSprite"));
    EXPECT_EQ(text("//noticeTextLabel"), "Clear CHAPTER IV To Unlock");
    EXPECT_EQ(settings().get(kUserLastArenaMap), 2);

    // A directory under the file's name makes opening fail, where a missing file would just be
    // created.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    DauTruong* screen = openReady();
    EXPECT_TRUE(screen->arenaRows.empty());
    EXPECT_EQ(screen->starGainRow, DauTruong::kNoRow);
    EXPECT_EQ(litStars(0), "00000");
    // Normal has no gate to read, so it opens even without a database. Extreme's gate cannot be
    // read and counts as closed.
    tap("//normalButton");
    runTo(sinceEntry() + 0.25);
    EXPECT_EQ(text("//detailHonorLabel"), "0-0");
    EXPECT_EQ(picture("//detailStarSprites[0]"), "img_starArena2.png");
    tap("//closeDetailButton");
    runTo(sinceEntry() + 0.15);
    tap("//extremeButton");
    EXPECT_TRUE(visible("//noticePanelSprite"));
}

}  // namespace
