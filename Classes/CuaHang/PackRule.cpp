/*
 * Picks one pack key per slot from the shop's settings, the heroes' level and the keys already
 * placed. packForSlot sends each slot number to its rule, and the listed test tells the rules what
 * earlier slots hold. The caller must therefore ask for slots in rising order and record each
 * answer before the next.
 */
#include "CuaHang/PackRule.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
constexpr const char* kFlagOn = "True";

// The level tiers of a one-day offer: below 16, 16 to 30, 31 and above.
using Tiers = std::array<const char*, 3>;
constexpr Tiers kExpTiers = {"Exp 0.99", "Exp 1.99", "Exp 2.99"};
constexpr Tiers kItemTiers = {"Item 0.99", "Item 1.99", "Item 2.99"};
constexpr int kSecondTierLevel = 16;
constexpr int kThirdTierLevel = 31;

// The chapter sale of kUserSuperOffer "1" to "7".
constexpr const char* kSaleOffers[] = {"SaleOff 1.99", "SaleOff 3.99",  "SaleOff 5.99",
                                       "SaleOff 7.99", "SaleOff 14.99", "SaleOff 24.99",
                                       "SaleOff 39.99"};
constexpr const char* kSaleNumbers[] = {"1", "2", "3", "4", "5", "6", "7"};

constexpr const char* kStarterPacks[] = {"Begin 0.99", "Begin 4.99", "Begin 9.99"};

int tierOf(int level) {
    if (level < kSecondTierLevel) return 0;
    return level < kThirdTierLevel ? 1 : 2;
}

// The tier of the heroes' level, stepping down past tiers already shown.
std::string oneDayOffer(bool live, const Tiers& tiers, const PackInputs& in,
                        const ListedTest& listed) {
    if (!live) return kNoPack;
    // Level 20 gives tier 1; if that key is already listed the loop falls to tier 0, which is
    // returned without a further check.
    int tier = tierOf(in.maxHeroLevel);
    while (tier > 0 && listed(tiers[tier])) --tier;
    return tiers[tier];
}

bool saleListed(const ListedTest& listed) {
    return std::any_of(std::begin(kSaleOffers), std::end(kSaleOffers),
                       [&](const char* key) { return listed(key); });
}

std::string saleOffer(const std::string& number) {
    // The two arrays pair by index: "3" sits at 2 and gives "SaleOff 5.99", while text outside "1"
    // to "7" gives an empty slot.
    for (size_t i = 0; i < std::size(kSaleNumbers); ++i)
        if (number == kSaleNumbers[i]) return kSaleOffers[i];
    return kNoPack;
}

// The first starter pack from `first` on whose flag holds and which is not shown yet.
std::string starterPack(size_t first, const PackInputs& in, const ListedTest& listed) {
    for (size_t i = first; i < std::size(kStarterPacks); ++i) {
        const bool available = i < in.starterFlags.size() && in.starterFlags[i] == kFlagOn;
        if (available && !listed(kStarterPacks[i])) return kStarterPacks[i];
    }
    return kNoPack;
}
}  // namespace

std::string packForSlot(int slot, const PackInputs& in, const ListedTest& listed) {
    switch (slot) {
        case 0:
            return kDailyBonusPack;
        case 1:
            return in.showAd ? kRemoveAdsPack : kNoPack;
        case 2:
            return oneDayOffer(in.expOfferLive, kExpTiers, in, listed);
        case 3:
            return oneDayOffer(in.itemOfferLive, kItemTiers, in, listed);
        case 4:
            return saleListed(listed) ? starterPack(0, in, listed) : saleOffer(in.superOffer);
        case 5:
            // With the flags False, True, True this slot yields "Begin 4.99", slot 6 finds that
            // listed and yields "Begin 9.99", and slot 7 stays empty.
            return starterPack(0, in, listed);
        case 6:
            return starterPack(1, in, listed);
        case 7:
            return starterPack(2, in, listed);
        default:
            return kNoPack;
    }
}
