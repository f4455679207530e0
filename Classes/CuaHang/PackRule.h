// Which pack stands in each of the eight slots of the shop's pack page: the daily bonus, the
// advertisement remover, the one-day experience and item offers by the heroes' level, the
// chapter sale and the three starter packs, each shown at most once.
#pragma once

#include <functional>
#include <string>
#include <vector>

inline constexpr int kPackSlots = 8;
inline constexpr const char* kNoPack = "None Item";
// The two packs the pack page shows in its detail panel; the others open the pack offer popup.
inline constexpr const char* kDailyBonusPack = "Daily Bonus";
inline constexpr const char* kRemoveAdsPack = "Remove Ads";

// What the pack rule looks at, as the shop read it at set-up.
struct PackInputs {
    bool showAd = false;
    bool expOfferLive = false;
    bool itemOfferLive = false;
    int maxHeroLevel = 0;
    std::string superOffer;
    // kUserStarterOffer split at ";": a flag the text lacks counts as not "True".
    std::vector<std::string> starterFlags;
};

// Whether a key stands in one of the slots before.
using ListedTest = std::function<bool(const std::string& key)>;

// The pack key of `slot`; kNoPack for an empty slot.
std::string packForSlot(int slot, const PackInputs& in, const ListedTest& listed);
