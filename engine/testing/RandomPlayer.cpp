#include "engine/testing/RandomPlayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ProcessWatch.h"
#include "engine/testing/TouchTargets.h"

namespace eng::testing {

namespace {

// What one step does, by its share of the steps that find something to touch.
constexpr double kBackKeyShare = 0.01;
constexpr double kDragShare = 0.12;
constexpr double kHoldShare = 0.08;
constexpr double kSwipeShare = 0.08;
// Frames between two steps, and the lengths of holds and drags in frames.
constexpr int kRestFrames[] = {2, 10};
constexpr int kHoldFrames[] = {10, 90};
constexpr int kDragFrames[] = {3, 20};
// How far a swipe goes along one axis, in points either way.
constexpr int kSwipeReach[] = {100, 500};
// How many screens in a row may be left before the leaving counts as going round in a circle.
constexpr int kMaxLeavesInARow = 8;
// The share of the steps on a screen with nothing to touch that still send the back key.
constexpr double kIdleBackKeyShare = 0.05;
// The share of the steps in which a target named to be pressed seldom may be chosen.
constexpr double kSeldomShare = 0.02;
// The share of the steps that press one when nothing else is offered (a battle's pause button
// while the fighters play out their moves): the others wait, about 20 s on average.
constexpr double kLoneSeldomShare = 0.005;

// The player a fatal fault's last word goes to: only one plays at a time.
RandomPlayer* activePlayer = nullptr;

// The player's own stream, apart from the application's generator even for the same seed.
std::mt19937 playerGenerator(std::uint32_t seed) {
    std::seed_seq sequence{seed, 0x6d6f6e6bu};
    return std::mt19937(sequence);
}

std::string seconds(Micros at) {
    return format("%.3f s", static_cast<double>(at) / 1e6);
}

std::string number(float value) {
    return format("%.9g", static_cast<double>(value));
}

}  // namespace

RandomPlayer::RandomPlayer(RandomPlayerOptions options)
    : options_(std::move(options)), generator_(playerGenerator(options_.seed)) {}

RandomPlayer::~RandomPlayer() {
    if (activePlayer == this) {
        activePlayer = nullptr;
        onFatalFault(nullptr);
    }
    Director::getInstance()->ignoreEnd(false);
}

int RandomPlayer::uniform(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(generator_);
}

double RandomPlayer::chance() {
    return std::uniform_real_distribution<double>(0, 1)(generator_);
}

int RandomPlayer::play(std::ostream& out) {
    out_ = &out;
    activePlayer = this;
    onFatalFault(reportFatalFault);
    Director* director = Director::getInstance();
    director->ignoreEnd(true);
    end_ = director->now() + toMicros(options_.minutes * 60);
    const Micros stuckAfter = toMicros(options_.stuckSeconds);
    lastTouchable_ = director->now();
    startClass_ = runningSceneClass();
    while (director->now() < end_ && !director->hasEnded()) {
        if (const std::optional<std::string> wrong = noteScene()) return fail(*wrong, nullptr);
        const std::vector<TouchTarget> targets = touchTargets(director->runningScene());
        if (!targets.empty()) lastTouchable_ = director->now();
        if (director->now() - lastTouchable_ >= stuckAfter)
            return fail("nothing on screen has taken a touch for " +
                            format("%g", options_.stuckSeconds) + " s in scene " + sceneClass_,
                        "expect touchable");
        act(targets);
        // A step that found something to touch counts as touchable to its end, so that a long
        // hold does not eat into the time the screen has.
        if (!targets.empty()) lastTouchable_ = director->now();
        if (options_.check)
            if (const std::optional<std::string> wrong = options_.check())
                return fail(*wrong, nullptr);
        if (observer_) observer_();
    }
    if (const std::optional<std::string> wrong = noteScene()) return fail(*wrong, nullptr);
    countSceneTime();
    return 0;
}

void RandomPlayer::countSceneTime() {
    const Micros now = Director::getInstance()->now();
    if (!sceneClass_.empty()) visits_[sceneClass_].time += now - sceneSince_;
    sceneSince_ = now;
}

// The screen a leaving script leads to is noted, and left in its turn where asked.
std::optional<std::string> RandomPlayer::noteScene() {
    for (int left = 0;; ++left) {
        const Scene* scene = Director::getInstance()->runningScene();
        const std::string name = runningSceneClass();
        countSceneTime();
        if (scene == scene_ && name == sceneClass_) return std::nullopt;
        scene_ = scene;
        sceneClass_ = name;
        lastTouchable_ = Director::getInstance()->now();
        if (!name.empty()) ++visits_[name].count;
        const auto leave = options_.leaveScripts.find(name);
        if (leave == options_.leaveScripts.end()) return std::nullopt;
        if (left == kMaxLeavesInARow)
            return "leaving screens goes round in a circle, at " + sceneClass_;
        if (auto wrong = leaveScene(leave->second)) return wrong;
    }
}

// Through the scripts' own commands, so that the replay does the same.
std::optional<std::string> RandomPlayer::leaveScene(const std::vector<std::string>& scripts) {
    const std::string text =
        scripts.empty()
            ? "open " + startClass_ + "\nframes 1\n"
            : scripts[static_cast<size_t>(uniform(0, static_cast<int>(scripts.size()) - 1))];
    beginInput("leave " + sceneClass_ + (scripts.empty() ? " for " + startClass_ : " by script"));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) addLine(line);
    std::ostringstream said;
    if (runScenario(text, said).exitCode() == 0) return std::nullopt;
    return "the script leaving " + sceneClass_ + " failed: " + said.str();
}

