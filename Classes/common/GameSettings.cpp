/*
 * Takes settings whose type is known only at run time, passes them to the matching typed call of
 * the shared store, and converts a list of them into the entries the store accepts.
 */
#include "common/GameSettings.h"

#include <variant>

void GameSettings::write(const char* name, const eng::SettingValue& value) const {
    std::visit(
        [name](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The type held by the variant picks the call, so a bool goes to setBool and never
            // passes as an int.
            if constexpr (std::is_same_v<T, int>)
                store().setInt(name, v);
            else if constexpr (std::is_same_v<T, bool>)
                store().setBool(name, v);
            else
                store().setString(name, v);
        },
        value);
}

void GameSettings::write(const SettingWrites& writes) const {
    // In list order, each by its own store call.
    for (const SettingWrite& w : writes) write(w.name, w.value);
}

eng::SettingEntries GameSettings::entries(const SettingWrites& writes) {
    eng::SettingEntries out;
    out.reserve(writes.size());
    for (const SettingWrite& w : writes) out.emplace_back(w.name, w.value);
    return out;
}
