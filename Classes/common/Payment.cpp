/*
 * Checks a balance against a price and subtracts it: 10 against 10 leaves 0, or none under
 * AboveThePrice.
 */
#include "common/Payment.h"

#include <algorithm>

#include "common/NumberLimits.h"

std::optional<int> balanceAfterPaying(int balance, long long price, Affordable rule) {
    const long long due = std::max(price, 0LL);
    const bool enough = rule == Affordable::AtThePrice ? balance >= due : balance > due;
    if (!enough) return std::nullopt;
    return clampToInt(balance - due);
}
