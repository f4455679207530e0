/*
 * Keeps the settings in memory and writes changes through to a settings file. Reads are served
 * from loaded_, which open fills; the setters, add and take go through put, which writes to the
 * file and then updates memory. Methods that touch this state hold mutex_, which is not recursive,
 * so none of them may call another while holding it, and put relies on its caller having the lock.
 * commitWith stores settings along with a caller's own work on a database connection.
 */
#include "engine/services/Settings.h"

#include <climits>
#include <filesystem>

#include "engine/services/Diagnostics.h"

namespace eng {

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

bool Settings::open(const std::string& writableDir, std::string* error) {
    const std::string file =
        (std::filesystem::path(writableDir) / SettingsFile::kFileName).string();
    // No lock here: the overload takes mutex_, which one thread must not lock twice.
    return open(SettingsPlace{file, SettingsFile::kOwnTable, ""}, error);
}

bool Settings::open(const SettingsPlace& place, std::string* error) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string why;
    const bool opened = file_.open(place, loaded_, why);
    // Set on success too, so whatever the caller's string held is replaced.
    if (error) *error = why;
    return opened;
}

void Settings::commit() {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.commit();
}

void Settings::share(sqlite3* connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.share(connection);
}

// The lock is held throughout, so that no write of another thread falls between the values
// stored and the values taken into memory.
bool Settings::commitWith(sqlite3* connection, const SettingEntries& values,
                          const std::function<bool()>& commit) {
    // commit runs under this lock, so it must not call back into Settings.
    std::lock_guard<std::mutex> lock(mutex_);
    // On a connection the file does not hold, the two cannot share a commit: the caller's work
    // goes first, and the settings are written only once it has succeeded.
    if (!file_.holds(connection)) {
        if (!commit()) return false;
        for (const auto& [key, value] : values) put(key, value);
        return true;
    }
    // A value already held costs no write, and with nothing else to store the file stays out
    // of the commit.
    SettingEntries changed;
    for (const auto& [key, value] : values) {
        auto it = loaded_.values.find(key);
        if (it == loaded_.values.end() || it->second != value || loaded_.unreadable.count(key))
            changed.emplace_back(key, value);
    }
    const std::string cause = file_.storeIn(connection, changed);
    if (!cause.empty()) {
        std::string keys;
        for (const auto& [key, value] : values) keys += (keys.empty() ? "" : ", ") + key;
        Diagnostics::report("settings store " + file_.path() + ": could not store " + keys +
                            " with the work they go with (" + cause + "); neither was kept");
        return false;
    }
    // Memory is changed only after the commit, so a failed one leaves readers with the old values.
    if (!commit()) return false;
    file_.storedElsewhere();
    for (const auto& [key, value] : values) {
        loaded_.unreadable.erase(key);
        loaded_.values[key] = value;
    }
    return true;
}

Settings::Commits Settings::commits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {file_.ownCommits(), file_.sharedCommits()};
}

void Settings::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.close();
    loaded_ = {};
}

void Settings::setBusyWait(SettingsFile::BusyWait wait) {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.setBusyWait(std::move(wait));
}

// A key that is missing or holds another type reads as zero, false or empty text: getInt on a key
// holding true gives 0.
template <class T>
T Settings::get(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loaded_.values.find(key);
    if (it == loaded_.values.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T{};
}

int Settings::getInt(const std::string& key) const {
    return get<int>(key);
}
bool Settings::getBool(const std::string& key) const {
    return get<bool>(key);
}
std::string Settings::getString(const std::string& key) const {
    return get<std::string>(key);
}

void Settings::setInt(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, value);
}

void Settings::setBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, value);
}

void Settings::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    put(key, value);
}

int Settings::add(const std::string& key, long long n) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A key that is missing or does not hold an int counts as 0 and becomes an int.
    long long current = 0;
    auto it = loaded_.values.find(key);
    if (it != loaded_.values.end())
        if (const int* v = std::get_if<int>(&it->second)) current = *v;
    long long sum;
    // This step catches a sum that does not fit long long, and the next cuts it to int: 2147483000
    // plus 1000 gives 2147483647.
    if (__builtin_add_overflow(current, n, &sum)) sum = n > 0 ? LLONG_MAX : LLONG_MIN;
    int result = static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum);
    put(key, result);
    return result;
}

// Reads and clears under one lock, so two threads cannot both take the same amount. A missing key
// is not created.
int Settings::take(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loaded_.values.find(key);
    if (it == loaded_.values.end()) return 0;
    const int* v = std::get_if<int>(&it->second);
    if (!v || *v == 0) return 0;
    int taken = *v;
    put(key, 0);
    return taken;
}

std::string Settings::textOf(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loaded_.values.find(key);
    if (it == loaded_.values.end()) return {};
    if (const int* v = std::get_if<int>(&it->second)) return std::to_string(*v);
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? "true" : "false";
    return std::get<std::string>(it->second);
}

// A key listed only as unreadable counts as present, although textOf and the getters find no value
// for it.
bool Settings::has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_.values.count(key) != 0 || loaded_.unreadable.count(key) != 0;
}

void Settings::put(const std::string& key, SettingValue value) {
    auto it = loaded_.values.find(key);
    // Writing the value already held costs no disk write.
    if (it != loaded_.values.end() && it->second == value) return;
    // The comparison above includes the type, so 1 over true is written. The write has to come
    // before value is moved from.
    file_.write(key, value);
    loaded_.unreadable.erase(key);
    loaded_.values[key] = std::move(value);
}

}  // namespace eng
