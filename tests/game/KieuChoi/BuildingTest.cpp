// Building a battle: the settings and tables each mode reads, the background and enemy roster
// it chooses, its music, its world, its touch listener, and what an unreadable database leaves.
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/World.h"
#include "tests/game/KieuChoi/BattleFixture.h"

namespace battle_test {
namespace {

// Builds battles from stored settings and checks what came out: maps, roster, pictures, music,
// layout, node paths, replay and the state left by an unopenable database. The settings are
// written first, since the battle reads them while it is being built, and the tests then look at
// the battle's own fields. The fixture's openBattle also steps one frame, so the check that needs
// the untouched layout creates the scene itself. Where a picture or track depends on a random
// draw, the draw is scripted before the battle is opened.
struct ModeCase {
    const char* what;
    int mode;
    // All three maps are given though at most one reaches mapId. The others hold different numbers
    // where that matters, so a battle that read the wrong one shows a wrong mapId: story map 5
    // stands beside free map 7 and arena map 1.
    int storyMap, freeMap, arenaMap;
    // For story and free maps inside the table the index is the id less one, so map 17 gives 16.
    // The arena and boss rows expect mapId 0.
    int mapId, mapIndex;
    bool wide;
    const char* background;
    std::vector<std::string> enemyNames;
    // Three in the free-map rows and one in the others.
    int roundNumber;
    size_t pairNames;
};

// Some rows sit on either side of a boundary. Free map 160 lies inside the 165 seeded records and
// keeps index 159 with an enemy. Free map 200 lies past them, so the index falls back to 0 and the
// roster is empty, while mapId still says 200.
const ModeCase kModeCases[] = {
    {"story, first map",
     1,
     1,
     7,
     1,
     1,
     0,
     false,
     "img_nen1.jpg",
     {"GuuB", "GuuB", "Yamka", "Kami", "Kirin"},
     1,
     0},
    {"story, fifth row",
     3,
     5,
     7,
     1,
     5,
     4,
     false,
     "img_nen1.jpg",
     {"Yamka", "Kami", "Kirin", "Toshin", "Kaika"},
     1,
     0},
    {"story, extra maps take the next row",
     1,
     10,
     7,
     1,
     10,
     9,
     false,
     "img_nen1.jpg",
     {"Toshin", "Kaika", "Pico", "Giny", "Add"},
     1,
     0},
    {"story pair, second chapter",
     2,
     17,
     7,
     1,
     17,
     16,
     false,
     "img_nen2.jpg",
     {"Giny", "PizeaF1", "PizeaF2", "Pizea_H_S1", "Add"},
     1,
     2},
    {"story, odd row before the eighth has no roster",
     4,
     4,
     7,
     1,
     4,
     3,
     false,
     "img_nen1.jpg",
     {},
     1,
     2},
    {"free map", 5, 9, 3, 1, 3, 2, true, "img_nen1.jpg", {"Toshin"}, 3, 0},
    {"free extra map fights the row before",
     5,
     9,
     2,
     1,
     2,
     1,
     true,
     "img_nen1.jpg",
     {"Kirin"},
     3,
     0},
    {"free map of the last band", 5, 9, 160, 1, 160, 159, true, "img_nen2.jpg", {"Gokerus"}, 3, 0},
    {"free map beyond the table names no enemy",
     5,
     9,
     200,
     1,
     200,
     0,
     true,
     "img_nen1.jpg",
     {},
     3,
     0},
    {"arena, extreme", 7, 9, 9, 2, 0, 16, true, "img_nen4.jpg", {}, 1, 0},
    {"arena, legend", 7, 9, 9, 3, 0, 40, true, "img_nen1.jpg", {}, 1, 0},
    {"boss 1", 9, 9, 9, 1, 0, 0, true, "img_nen2.jpg", {"PizeaF1"}, 1, 2},
    {"boss 4", 12, 9, 9, 1, 0, 0, true, "img_nen5.jpg", {"Moros_H_S1"}, 1, 2},
    {"boss 6", 14, 9, 9, 1, 0, 0, true, "img_nen1.jpg", {"Done_H_S1"}, 1, 2},
};

TEST_F(BattleTest, EachModeReadsItsSettingsAndTablesAndChoosesItsBackgroundAndRoster) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.what);
        settings().set(kUserLastStoryMap, c.storyMap);
        settings().set(kUserLastFreeMap, c.freeMap);
        settings().set(kUserLastArenaMap, c.arenaMap);
        KieuChoi* b = openBattle(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->state.modeGame, c.mode);
        EXPECT_EQ(b->state.mapId, c.mapId);
        EXPECT_EQ(b->roster.mapIndex, c.mapIndex);
        EXPECT_EQ(b->state.wideMode, c.wide);
        EXPECT_EQ(b->camera.bgFirst->pictureName(), c.background);
        EXPECT_EQ(b->camera.bgSecond->pictureName(), c.background);
        // The arena's names are drawn with their forms; their rules are tested with the set-up.
        if (c.mode == 7)
            EXPECT_EQ(b->roster.enemyNames.size(), 8u);
        else
            EXPECT_EQ(b->roster.enemyNames, c.enemyNames);
        EXPECT_EQ(b->state.roundNumber, c.roundNumber);
        EXPECT_EQ(b->roster.pairNames.size(), c.pairNames);
        EXPECT_EQ(b->roster.heroRecords.size(), 17u);
        EXPECT_EQ(b->roster.mapRecords.size(), 165u);
        EXPECT_EQ(b->state.lastHeroName, "Zivir");
        EXPECT_EQ(b->state.tutorialStep, 4);
    }
}

