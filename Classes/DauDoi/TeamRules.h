// The team battle's rules that need no node: the level-gap class of its odds, its damage
// rounding, which side acts at each step of a round and which slot, the stars of a victory,
// the arena picture of a team map, row partners and a fighter's skill rows read safely. The
// battle's parts and the tests use them.
#pragma once

#include <cstddef>

#include "common/DataRecords.h"

class NhanVat;

namespace team_rules {

// Steps of one round; the call after the last changes the round.
inline constexpr unsigned kRoundSteps = 24;
// Ki levels (a fighter's Ki bar) that open the energy ball, the beam, and the big wave with the
// form buttons.
inline constexpr float kBallKi = 33;
inline constexpr float kBeamKi = 66;
inline constexpr float kFullKi = 100;

// 0 to 3 from the target's level minus the attacker's: up to 1, 2 to 5, 6 to 9, 10 and more.
int gapClass(int attackerLevel, int targetLevel);
// A damage value truncated toward zero, within the int range; a negative one becomes 1 (0 stays
// 0).
int damageOrOne(double value);
// Whether the enemy side acts at step n (0 to 23) of the round.
bool enemyActs(unsigned step, int round);
// The slot a turn of that side takes at count c (the step count after its increment), from the
// side's previous index; the enemy side of rounds 1 and 3 drifts by the number of enemies.
int nextTurnIndex(bool enemySide, int round, unsigned count, int previous, size_t enemies);
// Stars of a victory in the round, with the player's list as it stands (fallen included).
int victoryStars(int round, size_t playerFighters);
// The arena picture of a team map, in blocks of eight maps.
const char* arenaBackground(int teamMapId);
// The slot in the same row on the other line: 0 and 2, 1 and 3; any other slot is its own.
int rowPartner(int slot);
// Skill row `index` of the fighter; a missing row is locked and adds nothing.
DataSkill skillRowOf(const NhanVat& fighter, int index);

}  // namespace team_rules
