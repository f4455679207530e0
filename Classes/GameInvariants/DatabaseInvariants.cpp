// The database's part of the game's invariants: the file, its tables' columns, every stored
// value, the items and the heroes. A file unchanged since its last check, or changed only by the
// settings store's own commits, is not read again.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/Seeds.h"
#include "GameInvariants/GameInvariants.h"
#include "common/DataSchema.h"
#include "common/ItemRules.h"
#include "engine/core/Format.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace {

// What tells one state of the file from the next: SQLite counts every change it commits in the
// header's four bytes at offset 24, a file written by anything else changes size or time, and a
// commit to the write-ahead log beside it changes the log's.
struct FileStamp {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::uint32_t changes = 0;
    std::uintmax_t logSize = 0;
    std::filesystem::file_time_type logWritten;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    std::error_code ec;
    FileStamp stamp{path, std::filesystem::file_size(path, ec), {}, 0, 0, {}};
    if (ec) return std::nullopt;
    stamp.written = std::filesystem::last_write_time(path, ec);
    const std::string log = path + "-wal";
    stamp.logSize = std::filesystem::file_size(log, ec);
    stamp.logWritten = std::filesystem::last_write_time(log, ec);
    unsigned char counter[4] = {};
    std::ifstream file(path, std::ios::binary);
    file.seekg(24);
    file.read(reinterpret_cast<char*>(counter), sizeof counter);
    for (unsigned char byte : counter) stamp.changes = stamp.changes << 8 | byte;
    return stamp;
}

std::string rowName(const char* table, size_t row) {
    return std::string(table) + " row " + std::to_string(row + 1);
}

std::optional<std::string> checkValue(const char* table, size_t row, const StoredValue& v) {
    using K = StoredValue::Kind;
    const std::string where = rowName(table, row) + " " + v.column;
    if (v.numeric && v.kind != K::Integer && v.kind != K::Real)
        return where + " holds no number (" + (v.kind == K::Text ? "\"" + v.text + "\"" : "null") +
               ")";
    if (v.kind == K::Real && !std::isfinite(v.number)) return where + " is not finite";
    if (v.kind == K::Text && holdsNonNumberWord(v.text)) return where + " holds \"" + v.text + "\"";
    return std::nullopt;
}

std::optional<std::string> checkTables(DuLieu& db) {
    for (const TableSchema& table : kDataTables) {
        if (!db.HasColumnsOfItsCreate(table.name))
            return std::string("table ") + table.name + " is missing or lost its columns";
        const auto rows = db.GetStoredRows(table.name);
        for (size_t r = 0; r < rows.size(); ++r)
            for (const StoredValue& value : rows[r])
                if (auto wrong = checkValue(table.name, r, value)) return wrong;
    }
    return std::nullopt;
}

std::optional<std::string> checkItems(DuLieu& db) {
    const std::vector<DataItem> items = db.GetDataItem();
    for (size_t r = 0; r < items.size(); ++r) {
        const DataItem& item = items[r];
        if (!itemStatRows(item.ItemType, item.ItemLv) || !itemListGroup(item))
            return rowName("DataItem", r) + " is an item of unknown kind: type \"" + item.ItemType +
                   "\", rarity \"" + item.ItemLv + "\", star " + std::to_string(item.ItemStar);
    }
    return std::nullopt;
}

// A hero's figures that never fall below the first launch's; the experience within a level
// starts again at each level, so it only stays not negative.
struct HeroFloor {
    const char* name;
    float DataHero::*field;
};
constexpr HeroFloor kHeroFloors[] = {
    {"Atk", &DataHero::Atk},
    {"Def", &DataHero::Def},
    {"Hp", &DataHero::Hp},
    {"Ki", &DataHero::Ki},
    {"Crit", &DataHero::Crit},
    {"AtkGrow", &DataHero::AtkGrow},
    {"DefGrow", &DataHero::DefGrow},
    {"HpGrow", &DataHero::HpGrow},
    {"KiGrow", &DataHero::KiGrow},
    {"CritGrow", &DataHero::CritGrow},
    {"HeroUpExp", &DataHero::HeroUpExp},
    {"HeroTotalExp", &DataHero::HeroTotalExp},
};

std::optional<std::string> checkHero(const DataHero& hero, const std::string& where) {
    const std::optional<DataHero> first = firstLaunchHero(hero.HeroName);
    if (!first) return where + " is an unknown hero \"" + hero.HeroName + "\"";
    const std::string who = where + " (" + hero.HeroName + ")";
    if (hero.HeroLv < first->HeroLv || hero.HeroStar < first->HeroStar)
        return who + " has level " + std::to_string(hero.HeroLv) + " and star " +
               std::to_string(hero.HeroStar) + ", below the first launch's";
    if (hero.HeroExp < 0) return who + " has HeroExp " + eng::format("%g", hero.HeroExp);
    for (const HeroFloor& f : kHeroFloors)
        if (hero.*f.field < first.value().*f.field)
            return who + " has " + f.name + " " + eng::format("%g", hero.*f.field) +
                   ", below the first launch's " + eng::format("%g", first.value().*f.field);
    return std::nullopt;
}

std::optional<std::string> checkHeroes(DuLieu& db) {
    const std::vector<DataHero> heroes = db.GetDataHero();
    for (size_t r = 0; r < heroes.size(); ++r)
        if (auto wrong = checkHero(heroes[r], rowName("DataHero", r))) return wrong;
    return std::nullopt;
}

std::optional<std::string> checkStored(DuLieu& db) {
    const std::string integrity = db.IntegrityCheck();
    if (integrity != "ok")
        return std::string(kDatabaseFile) + " fails its integrity check: " + integrity;
    return checkTables(db);
}

std::optional<std::string> checkFile(bool firstLaunchFloors) {
    DatabaseSession db;
    if (!db) return std::string(kDatabaseFile) + " cannot be opened";
    if (auto wrong = checkStored(*db)) return wrong;
    if (!firstLaunchFloors) return std::nullopt;
    if (auto wrong = checkItems(*db)) return wrong;
    return checkHeroes(*db);
}

// What the check last passed: the file's stamp (none before the first launch has written the
// file), and the commits the settings store had heard of by then.
struct LastSound {
    std::optional<FileStamp> stamp;
    eng::Settings::Commits commits;
};

// The check run again only once the file has changed since it last passed, other than by the
// settings store's own commits alone, which write only its table.
std::optional<std::string> checkChangedFile(LastSound& last, bool firstLaunchFloors) {
    const std::optional<FileStamp> stamp = stampOf(eng::Files::writablePath() + kDatabaseFile);
    if (!stamp || stamp == last.stamp) return std::nullopt;
    const eng::Settings::Commits commits = eng::Settings::shared().commits();
    const bool settingsOnly =
        last.stamp && commits.shared == last.commits.shared && commits.own != last.commits.own;
    std::optional<std::string> wrong = settingsOnly ? std::nullopt : checkFile(firstLaunchFloors);
    last = {wrong ? std::nullopt : stamp, commits};
    return wrong;
}

}  // namespace

std::optional<std::string> databaseInvariants() {
    static LastSound last;
    return checkChangedFile(last, true);
}

std::optional<std::string> storedValueInvariants() {
    static LastSound last;
    return checkChangedFile(last, false);
}
