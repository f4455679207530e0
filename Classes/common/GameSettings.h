// The typed door to the settings store: a key carries its type, so call sites say
// get(kUserGems) and set(kUserGems, 5). Every screen, the start-up scene and the reward callbacks
// use it; the engine's store underneath keeps its plain string-keyed API.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

// One typed write, for the settings an action keeps together with its database rows:
// transaction.commit({{kUserHonors, honors}}).
struct SettingWrite {
    template <class T>
    SettingWrite(const SettingKey<T>& key, std::type_identity_t<T> value)
        : name(key.name), value(std::in_place_type<T>, std::move(value)) {}
    const char* name;
    eng::SettingValue value;
};
using SettingWrites = std::vector<SettingWrite>;

class GameSettings {
  public:
    // A key never written reads as 0, false or the empty string.
    template <class T>
    T get(const SettingKey<T>& key) const {
        if constexpr (std::is_same_v<T, int>)
            return store().getInt(key.name);
        else if constexpr (std::is_same_v<T, bool>)
            return store().getBool(key.name);
        else
            return store().getString(key.name);
    }

    template <class T>
    void set(const SettingKey<T>& key, const std::type_identity_t<T>& value) const {
        if constexpr (std::is_same_v<T, int>)
            store().setInt(key.name, value);
        else if constexpr (std::is_same_v<T, bool>)
            store().setBool(key.name, value);
        else
            store().setString(key.name, value);
    }

    // Writes a value of the store's own variant under a key's name.
    void write(const char* name, const eng::SettingValue& value) const;
    void write(const SettingWrites& writes) const;
    // The writes as the store takes them.
    static eng::SettingEntries entries(const SettingWrites& writes);

    // One indivisible step each, safe against the host's reward callbacks: add n (the sum is
    // clamped to the int range) and give the new value; give the value and leave 0.
    int add(const SettingKey<int>& key, long long n) const { return store().add(key.name, n); }
    int take(const SettingKey<int>& key) const { return store().take(key.name); }

    template <class T>
    bool has(const SettingKey<T>& key) const {
        return store().has(key.name);
    }

  private:
    static eng::Settings& store() { return eng::Settings::shared(); }
};
