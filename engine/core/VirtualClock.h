// The one clock of the engine: integer microseconds of virtual time, advanced only by the frame
// loop. Services that log or measure time (audio log, host log, wall clock) read it here.
#pragma once

#include <cstdint>

namespace eng {

using Micros = std::int64_t;

// Seconds to whole microseconds, rounded to nearest, as every duration is fixed at creation.
constexpr Micros toMicros(double seconds) {
    double us = seconds * 1e6;
    return static_cast<Micros>(us < 0 ? us - 0.5 : us + 0.5);
}

class VirtualClock {
  public:
    static Micros now() { return now_; }
    static void advance(Micros dt) { now_ += dt; }
    static void reset() { now_ = 0; }

  private:
    static inline Micros now_ = 0;
};

}  // namespace eng
