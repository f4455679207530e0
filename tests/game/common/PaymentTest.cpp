// Paying a price: the two rules of what the balance must reach, a price below 0 that costs
// nothing, and prices and balances at the ends of their ranges.
#include <gtest/gtest.h>

#include <climits>

#include "common/Payment.h"

namespace {

TEST(Payment, APriceIsPaidOnlyWhenTheBalanceReachesItAndNeverRaisesTheBalance) {
    constexpr auto at = Affordable::AtThePrice;
    constexpr auto above = Affordable::AboveThePrice;
    const struct {
        const char* what;
        int balance;
        long long price;
        Affordable rule;
        std::optional<int> left;
    } cases[] = {
        {"enough", 600, 240, at, 360},
        {"exactly the price", 240, 240, at, 0},
        {"one short", 239, 240, at, std::nullopt},
        {"exactly the price where more is needed", 100, 100, above, std::nullopt},
        {"one more than the price", 101, 100, above, 1},
        {"a price below 0 costs nothing", 600, -100000, at, 600},
        {"nor where more is needed", 600, -5000, above, 600},
        {"a free price from an empty balance", 0, -1, at, 0},
        {"a balance below 0 pays nothing", -5, 0, at, std::nullopt},
        {"the largest price from the largest balance", INT_MAX, INT_MAX, at, 0},
        {"a price past the int range", INT_MAX, 1LL << 40, at, std::nullopt},
        {"the lowest price", INT_MAX, LLONG_MIN, at, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(balanceAfterPaying(c.balance, c.price, c.rule), c.left);
    }
}

}  // namespace
