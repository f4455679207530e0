// Reading whole tables into records, each column into its field by the record's column list,
// and the two team tables into name lists.
#include <type_traits>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"
#include "common/RecordColumns.h"

namespace {

// The counterpart of valueOf: the type of the member pointer selects the getter, so a record's
// column list describes both directions.
template <class Record>
void readColumn(const Statement& row, int column, const RecordField<Record>& field,
                Record& record) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            // The last branch handles IntColumnFloat, where a stored 100 becomes 100.0f.
            if constexpr (std::is_same_v<M, int Record::*>)
                record.*member = row.columnInt(column);
            else if constexpr (std::is_same_v<M, float Record::*>)
                record.*member = row.columnFloat(column);
            else if constexpr (std::is_same_v<M, std::string Record::*>)
                record.*member = row.columnText(column);
            else
                record.*member.field = static_cast<float>(row.columnInt(column));
        },
        field);
}

// Each row starts as the default record and has every field overwritten from its column.
template <class Record>
std::vector<Record> readRecords(sqlite3* db, const char* query) {
    // Stays empty when the query yields no rows, so callers get an empty vector.
    std::vector<Record> records;
    Statement rows(db, query);
    while (rows.nextRow()) {
        Record record;
        // Counts along the column list, ID included. The queries use "select *", so the list must
        // have the same order as the table's columns; a mismatch would put values into the wrong
        // fields.
        int column = 0;
        for (const Column<Record>& c : RecordTable<Record>::columns)
            readColumn(rows, column++, c.field, record);
        records.push_back(std::move(record));
    }
    return records;
}

// Flattens the result: all names of the first row, then those of the next. The caller must know
// the row width to split it again.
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

// Keeps only rows whose Used is exactly 'No', as in both seeded gloves.
std::vector<DataItem> DuLieu::GetDataItemByUsed() {
    return readRecords<DataItem>(db, "select * from DataItem Where Used = 'No' ");
}

// One stored row gives four names, in column order.
std::vector<std::string> DuLieu::GetDataTeam() {
    return readNames(db, "select * from DataTeam ", 4);
}

// One stored row gives two names.
std::vector<std::string> DuLieu::GetData2Player() {
    return readNames(db, "select * from Data2Player ", 2);
}
