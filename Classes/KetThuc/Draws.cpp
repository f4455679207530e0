#include "KetThuc/Draws.h"

#include <algorithm>
#include <limits>

#include "engine/services/Random.h"

namespace {

constexpr const char* kRandomType = "Random";
// In the order the draw's values name them.
constexpr const char* kDrawnTypes[] = {"Armor", "Boot", "Visor", "Earring", "KiMeter", "Glove"};

}  // namespace

bool drawHit(int bound, int hit) {
    return bound >= 0 && eng::randomInt(0, bound) == hit;
}

std::string dropType(const std::string& mapType) {
    return mapType == kRandomType ? drawItemType() : mapType;
}

std::string drawItemType() {
    return kDrawnTypes[eng::randomInt(0, 5)];
}

// A third of the draws go on to a second one, and a third of those to a third.
std::string drawRarity() {
    switch (eng::randomInt(0, 2)) {
        case 0:
            return "White";
        case 1:
            return "Green";
        default:
            break;
    }
    switch (eng::randomInt(0, 2)) {
        case 0:
            return "Green";
        case 2:
            return "Gold";
        default:
            return eng::randomInt(0, 2) == 1 ? "Pink" : "Gold";
    }
}

int addAmount(int balance, long long amount) {
    if (amount <= 0) return balance;
    const long long sum = static_cast<long long>(balance) + amount;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}
