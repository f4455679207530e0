// The `screenshot FILE` command: hands the file to the front-end's registered handler. A build
// or run without one cannot take the picture, which counts as a failure.
#include "engine/testing/NodeInfo.h"
#include "engine/testing/ScenarioRunner.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing {

namespace {
ScreenshotHandler& handler() {
    static ScreenshotHandler h;
    return h;
}
}  // namespace

void setScreenshotHandler(ScreenshotHandler h) {
    handler() = std::move(h);
}

namespace scenario {

void runScreenshot(Run& run, const std::vector<Argument>& args) {
    const std::string& file = args[0].text;
    std::string error = "no drawing front-end in this run";
    if (handler() && handler()(file, error)) return;
    run.fail("a screenshot in " + quoted(file), error);
}

}  // namespace scenario
}  // namespace eng::testing
