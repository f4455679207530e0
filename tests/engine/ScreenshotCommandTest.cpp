// The runner's `screenshot FILE` command: it hands the file to the registered front-end at its
// place in the script, and fails the run when no front-end can draw or the picture cannot be
// written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/testing/ScenarioRunner.h"
#include "tests/support/EngineTest.h"

namespace eng::testing {
namespace {

// Scripts go through run(), which executes them with runScenario, returns the result for its exit
// code and keeps the printed report in output. The screenshot handler is set outside the run and
// stays in place across runs, so a test installs it before calling run() and TearDown clears it.
class ScreenshotCommandTest : public eng::test::EngineTest {
  protected:
    void TearDown() override {
        // The first test's handler captures its locals by reference, so it must not outlast the
        // test; the second test also needs to start with none.
        setScreenshotHandler(nullptr);
        EngineTest::TearDown();
    }
    ScenarioResult run(const std::string& script) {
        std::ostringstream out;
        ScenarioResult result = runScenario(script, out);
        output = out.str();
        return result;
    }
    std::string output;
};

TEST_F(ScreenshotCommandTest, HandsEachFileToTheFrontEndInScriptOrder) {
    std::vector<std::pair<std::string, Micros>> shots;
    setScreenshotHandler([&](const std::string& file, std::string&) {
        shots.emplace_back(file, Director::getInstance()->now());
        return true;
    });
    // Times are compared relative to this reading: `wait 1` puts the second shot 1000000 later.
    const Micros start = Director::getInstance()->now();
    EXPECT_EQ(run("screenshot first.png\nwait 1\nscreenshot \"shots/a b.png\"\n").exitCode(), 0);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], std::make_pair(std::string("first.png"), start));
    EXPECT_EQ(shots[1], std::make_pair(std::string("shots/a b.png"), start + 1000000));
    // A screenshot that succeeds adds nothing to the passed count.
    EXPECT_EQ(output, "0 passed, 0 failed\n");
}

TEST_F(ScreenshotCommandTest, FailsWithoutAFrontEndOrWhenThePictureCannotBeWritten) {
    // Has to run before a handler is set below.
    EXPECT_EQ(run("screenshot out.png\n").exitCode(), 1);
    EXPECT_EQ(output,
              "FAIL line 1: expected a screenshot in \"out.png\", got no drawing front-end in "
              "this run\n0 passed, 1 failed\n");
    setScreenshotHandler([](const std::string&, std::string& error) {
        error = "cannot write out.png";
        return false;
    });
    EXPECT_EQ(run("wait 0.1\nscreenshot out.png\n").exitCode(), 1);
    EXPECT_NE(output.find("FAIL line 2: expected a screenshot in \"out.png\", got cannot write "
                          "out.png\n"),
              std::string::npos)
        << output;
    // A missing file name gives 2, not the 1 of a failed screenshot.
    EXPECT_EQ(run("screenshot\n").exitCode(), 2);
}

}  // namespace
}  // namespace eng::testing
