// printf-style formatting into std::string and forgiving number parsing.
// Every screen builds its texts and SQL statements with these; numbers always use the C locale.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace eng {

// printf semantics, any length; "%f" always prints six decimals with a '.'.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* fmt, va_list args);

// Leading integer of the text, saturated to int32; 0 when there is none. Never throws.
int parseInt(const std::string& text);
// Leading decimal number of the text; 0 when there is none. Never throws.
float parseFloat(const std::string& text);
// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
int truncToInt(double value);

}  // namespace eng
