// A prepared statement with bound values and NULL-safe column reads, shared by DuLieu's sources,
// and the note of what failed in a transaction, which keeps its work from being kept.
#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

#include "DuLieu/SqlValue.h"

class Statement {
  public:
    // Prepares the whole text; a missing table or a closed connection leaves it unprepared, and
    // an unprepared statement steps no row.
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool bindAll(std::span<const SqlValue> values);
    bool bindAll(std::initializer_list<SqlValue> values) {
        return bindAll(std::span<const SqlValue>(values.begin(), values.size()));
    }
    // True while a row is ready.
    bool nextRow();
    // Steps to the end; true when the statement completed.
    bool run();

    // A number as the int or the finite float nearest to it: a value beyond the field's range
    // (a hand-edited file, 2^63-1 in an int column) reads as the range's end, never wrapped.
    int columnInt(int column) const;
    float columnFloat(int column) const;
    // The stored number as it is, for the checks that look at what the file holds.
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    // What the whole-file checks read of a row: how many columns, each one's name, the type its
    // table declares and the storage class of its value now (SQLITE_INTEGER ... SQLITE_NULL).
    int columnCount() const;
    std::string columnName(int column) const;
    std::string columnDeclaredType(int column) const;
    int columnType(int column) const;

    // While a transaction stands on a connection (from watchFailures to forgetFailures), the
    // first of its statements that failed is noted with SQLite's words: one that would not bind
    // or run to its end, or stopped stepping its rows on an error (a table that is not there
    // reads as no rows). The transaction's work is then not kept.
    static void watchFailures(sqlite3* db);
    static void noteFailure(sqlite3* db, const std::string& sql);
    // The failure noted ("STATEMENT failed (SQLite's words)"), "" when none was.
    static std::string failureIn(sqlite3* db);
    static void forgetFailures(sqlite3* db);

  private:
    bool bind(int index, const SqlValue& value);
    void noteFailure() const;

    sqlite3* connection;
    sqlite3_stmt* stmt = nullptr;
    // Why it could not be prepared, and its text then.
    int prepareCode = SQLITE_OK;
    std::string unprepared;
};
