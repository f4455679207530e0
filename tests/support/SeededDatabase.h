// What the screen fixtures do with "db.db" in the test's data directory, outside the screen:
// create and seed every table, run a statement, add an item from the item generator or a bag
// full of one type, and read a value back on a connection of its own.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"

namespace game::test {

inline constexpr const char* kTestDatabase = "db.db";

// Every table created and seeded as a first launch leaves them.
inline void seedDatabase() {
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName(kTestDatabase));
    ASSERT_TRUE(db->CreateAndSeedAll());
    db->CloseDB();
}

inline void runSql(const std::string& statement) {
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName(kTestDatabase));
    EXPECT_TRUE(db->Execute(statement)) << statement;
    db->CloseDB();
}

// A new row from the item generator at that upgrade level, worn or not; its ID.
inline int insertItem(const std::string& type, int star, const std::string& rarity, int upLv,
                      const std::string& used = "No") {
    DataItem item = newItem(type, star, rarity);
    item.UpLv = upLv;
    item.Used = used;
    DuLieu* db = DuLieu::sharedDB();
    EXPECT_TRUE(db->OpenDBWithFileName(kTestDatabase));
    EXPECT_TRUE(db->InsertRow(item));
    const int id = db->GetDataItem().back().ID;
    db->CloseDB();
    return id;
}

// `count` unworn White items of star 1 and that type, in one statement, each with a picture of
// its own: "<type><n>.png" with n from 1.
inline void insertItems(const std::string& type, int count) {
    runSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) +
           ") INSERT INTO DataItem (ItemName, ItemStar, ItemLv, UpLv, AtkAdd, DefAdd, HpAdd, "
           "KiAdd, CritAdd, Used, ItemType, ItemImage, HeroUsed) SELECT '" +
           type + "' || i, 1, 'White', 1, 10, 0, 0, 0, 0, 'No', '" + type + "', '" + type +
           "' || i || '.png', 'Unknow' FROM n");
}

// The first column of the first row of `query` on the data directory's file, as text
// ("<none>" without a row or a value).
inline std::string firstValue(const std::filesystem::path& dataDir, const std::string& query) {
    sqlite3* raw = nullptr;
    std::string text = "<none>";
    const std::string path = (dataDir / kTestDatabase).string();
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(raw);
    return text;
}

}  // namespace game::test
