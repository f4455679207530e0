// The story chapter screen: the chapter and slot it opens on, the arrows and lock marks, a
// slot's details and mission, what a fight writes and where it leads, the locked-map notice,
// the next chapter's gate at 0.3 s, and damaged or short tables.
#include <string>

#include "CotTruyen/CotTruyen.h"
#include "engine/services/Audio.h"
#include "tests/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class StoryChapters : public ScreenTest {
  protected:
    CotTruyen* openAt(int storyMapId) {
        settings().set(kUserLastStoryMap, storyMapId);
        return open<CotTruyen>();
    }
    // Past the entry and its reveal step.
    CotTruyen* openReady(int storyMapId) {
        CotTruyen* screen = openAt(storyMapId);
        runTo(0.7);
        return screen;
    }
};

TEST_F(StoryChapters, OpensOnTheChapterAndSlotOfTheLastStoryMap) {
    const struct {
        int storyMapId;
        const char* chapter;
        int slot;
        bool back, next;
    } cases[] = {
        {1, "CHAPTER I", 0, false, true},
        {15, "CHAPTER I", 7, false, true},
        {16, "CHAPTER II", 0, true, true},
        {29, "CHAPTER II", 0, true, true},
        {165, "CHAPTER XI", 7, true, false},
        {93, "CHAPTER VII", 1, true, true},
        {0, "", 0, true, true},
        {166, "", 0, true, true},
        {-4, "", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyMapId);
        CotTruyen* screen = openReady(c.storyMapId);
        EXPECT_EQ(screen->chapterName, c.chapter);
        EXPECT_EQ(text("//chapterTitleLabel"), c.chapter);
        EXPECT_EQ(screen->selectedSlot, c.slot);
        EXPECT_EQ(visible("//backChapterButton"), c.back);
        EXPECT_EQ(enabled("//backChapterButton"), c.back);
        EXPECT_EQ(visible("//nextChapterButton"), c.next);
        EXPECT_EQ(enabled("//nextChapterButton"), c.next);
        // A chapter shows its eight main maps; no chapter shows no map and no frame.
        const bool hasChapter = *c.chapter != '\0';
        EXPECT_EQ(screen->chapterMaps.size(), hasChapter ? 8u : 0u);
        EXPECT_EQ(visible("//selectFrameSprite"), hasChapter);
        if (hasChapter) {
            EXPECT_EQ(eng::testing::designOffsetOf(node("//selectFrameSprite")).x,
                      -525 + 150 * c.slot);
        }
    }
}

TEST_F(StoryChapters, TheMapButtonsAnswerAtOnceAndTheFightButtonFromTheReveal) {
    openAt(1);
    EXPECT_TRUE(enabled("//mapButtons[3]"));
    EXPECT_FALSE(visible("//fightButton"));
    EXPECT_FALSE(visible("//expLabel"));
    runTo(0.25);
    EXPECT_FALSE(visible("//fightButton"));
    runTo(0.35);
    EXPECT_TRUE(visible("//fightButton"));
    EXPECT_TRUE(enabled("//fightButton"));
    EXPECT_TRUE(visible("//expLabel"));
    EXPECT_TRUE(visible("//fightGlowSprite"));
    runTo(0.7);
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//mapButtons[3]")).y, -140, 0.01);
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//mapCaptionLabels[3]")).y, -250, 0.01);
    EXPECT_EQ(node("//selectFrameSprite")->getOpacity(), 255);
}

TEST_F(StoryChapters, LockMarksAvatarsAndASlotsDetails) {
    sql("UPDATE DataMap SET MapUnlock = 'No' WHERE ID = 3");
    openReady(1);
    EXPECT_FALSE(visible("//mapLockSprites[0]"));
    EXPECT_FALSE(visible("//mapLockSprites[1]"));
    EXPECT_TRUE(visible("//mapLockSprites[2]"));
    EXPECT_TRUE(visible("//mapLockSprites[7]"));
    EXPECT_EQ(picture("//mapAvatarSprites[0]"), "iconKirin.png");
    EXPECT_EQ(picture("//mapAvatarSprites[7]"), "iconPizea_H_S1.png");
    EXPECT_EQ(text("//expLabel"), "100EXP");
    EXPECT_EQ(text("//honorsLabel"), "50");
    EXPECT_EQ(picture("//dropSprite"), "GreenGlove1Sao.png");

    // A locked map shows its details too; the boss slot's drop has no colour word.
    tap("//mapButtons[7]");
    EXPECT_EQ(text("//expLabel"), "250EXP");
    EXPECT_EQ(text("//honorsLabel"), "120");
    EXPECT_EQ(picture("//dropSprite"), "RandomItem1Sao.png");
    EXPECT_EQ(eng::testing::designOffsetOf(node("//selectFrameSprite")).x, 525);
    EXPECT_TRUE(eng::Audio::shared().played("BtClick.mp3"));
}

