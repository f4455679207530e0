// The settings store's file: one SQLite database of its own in the writable directory.
// Used only by Settings, which serialises every call; this class adds no locking of its own.
// A file that is not a readable store is moved aside, kept under a new name, and replaced; a
// store that can only be read is refused. Writes are stored together when committed (at the end
// of each frame); a locked store is waited for, and writes that still fail stay pending until a
// later commit or the close stores them. The file keeps a rollback journal, so that it can take
// part in another connection's transaction, which SQLite then commits over both files as one.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using SettingValue = std::variant<int, bool, std::string>;
using SettingValues = std::unordered_map<std::string, SettingValue>;
// Values to store in the order given.
using SettingEntries = std::vector<std::pair<std::string, SettingValue>>;

// What a store held when it was opened.
struct LoadedSettings {
    SettingValues values;
    // Keys whose rows could not be read as their kind: present, but reading the type's default.
    std::set<std::string> unreadable;
};

class SettingsFile {
  public:
    static constexpr const char* kFileName = "settings.sqlite";
    // Called before each new try on a store another connection holds locked, with the number of
    // tries so far; false gives up. The default waits a little each time, about 2 s in all.
    using BusyWait = std::function<bool(int tries)>;

    SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile() { close(); }

    // Opens (or creates) the store in the directory and gives what it holds. False, with the
    // reason, when no usable file could be had (`loaded` is then empty).
    bool open(const std::string& dir, LoadedSettings& loaded, std::string& error);
    // Stores what is still pending, reports what could not be, and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Keeps the value to store with the next commit.
    void write(const std::string& key, const SettingValue& value);
    // Stores every pending value in one transaction, so that a process ended meanwhile leaves
    // all of them or none. A failed commit is reported with its keys and cause, and they stay
    // pending.
    void commit();
    void setBusyWait(BusyWait wait);

    // Attaches the file to the connection unless it is already there; outside a transaction
    // only. False when the store has no file, keeps a write-ahead log, or the attach failed.
    bool attachTo(sqlite3* connection);
    bool attachedTo(sqlite3* connection) const;
    // Within the connection's transaction under way: stores every pending write, then the
    // values, in the attached file. The cause of the first failure, empty when all were stored
    // (the caller's rollback undoes what was).
    std::string storeIn(sqlite3* connection, const SettingEntries& values);
    // The connection's transaction that stored them has committed: nothing is pending.
    void storedElsewhere() { pending_.clear(); }
    const std::string& path() const { return path_; }

  private:
    enum class Outcome { Ok, Unreadable, Busy, ReadOnly };
    Outcome tryOpen(LoadedSettings& loaded);
    bool load(LoadedSettings& loaded);
    int setRollbackJournal();
    void release();
    // Tries every pending write; the cause of the failure, empty when all were stored.
    std::string flush();
    // Undoes the transaction under way; gives the cause of the failure that led to it.
    std::string rollBack();
    static int onBusy(void* self, int tries);

    std::string path_;
    std::string error_;  // why the last try to open failed
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    // Whether the file keeps a rollback journal, so that it can join another's transaction.
    bool joinable_ = false;
    std::map<std::string, SettingValue> pending_;
    BusyWait busyWait_;
};

}  // namespace eng
