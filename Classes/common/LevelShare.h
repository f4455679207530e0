// The share of a hero's current level already earned and its percentage text, as the hero
// panels of the results and of hero development show them on their experience bars; and the
// highest level of the heroes, which the home, the shop and hero selection scale rewards,
// prices and unlocks by.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"

// (exp - (total - span)) / span x 100 in single precision: the share of the current level
// already earned, in percent; 0 for a span of 0 or less and for records that give no number.
float levelShare(float exp, float span, float total);
// "%0.0f%s" of the share and "%": "38%" for a share of 37.6.
std::string percentText(float share);
// The highest HeroLv of the rows; 0 without a row.
int highestLevel(const std::vector<DataHero>& heroes);