bool RandomPlayer::seldom(const TouchTarget& target) const {
    return options_.seldom.count(sceneClass_ + "//" + target.node->getName()) != 0;
}

void RandomPlayer::act(const std::vector<TouchTarget>& targets) {
    if (targets.empty()) {
        if (chance() < kIdleBackKeyShare) backKey();
        return frames(uniform(kRestFrames[0], kRestFrames[1]));
    }
    const bool onlySeldom = std::all_of(targets.begin(), targets.end(),
                                        [this](const TouchTarget& t) { return seldom(t); });
    if (onlySeldom && chance() >= kLoneSeldomShare)
        return frames(uniform(kRestFrames[0], kRestFrames[1]));
    const TouchTarget& target = pickTarget(targets);
    const double roll = chance();
    if (roll < kBackKeyShare)
        backKey();
    else if (roll < kBackKeyShare + kDragShare)
        drag(target);
    else if (roll < kBackKeyShare + kDragShare + kHoldShare)
        hold(target);
    else if (roll < kBackKeyShare + kDragShare + kHoldShare + kSwipeShare)
        swipe(target);
    else
        tap(target);
    frames(uniform(kRestFrames[0], kRestFrames[1]));
}

// Each target weighs less the more often it was pressed on this screen before, so that the play
// spreads over all a screen offers rather than going by its most common ways out. Those named to
// be pressed seldom are left out of most steps: they count only in a few steps of a hundred, and
// where they are all a screen offers, only the few steps that did not wait come here.
const TouchTarget& RandomPlayer::pickTarget(const std::vector<TouchTarget>& targets) {
    std::vector<double> weights;
    std::vector<int*> counts;
    std::vector<bool> rare;
    for (const TouchTarget& target : targets) {
        int& count = pressed_[sceneClass_ + "//" + namePath(target.node)];
        counts.push_back(&count);
        weights.push_back(1.0 / (1 + count));
        rare.push_back(seldom(target));
    }
    const bool onlyRare = std::find(rare.begin(), rare.end(), false) == rare.end();
    if (!onlyRare && std::find(rare.begin(), rare.end(), true) != rare.end() &&
        chance() >= kSeldomShare)
        for (size_t i = 0; i < weights.size(); ++i)
            if (rare[i]) weights[i] = 0;
    const size_t chosen =
        std::discrete_distribution<size_t>(weights.begin(), weights.end())(generator_);
    ++*counts[chosen];
    return targets[chosen];
}

