/*
 * Turns hero statistics into display text; statAddText puts a plus sign before statText's result.
 */
#include "NhanVatLoad/Stats.h"

#include "engine/core/Format.h"

std::string statText(int stat, float value) {
    return stat == kCrit ? eng::format("%0.2f", value) : eng::format("%d", eng::truncToInt(value));
}

std::string statAddText(int stat, float value) {
    return std::string("+").append(statText(stat, value));
}
