// A battle on damaged input: settings out of range or of the wrong type, hero and map names that
// match nothing or try to leave the asset folder, a missing or unreadable database. It never
// crashes and writes nothing: it leaves for the home as its pause menu's home does, or plays with
// what it could build.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/services/Settings.h"
#include "engine/testing/NodePath.h"
#include "tests/game/KieuChoi/FightFixture.h"

namespace battle_test {
namespace {

// Opens the battle on damaged settings, names and databases, then checks which scene runs and what
// the settings hold. The seeded tests damage stored values or rows first, build the scene from
// them and let time pass. The database tests switch the fixture's seeding off and open a story
// battle on a missing or unopenable file. Where the star count is preset to 7, a stored result
// would show as a different number.
class BadInputTest : public FightTest {
  protected:
    // Reads in binary so the comparison is byte for byte. A file that cannot be opened gives an
    // empty string, not a failure.
    std::string databaseBytes() const {
        std::ifstream in(dataDir() / "db.db", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Opens the battle of the stored mode as the loading scene does and lets it run.
    std::string sceneAfterOpening() {
        // The scene is created directly because openBattle writes the mode setting first and would
        // overwrite the damaged mode.
        director()->replaceScene(KieuChoi::createScene());
        director()->advanceSeconds(3);
        return eng::testing::runningSceneClass();
    }
};

TEST_F(BadInputTest, DamagedSettingsAndNamesLeaveForTheHomeOrFightWithWhatWasBuilt) {
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* scene;
    } cases[] = {
        {"a mode below none", [this] { settings().set(kUserModeGame, -3); }, "TrangChu"},
        {"a mode past the last boss", [this] { settings().set(kUserModeGame, 99); }, "TrangChu"},
        {"a mode that is no number",
         [] { eng::Settings::shared().setString("kUserModeGame", "story"); }, "TrangChu"},
        {"an empty hero name", [this] { settings().set(kUserLastHero, ""); }, "TrangChu"},
        {"a hero name that leaves the folder",
         [this] { settings().set(kUserLastHero, "../Zivir"); }, "TrangChu"},
        {"a pair of unknown names", [] { setPair("a/b", "..\\c"); }, "TrangChu"},
        {"a story map past the table fights the first map's roster",
         [this] { settings().set(kUserLastStoryMap, 9999); }, "KieuChoi"},
        {"a free map before the table",
         [this] {
             // The baseline mode is 1, which reads the story map, so the free mode has to be
             // chosen here before the free map counts.
             settings().set(kUserModeGame, 5);
             settings().set(kUserLastFreeMap, -5);
         },
         "TrangChu"},
        {"an arena row no table has fights the default difficulty",
         [this] {
             settings().set(kUserModeGame, 7);
             settings().set(kUserLastArenaMap, 777);
         },
         "KieuChoi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        settings().set(kUserModeGame, 1);
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserLastStoryMap, 1);
        setPair("Zivir", "Kunks");
        settings().set(kUserWinStar, 7);
        // The word "pair" in a label picks mode 2, which takes its heroes from the stored pair, so
        // rewording a label can change the mode. It runs before the damage, so a case that sets
        // its own mode still wins.
        if (std::string(c.what).find("pair") != std::string::npos) settings().set(kUserModeGame, 2);
        c.damage();
        // Taken after the damage, because setPair itself writes to the database.
        const std::string bytes = databaseBytes();
        EXPECT_EQ(sceneAfterOpening(), c.scene);
        EXPECT_EQ(settings().get(kUserWinStar), 7);
        EXPECT_EQ(databaseBytes(), bytes);
        if (std::string(c.scene) == "TrangChu") {
            EXPECT_EQ(settings().get(kUserModeGame), 0);
        }
    }
}

TEST_F(BadInputTest, AHeroWhoseNameLeavesTheAssetFolderFightsWithAPlaceholderModel) {
    for (const char* name : {"../Zivir", "a/b", "x\\y"}) {
        SCOPED_TRACE(name);
        eng::testing::resetWorld();
        // The row is renamed along with the setting, so the hero is found under the bad name and a
        // fight starts. A bad name without a row leaves for the home, as in the cases above.
        sql(std::string("UPDATE DataHero SET HeroName='") + name + "' WHERE HeroName='Zivir'");
        settings().set(kUserLastHero, name);
        settings().set(kUserModeGame, 1);
        EXPECT_EQ(sceneAfterOpening(), "KieuChoi");
        NhanVat* hero = dynamic_cast<NhanVat*>(eng::testing::findNode("//heroes[0]").node);
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->model.heroSkeleton->getSkeletonData()->isEmpty());
        // Undone for the next pass, whose update looks for Zivir and would otherwise match no row.
        sql(std::string("UPDATE DataHero SET HeroName='Zivir' WHERE HeroName='") + name + "'");
    }
}

TEST_F(BadInputTest, AnArenaOfAnUnknownDifficultyIsOverAtOnceWithNoWin) {
    sql("UPDATE DataArena SET MapLv='Mythic' WHERE ID=1");
    settings().set(kUserModeGame, 7);
    KieuChoi* b = openBattle(7);
    EXPECT_TRUE(b->roster.enemyNames.empty());
    frames(1);
    EXPECT_EQ(settings().get(kUserWinStar), -1);
    director()->advanceSeconds(3.6);
    EXPECT_EQ(eng::testing::runningSceneClass(), "ChuyenTrang");
}

class BadDatabaseTest : public BattleTest {
  protected:
    // Turning seeding off also skips setPair in SetUp, which needs the table that seeding creates.
    bool seedDatabase() const override { return false; }
};

TEST_F(BadDatabaseTest, AMissingDatabaseLeavesForTheHomeWithoutAResult) {
    settings().set(kUserWinStar, 7);
    openBattle(1);
    director()->advanceSeconds(0.5);
    EXPECT_EQ(eng::testing::runningSceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
    EXPECT_EQ(settings().get(kUserWinStar), 7);
}

TEST_F(BadDatabaseTest, AnUnreadableDatabaseLeavesForTheHomeWithoutAResult) {
    removeDatabase();
    // A directory in the file's place makes the open fail. The old file has to go first, since a
    // directory cannot be created over it.
    std::filesystem::create_directories(dataDir() / "db.db");
    settings().set(kUserWinStar, 7);
    openBattle(1);
    director()->advanceSeconds(0.5);
    EXPECT_EQ(eng::testing::runningSceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
    EXPECT_EQ(settings().get(kUserWinStar), 7);
}

}  // namespace
}  // namespace battle_test
