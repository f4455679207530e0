// Numbers brought within what their fields hold. A damaged or hand-edited db.db may hold any
// number in any column: the record readers and the binding of written values clamp with these,
// and the rules that add or multiply stored numbers take their sums wide and clamp them here.
#pragma once

#include <concepts>
#include <limits>
#include <utility>

// The int nearest to n: a sum or product of ints taken in 64 bits comes back within the range.
constexpr int clampToInt(std::integral auto n) {
    if (std::cmp_less(n, std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (std::cmp_greater(n, std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

// The sum of the terms taken in 64 bits, within the int range: clampedSum(level, bonus). A term
// that is a product of ints is made wide first: clampedSum(honors, levelUps * 100LL).
constexpr int clampedSum(std::integral auto... terms) {
    return clampToInt((0LL + ... + static_cast<long long>(terms)));
}

// The finite float nearest to x; NaN gives 0.
constexpr float clampToFloat(double x) {
    constexpr double most = std::numeric_limits<float>::max();
    if (!(x == x)) return 0;
    return static_cast<float>(x > most ? most : x < -most ? -most : x);
}
