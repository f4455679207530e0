// The game's key-value settings (int, bool, string), kept in memory and written to a table of a
// SQLite file, each frame's writes together (a write the file refuses is kept and retried), or
// together with the rows of a transaction on another connection to the same file. Every screen
// reads and writes it; host callbacks add rewards from their own thread, so every call is
// serialised and add/take are single steps.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "engine/services/SettingsFile.h"

namespace eng {

class Settings {
  public:
    static Settings& shared();

    // Loads the store, dropping whatever was held before (a relaunch): a store of its own in that
    // directory (SettingsFile::kFileName), or a table of a file the program keeps other tables
    // in. False, with the reason, when no file could be used (a store that could only be read
    // is refused); the store then works from memory only.
    bool open(const std::string& writableDir, std::string* error = nullptr);
    bool open(const SettingsPlace& place, std::string* error = nullptr);
    // Stores what is still pending (reporting what cannot be), closes the file and forgets
    // every value.
    void close();
    // How long a store locked by another program is waited for (see SettingsFile::BusyWait);
    // an empty one puts back the default.
    void setBusyWait(SettingsFile::BusyWait wait);

    // Stores the frame's writes in one step: the director's end of every frame, and going to
    // the background. Reads never wait for it.
    void commit();

    // A connection the program opens to a file of its own (the rows beside the values): it
    // waits for a locked file as the store does and syncs every commit, and when it is to the
    // store's file, its commits leave the folding back of the log to the store.
    void share(sqlite3* connection);
    // Values kept together with another connection's work (the rows an action changes beside
    // them): in a transaction of a connection to the store's file, stores the values and every
    // write still pending in the store's table on it, then runs `commit`, which must end the
    // transaction; the one file keeps both or neither. Once kept, the values read as given and
    // nothing older of theirs is left to store; when either part fails, nothing changes (the
    // caller's rollback undoes what was written). A store without a file, or a connection to
    // another file, stores the values as any write once the work is kept. False when the work
    // was not kept.
    bool commitWith(sqlite3* connection, const SettingEntries& values,
                    const std::function<bool()>& commit);
    // The commits to the store's file it has heard of while it keeps a write-ahead log: its
    // own, which write only its table, and those of the connections shared with it. A change
    // of the file that is neither came from another program.
    struct Commits {
        long own = 0;
        long shared = 0;
        bool operator==(const Commits&) const = default;
    };
    Commits commits() const;

    // Unwritten keys, and keys written with another type, read as the type's default.
    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    std::string getString(const std::string& key) const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);

    // Adds n to the int value, clamping the 64-bit sum to the int range; gives the new value.
    int add(const std::string& key, long long n);
    // Gives the int value and leaves 0 in its place.
    int take(const std::string& key);

    // The stored value as text ("42", "true", the string itself); "" when unwritten.
    std::string textOf(const std::string& key) const;
    // Whether the key was ever written, even when its stored row no longer reads.
    bool has(const std::string& key) const;

  private:
    Settings() = default;
    template <class T>
    T get(const std::string& key) const;
    // Stores and keeps for the next commit; the caller holds the lock.
    void put(const std::string& key, SettingValue value);

    mutable std::mutex mutex_;
    LoadedSettings loaded_;
    SettingsFile file_;
};

}  // namespace eng
