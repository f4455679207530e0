// The launch road: first launch (status label, tables, settings, tutorial battle at 4.5 s),
// later launches with their upgrade steps (home at 2 s), database files that are damaged,
// foreign or cannot be used, hand-edited settings, an older version's data directory with its
// settings in a file of their own, and the background and foreground events.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "AppDelegate/AppDelegate.h"
#include "DuLieu/DuLieu.h"
#include "KieuChoi/KieuChoi.h"
#include "TrangChu/TrangChu.h"
#include "VaoGame/VaoGame.h"
#include "common/GameSettings.h"
#include "engine/scene/Label.h"
#include "engine/testing/NodePath.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/GameTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/Unprivileged.h"

namespace {

struct TableCounts {
    size_t map, hero, item, exp, skill, arena, team, mapTeam, twoPlayer;
    bool operator==(const TableCounts&) const = default;
};

TableCounts countTables() {
    DuLieu* db = DuLieu::sharedDB();
    TableCounts c{};
    if (!db->OpenDBWithFileName("db.db")) return c;
    c = {
        db->GetDataMap().size(),      db->GetDataHero().size(),    db->GetDataItem().size(),
        db->GetDataExp().size(),      db->GetDataSkill().size(),   db->GetDataArena().size(),
        db->GetDataTeam().size() / 4, db->GetDataMapTeam().size(), db->GetData2Player().size() / 2};
    db->CloseDB();
    return c;
}

constexpr TableCounts kSeeded{165, 17, 2, 6, 119, 3, 1, 88, 1};

class Launch : public game::test::GameTest {
  protected:
    void launch() { ASSERT_TRUE(tryLaunch()); }
    // The application's answer to its launch.
    static bool tryLaunch() {
        eng::Application::install(std::make_unique<AppDelegate>());
        eng::Application::current()->initGLContextAttrs();
        return eng::Application::current()->applicationDidFinishLaunching();
    }
    std::filesystem::path dbFile() const { return dataDir() / "db.db"; }
    void TearDown() override {
        eng::Application::destroyCurrent();
        GameTest::TearDown();
    }
    // Runs frames until `seconds` of virtual time have passed since the launch.
    void runTo(double seconds) {
        eng::Micros target = eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }
    std::string sceneClass() const { return eng::testing::runningSceneClass(); }
    // An empty settings store on the same tables, as after clearing the application's settings.
    void forgetSettings() {
        eng::Settings::shared().close();
        editDatabase("DELETE FROM settings");
        relaunchWorld();
    }
    // The store closed, and db.db with its log gone, as before a first launch on a fresh
    // directory.
    void withoutDatabase() {
        eng::Settings::shared().close();
        removeDatabase();
    }
    // The names of db.db's tables, in order.
    std::vector<std::string> tableNames() const {
        std::vector<std::string> names;
        sqlite3* db = nullptr;
        sqlite3_open(dbFile().c_str(), &db);
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
            [](void* out, int, char** row, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(row[0]);
                return 0;
            },
            &names, nullptr);
        sqlite3_close(db);
        return names;
    }
    // Runs statements on db.db, as something else than the game would.
    void editDatabase(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    eng::Label* statusLabel() const {
        return dynamic_cast<eng::Label*>(eng::testing::findNode("statusLabel").node);
    }
};

TEST_F(Launch, FirstLaunchShowsTheStatusSeedsEverythingAndOpensTheTutorialBattle) {
    launch();
    runTo(0.45);
    EXPECT_EQ(sceneClass(), "VaoGame");
    EXPECT_FALSE(statusLabel()->isVisible());
    EXPECT_EQ(countTables(), TableCounts{});

    runTo(0.52);
    EXPECT_TRUE(statusLabel()->isVisible());
    EXPECT_EQ(statusLabel()->getString(), "Create Resources...");
    runTo(0.7);
    EXPECT_LT(statusLabel()->getOpacity(), 255);  // blinking
    EXPECT_EQ(settings().get(kUserUpdate), 0);

    runTo(1.52);
    EXPECT_EQ(countTables(), kSeeded);
    EXPECT_EQ(settings().get(kUserUpdate), 4);
    EXPECT_EQ(settings().get(kUserModeGame), 5);
    EXPECT_EQ(settings().get(kUserOneOffer), "9:5:8,27:12:2026;True;True");

    runTo(4.49);
    EXPECT_EQ(sceneClass(), "VaoGame");
    runTo(4.52);
    EXPECT_EQ(sceneClass(), "KieuChoi");
}

TEST_F(Launch, FirstLaunchWritesTheThirtySettingsAndNothingElse) {
    launch();
    runTo(1.6);
    struct Expected {
        const char* key;
        const char* text;
    };
    const Expected expected[] = {
        {kUserStarterOffer.name, "True;True;True"},
        {kUserDayOffer.name, "00:00:00,00:00:0000"},
        {kUserSuperOffer.name, "1"},
        {kUserDataReward.name, "00:00:00,00:00:0000;No,No,No,No,No"},
        {kUserLastHero.name, "Zivir"},
        {kUserMusic.name, "true"},
        {kUserIsCharacter.name, "true"},
        {kUserShowAd.name, "false"},
        {kUserSpecOffer.name, "false"},
        {kUserSalesOffer.name, "false"},
        {kUserDoubleReward.name, "0"},
        {kUserHonors.name, "600"},
        {kUserGems.name, "10"},
        {kUserVote.name, "1"},
        {kUserTutorial.name, "1"},
        {kUserTutExp.name, "1"},
        {kUserTutSkill.name, "1"},
        {kUserTutUseSkill.name, "1"},
        {kUserTutItem.name, "1"},
        {kUserTutMixItem.name, "1"},
        {kUserTutCraftItem.name, "1"},
        {kUserLastStoryMap.name, "1"},
        {kUserLastFreeMap.name, "1"},
        {kUserLastArenaMap.name, "1"},
        {kUserLastTeamMap.name, "1"},
        {kUserModeGame.name, "5"},
        {kUserWinStar.name, "0"},
        {kUserReward.name, "0"},
        {kUserUpdate.name, "4"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(eng::Settings::shared().textOf(e.key), e.text) << e.key;
    for (const char* unwritten : {kUserShop.name, kUserCoinReward.name, kUserGemReward.name,
                                  kUserRecoverReward.name, kMissionVideo.name, kVideoClaim.name,
                                  kdayVideo.name, kUserFullCoins.name, kUserFullGems.name})
        EXPECT_FALSE(eng::Settings::shared().has(unwritten)) << unwritten;
}

TEST_F(Launch, LaterLaunchesWithNothingToUpgradeOpenTheHomeAfterTwoSeconds) {
    for (int version : {4, 1, 5}) {
        SCOPED_TRACE(version);
        relaunchWorld();
        settings().set(kUserUpdate, version);
        settings().set(kUserModeGame, 7);
        launch();
        // The start-up scene itself leaves the tables alone; the home, built at 2 s, opens them.
        runTo(1.9);
        EXPECT_EQ(tableNames(), std::vector<std::string>{"settings"});
        runTo(1.99);
        EXPECT_EQ(sceneClass(), "VaoGame");
        EXPECT_FALSE(statusLabel()->isVisible());
        runTo(2.02);
        EXPECT_EQ(sceneClass(), "TrangChu");
        EXPECT_EQ(settings().get(kUserModeGame), 0);
        EXPECT_EQ(settings().get(kUserUpdate), version);
        EXPECT_EQ(tableNames(), std::vector<std::string>{"settings"});
    }
}

TEST_F(Launch, UpgradeStepsRunOnePerLaunch) {
    launch();
    runTo(1.6);  // a seeded file at version 4; pretend it is an old one at version 2
    eng::Application::destroyCurrent();
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    db->Execute("DELETE FROM DataMap WHERE ID > 135");
    db->Execute("DELETE FROM DataMapTeam WHERE ID > 72");
    db->Execute("UPDATE DataMapTeam SET MapName='PiezaG' WHERE MapName='PizeaG'");
    db->CloseDB();
    relaunchWorld();
    settings().set(kUserUpdate, 2);
    settings().set(kUserVote, 0);

    launch();
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserUpdate), 3);
    EXPECT_TRUE(statusLabel()->isVisible());
    EXPECT_EQ(statusLabel()->getString(), "Update database....");
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    for (const DataMapTeam& m : db->GetDataMapTeam()) EXPECT_NE(m.MapName, "PiezaG");
    db->CloseDB();
    EXPECT_EQ(countTables().map, 135u);
    runTo(2.1);
    EXPECT_EQ(sceneClass(), "TrangChu");

    eng::Application::destroyCurrent();
    relaunchWorld();
    launch();
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserUpdate), 4);
    EXPECT_EQ(settings().get(kUserVote), 1);
    EXPECT_EQ(countTables(), kSeeded);
    runTo(2.1);
    EXPECT_EQ(sceneClass(), "TrangChu");
}

