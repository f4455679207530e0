// Reading whole tables into records and the two team tables into name lists.
#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"

namespace {

// An integer column read into a float field (DataSkill.AtkAdd).
struct IntAsFloat {
    float& field;
};

// Reads the columns of one row in order, each by the type of the field it fills.
class RowCursor {
  public:
    explicit RowCursor(const Statement& row) : row(row) {}

    template <class... Fields>
    void read(Fields&&... fields) {
        (readOne(fields), ...);
    }

  private:
    void readOne(int& field) { field = row.columnInt(column++); }
    void readOne(float& field) { field = static_cast<float>(row.columnDouble(column++)); }
    void readOne(std::string& field) { field = row.columnText(column++); }
    void readOne(IntAsFloat field) { field.field = static_cast<float>(row.columnInt(column++)); }

    const Statement& row;
    int column = 0;
};

void readRow(RowCursor& c, DataMap& r) {
    c.read(r.ID, r.SagaName, r.MapName, r.MapStar, r.MapUnlock, r.MapLv, r.MoneyDrop,
           r.ItemTypeDrop, r.ItemDropLv, r.MapExp, r.Quest, r.FreeUnlock);
}

void readRow(RowCursor& c, DataHero& r) {
    c.read(r.ID, r.HeroName, r.HeroStar, r.HeroLv, r.HeroExp, r.Atk, r.Def, r.Hp, r.Ki, r.Crit,
           r.GloveID, r.ArmorID, r.BootID, r.VisorID, r.EarringID, r.KiMeterID, r.Unlock, r.AtkGrow,
           r.DefGrow, r.HpGrow, r.KiGrow, r.CritGrow, r.HeroUpExp, r.HeroTotalExp);
}

void readRow(RowCursor& c, DataItem& r) {
    c.read(r.ID, r.ItemName, r.ItemStar, r.ItemLv, r.UpLv, r.AtkAdd, r.DefAdd, r.HpAdd, r.KiAdd,
           r.CritAdd, r.Used, r.ItemType, r.ItemImage, r.HeroUsed);
}

void readRow(RowCursor& c, DataExp& r) {
    c.read(r.ID, r.ExpName, r.ExpImage, r.ExpNumber, r.ExpPrice, r.Number);
}

void readRow(RowCursor& c, DataSkill& r) {
    c.read(r.ID, r.SkillName, r.SkillLv, IntAsFloat{r.AtkAdd}, r.UpgradeCost, r.Unlock, r.HeroUsed,
           r.Image, r.Mode);
}

void readRow(RowCursor& c, DataArena& r) {
    c.read(r.ID, r.MapLv, r.MapsStar, r.MapsLv, r.MoneysDrop, r.ItemsDropLv, r.Uplv);
}

void readRow(RowCursor& c, DataMapTeam& r) {
    c.read(r.ID, r.MapName, r.MapLv, r.MapStar, r.MapUnlock, r.ItemDrop, r.Money, r.ExpDrop,
           r.ModeMap, r.ItemDropLv);
}

template <class Record>
std::vector<Record> readRecords(sqlite3* db, const char* query) {
    std::vector<Record> records;
    Statement rows(db, query);
    while (rows.nextRow()) {
        Record record;
        RowCursor cursor(rows);
        readRow(cursor, record);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> readNames(sqlite3* db, const char* query, int columns) {
    std::vector<std::string> names;
    Statement rows(db, query);
    while (rows.nextRow()) {
        for (int i = 0; i < columns; ++i) names.push_back(rows.columnText(i));
    }
    return names;
}

}  // namespace

std::vector<DataMap> DuLieu::GetDataMap() {
    return readRecords<DataMap>(db, "select * from DataMap ");
}

std::vector<DataHero> DuLieu::GetDataHero() {
    return readRecords<DataHero>(db, "select * from DataHero ");
}

std::vector<DataSkill> DuLieu::GetDataSkill() {
    return readRecords<DataSkill>(db, "select * from DataSkill ");
}

std::vector<DataItem> DuLieu::GetDataItem() {
    return readRecords<DataItem>(db, "select * from DataItem ");
}

std::vector<DataExp> DuLieu::GetDataExp() {
    return readRecords<DataExp>(db, "select * from DataExp ");
}

std::vector<DataArena> DuLieu::GetDataArena() {
    return readRecords<DataArena>(db, "select * from DataArena ");
}

std::vector<DataMapTeam> DuLieu::GetDataMapTeam() {
    return readRecords<DataMapTeam>(db, "select * from DataMapTeam ");
}

std::vector<DataItem> DuLieu::GetDataItemByUsed() {
    return readRecords<DataItem>(db, "select * from DataItem Where Used = 'No' ");
}

std::vector<std::string> DuLieu::GetDataTeam() {
    return readNames(db, "select * from DataTeam ", 4);
}

std::vector<std::string> DuLieu::GetData2Player() {
    return readNames(db, "select * from Data2Player ", 2);
}
