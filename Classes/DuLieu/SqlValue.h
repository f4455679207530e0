// A value bound to a statement's "?" parameter, shared by DuLieu's bound statements and the
// prepared statement under them. Screens pass them to DuLieu::Execute with their statement.
#pragma once

#include <string_view>
#include <variant>

// A float is bound as its "%f" text: the column's real affinity then stores exactly what a
// six-decimal literal would (1.1f is stored as 1.1, not 1.10000002). One that six decimals would
// change is bound as the shortest text that reads back as itself, and one beyond the finite
// floats as the nearest finite one, so that nothing infinite or NaN is ever stored.
using SqlValue = std::variant<int, float, std::string_view>;
