// The zorvik command line: runs the game, or the engine demonstration, in a window, or headless
// on the virtual clock for a number of seconds, until stopped, through a scenario script whose
// result is the exit code, or played by the random player, optionally writing the last frame to a
// PNG. Bad arguments print the usage and exit 2.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "AppDelegate/AppDelegate.h"
#include "GameInvariants/GameInvariants.h"
#include "QuangCao/RewardCallbacks.h"
#include "ScreenRegistry/ScreenOpeners.h"
#include "engine/core/Format.h"
#include "engine/host/HostBridge.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/services/Diagnostics.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/RandomPlayer.h"
#include "engine/testing/ScenarioRunner.h"

#if ZQ_DESKTOP
#include "platform/desktop/capture/Offscreen.h"
#include "platform/desktop/window/GameWindow.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: zorvik --headless --data-dir DIR [--assets DIR] [--seed N]\n"
    "              [--clock \"YYYY-MM-DD HH:MM:SS\"] [--size WxH] [--script FILE] [--seconds S]\n"
    "              [--screenshot FILE] [--demo]\n"
    "       zorvik --headless --data-dir DIR [--seed N] [--clock ...] [--size WxH]\n"
    "              [--script FILE] [--leave SCREEN[,SCREEN...][=FILE]]...\n"
    "              [--seldom SCREEN//NAME[,...]] --monkey MINUTES\n"
    "              (the random player)\n"
    "       zorvik --data-dir DIR [--assets DIR] [--size WxH] [--seconds S] [--demo]\n"
    "              (in a window)\n"
    "       zorvik --help\n";

// The largest side --size accepts: what a screenshot or a window may sensibly hold.
constexpr long long kMaxSide = 8192;

// The usage with the limits of its values.
std::string usage() {
    return kUsage +
           eng::format("WxH is at most %lldx%lld; S is at most %.0f seconds.\n", kMaxSide, kMaxSide,
                       eng::testing::kMaxWaitSeconds) +
           eng::format("MINUTES is at most %.0f.\n", eng::testing::kMaxWaitSeconds / 60);
}

std::unique_ptr<eng::Application> createApplication() {
    return std::make_unique<AppDelegate>();
}

struct Options {
    eng::testing::HeadlessOptions engine;
    bool headless = false;
    bool demo = false;
    bool help = false;
    std::optional<std::string> script;
    std::optional<double> seconds;
    std::optional<std::string> screenshot;
    std::optional<double> monkeyMinutes;
    std::map<std::string, std::vector<std::string>> leaveScripts;
    std::set<std::string> seldom;
    // The --size text as given, for the random player's replay.
    std::string sizeText;
};

#if ZQ_DESKTOP
constexpr bool kCanDraw = true;

// The launched game in a window until it ends or the window is closed; with `seconds`, the
// window ends the game after that much game time.
int runWindow(const std::optional<double>& seconds) {
    eng::Director* director = eng::Director::getInstance();
    desktop::GameWindow window;
    std::string error;
    if (!window.open(director->viewName(), error)) {
        std::cerr << "zorvik: " << error << "\n";
        return 2;
    }
    const eng::Micros stopAt = seconds ? director->now() + eng::toMicros(*seconds)
                                       : std::numeric_limits<eng::Micros>::max();
    while (window.tick())
        if (director->now() >= stopAt) window.end();
    return 0;
}

// The last frame as a PNG, or a message.
int writeScreenshot(const std::string& file) {
    std::string error;
    if (desktop::writeScreenshot(file, error)) return 0;
    std::cerr << "zorvik: " << error << "\n";
    return 1;
}
#else
constexpr bool kCanDraw = false;
#endif

// Each option: its flag, whether a value follows, and what it sets (false: a bad value).
struct OptionSpec {
    const char* flag;
    bool takesValue;
    bool (*apply)(Options& options, const std::string& value);
};

bool parseWhole(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    if (text.size() > 18) return false;
    out = std::stoll(text);
    return out >= min && out <= max;
}

bool parseSize(const std::string& text, eng::Size& size) {
    const size_t x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !parseWhole(text.substr(0, x), 1, kMaxSide, w) ||
        !parseWhole(text.substr(x + 1), 1, kMaxSide, h))
        return false;
    size = eng::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && seconds >= 0 &&
           seconds <= eng::testing::kMaxWaitSeconds;
}