TEST_F(BattleTest, TheArenaCopiesItsRowAndAnUnknownDifficultyKeepsTheFirstPicture) {
    settings().set(kUserLastArenaMap, 2);
    KieuChoi* b = openBattle(7);
    EXPECT_EQ(b->roster.arenaRecord.ID, 2);
    EXPECT_EQ(b->roster.arenaRecord.MapLv, "Extreme");

    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    // The seeded row 2 is Extreme. Changing its difficulty between two battles shows both that the
    // row is read again and that Hard selects no picture or roster of its own: index 0, first
    // picture, no names.
    db->Execute("UPDATE DataArena SET MapLv='Hard', MapsStar=6 WHERE ID=2");
    db->CloseDB();
    b = openBattle(7);
    EXPECT_EQ(b->roster.arenaRecord.MapLv, "Hard");
    EXPECT_EQ(b->camera.bgFirst->pictureName(), "img_nen1.jpg");
    EXPECT_EQ(b->roster.mapIndex, 0);
    EXPECT_TRUE(b->roster.enemyNames.empty());

    settings().set(kUserLastArenaMap, 99);  // no such row: the default record
    b = openBattle(7);
    EXPECT_EQ(b->roster.arenaRecord.MapLv, "Normal");
    EXPECT_EQ(b->roster.arenaRecord.MapsLv, 150);
    EXPECT_EQ(b->roster.arenaRecord.MoneysDrop, 50);
}

TEST_F(BattleTest, SurvivalDrawsItsPictureWhereDrawFiveRepeatsDrawOne) {
    const std::pair<int, const char*> draws[] = {
        {0, "img_nen1.jpg"}, {1, "img_nen2.jpg"}, {5, "img_nen2.jpg"}, {6, "img_nen6.jpg"}};
    for (auto [draw, picture] : draws) {
        SCOPED_TRACE(draw);
        // Map 40 would give index 39 by the story rule; the expected 0 shows that survival does
        // not use it.
        settings().set(kUserLastStoryMap, 40);
        // The script has to be in place before the battle is built, as the picture is drawn then.
        // Draw 0 gives picture 1, draws 1 and 5 both give picture 2, and draw 6 gives picture 6.
        eng::Random::script({static_cast<double>(draw)});
        KieuChoi* b = openBattle(6);
        EXPECT_EQ(b->camera.bgFirst->pictureName(), picture);
        EXPECT_EQ(b->roster.mapIndex, 0);
        EXPECT_FALSE(b->state.wideMode);
        EXPECT_TRUE(b->roster.enemyNames.empty());
    }
}

