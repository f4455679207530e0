#include "engine/testing/ScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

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
        // A scripted random value that does not fit the draw taking it is thrown from inside a
        // frame; the frame cannot be finished, so the run ends there with that failure.
        try {
            command.spec->handler(run, command.args);
        } catch (const std::logic_error& error) {
            run.fail("scripted random values that fit the draws taking them", error.what());
            break;
        }
    }
    out << run.passed << " passed, " << run.failed << " failed\n";
    result.passed = run.passed;
    result.failed = run.failed;
    return result;
}

namespace {
ScenarioResult scriptError(std::ostream& out, const std::string& message) {
    out << "ERROR: " << message << "\n";
    ScenarioResult result;
    result.scriptError = true;
    return result;
}
}  // namespace

ScenarioResult runScenarioFile(const std::string& path, std::ostream& out, std::string* read) {
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return scriptError(out, "cannot read script " + path);
    // One byte past the limit tells a long file (or an endless device) from one that fits.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return scriptError(out, "cannot read script " + path);
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes)
        return scriptError(out, "script " + path + " is larger than " +
                                    std::to_string(kMaxScriptBytes) + " bytes");
    if (read) *read = text;
    return runScenario(text, out);
}

}  // namespace eng::testing
