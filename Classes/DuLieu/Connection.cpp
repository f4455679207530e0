// Opening and closing the file, the look at it at start, raw statements and the table checks.
#include <sqlite3.h>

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
    CloseDB();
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
    sqlite3* handle = nullptr;
    if (sqlite3_open(path.c_str(), &handle) != SQLITE_OK) {
        // SQLite hands out a handle even when it cannot open the file.
        sqlite3_close(handle);
        return false;
    }
    // It waits for a file another program holds locked, as the settings store does, and
    // leaves the log of the file they share to the store.
    eng::Settings::shared().share(handle);
    db = handle;
    return true;
}

void DuLieu::CloseDB() {
    Statement::forgetFailures(db);
    sqlite3_close(db);
    db = nullptr;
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
