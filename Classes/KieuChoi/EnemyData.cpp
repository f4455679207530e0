// The enemies' records: who each mode fights, at which level and tier, with which statistics,
// and the rules that give every fighter its AI difficulty, longest combo and defence rate.
// Pure rules over the tables the layer already holds; nothing here touches storage.
#include <algorithm>
#include <array>
#include <cstdio>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/NumberLimits.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// Statistics of a tier, as a + b × level.
struct Linear {
    int perLevel, base;
};
struct TierStats {
    Linear hp, atk, def, ki;
    double critPerLevel, critBase;
};
constexpr std::array<TierStats, 5> kTierStats{{
    {{480, 2500}, {35, 180}, {6, 25}, {60, 270}, 0.35, 1.2},
    {{620, 3200}, {46, 230}, {7, 35}, {82, 400}, 0.4, 1.35},
    {{840, 5000}, {70, 360}, {10, 50}, {115, 580}, 0.6, 1.6},
    {{1300, 7000}, {88, 500}, {15, 70}, {150, 700}, 0.75, 1.8},
    {{1600, 8500}, {120, 620}, {20, 85}, {200, 1000}, 0.95, 2},
}};
constexpr double kCritCap = 100;

// The first level of tiers 2 to 5.
constexpr std::array<int, 4> kTierFloors{15, 46, 77, 155};

// Story groups: by round and enemy index, whose name, a level bonus and the statistic factors.
struct StoryGroup {
    int round, firstIndex, lastIndex, nameIndex, levelBonus;
    float atk, def, hp, ki, crit;
};
constexpr std::array<StoryGroup, 9> kStoryGroups{{
    {1, 0, 1, 0, 0, 0.8f, 0.4f, 0.31f, 0.4f, 0.7f},
    {1, 2, 3, 1, 0, 0.8f, 0.4f, 0.35f, 0.4f, 0.7f},
    {1, 4, 4, 2, 0, 0.85f, 0.45f, 0.4f, 0.45f, 0.7f},
    {2, 0, 1, 1, 0, 0.8f, 0.4f, 0.35f, 0.45f, 0.75f},
    {2, 2, 3, 2, 0, 0.85f, 0.45f, 0.4f, 0.5f, 0.8f},
    {2, 4, 4, 3, 0, 0.9f, 0.5f, 0.45f, 0.5f, 0.85f},
    {3, 0, 1, 2, 0, 0.85f, 0.45f, 0.4f, 0.5f, 0.85f},
    {3, 2, 3, 3, 0, 0.9f, 0.5f, 0.45f, 0.55f, 0.9f},
    {3, 4, 4, 4, 1, 0.95f, 0.5f, 0.5f, 0.6f, 0.95f},
}};
constexpr int kStoryEnemies = 5;
constexpr int kSurvivalEnemies = 8;
// Free mode's enemy while the first-launch tutorial runs.
constexpr float kTutorialFactor = 0.7f;

// Survival: level offsets of the eight enemies from their rows' MapLv.
constexpr std::array<int, kSurvivalEnemies> kSurvivalLevelOffsets{-2, -2, -1, -1, 0, 0, 1, 2};

// Arena: by difficulty, the tier from the opponent number on, and the level multiplier.
struct TierFrom {
    int firstOpponent, tier;
};
struct ArenaDifficulty {
    const char* name;
    std::array<TierFrom, 4> tiers;  // ascending; unused entries repeat the last
    int multiplier;
};
constexpr std::array<ArenaDifficulty, 3> kArenaDifficulties{{
    {"Normal", {{{0, 1}, {3, 2}, {6, 3}, {6, 3}}}, 2},
    {"Extreme", {{{0, 2}, {2, 3}, {5, 4}, {7, 5}}}, 7},
    {"Legend", {{{0, 3}, {3, 4}, {6, 5}, {6, 5}}}, 12},
}};

constexpr std::array<std::array<const char*, 8>, 3> kArenaPools{{
    {"Zivir", "Kunks", "Kardoc", "Zeveta", "Doku", "Cepla", "Brulo", "Boku"},
    {"Cepla", "Brulo", "Boku", "ZamiFu", "Vegevil", "Goevil", "Vizeto", "Zojeta"},
    {"Vegevil", "Goevil", "Vizeto", "Zojeta", "Verus", "Vewis", "Daiziku", "Gozeto"},
}};
constexpr std::array<std::array<int, 8>, 5> kArenaOrders{{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {1, 0, 2, 5, 3, 4, 7, 6},
    {2, 0, 1, 4, 3, 5, 7, 6},
    {0, 2, 1, 5, 4, 3, 6, 7},
    {1, 3, 2, 0, 4, 6, 5, 7},
}};
// Forms an arena opponent may start in, by the arena's stars.
struct FormRange {
    int belowStars, lo, hi;
};
constexpr std::array<FormRange, 3> kArenaForms{{{3, 1, 2}, {5, 1, 3}, {1000, 2, 3}}};
constexpr const char* kFormName = "%s_H_S%d";

