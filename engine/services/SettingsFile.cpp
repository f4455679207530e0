#include "engine/services/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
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

// SQLite's page count of a log worth folding back into its file: its own default.
constexpr int kLongLog = 1000;
// The name the former store's file goes by while its rows are copied.
constexpr const char* kFormerName = "former_store";

// A table name as SQL quotes it, so that any name stands for itself.
std::string sqlName(const std::string& name) {
    std::string text = "\"";
    for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

std::string schemaOf(const std::string& table) {
    return "CREATE TABLE IF NOT EXISTS " + sqlName(table) +
           " (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";
}
std::string selectAllOf(const std::string& table) {
    return "SELECT key, kind, value FROM " + sqlName(table);
}
// The upsert on any connection to the file, the store's own or another that shares it.
std::string upsertInto(const std::string& table) {
    return "INSERT OR REPLACE INTO main." + sqlName(table) +
           " (key, kind, value) VALUES (?1, ?2, ?3)";
}
// Keys the table holds already keep their values, so that a move done twice changes nothing.
std::string copyFormerInto(const std::string& table) {
    return "INSERT OR IGNORE INTO main." + sqlName(table) + " (key, kind, value) " +
           "SELECT key, kind, value FROM " + kFormerName + "." + sqlName(SettingsFile::kOwnTable);
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

// The system's file layer, but a write-ahead log that is there already is opened without being
// created: SQLite syncs the directory at the first commit of every connection that opens its
// log with creation, so each connection of the program would sync twice at its first commit.
// The store syncs the directory once its log is there, at its open (syncDirectoryOf).
namespace log_layer {
sqlite3_vfs* real = nullptr;
sqlite3_vfs layer;

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    int found = 0;
    if ((flags & SQLITE_OPEN_WAL) && name &&
        real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK && found)
        flags &= ~SQLITE_OPEN_CREATE;
    return real->xOpen(real, name, file, flags, outFlags);
}

// Made the default once, over whatever was the default then.
void install() {
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    layer = *real;
    layer.zName = "zq-log";
    layer.pNext = nullptr;
    layer.xOpen = open;
    layer.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
        return real->xDelete(real, name, sync);
    };
    layer.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return real->xAccess(real, name, flags, out);
    };
    layer.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return real->xFullPathname(real, name, n, out);
    };
    sqlite3_vfs_register(&layer, 1);
}
}  // namespace log_layer

// The directory's entries (the log's among them) made durable.
void syncDirectoryOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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

SettingsFile::SettingsFile() : busyWait_(waitALittle) {
    log_layer::install();
}

void SettingsFile::setBusyWait(BusyWait wait) {
    busyWait_ = wait ? std::move(wait) : BusyWait(waitALittle);
}

int SettingsFile::onBusy(void* self, int tries) {
    return static_cast<SettingsFile*>(self)->busyWait_(tries) ? 1 : 0;
}

int SettingsFile::onLogCommit(void* self, sqlite3* connection, const char* name, int frames) {
    if (std::strcmp(name, "main") != 0) return SQLITE_OK;
    SettingsFile& file = *static_cast<SettingsFile*>(self);
    file.logFrames_ = frames;
    ++(connection == file.db_ ? file.ownCommits_ : file.sharedCommits_);
    return SQLITE_OK;
}

