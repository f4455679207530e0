#include "GameInvariants/GameInvariants.h"

#include <cctype>

#include "common/SettingsKeys.h"
#include "engine/services/Settings.h"

namespace {

// 2^31: the counters are stored as 32-bit numbers and must never reach it.
constexpr long long kCounterLimit = 1LL << 31;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A stored whole number, or none when the text is not one.
std::optional<long long> wholeNumber(const std::string& text) {
    size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The last battle's result is no counter: an arena run lost before its first opponent fell
// stores one less than the opponents beaten, -1, which the results pay as none.
long long lowestOf(const SettingKey<int>& key) {
    return &key == &kUserWinStar ? -1 : 0;
}

std::optional<std::string> checkKey(const SettingKey<int>& key) {
    const eng::Settings& store = eng::Settings::shared();
    if (!store.has(key.name)) return std::nullopt;
    const std::string text = store.textOf(key.name);
    const std::optional<long long> value = wholeNumber(text);
    if (!value) return std::string("setting ") + key.name + " holds \"" + text + "\", no number";
    const long long lowest = lowestOf(key);
    if (*value < lowest || *value >= kCounterLimit)
        return std::string("setting ") + key.name + " is " + text + ", outside " +
               std::to_string(lowest) + " to 2^31";
    return std::nullopt;
}

std::optional<std::string> checkKey(const SettingKey<std::string>& key) {
    const std::string text = eng::Settings::shared().textOf(key.name);
    if (holdsNonNumberWord(text))
        return std::string("setting ") + key.name + " holds \"" + text + "\"";
    return std::nullopt;
}

std::optional<std::string> checkKey(const SettingKey<bool>&) {
    return std::nullopt;
}

}  // namespace

bool holdsNonNumberWord(const std::string& text) {
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
        if (letter) {
            word += text[i];
            continue;
        }
        const std::string w = lower(word);
        if (w == "nan" || w == "inf" || w == "infinity") return true;
        word.clear();
    }
    return false;
}

std::optional<std::string> settingsInvariants() {
    for (const AnySettingKey& key : kSettingKeys)
        if (auto wrong = std::visit([](auto* k) { return checkKey(*k); }, key)) return wrong;
    return std::nullopt;
}

std::optional<std::string> gameInvariants() {
    if (auto wrong = settingsInvariants()) return wrong;
    return databaseInvariants();
}