TEST_F(StoryChapters, TheDropsColourWordFollowsTheChapter) {
    const struct {
        int storyMapId;
        const char* picture;
    } cases[] = {{1, "GreenGlove1Sao.png"},
                 {16, "GoldVisor1Sao.png"},
                 {31, "GreenEarring2Sao.png"},
                 {91, "Green"},
                 {121, "Gold"},
                 {151, "Gold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyMapId);
        openReady(c.storyMapId);
        EXPECT_EQ(picture("//dropSprite").rfind(c.picture, 0), 0u) << picture("//dropSprite");
    }
}

TEST_F(StoryChapters, EachQuestHasItsMissionAndFightsInItsMode) {
    const struct {
        int quest;
        const char* top;
        const char* middle;
        const char* bottom;
        int mode;
    } cases[] = {
        {1, "Surivial", "With", "One Hero", 1},
        {2, "Surivial", "With", "Two Hero", 2},
        {3, "Surivial", "In Limited", "Time", 3},
        {4, "Two Heroes", "Surivial In", "Limited Time", 4},
        // Another kind keeps the lines of the map shown before (map 1) and the mode.
        {7, "Surivial", "With", "One Hero", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        sql("UPDATE DataMap SET MapUnlock = 'No', Quest = " + std::to_string(c.quest) +
            " WHERE ID = 5");
        settings().set(kUserModeGame, 5);
        openReady(1);
        tap("//mapButtons[2]");
        EXPECT_EQ(text("//missionLabels[0]"), c.top);
        EXPECT_EQ(text("//missionLabels[1]"), c.middle);
        EXPECT_EQ(text("//missionLabels[2]"), c.bottom);
        tap("//fightButton");
        director()->stepFrame();
        EXPECT_EQ(sceneClass(), "ChonNhanVat");
        EXPECT_EQ(settings().get(kUserModeGame), c.mode);
        EXPECT_EQ(settings().get(kUserLastStoryMap), 5);
    }
}

TEST_F(StoryChapters, ALockedMapOpensItsNoticeAndOkGivesTheFightButtonBack) {
    openReady(1);
    tap("//mapButtons[1]");
    tap("//fightButton");
    EXPECT_FALSE(enabled("//fightButton"));
    EXPECT_TRUE(visible("//dimmerSprite"));
    EXPECT_EQ(text("//noticeTitleLabel"), "This Map Is Locked");
    EXPECT_EQ(text("//noticeTextLabel"), "Clear Previous Map To Unlock.");
    EXPECT_FALSE(enabled("//mapButtons[0]"));
    EXPECT_FALSE(enabled("//closeButton"));
    runTo(sinceEntry() + 0.35);
    EXPECT_TRUE(visible("//noticeTitleLabel"));
    ASSERT_TRUE(enabled("//okButton"));

    tap("//okButton");
    EXPECT_TRUE(enabled("//fightButton"));
    EXPECT_TRUE(enabled("//mapButtons[0]"));
    EXPECT_FALSE(visible("//noticeTitleLabel"));
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//dimmerSprite"));
    EXPECT_FALSE(visible("//noticePanelSprite"));
    EXPECT_EQ(sceneClass(), "CotTruyen");
    EXPECT_EQ(settings().get(kUserLastStoryMap), 1);
}

TEST_F(StoryChapters, TheNextChapterOpensAfterItsGateAndThreeTenthsOfASecond) {
    // The gate is the free-mode lock of the chapter's last row, whatever the story locks say.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 15");
    CotTruyen* screen = openReady(1);
    tap("//mapButtons[2]");
    tap("//nextChapterButton");
    const double tapped = sinceEntry();
    EXPECT_FALSE(visible("//selectFrameSprite"));
    runTo(tapped + 0.25);
    EXPECT_EQ(screen->chapterName, "CHAPTER I");
    runTo(tapped + 0.32);
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    EXPECT_EQ(text("//chapterTitleLabel"), "CHAPTER II");
    EXPECT_EQ(picture("//mapAvatarSprites[0]"), "iconZellF1.png");
    EXPECT_TRUE(visible("//backChapterButton"));
    // The panels keep the map shown before; fight acts on the same slot of the new chapter.
    EXPECT_EQ(text("//expLabel"), "140EXP");
    EXPECT_FALSE(visible("//selectFrameSprite"));
    EXPECT_EQ(screen->selectedSlot, 2);

    // Chapter II's gate is shut: the notice, with the fight button still answering.
    tap("//nextChapterButton");
    EXPECT_EQ(text("//noticeTitleLabel"), "Next Chapter Is Locked");
    EXPECT_EQ(text("//noticeTextLabel"), "Clear This Chapter To Unlock.");
    EXPECT_TRUE(enabled("//fightButton"));
    EXPECT_FALSE(enabled("//nextChapterButton"));
    runTo(sinceEntry() + 0.35);
    tap("//okButton");
    EXPECT_TRUE(enabled("//nextChapterButton"));

    // Back to chapter I has no gate and selects the map chosen last again, without the frame.
    tap("//backChapterButton");
    runTo(sinceEntry() + 0.35);
    EXPECT_EQ(screen->chapterName, "CHAPTER I");
    EXPECT_EQ(screen->selectedSlot, 0);
    EXPECT_FALSE(visible("//backChapterButton"));
    EXPECT_FALSE(visible("//selectFrameSprite"));
}

TEST_F(StoryChapters, ASecondArrowTapWhileTheChapterChangesIsIgnored) {
    // Chapter I is cleared but chapter II is not: two quick taps must not reach chapter III.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 15");
    CotTruyen* screen = openReady(1);
    tap("//nextChapterButton");
    tap("//nextChapterButton");
    runTo(sinceEntry() + 0.5);
    EXPECT_EQ(screen->chapterName, "CHAPTER II");
    EXPECT_FALSE(visible("//noticePanelSprite"));

    // Paging to the last chapter hides the next arrow there.
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    screen = openReady(136);
    tap("//nextChapterButton");
    runTo(sinceEntry() + 0.35);
    EXPECT_EQ(screen->chapterName, "CHAPTER XI");
    EXPECT_FALSE(visible("//nextChapterButton"));
    EXPECT_FALSE(enabled("//nextChapterButton"));
}

TEST_F(StoryChapters, CloseLeadsHomeAndWritesNothing) {
    settings().set(kUserModeGame, 3);
    openReady(31);
    tap("//mapButtons[4]");
    tap("//closeButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 3);
    EXPECT_EQ(settings().get(kUserLastStoryMap), 31);
    EXPECT_TRUE(eng::Audio::shared().played("Select.mp3"));
}

TEST_F(StoryChapters, WithoutSoundNoButtonPlaysAnything) {
    settings().set(kUserMusic, false);
    openReady(1);
    tap("//mapButtons[1]");
    tap("//nextChapterButton");
    tap("//closeButton");
    director()->stepFrame();
    EXPECT_FALSE(eng::Audio::shared().played("BtClick.mp3"));
    EXPECT_FALSE(eng::Audio::shared().played("Select.mp3"));
}

TEST_F(StoryChapters, AShortChapterKeepsItsMissingSlotsStillAndFightsNothing) {
    // Chapter II keeps three main maps; the others are gone.
    sql("DELETE FROM DataMap WHERE ID > 20 AND ID <= 30");
    sql("UPDATE DataMap SET MapUnlock = 'No'");
    settings().set(kUserModeGame, 5);
    CotTruyen* screen = openReady(16);
    EXPECT_EQ(screen->chapterMaps.size(), 3u);
    EXPECT_EQ(picture("//mapAvatarSprites[5]"), "iconZivir_H_S1.png");
    EXPECT_FALSE(visible("//mapLockSprites[5]"));
    tap("//mapButtons[1]");
    const std::string shown = text("//expLabel");
    tap("//mapButtons[5]");
    EXPECT_EQ(screen->selectedSlot, 1);
    EXPECT_EQ(text("//expLabel"), shown);

    // Paging in from a full chapter clears what the slots showed there.
    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 15");
    screen = openReady(15);
    EXPECT_EQ(picture("//mapAvatarSprites[7]"), "iconPizea_H_S1.png");
    tap("//nextChapterButton");
    runTo(sinceEntry() + 0.35);
    EXPECT_EQ(picture("//mapAvatarSprites[7]"), "iconZivir_H_S1.png");
    // The boss slot stays selected, but the chapter has no row there: fight does nothing.
    EXPECT_EQ(screen->selectedSlot, 7);
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "CotTruyen");
    EXPECT_EQ(settings().get(kUserModeGame), 5);
    EXPECT_EQ(settings().get(kUserLastStoryMap), 15);
}

TEST_F(StoryChapters, AnUnreadableDatabaseShowsNoMapAndWritesNothing) {
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    settings().set(kUserModeGame, 1);
    CotTruyen* screen = openReady(15);
    EXPECT_TRUE(screen->allMaps.empty());
    EXPECT_EQ(screen->chapterName, "CHAPTER I");
    EXPECT_FALSE(visible("//selectFrameSprite"));
    tap("//mapButtons[0]");
    tap("//fightButton");
    // No gate row: the next chapter counts as locked.
    tap("//nextChapterButton");
    EXPECT_EQ(text("//noticeTitleLabel"), "Next Chapter Is Locked");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "CotTruyen");
    EXPECT_EQ(settings().get(kUserModeGame), 1);
    EXPECT_EQ(settings().get(kUserLastStoryMap), 15);
}

}  // namespace
