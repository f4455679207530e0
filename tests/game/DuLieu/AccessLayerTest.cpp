// The access layer: opening (and failing to open) the file, readers round-tripping what the
// inserts write, NULL columns, quotes in values, the table checks, failed statements and the
// start's look at the file.

#include <fstream>
#include <string>

#include "tests/game/DuLieu/DatabaseFixture.h"
#include "tests/support/CapturedReports.h"

namespace dulieu_test {
namespace {

using Access = DatabaseTest;

// The expected IDs show that the create calls also seed: two items, 17 heroes and 119 skills come
// first, so the new rows get 3, 18 and 120.
TEST_F(Access, InsertedRowsReadBackFieldByField) {
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    db()->CreateDataItem();
    db()->CreateDataSkill();
    db()->CreateDataHero();
    ASSERT_TRUE(db()->InsertDataItem("PinkBoot3Sao", 3, "Pink", 2, 45.5f, 3.25f, 120, 15, 0.9f,
                                     "Yes", "Boot", "PinkBoot3Sao.png", "Kunks"));
    ASSERT_TRUE(db()->InsertDataHero("Tester", 3, 7, 12.5f, 1.5f, 2, 3, 4, 0.125f, 3, 4, 5, 6, 7, 8,
                                     "No", 9, 10, 11, 12, 0.5f, 250, 900));
    ASSERT_TRUE(db()->InsertDataSkill("Test Wave", 2, 137, 300, "No", "Tester", "T.png", 3));

    EXPECT_EQ(fields(db()->GetDataItem().back()),
              fields(DataItem{3, "PinkBoot3Sao", 3, "Pink", 2, 45.5f, 3.25f, 120, 15, 0.9f, "Yes",
                              "Boot", "PinkBoot3Sao.png", "Kunks"}));
    EXPECT_EQ(fields(db()->GetDataHero().back()),
              fields(DataHero{18, "Tester", 3, 7, 12.5f, 1.5f, 2,  3,  4,  0.125f, 3,   4,
                              5,  6,        7, 8, "No",  9,    10, 11, 12, 0.5f,   250, 900}));
    EXPECT_EQ(fields(db()->GetDataSkill().back()),
              fields(DataSkill{120, "Test Wave", 2, 137.0f, 300, "No", "Tester", "T.png", 3}));
    // The bag holds the two seeded gloves, not the boot that is worn.
    auto bag = db()->GetDataItemByUsed();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0].ID, 1);
    EXPECT_EQ(bag[1].ID, 2);
}

// The fraction is cut off, not rounded: 137.9 reads as 137, though the field is a float and the
// column still holds the fraction.
TEST_F(Access, SkillStrengthIsReadAsItsIntegerPart) {
    openSeeded();
    ASSERT_TRUE(db()->Execute("UPDATE DataSkill SET AtkAdd = 137.9 WHERE ID = 1"));
    EXPECT_EQ(db()->GetDataSkill()[0].AtkAdd, 137.0f);
}

TEST_F(Access, DeletedItemIdsAreNeverHandedOutAgain) {
    openSeeded();
    // The row deleted must be the one with the highest ID. A plain SQLite row ID is the highest
    // present plus one and would give 2 again; deleting row 1 would not show the difference.
    ASSERT_TRUE(db()->Execute("DELETE FROM DataItem WHERE ID = 2"));
    ASSERT_TRUE(db()->InsertDataItem("WhiteBoot1Sao", 1, "White", 0, 15, 1, 40, 5, 0.3f, "No",
                                     "Boot", "WhiteBoot1Sao.png", "Unknow"));
    EXPECT_EQ(db()->GetDataItem().back().ID, 3);
}

