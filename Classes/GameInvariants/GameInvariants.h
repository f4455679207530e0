// What must hold of the saved game at every moment of play, in db.db and the settings store:
// the file is sound and its tables keep their columns, every stored number is a finite number,
// no stored text is "nan" or "inf", every item has a known type, rarity and star, every hero
// stays at or above its first-launch level and statistics, and the settings' counters stay from
// 0 to below 2^31. The random player checks it after every step, and replay scripts with
// `expect invariants`.
#pragma once

#include <optional>
#include <string>

// The first thing found wrong, or none. The file is read again only once it has changed.
std::optional<std::string> gameInvariants();

// The parts of the check, each the first thing it finds wrong.
std::optional<std::string> databaseInvariants();
std::optional<std::string> settingsInvariants();
// What must hold even of a damaged file the game plays on, whose numbers may lie anywhere: the
// file is sound, its tables keep their columns, every stored number is finite and no text is
// "nan" or "inf".
std::optional<std::string> storedValueInvariants();

// Whether a stored text holds a word "nan" or "inf" (any case), as a number printed from a
// value that was not one reads.
bool holdsNonNumberWord(const std::string& text);
