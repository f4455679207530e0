// Opening and closing the file, the look at it at start, raw statements and the table checks.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"
#include "common/DataSchema.h"
#include "engine/services/Diagnostics.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

DuLieu* DuLieu::sharedDB() {
    static DuLieu instance;
    return &instance;
}

namespace {
// Reports why the game cannot start on the file; always false.
bool refuse(const std::string& path, const std::string& why) {
    eng::Diagnostics::report("cannot use the database " + path + ": " + why);
    return false;
}

// What SQLite says of the file at first read: SQLITE_OK for a database it can write.
int firstRead(const std::string& path, std::string& cause) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // A write-protected file opens for reading only, and every write would then be lost.
    if (rc == SQLITE_OK && sqlite3_db_readonly(handle, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    cause = rc == SQLITE_READONLY ? "it cannot be written"
            : handle              ? sqlite3_errmsg(handle)
                                  : sqlite3_errstr(rc);
    sqlite3_close(handle);
    return rc;
}
}  // namespace

bool DuLieu::CheckFileAtStart(const std::string& fileName) {
    namespace fs = std::filesystem;
    // The start may move the file aside: nothing of this process holds it meanwhile.
    ReleaseFile();
    replacedAtStart = false;
    const std::string path = eng::Files::writablePath() + fileName;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (fs::is_directory(status)) return refuse(path, "it is a directory");
    if (!fs::is_regular_file(status)) return refuse(path, "it is not a file");
    std::string cause;
    const int rc = firstRead(path, cause);
    if (rc == SQLITE_OK) return true;
    if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) return refuse(path, cause);
    const std::string aside = eng::Files::moveAside(path);
    if (aside.empty()) return refuse(path, cause + ", and it cannot be moved aside");
    eng::Diagnostics::report("the database " + path + " was not a database (" + cause +
                             "); kept as " + aside + " and made anew");
    replacedAtStart = true;
    return true;
}

bool DuLieu::OpenDBWithFileName(const std::string& fileName) {
    CloseDB();
    const std::string path = eng::Files::writablePath() + fileName;
    sqlite3* handle = takeKept(path);
    const bool reused = handle != nullptr;
    // The one thread that runs the game is the only one to use it: no locking per call.
    if (handle == nullptr &&
        sqlite3_open_v2(path.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite hands out a handle even when it cannot open the file.
        sqlite3_close(handle);
        return false;
    }
    // It waits for a file another program holds locked, as the settings store does, and
    // leaves the log of the file they share to the store.
    eng::Settings::shared().share(handle);
    db = handle;
    kept = {nullptr, path, reused ? kept.look : lookAt(path).value_or(FileLook{})};
    return true;
}

void DuLieu::CloseDB() {
    if (db == nullptr) return;
    Statement::forgetFailures(db);
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    kept.handle = db;
    db = nullptr;
    const std::optional<FileLook> look = lookAt(kept.path);
    if (look && sameFile(*look, kept.look))
        kept.look = *look;
    else
        ReleaseFile();
}

DuLieu::~DuLieu() {
    ReleaseFile();
}

bool DuLieu::sameFile(const FileLook& a, const FileLook& b) {
    return a.device == b.device && a.inode == b.inode;
}

std::optional<DuLieu::FileLook> DuLieu::lookAt(const std::string& path) {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) return std::nullopt;
    return FileLook{entry.st_dev, entry.st_ino, entry.st_size,
                    entry.st_mtim.tv_sec * 1'000'000'000LL + entry.st_mtim.tv_nsec};
}

// The kept connection serves a session to the same file as long as nothing but a log
// appended to has changed it; one written otherwise (a tool, another program) is read
// afresh, as a connection opened now would read it.
sqlite3* DuLieu::takeKept(const std::string& path) {
    if (kept.handle == nullptr) return nullptr;
    const std::optional<FileLook> look = lookAt(path);
    if (path == kept.path && look == kept.look) {
        sqlite3* handle = kept.handle;
        kept.handle = nullptr;
        return handle;
    }
    ReleaseFile();
    return nullptr;
}

// SQLite itself leaves the log at the path alone when it closes a connection whose file has
// moved from there.
void DuLieu::ReleaseFile() {
    CloseDB();
    sqlite3_close(kept.handle);
    kept.handle = nullptr;
}

bool DuLieu::Execute(const std::string& sql) {
    if (db == nullptr) return false;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Statement::noteFailure(db, sql);
    return false;
}

bool DuLieu::Execute(const std::string& sql, std::initializer_list<SqlValue> values) {
    Statement statement(db, sql);
    return statement.bindAll(values) && statement.run();
}

bool DuLieu::CreateTable(const std::string& sql) {
    return Execute(sql);
}

bool DuLieu::IsTableExistedWithTableName(const std::string& tableName) {
    if (findDataTable(tableName) == nullptr) return false;
    Statement count(db, "select count(type) from sqlite_master where type='table' and name=?");
    return count.bindAll({tableName}) && count.nextRow() && count.columnInt(0) > 0;
}

bool DuLieu::DropTable(const std::string& tableName) {
    // The name is one of the nine known tables here, so it can stand in the statement as it is.
    return IsTableExistedWithTableName(tableName) && Execute("DROP TABLE " + tableName);
}
