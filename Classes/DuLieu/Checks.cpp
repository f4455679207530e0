// The checks of the whole file that the random player makes after every step: SQLite's own
// integrity check, each table's columns, and every stored value as it stands.
#include <sqlite3.h>

#include <cctype>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"
#include "common/DataSchema.h"

namespace {
StoredValue::Kind kindOf(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return StoredValue::Kind::Integer;
        case SQLITE_FLOAT:
            return StoredValue::Kind::Real;
        case SQLITE_TEXT:
            return StoredValue::Kind::Text;
        case SQLITE_BLOB:
            return StoredValue::Kind::Blob;
        default:
            return StoredValue::Kind::Null;
    }
}

// A column of integer or real affinity, by SQLite's rules on its declared type ("int", "float").
bool declaredNumeric(std::string type) {
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* part : {"INT", "REAL", "FLOA", "DOUB"})
        if (type.find(part) != std::string::npos) return true;
    return false;
}
}  // namespace

bool DuLieu::HasColumnsOfItsCreate(const std::string& tableName) {
    const TableSchema* schema = findDataTable(tableName);
    return schema && IsTableExistedWithTableName(tableName) &&
           hasColumnsOfItsCreate(schema->name, schema->createStatement);
}

std::string DuLieu::IntegrityCheck() {
    Statement check(db, "PRAGMA integrity_check");
    return check.nextRow() ? check.columnText(0) : std::string();
}

std::vector<std::vector<StoredValue>> DuLieu::GetStoredRows(const std::string& tableName) {
    std::vector<std::vector<StoredValue>> rows;
    const TableSchema* schema = findDataTable(tableName);
    if (!schema || !IsTableExistedWithTableName(tableName)) return rows;
    // The name is one of the nine known tables here, so it can stand in the statement as it is.
    Statement select(db, std::string("SELECT * FROM ") + schema->name);
    while (select.nextRow()) {
        std::vector<StoredValue>& row = rows.emplace_back();
        for (int c = 0; c < select.columnCount(); ++c) {
            const StoredValue::Kind kind = kindOf(select.columnType(c));
            const bool number =
                kind == StoredValue::Kind::Integer || kind == StoredValue::Kind::Real;
            row.push_back({select.columnName(c), declaredNumeric(select.columnDeclaredType(c)),
                           kind, number ? select.columnDouble(c) : 0,
                           kind == StoredValue::Kind::Text ? select.columnText(c) : ""});
        }
    }
    return rows;
}
