/*
 * Prices sales and crafts from fixed tables, rolls a craft's odds and builds the crafted item.
 * craftOffer picks a table row by the two rarities and stars, then a column by the material's
 * upgrade level. The rate it returns is the kind of number rollSucceeds takes, which rollBound
 * first turns into a draw bound. craftedItem works apart from the odds and returns a changed copy,
 * so charging honors and storing the row stay with the caller.
 */
#include "HomDo/InventoryRules.h"

#include <algorithm>
#include <string>

#include "ItemGenerator/ItemGenerator.h"
#include "common/ItemRules.h"
#include "engine/core/Format.h"
#include "engine/services/Random.h"

namespace {

// Which material stars a craft row takes against the primary's.
enum class MaterialStar { NotAbove, Above, Any };
struct CraftRow {
    const char* primary;
    const char* material;
    MaterialStar star;
    // By the material's upgrade level: 5 or less, 6 to 10, 11 to 20, 21 or more.
    CraftOffer bands[4];
};
using M = MaterialStar;
// At most one row fits a pair of items: two rarities have either a single Any row or a NotAbove
// and Above pair. Row order therefore carries no meaning; an overlapping row would be hidden by
// the earlier one.
constexpr CraftRow kCraftRows[] = {
    {"White", "White", M::NotAbove, {{50, 140}, {60, 150}, {80, 170}, {100, 200}}},
    {"White", "White", M::Above, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}},
    {"White", "Green", M::Any, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}},
    {"White", "Gold", M::Any, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}},
    {"Green", "White", M::NotAbove, {{30, 250}, {40, 280}, {50, 310}, {70, 350}}},
    {"Green", "White", M::Above, {{50, 310}, {60, 350}, {80, 400}, {100, 500}}},
    {"Green", "Green", M::NotAbove, {{50, 310}, {60, 350}, {70, 400}, {100, 500}}},
    {"Green", "Green", M::Above, {{100, 500}, {100, 500}, {100, 500}, {100, 500}}},
    {"Green", "Gold", M::Any, {{100, 500}, {100, 500}, {100, 500}, {100, 500}}},
    {"Gold", "White", M::NotAbove, {{15, 400}, {20, 450}, {25, 500}, {30, 550}}},
    {"Gold", "White", M::Above, {{30, 550}, {35, 600}, {40, 650}, {45, 700}}},
    {"Gold", "Green", M::NotAbove, {{25, 500}, {30, 550}, {40, 600}, {45, 650}}},
    {"Gold", "Green", M::Above, {{40, 600}, {50, 700}, {60, 800}, {70, 900}}},
    {"Gold", "Gold", M::NotAbove, {{50, 700}, {70, 850}, {100, 1000}, {100, 1000}}},
    {"Gold", "Gold", M::Above, {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}},
    {"Pink", "White", M::NotAbove, {{1, 1000}, {2, 1100}, {3, 1200}, {5, 1250}}},
    {"Pink", "White", M::Above, {{5, 1200}, {5, 1300}, {5, 1400}, {5, 1450}}},
    {"Pink", "Green", M::NotAbove, {{10, 1300}, {10, 1400}, {10, 1500}, {10, 1550}}},
    {"Pink", "Green", M::Above, {{15, 1400}, {15, 1500}, {15, 1600}, {15, 1700}}},
    {"Pink", "Gold", M::NotAbove, {{20, 1300}, {20, 1400}, {20, 1500}, {20, 1600}}},
    {"Pink", "Gold", M::Above, {{25, 1400}, {25, 1500}, {25, 1600}, {25, 1700}}},
};

int levelBand(int upLv) {
    if (upLv <= 5) return 0;
    if (upLv <= 10) return 1;
    if (upLv <= 20) return 2;
    return 3;
}

// Equal stars count as not above, so a 2-star material for a 2-star primary takes the NotAbove
// row.
bool starFits(MaterialStar rule, bool above) {
    return rule == M::Any || (rule == M::Above) == above;
}

struct RollBound {
    int rate;
    int bound;
};
// The bound sets the real odds: a shown 50 draws over 0..3, so one outcome in four succeeds. 100
// has no row and gets 0.
constexpr RollBound kRollBounds[] = {{5, 20}, {10, 10}, {15, 8}, {20, 7}, {25, 6}, {30, 5},
                                     {35, 4}, {40, 4},  {45, 3}, {50, 3}, {55, 2}, {60, 2},
                                     {65, 2}, {70, 1},  {80, 1}, {90, 1}};

}  // namespace

int salePrice(const DataItem& item) {
    return std::max(0, itemLevelPrice(item));
}

// For a 2-star Green primary and a 3-star White material at upgrade level 12, the Above row
// applies and band 2 gives rate 80, cost 400. A Pink material matches no row and yields none.
std::optional<CraftOffer> craftOffer(const DataItem& primary, const DataItem& material) {
    const bool above = material.ItemStar > primary.ItemStar;
    for (const CraftRow& row : kCraftRows)
        if (primary.ItemLv == row.primary && material.ItemLv == row.material &&
            starFits(row.star, above))
            return row.bands[levelBand(material.UpLv)];
    return std::nullopt;
}

int rollBound(int rate) {
    for (const RollBound& r : kRollBounds)
        if (rate == r.rate) return r.bound;
    return 0;
}

bool rollSucceeds(int rate) {
    return eng::randomInt(0, rollBound(rate)) == 0;
}

std::optional<DataItem> craftedItem(const DataItem& item) {
    const std::optional<std::string> rarity = nextCraftRarity(item.ItemLv);
    if (!rarity) return std::nullopt;
    DataItem crafted = item;
    crafted.ItemLv = *rarity;
    // A 3-star Glove raised to Gold gets "GoldGlove3Sao.png".
    crafted.ItemImage =
        eng::format("%s%s%dSao", rarity->c_str(), item.ItemType.c_str(), item.ItemStar) + ".png";
    // Bonuses are looked up afresh for the new rarity, not scaled from the old ones.
    const ItemStats stats = itemBaseStats(item.ItemType, item.ItemStar, *rarity);
    crafted.AtkAdd = stats.AtkAdd;
    crafted.DefAdd = stats.DefAdd;
    crafted.HpAdd = stats.HpAdd;
    crafted.KiAdd = stats.KiAdd;
    crafted.CritAdd = stats.CritAdd;
    return crafted;
}