// An upgrade step that cannot be written (no team-map table to rename in or append to) keeps
// the stored version for the next launch, shows nothing and still opens the home.
TEST_F(Launch, AnUpgradeStepThatFailsKeepsTheStoredVersion) {
    launch();
    runTo(1.6);
    eng::Application::destroyCurrent();
    editDatabase("DROP TABLE DataMapTeam; DELETE FROM DataMap WHERE ID > 135");
    for (int version : {3, 2}) {
        SCOPED_TRACE(version);
        eng::Application::destroyCurrent();
        relaunchWorld();
        settings().set(kUserUpdate, version);
        launch();
        director()->stepFrame();
        EXPECT_EQ(settings().get(kUserUpdate), version);
        EXPECT_FALSE(statusLabel()->isVisible());
        EXPECT_EQ(countTables().map, 135u);
        runTo(2.02);
        EXPECT_EQ(sceneClass(), "TrangChu");
        EXPECT_EQ(settings().get(kUserUpdate), version);
    }
}

// The file becomes a directory between the start's look at it and the set-up step.
TEST_F(Launch, UnopenableDatabaseCrashesNothingAndTheNextLaunchSeeds) {
    launch();
    removeDatabase();
    std::filesystem::create_directories(dataDir() / "db.db");
    runTo(1.6);
    EXPECT_EQ(settings().get(kUserUpdate), 0);  // retried next time
    EXPECT_EQ(settings().get(kUserHonors), 600);
    // The tutorial battle opens, finds no hero to read and leaves for the home without a result.
    runTo(4.6);
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);

    eng::Application::destroyCurrent();
    std::filesystem::remove_all(dataDir() / "db.db");
    relaunchWorld();
    launch();
    runTo(1.6);
    EXPECT_EQ(countTables(), kSeeded);
    EXPECT_EQ(settings().get(kUserUpdate), 4);
}

