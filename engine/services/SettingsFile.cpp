#include "engine/services/SettingsFile.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <thread>
#include <type_traits>

#include "engine/services/Diagnostics.h"
#include "engine/services/Files.h"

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
// The file as another connection it joins has it, under a name of its own.
constexpr const char* kAttachedName = "settings_store";
const std::string kAttach = std::string("ATTACH DATABASE ?1 AS ") + kAttachedName;
const std::string kAttachedUpsert = std::string("INSERT OR REPLACE INTO ") + kAttachedName +
                                    ".settings (key, kind, value) VALUES (?1, ?2, ?3)";

// A locked store is tried again every 10 ms for about 2 s.
constexpr int kBusyTries = 200;
constexpr auto kBusyPause = std::chrono::milliseconds(10);

bool waitALittle(int tries) {
    if (tries >= kBusyTries) return false;
    std::this_thread::sleep_for(kBusyPause);
    return true;
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// A whole number however it was stored: as an integer, a real without a fraction, or its text
// (blanks around it allowed), as a hand-edited or older store may hold it.
std::optional<sqlite3_int64> wholeNumber(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt, column);
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(stmt, column);
            if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9e18) return std::nullopt;
            return static_cast<sqlite3_int64>(d);
        }
        case SQLITE_TEXT: {
            const std::string text = columnText(stmt, column);
            const size_t first = text.find_first_not_of(" \t");
            const size_t last = text.find_last_not_of(" \t");
            if (first == std::string::npos) return std::nullopt;
            sqlite3_int64 n = 0;
            const char* end = text.data() + last + 1;
            auto [at, ec] = std::from_chars(text.data() + first, end, n);
            if (ec != std::errc() || at != end) return std::nullopt;
            return n;
        }
        default:
            return std::nullopt;
    }
}

// Binds one key and value to an upsert and runs it.
bool storeRow(sqlite3_stmt* upsert, const std::string& key, const SettingValue& value) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (const auto* b = std::get_if<bool>(&value))
        sqlite3_bind_int(upsert, 3, *b ? 1 : 0);
    else
        sqlite3_bind_int(upsert, 3, std::get<int>(value));
    const bool ok = sqlite3_step(upsert) == SQLITE_DONE;
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return ok;
}

// One row as a value of its kind, or nothing when it does not read as one.
std::optional<SettingValue> readRow(sqlite3_stmt* stmt) {
    const int kind = sqlite3_column_int(stmt, 1);
    if (kind == kKindString) {
        if (sqlite3_column_type(stmt, 2) != SQLITE_TEXT) return std::nullopt;
        return columnText(stmt, 2);
    }
    if (kind != kKindInt && kind != kKindBool) return std::nullopt;
    const std::optional<sqlite3_int64> n = wholeNumber(stmt, 2);
    if (!n) return std::nullopt;
    if (kind == kKindBool) return *n != 0;
    return static_cast<int>(*n < INT_MIN ? INT_MIN : *n > INT_MAX ? INT_MAX : *n);
}
}  // namespace

SettingsFile::SettingsFile() : busyWait_(waitALittle) {}

void SettingsFile::setBusyWait(BusyWait wait) {
    busyWait_ = wait ? std::move(wait) : BusyWait(waitALittle);
}

int SettingsFile::onBusy(void* self, int tries) {
    return static_cast<SettingsFile*>(self)->busyWait_(tries) ? 1 : 0;
}

bool SettingsFile::open(const std::string& dir, LoadedSettings& loaded, std::string& error) {
    close();
    loaded = {};
    path_ = (std::filesystem::path(dir) / kFileName).string();
    Outcome outcome = tryOpen(loaded);
    if (outcome == Outcome::Unreadable) {
        // Its journal needs no care: SQLite has already dealt with that of a file it could not
        // read.
        const std::string aside = Files::moveAside(path_);
        if (!aside.empty()) {
            Diagnostics::report("settings store " + path_ + " could not be read (" + error_ +
                                "); kept as " + aside + " and started anew");
            outcome = tryOpen(loaded);
        }
    }
    switch (outcome) {
        case Outcome::Ok:
            return true;
        case Outcome::ReadOnly:
            error = "settings store " + path_ + " can only be read";
            break;
        case Outcome::Busy:
            error = "settings store " + path_ + " is locked by another program";
            break;
        case Outcome::Unreadable:
            error = "settings store " + path_ + " cannot be used (" + error_ + ")";
            break;
    }
    loaded = {};
    return false;
}

