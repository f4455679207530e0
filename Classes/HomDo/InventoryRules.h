// The inventory's prices and odds as data: what an item fetches when sold, the rate and price of
// a craft from its two items, the craft's rarity step, and the draw bound a shown rate rolls
// against. The inventory scene (HomDo) uses them; tests read the tables through them.
#pragma once

#include <optional>

#include "common/DataRecords.h"

// What an item fetches when sold: the price its level sets, the one rule hero development's
// upgrade pays by; never below 0 (a damaged row's), so that a sale never takes honors.
int salePrice(const DataItem& item);

struct CraftOffer {
    int rate;  // percent, as shown
    int cost;  // honors
};
// The offer of crafting `primary` with `material`; none when the table has no row for the two
// rarities.
std::optional<CraftOffer> craftOffer(const DataItem& primary, const DataItem& material);

// The upper bound N of the draw over 0..N that a shown rate rolls; 0 draws succeed always.
int rollBound(int rate);
// One roll of the shared generator: success when the draw over 0..rollBound(rate) gives 0.
bool rollSucceeds(int rate);

// The item one rarity up, its picture named after the new rarity and its bonuses those of the
// new rarity; its name and upgrade level are kept. None when the rarity has no step up.
std::optional<DataItem> craftedItem(const DataItem& item);
