// Creating the nine tables with their first-launch rows, each table and the whole in one
// transaction, so that a failure leaves no half-seeded file behind.
#include <algorithm>
#include <string_view>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"
#include "DuLieu/Sql.h"
#include "common/DataSchema.h"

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

// Creates one table with its rows unless it already exists; true when the table is there.
bool DuLieu::createAndSeed(const char* tableName) {
    if (IsTableExistedWithTableName(tableName)) return true;
    const TableSchema* schema = findDataTable(tableName);
    auto seed = std::find_if(kTableSeeds.begin(), kTableSeeds.end(), [&](const TableSeed& s) {
        return std::string_view(s.table) == tableName;
    });
    if (schema == nullptr || seed == kTableSeeds.end()) return false;
    Transaction transaction(*this);
    return transaction.begun() && CreateTable(schema->createStatement) && seed->insertRows(*this) &&
           transaction.commit();
}

bool DuLieu::CreateAndSeedAll() {
    Transaction transaction(*this);
    if (!transaction.begun()) return false;
    for (const TableSeed& seed : kTableSeeds) {
        if (!createAndSeed(seed.table)) return false;
    }
    return transaction.commit();
}

void DuLieu::CreateDataMap() {
    createAndSeed("DataMap");
}
void DuLieu::CreateDataHero() {
    createAndSeed("DataHero");
}
void DuLieu::CreateDataItem() {
    createAndSeed("DataItem");
}
void DuLieu::CreateDataExp() {
    createAndSeed("DataExp");
}
void DuLieu::CreateDataSkill() {
    createAndSeed("DataSkill");
}
void DuLieu::CreateDataArena() {
    createAndSeed("DataArena");
}
void DuLieu::CreateDataTeam() {
    createAndSeed("DataTeam");
}
void DuLieu::CreateDataMapTeam() {
    createAndSeed("DataMapTeam");
}
void DuLieu::CreateData2Player() {
    createAndSeed("Data2Player");
}
