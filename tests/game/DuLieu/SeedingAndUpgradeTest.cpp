// The start-up scene's database work: seeding all or nothing, tables already present kept as
// they are when their columns are the format's and made anew when not, and the two content
// upgrades each written whole or not at all, together with the version they reach.
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "common/GameSettings.h"
#include "engine/services/Settings.h"
#include "tests/game/DuLieu/DatabaseFixture.h"
#include "tests/support/CapturedReports.h"

namespace dulieu_test {
namespace {

using Seeding = DatabaseTest;

struct RowCounts {
    size_t maps, heroes, items, exps, skills, arenas, team, mapTeams, twoPlayer;
    bool operator==(const RowCounts&) const = default;
};

void PrintTo(const RowCounts& c, std::ostream* os) {
    *os << c.maps << "/" << c.heroes << "/" << c.items << "/" << c.exps << "/" << c.skills << "/"
        << c.arenas << "/" << c.team << "/" << c.mapTeams << "/" << c.twoPlayer;
}

RowCounts counts(DuLieu* db) {
    return {
        db->GetDataMap().size(),      db->GetDataHero().size(),    db->GetDataItem().size(),
        db->GetDataExp().size(),      db->GetDataSkill().size(),   db->GetDataArena().size(),
        db->GetDataTeam().size() / 4, db->GetDataMapTeam().size(), db->GetData2Player().size() / 2};
}

constexpr RowCounts kSeeded = {165, 17, 2, 6, 119, 3, 1, 88, 1};

TEST_F(Seeding, FirstLaunchFillsTheNineTablesAndSurvivesClosing) {
    openSeeded();
    db()->CloseDB();
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    EXPECT_EQ(counts(db()), kSeeded);
}

// A view in the way of DataItem makes its CREATE fail after DataMap and DataHero were written.
TEST_F(Seeding, AFailingStatementMidSeedLeavesNoTables) {
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    ASSERT_TRUE(db()->Execute("create view DataItem as select 1"));
    EXPECT_FALSE(db()->CreateAndSeedAll());
    EXPECT_TRUE(db()->GetDataMap().empty());
    EXPECT_TRUE(db()->GetDataHero().empty());
    EXPECT_EQ(rawValue("select count(*) from sqlite_master where type='table'"), "0");

    ASSERT_TRUE(db()->Execute("drop view DataItem"));
    EXPECT_TRUE(db()->CreateAndSeedAll());
    EXPECT_EQ(counts(db()), kSeeded);
}

TEST_F(Seeding, TablesAlreadyThereAreNotSeededAgain) {
    openSeeded();
    ASSERT_TRUE(db()->Execute("UPDATE DataHero SET HeroLv = 9 WHERE ID = 1"));
    ASSERT_TRUE(db()->DropTable("DataSkill"));
    ASSERT_TRUE(db()->DropTable("Data2Player"));

    EXPECT_TRUE(db()->CreateAndSeedAll());
    db()->CreateDataMap();
    db()->CreateDataTeam();
    EXPECT_EQ(counts(db()), kSeeded);
    EXPECT_EQ(db()->GetDataHero()[0].HeroLv, 9);
}

// Tables are trusted by their columns, not their names: one with other columns (or one column
// of another type) is renamed aside with its rows, to the first free name, and made anew; one
// whose CREATE text is only spelled otherwise is kept with its rows.
TEST_F(Seeding, TablesWithOtherColumnsAreKeptAsideAndMadeAnew) {
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    ASSERT_TRUE(db()->Execute(
        "CREATE TABLE DataHero(Name TEXT); INSERT INTO DataHero VALUES ('mine');"
        "CREATE VIEW DataHero_aside_1 AS SELECT 1;"
        "CREATE TABLE DataExp( ID integer primary key autoincrement,ExpName nvarchar(64),ExpImage "
        "nvarchar(64),ExpNumber int,ExpPrice int,Number text);"
        "CREATE TABLE   DataArena (ID integer PRIMARY KEY AUTOINCREMENT, MapLv nvarchar(64), "
        "MapsStar int, MapsLv int, MoneysDrop int, ItemsDropLv int, Uplv int);"
        "INSERT INTO DataArena(MapLv) VALUES ('Mine')"));
    eng::test::CapturedReports reports;
    EXPECT_TRUE(db()->CreateAndSeedAll());
    EXPECT_EQ(counts(db()), (RowCounts{165, 17, 2, 6, 119, 1, 1, 88, 1}));
    EXPECT_EQ(db()->GetDataArena()[0].MapLv, "Mine");
    EXPECT_EQ(rawValue("SELECT Name FROM DataHero_aside_2"), "mine");
    EXPECT_EQ(rawValue("SELECT count(*) FROM DataExp_aside_1"), "0");
    const std::string file = dbFile().string();
    EXPECT_EQ(reports.lines(),
              (std::vector<std::string>{
                  "database " + file +
                      ": table DataHero had other columns; kept as DataHero_aside_2 and made anew",
                  "database " + file +
                      ": table DataExp had other columns; kept as DataExp_aside_1 and made anew"}));

    // Now every table stands as the format says: nothing more to do or say.
    reports.clear();
    EXPECT_TRUE(db()->CreateAndSeedAll());
    db()->CreateDataHero();
    EXPECT_EQ(counts(db()), (RowCounts{165, 17, 2, 6, 119, 1, 1, 88, 1}));
    EXPECT_TRUE(reports.lines().empty());
}

// A file of content version 3: chapters X and XI and team groups X and XI never written.
class Upgrade : public DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        openSeeded();
        freshMaps = db()->GetDataMap();
        freshMapTeams = db()->GetDataMapTeam();
    }
    void makeVersion3File() {
        ASSERT_TRUE(db()->Execute("DELETE FROM DataMap WHERE ID > 135"));
        ASSERT_TRUE(db()->Execute("DELETE FROM DataMapTeam WHERE ID > 72"));
        ASSERT_TRUE(db()->Execute(
            "UPDATE sqlite_sequence SET seq = 135 WHERE name = 'DataMap'; UPDATE sqlite_sequence "
            "SET seq = 72 WHERE name = 'DataMapTeam'"));
    }