RandomPlayer::Point RandomPlayer::pointOn(const TouchTarget& target) {
    const Rect& a = target.area;
    const float x = std::round(a.minX() + a.size.width * static_cast<float>(chance()));
    const float y = std::round(a.minY() + a.size.height * static_cast<float>(chance()));
    if (takesTouchAt(target, Vec2(x, y))) return {x, y};
    return {target.point.x, target.point.y};
}

RandomPlayer::Point RandomPlayer::anywhere() {
    const Director* director = Director::getInstance();
    const Vec2 o = director->visibleOrigin();
    const Size s = director->visibleSize();
    return {std::round(o.x + s.width * static_cast<float>(chance())),
            std::round(o.y + s.height * static_cast<float>(chance()))};
}

void RandomPlayer::tap(const TouchTarget& target) {
    const Point p = pointOn(target);
    beginInput("tap " + number(p.x) + " " + number(p.y) + " on " + namePath(target.node));
    touch("began", p);
    touch("ended", p);
}

void RandomPlayer::hold(const TouchTarget& target) {
    const Point p = pointOn(target);
    const int length = uniform(kHoldFrames[0], kHoldFrames[1]);
    beginInput("hold " + number(p.x) + " " + number(p.y) + " for " + std::to_string(length) +
               " frames on " + namePath(target.node));
    touch("began", p);
    frames(length);
    touch("ended", p);
}

// From a point of the target to anywhere on screen, one move a frame.
void RandomPlayer::drag(const TouchTarget& target) {
    const Point from = pointOn(target);
    const Point to = anywhere();
    const int steps = uniform(kDragFrames[0], kDragFrames[1]);
    beginInput("drag " + number(from.x) + " " + number(from.y) + " to " + number(to.x) + " " +
               number(to.y) + " in " + std::to_string(steps) + " frames from " +
               namePath(target.node));
    touch("began", from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touch("moved",
              {std::round(from.x + (to.x - from.x) * f), std::round(from.y + (to.y - from.y) * f)});
    }
    touch("ended", to);
}

// A flick: pressed and let go in the same frame, along one axis, as carousels and page views
// take a swipe.
void RandomPlayer::swipe(const TouchTarget& target) {
    const Point from = pointOn(target);
    const float reach =
        static_cast<float>(uniform(kSwipeReach[0], kSwipeReach[1]) * (chance() < 0.5 ? -1 : 1));
    const bool across = chance() < 0.7;
    const Point to{across ? from.x + reach : from.x, across ? from.y : from.y + reach};
    beginInput("swipe " + number(from.x) + " " + number(from.y) + " to " + number(to.x) + " " +
               number(to.y) + " from " + namePath(target.node));
    touch("began", from);
    touch("ended", to);
}

// The key reaches the scene in the next frame; one that asked the program to end was ignored,
// and stays out of the replay, which would end there.
void RandomPlayer::backKey() {
    Director* director = Director::getInstance();
    beginInput("back key");
    const int endsBefore = director->ignoredEnds();
    director->eventDispatcher().queueKey(KeyCode::Back);
    addLine("key back");
    const size_t keyLine = script_.size();
    frames(1);
    if (director->ignoredEnds() == endsBefore) return;
    inputs_.back().what += " (it asked the program to end: ignored)";
    if (keyLine > 0) script_[keyLine - 1] = "# key back: ignored, as it asked the program to end";
}

void RandomPlayer::touch(const char* phase, Point p) {
    const TouchPhase kind = std::string_view(phase) == "began"   ? TouchPhase::Began
                            : std::string_view(phase) == "moved" ? TouchPhase::Moved
                                                                 : TouchPhase::Ended;
    Director::getInstance()->eventDispatcher().queueTouch(kind, Vec2(p.x, p.y));
    addLine(std::string("touch ") + phase + " " + number(p.x) + " " + number(p.y));
}

