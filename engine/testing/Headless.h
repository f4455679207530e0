// A headless engine run, shared by the zorvik command line and tests: a fresh world with its
// writable directory and settings store, seed, wall clock, frame size and a scriptable host,
// then the application's launch and its frames on the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/services/WallClock.h"

namespace eng {
class Application;
class FakeHost;
}  // namespace eng

namespace eng::testing {

struct HeadlessOptions {
    std::string dataDir;  // the writable directory; created when missing
    std::vector<std::string> assetRoots;
    std::optional<std::uint32_t> seed;  // else the generator seeds itself from the device
    std::optional<LocalTime> clock;     // the wall clock at start; it then follows virtual time
    Size frameSize{1334, 768};
    // Whether start() opens a settings store of its own in the data directory; an application
    // that keeps its settings in a file of its own opens the store at its launch instead.
    bool ownSettingsStore = true;
};

class Headless {
  public:
    explicit Headless(HeadlessOptions options);
    // Leaves the running scene and destroys the application, the host and the open store.
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // Resets the engine world and configures it; false, with the reason, when the data
    // directory cannot be made or the settings store it opens cannot be.
    bool start(std::string* error = nullptr);
    // Installs the application and finishes its launch, then runs the first frame so that the
    // launch scene is on screen. Gives the launch's answer.
    bool launch(std::unique_ptr<Application> app);

    // Exactly that much virtual time, in regular frames and a shorter last one.
    void runSeconds(double seconds);
    // Frames one after another while keepGoing() says so and the application has not ended.
    void runWhile(const std::function<bool()>& keepGoing);

    // The host every call of the run goes to.
    FakeHost& host() { return *host_; }

  private:
    void shutdown();

    HeadlessOptions options_;
    FakeHost* host_ = nullptr;
    bool started_ = false;
};

}  // namespace eng::testing
