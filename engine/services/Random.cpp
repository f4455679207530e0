/*
 * Serves whole and real random numbers from one shared generator state. A draw first asks
 * takeScripted for a prepared value and turns to next only when the script is empty; either way
 * the result goes into the log. The exception is randomInt with b below a, which returns at once
 * and touches neither script nor log.
 */
#include "engine/services/Random.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

namespace {
constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
// A game left running draws for as long as it runs: the log keeps only the latest draws, the
// older half going once it holds this many.
constexpr size_t kLogLimit = 4096;
}  // namespace

Random::State& Random::state() {
    static State s;
    return s;
}

void Random::seed(std::uint32_t n) {
    state().engine.seed(n);
    state().seeded = true;
}

void Random::script(const std::vector<double>& values) {
    state().script.insert(state().script.end(), values.begin(), values.end());
}

size_t Random::scriptedLeft() {
    return state().script.size();
}
const std::vector<Random::Draw>& Random::log() {
    return state().log;
}
void Random::clearLog() {
    state().log.clear();
}

void Random::reset() {
    State& s = state();
    s.seeded = false;
    s.script.clear();
    s.log.clear();
}

std::uint32_t Random::next() {
    State& s = state();
    if (!s.seeded) seed(std::random_device{}());
    return static_cast<std::uint32_t>(s.engine());
}

template <class Valid>
bool Random::takeScripted(const char* draw, Valid valid, double& value) {
    State& s = state();
    if (s.script.empty()) return false;
    value = s.script.front();
    // Popped before the check, so a refused value is gone and the next draw gets the one after it.
    s.script.pop_front();
    if (!valid(value))
        throw std::logic_error(std::string("scripted random value ") + std::to_string(value) +
                               " cannot come from " + draw);
    return true;
}

void Random::record(Kind kind, double a, double b, double value, bool scripted) {
    std::vector<Draw>& log = state().log;
    // Dropping 2048 entries at once moves the rest only once in 2048 draws, not at each one.
    if (log.size() >= kLogLimit) log.erase(log.begin(), log.begin() + kLogLimit / 2);
    log.push_back({kind, a, b, value, scripted});
}

int randomInt(int a, int b) {
    if (b < a) return a;
    double scripted;
    auto inRange = [&](double v) { return v >= a && v <= b && v == std::floor(v); };
    if (Random::takeScripted("randomInt", inRange, scripted)) {
        Random::record(Random::Kind::Int, a, b, scripted, true);
        return static_cast<int>(scripted);
    }
    // Rejecting the top remainder keeps every value equally likely.
    const std::uint64_t n = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
    // For a die, n = 6 and 2^32 % 6 = 4, so the top 4 of the 2^32 values are drawn again. The
    // 64-bit types are needed for the full int range, where n is 2^32 itself and nothing is
    // rejected.
    const std::uint64_t limit = kTwoTo32 - kTwoTo32 % n;
    std::uint64_t x;
    do {
        x = Random::next();
    } while (x >= limit);
    int result = static_cast<int>(a + static_cast<std::int64_t>(x % n));
    Random::record(Random::Kind::Int, a, b, result, false);
    return result;
}

double randomReal(double a, double b) {
    double scripted;
    // Reachable results run from a toward b, b itself excluded unless the range is empty.
    auto inRange = [&](double v) {
        return v == a || (v >= std::fmin(a, b) && v <= std::fmax(a, b) && v != b);
    };
    // With a = 5 and b = 2 the script may give 5 or 3.5, but not 2.
    if (Random::takeScripted("randomReal", inRange, scripted)) {
        Random::record(Random::Kind::Real, a, b, scripted, true);
        return scripted;
    }
    double u = static_cast<double>(Random::next()) * (1.0 / static_cast<double>(kTwoTo32));
    double result = a + (b - a) * u;
    Random::record(Random::Kind::Real, a, b, result, false);
    return result;
}

}  // namespace eng