// Garbage where the database should be: kept aside with its bytes, said once, and the first
// launch runs anew; on a later launch too, since the settings were kept in the file.
TEST_F(Launch, AFileThatIsNotADatabaseIsKeptAsideAndTheTablesAreMadeAnew) {
    const std::string garbage(4096, '\x5a');
    const std::string path = dbFile().string();
    for (int launchNo = 1; launchNo <= 2; ++launchNo) {
        SCOPED_TRACE(launchNo);
        eng::Application::destroyCurrent();
        relaunchWorld();
        withoutDatabase();
        std::ofstream(dbFile(), std::ios::binary) << garbage;
        eng::test::CapturedReports reports;
        launch();
        const std::string aside = path + ".corrupt-" + std::to_string(launchNo);
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_EQ(reports.lines()[0], "the database " + path +
                                          " was not a database (file is not a database); kept as " +
                                          aside + " and made anew");
        EXPECT_EQ(contentOf(aside), garbage);
        runTo(1.6);
        EXPECT_EQ(countTables(), kSeeded);
        EXPECT_EQ(settings().get(kUserUpdate), 4);
        EXPECT_EQ(settings().get(kUserGems), 10);
        runTo(4.52);
        EXPECT_EQ(sceneClass(), "KieuChoi");
        settings().set(kUserGems, 777);
        EXPECT_EQ(reports.lines().size(), 1u);
    }
}

