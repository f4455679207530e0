/*
 * Turns script text into a list of checked commands, or into the first error with its line number.
 * Each line is split into tokens, the leading one or two are matched to a row of the command
 * table, and the rest are converted by the kinds that row lists. Nothing is executed here.
 * Callback names and any check a row carries are consulted while parsing, so what they depend on
 * must be registered before the script is parsed.
 */
#include "engine/testing/scenario/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScenarioRunner.h"

namespace eng::testing::scenario {

namespace {

// The host methods that call back into native code, each with one int.
std::vector<std::string>& callbackNames() {
    // A local static exists from the first call on, so names can be set whenever the application
    // starts up.
    static std::vector<std::string> names;
    return names;
}

// The quoted flag outlives the quotes because a quoted word is never matched as part of a command
// name.
struct Token {
    std::string text;
    bool quoted = false;
};

// Escapes inside quotes: \" and \\ stand for themselves, \n is a line break.
bool readQuoted(const std::string& line, size_t& pos, std::string& out) {
    // Enters with pos on the opening quote and leaves it just past the closing one, where tokenize
    // goes on.
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        // Any other escaped character loses its backslash, so \t gives a plain t. A backslash
        // ending the line has nothing to escape and is kept as text, and the quote then counts as
        // unterminated.
        if (c == '\\' && pos + 1 < line.size()) {
            char next = line[++pos];
            out += next == 'n' ? '\n' : next;
            continue;
        }
        out += c;
    }
    return false;
}

// Words and quoted texts; a '#' that starts a word starts a comment.
std::optional<std::vector<Token>> tokenize(const std::string& line, std::string& error) {
    std::vector<Token> tokens;
    size_t pos = 0;
    for (;;) {
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
        // Tested only where a word starts, so a#b stays one word. A blank or comment line gives an
        // empty list, which is not an error.
        if (pos >= line.size() || line[pos] == '#') return tokens;
        Token token;
        if (line[pos] == '"') {
            token.quoted = true;
            if (!readQuoted(line, pos, token.text)) {
                error = "unterminated quoted text";
                return std::nullopt;
            }
        } else {
            // A quote inside a bare word is an ordinary character: a"b is one token.
            while (pos < line.size() && !std::isspace(static_cast<unsigned char>(line[pos])))
                token.text += line[pos++];
        }
        tokens.push_back(std::move(token));
    }
}

std::optional<double> toNumber(const std::string& text) {
    // Without this, strtod would stop at once on the terminator and empty text would read as 0.
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so 1.5x is refused; inf and nan parse but are not finite.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> toInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    // Base 10 is fixed: 010 is ten, and 0x10 stops at the x and is refused.
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return std::nullopt;
    return value;
}

// Checks one argument against its kind and fills in its value; the reason when it does not fit.
std::optional<std::string> readArgument(const Token& token, ArgKind kind, Argument& arg) {
    // Kept for every kind, since handlers read paths and names from the text.
    arg.text = token.text;
    const std::string quoted = quotedWord(token.text);
    switch (kind) {
        case ArgKind::Text:
            return std::nullopt;
        case ArgKind::Callback:
            if (std::find(callbackNames().begin(), callbackNames().end(), token.text) ==
                callbackNames().end())
                return quoted + " is not a native callback";
            return std::nullopt;
        case ArgKind::Path: {
            std::string why;
            // Only the syntax is checked; whether a node is there is known when the command runs.
            if (!NodePath::parse(token.text, &why)) return why;
            return std::nullopt;
        }
        case ArgKind::Bool:
            if (token.text != "true" && token.text != "false")
                return quoted + " is not true or false";
            arg.flag = token.text == "true";
            return std::nullopt;
        case ArgKind::Number:
        case ArgKind::NonNegative:
        case ArgKind::Seconds: {
            auto value = toNumber(token.text);
            if (!value) return quoted + " is not a number";
            if (kind != ArgKind::Number && *value < 0) return quoted + " is negative";
            if (kind == ArgKind::Seconds && *value > kMaxWaitSeconds)
                return quoted + " is more than " + format("%.0f", kMaxWaitSeconds) + " seconds";
            arg.number = *value;
            return std::nullopt;
        }
        case ArgKind::Count:
        case ArgKind::Integer: {
            auto value = toInteger(token.text);
            if (!value) return quoted + " is not a whole number";
            if (kind == ArgKind::Count && *value < 0) return quoted + " is negative";
            // Keeps the value within 32 bits, so a handler can narrow it to int: 2147483647
            // passes, 2147483648 does not.
            if (*value < std::numeric_limits<std::int32_t>::min() ||
                *value > std::numeric_limits<std::int32_t>::max())
                return quoted + " is out of range";
            arg.integer = *value;
            arg.number = static_cast<double>(*value);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The longest command name the line starts with: two words before one.
const CommandSpec* lookup(const std::vector<Token>& tokens, const std::vector<CommandSpec>& table,
                          size_t& words) {
    // Needs at least one token; parseScript skips empty lines before getting here.
    if (tokens.front().quoted) return nullptr;
    if (tokens.size() >= 2 && !tokens[1].quoted) {
        const std::string two = tokens[0].text + " " + tokens[1].text;
        for (const CommandSpec& spec : table)
            if (two == spec.name) {
                // Tells the caller how many tokens the name used, hence where the arguments start.
                words = 2;
                return &spec;
            }
    }
    for (const CommandSpec& spec : table)
        if (tokens[0].text == spec.name) {
            words = 1;
            return &spec;
        }
    return nullptr;
}

// True when the word opens two-word commands ("expect", "touch"), to name the unknown one whole.
bool startsGroup(const std::string& word, const std::vector<CommandSpec>& table) {
    // The added space makes the match end at a whole word, so "exp" does not open the "expect"
    // group.
    for (const CommandSpec& spec : table)
        if (std::string(spec.name).starts_with(word + " ")) return true;
    return false;
}

std::optional<std::string> parseLine(const std::vector<Token>& tokens,
                                     const std::vector<CommandSpec>& table, Command& command) {
    size_t words = 0;
    command.spec = lookup(tokens, table, words);
    if (!command.spec) {
        std::string name = tokens[0].text;
        if (tokens.size() >= 2 && startsGroup(name, table)) name += " " + tokens[1].text;
        return "unknown command " + quotedWord(name);
    }
    const CommandSpec& spec = *command.spec;
    // For `expect position a/b 1 2 0.5` this is 6 - 2 = 4, within the 3 to 4 allowed; the fourth
    // then takes its kind from optional[0].
    const size_t given = tokens.size() - words;
    if (given < spec.required.size() || given > spec.required.size() + spec.optional.size())
        return std::string("bad arguments (usage: ") + spec.usage + ")";
    for (size_t i = 0; i < given; ++i) {
        ArgKind kind =
            i < spec.required.size() ? spec.required[i] : spec.optional[i - spec.required.size()];
        Argument arg;
        if (auto why = readArgument(tokens[words + i], kind, arg))
            return *why + " (usage: " + spec.usage + ")";
        command.args.push_back(std::move(arg));
    }
    // Runs last, so a check can rely on the count and kinds of its arguments, as checkOpen does
    // when it reads args[0].
    if (spec.check)
        if (auto why = spec.check(command.args)) return *why + " (usage: " + spec.usage + ")";
    return std::nullopt;
}

}  // namespace

// Stops at the first bad line. Commands read before it stay in the result, so callers must look at
// error first.
ParsedScript parseScript(const std::string& text, const std::vector<CommandSpec>& table) {
    ParsedScript script;
    // Editors that save "UTF-8 with BOM" put three bytes before the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                           : text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline removes only the \n; a CRLF file would otherwise leave \r at the end of an
        // unterminated quote or similar text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string why;
        auto tokens = tokenize(line, why);
        if (tokens && tokens->empty()) continue;
        Command command;
        command.line = number;
        if (tokens) {
            if (auto error = parseLine(*tokens, table, command)) why = *error;
        }
        // Filled by either the tokenizer or parseLine, so one test covers both.
        if (!why.empty()) {
            script.error = ScriptError{number, why};
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace eng::testing::scenario

namespace eng::testing {

// Replaces the whole list; scripts parsed earlier are not checked again.
void setCallbackNames(std::vector<std::string> names) {
    scenario::callbackNames() = std::move(names);
}

}  // namespace eng::testing
