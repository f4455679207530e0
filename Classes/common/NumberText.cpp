#include "common/NumberText.h"

#include "engine/core/Format.h"

namespace {

// One suffix band: amounts from `low` to `high` (both included) counted in `unit`s.
struct Band {
    float low;
    float high;
    int unit;
    const char* whole;
    const char* part;
};

// The bands in the order they are tried: an amount of exactly 10^9 is a thousand M.
constexpr Band kBands[] = {
    {1000.0f, 999999.0f, 1000, "%dK", "%0.2fK"},
    {1000000.0f, 1000000000.0f, 1000000, "%dM", "%0.2fM"},
    {1000000000.0f, 1000000000000.0f, 1000000000, "%dB", "%0.2fB"},
};

}  // namespace

std::string coverExp(float value) {
    if (value < 1000.0f) return eng::format("%d", eng::truncToInt(value));
    for (const Band& band : kBands) {
        if (!(value >= band.low && value <= band.high)) continue;  // not a number: no band
        const float units = value / static_cast<float>(band.unit);
        // Whole is tested on the amount cut to a whole number, which in a band stays below
        // 2^40, so the billions past the int range are tested like the others.
        if (static_cast<long long>(value) % band.unit == 0)
            return eng::format(band.whole, eng::truncToInt(units));
        return eng::format(band.part, static_cast<double>(units));
    }
    return "";
}
