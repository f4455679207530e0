/*
 * Formats printf arguments into strings and turns text or doubles into numbers that saturate at
 * the type's limits. format() passes its arguments to vformat(), which formats a second time only
 * when its stack buffer was too small. The numeric locale set at start-up is the one state they
 * share.
 */
#include "engine/core/Format.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {

namespace {
// The game formats "%f" into SQL text, so the numeric locale must never follow the user's.
struct CLocaleGuard {
    // std::strtod reads the same category, so parseFloat() relies on this for its '.' too.
    CLocaleGuard() { std::setlocale(LC_NUMERIC, "C"); }
} cLocaleGuard;
}  // namespace

std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    // The first pass uses up the copy, which leaves args intact for the second.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 255 characters still fit, 256 need the second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

int parseInt(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    // Text beyond 64 bits yields the long long limits, which the clamps below bring into range:
    // "3000000000" gives 2147483647, and "12abc" gives 12.
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float parseFloat(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(v)) return 0.0f;
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested first because casting an out-of-range double to int is undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace eng
