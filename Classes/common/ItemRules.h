// The rules of the equipment items that hero development and the inventory share: the order of
// an item list, the lookup of an item by its ID, the upgrade level cap of each rarity, the price
// an item's level sets, the next rarity of a craft, and which stat rows an item-detail panel
// shows and in which order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/DataRecords.h"

// The 21 groups of an item list, in list order: star 6 "Unique" first, then stars 5 down to 1,
// each star in the rarity order Pink, Gold, Green, White.
inline constexpr int kItemListGroups = 21;
// The group of an item in that order; none for a row that fits no group (a star outside 1 to 6,
// a star-6 row of another rarity, a "Unique" row of another star, an unknown rarity).
std::optional<int> itemListGroup(const DataItem& item);
// The star and the rarity of a group.
int itemListGroupStar(int group);
const char* itemListGroupRarity(int group);

// The rows `keep` accepts that fit a group, group by group in list order, each group in the
// order of `items`.
template <class Keep>
std::vector<DataItem> inItemListOrder(const std::vector<DataItem>& items, Keep keep) {
    std::array<std::vector<const DataItem*>, kItemListGroups> groups;
    for (const DataItem& item : items)
        if (const std::optional<int> group = itemListGroup(item); group && keep(item, *group))
            groups[*group].push_back(&item);
    size_t count = 0;
    for (const auto& group : groups) count += group.size();
    // Sized at once: a bag of thousands copies each row once and holds no spare room.
    std::vector<DataItem> listed;
    listed.reserve(count);
    for (const auto& group : groups)
        for (const DataItem* item : group) listed.push_back(*item);
    return listed;
}

// The last row with that ID, else the default record (the empty slot).
DataItem itemById(const std::vector<DataItem>& items, int id);

// The upgrade level cap: White 10, Green 15, Gold 20, Pink 25, Unique 30; none for another
// rarity.
std::optional<int> itemLevelCap(const std::string& rarity);

// The honors an item's type, star, rarity and upgrade level make: base(star) + type factor x
// per level(star) x rarity factor x UpLv in single precision, cut toward zero. Hero development
// asks it for the next upgrade, the inventory for a sale. Types: Glove 1.25, Armor 1.5,
// Boot 1.2, Visor 1.15, Earring 1.1, any other 1; stars 2 to 6: base 500, 1000, 2000, 3000,
// 4000 and per level a tenth of that, any other 100 and 10; rarities White 1, Green 1.5,
// Gold 2, Pink 3, Unique 4, any other 1.
int itemLevelPrice(const DataItem& item);

// The rarity one craft step above: White to Green, Green to Gold, Gold to Pink; none from Pink,
// Unique or an unknown rarity.
std::optional<std::string> nextCraftRarity(const std::string& rarity);

// The five stat rows of an item-detail panel, in the order Atk, Def, Hp, Ki, Crit.
enum ItemStatRow { kAtkRow, kDefRow, kHpRow, kKiRow, kCritRow, kItemStatRows };
struct ItemStatRows {
    // Whether the item's rarity grants the row's statistic.
    std::array<bool, kItemStatRows> shown;
    // The row's place from the top, 0 to 4; the shown rows stand above the hidden ones.
    std::array<int, kItemStatRows> place;
};
// The rows of an item of that type and rarity; none for a type or rarity the rule does not know.
std::optional<ItemStatRows> itemStatRows(const std::string& type, const std::string& rarity);
