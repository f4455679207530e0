// The nine tables of the progress database "db.db" and their CREATE statements, in the order
// the first launch creates them. DuLieu creates the tables from here and accepts no other
// table name for its table checks.
#pragma once

#include <array>
#include <string_view>

struct TableSchema {
    const char* name;
    const char* createStatement;
};

extern const std::array<TableSchema, 9> kDataTables;

// The table of that exact name, or null for any other name.
const TableSchema* findDataTable(std::string_view name);
