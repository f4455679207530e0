// The tables a battle reads, the player's team, and the background picture and enemy names of a
// battle, chosen by its mode when it is built.
#include <algorithm>
#include <array>
#include <string>

#include "DuLieu/DatabaseSession.h"
#include "KieuChoi/KieuChoi.h"
#include "common/GameSettings.h"
#include "common/NumberLimits.h"
#include "engine/services/Random.h"

namespace {

constexpr const char* kDefaultBackground = "img_nen1.jpg";
constexpr const char* kExtraMap = "Add";

// Story and free maps: the picture by the map's ID, fifteen maps to a band.
struct MapBand {
    int firstId, lastId;
    const char* picture;
};
constexpr std::array<MapBand, 11> kMapBands{{
    {1, 15, "img_nen1.jpg"},
    {16, 30, "img_nen2.jpg"},
    {31, 45, "img_nen3.jpg"},
    {46, 60, "img_nen4.jpg"},
    {61, 75, "img_nen5.jpg"},
    {76, 90, "img_nen2.jpg"},
    {91, 105, "img_nen6.jpg"},
    {106, 120, "img_nen3.jpg"},
    {121, 135, "img_nen1.jpg"},
    {136, 150, "img_nen4.jpg"},
    {151, 165, "img_nen2.jpg"},
}};

// A story roster takes the maps 8, 6, 4 and 2 rows back, then the current one; places before
// the first row are held by these leaders, for the rows -8, -6, -4 and -2.
constexpr std::array<int, 5> kStoryRowsBack{8, 6, 4, 2, 0};
constexpr std::array<const char*, 4> kLeadersBeforeFirstRow{"GuuB", "GuuB", "Yamka", "Kami"};
// Below this index the roster is a fixed pattern of even rows, without the extra-map rule.
constexpr int kFirstSlidingIndex = 8;

constexpr std::array<const char*, 7> kSurvivalPictures{
    "img_nen1.jpg", "img_nen2.jpg", "img_nen3.jpg", "img_nen4.jpg",
    "img_nen5.jpg", "img_nen2.jpg", "img_nen6.jpg"};

// Arena: by difficulty and star band, the picture, the opponents' band and the map index
// (-1 keeps the one already found).
struct ArenaCell {
    const char* picture;
    int band;
    int mapIndex;
};
struct ArenaRow {
    const char* difficulty;
    std::array<ArenaCell, 3> byStars;  // stars at most 1, 2 to 4, 5 or more
};
constexpr std::array<ArenaRow, 3> kArenaRows{{
    {"Normal", {{{"img_nen1.jpg", 1, -1}, {"img_nen2.jpg", 2, -1}, {"img_nen3.jpg", 3, 16}}}},
    {"Extreme", {{{"img_nen4.jpg", 4, 16}, {"img_nen2.jpg", 5, -1}, {"img_nen5.jpg", 6, 32}}}},
    {"Legend", {{{"img_nen1.jpg", 7, 40}, {"img_nen4.jpg", 8, -1}, {"img_nen6.jpg", 9, 56}}}},
}};

struct BossFight {
    const char* boss;
    const char* picture;
};
constexpr std::array<BossFight, 6> kBossFights{{
    {"PizeaF1", "img_nen2.jpg"},
    {"ZellF1", "img_nen3.jpg"},
    {"MojoEvil", "img_nen4.jpg"},
    {"Moros_H_S1", "img_nen5.jpg"},
    {"Gozone_H_S1", "img_nen6.jpg"},
    {"Done_H_S1", "img_nen1.jpg"},
}};

bool inside(const std::vector<DataMap>& rows, int index) {
    return index >= 0 && index < static_cast<int>(rows.size());
}

}  // namespace

