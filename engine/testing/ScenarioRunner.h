// The scenario runner: plays a plain-text script of waits, taps, store edits and checks against
// the live engine, printing each failed check and a closing "N passed, M failed" line.
// Used by the zorvik command line (--script) and by tests.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace eng::testing {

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

// Runs the script text on whatever the engine is running now.
ScenarioResult runScenario(const std::string& text, std::ostream& out);
// The same for a script file; an unreadable file is a script error.
ScenarioResult runScenarioFile(const std::string& path, std::ostream& out);

}  // namespace eng::testing
