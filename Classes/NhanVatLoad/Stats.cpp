#include "NhanVatLoad/Stats.h"

#include "engine/core/Format.h"

std::string statText(int stat, float value) {
    return stat == kCrit ? eng::format("%0.2f", value) : eng::format("%d", eng::truncToInt(value));
}

std::string statAddText(int stat, float value) {
    return "+" + statText(stat, value);
}

float expPercent(float exp, float total, float span) {
    if (!(span > 0)) return 0;
    return (exp - (total - span)) / span * 100;
}

std::string percentText(float percent) {
    return eng::format("%0.0f%s", percent, "%");
}
