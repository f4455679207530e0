// The fighters of a battle. For now no hero or enemy is created and the start is not staged, so
// a built battle stays frozen; the rosters' records and the fighters come with the set-up.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::InitHero() {}

void KieuChoi::GetDataEnemy() {}

void KieuChoi::InitEnemy(int) {}

void KieuChoi::BeforGameStart() {}

// The arena's opponents for a difficulty band; none are drawn yet.
void KieuChoi::NameArena(int) {}
