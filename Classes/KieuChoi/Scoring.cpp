// Survival and arena scoring. For now no enemy is counted and no opponent follows another; the
// scores come with survival and arena scoring.
#include "KieuChoi/KieuChoi.h"

void BattleRounds::SurVivalCountExp(NhanVat*) {}

void BattleRounds::CheckPointArena() {}
