#include "CuaHang/BoxRolls.h"

#include <iterator>

#include "engine/services/Random.h"

namespace {
// Boxes 0 to 3 draw from the box's number b to b + 2: the top gives star b + 2, anything else
// star b + 1. Box 4 gives its star without a draw.
constexpr int kTopBox = 4;
constexpr int kTopBoxStar = 5;

// Each link of the "Lv1-Lv5" chain: the draw's range; its top goes on to the next link.
struct ChainLink {
    int low, high;
};
constexpr ChainLink kStarChain[] = {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}};

constexpr const char* kItemTypes[] = {"Armor", "Boot", "Visor", "Earring", "KiMeter", "Glove"};
}  // namespace

std::string boxRarityRoll() {
    const int first = eng::randomInt(0, 2);
    if (first == 0) return "White";
    if (first == 1) return "Green";
    const int second = eng::randomInt(0, 2);
    if (second == 0) return "Green";
    if (second == 2) return "Gold";
    return eng::randomInt(0, 2) == 1 ? "Pink" : "Gold";
}

int boxStarRoll(int box) {
    if (box >= 0 && box < kTopBox)
        return eng::randomInt(box, box + 2) == box + 2 ? box + 2 : box + 1;
    if (box == kTopBox) return kTopBoxStar;
    int star = 0;
    for (const ChainLink& link : kStarChain) {
        star = eng::randomInt(link.low, link.high);
        if (star != link.high) break;
    }
    return star;
}

std::string boxItemType() {
    return kItemTypes[eng::randomInt(0, static_cast<int>(std::size(kItemTypes)) - 1)];
}