bool SettingsFile::open(const SettingsPlace& place, LoadedSettings& loaded, std::string& error) {
    close();
    loaded = {};
    path_ = place.file;
    table_ = place.table;
    Outcome outcome = tryOpen(place.formerFile, loaded);
    if (outcome == Outcome::Unreadable) {
        const std::string aside = Files::moveAside(path_);
        if (!aside.empty()) {
            Diagnostics::report("settings store " + path_ + " could not be read (" + error_ +
                                "); kept as " + aside + " and started anew");
            outcome = tryOpen(place.formerFile, loaded);
        }
    } else if (outcome == Outcome::UnreadableTable) {
        const std::string cause = error_;
        std::string aside;
        if (renameTableAside(aside)) {
            Diagnostics::report("settings store " + path_ + ": its table " + table_ +
                                " could not be read (" + cause + "); kept as " + aside +
                                " and started anew");
            outcome = tryOpen(place.formerFile, loaded);
        }
    }
    switch (outcome) {
        case Outcome::Ok:
            return true;
        case Outcome::ReadOnly:
            error = "settings store " + path_ + " can only be read";
            break;
        case Outcome::Busy:
            error = "settings store " + lockedFile_ + " is locked by another program";
            break;
        case Outcome::Unreadable:
        case Outcome::UnreadableTable:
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
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    logFrames_ = 0;
}

SettingsFile::Outcome SettingsFile::tryOpen(const std::string& formerFile, LoadedSettings& loaded) {
    error_.clear();
    lockedFile_ = path_;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_handler(db_, onBusy, this);
    // SQLite falls back to reading a write-protected file; every write would then be lost.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        release();
        return Outcome::ReadOnly;
    }
    if (rc == SQLITE_OK) rc = keepLog();
    if (rc == SQLITE_OK) rc = prepareTable();
    if (rc == SQLITE_OK) rc = moveFormerIn(formerFile);
    LoadedSettings read;
    if (rc == SQLITE_OK && !load(read)) rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK) {
        syncDirectoryOf(path_);
        loaded = std::move(read);
        return Outcome::Ok;
    }
    return failed(rc);
}

SettingsFile::Outcome SettingsFile::failed(int rc) {
    if (error_.empty()) error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    release();
    if (isBusy(rc)) return Outcome::Busy;
    // Other columns, or no table where its name stands: the file itself reads.
    return (rc & 0xff) == SQLITE_ERROR ? Outcome::UnreadableTable : Outcome::Unreadable;
}

// A write-ahead log, synced at every commit: a commit then costs one sync. A file another
// program keeps open with a rollback journal stays with it; one file commits as a whole in
// either.
int SettingsFile::keepLog() {
    int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (isBusy(rc)) rc = SQLITE_OK;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) sqlite3_wal_hook(db_, onLogCommit, this);
    return rc;
}

// The table made when missing, and read and written once, so that one of other columns is
// noticed here.
int SettingsFile::prepareTable() {
    int rc = sqlite3_exec(db_, schemaOf(table_).c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, upsertInto(table_).c_str(), -1, &upsert_, nullptr);
    return rc;
}

// The former store's rows are copied in one statement, then its files are removed; a kill
// before the copy commits leaves them to the next open, one after it a copy that changes
// nothing. A former file that cannot be read is moved aside and nothing is copied; one that
// another program holds locked keeps the store from opening, lest its values be missed.
int SettingsFile::moveFormerIn(const std::string& formerFile) {
    if (formerFile.empty() || !exists(formerFile)) return SQLITE_OK;
    const int rc = copyFormerRows(formerFile);
    if (isBusy(rc)) {
        lockedFile_ = formerFile;
        return rc;
    }
    if (rc != SQLITE_OK) {
        const std::string aside = Files::moveAside(formerFile);
        Diagnostics::report("settings store " + formerFile + " could not be read (" + error_ +
                            "); " + (aside.empty() ? "left as it is" : "kept as " + aside) +
                            ", and nothing of it was moved into " + path_);
        error_.clear();
        return SQLITE_OK;
    }
    std::error_code ec;
    // Its log and journals first: left behind, they would be taken for those of a later file
    // of that name.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(formerFile + companion, ec);
    if (!std::filesystem::remove(formerFile, ec) && exists(formerFile))
        Diagnostics::report("settings store " + formerFile + ": its values were moved into " +
                            path_ + ", but it could not be removed (" + ec.message() + ")");
    return SQLITE_OK;
}

