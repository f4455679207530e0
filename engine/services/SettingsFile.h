// The settings store's file: one SQLite database of its own in the writable directory.
// Used only by Settings, which serialises every call; this class adds no locking of its own.
// A file that is not a readable store is moved aside, kept under a new name, and replaced.
#pragma once

#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using SettingValue = std::variant<int, bool, std::string>;
using SettingValues = std::unordered_map<std::string, SettingValue>;

class SettingsFile {
  public:
    static constexpr const char* kFileName = "settings.sqlite";

    SettingsFile() = default;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile() { close(); }

    // Opens (or creates) the store in the directory and fills `values` with what it holds.
    // False when no usable file could be had; `values` is then empty.
    bool open(const std::string& dir, SettingValues& values);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // One statement, so each write is atomic on its own.
    bool write(const std::string& key, const SettingValue& value);

  private:
    enum class Outcome { Ok, Unreadable, Busy };
    Outcome tryOpen(const std::string& path, SettingValues& values);
    bool load(SettingValues& values);
    static bool moveAside(const std::string& path);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace eng
