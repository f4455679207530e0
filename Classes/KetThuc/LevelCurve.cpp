#include "KetThuc/LevelCurve.h"

#include <iterator>
#include <limits>

namespace {

// The step per level within each band of ten, from levels 2 to 10 up to 142 to 150.
constexpr int kBandSteps[] = {50,  70,  100, 150,  200,  250,  300, 400,
                              500, 650, 800, 1000, 1200, 1450, 1700};
// The span every band of ten starts from, at levels 1, 11, 21 ... 151.
constexpr float kBandStartSpan = 100;
// From this level on the span grows by a tenth more than itself at every level.
constexpr int kGrowingFrom = 152;

}  // namespace

float battleLevelCurve(float span, int level) {
    if (level >= kGrowingFrom) return static_cast<float>(span * 1.1 + span);
    if (level <= 1 || (level - 1) % 10 == 0) return kBandStartSpan;
    const int step = kBandSteps[(level - 2) / 10];
    return span + static_cast<float>(step * level);
}

bool climbLevel(float& span, float& total, int& level) {
    if (level == std::numeric_limits<int>::max()) return false;
    const float next = battleLevelCurve(span, level);
    const float raised = total + next;
    if (!(raised > total)) return false;
    span = next;
    total = raised;
    ++level;
    return true;
}

int climbLevels(float exp, float& span, float& total, int& level) {
    const int before = level;
    while (exp >= total && climbLevel(span, total, level)) {
    }
    return level - before;
}

// A hero of at least two thirds of the map's level gets a third; one from a quarter to half of
// it a fifth; any other (below a quarter, or between half and two thirds) a tenth.
int consolationExp(int heroLevel, int mapLevel, int mapExp) {
    const long long h = heroLevel;
    const long long l = mapLevel;
    if (h >= (2 * l) / 3) return mapExp / 3;
    if (l / 4 <= h && h <= l / 2) return mapExp / 5;
    return mapExp / 10;
}