TEST_F(BattleTest, MusicStartsOnlyWithSoundOnAndIsOneOfTheFiveTracks) {
    // Recognises the track draw by its range, 1 to 5, at the front of the log, so the track must
    // be the first thing drawn while building.
    const auto musicDraw = [] {
        const auto& log = eng::Random::log();
        return !log.empty() && log.front().a == 1 && log.front().b == 5;
    };
    openBattle(1);
    EXPECT_TRUE(eng::Audio::shared().log().empty());
    EXPECT_FALSE(musicDraw());

    eng::Random::reset();
    settings().set(kUserMusic, true);
    eng::Random::script({4});
    KieuChoi* b = openBattle(1);
    EXPECT_TRUE(b->state.soundOn);
    ASSERT_FALSE(eng::Audio::shared().log().empty());
    const eng::Audio::Entry& music = eng::Audio::shared().log().front();
    EXPECT_EQ(music.call, "playMusic");
    EXPECT_EQ(music.name, "QuelmarIG4.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(musicDraw());
}

TEST_F(BattleTest, ABuiltBattleIsFrozenWithItsDefaultsItsWorldAndItsTouchListener) {
    settings().set(kUserLastStoryMap, 1);
    KieuChoi* b = openBattle(1);
    EXPECT_EQ(eng::testing::runningSceneClass(), "KieuChoi");
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_FALSE(b->state.battlePaused);
    EXPECT_FALSE(b->state.roundTransition);
    EXPECT_TRUE(b->state.roundEntryDone);
    EXPECT_FLOAT_EQ(b->state.comboTime, 1.5f);
    EXPECT_FLOAT_EQ(b->controls.buttonOpacity, 255);
    EXPECT_EQ(b->state.heroIndex, 0);
    EXPECT_TRUE(b->isUpdateScheduled());

    EXPECT_EQ(b->skills.darkOverlay->getParent(), b);
    EXPECT_FALSE(b->skills.darkOverlay->isVisible());
    EXPECT_EQ(b->skills.darkOverlay->getOpacity(), 100);
    EXPECT_EQ(b->skills.darkOverlay->getPosition(), eng::designPoint(0, 0));
    EXPECT_FLOAT_EQ(b->skills.darkOverlay->getScaleX(), eng::designScale(1.2f, 1).x);

    EXPECT_EQ(b->worldLayer->getParent(), b);
    EXPECT_EQ(b->worldLayer->getPosition(), eng::Vec2(0, 0));
    const eng::Vec2 centre = eng::designPoint(0, 0);
    const float width = director()->visibleSize().width;
    // The first copy stands at 1136/1334 of the visible width, so on a view 1334 wide its x is
    // 1136. The second follows 2271 design units to the right.
    EXPECT_FLOAT_EQ(b->camera.bgFirst->getPositionX(), width * 1136 / 1334);
    EXPECT_FLOAT_EQ(b->camera.bgFirst->getPositionY(), centre.y + eng::designY(35));
    EXPECT_FLOAT_EQ(b->camera.bgSecond->getPositionX(),
                    b->camera.bgFirst->getPositionX() + u(2271));
    EXPECT_FLOAT_EQ(b->camera.bgFirst->getScaleY(), eng::designScale(1, 1.34f).y);
    EXPECT_EQ(b->camera.bgFirst->getParent(), b->worldLayer);
    EXPECT_EQ(eng::testing::findNode("//worldLayer/bgSecond").node, b->camera.bgSecond);

    ASSERT_EQ(b->touchListeners().size(), 1u);
    EXPECT_TRUE(b->touchListeners()[0]->onBegan(eng::Touch{}));

    // The wide maps centre the first copy as they build (the camera moves them from the first
    // frame on).
    settings().set(kUserModeGame, 9);
    // openBattle would run a frame, so the scene is only built here. It is not handed to the
    // director, so the Ref owns it while its nodes are read.
    eng::Ref<eng::Scene> wide(KieuChoi::createScene());
    b = battleOf(wide.get());
    EXPECT_EQ(b->camera.bgFirst->getPosition(), centre);
    EXPECT_FLOAT_EQ(b->camera.bgSecond->getPositionX(), centre.x + u(2271));
}

// The fighters' bars and labels hang on the battle's layers, not under the fighter, yet a path
// through a fighter reaches its own and no other's.
TEST_F(BattleTest, EachFighterAndItsOwnNodesAreFoundByItsPlaceInTheBattlesLists) {
    settings().set(kUserLastStoryMap, 1);
    // Mode 2 brings the two heroes of the pair and story map 1 brings five enemies, so both lists
    // have more than one entry and a path that ignored its index would be caught.
    KieuChoi* b = openBattle(2);
    ASSERT_EQ(b->state.heroes.size(), 2u);
    ASSERT_EQ(b->state.enemies.size(), 5u);
    const auto only = [](const std::string& path) {
        const eng::testing::NodeLookup found = eng::testing::findNode(path);
        EXPECT_EQ(found.matches, 1) << path;
        return found.node;
    };
    const std::pair<const char*, const std::vector<NhanVat*>*> sides[] = {
        {"heroes", &b->state.heroes}, {"enemies", &b->state.enemies}};
    for (const auto& [name, fighters] : sides)
        for (size_t i = 0; i < fighters->size(); ++i) {
            NhanVat* f = (*fighters)[i];
            const std::string path = eng::format("//%s[%d]", name, static_cast<int>(i));
            EXPECT_EQ(only(path), f);
            EXPECT_EQ(only(path + "/hpLabel"), f->hud.hpLabel.get());
            EXPECT_EQ(only(path + "/kiBar"), f->hud.kiBar.get());
            EXPECT_EQ(only(path + "/heroSkeleton"), f->model.heroSkeleton.get());
        }
    // Without a fighter in the path the search finds one label for each: 2 heroes and 5 enemies
    // make 7.
    EXPECT_EQ(eng::testing::findNode("//hpLabel").matches, 7);
}

TEST_F(BattleTest, LeavingClearsTheLayerAndReplayStartsTheSameBattleOver) {
    settings().set(kUserLastStoryMap, 5);
    settings().set(kUserMusic, true);
    KieuChoi* first = openBattle(1);
    // Replacing the scene lets go of the old battle, and the checks below still read it. The extra
    // reference is given back once they are done.
    first->retain();
    settings().set(kUserLastStoryMap, 1);
    first->ReplayClick();
    director()->stepFrame();
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_FALSE(first->isUpdateScheduled());
    first->release();

    KieuChoi* again = battleOf(director()->runningScene());
    ASSERT_NE(again, nullptr);
    // The new battle was created while the old one was still retained, so it cannot have reused
    // the address and the comparison is meaningful.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->state.mapId, 1);  // the settings are read again
    EXPECT_EQ(again->roster.enemyNames.front(), "GuuB");
    EXPECT_TRUE(eng::Audio::shared().played("BtClick.mp3"));
}

class BattleWithoutDatabase : public BattleTest {
  protected:
    bool seedDatabase() const override { return false; }
};

TEST_F(BattleWithoutDatabase, AnUnopenableDatabaseLeavesTheListsEmptyAndTheBattleStillBuilds) {
    removeDatabase();
    std::filesystem::create_directories(dataDir() / "db.db");
    const std::pair<int, int> modeAndMap[] = {{1, 5}, {5, 2}, {7, 2}, {9, 0}};
    for (auto [mode, map] : modeAndMap) {
        SCOPED_TRACE(mode);
        settings().set(kUserLastStoryMap, map);
        settings().set(kUserLastFreeMap, map);
        settings().set(kUserLastArenaMap, 2);
        KieuChoi* b = openBattle(mode);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->roster.heroRecords.empty());
        EXPECT_TRUE(b->roster.mapRecords.empty());
        EXPECT_TRUE(b->roster.pairNames.empty());
        // Arena row 2 was asked for; ID 1 is the default record's, left because no row could be
        // copied.
        EXPECT_EQ(b->roster.arenaRecord.ID, 1);
        // With the table, story map 5 would give index 4; without records it stays 0.
        EXPECT_EQ(b->roster.mapIndex, 0);
        // Boss and arena rosters do not depend on the map records, so modes 9 and 7 have names
        // even here, while modes 1 and 5 have none.
        EXPECT_EQ(b->roster.enemyNames.empty(), mode != 9 && mode != 7);
        EXPECT_TRUE(b->state.heroes.empty());
        EXPECT_TRUE(b->state.sceneLocked);
        director()->stepFrames(3);  // the loop runs with no fighter at all
    }
}

}  // namespace
}  // namespace battle_test