constexpr std::array<int, 6> kBossLevels{80, 100, 130, 160, 200, 250};
constexpr int kBossTier = 5;

// AI names by the enemy's level above the best hero's: up to maxGap, then the next row.
struct AiByGap {
    int maxGap;
    const char* name;
};
constexpr std::array<AiByGap, 5> kWideAi{
    {{-2, "VeryEasy"}, {0, "Easy"}, {3, "Normal"}, {5, "Hard"}, {7, "Extreme"}}};
// Narrow maps: per gap row, by star column (≤ 2, 3-4, ≥ 5), the name and the name taken by the
// first attacker in round 3.
struct AiPair {
    const char* usual;
    const char* leadInFinalRound;
};
struct AiRow {
    int maxGap;
    std::array<AiPair, 3> byStar;
};
constexpr std::array<AiRow, 5> kNarrowAi{{
    {-2, {{{"VeryEasy", "VeryEasy"}, {"VeryEasy", "VeryEasy"}, {"VeryEasy", "VeryEasy"}}}},
    {0, {{{"VeryEasy", "Easy"}, {"Easy", "Normal"}, {"Normal", "Hard"}}}},
    {3, {{{"Easy", "Normal"}, {"Normal", "Hard"}, {"Hard", "Extreme"}}}},
    {5, {{{"Normal", "Hard"}, {"Hard", "Hard"}, {"Hard", "Extreme"}}}},
    {7, {{{"Hard", "Extreme"}, {"Hard", "Extreme"}, {"Extreme", "Extreme"}}}},
}};
constexpr const char* kBossAi = "Boss";
constexpr int kFinalRound = 3;

// Longest basic chain by level: up to maxLevel.
constexpr std::array<std::array<int, 2>, 2> kComboByLevel{{{15, 4}, {25, 5}}};
constexpr int kLongestCombo = 6;

// Defence rate by AI mode (AIModeBoss 0 .. AIModeVeryEasy 5); other modes take mode + 2.
constexpr std::array<int, 6> kDefRateByAi{2, 2, 3, 3, 4, 5};

template <class T>
bool hasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void BattleRoster::GetDataEnemy() {
    const auto append = [this](int count, DataHero (BattleRoster::*make)(int)) {
        for (int k = 0; k < count; ++k) {
            DataHero record = (this->*make)(k);
            if (!record.HeroName.empty()) enemyRecords.push_back(record);
        }
    };
    if (traits().story()) append(kStoryEnemies, &BattleRoster::SetEnemyNewData);
    if (traits().free()) append(1, &BattleRoster::SetEnemyNewData);
    if (traits().survival()) append(kSurvivalEnemies, &BattleRoster::SetEnemySurvivalData);
    if (traits().arena()) GetDataArenas();
    if (traits().boss()) GetDataBoss();
}

int BattleRoster::SetEnemyStar(int level) {
    const auto above = std::count_if(kTierFloors.begin(), kTierFloors.end(),
                                     [level](int floor) { return level >= floor; });
    return 1 + static_cast<int>(above);
}

DataHero BattleRoster::CreateEnemyData(DataHero record, int tier) {
    const TierStats& s = kTierStats[(tier >= 1 && tier <= 5 ? tier : 5) - 1];
    const long long a = record.HeroLv;
    const auto linear = [a](Linear l) { return static_cast<float>(l.perLevel * a + l.base); };
    record.Hp = linear(s.hp);
    record.Atk = linear(s.atk);
    record.Def = linear(s.def);
    record.Ki = linear(s.ki);
    record.Crit = static_cast<float>(
        std::min(s.critPerLevel * static_cast<double>(a) + s.critBase, kCritCap));
    return record;
}

// A story or free enemy; an empty HeroName when the roster holds no name or map for it.
DataHero BattleRoster::SetEnemyNewData(int k) {
    DataHero record;
    record.HeroName.clear();
    if (!hasIndex(mapRecords, mapIndex)) return record;
    const int mapLevel = mapRecords[mapIndex].MapLv;
    const int tier = SetEnemyStar(mapLevel);
    const int round =
        state.roundNumber == 1 || state.roundNumber == 2 ? state.roundNumber : kFinalRound;
    const StoryGroup* group = nullptr;
    for (const StoryGroup& g : kStoryGroups)
        if (g.round == round && k >= g.firstIndex && k <= g.lastIndex) group = &g;
    const int nameIndex = traits().free() ? 0 : group ? group->nameIndex : -1;
    if (!hasIndex(enemyNames, nameIndex)) return record;

    record.ID = k;
    record.HeroName = enemyNames[nameIndex];
    record.HeroStar = tier;
    record.HeroLv = clampedSum(mapLevel, traits().free() ? 0 : group->levelBonus);
    record = CreateEnemyData(record, tier);
    if (traits().free()) {
        const float f = state.tutorialStep > 0 ? kTutorialFactor : 1;
        record.Atk *= f, record.Def *= f, record.Hp *= f, record.Ki *= f, record.Crit *= f;
        return record;
    }
    record.Atk *= group->atk;
    record.Def *= group->def;
    record.Hp *= group->hp;
    record.Ki *= group->ki;
    record.Crit *= group->crit;
    return record;
}