// A directory, or a file that cannot be written, in the database's place: said, and no start
// (the command line then exits 2).
TEST_F(Launch, ADatabaseTheGameCannotWriteStopsTheStart) {
    withoutDatabase();
    std::filesystem::create_directory(dbFile());
    {
        eng::test::CapturedReports reports;
        EXPECT_FALSE(tryLaunch());
        EXPECT_EQ(director()->runningScene(), nullptr);
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_EQ(reports.lines()[0],
                  "cannot use the database " + dbFile().string() + ": it is a directory");
    }
    eng::Application::destroyCurrent();
    std::filesystem::remove(dbFile());
    launch();
    runTo(1.6);
    eng::Application::destroyCurrent();
    relaunchWorld();
    eng::Settings::shared().close();
    std::filesystem::permissions(dbFile(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    EXPECT_TRUE(eng::test::asUnprivileged(dataDir(), [this] {
        eng::test::CapturedReports reports;
        const bool launched = tryLaunch();
        const std::string wanted =
            "cannot use the database " + dbFile().string() + ": it cannot be written";
        if (launched || reports.lines() != std::vector<std::string>{wanted}) {
            std::cerr << "launched " << launched << ", reports:";
            for (const std::string& line : reports.lines()) std::cerr << "\n  " << line;
            std::cerr << "\n";
            return false;
        }
        return true;
    }));
}

// Tables under the game's names but with other columns are not the format: a first launch
// keeps them aside and advances the version only once every table stands as it should.
TEST_F(Launch, AFirstLaunchMakesTablesWithOtherColumnsAnewBeforeTheVersionAdvances) {
    editDatabase(
        "CREATE TABLE DataHero(Name TEXT); INSERT INTO DataHero VALUES ('mine');"
        "CREATE INDEX DataSkill ON DataHero(Name)");
    launch();
    runTo(1.6);
    EXPECT_FALSE(settings().has(kUserUpdate));  // DataSkill could not be made: all undone
    EXPECT_EQ(countTables(), (TableCounts{0, 1, 0, 0, 0, 0, 0, 0, 0}));  // the foreign row only
    eng::Application::destroyCurrent();

    editDatabase("DROP INDEX DataSkill");
    relaunchWorld();
    eng::test::CapturedReports reports;
    launch();
    runTo(1.6);
    EXPECT_EQ(settings().get(kUserUpdate), 4);
    EXPECT_EQ(countTables(), kSeeded);
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_EQ(reports.lines()[0], "database " + dbFile().string() +
                                      ": table DataHero had other columns; kept as "
                                      "DataHero_aside_1 and made anew");
}

TEST_F(Launch, AFirstLaunchMeetingExistingTablesDoesNotSeedThemTwice) {
    launch();
    runTo(1.6);
    eng::Application::destroyCurrent();
    forgetSettings();
    launch();
    runTo(1.6);
    EXPECT_EQ(countTables(), kSeeded);
}

// The version row edited by hand: kept as its text it still reads as 4, and a value that reads
// as nothing is still no first launch, so nothing the player has is reseeded.
TEST_F(Launch, OnlyAStoreWithoutTheVersionIsAFirstLaunch) {
    const struct {
        const char* stored;
        int reads;
    } cases[] = {{"'4'", 4}, {"'four'", 0}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::Application::destroyCurrent();
        forgetSettings();
        launch();
        runTo(1.6);
        settings().set(kUserGems, 777);
        eng::Application::destroyCurrent();
        eng::Settings::shared().close();
        editDatabase(std::string("UPDATE settings SET value = ") + c.stored +
                     " WHERE key = 'kUserUpdate'");
        relaunchWorld();
        launch();
        EXPECT_EQ(settings().get(kUserUpdate), c.reads);
        runTo(2.02);
        EXPECT_EQ(sceneClass(), "TrangChu");
        EXPECT_EQ(settings().get(kUserGems), 777);
        EXPECT_EQ(countTables(), kSeeded);
    }
}

// A data directory as an older version left it, the settings in a store of their own beside
// db.db and db.db with a rollback journal: the first launch of this version moves the settings
// into db.db, keeping every setting and every row, removes the old store, and goes on as a
// later launch; the launch after it finds them all again.
TEST_F(Launch, TheFirstLaunchOverAnOlderVersionsDataKeepsEverySettingAndRow) {
    launch();
    runTo(1.6);
    eng::Application::destroyCurrent();
    relaunchWorld();
    settings().set(kUserGems, 777);
    settings().set(kUserLastHero, "Kunks");
    eng::Settings::shared().close();
    const std::filesystem::path oldStore = dataDir() / "settings.sqlite";
    editDatabase(
        "UPDATE DataHero SET HeroLv = 7 WHERE ID = 2;"
        "UPDATE DataMap SET MapUnlock = 'Yes' WHERE ID = 4;"
        "ATTACH DATABASE '" +
        oldStore.string() +
        "' AS old;"
        "CREATE TABLE old.settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " value NOT NULL);"
        "INSERT INTO old.settings SELECT * FROM main.settings;"
        "DETACH DATABASE old; DROP TABLE main.settings; PRAGMA journal_mode = DELETE");
    const std::string oldSettings = game::test::tableRows(oldStore, true);
    const std::string rows = game::test::tableRows(dbFile(), false);
    ASSERT_NE(oldSettings.find("kUserGems|0|777|"), std::string::npos) << oldSettings;
    const std::vector<std::string> tables = tableNames();
    ASSERT_EQ(std::count(tables.begin(), tables.end(), "settings"), 0);

    eng::testing::resetWorld();
    launch();
    EXPECT_FALSE(std::filesystem::exists(oldStore));
    EXPECT_EQ(game::test::tableRows(dbFile(), true), oldSettings);
    EXPECT_EQ(game::test::tableRows(dbFile(), false), rows);
    EXPECT_EQ(settings().get(kUserGems), 777);
    EXPECT_EQ(settings().get(kUserLastHero), "Kunks");
    runTo(2.02);
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(countTables(), kSeeded);

    eng::Application::destroyCurrent();
    relaunchWorld();
    launch();
    EXPECT_EQ(settings().get(kUserGems), 777);
    EXPECT_EQ(settings().get(kUserUpdate), 4);
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    EXPECT_EQ(db->GetDataHero()[1].HeroLv, 7);
    db->CloseDB();
}

TEST_F(Launch, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
    settings().set(kUserUpdate, 4);
    launch();
    director()->stepFrame();
    eng::Micros before = director()->now();
    eng::Application::current()->applicationDidEnterBackground();
    director()->stepFrames(200);
    EXPECT_EQ(director()->now(), before);
    eng::Application::current()->applicationWillEnterForeground();
    runTo(2.1);
    EXPECT_EQ(sceneClass(), "TrangChu");
}

TEST_F(Launch, TheViewIsNamedAndTheDesignSizeIsTheFrameSize) {
    director()->setFrameSize({1920, 1080});
    launch();
    EXPECT_EQ(director()->viewName(), "ZorvikQuelmar");
    EXPECT_EQ(director()->designSize(), eng::Size(1920, 1080));
    EXPECT_EQ(director()->visibleSize(), eng::Size(1920, 1080));
    const eng::GLContextAttrs& gl = eng::Application::glContextAttrs();
    EXPECT_EQ(gl.depth, 24);
    EXPECT_EQ(gl.stencil, 8);
    EXPECT_FALSE(gl.multisampling);
    director()->setFrameSize({1334, 768});
}

}  // namespace
