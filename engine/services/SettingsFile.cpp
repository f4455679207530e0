#include "engine/services/SettingsFile.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <type_traits>

namespace eng {

namespace {
// The variant's index is the stored kind, so reading back picks the same alternative.
constexpr int kKindInt = 0;
constexpr int kKindBool = 1;
constexpr int kKindString = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, SettingValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindBool, SettingValue>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindString, SettingValue>, std::string>);

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)";

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// One row as a value, or nothing when the row was not written by this store.
bool readRow(sqlite3_stmt* stmt, SettingValue& value) {
    int kind = sqlite3_column_int(stmt, 1);
    int type = sqlite3_column_type(stmt, 2);
    if (kind == kKindString && type == SQLITE_TEXT) {
        value = columnText(stmt, 2);
        return true;
    }
    if (type != SQLITE_INTEGER) return false;
    sqlite3_int64 n = sqlite3_column_int64(stmt, 2);
    if (kind == kKindBool) {
        value = n != 0;
        return true;
    }
    if (kind != kKindInt) return false;
    value = static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
    return true;
}
}  // namespace

bool SettingsFile::open(const std::string& dir, SettingValues& values) {
    close();
    values.clear();
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    Outcome outcome = tryOpen(path, values);
    // A file another process holds locked is not broken; leave it be.
    if (outcome == Outcome::Unreadable && moveAside(path)) outcome = tryOpen(path, values);
    return outcome == Outcome::Ok;
}

void SettingsFile::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SettingsFile::Outcome SettingsFile::tryOpen(const std::string& path, SettingValues& values) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // WAL with normal sync: a commit survives the process ending, at one append per write.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    SettingValues loaded;
    if (rc == SQLITE_OK && !load(loaded)) rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK) {
        values.swap(loaded);
        return Outcome::Ok;
    }
    close();
    return isBusy(rc) ? Outcome::Busy : Outcome::Unreadable;
}

// Reads every row; false on any error, so a damaged table is noticed at open.
bool SettingsFile::load(SettingValues& values) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        SettingValue value;
        if (readRow(stmt, value)) values[columnText(stmt, 0)] = std::move(value);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Renames the store to the first free "<name>.corrupt-N". Its log files need no care: SQLite
// has already dropped those of a file it could not read.
bool SettingsFile::moveAside(const std::string& path) {
    if (!exists(path)) return false;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!exists(aside)) break;
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    return !ec;
}

bool SettingsFile::write(const std::string& key, const SettingValue& value) {
    if (!upsert_) return false;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert_, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (const auto* b = std::get_if<bool>(&value))
        sqlite3_bind_int(upsert_, 3, *b ? 1 : 0);
    else
        sqlite3_bind_int(upsert_, 3, std::get<int>(value));
    bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return ok;
}

}  // namespace eng
