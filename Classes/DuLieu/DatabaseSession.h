// A database block as one object: the session opens the progress database "db.db" through the
// shared DuLieu when it is made and closes it when it goes, and a transaction keeps its work
// only when committed. Every screen, the start-up scene and the item generator reach the
// database through a session inside one function:
//     DatabaseSession db;
//     if (!db) return;               // the block does no database work at all
//     heroes = db->GetDataHero();    // the readers and statements of DuLieu
#pragma once

#include <string>

#include "DuLieu/DuLieu.h"
#include "common/GameSettings.h"

// The one file every block opens.
inline constexpr const char* kDatabaseFile = "db.db";
// The settings store keeps its values in this table of that file, so that an action's rows and
// its balances commit as one.
inline constexpr const char* kSettingsTable = "settings";

// Opens the settings store in the writable directory's database file, the values of a store of
// its own that an older version kept beside it (eng::SettingsFile::kFileName) moved in at the
// first open that finds one. False, with the reason, when it cannot be opened.
bool openSettingsStore(std::string* error = nullptr);

class DatabaseSession {
  public:
    DatabaseSession();
    // Closes the file, when it was opened.
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // Whether the file could be opened; a session that could not does nothing.
    explicit operator bool() const { return open_; }
    DuLieu* operator->() const { return db_; }
    DuLieu& operator*() const { return *db_; }

  private:
    DuLieu* db_;
    bool open_;
};

// A transaction on the open connection: everything done while it stands is undone when it goes
// uncommitted; the outermost one holds the file's write lock and commits its work to the file,
// and nested ones are savepoints within it. A statement of the work that fails (a file another
// program keeps locked beyond the wait, a full disk) keeps every transaction around it from
// committing, and the outermost one says on standard error what failed. The outermost one can keep
// settings writes with its rows, so that a process killed meanwhile leaves both or neither:
//     if (!transaction.commit({{kUserHonors, honors + price}})) return;   // nothing is paid
class Transaction {
  public:
    explicit Transaction(DuLieu& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begun() const { return open_; }
    // Keeps the work, and the settings writes with it; false when nothing was begun, a statement
    // of the work failed or the keeping failed (the work is then undone when the transaction
    // goes, and no setting changes). Only the outermost transaction takes settings writes: a
    // nested one given any keeps nothing.
    bool commit(const SettingWrites& settings = {});

  private:
    DuLieu& db_;
    bool outermost_;
    bool open_;
};
