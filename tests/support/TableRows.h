// Every row of a database file's tables as text, read through the system's own file layer (past
// any counting one), for the tests that compare what a file holds before and after.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"

namespace game::test {

// The rows of the settings table, or of every other table, in order; "unreadable" when the file
// does not open.
inline std::string tableRows(const std::filesystem::path& file, bool settings) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") != SQLITE_OK) {
        sqlite3_close(db);
        return "unreadable";
    }
    std::vector<std::string> tables;
    sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
        [](void* out, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(row[0]);
            return 0;
        },
        &tables, nullptr);
    for (const std::string& table : tables) {
        if ((table == kSettingsTable) != settings) continue;
        text += "[" + table + "]\n";
        sqlite3_exec(
            db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(),
            [](void* out, int n, char** row, char**) {
                std::string& t = *static_cast<std::string*>(out);
                for (int i = 0; i < n; ++i) t += (row[i] ? row[i] : "NULL") + std::string("|");
                t += "\n";
                return 0;
            },
            &text, nullptr);
    }
    sqlite3_close(db);
    return text;
}

}  // namespace game::test
