// The game's one random generator (a shared std::mt19937) and the two draws it is read by.
// The draws use fixed algorithms so a seed gives the same numbers on every standard library;
// tests seed it, script its results and read the log of the latest draws.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace eng {

// Uniform in [a, b]; b < a gives a without drawing.
int randomInt(int a, int b);
// a + (b − a)·u with u in [0, 1) from one draw: may equal a, never reaches b.
double randomReal(double a, double b);

class Random {
  public:
    enum class Kind { Int, Real };
    struct Draw {
        Kind kind;
        double a, b;
        double value;
        bool scripted;
    };

    static void seed(std::uint32_t n);
    // Values the next draws return instead of drawing, in order; a value outside the range of
    // the draw that takes it (or not whole, for randomInt) throws std::logic_error.
    static void script(const std::vector<double>& values);
    static size_t scriptedLeft();
    static const std::vector<Draw>& log();
    static void clearLog();
    // Unseeded again (the next draw seeds from the random device), no script, empty log.
    static void reset();

  private:
    friend int randomInt(int a, int b);
    friend double randomReal(double a, double b);

    struct State {
        std::mt19937 engine;
        bool seeded = false;
        std::deque<double> script;
        std::vector<Draw> log;
    };
    static State& state();
    // The generator's next 32 bits, seeding it from the random device on first use.
    static std::uint32_t next();
    // Pops the scripted value for this draw, if any; throws when `valid` rejects it.
    template <class Valid>
    static bool takeScripted(const char* draw, Valid valid, double& value);
    static void record(Kind kind, double a, double b, double value, bool scripted);
};

}  // namespace eng
