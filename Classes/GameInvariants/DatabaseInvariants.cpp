// The database's part of the game's invariants: the file, its tables' columns, every stored
// value, the items and the heroes. A file unchanged since its last check, or changed only by the
// settings store's own commits, is not read again.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>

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
    long long size = 0;
    long long writtenNs = 0;
    std::uint32_t changes = 0;
    long long logSize = 0;
    long long logWrittenNs = 0;
    bool operator==(const FileStamp&) const = default;
};

long long nanoseconds(const timespec& t) {
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Taken once per step of the random player: a few plain system calls, no streams.
std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return std::nullopt;
    struct stat log {};
    if (::stat((path + "-wal").c_str(), &log) != 0) log = {};
    unsigned char counter[4] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool counted =
        fd >= 0 && ::pread(fd, counter, sizeof counter, 24) == static_cast<ssize_t>(sizeof counter);
    if (fd >= 0) ::close(fd);
    std::uint32_t changes = 0;
    if (counted)
        for (unsigned char byte : counter) changes = changes << 8 | byte;
    return FileStamp{path,    file.st_size, nanoseconds(file.st_mtim),
                     changes, log.st_size,  nanoseconds(log.st_mtim)};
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
    // The file as it is stored, not as a connection kept open remembers its schema.
    DuLieu::sharedDB()->ReleaseFile();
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