// "A,B" leaves A and B for the screen the play began on; "A=FILE" leaves A by that script, and
// several scripts for one screen are taken at random.
bool addLeave(Options& o, const std::string& value) {
    const size_t equals = value.find('=');
    std::string script;
    if (equals != std::string::npos) {
        std::ifstream file(value.substr(equals + 1), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (!file.is_open() || text.str().size() > eng::testing::kMaxScriptBytes) return false;
        script = text.str();
    }
    std::stringstream list(value.substr(0, equals));
    bool any = false;
    for (std::string name; std::getline(list, name, ',');) {
        if (name.empty()) continue;
        any = true;
        std::vector<std::string>& scripts = o.leaveScripts[name];
        if (!script.empty()) scripts.push_back(script);
    }
    return any;
}

// "A//b,C//d": the targets b of screen A and d of screen C are pressed seldom.
bool addSeldom(Options& o, const std::string& value) {
    std::stringstream list(value);
    bool any = false;
    for (std::string target; std::getline(list, target, ',');) {
        const size_t slashes = target.find("//");
        if (slashes == 0 || slashes == std::string::npos || slashes + 2 == target.size())
            return false;
        o.seldom.insert(target);
        any = true;
    }
    return any;
}

const OptionSpec kOptions[] = {
    {"--help", false,
     [](Options& o, const std::string&) {
         o.help = true;
         return true;
     }},
    {"--headless", false,
     [](Options& o, const std::string&) {
         o.headless = true;
         return true;
     }},
    {"--demo", false,
     [](Options& o, const std::string&) {
         o.demo = true;
         return true;
     }},
    {"--data-dir", true,
     [](Options& o, const std::string& v) {
         o.engine.dataDir = v;
         return !v.empty();
     }},
    {"--assets", true,
     [](Options& o, const std::string& v) {
         o.engine.assetRoots = {v};
         return !v.empty();
     }},
    {"--seed", true,
     [](Options& o, const std::string& v) {
         long long seed = 0;
         if (!parseWhole(v, 0, 0xFFFFFFFFLL, seed)) return false;
         o.engine.seed = static_cast<std::uint32_t>(seed);
         return true;
     }},
    {"--clock", true,
     [](Options& o, const std::string& v) {
         o.engine.clock = eng::parseLocalTime(v);
         return o.engine.clock.has_value();
     }},
    {"--size", true,
     [](Options& o, const std::string& v) {
         o.sizeText = v;
         return parseSize(v, o.engine.frameSize);
     }},
    {"--script", true,
     [](Options& o, const std::string& v) {
         o.script = v;
         return !v.empty();
     }},
    {"--seconds", true,
     [](Options& o, const std::string& v) {
         double s = 0;
         if (!parseSeconds(v, s)) return false;
         o.seconds = s;
         return true;
     }},
    {"--screenshot", true,
     [](Options& o, const std::string& v) {
         o.screenshot = v;
         return !v.empty();
     }},
    {"--monkey", true,
     [](Options& o, const std::string& v) {
         double s = 0;
         if (!parseSeconds(v, s) || s * 60 > eng::testing::kMaxWaitSeconds) return false;
         o.monkeyMinutes = s;
         return true;
     }},
    {"--leave", true, addLeave},
    {"--seldom", true, addSeldom},
};

// The options, or nothing after printing what is wrong.
std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    auto bad = [](const std::string& why) -> std::optional<Options> {
        std::cerr << "zorvik: " << why << "\n" << usage();
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : kOptions)
            if (flag == s.flag) spec = &s;
        if (!spec) return bad("unknown argument " + eng::testing::quotedWord(flag));
        std::string value;
        if (spec->takesValue) {
            if (i + 1 >= argc) return bad(flag + " needs a value");
            value = argv[++i];
        }
        if (!spec->apply(options, value))
            return bad("bad value " + eng::testing::quotedWord(value) + " for " + flag);
    }
    if (options.help) return options;
    if (options.engine.dataDir.empty()) return bad("--data-dir is required");
    if (options.screenshot && (!options.headless || (!options.script && !options.seconds)))
        return bad("--screenshot needs --headless and --script or --seconds");
    if (options.script && !options.headless) return bad("--script needs --headless");
    if (options.monkeyMinutes && !options.headless) return bad("--monkey needs --headless");
    if ((!options.leaveScripts.empty() || !options.seldom.empty()) && !options.monkeyMinutes)
        return bad("--leave and --seldom need --monkey");
    if (options.monkeyMinutes && (options.seconds || options.screenshot))
        return bad("--monkey goes without --seconds and --screenshot");
    if (options.screenshot && !kCanDraw)
        return bad("--screenshot needs the desktop front-end, which this build lacks");
    // The game keeps its settings in its database and opens the store at its launch.
    options.engine.ownSettingsStore = options.demo;
    return options;
}