void SettingsFile::close() {
    if (db_ && !pending_.empty()) {
        const std::string cause = flush();
        std::string keys;
        for (const auto& [key, value] : pending_) keys += (keys.empty() ? "" : ", ") + key;
        if (!pending_.empty())
            Diagnostics::report("settings store " + path_ + ": could not store " + keys + " (" +
                                cause + ")");
    }
    pending_.clear();
    release();
}

void SettingsFile::release() {
    joinable_ = false;
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SettingsFile::Outcome SettingsFile::tryOpen(LoadedSettings& loaded) {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_handler(db_, onBusy, this);
    // SQLite falls back to reading a write-protected file; every write would then be lost.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        release();
        return Outcome::ReadOnly;
    }
    // A rollback journal (a store of older versions may still be in WAL): only then does a
    // transaction of another connection that the file joins commit over both files as one.
    if (rc == SQLITE_OK) rc = setRollbackJournal();
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    LoadedSettings read;
    if (rc == SQLITE_OK && !load(read)) rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK) {
        loaded = std::move(read);
        return Outcome::Ok;
    }
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    release();
    return isBusy(rc) ? Outcome::Busy : Outcome::Unreadable;
}

int SettingsFile::setRollbackJournal() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=DELETE", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    joinable_ = rc == SQLITE_ROW && columnText(stmt, 0) == "delete";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return sqlite3_errcode(db_);
    if (!joinable_)
        Diagnostics::report("settings store " + path_ +
                            " keeps its write-ahead log; its values are stored on their own");
    return SQLITE_OK;
}

// Reads every row; false on any error, so a damaged table is noticed at open. A row that does
// not read as its kind is reported and only its key is kept.
bool SettingsFile::load(LoadedSettings& loaded) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::string key = columnText(stmt, 0);
        if (auto value = readRow(stmt)) {
            loaded.values[key] = std::move(*value);
            continue;
        }
        loaded.unreadable.insert(key);
        Diagnostics::report("settings store " + path_ + ": " + key + " holds \"" +
                            columnText(stmt, 2) +
                            "\", which is not a value of its kind; it reads as the default "
                            "until written");
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void SettingsFile::write(const std::string& key, const SettingValue& value) {
    // Without a file the store works from memory; its open already said why.
    if (db_) pending_[key] = value;
}

void SettingsFile::commit() {
    if (!db_ || pending_.empty()) return;
    const std::string cause = flush();
    if (cause.empty()) return;
    std::string keys;
    for (const auto& [key, value] : pending_) keys += (keys.empty() ? "" : ", ") + key;
    Diagnostics::report("settings store " + path_ + ": could not store " + keys + " (" + cause +
                        "); tried again at the end of the next frame and at exit");
}

// All or nothing: a process killed meanwhile leaves the file as it was before them.
std::string SettingsFile::flush() {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db_);
    for (const auto& [key, value] : pending_)
        if (!storeRow(upsert_, key, value)) return rollBack();
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return rollBack();
    pending_.clear();
    return {};
}

std::string SettingsFile::rollBack() {
    const std::string cause = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return cause;
}

bool SettingsFile::attachedTo(sqlite3* connection) const {
    return db_ && joinable_ && sqlite3_db_filename(connection, kAttachedName) != nullptr;
}

bool SettingsFile::attachTo(sqlite3* connection) {
    if (!db_ || !joinable_) return false;
    if (attachedTo(connection)) return true;
    sqlite3_stmt* attach = nullptr;
    bool ok = sqlite3_prepare_v2(connection, kAttach.c_str(), -1, &attach, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(attach, 1, path_.data(), static_cast<int>(path_.size()),
                          SQLITE_TRANSIENT);
        ok = sqlite3_step(attach) == SQLITE_DONE;
    }
    sqlite3_finalize(attach);
    if (!ok)
        Diagnostics::report("settings store " + path_ + " could not join another database (" +
                            sqlite3_errmsg(connection) + "); its values are stored on their own");
    return ok;
}

std::string SettingsFile::storeIn(sqlite3* connection, const SettingEntries& values) {
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(connection, kAttachedUpsert.c_str(), -1, &upsert, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(connection);
    bool ok = true;
    for (const auto& [key, value] : pending_) ok = ok && storeRow(upsert, key, value);
    for (const auto& [key, value] : values) ok = ok && storeRow(upsert, key, value);
    std::string cause = ok ? std::string() : sqlite3_errmsg(connection);
    sqlite3_finalize(upsert);
    return cause;
}

}  // namespace eng
