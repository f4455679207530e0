/*
 * Ties each command word of the script language to its usage text, its argument kinds and the
 * function that runs it. The parser matches lines against this table and checks their arguments by
 * it; the runner then calls the handler of each parsed command in script order. Handlers report
 * through the Run they are given, which keeps the tallies and prints failures as they happen.
 */
#include "engine/testing/scenario/Commands.h"

namespace eng::testing::scenario {

namespace {
using K = ArgKind;
}  // namespace

// Parsed commands keep pointers to these rows, so the table must outlive them and never change
// once built; a static const local gives both. A row holds name, usage, required kinds, optional
// kinds, handler and, for `open` alone, a further check. Names have at most two words, because
// lookup joins no more than that. Optional kinds set the upper count: `random` takes 1 + 15 = 16
// values at most.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {"wait", "wait SECONDS", {K::Seconds}, {}, runWait},
        {"frames", "frames N", {K::Count}, {}, runFrames},
        {"tap", "tap PATH", {K::Path}, {}, runTap},
        {"touch began", "touch began X Y", {K::Number, K::Number}, {}, runTouchBegan},
        {"touch moved", "touch moved X Y", {K::Number, K::Number}, {}, runTouchMoved},
        {"touch ended", "touch ended X Y", {K::Number, K::Number}, {}, runTouchEnded},
        {"key back", "key back", {}, {}, runKeyBack},
        {"open", "open SCREEN [true|false]", {K::Text}, {K::Bool}, runOpen, checkOpen},
        {"set int", "set int KEY VALUE", {K::Text, K::Integer}, {}, runSetInt},
        {"set bool", "set bool KEY true|false", {K::Text, K::Bool}, {}, runSetBool},
        {"set string", "set string KEY VALUE", {K::Text, K::Text}, {}, runSetString},
        {"sql", "sql \"STATEMENT\"", {K::Text}, {}, runSql},
        {"host", "host ANSWER true|false", {K::Text, K::Bool}, {}, runHost},
        {"callback", "callback NAME N", {K::Callback, K::Integer}, {}, runCallback},
        {"random",
         "random VALUE [VALUE ...]",
         {K::Number},
         std::vector<K>(15, K::Number),
         runRandom},
        {"expect scene", "expect scene CLASS", {K::Text}, {}, expectScene},
        {"expect visible", "expect visible PATH", {K::Path}, {}, expectVisible},
        {"expect hidden", "expect hidden PATH", {K::Path}, {}, expectHidden},
        {"expect absent", "expect absent PATH", {K::Path}, {}, expectAbsent},
        {"expect text", "expect text PATH \"TEXT\"", {K::Path, K::Text}, {}, expectText},
        {"expect image", "expect image PATH \"FILE\"", {K::Path, K::Text}, {}, expectImage},
        {"expect font", "expect font PATH \"FILE\"", {K::Path, K::Text}, {}, expectFont},
        {"expect opacity", "expect opacity PATH N", {K::Path, K::Integer}, {}, expectOpacity},
        {"expect enabled", "expect enabled PATH", {K::Path}, {}, expectEnabled},
        {"expect disabled", "expect disabled PATH", {K::Path}, {}, expectDisabled},
        {"expect position",
         "expect position PATH X Y [TOLERANCE]",
         {K::Path, K::Number, K::Number},
         {K::NonNegative},
         expectPosition},
        {"expect scale", "expect scale PATH X [Y]", {K::Path, K::Number}, {K::Number}, expectScale},
        {"expect percent", "expect percent PATH N", {K::Path, K::Number}, {}, expectPercent},
        {"expect model",
         "expect model PATH \"MODEL\" [\"SKIN\" [\"ANIMATION\"]]",
         {K::Path, K::Text},
         {K::Text, K::Text},
         expectModel},
        {"expect setting", "expect setting KEY VALUE", {K::Text, K::Text}, {}, expectSetting},
        {"expect sql", "expect sql \"SELECT ...\" VALUE", {K::Text, K::Text}, {}, expectSql},
        {"expect played", "expect played \"SOUND\"", {K::Text}, {}, expectPlayed},
        {"expect called", "expect called \"HOSTMETHOD\"", {K::Text}, {}, expectCalled},
        {"expect invariants", "expect invariants", {}, {}, expectInvariants},
        {"expect touchable", "expect touchable", {}, {}, expectTouchable},
        {"dump", "dump [PATH]", {}, {K::Path}, runDump},
        {"screenshot", "screenshot FILE", {K::Text}, {}, runScreenshot},
        {"clear log", "clear log", {}, {}, runClearLog},
    };
    return table;
}

// Only records the failure: the script goes on, and a handler that cannot continue must return by
// itself. The line printed is the one the runner stored before calling the handler.
void Run::fail(const std::string& expected, const std::string& got) {
    ++failed;
    out << "FAIL line " << line << ": expected " << expected << ", got " << got << "\n";
}

// Both texts are built by the caller even when the check passes, so computing them must be valid
// in either case.
void Run::check(bool ok, const std::string& expected, const std::string& got) {
    if (ok)
        pass();
    else
        fail(expected, got);
}

}  // namespace eng::testing::scenario
