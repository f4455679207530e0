// The item generator: a new piece of equipment from a type, a star and a rarity, with its name,
// picture and stat bonuses. The results scene drops items through createItem; the home screen's
// gem sale, the shop and the inventory build their rows from the same rules.
#pragma once

#include <string>

#include "common/DataRecords.h"

// The five stat bonuses of an item of that type, star and rarity; the rarity's column adds to
// those of the rarities below it. An unknown rarity counts as "Unique"; an unknown type gives 0.
struct ItemStats {
    float AtkAdd = 0;
    float DefAdd = 0;
    float HpAdd = 0;
    float KiAdd = 0;
    float CritAdd = 0;
};
ItemStats itemBaseStats(const std::string& type, int star, const std::string& rarity);

// "Unique%s" with the type for the rarity "Unique", otherwise "%s%s%dSao" (rarity, type, star).
std::string itemName(const std::string& type, int star, const std::string& rarity);

// The new row as written: upgrade level 1, worn by nobody, picture "<name>.png"; ID left 0.
DataItem newItem(const std::string& type, int star, const std::string& rarity);

// Writes newItem's row to "db.db"; false when it was not written (the file could not be opened or
// the insert failed).
bool createItem(const std::string& type, int star, const std::string& rarity);
