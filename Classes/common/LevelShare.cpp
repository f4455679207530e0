/*
 * Works out hero progress figures from plain numbers and rows, keeping no state.
 */
#include "common/LevelShare.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

float levelShare(float exp, float span, float total) {
    // Negated so that a span that is not a number also gives 0.
    if (!(span > 0)) return 0;
    // With exp 130, span 50 and total 150 the level starts at 100, so the share is 30 / 50 x 100 =
    // 60.
    const float share = (exp - (total - span)) / span * 100;
    return std::isnan(share) ? 0 : share;
}

std::string percentText(float share) {
    return eng::format("%0.0f%s", static_cast<double>(share), "%");
}

int highestLevel(const std::vector<DataHero>& heroes) {
    int highest = 0;
    for (const DataHero& hero : heroes) highest = std::max(highest, hero.HeroLv);
    return highest;
}