TEST_F(Access, NullColumnsReadAsZeroOrEmpty) {
    openSeeded();
    // Each statement sets one column to NULL and leaves the others without a value. SQLite returns
    // a null pointer as the text of a NULL, which a std::string cannot be built from, so the
    // readers must turn it into an empty string.
    for (const char* sql : {"insert into DataMap(SagaName) values (NULL)",
                            "insert into DataHero(HeroName) values (NULL)",
                            "insert into DataItem(ItemName) values (NULL)",
                            "insert into DataExp(ExpName) values (NULL)",
                            "insert into DataSkill(SkillName) values (NULL)",
                            "insert into DataArena(MapLv) values (NULL)",
                            "insert into DataMapTeam(MapName) values (NULL)",
                            "insert into DataTeam(Hero1Name) values (NULL)",
                            "insert into Data2Player(Hero1Name) values (NULL)"}) {
        ASSERT_TRUE(db()->Execute(sql)) << sql;
    }
    // The ID is the one value the database fills in, one past the seeded rows: 166 after 165 maps,
    // 18 after 17 heroes.
    EXPECT_EQ(fields(db()->GetDataMap().back()),
              fields(DataMap{166, "", "", 0, "", 0, 0, "", 0, 0, 0, ""}));
    EXPECT_EQ(fields(db()->GetDataHero().back()),
              fields(DataHero{18, "", 0, 0, 0,  0, 0, 0, 0, 0, 0, 0,
                              0,  0,  0, 0, "", 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fields(db()->GetDataItem().back()),
              fields(DataItem{3, "", 0, "", 0, 0, 0, 0, 0, 0, "", "", "", ""}));
    EXPECT_EQ(fields(db()->GetDataExp().back()), fields(DataExp{7, "", "", 0, 0, 0}));
    EXPECT_EQ(fields(db()->GetDataSkill().back()),
              fields(DataSkill{120, "", 0, 0, 0, "", "", "", 0}));
    EXPECT_EQ(fields(db()->GetDataArena().back()), fields(DataArena{4, "", 0, 0, 0, 0, 0}));
    EXPECT_EQ(fields(db()->GetDataMapTeam().back()),
              fields(DataMapTeam{89, "", 0, 0, "", "", 0, 0, 0, 0}));
    // This reader returns one flat list of names, four to a row: the seeded row's four, then four
    // empty ones from the NULL row. GetData2Player does the same with two to a row.
    EXPECT_EQ(db()->GetDataTeam(),
              (std::vector<std::string>{"Unknow", "Unknow", "Unknow", "Unknow", "", "", "", ""}));
    EXPECT_EQ(db()->GetData2Player(), (std::vector<std::string>{"Unknow", "Unknow", "", ""}));
}

TEST_F(Access, QuotesInValuesAreStoredAsTextAndChangeNoStatement) {
    openSeeded();
    // Put straight into the statement's text, the first quote would end the value after the O, and
    // the rest would be read as SQL, down to the DROP.
    const std::string hostile = "O'Neil', 1); DROP TABLE DataHero; --";
    ASSERT_TRUE(db()->InsertDataItem(hostile, 1, "White'", 0, 0, 0, 0, 0, 0, "No", "Glove",
                                     "x'.png", "Zi'vir"));
    ASSERT_TRUE(
        db()->InsertDataMap("CHAPTER 'XII'", hostile, 0, "Yes", 1, 2, "Glove", 1, 3, 1, "Yes"));
    ASSERT_TRUE(db()->InsertDataMapTeam(hostile, 1, 0, "Yes", "Glove", 1, 1, 0, 1));
    ASSERT_TRUE(db()->InsertDataExp(hostile, "'", 1, 1, 1));
    ASSERT_TRUE(db()->InsertDataArena(hostile, 0, 1, 1, 1, 0));

    const DataItem item = db()->GetDataItem().back();
    EXPECT_EQ(item.ItemName, hostile);
    EXPECT_EQ(item.ItemLv, "White'");
    EXPECT_EQ(item.HeroUsed, "Zi'vir");
    EXPECT_EQ(db()->GetDataMap().back().SagaName, "CHAPTER 'XII'");
    EXPECT_EQ(db()->GetDataMap().back().MapName, hostile);
    EXPECT_EQ(db()->GetDataMapTeam().back().MapName, hostile);
    EXPECT_EQ(db()->GetDataExp().back().ExpName, hostile);
    EXPECT_EQ(db()->GetDataArena().back().MapLv, hostile);
    // The text names DataHero as the table to drop, so the 17 seeded heroes still being there
    // shows that it never ran as a statement.
    EXPECT_EQ(db()->GetDataHero().size(), 17u);
}

// The table checks accept the nine names only, and report the table, not the query.
TEST_F(Access, TableChecksAnswerForTheNineTablesOnly) {
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    db()->CreateDataHero();
    // A table that does exist but is not one of the nine, so that a false answer for it comes from
    // its name and not from its absence.
    ASSERT_TRUE(db()->Execute("create table Other(x int)"));
    struct Case {
        const char* name;
        bool exists;
    };
    // The names cover a table present, one of the nine not yet created, a name in the wrong case,
    // which SQLite itself would match, a foreign table, an empty name, a name carrying a condition
    // that is true for every row, and SQLite's own catalogue.
    const Case cases[] = {
        {"DataHero", true},       {"DataMap", false}, {"datahero", false},
        {"Other", false},         {"", false},        {"DataHero' or '1'='1", false},
        {"sqlite_master", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db()->IsTableExistedWithTableName(c.name), c.exists) << c.name;
    }
    // A drop fails for a table not yet created, for one outside the nine, and for a name with a
    // second statement behind it.
    EXPECT_FALSE(db()->DropTable("DataMap"));
    EXPECT_FALSE(db()->DropTable("Other"));
    EXPECT_FALSE(db()->DropTable("DataHero; DROP TABLE Other"));
    // The catalogue is asked directly, because the table check says false for Other whether it
    // exists or not.
    EXPECT_EQ(rawValue("select count(*) from sqlite_master where name='Other'"), "1");
    EXPECT_TRUE(db()->DropTable("DataHero"));
    EXPECT_FALSE(db()->IsTableExistedWithTableName("DataHero"));
    // A second drop finds nothing and reports false, so true means that a table was really
    // removed.
    EXPECT_FALSE(db()->DropTable("DataHero"));
}

TEST_F(Access, FailedStatementReportsFalseAndChangesNothing) {
    openSeeded();
    // The first statement breaks off after WHERE and cannot be parsed; the second is well formed
    // but names no existing table. Both must give false and leave the level at 1.
    EXPECT_FALSE(db()->Execute("UPDATE DataHero SET HeroLv = 5 WHERE"));
    EXPECT_FALSE(db()->Execute("UPDATE Missing SET HeroLv = 5"));
    EXPECT_EQ(db()->GetDataHero()[0].HeroLv, 1);
    // The results' arena statement relies on "==" and on column names matched without case.
    EXPECT_TRUE(db()->Execute(
        "UPDATE DataArena SET MapsLv == 7, UpLv = 2 , ItemsDropLv = 3 ,MoneysDrop = 40 WHERE "
        "ID = 1"));
    // The fields come back in the order of the struct, not of the statement: the star count keeps
    // its 0, then follow 7, 40, 3 and 2.
    EXPECT_EQ(fields(db()->GetDataArena()[0]), fields(DataArena{1, "Normal", 0, 7, 40, 3, 2}));
}

TEST_F(Access, BoundStatementsTakeTheirValuesAsValuesNeverAsText) {
    openSeeded();
    // Values fill the question marks from left to right: 4 is the star count and 2 the ID, so the
    // three rows read 0,4,0 below. Numbers and text can both be passed.
    ASSERT_TRUE(db()->Execute("UPDATE DataArena SET MapsStar = ? WHERE ID = ?", {4, 2}));
    ASSERT_TRUE(
        db()->Execute("UPDATE DataHero SET Unlock = ? WHERE HeroName = ?", {"No' --", "Zivir"}));
    // A value that would widen the condition, were it spliced in, matches no row.
    ASSERT_TRUE(
        db()->Execute("UPDATE DataHero SET HeroLv = 9 WHERE HeroName = ?", {"x' OR '1'='1"}));
    EXPECT_EQ(rawValue("select group_concat(MapsStar) from DataArena"), "0,4,0");
    EXPECT_EQ(rawValue("select Unlock from DataHero where ID = 1"), "No' --");
    EXPECT_EQ(rawValue("select max(HeroLv) from DataHero"), "1");
    // Too many values, a statement that does not prepare, and a closed connection fail.
    EXPECT_FALSE(db()->Execute("UPDATE DataArena SET MapsStar = ? WHERE ID = 1", {1, 2}));
    EXPECT_FALSE(db()->Execute("UPDATE Missing SET MapsStar = ?", {1}));
    db()->CloseDB();
    EXPECT_FALSE(db()->Execute("UPDATE DataArena SET MapsStar = ? WHERE ID = 1", {1}));
}

TEST_F(Access, ReadersOfMissingTablesAndAClosedConnectionGiveNothing) {
    // Opening a missing file creates an empty database, so the connection is good here and only
    // the tables are absent. The readers answer with empty lists.
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    EXPECT_TRUE(db()->GetDataMap().empty());
    EXPECT_TRUE(db()->GetDataSkill().empty());
    EXPECT_TRUE(db()->GetDataTeam().empty());
    db()->CloseDB();
    EXPECT_TRUE(db()->GetDataHero().empty());
    EXPECT_TRUE(db()->GetData2Player().empty());
    // On a closed connection every call that reports success must say false, the seeding and the
    // upgrade step included.
    EXPECT_FALSE(db()->Execute("create table DataExp(x int)"));
    EXPECT_FALSE(db()->InsertDataExp("Bean", "BeanExp.png", 1, 1, 1));
    EXPECT_FALSE(db()->IsTableExistedWithTableName("DataExp"));
    EXPECT_FALSE(db()->CreateAndSeedAll());
    EXPECT_FALSE(db()->UpgradeStep3To4());
    // No result is checked for these two; the test only needs both to return while the connection
    // is already closed.
    db()->CreateDataMap();
    db()->CloseDB();
}

// A file that cannot be opened leaves nothing behind, and a later good file is seeded.
TEST_F(Access, UnopenableFileGivesNoTablesAndALaterGoodFileSeeds) {
    // SQLite cannot open a directory as a database. The directory being empty afterwards shows
    // that the failed opening and seeding wrote nothing into it.
    std::filesystem::create_directory(dbFile());
    EXPECT_FALSE(db()->OpenDBWithFileName("db.db"));
    EXPECT_FALSE(db()->CreateAndSeedAll());
    EXPECT_TRUE(db()->GetDataMap().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dbFile()));

    // The same access object is used again after its failure, so no state left by the failed
    // opening may stand in the way of seeding all 165 maps.
    std::filesystem::remove(dbFile());
    openSeeded();
    EXPECT_EQ(db()->GetDataMap().size(), 165u);
}

TEST_F(Access, MissingWritableDirectoryFailsToOpen) {
    // SQLite creates a missing file but not a missing directory, and the last check makes sure
    // that nothing else has created it either.
    eng::Files::setWritablePath((dir / "gone").string());
    EXPECT_FALSE(db()->OpenDBWithFileName("db.db"));
    EXPECT_FALSE(db()->CreateAndSeedAll());
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

// A directory in which no one may create a file, the superuser included: the process's own
// directory of the proc file system.
TEST_F(Access, DirectoryWithoutWritePermissionFailsToOpen) {
    const std::filesystem::path closed = "/proc/self";
    // The path exists on Linux. Where there is no proc file system the test stops here with a
    // failure, instead of passing merely because the directory is missing.
    ASSERT_TRUE(std::filesystem::is_directory(closed));
    eng::Files::setWritablePath(closed.string());
    EXPECT_FALSE(db()->OpenDBWithFileName("db.db"));
    EXPECT_FALSE(db()->CreateAndSeedAll());
    EXPECT_FALSE(std::filesystem::exists(closed / "db.db"));
}

// The connection left open holds a write lock: only if the reopening closed it can another
// connection write without waiting.
TEST_F(Access, ReopeningClosesTheConnectionLeftOpen) {
    openSeeded();
    // Takes the write lock at once, without waiting for a first write. Closing the connection ends
    // the transaction and frees the lock.
    ASSERT_TRUE(db()->Execute("BEGIN IMMEDIATE"));
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    EXPECT_EQ(db()->GetDataHero().size(), 17u);
    sqlite3* other = nullptr;
    // A plain connection with no busy timeout: if the lock were still held, its update would fail
    // at once with SQLITE_BUSY instead of waiting.
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "UPDATE DataHero SET HeroLv = 5 WHERE ID = 1", nullptr, nullptr,
                           nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    // The shared connection sees the level written by the other one, so both work on the same
    // file.
    EXPECT_EQ(db()->GetDataHero()[0].HeroLv, 5);
}

// Experience grows past a million: six significant digits would round it.
TEST_F(Access, RealsOfMoreThanSixSignificantDigitsAreStoredExactly) {
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    db()->CreateDataHero();
    // With six digits 1234567.5 would become 1234570. A float of this size has steps of 0.125, and
    // one of 7654321 steps of 0.5, so both values are held exactly and can be compared for
    // equality.
    ASSERT_TRUE(db()->InsertDataHero("Tester", 3, 7, 1234567.5f, 1, 2, 3, 4, 0.125f, 0, 0, 0, 0, 0,
                                     0, "No", 9, 10, 11, 12, 0.5f, 250, 7654321));
    const DataHero hero = db()->GetDataHero().back();
    EXPECT_EQ(hero.HeroExp, 1234567.5f);
    EXPECT_EQ(hero.HeroTotalExp, 7654321.0f);
    // Reads the stored value itself, so an error in writing cannot be hidden by the way the reader
    // converts it.
    EXPECT_EQ(rawValue("SELECT HeroExp FROM DataHero WHERE HeroName = 'Tester'"), "1234567.5");
}

// The start's look at the file: nothing there, or a database, is left as it is; anything else
// that is a file is moved aside.
TEST_F(Access, TheStartKeepsADatabaseAndMovesAsideAFileThatIsNone) {
    const struct {
        const char* what;
        std::string bytes;  // none: no file at all
        bool movedAside;
    } cases[] = {
        {"no file", "", false},
        {"an empty file", "", false},
        {"text", "coins=100\n", true},
        {"a header alone", std::string("SQLite format 3\0", 16) + std::string(84, '\xff'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in an empty directory, so that a file moved aside by an earlier case is
        // not taken for this one's.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        // The first two cases both have empty bytes, so only the label tells no file from an empty
        // one.
        const bool file = std::string(c.what) != "no file";
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the check looks at it.
        if (file) std::ofstream(dbFile(), std::ios::binary) << c.bytes;
        eng::test::CapturedReports reports;
        // The check succeeds in every case, even when it moves a file aside; FileReplacedAtStart
        // and the single report tell that this happened.
        EXPECT_TRUE(db()->CheckFileAtStart("db.db"));
        EXPECT_EQ(db()->FileReplacedAtStart(), c.movedAside);
        EXPECT_EQ(reports.lines().size(), c.movedAside ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(dbFile()), file && !c.movedAside);
        EXPECT_EQ(std::filesystem::exists(dir / "db.db.corrupt-1"), c.movedAside);
    }
    // The last case has left no db.db, so this creates a real one. It is closed before the check,
    // as it would be at a start.
    openSeeded();
    db()->CloseDB();
    EXPECT_TRUE(db()->CheckFileAtStart("db.db"));
    // The previous check had set this to true, so each check must set the answer anew.
    EXPECT_FALSE(db()->FileReplacedAtStart());
    ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
    EXPECT_EQ(db()->GetDataHero().size(), 17u);
}

}  // namespace
}  // namespace dulieu_test
