// The rules of a locked hero on the hero-selection screen: which story map still holds it back
// and the chapter hint the carousel shows for it, its honors and gems prices, and what a gems
// unlock makes of it. ChonNhanVat's carousel, detail panel and unlock panel ask them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DataRecords.h"

namespace hero_locks {

// "Yes" in a hero's Unlock: still locked; "No": open.
inline constexpr const char* kLocked = "Yes";
inline constexpr const char* kOpen = "No";

// The position in the DataMap list of the map row that holds the hero back; none for a hero no
// map holds ("Zivir", "Kunks" and every name not in the game).
std::optional<int> mapLockRow(const std::string& heroName);
// True while that row's FreeUnlock is "Yes". A row the list does not hold (the table could not
// be read) counts as holding the hero back, so nothing is offered for it.
bool heldBackByMap(const std::string& heroName, const std::vector<DataMap>& mapRows);
// The carousel's hint under a locked hero: the chapter to clear, or "Play more\n to Unlock".
const char* lockHint(const std::string& heroName);

struct Prices {
    int gems;
    int honors;
};
// The gems price rises with the level a gems unlock delivers; none for a name without a price,
// for which no unlock is offered.
std::optional<Prices> unlockPrices(const std::string& heroName, int level);
int gemLevelSurcharge(int level);
// Three heroes are sold for gems only.
bool soldForHonors(const std::string& heroName);

// The level a gems unlock delivers: the highest hero level, and at least 1.
int unlockLevel(int maxHeroLevel);
// The hero as a gems unlock at that level delivers it: each statistic grown by its growth times
// the levels above 1, truncated to a whole number (the critical rate too), still locked.
DataHero grownForUnlock(const DataHero& hero, int level);
// The locked preview's values: the truncated value plus the truncated growth, and the critical
// rate grown without truncation.
int previewStat(float value, float grow, int level);
float previewCrit(float crit, float grow, int level);

}  // namespace hero_locks
