/*
 * Lays out the progress database as an array of table names with their CREATE statements, and
 * finds a row of it by name. Creating the tables and checking a table name both rest on this one
 * array, so the two cannot disagree. For the tables with a record in DataRecords.h, the columns
 * follow the order of the struct's fields, and a column moved here has to move there too. DataTeam
 * and Data2Player hold hero names alone and have no ID column to select a row by.
 */
#include "common/DataSchema.h"

#include <algorithm>

// The texts are the file format: blanks and spacing stay as they are.
const std::array<TableSchema, 9> kDataTables = {{
    {"DataMap",
     "create table DataMap( ID integer primary key autoincrement,SagaName nvarchar(64),MapName "
     "nvarchar(64),MapStar int , MapUnlock nvarchar(16) , MapLv int , MoneyDrop int , ItemTypeDrop "
     "nvarchar(64) , ItemDropLv int ,MapExp int,Quest int,FreeUnlock nvarchar(16) )"},
    {"DataHero",
     "create table DataHero( ID integer primary key autoincrement,HeroName nvarchar(64),HeroStar "
     "int,HeroLv int,HeroExp float,Atk float,Def float,Hp float,Ki float,Crit float,GloveID "
     "int,ArmorID int,BootID int,VisorID int,EarringID int,KiMeterID int,Unlock "
     "nvarchar(16),AtkGrow float,DefGrow float,HpGrow float,KiGrow float,CritGrow float,HeroUpExp "
     "float,HeroTotalExp float ) "},
    {"DataItem",
     "create table DataItem( ID integer primary key autoincrement,ItemName nvarchar(64),ItemStar "
     "int,ItemLv nvarchar(64),UpLv int,AtkAdd float,DefAdd float,HpAdd float,KiAdd float,CritAdd "
     "float,Used nvarchar(16), ItemType nvarchar(64) , ItemImage nvarchar(64), HeroUsed "
     "nvarchar(64) ) "},
    {"DataExp",
     "create table DataExp( ID integer primary key autoincrement,ExpName nvarchar(64),ExpImage "
     "nvarchar(64),ExpNumber int,ExpPrice int,Number int) "},
    {"DataSkill",
     "create table DataSkill( ID integer primary key autoincrement,SkillName nvarchar(64),SkillLv "
     "int,AtkAdd int,UpgradeCost int, Unlock nvarchar(16) , HeroUsed nvarchar(64),Image "
     "nvarchar(64),Mode int) "},
    {"DataArena",
     "create table DataArena(ID integer primary key autoincrement,MapLv nvarchar(64),MapsStar "
     "int,MapsLv int,MoneysDrop int , ItemsDropLv int , Uplv int) "},
    {"DataTeam",
     "create table DataTeam(Hero1Name nvarchar(64),Hero2Name nvarchar(64),Hero3Name "
     "nvarchar(64),Hero4Name nvarchar(64)) "},
    {"DataMapTeam",
     "create table DataMapTeam(ID integer primary key autoincrement,MapName nvarchar(64),MapLv "
     "int,MapStar int , MapUnlock nvarchar(16), ItemDrop nvarchar(64) , Money int ,ExpDrop int, "
     "ModeMap int ,ItemDropLv int) "},
    {"Data2Player", "create table Data2Player(Hero1Name nvarchar(64),Hero2Name nvarchar(64)) "},
}};

// The match is whole and case-sensitive: "DataMap" does not find DataMapTeam, and "datamap" gives
// null. The result points into kDataTables, so the caller must not free it.
const TableSchema* findDataTable(std::string_view name) {
    // Each row needs a name: an array size above the number of rows would leave null names, which
    // cannot be compared.
    auto it = std::find_if(kDataTables.begin(), kDataTables.end(),
                           [name](const TableSchema& t) { return name == t.name; });
    return it == kDataTables.end() ? nullptr : &*it;
}
