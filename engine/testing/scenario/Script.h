// Reading a scenario script: lines split into words and "quoted texts", each line matched
// against the command table and its arguments checked, before anything runs. Used by the
// scenario runner only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng::testing::scenario {

struct Run;

enum class ArgKind {
    Number,       // any finite decimal number
    NonNegative,  // a number not below 0 (tolerances)
    Seconds,      // a number from 0 to kMaxWaitSeconds
    Count,        // a whole number, not negative
    Integer,      // a whole number that fits 32 bits
    Bool,         // true or false
    Path,         // a node path
    Text,         // a word or a "quoted text"
    Callback,     // the name of one of the host's native callbacks
};

struct Argument {
    std::string text;  // as written, quotes and escapes resolved
    double number = 0;
    long long integer = 0;
    bool flag = false;
};

using Handler = void (*)(Run& run, const std::vector<Argument>& args);
// A check of the arguments together, before anything runs: the reason they do not fit, or none.
using Check = std::optional<std::string> (*)(const std::vector<Argument>& args);

struct CommandSpec {
    const char* name;   // one or two words: "wait", "expect text"
    const char* usage;  // shown on bad arguments
    std::vector<ArgKind> required;
    std::vector<ArgKind> optional;
    Handler handler;
    Check check = nullptr;
};

struct Command {
    int line = 0;
    const CommandSpec* spec = nullptr;
    std::vector<Argument> args;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The whole script as commands, or the first script error.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;
};
ParsedScript parseScript(const std::string& text, const std::vector<CommandSpec>& table);

}  // namespace eng::testing::scenario
