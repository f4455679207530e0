// The scenario runner: plays a plain-text script of waits, taps, store edits and checks against
// the live engine, printing each failed check and a closing "N passed, M failed" line.
// Used by the zorvik command line (--script) and by tests.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {
class Scene;
}  // namespace eng

namespace eng::testing {

// The longest `wait` a script (or --seconds on the command line) may ask for: far inside the
// virtual clock's range, and still a run that ends.
constexpr double kMaxWaitSeconds = 1000000;
// The largest script file read; anything longer is not a script.
constexpr size_t kMaxScriptBytes = 1 << 20;

struct ScenarioResult {
    int passed = 0;
    int failed = 0;
    bool scriptError = false;  // unknown command, bad arguments or path syntax: nothing ran

    // 0 when every check passed, 1 when one failed, 2 for a script error.
    int exitCode() const { return scriptError ? 2 : failed > 0 ? 1 : 0; }
};

// Writes a picture of the running scene to `file`; false, with the reason, when it cannot. The
// desktop front-end registers one for the `screenshot` command: the engine itself draws nothing.
using ScreenshotHandler = std::function<bool(const std::string& file, std::string& error)>;
void setScreenshotHandler(ScreenshotHandler handler);

// The names the `callback` command accepts: the host's native callbacks, as the application
// that runs the scripts hands them over. None are accepted before.
void setCallbackNames(std::vector<std::string> names);

// A screen the `open` command puts in place of the running scene, by its class name: through a
// factory without argument, or through one that takes the command's true or false.
struct ScreenOpener {
    std::string name;
    std::function<Scene*()> open;
    std::function<Scene*(bool flag)> openWithFlag;
};
// The screens `open` accepts, as the application that runs the scripts hands them over.
void setScreens(std::vector<ScreenOpener> screens);

// What must hold of the application's saved state at every moment: the first thing found wrong,
// or none. The random player runs it after every step of its play.
using InvariantCheck = std::function<std::optional<std::string>()>;
// The check `expect invariants` runs, as the application that runs the scripts hands it over;
// before, that command finds nothing to check and fails.
void setInvariantCheck(InvariantCheck check);

// Runs the script text on whatever the engine is running now.
ScenarioResult runScenario(const std::string& text, std::ostream& out);
// The same for a script file; a file that cannot be read (a directory, say) or is larger than
// kMaxScriptBytes is a script error. `text`, when given, receives what was read.
ScenarioResult runScenarioFile(const std::string& path, std::ostream& out,
                               std::string* text = nullptr);

}  // namespace eng::testing
