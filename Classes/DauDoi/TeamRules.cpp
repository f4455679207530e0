#include "DauDoi/TeamRules.h"

#include <array>
#include <cmath>
#include <vector>

#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"

namespace team_rules {

namespace {

// Steps of rounds 1 and 3 at which the enemy acts (round 2 mirrors them): 1, 3, 4, 6 and the
// same eight steps later and sixteen steps later.
constexpr unsigned kEnemyStepsMask = 0x5A5A5A;

// How a side's turn index moves at the given counts; every other count moves it by 2.
struct IndexRule {
    std::array<unsigned, 3> counts;  // 0 ends the list
    int delta;
    bool lessEnemies;  // the delta is 3 minus the number of enemies
};
struct SideRules {
    std::array<IndexRule, 2> rules;
};
constexpr SideRules kMainOrder{{{{{6, 14, 22}, -1, false}, {{9, 17, 0}, -3, false}}}};
constexpr SideRules kMirrorOrder{{{{{5, 13, 21}, -3, false}, {{10, 18, 0}, -1, false}}}};
constexpr SideRules kEnemyMainOrder{{{{{5, 13, 21}, -3, false}, {{10, 18, 0}, 3, true}}}};

const SideRules& sideRules(bool enemySide, int round) {
    const bool mirrored = round == 2;
    if (!enemySide) return mirrored ? kMirrorOrder : kMainOrder;
    return mirrored ? kMainOrder : kEnemyMainOrder;
}

// Victory stars by round: with three fighters or more still listed, and with fewer.
struct RoundStars {
    int full, few;
};
constexpr RoundStars kStars[] = {{3, 2}, {2, 1}, {1, 1}};

struct Arena {
    int firstMap;
    const char* picture;
};
constexpr Arena kArenas[] = {
    {9, "img_nen2.jpg"},  {17, "img_nen3.jpg"}, {25, "img_nen4.jpg"}, {33, "img_nen5.jpg"},
    {41, "img_nen2.jpg"}, {49, "img_nen6.jpg"}, {57, "img_nen3.jpg"}, {65, "img_nen1.jpg"},
    {73, "img_nen4.jpg"}, {81, "img_nen2.jpg"},
};
constexpr int kArenaBlock = 8;
constexpr const char* kDefaultArena = "img_nen1.jpg";

}  // namespace

int gapClass(int attackerLevel, int targetLevel) {
    const long long gap = static_cast<long long>(targetLevel) - attackerLevel;
    if (gap <= 1) return 0;
    if (gap <= 5) return 1;
    if (gap <= 9) return 2;
    return 3;
}

int damageOrOne(double value) {
    const double truncated = std::trunc(value);
    return truncated < 0 ? 1 : eng::truncToInt(truncated);
}

bool enemyActs(unsigned step, int round) {
    const bool marked = step < kRoundSteps && ((kEnemyStepsMask >> step) & 1U) != 0;
    return round == 2 ? !marked : marked;
}

int nextTurnIndex(bool enemySide, int round, unsigned count, int previous, size_t enemies) {
    for (const IndexRule& rule : sideRules(enemySide, round).rules)
        for (unsigned c : rule.counts)
            if (c != 0 && c == count)
                return previous + rule.delta - (rule.lessEnemies ? static_cast<int>(enemies) : 0);
    return previous + 2;
}

int victoryStars(int round, size_t playerFighters) {
    const RoundStars& stars = kStars[round >= 1 && round <= 3 ? round - 1 : 2];
    return playerFighters >= 3 ? stars.full : stars.few;
}

const char* arenaBackground(int teamMapId) {
    for (const Arena& arena : kArenas)
        if (teamMapId >= arena.firstMap && teamMapId < arena.firstMap + kArenaBlock)
            return arena.picture;
    return kDefaultArena;
}

int rowPartner(int slot) {
    constexpr int kPartners[] = {2, 3, 0, 1};
    return slot >= 0 && slot < 4 ? kPartners[slot] : slot;
}

DataSkill skillRowOf(const NhanVat& fighter, int index) {
    const std::vector<DataSkill> rows = fighter.getDataHeroSkill();
    if (index >= 0 && static_cast<size_t>(index) < rows.size())
        return rows[static_cast<size_t>(index)];
    DataSkill missing;
    missing.AtkAdd = 0;
    missing.Unlock = "Yes";
    return missing;
}

}  // namespace team_rules
