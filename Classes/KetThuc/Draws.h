// The draws and sums the results' reward rules share: a drop's hit, the type of a drop that the
// map leaves to chance, the random draw's rarity, and balances that never overflow.
#pragma once

#include <string>

// One draw of randomInt(0, bound) against the hit value; an empty range (bound below 0) is a
// miss and draws nothing.
bool drawHit(int bound, int hit);
// The map's drop type, or, for "Random", one of the six drawn as the random draw does.
std::string dropType(const std::string& mapType);
// One of the six item types, one chance in six each.
std::string drawItemType();
// "White", "Green", "Gold" or "Pink" with the odds 9, 12, 5 and 1 in 27.
std::string drawRarity();
// The balance with the amount added, clamped to the int range; an amount of 0 or less is ignored.
int addAmount(int balance, long long amount);
