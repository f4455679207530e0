// Test base for the progress database: a fresh temporary writable directory per test, the
// DuLieu singleton closed around each test, and a second raw connection for looking at what
// the file really stores.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "DuLieu/DuLieu.h"
#include "engine/services/Files.h"

namespace dulieu_test {

class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zq-dulieu-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Files::setWritablePath(dir.string());
        db()->CloseDB();
    }
    void TearDown() override {
        db()->CloseDB();
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }

    static DuLieu* db() { return DuLieu::sharedDB(); }
    std::filesystem::path dbFile() const { return dir / "db.db"; }

    // Opens "db.db" and seeds it as a first launch does.
    void openSeeded() {
        ASSERT_TRUE(db()->OpenDBWithFileName("db.db"));
        ASSERT_TRUE(db()->CreateAndSeedAll());
    }

    // First column of the first row of a query on an independent connection, as text
    // ("<none>" when the query gives no row or fails).
    std::string rawValue(const std::string& sql) const {
        sqlite3* raw = nullptr;
        std::string value = "<none>";
        if (sqlite3_open_v2(dbFile().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                value = text ? reinterpret_cast<const char*>(text) : "<null>";
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(raw);
        return value;
    }

    std::filesystem::path dir;
};

// Copies of every field of a record, in column order, so rows compare and print field by field.
inline auto fields(const DataMap& r) {
    return std::make_tuple(r.ID, r.SagaName, r.MapName, r.MapStar, r.MapUnlock, r.MapLv,
                           r.MoneyDrop, r.ItemTypeDrop, r.ItemDropLv, r.MapExp, r.Quest,
                           r.FreeUnlock);
}
inline auto fields(const DataHero& r) {
    return std::make_tuple(r.ID, r.HeroName, r.HeroStar, r.HeroLv, r.HeroExp, r.Atk, r.Def, r.Hp,
                           r.Ki, r.Crit, r.GloveID, r.ArmorID, r.BootID, r.VisorID, r.EarringID,
                           r.KiMeterID, r.Unlock, r.AtkGrow, r.DefGrow, r.HpGrow, r.KiGrow,
                           r.CritGrow, r.HeroUpExp, r.HeroTotalExp);
}
inline auto fields(const DataItem& r) {
    return std::make_tuple(r.ID, r.ItemName, r.ItemStar, r.ItemLv, r.UpLv, r.AtkAdd, r.DefAdd,
                           r.HpAdd, r.KiAdd, r.CritAdd, r.Used, r.ItemType, r.ItemImage,
                           r.HeroUsed);
}
inline auto fields(const DataExp& r) {
    return std::make_tuple(r.ID, r.ExpName, r.ExpImage, r.ExpNumber, r.ExpPrice, r.Number);
}
inline auto fields(const DataSkill& r) {
    return std::make_tuple(r.ID, r.SkillName, r.SkillLv, r.AtkAdd, r.UpgradeCost, r.Unlock,
                           r.HeroUsed, r.Image, r.Mode);
}
inline auto fields(const DataArena& r) {
    return std::make_tuple(r.ID, r.MapLv, r.MapsStar, r.MapsLv, r.MoneysDrop, r.ItemsDropLv,
                           r.Uplv);
}
inline auto fields(const DataMapTeam& r) {
    return std::make_tuple(r.ID, r.MapName, r.MapLv, r.MapStar, r.MapUnlock, r.ItemDrop, r.Money,
                           r.ExpDrop, r.ModeMap, r.ItemDropLv);
}

}  // namespace dulieu_test
