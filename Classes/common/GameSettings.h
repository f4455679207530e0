// The typed door to the settings store: a key carries its type, so call sites say
// get(kUserGems) and set(kUserGems, 5). Every screen, the start-up scene and the reward callbacks
// use it; the engine's store underneath keeps its plain string-keyed API.
#pragma once

#include <string>
#include <type_traits>

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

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
