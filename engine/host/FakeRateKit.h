// A rate prompt for tests and the scenario runner: logs init and show with the virtual time,
// and hands the listener the answers a test gives, in the next frame's queue phase, as the
// real kit's answers would arrive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/VirtualClock.h"
#include "engine/host/RateKit.h"

namespace eng {

class FakeRateKit : public RateKit {
  public:
    struct Call {
        std::string call;  // "init" or "show"
        bool force;        // show's argument; false for init
        Micros time;
    };

    // Makes a fresh FakeRateKit the shared kit and gives it back.
    static FakeRateKit& install();

    void init() override;
    void show(bool force) override;

    // Queued for the main thread; reaches whichever listener is set when it runs.
    void deliver(RateAnswer answer);

    const std::vector<Call>& log() const { return log_; }
    void clearLog() { log_.clear(); }

  private:
    std::vector<Call> log_;
};

}  // namespace eng
