// The rows the nine tables receive when they are first created, written through DuLieu's row
// inserts. DuLieu's table builders and upgrade steps use them; so does the seeding benchmark.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/DataRecords.h"

class DuLieu;

// Each writes its rows in seed order, from the given 0-based row on where there is one, and stops
// at the first failure; true when every row went in.
bool insertSeedMaps(DuLieu& db, std::size_t fromRow);
bool insertSeedHeroes(DuLieu& db);
// The row the first launch writes for the hero of that name (ID left 1); none for another name.
std::optional<DataHero> firstLaunchHero(const std::string& name);
bool insertSeedItems(DuLieu& db);
bool insertSeedExps(DuLieu& db);
bool insertSeedSkills(DuLieu& db);
bool insertSeedArenas(DuLieu& db);
bool insertSeedTeam(DuLieu& db);
bool insertSeedMapTeams(DuLieu& db, std::size_t fromRow);
bool insertSeed2Player(DuLieu& db);

// Where the content of the upgrade 3 to 4 starts: story chapter X and team-map group X.
constexpr std::size_t kChapterXFirstRow = 135;
constexpr std::size_t kTeamGroupXFirstRow = 72;

struct TableSeed {
    const char* table;
    bool (*insertRows)(DuLieu& db);
};

// The nine tables in creation order, each with the writer of its rows.
extern const std::array<TableSeed, 9> kTableSeeds;