// A script line after the frames that ran before it; none are kept without a replay.
void RandomPlayer::addLine(std::string line) {
    if (!options_.keepReplay) {
        pendingFrames_ = 0;
        return;
    }
    if (pendingFrames_ > 0) {
        script_.push_back("frames " + std::to_string(pendingFrames_));
        pendingFrames_ = 0;
    }
    script_.push_back(std::move(line));
}

// Never past the end of the play: a hold or drag under way then stops where it is. A frame counts
// before it runs, so that the replay of a fault that ends the process in it holds that frame.
void RandomPlayer::frames(int n) {
    Director* director = Director::getInstance();
    for (int i = 0; i < n && !director->hasEnded() && director->now() < end_; ++i) {
        ++pendingFrames_;
        director->stepFrame();
    }
}

void RandomPlayer::beginInput(const std::string& what) {
    const Micros at = Director::getInstance()->now();
    ++inputCount_;
    inputs_.push_back({at, what});
    if (inputs_.size() > kReportedInputs) inputs_.pop_front();
    addLine("# " + seconds(at) + ", " + sceneClass_ + ": " + what);
}

int RandomPlayer::fail(const std::string& fault, const char* closingCheck) {
    report(fault, closingCheck);
    return 1;
}

void RandomPlayer::report(const std::string& fault, const char* closingCheck) {
    countSceneTime();
    std::ostream& out = *out_;
    out << "random player: FAULT at " << seconds(Director::getInstance()->now())
        << " of virtual time, seed " << options_.seed << ", scene " << sceneClass_ << ": " << fault
        << "\n";
    out << "the last " << inputs_.size() << " inputs:\n";
    for (const Input& input : inputs_)
        out << "  " << seconds(input.at) << "  " << input.what << "\n";
    if (!options_.replayFile.empty()) {
        writeReplay(fault, closingCheck);
        out << "replay: " << options_.replayFile << "\n";
    }
    printVisits(out);
    out.flush();
}

// With a note before each input; without the notes when that makes a script too long for the
// runner, and with a warning in the report when even that is too long.
void RandomPlayer::writeReplay(const std::string& fault, const char* closingCheck) const {
    std::string replay = replayText(fault, closingCheck, true);
    if (replay.size() > kMaxScriptBytes) replay = replayText(fault, closingCheck, false);
    if (replay.size() > kMaxScriptBytes)
        *out_ << "the replay is longer than a script may be (" << kMaxScriptBytes
              << " bytes): run a shorter play to the same fault\n";
    std::ofstream(options_.replayFile, std::ios::binary | std::ios::trunc) << replay;
}

std::string RandomPlayer::replayText(const std::string& fault, const char* closingCheck,
                                     bool notes) const {
    std::ostringstream text;
    text << "# args: " << options_.replayArgs << "\n"
         << "# The random player's run of seed " << options_.seed << ", from an empty data "
         << "directory up to its fault at " << seconds(Director::getInstance()->now()) << ":\n"
         << "# " << fault << "\n";
    if (!options_.prelude.empty()) {
        text << "# What ran before the play:\n" << options_.prelude;
        if (options_.prelude.back() != '\n') text << "\n";
        text << "# The play:\n";
    }
    for (const std::string& line : script_)
        if (notes || line.front() != '#') text << line << "\n";
    if (pendingFrames_ > 0) text << "frames " << pendingFrames_ << "\n";
    if (options_.check) text << "expect invariants\n";
    if (closingCheck) text << closingCheck << "\n";
    return text.str();
}

void RandomPlayer::reportFatalFault(const char* what) {
    if (activePlayer) activePlayer->report(std::string("the process ends on ") + what, nullptr);
}

void RandomPlayer::printVisits(std::ostream& out) const {
    out << "screens visited (times entered, virtual time in them):\n";
    for (const auto& [name, visits] : visits_)
        out << "  " << name << " " << visits.count << " (" << seconds(visits.time) << ")\n";
}

}  // namespace eng::testing
