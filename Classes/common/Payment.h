// Paying a price out of a balance of honors or gems: the one rule of every paying button (the
// shop, the inventory, hero development, hero selection, the boss and team-map entries, the
// home's sale). A price below 0, as only a damaged row can hold, costs nothing, so that a
// payment never raises a balance; the difference is taken wide, so that nothing wraps.
#pragma once

#include <optional>

// What the balance must reach for the price to be paid: the price itself, or more than it (the
// skill upgrades and the boss fights leave something over).
enum class Affordable { AtThePrice, AboveThePrice };

// The balance left once the price is paid; none when the balance cannot pay it.
std::optional<int> balanceAfterPaying(int balance, long long price,
                                      Affordable rule = Affordable::AtThePrice);
