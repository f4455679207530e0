// A database session opens "db.db" for its scope and closes it after; a session that cannot
// open does nothing; a transaction keeps its work only when committed, and none of it, nor its
// settings, when one of its statements failed.
#include <filesystem>
#include <functional>

#include "DuLieu/DatabaseSession.h"
#include "common/GameSettings.h"
#include "engine/services/Settings.h"
#include "tests/game/DuLieu/DatabaseFixture.h"
#include "tests/support/CapturedReports.h"

namespace {

using dulieu_test::DatabaseTest;

TEST_F(DatabaseTest, ASessionOpensTheFileForItsScopeOnly) {
    {
        DatabaseSession session;
        ASSERT_TRUE(session);
        ASSERT_TRUE(session->CreateAndSeedAll());
        EXPECT_EQ(session->GetDataHero().size(), 17u);
    }
    // Closed: the shared object reads nothing until the next session.
    EXPECT_TRUE(db()->GetDataHero().empty());
    DatabaseSession again;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetDataExp().size(), 6u);
}

// The connection a session leaves open for the next must not outlive its file: a file put in
// its place by another program is the one the next session reads, and the log that file keeps
// beside it survives the old connection's close.
TEST_F(DatabaseTest, AFilePutInPlaceOfTheOneASessionLeftIsTheOneTheNextReads) {
    openSeeded();
    ASSERT_TRUE(db()->Execute("PRAGMA journal_mode = WAL"));
    ASSERT_TRUE(db()->Execute("UPDATE DataExp SET Number = Number + 1"));
    db()->CloseDB();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(dir / ("db.db" + std::string(suffix)),
                                dir / ("old.db" + std::string(suffix)));
    // The new file's one row lies in its log only, as another program's last commit leaves it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode = WAL; CREATE TABLE DataExp(ID integer primary key,"
                           " ExpName text, ExpImage text, ExpNumber int, ExpPrice int, Number int);"
                           " INSERT INTO DataExp VALUES (1, 'Put', 'put.png', 1, 2, 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    int keepLog = 1;
    sqlite3_file_control(other, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(other);

    {
        DatabaseSession session;
        ASSERT_TRUE(session);
        const std::vector<DataExp> rows = session->GetDataExp();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ExpName, "Put");
    }
    db()->ReleaseFile();
    EXPECT_EQ(rawValue("select ExpName from DataExp"), "Put");
    EXPECT_EQ(rawValue("select count(*) from DataHero"), "<none>");
}

TEST_F(DatabaseTest, ASessionThatCannotOpenDoesNoWork) {
    std::filesystem::create_directory(dbFile());
    DatabaseSession session;
    EXPECT_FALSE(session);
    EXPECT_FALSE(session->Execute("create table Other(x int)"));
}

TEST_F(DatabaseTest, ATransactionKeepsItsWorkOnlyWhenCommitted) {
    openSeeded();
    {
        Transaction undone(*db());
        ASSERT_TRUE(undone.begun());
        ASSERT_TRUE(db()->Execute("UPDATE DataExp SET Number = 777"));
    }
    EXPECT_EQ(rawValue("SELECT COUNT(*) FROM DataExp WHERE Number = 777"), "0");
    {
        Transaction kept(*db());
        ASSERT_TRUE(db()->Execute("UPDATE DataExp SET Number = 778 WHERE ID = 6"));
        EXPECT_TRUE(kept.commit());
    }
    EXPECT_EQ(rawValue("SELECT Number FROM DataExp WHERE ID = 6"), "778");
    db()->CloseDB();
    Transaction closed(*db());
    EXPECT_FALSE(closed.begun());
    EXPECT_FALSE(closed.commit());
}

// A statement of the work that fails, however the work goes on after it, keeps all of it back
// with the settings it would have kept, nested transactions around it too, and the outermost
// says on standard error which statement failed and why. A read of a table that is not there
// reads as no rows and fails nothing.
TEST_F(DatabaseTest, AFailedStatementKeepsTheWholeWorkAndItsSettingsBack) {
    struct Case {
        const char* what;
        std::function<void(DuLieu&)> fail;
        const char* said;
    };
    const Case cases[] = {
        {"a write to a table that is not there",
         [](DuLieu& d) { d.Execute("UPDATE DataGone SET x = 1"); },
         "UPDATE DataGone SET x = 1 failed (no such table: DataGone)"},
        {"a bound write that breaks a constraint",
         [](DuLieu& d) { d.Execute("UPDATE DataExp SET ID = ? WHERE ID = 2", {1}); },
         "UPDATE DataExp SET ID = ? WHERE ID = 2 failed (UNIQUE constraint failed: DataExp.ID)"},
        {"a failure in a nested transaction that is left uncommitted",
         [](DuLieu& d) {
             Transaction inner(d);
             d.Execute("DELETE FROM DataGone");
         },
         "DELETE FROM DataGone failed"},
    };
    openSeeded();
    ASSERT_TRUE(openSettingsStore());
    const GameSettings settings;
    settings.set(kUserHonors, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::CapturedReports reports;
        {
            Transaction work(*db());
            ASSERT_TRUE(db()->Execute("UPDATE DataExp SET Number = 777 WHERE ID = 6"));
            c.fail(*db());
            EXPECT_TRUE(db()->Execute("UPDATE DataExp SET Number = 778 WHERE ID = 5"));
            EXPECT_FALSE(work.commit({{kUserHonors, 40}}));
        }
        EXPECT_EQ(rawValue("SELECT group_concat(Number) FROM DataExp WHERE ID IN (5, 6)"), "0,0");
        EXPECT_EQ(settings.get(kUserHonors), 100);
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_EQ(reports.count({"database " + dbFile().string() + ": " + c.said,
                                 "; nothing of the work it was part of was kept"}),
                  1u)
            << reports.lines().front();
    }
    {
        Transaction work(*db());
        ASSERT_TRUE(db()->DropTable("Data2Player"));
        EXPECT_TRUE(db()->GetData2Player().empty());
        ASSERT_TRUE(db()->Execute("UPDATE DataExp SET Number = 3 WHERE ID = 6"));
        EXPECT_TRUE(work.commit({{kUserHonors, 40}}));
    }
    EXPECT_EQ(rawValue("SELECT Number FROM DataExp WHERE ID = 6"), "3");
    EXPECT_EQ(rawValue("SELECT value FROM settings WHERE key = 'kUserHonors'"), "40");
    eng::Settings::shared().close();
}

}  // namespace