    std::vector<DataMap> freshMaps;
    std::vector<DataMapTeam> freshMapTeams;
};

TEST_F(Upgrade, Step3To4AppendsTheLastTwoChaptersAndTeamGroupsAsSeeded) {
    makeVersion3File();
    ASSERT_TRUE(db()->UpgradeStep3To4());
    const auto maps = db()->GetDataMap();
    const auto mapTeams = db()->GetDataMapTeam();
    ASSERT_EQ(maps.size(), 165u);
    ASSERT_EQ(mapTeams.size(), 88u);
    for (size_t i = 135; i < 165; ++i) EXPECT_EQ(fields(maps[i]), fields(freshMaps[i]));
    for (size_t i = 72; i < 88; ++i) EXPECT_EQ(fields(mapTeams[i]), fields(freshMapTeams[i]));
}

TEST_F(Upgrade, Step3To4WritesNothingWhenATableIsMissing) {
    makeVersion3File();
    ASSERT_TRUE(db()->DropTable("DataMapTeam"));
    EXPECT_FALSE(db()->UpgradeStep3To4());
    EXPECT_EQ(db()->GetDataMap().size(), 135u);
}

// The version is stored in the settings store with the appended rows, not after them: a store
// that cannot take it (another program's trigger refuses it) keeps the rows back too, so that no
// launch finds them appended under the old version and appends them again.
TEST_F(Upgrade, Step3To4StoresTheVersionWithItsRowsOrNeither) {
    eng::Settings& store = eng::Settings::shared();
    ASSERT_TRUE(openSettingsStore());
    GameSettings().set(kUserUpdate, 3);
    store.commit();
    makeVersion3File();
    const std::string storedVersion = "SELECT value FROM settings WHERE key = 'kUserUpdate'";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        eng::test::CapturedReports reports;
        EXPECT_FALSE(db()->UpgradeStep3To4({{kUserUpdate, 4}}));
    }
    sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(db()->GetDataMap().size(), 135u);
    EXPECT_EQ(GameSettings().get(kUserUpdate), 3);
    EXPECT_EQ(rawValue(storedVersion), "3");

    ASSERT_TRUE(db()->UpgradeStep3To4({{kUserUpdate, 4}}));
    EXPECT_EQ(db()->GetDataMap().size(), 165u);
    EXPECT_EQ(GameSettings().get(kUserUpdate), 4);
    EXPECT_EQ(rawValue(storedVersion), "4");
    store.close();
}

TEST_F(Upgrade, Step2To3RenamesEveryPiezaGAndNothingElse) {
    ASSERT_TRUE(db()->Execute("UPDATE DataMapTeam SET MapName = 'PiezaG' WHERE ID IN (33, 40)"));
    ASSERT_TRUE(db()->Execute("UPDATE DataMap SET MapName = 'PiezaG' WHERE ID = 61"));
    ASSERT_TRUE(db()->UpgradeStep2To3());
    const auto mapTeams = db()->GetDataMapTeam();
    EXPECT_EQ(mapTeams[32].MapName, "PizeaG");
    EXPECT_EQ(mapTeams[39].MapName, "PizeaG");
    EXPECT_EQ(mapTeams[38].MapName, freshMapTeams[38].MapName);
    EXPECT_EQ(db()->GetDataMap()[60].MapName, "PiezaG");
    // A seeded file has nothing to rename, and the step still succeeds.
    EXPECT_TRUE(db()->UpgradeStep2To3());
}

TEST_F(Upgrade, Step2To3FailsWithoutTheTeamMapTable) {
    ASSERT_TRUE(db()->DropTable("DataMapTeam"));
    EXPECT_FALSE(db()->UpgradeStep2To3());
}

}  // namespace
}  // namespace dulieu_test