void BattleRoster::readTables() {
    DatabaseSession db;
    if (!db) return;
    heroRecords = db->GetDataHero();
    mapRecords = db->GetDataMap();
    for (size_t i = 0; i < mapRecords.size(); ++i)
        if (mapRecords[i].ID == state.mapId) mapIndex = static_cast<int>(i);
    if (traits().twoHeroes()) {
        pairNames = db->GetData2Player();
    } else if (traits().mapSetting == MapSetting::Arena) {
        const int arenaId = GameSettings().get(kUserLastArenaMap);
        for (const DataArena& row : db->GetDataArena())
            if (row.ID == arenaId) arenaRecord = row;
    }
}

// A pair list that lacks a name (an unreadable database) contributes the names it has.
void BattleRoster::chooseTeam() {
    std::vector<std::string> wanted{state.lastHeroName};
    if (traits().twoHeroes())
        wanted.assign(pairNames.begin(), pairNames.begin() + std::min<size_t>(2, pairNames.size()));
    for (const std::string& name : wanted)
        for (const DataHero& row : heroRecords)
            if (row.HeroName == name) {
                teamRecords.push_back(row);
                topHeroLevel = std::max(topHeroLevel, row.HeroLv);
            }
}

std::string BattleRoster::chooseBackgroundAndRoster() {
    if (traits().story()) {
        storyRoster();
        return storyBackground();
    }
    if (traits().free()) {
        freeRoster();
        return storyBackground();
    }
    if (traits().survival()) return survivalBackground();
    if (traits().arena()) return arenaBackgroundAndRoster();
    if (traits().boss()) return bossBackgroundAndRoster();
    return kDefaultBackground;
}

std::string BattleRoster::storyBackground() const {
    for (const MapBand& band : kMapBands)
        if (state.mapId >= band.firstId && state.mapId <= band.lastId) return band.picture;
    return kDefaultBackground;
}

// Five enemies: those of four earlier maps, every second row back, then the current map's. A
// roster that would name a row outside the table is not taken.
void BattleRoster::storyRoster() {
    const int i = mapIndex;
    const bool sliding = i >= kFirstSlidingIndex;
    if (!sliding && i % 2 != 0) return;
    std::vector<std::string> names;
    for (int back : kStoryRowsBack) {
        int row = i - back;
        if (row < 0) {
            names.push_back(kLeadersBeforeFirstRow[(row + kFirstSlidingIndex) / 2]);
            continue;
        }
        if (!inside(mapRecords, row)) return;
        if (sliding && back > 0 && mapRecords[row].MapName == kExtraMap) ++row;
        if (!inside(mapRecords, row)) return;
        names.push_back(mapRecords[row].MapName);
    }
    enemyNames.insert(enemyNames.end(), names.begin(), names.end());
}

// One enemy, that of the map's row; an extra map fights the enemy of the row before it.
void BattleRoster::freeRoster() {
    state.roundNumber = 3;
    int row = clampedSum(state.mapId, -1);
    if (!inside(mapRecords, row)) return;
    if (mapRecords[row].MapName == kExtraMap) --row;
    if (!inside(mapRecords, row)) return;
    enemyNames.push_back(mapRecords[row].MapName);
}

std::string BattleRoster::survivalBackground() {
    mapIndex = 0;
    return kSurvivalPictures[eng::randomInt(0, static_cast<int>(kSurvivalPictures.size()) - 1)];
}

std::string BattleRoster::arenaBackgroundAndRoster() {
    const int stars = arenaRecord.MapsStar;
    const size_t column = stars <= 1 ? 0 : stars <= 4 ? 1 : 2;
    for (const ArenaRow& row : kArenaRows) {
        if (arenaRecord.MapLv != row.difficulty) continue;
        const ArenaCell& cell = row.byStars[column];
        NameArena(cell.band);
        if (cell.mapIndex >= 0) mapIndex = cell.mapIndex;
        return cell.picture;
    }
    return kDefaultBackground;
}

std::string BattleRoster::bossBackgroundAndRoster() {
    const BossFight& fight = kBossFights[traits().bossIndex];
    enemyNames.push_back(fight.boss);
    return fight.picture;
}
