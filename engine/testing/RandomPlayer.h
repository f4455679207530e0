// The random player: plays the running application for a span of virtual time with taps, drags,
// swipes, holds and now and then the back key on whatever takes a touch, from a generator of its
// own so that the application's random stream stays as it would be without it. After every step it
// runs the application's invariant check and watches that something on screen takes a touch; the
// first fault found is printed with the seed, the virtual time and the last inputs, and written
// as a scenario script that replays the run up to it. Used by `zorvik --monkey` and the
// endurance tests.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/VirtualClock.h"
#include "engine/testing/ScenarioRunner.h"

namespace eng {
class Scene;
}

namespace eng::testing {

struct TouchTarget;

struct RandomPlayerOptions {
    std::uint32_t seed = 0;
    double minutes = 1;
    // The zorvik flags that start a run as this one started, for the replay's "# args:" line.
    std::string replayArgs;
    // Where the replay of a fault is written; none when empty.
    std::string replayFile;
    // Whether the run is kept for a replay at all: its lines grow with the play, which a run that
    // watches its own heap leaves out.
    bool keepReplay = true;
    // The script run before the play began, which the replay runs first.
    std::string prelude;
    InvariantCheck check;
    // How long the screen may offer nothing to touch before the player counts as stuck.
    double stuckSeconds = 30;
    // Screens the player leaves as soon as they open (screens not built yet, that would only
    // hold it up), each by one of its scripts taken at random, or with none by the scripts'
    // open command to the screen its play began on. The replay runs the same lines.
    std::map<std::string, std::vector<std::string>> leaveScripts;
    // Targets pressed seldom, as SCREEN//NAME (a battle's pause button, that would end nearly
    // every fight within seconds): they may be chosen in one step of fifty where others are
    // offered too, and in one of two hundred where they are all a screen offers.
    std::set<std::string> seldom;
};

class RandomPlayer {
  public:
    explicit RandomPlayer(RandomPlayerOptions options);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Plays until the time is up (0) or a fault is found (1, after its report and replay).
    int play(std::ostream& out);
    // Called after every step, once its checks have passed.
    void onStep(std::function<void()> observer) { observer_ = std::move(observer); }

    // How often each screen was entered, and for how long in all, by class.
    struct Visits {
        int count = 0;
        Micros time = 0;
    };
    const std::map<std::string, Visits>& visits() const { return visits_; }
    void printVisits(std::ostream& out) const;
    // The inputs given so far.
    long inputCount() const { return inputCount_; }

    // The last inputs a fault report lists.
    static constexpr size_t kReportedInputs = 20;

  private:
    struct Input {
        Micros at;
        std::string what;
    };

    // Counts a screen newly entered and leaves it where asked; a leaving script's failure.
    std::optional<std::string> noteScene();
    std::optional<std::string> leaveScene(const std::vector<std::string>& scripts);
    void countSceneTime();
    void act(const std::vector<TouchTarget>& targets);
    const TouchTarget& pickTarget(const std::vector<TouchTarget>& targets);
    bool seldom(const TouchTarget& target) const;
    void tap(const TouchTarget& target);
    void hold(const TouchTarget& target);
    void drag(const TouchTarget& target);
    void swipe(const TouchTarget& target);
    void backKey();

    // A point of the target's area that it takes, in whole points where one is found.
    struct Point {
        float x, y;
    };
    Point pointOn(const TouchTarget& target);
    Point anywhere();
    void touch(const char* phase, Point p);
    void frames(int n);
    void addLine(std::string line);
    void beginInput(const std::string& what);

    int fail(const std::string& fault, const char* closingCheck);
    void report(const std::string& fault, const char* closingCheck);
    void writeReplay(const std::string& fault, const char* closingCheck) const;
    std::string replayText(const std::string& fault, const char* closingCheck, bool notes) const;
    static void reportFatalFault(const char* what);

    int uniform(int lo, int hi);
    double chance();

    RandomPlayerOptions options_;
    std::mt19937 generator_;
    std::ostream* out_ = nullptr;
    std::function<void()> observer_;

    // The run as script lines, frames merged, and the last inputs with their times for reports.
    std::vector<std::string> script_;
    int pendingFrames_ = 0;
    std::deque<Input> inputs_;
    long inputCount_ = 0;

    std::map<std::string, Visits> visits_;
    // How often each target was pressed, by screen and name path.
    std::map<std::string, int> pressed_;
    Micros sceneSince_ = 0;
    const Scene* scene_ = nullptr;
    std::string sceneClass_;
    std::string startClass_;
    Micros lastTouchable_ = 0;
    Micros end_ = 0;
};

}  // namespace eng::testing