int SettingsFile::copyFormerRows(const std::string& formerFile) {
    sqlite3_stmt* attach = nullptr;
    const std::string attachSql = std::string("ATTACH DATABASE ?1 AS ") + kFormerName;
    int rc = sqlite3_prepare_v2(db_, attachSql.c_str(), -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, formerFile.data(), static_cast<int>(formerFile.size()),
                          SQLITE_TRANSIENT);
        rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
    }
    sqlite3_finalize(attach);
    const bool attached = rc == SQLITE_OK;
    if (attached) rc = sqlite3_exec(db_, copyFormerInto(table_).c_str(), nullptr, nullptr, nullptr);
    error_ = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db_);
    if (attached)
        sqlite3_exec(db_, (std::string("DETACH DATABASE ") + kFormerName).c_str(), nullptr, nullptr,
                     nullptr);
    return rc;
}

// Reads every row; false on any error, so a damaged table is noticed at open. A row that does
// not read as its kind is reported and only its key is kept.
bool SettingsFile::load(LoadedSettings& loaded) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, selectAllOf(table_).c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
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

// Renames the table to the first free "<table>_aside_N", on a connection of its own.
bool SettingsFile::renameTableAside(std::string& aside) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) sqlite3_busy_handler(db, onBusy, this);
    sqlite3_stmt* taken = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = ?1", -1,
                                  &taken, nullptr) == SQLITE_OK;
    for (int n = 1; ok; ++n) {
        aside = table_ + "_aside_" + std::to_string(n);
        sqlite3_bind_text(taken, 1, aside.data(), static_cast<int>(aside.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(taken) == SQLITE_ROW;
        const bool free = ok && sqlite3_column_int(taken, 0) == 0;
        sqlite3_reset(taken);
        if (free) break;
    }
    sqlite3_finalize(taken);
    const std::string rename = "ALTER TABLE " + sqlName(table_) + " RENAME TO " + sqlName(aside);
    ok = ok && sqlite3_exec(db, rename.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void SettingsFile::write(const std::string& key, const SettingValue& value) {
    // Without a file the store works from memory; its open already said why.
    if (db_) pending_[key] = value;
}

void SettingsFile::commit() {
    if (!db_) return;
    if (pending_.empty()) return foldLogBack();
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

// The log's pages are copied into the file when no reader needs them, which syncs both; the
// next commit then starts the log anew. Done in a frame that stores nothing, so that no tap
// waits for it, and never asked of SQLite at a commit.
void SettingsFile::foldLogBack() {
    if (logFrames_ < kLongLog) return;
    logFrames_ = 0;
    sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SettingsFile::holds(sqlite3* connection) const {
    if (!db_ || !connection) return false;
    const char* mine = sqlite3_db_filename(db_, "main");
    const char* theirs = sqlite3_db_filename(connection, "main");
    return mine && theirs && *mine && std::strcmp(mine, theirs) == 0;
}

void SettingsFile::share(sqlite3* connection) {
    sqlite3_busy_handler(connection, onBusy, this);
    sqlite3_exec(connection, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // Its hook stands instead of SQLite's own folding back at a commit; a connection shared
    // again once the store holds another file gets SQLite's own back.
    if (holds(connection))
        sqlite3_wal_hook(connection, onLogCommit, this);
    else
        sqlite3_wal_autocheckpoint(connection, kLongLog);
}

std::string SettingsFile::storeIn(sqlite3* connection, const SettingEntries& values) {
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v2(connection, upsertInto(table_).c_str(), -1, &upsert, nullptr) !=
        SQLITE_OK)
        return sqlite3_errmsg(connection);
    bool ok = true;
    for (const auto& [key, value] : pending_) ok = ok && storeRow(upsert, key, value);
    for (const auto& [key, value] : values) ok = ok && storeRow(upsert, key, value);
    std::string cause = ok ? std::string() : sqlite3_errmsg(connection);
    sqlite3_finalize(upsert);
    return cause;
}

}  // namespace eng
