// The damaged-store sweep: every number column of every table, and every setting that names a
// row, in turn set to 2^31-1 and to -2^31 in a long-time player's data, then each screen that
// reads it entered and played for a virtual minute by the random player under the sanitizers.
// Nothing may wrap, overflow or abort, no balance falls below 0, and what is written back stays
// a sound file of finite numbers. One test case per column or setting, so that CTest runs them
// side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "GameInvariants/GameInvariants.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "common/RecordColumns.h"
#include "engine/runtime/Director.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/RandomPlayer.h"
#include "tests/game/Endurance/PlayedGame.h"

namespace game::test {
namespace {

constexpr double kMinutes = 1;
constexpr std::uint32_t kSeed = 5;

// A screen entered as its callers enter it: the mode and result they leave in the settings.
struct Entry {
    const char* what;
    const char* screen;
    int mode = ModeNone;
    int winStar = 0;
    // The hero the screen shows first, by the choice it was left on.
    const char* lastHero = "Zivir";
};
constexpr Entry kHome{"home", "TrangChu"};
// On a locked hero, whose unlock it previews.
constexpr Entry kHeroSelection{"hero selection", "ChonNhanVat", ModeStorySolo, 0, "Doku"};
constexpr Entry kStoryMaps{"story maps", "CotTruyen", ModeStorySolo};
constexpr Entry kFreeMaps{"free maps", "DauThuong", ModeFree};
constexpr Entry kBosses{"bosses", "DauTrum", ModeBoss1};
constexpr Entry kArenas{"arenas", "DauTruong", ModeArena};
constexpr Entry kDevelopment{"hero development", "NhanVatLoad"};
constexpr Entry kInventory{"inventory", "HomDo"};
constexpr Entry kShop{"shop", "CuaHang"};
constexpr Entry kTeamMaps{"team maps", "DauDoiLoad", ModeTeam};
constexpr Entry kStoryBattle{"story battle", "KieuChoi", ModeStorySolo};
constexpr Entry kFreeBattle{"free battle", "KieuChoi", ModeFree};
constexpr Entry kSurvival{"survival battle", "KieuChoi", ModeSurvival};
constexpr Entry kArenaBattle{"arena battle", "KieuChoi", ModeArena};
constexpr Entry kTeamBattle{"team battle", "DauDoi", ModeTeam};
constexpr Entry kStoryResults{"story results", "KetThuc", ModeStorySolo, 3};
constexpr Entry kFreeResults{"free results", "KetThuc", ModeFree, 3};
constexpr Entry kSurvivalResults{"survival results", "KetThuc", ModeSurvival, 250};
constexpr Entry kArenaResults{"arena results", "KetThuc", ModeArena, 7};
constexpr Entry kTeamResults{"team results", "KetThuc", ModeTeam, 3};

// The screens each table matters to: those that read it, and the battles and results that
// fight with it or write it back.
template <class Record>
struct Readers;
template <>
struct Readers<DataMap> {
    static constexpr Entry entries[] = {kHome,       kHeroSelection, kStoryMaps,
                                        kFreeMaps,   kBosses,        kStoryBattle,
                                        kFreeBattle, kSurvival,      kStoryResults};
};
template <>
struct Readers<DataHero> {
    static constexpr Entry entries[] = {kHome,        kHeroSelection, kDevelopment,  kStoryBattle,
                                        kArenaBattle, kTeamBattle,    kStoryResults, kArenaResults};
};
template <>
struct Readers<DataItem> {
    static constexpr Entry entries[] = {kDevelopment, kInventory, kShop};
};
template <>
struct Readers<DataExp> {
    static constexpr Entry entries[] = {kHome, kDevelopment, kShop};
};
template <>
struct Readers<DataSkill> {
    static constexpr Entry entries[] = {kDevelopment, kStoryBattle, kStoryResults};
};
template <>
struct Readers<DataArena> {
    static constexpr Entry entries[] = {kArenas, kArenaBattle, kArenaResults};
};
template <>
struct Readers<DataMapTeam> {
    static constexpr Entry entries[] = {kTeamMaps, kTeamBattle, kTeamResults};
};

// Columns that fewer screens read than their table: a map's rewards are shown on the map
// screens and paid by the results; a hero's worn items are shown and worn in hero development
// and hero selection and counted in a battle; the growth and the experience totals preview and
// climb levels there and in the results.
struct ColumnGroup {
    const char* table;
    std::vector<std::string_view> columns;
    std::vector<Entry> entries;
};
const ColumnGroup kColumnGroups[] = {
    {"DataMap",
     {"MoneyDrop", "ItemDropLv", "MapExp", "Quest"},
     {kStoryMaps, kFreeMaps, kStoryResults, kFreeResults}},
    {"DataHero",
     {"GloveID", "ArmorID", "BootID", "VisorID", "EarringID", "KiMeterID"},
     {kHeroSelection, kDevelopment, kStoryBattle}},
    {"DataHero",
     {"AtkGrow", "DefGrow", "HpGrow", "KiGrow", "CritGrow", "HeroUpExp", "HeroTotalExp"},
     {kHeroSelection, kDevelopment, kStoryResults, kArenaResults}},
};

// The settings that name a row of a table, handed from the map screens to the battles and the
// results, at the same limits.
const struct {
    const SettingKey<int>* key;
    std::vector<Entry> entries;
} kRowSettings[] = {
    {&kUserLastStoryMap, {kStoryMaps, kStoryBattle, kStoryResults}},
    {&kUserLastFreeMap, {kFreeMaps, kFreeBattle, kFreeResults}},
    {&kUserLastArenaMap, {kArenas, kArenaBattle, kArenaResults}},
    {&kUserLastTeamMap, {kTeamMaps, kTeamBattle, kTeamResults}},
};

// One number column of one table, or one setting, and the screens entered on it.
struct Damage {
    std::string name;
    std::string statement;  // with "LIMIT" in place of the number; none for a setting
    const SettingKey<int>* setting;
    std::vector<Entry> entries;
};

void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.name;
}

// Every row's value of the column; only the first row's ID, which must stay unique.
std::string damageStatement(const std::string& table, std::string_view column) {
    std::string set = "UPDATE " + table + " SET " + std::string(column) + " = LIMIT";
    if (column != "ID") return set;
    return set + " WHERE ID = (SELECT MIN(ID) FROM " + table + ")";
}

template <class Record>
void addColumns(std::vector<Damage>& damages) {
    const std::string table = RecordTable<Record>::table;
    for (const Column<Record>& c : RecordTable<Record>::columns) {
        if (std::holds_alternative<std::string Record::*>(c.field)) continue;
        std::vector<Entry> entries(std::begin(Readers<Record>::entries),
                                   std::end(Readers<Record>::entries));
        for (const ColumnGroup& group : kColumnGroups)
            if (group.table == table && std::ranges::count(group.columns, c.name) > 0)
                entries = group.entries;
        damages.push_back({table + "_" + c.name, damageStatement(table, c.name), nullptr, entries});
    }
}

std::vector<Damage> everyDamage() {
    std::vector<Damage> damages;
    addColumns<DataMap>(damages);
    addColumns<DataHero>(damages);
    addColumns<DataItem>(damages);
    addColumns<DataExp>(damages);
    addColumns<DataSkill>(damages);
    addColumns<DataArena>(damages);
    addColumns<DataMapTeam>(damages);
    for (const auto& s : kRowSettings) damages.push_back({s.key->name, "", s.key, s.entries});
    return damages;
}

// A long-time player: four heroes open and in the pair and the team, the first at level 12,
// the first team maps open, honors and gems for many purchases.
constexpr const char* kLongTimePlayer[] = {
    "UPDATE DataHero SET Unlock = 'No' WHERE HeroName IN ('Zivir', 'Kunks', 'Kardoc', 'Zeveta')",
    "UPDATE DataHero SET HeroLv = 12 WHERE HeroName = 'Zivir'",
    "UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', Hero3Name = 'Kardoc', "
    "Hero4Name = 'Zeveta'",
    "UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'",
    "UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID <= 4",
};

bool execute(const std::string& statement) {
    DatabaseSession db;
    return db && db->Execute(statement);
}

eng::Scene* create(const char* screen) {
    for (const ScreenFactory& f : screenFactories())
        if (std::string_view(f.name) == screen) return f.create();
    return nullptr;
}

// What a damaged store must keep: a sound file of finite numbers, and no balance below 0. A
// damaged row's number may pass on into the settings that name a map, as it stood.
std::optional<std::string> damagedStoreInvariants() {
    const GameSettings settings;
    for (const SettingKey<int>* balance : {&kUserHonors, &kUserGems})
        if (settings.get(*balance) < 0)
            return std::string(balance->name) + " is " + std::to_string(settings.get(*balance));
    return storedValueInvariants();
}

class DamagedStoreSweep : public ::testing::TestWithParam<Damage> {
  protected:
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A fresh game damaged as given, the screen entered and played; the player's report.
    void play(const Entry& entry, int limit) {
        SCOPED_TRACE(std::string(entry.what) + " at " + std::to_string(limit));
        const auto dir = root_ / std::to_string(runs_++);
        PlayedGame game(dir, kSeed);
        ASSERT_TRUE(game.atHome());
        for (const char* statement : kLongTimePlayer) ASSERT_TRUE(execute(statement));
        const Damage& damage = GetParam();
        const GameSettings settings;
        if (damage.setting) {
            settings.set(*damage.setting, limit);
        } else {
            std::string statement = damage.statement;
            statement.replace(statement.find("LIMIT"), 5, std::to_string(limit));
            ASSERT_TRUE(execute(statement));
        }
        settings.set(kUserHonors, 60000);
        settings.set(kUserGems, 1000);
        settings.set(kUserModeGame, entry.mode);
        settings.set(kUserWinStar, entry.winStar);
        settings.set(kUserLastHero, entry.lastHero);
        eng::Director::getInstance()->replaceScene(create(entry.screen));
        eng::testing::RandomPlayerOptions options = game.playerOptions(kMinutes);
        options.check = damagedStoreInvariants;
        options.seldom.insert(
            {"DauDoiLoad//closeButton", "KieuChoi//homeButton", "DauDoi//homeButton"});
        eng::testing::RandomPlayer player(options);
        std::ostringstream out;
        EXPECT_EQ(player.play(out), 0) << out.str();
    }

    const std::filesystem::path root_ =
        std::filesystem::temp_directory_path() /
        ("zq-sweep-" + std::to_string(::getpid()) + "-" + GetParam().name);
    int runs_ = 0;
};

TEST_P(DamagedStoreSweep, EveryScreenThatReadsItPlaysOnAtBothLimits) {
    for (int limit : {INT_MAX, INT_MIN})
        for (const Entry& entry : GetParam().entries) play(entry, limit);
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreSweep, ::testing::ValuesIn(everyDamage()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace game::test
