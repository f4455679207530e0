// The state of one scenario run (results, current line) and the handlers of its commands,
// grouped by concern: time and input, the store and the host, the checks on the tree.
// Used by the scenario runner only.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/scenario/Script.h"

namespace eng::testing::scenario {

struct Run {
    explicit Run(std::ostream& o) : out(o) {}
    std::ostream& out;
    int line = 0;
    int passed = 0;
    int failed = 0;

    void pass() { ++passed; }
    void fail(const std::string& expected, const std::string& got);
    // Passes, or fails with what was expected and what was found.
    void check(bool ok, const std::string& expected, const std::string& got);
};

// Every command of the language, in one table.
const std::vector<CommandSpec>& commandTable();

// --- time and input (Input.cpp) ---------------------------------------------------------------
void runWait(Run& run, const std::vector<Argument>& args);
void runFrames(Run& run, const std::vector<Argument>& args);
void runTap(Run& run, const std::vector<Argument>& args);
void runTouchBegan(Run& run, const std::vector<Argument>& args);
void runTouchMoved(Run& run, const std::vector<Argument>& args);
void runTouchEnded(Run& run, const std::vector<Argument>& args);
void runKeyBack(Run& run, const std::vector<Argument>& args);
void runDump(Run& run, const std::vector<Argument>& args);

// --- screens (Screens.cpp) -------------------------------------------------------------------
std::optional<std::string> checkOpen(const std::vector<Argument>& args);
void runOpen(Run& run, const std::vector<Argument>& args);

// --- the whole game's health (Health.cpp) -----------------------------------------------------
// The application's invariant check passes.
void expectInvariants(Run& run, const std::vector<Argument>& args);
// Something on screen takes a touch.
void expectTouchable(Run& run, const std::vector<Argument>& args);

// --- pictures (Screenshot.cpp) ---------------------------------------------------------------
void runScreenshot(Run& run, const std::vector<Argument>& args);

// --- settings, database, host and logs (Services.cpp) ----------------------------------------
void runSetInt(Run& run, const std::vector<Argument>& args);
void runSetBool(Run& run, const std::vector<Argument>& args);
void runSetString(Run& run, const std::vector<Argument>& args);
void runSql(Run& run, const std::vector<Argument>& args);
void runHost(Run& run, const std::vector<Argument>& args);
void runCallback(Run& run, const std::vector<Argument>& args);
// The next random draws return these values, in order, instead of drawing.
void runRandom(Run& run, const std::vector<Argument>& args);
void runClearLog(Run& run, const std::vector<Argument>& args);
void expectSetting(Run& run, const std::vector<Argument>& args);
void expectSql(Run& run, const std::vector<Argument>& args);
void expectPlayed(Run& run, const std::vector<Argument>& args);
void expectCalled(Run& run, const std::vector<Argument>& args);

// --- checks on the node tree (TreeChecks.cpp) ------------------------------------------------
void expectScene(Run& run, const std::vector<Argument>& args);
void expectVisible(Run& run, const std::vector<Argument>& args);
void expectHidden(Run& run, const std::vector<Argument>& args);
void expectAbsent(Run& run, const std::vector<Argument>& args);
void expectText(Run& run, const std::vector<Argument>& args);
void expectImage(Run& run, const std::vector<Argument>& args);
void expectFont(Run& run, const std::vector<Argument>& args);
void expectOpacity(Run& run, const std::vector<Argument>& args);
void expectEnabled(Run& run, const std::vector<Argument>& args);
void expectDisabled(Run& run, const std::vector<Argument>& args);
void expectPosition(Run& run, const std::vector<Argument>& args);
void expectScale(Run& run, const std::vector<Argument>& args);
void expectPercent(Run& run, const std::vector<Argument>& args);
void expectModel(Run& run, const std::vector<Argument>& args);

}  // namespace eng::testing::scenario
