/*
 * Answers questions about locks, hints and prices from constant tables searched by hero name, and
 * computes the statistics of a hero unlocked at a given level. Names must match exactly, and a
 * hero without a row gets a fallback: no map lock, the general hint or no price. Kunks, for
 * example, has a price but neither a map row nor a hint of its own. The functions keep no state,
 * so they can be called in any order.
 */
#include "ChonNhanVat/HeroLocks.h"

#include <algorithm>
#include <string_view>

#include "common/NumberLimits.h"
#include "engine/core/Format.h"

namespace hero_locks {
namespace {

struct MapLock {
    std::string_view hero;
    int row;
};
// The map row each hero waits for; rows are positions in the DataMap list (ID - 1).
constexpr MapLock kHeroMapLockRows[] = {
    {"Kardoc", 6},  {"Zeveta", 10}, {"Doku", 14},    {"Cepla", 17},   {"Brulo", 21},
    {"Boku", 25},   {"ZamiFu", 29}, {"Vegevil", 32}, {"Goevil", 36},  {"Vizeto", 40},
    {"Zojeta", 44}, {"Verus", 44},  {"Vewis", 44},   {"Daiziku", 44}, {"Gozeto", 44},
};

struct Hint {
    std::string_view hero;
    const char* text;
};
constexpr const char* kChapterI = " Clear Chapter I\n Story To Unlock";
constexpr const char* kChapterII = " Clear Chapter II\n Story To Unlock";
constexpr const char* kChapterIII = "Clear Chapter III\n Story To Unlock";
constexpr const char* kChapterIV = "Clear Chapter IV\n Story To Unlock";
constexpr const char* kPlayMore = "Play more\n to Unlock";
constexpr Hint kHints[] = {
    {"Kardoc", kChapterI},   {"Zeveta", kChapterI},    {"Doku", kChapterI},
    {"Cepla", kChapterII},   {"Brulo", kChapterII},    {"Boku", kChapterII},
    {"ZamiFu", kChapterII},  {"Vegevil", kChapterIII}, {"Goevil", kChapterIII},
    {"Zojeta", kChapterIII}, {"Vizeto", kChapterIII},  {"Verus", kChapterIV},
    {"Vewis", kChapterIV},   {"Daiziku", kChapterIV},  {"Gozeto", kChapterIV},
};

struct Price {
    std::string_view hero;
    int baseGems;
    int honors;
};
constexpr Price kHeroUnlockPrices[] = {
    {"Kunks", 100, 1500},   {"Kardoc", 120, 1800}, {"Zeveta", 200, 2500},   {"Doku", 160, 2000},
    {"Cepla", 250, 3000},   {"Brulo", 300, 3500},  {"Boku", 350, 4500},     {"ZamiFu", 370, 4000},
    {"Vegevil", 400, 5000}, {"Goevil", 450, 6000}, {"Vizeto", 500, 7000},   {"Zojeta", 550, 8000},
    {"Verus", 600, 9000},   {"Vewis", 650, 10000}, {"Daiziku", 700, 11000}, {"Gozeto", 750, 12000},
};

// These heroes still have an honors figure in the price table, so a price alone does not tell that
// honors are accepted; soldForHonors does.
constexpr std::string_view kGemsOnly[] = {"Gozeto", "Zojeta", "Vizeto"};

// The surcharge: 5 per level up to 50, then 50 k more at every tenth level 10 k (k = 2 to 10).
constexpr int kGemsPerLevel = 5;
constexpr int kFirstStepCap = 50;
constexpr int kLastStep = 10;

// Works for any table whose rows have a hero member. The result points into the constant table, or
// is null when no row matches.
template <class Row, size_t N>
const Row* find(const Row (&rows)[N], const std::string& hero) {
    const auto it = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const Row& r) { return r.hero == hero; });
    return it == std::end(rows) ? nullptr : it;
}

}  // namespace

std::optional<int> mapLockRow(const std::string& heroName) {
    const MapLock* lock = find(kHeroMapLockRows, heroName);
    if (!lock) return std::nullopt;
    return lock->row;
}

bool heldBackByMap(const std::string& heroName, const std::vector<DataMap>& mapRows) {
    const std::optional<int> row = mapLockRow(heroName);
    if (!row) return false;
    // A map list too short to hold the row counts as still locked, which also keeps the index
    // below in range: Kardoc's row 6 needs at least seven maps.
    if (static_cast<size_t>(*row) >= mapRows.size()) return true;
    return mapRows[*row].FreeUnlock == kLocked;
}

const char* lockHint(const std::string& heroName) {
    const Hint* hint = find(kHints, heroName);
    return hint ? hint->text : kPlayMore;
}

int gemLevelSurcharge(int level) {
    // Multiplied as long long, so that a very high level cannot overflow before the cap of 50
    // applies.
    const long long perLevel = kGemsPerLevel * static_cast<long long>(level);
    int surcharge = clampToInt(std::min<long long>(perLevel, kFirstStepCap));
    // The steps add up: level 25 costs 50 + 100 = 150, level 30 costs 50 + 100 + 150 = 300.
    // Nothing is added after level 100, where the total is 2750.
    for (int k = 2; k <= kLastStep; ++k)
        if (level >= 10 * k) surcharge += 50 * k;
    return surcharge;
}

// Only gems rise with the level: Kardoc at level 25 costs 120 + 150 = 270 gems and the same 1800
// honors as at level 1.
std::optional<Prices> unlockPrices(const std::string& heroName, int level) {
    const Price* price = find(kHeroUnlockPrices, heroName);
    if (!price) return std::nullopt;
    return Prices{price->baseGems + gemLevelSurcharge(level), price->honors};
}

bool soldForHonors(const std::string& heroName) {
    return std::find(std::begin(kGemsOnly), std::end(kGemsOnly), heroName) == std::end(kGemsOnly);
}

// With a highest level of 0 the unlock still happens at level 1, so the growth is never counted
// over a negative number of levels.
int unlockLevel(int maxHeroLevel) {
    return std::max(maxHeroLevel, 1);
}

namespace {
// The growth of `levels` levels, in the statistic's own float arithmetic, truncated.
int grownBy(float grow, int levels) {
    // The product is truncated, not each level's growth: 2.5 over 3 levels is 7.5 and gives 7.
    return eng::truncToInt(grow * static_cast<float>(levels));
}
}  // namespace

// Works on a copy and leaves the Unlock field as it was, so marking the hero as open is up to the
// caller.
DataHero grownForUnlock(const DataHero& hero, int level) {
    DataHero grown = hero;
    // The stored statistics count as those of level 1, so level 1 adds nothing.
    const int levels = clampedSum(level, -1);
    grown.HeroLv = level;
    grown.Atk += static_cast<float>(grownBy(hero.AtkGrow, levels));
    grown.Def += static_cast<float>(grownBy(hero.DefGrow, levels));
    grown.Hp += static_cast<float>(grownBy(hero.HpGrow, levels));
    grown.Ki += static_cast<float>(grownBy(hero.KiGrow, levels));
    grown.Crit += static_cast<float>(grownBy(hero.CritGrow, levels));
    return grown;
}

int previewStat(float value, float grow, int level) {
    // Value and growth are truncated apart: 10.6 with a growth of 2.5 at level 4 shows 10 + 7 =
    // 17, where truncating the full sum of 18.1 would show 18.
    return clampedSum(eng::truncToInt(value), grownBy(grow, clampedSum(level, -1)));
}

float previewCrit(float crit, float grow, int level) {
    return crit + grow * static_cast<float>(level - 1LL);
}

}  // namespace hero_locks
