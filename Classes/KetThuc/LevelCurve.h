// The battle's level curve and the level arithmetic the results share between the heroes'
// records and the reveal's bars, so that both end on the same level and share.
#pragma once

#include <string>

#include "common/LevelShare.h"

// The span of the next level from the span of the current one and the current level.
float battleLevelCurve(float span, int level);

// One level up the curve: the new span, the total it reaches and the next level. False, and
// nothing changed, when the step would not raise the total (a damaged record whose span does not
// grow, or a total too large to change): the climb ends there.
bool climbLevel(float& span, float& total, int& level);

// Climbs as long as the experience reaches the total (reaching it exactly is a level-up);
// gives the levels gained.
int climbLevels(float exp, float& span, float& total, int& level);

// The consolation experience of a lost map battle for a hero of that level on a map of that
// level that gives `mapExp`.
int consolationExp(int heroLevel, int mapLevel, int mapExp);
