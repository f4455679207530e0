/*
 * Answers the questions about equipment items from constant tables, matching types and rarities by
 * their exact, case-sensitive text. No function keeps state, so they can be called in any order.
 * Text or stars that no table knows give an empty optional, or in the price a neutral factor and
 * the lowest star's row. The group number is made by itemListGroup and taken apart again by the
 * two functions after it, so the three must change together.
 */
#include "common/ItemRules.h"

#include <iterator>

#include "engine/core/Format.h"

namespace {

constexpr const char* kUnique = "Unique";
constexpr int kUniqueStar = 6;
constexpr int kTopListedStar = 5;
// The rarities of one star's groups, in list order.
constexpr const char* kListRarities[] = {"Pink", "Gold", "Green", "White"};
// Four, so stars 5 to 1 fill groups 1 to 20 behind the Unique group 0. Another rarity in the list
// would change kItemListGroups too.
constexpr int kRaritiesPerStar = static_cast<int>(std::size(kListRarities));

struct RarityCap {
    const char* rarity;
    int cap;
};
constexpr RarityCap kLevelCaps[] = {
    {"White", 10}, {"Green", 15}, {"Gold", 20}, {"Pink", 25}, {"Unique", 30}};

struct Factor {
    const char* name;
    float factor;
};
constexpr Factor kTypeFactors[] = {
    {"Glove", 1.25f}, {"Armor", 1.5f}, {"Boot", 1.2f}, {"Visor", 1.15f}, {"Earring", 1.1f}};
constexpr Factor kRarityFactors[] = {
    {"White", 1}, {"Green", 1.5f}, {"Gold", 2}, {"Pink", 3}, {"Unique", 4}};
constexpr float kOtherFactor = 1;

struct StarPrice {
    int star;
    float base;
    float perLevel;
};
constexpr StarPrice kStarPrices[] = {
    {2, 500, 50}, {3, 1000, 100}, {4, 2000, 200}, {5, 3000, 300}, {6, 4000, 400}};
constexpr StarPrice kOtherStarPrice = {1, 100, 10};

// The table's length is part of the parameter's type, so both factor tables must keep exactly five
// entries or this must change with them.
float factorOf(const Factor (&factors)[5], const std::string& name) {
    for (const Factor& f : factors)
        if (name == f.name) return f.factor;
    return kOtherFactor;
}

const StarPrice& starPrice(int star) {
    for (const StarPrice& s : kStarPrices)
        if (star == s.star) return s;
    return kOtherStarPrice;
}

// The craft's rarity steps, lowest first.
constexpr const char* kCraftSteps[] = {"White", "Green", "Gold", "Pink"};

// The rows of the three lower rarities of one type: which are shown, and the places of the
// Atk, Def, Hp and Ki rows (Crit always stands last).
struct LowerRows {
    bool atk, def, hp, ki;
    // Within each entry the four places are 0 to 3, each used once, hidden rows included, so no
    // two rows land on the same spot. Green Armor shows Def at 0 and Hp at 1, and its hidden Atk
    // and Ki take 2 and 3.
    int atkPlace, defPlace, hpPlace, kiPlace;
};
struct TypeRows {
    const char* type;
    LowerRows white, green, gold;
};
constexpr TypeRows kTypeRows[] = {
    {"Glove",
     {true, false, false, false, 0, 1, 3, 2},
     {true, true, false, false, 0, 1, 3, 2},
     {true, true, false, true, 0, 1, 3, 2}},
    {"Boot",
     {true, false, false, false, 0, 1, 2, 3},
     {true, true, false, false, 0, 1, 2, 3},
     {true, true, false, true, 0, 1, 3, 2}},
    {"Armor",
     {false, true, false, false, 1, 0, 3, 2},
     {false, true, true, false, 2, 0, 1, 3},
     {false, true, true, true, 3, 0, 1, 2}},
    {"Visor",
     {false, false, true, false, 3, 2, 0, 1},
     {false, false, true, true, 3, 2, 0, 1},
     {false, true, true, true, 3, 0, 1, 2}},
    {"Earring",
     {false, false, true, false, 3, 2, 0, 1},
     {false, false, true, true, 3, 2, 0, 1},
     {false, true, true, true, 3, 0, 1, 2}},
    {"KiMeter",
     {false, false, false, true, 3, 2, 1, 0},
     {false, false, true, true, 3, 2, 0, 1},
     {false, true, true, true, 3, 0, 1, 2}},
};

ItemStatRows rowsOf(const LowerRows& r) {
    // The lower rarities never show Crit, so it is added here as hidden at place 4.
    return {{r.atk, r.def, r.hp, r.ki, false}, {r.atkPlace, r.defPlace, r.hpPlace, r.kiPlace, 4}};
}

int rarityIndex(const std::string& rarity) {
    for (int i = 0; i < kRaritiesPerStar; ++i)
        if (rarity == kListRarities[i]) return i;
    return -1;
}

}  // namespace

