/*
 * Builds a new equipment row from a type, a star and a rarity, and inserts it into the database.
 * The stats come from a constant table with one row per type: the rarity decides how many of that
 * row's columns count, and the star multiplies each of them. newItem joins these stats to the
 * name, which also gives the picture's file name, and createItem opens its own session to write
 * the row. No state is kept between calls.
 */
#include "ItemGenerator/ItemGenerator.h"

#include <iterator>

#include "DuLieu/DatabaseSession.h"
#include "engine/core/Format.h"

namespace {
constexpr const char* kUniqueRarity = "Unique";
constexpr const char* kNotUsed = "No";
constexpr const char* kNobody = "Unknow";
constexpr int kNewUpLv = 1;

// The member pointer names the field to fill, so one loop serves types whose columns come in
// different orders.
struct Bonus {
    float ItemStats::*stat;
    double perStar;
};

// One row per type: the bonus each rarity column adds, from "White" to "Unique".
struct TypeBonuses {
    const char* type;
    // Must hold one more entry than kRarities: columnsOf can return that many and itemBaseStats
    // indexes without a bounds check.
    Bonus columns[5];
};

constexpr TypeBonuses kTypeBonuses[] = {
    {"Glove",
     {{&ItemStats::AtkAdd, 10},
      {&ItemStats::DefAdd, 1},
      {&ItemStats::KiAdd, 10},
      {&ItemStats::HpAdd, 50},
      {&ItemStats::CritAdd, 0.2}}},
    {"Armor",
     {{&ItemStats::DefAdd, 4},
      {&ItemStats::HpAdd, 180},
      {&ItemStats::KiAdd, 15},
      {&ItemStats::AtkAdd, 5},
      {&ItemStats::CritAdd, 0.1}}},
    {"Boot",
     {{&ItemStats::AtkAdd, 15},
      {&ItemStats::DefAdd, 1},
      {&ItemStats::KiAdd, 5},
      {&ItemStats::HpAdd, 40},
      {&ItemStats::CritAdd, 0.3}}},
    {"Visor",
     {{&ItemStats::HpAdd, 80},
      {&ItemStats::KiAdd, 20},
      {&ItemStats::DefAdd, 1},
      {&ItemStats::AtkAdd, 5},
      {&ItemStats::CritAdd, 0.1}}},
    {"Earring",
     {{&ItemStats::HpAdd, 60},
      {&ItemStats::KiAdd, 20},
      {&ItemStats::DefAdd, 1},
      {&ItemStats::AtkAdd, 2},
      {&ItemStats::CritAdd, 0.1}}},
    {"KiMeter",
     {{&ItemStats::KiAdd, 40},
      {&ItemStats::HpAdd, 40},
      {&ItemStats::DefAdd, 1},
      {&ItemStats::AtkAdd, 3},
      {&ItemStats::CritAdd, 0.1}}},
};

// The rarities below "Unique", lowest first; any other text earns every column.
constexpr const char* kRarities[] = {"White", "Green", "Gold", "Pink"};

// How many bonus columns an item of that rarity has.
size_t columnsOf(const std::string& rarity) {
    for (size_t i = 0; i < std::size(kRarities); ++i)
        if (rarity == kRarities[i]) return i + 1;
    return std::size(kRarities) + 1;
}

const TypeBonuses* bonusesOf(const std::string& type) {
    for (const TypeBonuses& t : kTypeBonuses)
        if (type == t.type) return &t;
    return nullptr;
}
}  // namespace

ItemStats itemBaseStats(const std::string& type, int star, const std::string& rarity) {
    ItemStats stats;
    const TypeBonuses* bonuses = bonusesOf(type);
    if (!bonuses) return stats;
    // In double so that no star overflows and the crit steps round to float only once.
    const size_t columns = columnsOf(rarity);
    for (size_t i = 0; i < columns; ++i) {
        const Bonus& b = bonuses->columns[i];
        // Assignment is enough because no row names a field twice; a repeated field would keep
        // only its last value. A "Gold" "Glove" of star 3 uses three columns: AtkAdd 30, DefAdd 3,
        // KiAdd 30, with HpAdd and CritAdd left at 0.
        stats.*b.stat = static_cast<float>(b.perStar * star);
    }
    return stats;
}

std::string itemName(const std::string& type, int star, const std::string& rarity) {
    // The star is left out, so unique items of one type share a name and a picture whatever their
    // star.
    if (rarity == kUniqueRarity) return eng::format("Unique%s", type.c_str());
    return eng::format("%s%s%dSao", rarity.c_str(), type.c_str(), star);
}

DataItem newItem(const std::string& type, int star, const std::string& rarity) {
    const ItemStats stats = itemBaseStats(type, star, rarity);
    DataItem item;
    item.ItemName = itemName(type, star, rarity);
    item.ItemStar = star;
    item.ItemLv = rarity;
    item.UpLv = kNewUpLv;
    item.AtkAdd = stats.AtkAdd;
    item.DefAdd = stats.DefAdd;
    item.HpAdd = stats.HpAdd;
    item.KiAdd = stats.KiAdd;
    item.CritAdd = stats.CritAdd;
    item.Used = kNotUsed;
    item.ItemType = type;
    // Needs ItemName set first; "Gold", "Boot" and star 4 give "GoldBoot4Sao.png".
    item.ItemImage = item.ItemName + ".png";
    item.HeroUsed = kNobody;
    return item;
}

bool createItem(const std::string& type, int star, const std::string& rarity) {
    const DataItem item = newItem(type, star, rarity);
    DatabaseSession db;
    // The session is tested first, so no insert is tried when it failed to open.
    return db && db->InsertRow(item);
}
