#include "engine/services/Settings.h"

#include <climits>

namespace eng {

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

bool Settings::open(const std::string& writableDir, std::string* error) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string why;
    const bool opened = file_.open(writableDir, loaded_, why);
    if (error) *error = why;
    return opened;
}

void Settings::commit() {
    std::lock_guard<std::mutex> lock(mutex_);
    file_.commit();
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
    long long current = 0;
    auto it = loaded_.values.find(key);
    if (it != loaded_.values.end())
        if (const int* v = std::get_if<int>(&it->second)) current = *v;
    long long sum;
    if (__builtin_add_overflow(current, n, &sum)) sum = n > 0 ? LLONG_MAX : LLONG_MIN;
    int result = static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum);
    put(key, result);
    return result;
}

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

bool Settings::has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_.values.count(key) != 0 || loaded_.unreadable.count(key) != 0;
}

void Settings::put(const std::string& key, SettingValue value) {
    auto it = loaded_.values.find(key);
    // Writing the value already held costs no disk write.
    if (it != loaded_.values.end() && it->second == value) return;
    file_.write(key, value);
    loaded_.unreadable.erase(key);
    loaded_.values[key] = std::move(value);
}

}  // namespace eng
