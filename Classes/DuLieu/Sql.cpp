/*
 * Runs single SQLite statements from prepare through bind and step to typed column reads, and
 * remembers per connection what first went wrong. A Statement prepares in its constructor, takes
 * its values through bindAll, is stepped by nextRow or run, and is finalized by its destructor;
 * column values are there to read while nextRow has returned true. Failures in binding and
 * stepping go through noteFailure into one map keyed by connection. An entry stands there from
 * watchFailures to forgetFailures, and a failure on a connection without one is dropped.
 */
#include "DuLieu/Sql.h"

#include <charconv>
#include <cstdlib>
#include <map>

#include "common/NumberLimits.h"
#include "engine/core/Format.h"

namespace {

// The text a float is stored as (see SqlValue).
std::string floatText(float value) {
    const float finite = clampToFloat(value);
    // 1.1f prints as "1.100000", which reads back as the same float and is kept. 0.0000001f prints
    // as "0.000000", which reads back as 0, so the shortest form "1e-07" is stored instead.
    std::string text = eng::format("%f", static_cast<double>(finite));
    if (std::strtof(text.c_str(), nullptr) == finite) return text;
    char shortest[32];
    const auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, finite);
    return ec == std::errc() ? std::string(shortest, end) : text;
}

// The failure noted on each connection with a transaction standing ("" while none is).
std::map<sqlite3*, std::string>& failures() {
    static std::map<sqlite3*, std::string> noted;
    return noted;
}

}  // namespace

void Statement::watchFailures(sqlite3* db) {
    // Indexing creates the entry when there is none, and its presence is what switches noting on
    // for this connection.
    failures()[db].clear();
}

void Statement::noteFailure(sqlite3* db, const std::string& sql) {
    auto it = failures().find(db);
    // A later failure does not overwrite the first. SQLite's message describes the connection's
    // latest call, so it is read here, before another call replaces it.
    if (it != failures().end() && it->second.empty())
        it->second = sql + " failed (" + sqlite3_errmsg(db) + ")";
}

std::string Statement::failureIn(sqlite3* db) {
    auto it = failures().find(db);
    return it == failures().end() ? std::string() : it->second;
}

void Statement::forgetFailures(sqlite3* db) {
    failures().erase(db);
}

Statement::Statement(sqlite3* db, const std::string& sql) : connection(db) {
    if (db == nullptr) return;
    prepareCode = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (prepareCode != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        // Kept because sqlite3_sql has no statement to take the text from when the failure is
        // noted later.
        unprepared = sql;
    }
}

void Statement::noteFailure() const {
    noteFailure(connection, stmt ? sqlite3_sql(stmt) : unprepared);
}

Statement::~Statement() {
    sqlite3_finalize(stmt);
}

bool Statement::bindAll(std::span<const SqlValue> values) {
    int index = 1;
    bool bound = stmt != nullptr;
    // SQLite numbers parameters from 1. After one failed bind the rest are skipped.
    for (const SqlValue& value : values) bound = bound && bind(index++, value);
    if (!bound) noteFailure();
    return bound;
}

bool Statement::bind(int index, const SqlValue& value) {
    if (stmt == nullptr) return false;
    int rc = std::visit(
        [&](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, int>) {
                return sqlite3_bind_int(stmt, index, v);
            } else if constexpr (std::is_same_v<T, float>) {
                const std::string text = floatText(v);
                // SQLITE_TRANSIENT makes SQLite take its own copy; `text` is gone before the
                // statement is stepped.
                return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                           SQLITE_UTF8);
            } else {
                return sqlite3_bind_text64(stmt, index, v.data(), v.size(), SQLITE_TRANSIENT,
                                           SQLITE_UTF8);
            }
        },
        value);
    return rc == SQLITE_OK;
}

bool Statement::nextRow() {
    if (stmt == nullptr) {
        // The low byte is the primary code of an extended one. SQLITE_ERROR, which a missing table
        // gives, passes as no rows; other codes, such as a busy file, are noted.
        if (connection != nullptr && (prepareCode & 0xff) != SQLITE_ERROR) noteFailure();
        return false;
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) noteFailure();
    return false;
}

bool Statement::run() {
    // Starting from SQLITE_ROW makes the loop step at least once. An unprepared statement skips it
    // and is noted as failed, even for the missing table that nextRow lets pass.
    int rc = stmt == nullptr ? SQLITE_MISUSE : SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) noteFailure();
    return rc == SQLITE_DONE;
}

int Statement::columnInt(int column) const {
    // Read as 64 bits first, since sqlite3_column_int would keep just the low 32 bits and leave
    // nothing to clamp.
    return clampToInt(sqlite3_column_int64(stmt, column));
}

float Statement::columnFloat(int column) const {
    return clampToFloat(sqlite3_column_double(stmt, column));
}

double Statement::columnDouble(int column) const {
    return sqlite3_column_double(stmt, column);
}

std::string Statement::columnText(int column) const {
    // A NULL column has no text at all: it reads as the empty string.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (text == nullptr) return {};
    // The byte count is asked after the text, so it is the length of the UTF-8 form, and zero
    // bytes inside the text survive.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt);
}

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt, column);
    return name ? name : "";
}

std::string Statement::columnDeclaredType(int column) const {
    const char* type = sqlite3_column_decltype(stmt, column);
    // A column computed by an expression has no declared type, and a std::string must not be built
    // from null.
    return type ? type : "";
}

int Statement::columnType(int column) const {
    // To be asked before the value is read as another type: SQLite leaves the answer undefined
    // after a conversion.
    return sqlite3_column_type(stmt, column);
}
