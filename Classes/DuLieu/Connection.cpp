// Opening and closing the file, raw statements and the table checks.
#include <sqlite3.h>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"
#include "common/DataSchema.h"
#include "engine/services/Files.h"

DuLieu* DuLieu::sharedDB() {
    static DuLieu instance;
    return &instance;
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
    db = handle;
    return true;
}

void DuLieu::CloseDB() {
    sqlite3_close(db);
    db = nullptr;
}

bool DuLieu::Execute(const std::string& sql) {
    return db != nullptr && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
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
