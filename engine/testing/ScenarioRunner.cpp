#include "engine/testing/ScenarioRunner.h"

#include <fstream>
#include <sstream>

#include "engine/testing/scenario/Commands.h"

namespace eng::testing {

ScenarioResult runScenario(const std::string& text, std::ostream& out) {
    ScenarioResult result;
    scenario::ParsedScript script = scenario::parseScript(text, scenario::commandTable());
    // The whole script is checked before anything runs, so a typo near the end costs no run.
    if (script.error) {
        out << "ERROR line " << script.error->line << ": " << script.error->message << "\n";
        result.scriptError = true;
        return result;
    }
    scenario::Run run(out);
    for (const scenario::Command& command : script.commands) {
        run.line = command.line;
        command.spec->handler(run, command.args);
    }
    out << run.passed << " passed, " << run.failed << " failed\n";
    result.passed = run.passed;
    result.failed = run.failed;
    return result;
}

ScenarioResult runScenarioFile(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << "ERROR: cannot read script " << path << "\n";
        ScenarioResult result;
        result.scriptError = true;
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScenario(text.str(), out);
}

}  // namespace eng::testing