// A survival enemy from every second map row; an empty HeroName past the table's end.
DataHero BattleRoster::SetEnemySurvivalData(int k) {
    DataHero record;
    record.HeroName.clear();
    const int row = mapIndex + 2 * k;
    if (!hasIndex(mapRecords, row) || k < 0 || k >= kSurvivalEnemies) return record;
    const DataMap& map = mapRecords[row];
    record.ID = k;
    record.HeroName = map.MapName;
    record.HeroStar = SetEnemyStar(map.MapLv);
    record.HeroLv = clampedSum(map.MapLv, kSurvivalLevelOffsets[k]);
    return CreateEnemyData(record, record.HeroStar);
}

// The arena's current opponent, fitted to the controlled hero's level and the arena's stars.
void BattleRoster::GetDataArenas() {
    enemyRecords.clear();
    const int n = state.defeatCount;
    if (!hasIndex(enemyNames, n) || !hasIndex(state.heroes, state.heroIndex)) return;
    const ArenaDifficulty* difficulty = &kArenaDifficulties.back();
    for (const ArenaDifficulty& d : kArenaDifficulties)
        if (arenaRecord.MapLv == d.name) difficulty = &d;
    int tier = 1;
    for (const TierFrom& step : difficulty->tiers)
        if (n >= step.firstOpponent) tier = step.tier;

    DataHero record;
    record.ID = n;
    record.HeroName = enemyNames[n];
    record.HeroStar = tier;
    const long long starLevels =
        difficulty->multiplier * (static_cast<long long>(tier) + arenaRecord.MapsStar);
    record.HeroLv = clampedSum(n, state.heroes[state.heroIndex]->GetHeroLv(), starLevels);
    enemyRecords.push_back(CreateEnemyData(record, tier));
}

void BattleRoster::GetDataBoss() {
    enemyRecords.clear();
    if (!traits().boss() || enemyNames.empty()) return;
    DataHero record;
    record.ID = 1;
    record.HeroName = enemyNames[0];
    record.HeroStar = kBossTier;
    record.HeroLv = kBossLevels[traits().bossIndex];
    enemyRecords.push_back(CreateEnemyData(record, kBossTier));
}

// Eight opponents of the band's pool, in one of five orders, each in a form drawn by the stars.
void BattleRoster::NameArena(int band) {
    const auto& pool = kArenaPools[std::clamp((band - 1) / 3, 0, 2)];
    const auto& order = kArenaOrders[eng::randomInt(0, static_cast<int>(kArenaOrders.size()) - 1)];
    const FormRange* forms = &kArenaForms.back();
    for (auto it = kArenaForms.rbegin(); it != kArenaForms.rend(); ++it)
        if (arenaRecord.MapsStar < it->belowStars) forms = &*it;
    for (int position : order) {
        char name[64];
        std::snprintf(name, sizeof name, kFormName, pool[position],
                      eng::randomInt(forms->lo, forms->hi));
        enemyNames.push_back(name);
    }
}

std::string BattleRoster::SetAIEnemy(int level, int slot, bool heroRule, int star) {
    if (heroRule) return level == 1 ? "Hard" : level == 2 || level == 3 ? "Extreme" : kBossAi;
    const long long gap = static_cast<long long>(level) - topHeroLevel;
    if (traits().free() || traits().boss()) {
        for (const AiByGap& row : kWideAi)
            if (gap <= row.maxGap) return row.name;
        return kBossAi;
    }
    const size_t column = star <= 2 ? 0 : star <= 4 ? 1 : 2;
    const bool lead = slot == AttackSlotFirst && state.roundNumber == kFinalRound;
    for (const AiRow& row : kNarrowAi) {
        if (gap > row.maxGap) continue;
        const AiPair& pair = row.byStar[column];
        return lead ? pair.leadInFinalRound : pair.usual;
    }
    return kBossAi;
}

int BattleRoster::SetMaxComboByLv(int level) {
    for (const auto& [maxLevel, combo] : kComboByLevel)
        if (level <= maxLevel) return combo;
    return kLongestCombo;
}

int BattleRoster::SetDefRate(int aiMode) {
    const bool listed = aiMode > AIModeBoss && aiMode < static_cast<int>(kDefRateByAi.size());
    return listed ? kDefRateByAi[aiMode] : aiMode + 2;
}
