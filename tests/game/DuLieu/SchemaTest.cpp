// The file format of the nine tables: what a seeded file stores as each table's CREATE text, and
// the record column lists that the readers and inserts follow against the columns the file has.
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "common/DataSchema.h"
#include "common/RecordColumns.h"
#include "tests/game/DuLieu/DatabaseFixture.h"

namespace {

using dulieu_test::DatabaseTest;

// The texts as an older install's file holds them: SQLite keeps the statement as written, with
// its leading keywords in capitals and without the trailing blank.
const std::pair<const char*, const char*> kStoredCreateTexts[] = {
    {"DataMap",
     "CREATE TABLE DataMap( ID integer primary key autoincrement,SagaName nvarchar(64),MapName "
     "nvarchar(64),MapStar int , MapUnlock nvarchar(16) , MapLv int , MoneyDrop int , "
     "ItemTypeDrop nvarchar(64) , ItemDropLv int ,MapExp int,Quest int,FreeUnlock nvarchar(16) )"},
    {"DataHero",
     "CREATE TABLE DataHero( ID integer primary key autoincrement,HeroName nvarchar(64),HeroStar "
     "int,HeroLv int,HeroExp float,Atk float,Def float,Hp float,Ki float,Crit float,GloveID "
     "int,ArmorID int,BootID int,VisorID int,EarringID int,KiMeterID int,Unlock "
     "nvarchar(16),AtkGrow float,DefGrow float,HpGrow float,KiGrow float,CritGrow float,HeroUpExp "
     "float,HeroTotalExp float )"},
    {"DataItem",
     "CREATE TABLE DataItem( ID integer primary key autoincrement,ItemName nvarchar(64),ItemStar "
     "int,ItemLv nvarchar(64),UpLv int,AtkAdd float,DefAdd float,HpAdd float,KiAdd float,CritAdd "
     "float,Used nvarchar(16), ItemType nvarchar(64) , ItemImage nvarchar(64), HeroUsed "
     "nvarchar(64) )"},
    {"DataExp",
     "CREATE TABLE DataExp( ID integer primary key autoincrement,ExpName nvarchar(64),ExpImage "
     "nvarchar(64),ExpNumber int,ExpPrice int,Number int)"},
    {"DataSkill",
     "CREATE TABLE DataSkill( ID integer primary key autoincrement,SkillName nvarchar(64),SkillLv "
     "int,AtkAdd int,UpgradeCost int, Unlock nvarchar(16) , HeroUsed nvarchar(64),Image "
     "nvarchar(64),Mode int)"},
    {"DataArena",
     "CREATE TABLE DataArena(ID integer primary key autoincrement,MapLv nvarchar(64),MapsStar "
     "int,MapsLv int,MoneysDrop int , ItemsDropLv int , Uplv int)"},
    {"DataTeam",
     "CREATE TABLE DataTeam(Hero1Name nvarchar(64),Hero2Name nvarchar(64),Hero3Name "
     "nvarchar(64),Hero4Name nvarchar(64))"},
    {"DataMapTeam",
     "CREATE TABLE DataMapTeam(ID integer primary key autoincrement,MapName nvarchar(64),MapLv "
     "int,MapStar int , MapUnlock nvarchar(16), ItemDrop nvarchar(64) , Money int ,ExpDrop int, "
     "ModeMap int ,ItemDropLv int)"},
    {"Data2Player", "CREATE TABLE Data2Player(Hero1Name nvarchar(64),Hero2Name nvarchar(64))"},
};

// Walks kDataTables and kStoredCreateTexts in step by index, so the order of the tables counts as
// well as their texts. The comparison is exact to the blank: a column added, renamed or respaced
// in a CREATE statement fails here.
TEST_F(DatabaseTest, ASeededFileStoresTheNineCreateTextsOfTheFormat) {
    openSeeded();
    // The loop below runs to the size of kDataTables but also indexes kStoredCreateTexts, so
    // unequal sizes must stop the test before it reads past the end of the shorter list.
    ASSERT_EQ(std::size(kStoredCreateTexts), kDataTables.size());
    for (size_t i = 0; i < kDataTables.size(); ++i) {
        const auto& [table, text] = kStoredCreateTexts[i];
        SCOPED_TRACE(table);
        EXPECT_STREQ(kDataTables[i].name, table);
        EXPECT_EQ(rawValue(std::string("SELECT sql FROM sqlite_master WHERE name='") + table + "'"),
                  text);
    }
}

// Compares RecordTable's column list with the columns SQLite reports for the same table. It must
// be kept in step with the CREATE texts: a list in another order would pair a record's field with
// the wrong column.
class SchemaTest : public DatabaseTest {
  protected:
    // The file's own column names of the record's table, in order, against the column list.
    template <class Record>
    void expectColumnsOfTheFile() const {
        const std::string table = RecordTable<Record>::table;
        SCOPED_TRACE(table);
        int cid = 0;
        for (const Column<Record>& c : RecordTable<Record>::columns)
            EXPECT_EQ(rawValue("SELECT name FROM pragma_table_info('" + table +
                               "') WHERE cid = " + std::to_string(cid++)),
                      c.name);
        // The loop only looks at positions the list has, so a column at the end of the table that
        // the list lacks would pass it; the total count catches that case.
        EXPECT_EQ(rawValue("SELECT COUNT(*) FROM pragma_table_info('" + table + "')"),
                  std::to_string(cid));
    }
};

// DataTeam and Data2Player are not checked here: their tables have no ID column, and they are read
// as plain lists of names instead of records.
TEST_F(SchemaTest, EachRecordListsItsTablesColumnsInOrder) {
    openSeeded();
    expectColumnsOfTheFile<DataMap>();
    expectColumnsOfTheFile<DataHero>();
    expectColumnsOfTheFile<DataItem>();
    expectColumnsOfTheFile<DataExp>();
    expectColumnsOfTheFile<DataSkill>();
    expectColumnsOfTheFile<DataArena>();
    expectColumnsOfTheFile<DataMapTeam>();
}

}  // namespace
