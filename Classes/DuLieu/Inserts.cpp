// The single-row inserts: the columns come from the record's column list, and every value is
// bound to a parameter, so no text can change a statement.
#include <string>
#include <type_traits>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"
#include "common/RecordColumns.h"
#include "engine/core/Format.h"

namespace {

// "insert into Table(every column but ID) values ( ? , ? ... )", made once per table.
template <class Record>
const std::string& insertStatement() {
    // The lambda runs on the first call for a given Record; later calls return the same string,
    // and C++ guarantees that this initialisation happens once even when threads race for it.
    static const std::string statement = [] {
        std::string columns;
        std::string marks;
        for (const Column<Record>& c : RecordTable<Record>::columns) {
            // Wrapping the name in a string_view makes this a comparison of text, not of pointers.
            // It is case-sensitive, and InsertRow applies the same test, so the marks and the
            // values stay equal in number.
            if (std::string_view(c.name) == "ID") continue;
            // The separator goes before every column except the first one kept, so a skipped ID
            // leaves no stray comma. Columns ID, A and B of a table T give "insert into T(A,B)
            // values ( ? , ? )".
            if (!columns.empty()) {
                columns += ',';
                marks += " , ";
            }
            columns += c.name;
            marks += '?';
        }
        return std::string("insert into ") + RecordTable<Record>::table + "(" + columns +
               ") values ( " + marks + " )";
    }();
    return statement;
}

// One value per column but ID, in column order.
template <class Record>
bool insertValues(sqlite3* db, const std::vector<SqlValue>& values) {
    // The text is shared between calls, but a Statement is built for each row and ends with this
    // function.
    Statement insert(db, insertStatement<Record>());
    // The first value belongs to the first question mark and so on, so values must follow the
    // column list without ID. When binding fails, run is not reached and the result is false.
    return insert.bindAll(values) && insert.run();
}

// Turns one field of a record into a bindable value; the kind of member pointer held in the
// variant decides the conversion at compile time.
template <class Record>
SqlValue valueOf(const Record& row, const RecordField<Record>& field) {
    return std::visit(
        [&](auto member) -> SqlValue {
            // A float field whose column holds integers goes through eng::truncToInt here, and
            // readColumn turns the stored integer back into a float. Strings are passed as a view
            // into row, which InsertRow keeps alive until the insert has run.
            if constexpr (std::is_same_v<decltype(member), IntColumnFloat<Record>>)
                return eng::truncToInt(row.*member.field);
            else if constexpr (std::is_same_v<decltype(member), std::string Record::*>)
                return std::string_view(row.*member);
            else
                return row.*member;
        },
        field);
}

}  // namespace

// Walks the same column list as insertStatement, so a column added to the list reaches both the
// statement and the values without a change here.
template <class Record>
bool DuLieu::InsertRow(const Record& row) {
    std::vector<SqlValue> values;
    for (const Column<Record>& c : RecordTable<Record>::columns)
        if (std::string_view(c.name) != "ID") values.push_back(valueOf(row, c.field));
    return insertValues<Record>(db, values);
}

// The template body is visible in this source file alone, so other files can link only to the
// record types instantiated here. A new record type needs its own line.
template bool DuLieu::InsertRow(const DataMap&);
template bool DuLieu::InsertRow(const DataHero&);
template bool DuLieu::InsertRow(const DataItem&);
template bool DuLieu::InsertRow(const DataExp&);
template bool DuLieu::InsertRow(const DataSkill&);
template bool DuLieu::InsertRow(const DataArena&);
template bool DuLieu::InsertRow(const DataMapTeam&);

// The seven InsertData functions list their values by hand in column order. The compiler cannot
// notice two swapped arguments of the same type, so a change to the column list must be repeated
// here.
bool DuLieu::InsertDataMap(const std::string& SagaName, const std::string& MapName, int MapStar,
                           const std::string& MapUnlock, int MapLv, int MoneyDrop,
                           const std::string& ItemTypeDrop, int ItemDropLv, int MapExp, int Quest,
                           const std::string& FreeUnlock) {
    return insertValues<DataMap>(db, {SagaName, MapName, MapStar, MapUnlock, MapLv, MoneyDrop,
                                      ItemTypeDrop, ItemDropLv, MapExp, Quest, FreeUnlock});
}

// The floats are bound as given, without the eng::truncToInt step that InsertRow takes for an
// IntColumnFloat field.
bool DuLieu::InsertDataHero(const std::string& HeroName, int HeroStar, int HeroLv, float HeroExp,
                            float Atk, float Def, float Hp, float Ki, float Crit, int GloveID,
                            int ArmorID, int BootID, int VisorID, int EarringID, int KiMeterID,
                            const std::string& Unlock, float AtkGrow, float DefGrow, float HpGrow,
                            float KiGrow, float CritGrow, float HeroUpExp, float HeroTotalExp) {
    return insertValues<DataHero>(
        db, {HeroName, HeroStar, HeroLv,  HeroExp, Atk,      Def,       Hp,          Ki,
             Crit,     GloveID,  ArmorID, BootID,  VisorID,  EarringID, KiMeterID,   Unlock,
             AtkGrow,  DefGrow,  HpGrow,  KiGrow,  CritGrow, HeroUpExp, HeroTotalExp});
}

// ItemLv is text, such as "White" in the seed rows, while UpLv is a number.
bool DuLieu::InsertDataItem(const std::string& ItemName, int ItemStar, const std::string& ItemLv,
                            int UpLv, float AtkAdd, float DefAdd, float HpAdd, float KiAdd,
                            float CritAdd, const std::string& Used, const std::string& ItemType,
                            const std::string& ItemImage, const std::string& HeroUsed) {
    return insertValues<DataItem>(db, {ItemName, ItemStar, ItemLv, UpLv, AtkAdd, DefAdd, HpAdd,
                                       KiAdd, CritAdd, Used, ItemType, ItemImage, HeroUsed});
}

bool DuLieu::InsertDataSkill(const std::string& SkillName, int SkillLv, int AtkAdd, int UpgradeCost,
                             const std::string& Unlock, const std::string& HeroUsed,
                             const std::string& Image, int Mode) {
    return insertValues<DataSkill>(
        db, {SkillName, SkillLv, AtkAdd, UpgradeCost, Unlock, HeroUsed, Image, Mode});
}

bool DuLieu::InsertDataExp(const std::string& ExpName, const std::string& ExpImage, int ExpNumber,
                           int ExpPrice, int Number) {
    return insertValues<DataExp>(db, {ExpName, ExpImage, ExpNumber, ExpPrice, Number});
}

// MapLv is text here, such as "Normal", and MapsLv is the number.
bool DuLieu::InsertDataArena(const std::string& MapLv, int MapsStar, int MapsLv, int MoneysDrop,
                             int ItemsDropLv, int Uplv) {
    return insertValues<DataArena>(db, {MapLv, MapsStar, MapsLv, MoneysDrop, ItemsDropLv, Uplv});
}

// MapLv comes before MapStar here, the reverse of InsertDataMap, so a call cannot be copied from
// one to the other.
bool DuLieu::InsertDataMapTeam(const std::string& MapName, int MapLv, int MapStar,
                               const std::string& MapUnlock, const std::string& ItemDrop, int Money,
                               int ExpDrop, int ModeMap, int ItemDropLv) {
    return insertValues<DataMapTeam>(
        db, {MapName, MapLv, MapStar, MapUnlock, ItemDrop, Money, ExpDrop, ModeMap, ItemDropLv});
}