// The real local time: the wall clock's start when none is given.
eng::LocalTime realLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// The local time as --clock takes it.
std::string clockText(const eng::LocalTime& t) {
    return eng::format("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

// The random player on the launched game, after the script when one is given; its replay of a
// fault goes in the data directory.
int runMonkey(const Options& options) {
    eng::testing::RandomPlayerOptions monkey;
    if (options.script) {
        const int exitCode =
            eng::testing::runScenarioFile(*options.script, std::cout, &monkey.prelude).exitCode();
        if (exitCode != 0) return exitCode;
    }
    monkey.seed = *options.engine.seed;
    monkey.minutes = *options.monkeyMinutes;
    monkey.replayArgs = "--seed " + std::to_string(monkey.seed) + " --clock \"" +
                        clockText(*options.engine.clock) + "\"";
    if (!options.sizeText.empty()) monkey.replayArgs += " --size " + options.sizeText;
    if (options.demo) monkey.replayArgs += " --demo";
    monkey.replayFile =
        options.engine.dataDir + "/monkey-seed-" + std::to_string(monkey.seed) + ".scn";
    monkey.check = gameInvariants;
    monkey.leaveScripts = options.leaveScripts;
    monkey.seldom = options.seldom;
    eng::testing::RandomPlayer player(monkey);
    const int exitCode = player.play(std::cout);
    if (exitCode != 0) return exitCode;
    std::cout << "random player: seed " << monkey.seed << ", " << monkey.minutes
              << " virtual minutes, " << player.inputCount() << " inputs, no fault found\n";
    player.printVisits(std::cout);
    return 0;
}

std::atomic<bool> stopRequested{false};

void requestStop(int) {
    stopRequested = true;
}

// Without --headless frames keep to real time; headless they run as fast as they can.
void runUntilStopped(eng::testing::Headless& engine, bool headless) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    const auto start = std::chrono::steady_clock::now();
    engine.runWhile([&] {
        if (!headless)
            std::this_thread::sleep_until(
                start + std::chrono::microseconds(eng::Director::getInstance()->now()));
        return !stopRequested;
    });
}

}  // namespace

int main(int argc, char** argv) {
    eng::Diagnostics::setSink(
        [](const std::string& line) { std::cerr << "zorvik: " << line << "\n"; });
    std::optional<Options> options = parseArguments(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::cout << usage();
        return 0;
    }
    if (!options->engine.clock) options->engine.clock = realLocalTime();
    // A random player's run can always be replayed: without a seed given it draws one.
    if (options->monkeyMinutes && !options->engine.seed)
        options->engine.seed = std::random_device{}();
#if ZQ_DESKTOP
    // Without a display SDL would run the window where no one sees it, until killed: stop before
    // the game starts.
    if (!options->headless && !desktop::GameWindow::hasDisplay()) {
        std::cerr << "zorvik: " << desktop::GameWindow::kNoDisplay << "\n";
        return 2;
    }
#endif

    // A script's open may bring a game screen even into the demonstration, and that screen
    // opens the next through the table.
    registerScreens();
    eng::testing::Headless engine(options->engine);
    std::string error;
    if (!engine.start(&error)) {
        std::cerr << "zorvik: " << error << "\n";
        return 2;
    }
    // A launch that fails has said why (a database it cannot use, say).
    if (!engine.launch(options->demo ? std::make_unique<eng::testing::DemoApplication>()
                                     : createApplication()))
        return 2;
    eng::testing::setCallbackNames(rewardCallbackNames());
    eng::testing::setScreens(screenOpeners());
    eng::testing::setInvariantCheck(gameInvariants);
#if ZQ_DESKTOP
    eng::testing::setScreenshotHandler(desktop::writeScreenshot);
    if (!options->headless) {
        // A player's window has no host services; the logging fake serves scripts only.
        eng::Host::reset();
        return runWindow(options->seconds);
    }
#endif

    if (options->monkeyMinutes) return runMonkey(*options);
    int exitCode = 0;
    if (options->script) {
        exitCode = eng::testing::runScenarioFile(*options->script, std::cout).exitCode();
        if (exitCode == 2) return exitCode;
    }
    if (options->seconds)
        engine.runSeconds(*options->seconds);
    else if (!options->script)
        runUntilStopped(engine, options->headless);
#if ZQ_DESKTOP
    if (options->screenshot) {
        const int shot = writeScreenshot(*options->screenshot);
        if (shot != 0 && exitCode == 0) exitCode = shot;
    }
#endif
    return exitCode;
}
