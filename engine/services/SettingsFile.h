// The settings store's file: a table of its own in a SQLite file, which may hold other tables
// beside it (the rows an application keeps together with its values). Used only by Settings,
// which serialises every call; this class adds no locking of its own.
// A file that is not a readable database is moved aside, kept under a new name, and replaced; a
// table that cannot be read as the store's is renamed aside in its file and made anew; a store
// that can only be read is refused. The values of a store an older layout kept in a file of its
// own are moved into the table at the first open that finds that file, which is then removed.
// Writes are stored together when committed (at the end of each frame); a locked file is waited
// for, and writes that still fail stay pending until a later commit or the close stores them.
// The file keeps a write-ahead log synced at every commit, so that one sync makes a commit
// durable; the log is folded back into the file at the end of a frame that stores nothing, once
// it has grown long.
#pragma once

#include <atomic>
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

// Where a store keeps its values: its table in a SQLite file, and the store of its own (a file
// with the table "settings") that an older layout kept them in, or none.
struct SettingsPlace {
    std::string file;
    std::string table;
    std::string formerFile;
};

class SettingsFile {
  public:
    // The file and table of a store of its own in a directory.
    static constexpr const char* kFileName = "settings.sqlite";
    static constexpr const char* kOwnTable = "settings";
    // Called before each new try on a file another connection holds locked, with the number of
    // tries so far; false gives up. The default waits a little each time, about 2 s in all.
    using BusyWait = std::function<bool(int tries)>;

    SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile() { close(); }

    // Opens (or creates) the store and gives what it holds. False, with the reason, when no
    // usable file could be had (`loaded` is then empty).
    bool open(const SettingsPlace& place, LoadedSettings& loaded, std::string& error);
    // Stores what is still pending, reports what could not be, and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Keeps the value to store with the next commit.
    void write(const std::string& key, const SettingValue& value);
    // Stores every pending value in one transaction, so that a process ended meanwhile leaves
    // all of them or none. A failed commit is reported with its keys and cause, and they stay
    // pending. With nothing pending, a long log is folded back into the file.
    void commit();
    void setBusyWait(BusyWait wait);

    // Another connection of the program: it waits for a locked file as the store does and
    // syncs every commit; on the store's own file, its commits leave the log to the store.
    void share(sqlite3* connection);
    // Whether the connection is to the store's file.
    bool holds(sqlite3* connection) const;
    // Within the transaction under way on a connection the store holds: stores every pending
    // write, then the values, in the store's table. The cause of the first failure, empty when
    // all were stored (the caller's rollback undoes what was).
    std::string storeIn(sqlite3* connection, const SettingEntries& values);
    // The connection's transaction that stored them has committed: nothing is pending.
    void storedElsewhere() { pending_.clear(); }
    // The commits the store has heard of on its file: its own, and those of shared connections.
    long ownCommits() const { return ownCommits_; }
    long sharedCommits() const { return sharedCommits_; }
    const std::string& path() const { return path_; }

  private:
    enum class Outcome { Ok, Unreadable, UnreadableTable, Busy, ReadOnly };
    Outcome tryOpen(const std::string& formerFile, LoadedSettings& loaded);
    int keepLog();
    int prepareTable();
    int moveFormerIn(const std::string& formerFile);
    int copyFormerRows(const std::string& formerFile);
    bool load(LoadedSettings& loaded);
    bool renameTableAside(std::string& aside);
    Outcome failed(int rc);
    void release();
    // Tries every pending write; the cause of the failure, empty when all were stored.
    std::string flush();
    // Undoes the transaction under way; gives the cause of the failure that led to it.
    std::string rollBack();
    void foldLogBack();
    static int onBusy(void* self, int tries);
    static int onLogCommit(void* self, sqlite3*, const char* name, int frames);

    std::string path_;
    std::string table_;
    std::string error_;       // why the last try to open failed
    std::string lockedFile_;  // the file another program held locked at that try
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::map<std::string, SettingValue> pending_;
    BusyWait busyWait_;
    // The pages the log held after the last commit on the file that the store has heard of.
    std::atomic<int> logFrames_{0};
    std::atomic<long> ownCommits_{0};
    std::atomic<long> sharedCommits_{0};
};

}  // namespace eng