std::optional<int> itemListGroup(const DataItem& item) {
    // Unique is settled first because it is not in kListRarities and would otherwise count as an
    // unknown rarity.
    if (item.ItemLv == kUnique) {
        if (item.ItemStar == kUniqueStar) return 0;
        return std::nullopt;
    }
    const int rarity = rarityIndex(item.ItemLv);
    if (rarity < 0 || item.ItemStar < 1 || item.ItemStar > kTopListedStar) return std::nullopt;
    // Star 4 Gold gives 1 + (5 - 4) x 4 + 1 = 6, and star 1 White gives the last group, 20.
    return 1 + (kTopListedStar - item.ItemStar) * kRaritiesPerStar + rarity;
}

int itemListGroupStar(int group) {
    if (group == 0) return kUniqueStar;
    // Expects a group from 0 to 20. Group 6 gives 5 - 5 / 4 = 4, the star it was made from.
    return kTopListedStar - (group - 1) / kRaritiesPerStar;
}

const char* itemListGroupRarity(int group) {
    if (group == 0) return kUnique;
    // The remainder is the place within the star: group 6 gives 5 % 4 = 1, Gold.
    return kListRarities[(group - 1) % kRaritiesPerStar];
}

DataItem itemById(const std::vector<DataItem>& items, int id) {
    // Searching from the back ends at the later of two rows with one ID. The caller gets a copy,
    // so changing it leaves the list as it was.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->ID == id) return *it;
    return DataItem{};
}

std::optional<int> itemLevelCap(const std::string& rarity) {
    for (const RarityCap& c : kLevelCaps)
        if (rarity == c.rarity) return c.cap;
    return std::nullopt;
}

std::optional<std::string> nextCraftRarity(const std::string& rarity) {
    // Stops one short of the end, so i + 1 stays inside the table and Pink finds no next step.
    for (size_t i = 0; i + 1 < std::size(kCraftSteps); ++i)
        if (rarity == kCraftSteps[i]) return std::string(kCraftSteps[i + 1]);
    return std::nullopt;
}

std::optional<ItemStatRows> itemStatRows(const std::string& type, const std::string& rarity) {
    for (const TypeRows& t : kTypeRows) {
        if (type != t.type) continue;
        if (rarity == "White") return rowsOf(t.white);
        if (rarity == "Green") return rowsOf(t.green);
        if (rarity == "Gold") return rowsOf(t.gold);
        // From Pink up the rows are the same for every type, but the type must still be one of the
        // table's to get here.
        if (rarity == "Pink") return ItemStatRows{{true, true, true, true, false}, {0, 1, 2, 3, 4}};
        if (rarity == kUnique) return ItemStatRows{{true, true, true, true, true}, {0, 1, 2, 3, 4}};
        return std::nullopt;
    }
    return std::nullopt;
}

int itemLevelPrice(const DataItem& item) {
    const StarPrice& star = starPrice(item.ItemStar);
    // A star 3 Gold Glove at UpLv 4 makes 1.25 x 100 x 2 x 4 + 1000 = 2000. At UpLv 0 only the
    // base remains.
    const float price = factorOf(kTypeFactors, item.ItemType) * star.perLevel *
                            factorOf(kRarityFactors, item.ItemLv) * static_cast<float>(item.UpLv) +
                        star.base;
    return eng::truncToInt(price);
}
