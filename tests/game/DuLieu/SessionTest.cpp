// A database session opens "db.db" for its scope and closes it after; a session that cannot
// open does nothing; a transaction keeps its work only when committed.
#include <filesystem>

#include "DuLieu/DatabaseSession.h"
#include "tests/game/DuLieu/DatabaseFixture.h"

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

}  // namespace
