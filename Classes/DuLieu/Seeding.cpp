// Creating the nine tables with their first-launch rows, each table and the whole in one
// transaction, so that a failure leaves no half-seeded file behind.
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"
#include "DuLieu/Sql.h"
#include "common/DataSchema.h"
#include "engine/services/Diagnostics.h"

const std::array<TableSeed, 9> kTableSeeds = {{
    {"DataMap", [](DuLieu& db) { return insertSeedMaps(db, 0); }},
    {"DataHero", insertSeedHeroes},
    {"DataItem", insertSeedItems},
    {"DataExp", insertSeedExps},
    {"DataSkill", insertSeedSkills},
    {"DataArena", insertSeedArenas},
    {"DataTeam", insertSeedTeam},
    {"DataMapTeam", [](DuLieu& db) { return insertSeedMapTeams(db, 0); }},
    {"Data2Player", insertSeed2Player},
}};

namespace {
// Every column of a table as SQLite reads it from the CREATE text: name, declared type, NOT
// NULL, default and place in the primary key, in column order.
std::vector<std::string> columnsOf(sqlite3* db, const char* tableName) {
    Statement info(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
    std::vector<std::string> columns;
    if (!info.bindAll({std::string_view(tableName)})) return columns;
    while (info.nextRow())
        columns.push_back(info.columnText(0) + " " + info.columnText(1) + " " + info.columnText(2) +
                          " " + info.columnText(3) + " " + info.columnText(4));
    return columns;
}

// The columns the CREATE statement gives, read back from a table it makes in memory.
std::vector<std::string> columnsOfCreate(const char* tableName, const char* createStatement) {
    sqlite3* memory = nullptr;
    std::vector<std::string> columns;
    if (sqlite3_open(":memory:", &memory) == SQLITE_OK &&
        sqlite3_exec(memory, createStatement, nullptr, nullptr, nullptr) == SQLITE_OK)
        columns = columnsOf(memory, tableName);
    sqlite3_close(memory);
    return columns;
}

// Tables, views, indexes and triggers share one name space.
bool nameTaken(sqlite3* db, const std::string& name) {
    Statement count(db, "SELECT count(*) FROM sqlite_master WHERE name=?1");
    return count.bindAll({std::string_view(name)}) && count.nextRow() && count.columnInt(0) > 0;
}
}  // namespace

bool DuLieu::hasColumnsOfItsCreate(const char* tableName, const char* createStatement) {
    return columnsOf(db, tableName) == columnsOfCreate(tableName, createStatement);
}

// Renames the table to the first free "<table>_aside_N".
bool DuLieu::renameAside(const char* tableName, std::string& aside) {
    for (int n = 1;; ++n) {
        aside = std::string(tableName) + "_aside_" + std::to_string(n);
        if (!nameTaken(db, aside)) break;
    }
    // Both names are built here from the nine known ones, never from the file.
    return Execute(std::string("ALTER TABLE ") + tableName + " RENAME TO " + aside);
}

void DuLieu::reportRenamed(const char* tableName, const std::string& aside) const {
    eng::Diagnostics::report(std::string("database ") + sqlite3_db_filename(db, "main") +
                             ": table " + tableName + " had other columns; kept as " + aside +
                             " and made anew");
}

bool DuLieu::createAndSeed(const char* tableName, std::string& aside) {
    aside.clear();
    const TableSchema* schema = findDataTable(tableName);
    auto seed = std::find_if(kTableSeeds.begin(), kTableSeeds.end(), [&](const TableSeed& s) {
        return std::string_view(s.table) == tableName;
    });
    if (schema == nullptr || seed == kTableSeeds.end()) return false;
    Transaction transaction(*this);
    if (!transaction.begun()) return false;
    if (IsTableExistedWithTableName(tableName)) {
        // A table is trusted by its columns, not its name: rows written over a table of other
        // columns would go nowhere the readers look.
        if (hasColumnsOfItsCreate(tableName, schema->createStatement)) return true;
        if (!renameAside(tableName, aside)) return false;
    }
    return CreateTable(schema->createStatement) && seed->insertRows(*this) && transaction.commit();
}

bool DuLieu::CreateAndSeedAll(const SettingWrites& alongside) {
    Transaction transaction(*this);
    if (!transaction.begun()) return false;
    std::vector<std::pair<const char*, std::string>> renamed;
    for (const TableSeed& seed : kTableSeeds) {
        std::string aside;
        if (!createAndSeed(seed.table, aside)) return false;
        if (!aside.empty()) renamed.emplace_back(seed.table, aside);
    }
    if (!transaction.commit(alongside)) return false;
    for (const auto& [table, aside] : renamed) reportRenamed(table, aside);
    return true;
}

// One table alone, reported when it had to be made anew.
void DuLieu::createOne(const char* tableName) {
    std::string aside;
    if (createAndSeed(tableName, aside) && !aside.empty()) reportRenamed(tableName, aside);
}

void DuLieu::CreateDataMap() {
    createOne("DataMap");
}
void DuLieu::CreateDataHero() {
    createOne("DataHero");
}
void DuLieu::CreateDataItem() {
    createOne("DataItem");
}
void DuLieu::CreateDataExp() {
    createOne("DataExp");
}
void DuLieu::CreateDataSkill() {
    createOne("DataSkill");
}
void DuLieu::CreateDataArena() {
    createOne("DataArena");
}
void DuLieu::CreateDataTeam() {
    createOne("DataTeam");
}
void DuLieu::CreateDataMapTeam() {
    createOne("DataMapTeam");
}
void DuLieu::CreateData2Player() {
    createOne("Data2Player");
}
