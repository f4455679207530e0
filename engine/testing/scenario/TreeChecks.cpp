// Checks on the running scene's tree: its class, and what one node shows.
#include <cmath>
#include <optional>

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing::scenario {

namespace {

// The node the check is about, or a failure saying why there is none.
Node* subject(Run& run, const std::string& expected, const std::string& path) {
    NodeLookup found = findNode(path);
    // The failure is recorded here, so a caller that gets null just returns. Callers build their
    // expectation first so that this report can carry it too.
    if (!found.node) run.fail(expected, found.error);
    return found.node;
}

// Compares a text property that only some classes have.
void expectProperty(Run& run, const std::vector<Argument>& args, const char* property,
                    std::optional<std::string> (*read)(const Node*)) {
    // The same expectation text serves all three outcomes: no node, a node without the property,
    // and a comparison.
    const std::string expected =
        quoted(args[0].text) + " with " + property + " " + quoted(args[1].text);
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    auto value = read(node);
    // An empty optional means this node's class has no such property, which is reported apart from
    // a wrong value. A property that is present but empty still goes to the comparison, so a
    // script can ask for "".
    if (!value)
        return run.fail(expected, std::string("a ") + node->typeName() + " without " + property);
    run.check(*value == args[1].text, expected, std::string(property) + " " + quoted(*value));
}

// Shared by the enabled and disabled checks. A node whose class has no enabled flag fails both of
// them, so "disabled" can't pass merely because there is nothing to enable.
void expectEnabledFlag(Run& run, const std::vector<Argument>& args, bool wanted) {
    const char* word = wanted ? "enabled" : "disabled";
    const std::string expected = quoted(args[0].text) + " " + word;
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    auto enabled = enabledOf(node);
    if (!enabled)
        return run.fail(expected,
                        std::string("a ") + node->typeName() + " without an enabled flag");
    run.check(*enabled == wanted, expected, *enabled ? "enabled" : "disabled");
}

// Scales and percentages in scripts are short decimals; these absorb float rounding.
constexpr double kScaleTolerance = 0.005;
// With 0.5, a wanted 33 accepts 32.5 to 33.5, ends included.
constexpr double kPercentTolerance = 0.5;

// %g drops trailing zeros, so 120 and 0.5 read as (120, 0.5), close to how a script would write
// them.
std::string pair(double x, double y) {
    return format("(%g, %g)", x, y);
}

}  // namespace

void expectScene(Run& run, const std::vector<Argument>& args) {
    const std::string actual = runningSceneClass();
    // The comparison is exact and case-sensitive. An empty class name is reported as no running
    // scene.
    run.check(actual == args[0].text, "scene " + args[0].text,
              actual.empty() ? "no running scene" : "scene " + actual);
}

void expectVisible(Run& run, const std::vector<Argument>& args) {
    const std::string expected = quoted(args[0].text) + " visible";
    // The node must be visible itself and under visible ancestors. When the check fails although
    // the node's own flag is on, an ancestor must be what hides it.
    if (Node* node = subject(run, expected, args[0].text))
        run.check(node->isVisibleInTree(), expected,
                  node->isVisible() ? "hidden by an ancestor" : "hidden");
}

// The node must exist: a path that finds nothing fails here and belongs to expectAbsent. Being
// hidden by an ancestor counts as hidden.
void expectHidden(Run& run, const std::vector<Argument>& args) {
    const std::string expected = quoted(args[0].text) + " hidden";
    if (Node* node = subject(run, expected, args[0].text))
        run.check(!node->isVisibleInTree(), expected, "visible");
}

void expectAbsent(Run& run, const std::vector<Argument>& args) {
    // Looks the path up directly, because subject would record a failure for the very result
    // wanted here. The match count decides, so a path that fits two nodes is not absent, and the
    // found node is read only when there is exactly one.
    NodeLookup found = findNode(args[0].text);
    run.check(found.matches == 0, quoted(args[0].text) + " absent",
              found.matches == 1 ? "a " + std::string(found.node->typeName())
                                 : std::to_string(found.matches) + " nodes");
}

void expectText(Run& run, const std::vector<Argument>& args) {
    expectProperty(run, args, "text", textOf);
}

void expectImage(Run& run, const std::vector<Argument>& args) {
    expectProperty(run, args, "image", pictureOf);
}

void expectFont(Run& run, const std::vector<Argument>& args) {
    expectProperty(run, args, "font", fontOf);
}

void expectOpacity(Run& run, const std::vector<Argument>& args) {
    const std::string expected = quoted(args[0].text) + " at opacity " + args[1].text;
    // Opacity is compared as a whole number without tolerance, so 127 does not pass for 128.
    if (Node* node = subject(run, expected, args[0].text))
        run.check(node->getOpacity() == args[1].integer, expected,
                  "opacity " + std::to_string(node->getOpacity()));
}

void expectEnabled(Run& run, const std::vector<Argument>& args) {
    expectEnabledFlag(run, args, true);
}

void expectDisabled(Run& run, const std::vector<Argument>& args) {
    expectEnabledFlag(run, args, false);
}

// Design offsets from the visible centre, within a tolerance (half a design unit by default,
// enough to absorb float rounding).
void expectPosition(Run& run, const std::vector<Argument>& args) {
    const double x = args[1].number, y = args[2].number;
    // The arguments are path, x, y and an optional tolerance, so a fourth one replaces the
    // default.
    const double tolerance = args.size() > 3 ? args[3].number : 0.5;
    const std::string expected = quoted(args[0].text) + " at " + pair(x, y);
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    const Vec2 at = designOffsetOf(node);
    // Each axis is judged alone, ends included. For a wanted (100, 50) and tolerance 0.5, (100.5,
    // 49.5) passes although it lies about 0.7 away in a straight line.
    const bool near = std::abs(at.x - x) <= tolerance && std::abs(at.y - y) <= tolerance;
    run.check(near, expected, pair(at.x, at.y));
}

// A design scale pair; one number stands for both axes.
void expectScale(Run& run, const std::vector<Argument>& args) {
    // A lone 0.5 is checked as (0.5, 0.5), and the messages show the full pair.
    const double x = args[1].number, y = args.size() > 2 ? args[2].number : x;
    const std::string expected = quoted(args[0].text) + " at scale " + pair(x, y);
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    const Vec2 scale = designScaleOf(node);
    // Both axes must fit. A scale of one third passes for a wanted 0.33, being about 0.0033 off,
    // but fails for 0.34, which is about 0.0067 off.
    const bool near =
        std::abs(scale.x - x) <= kScaleTolerance && std::abs(scale.y - y) <= kScaleTolerance;
    run.check(near, expected, "scale " + pair(scale.x, scale.y));
}

void expectPercent(Run& run, const std::vector<Argument>& args) {
    const double wanted = args[1].number;
    const std::string expected = quoted(args[0].text) + " at " + format("%g", wanted) + " percent";
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    auto percent = percentOf(node);
    // A node that has no percentage is a failure of its own, not a percentage of 0.
    if (!percent)
        return run.fail(expected, std::string("a ") + node->typeName() + " without a percentage");
    run.check(std::abs(*percent - wanted) <= kPercentTolerance, expected,
              format("%g percent", *percent));
}

// The model, then as many of the skin and the current animation as the script names.
void expectModel(Run& run, const std::vector<Argument>& args) {
    std::string expected = quoted(args[0].text) + " showing model " + quoted(args[1].text);
    // Skin and animation come in fixed order, so an animation can be checked only together with a
    // skin.
    if (args.size() > 2) expected += " skin " + quoted(args[2].text);
    if (args.size() > 3) expected += " animation " + quoted(args[3].text);
    Node* node = subject(run, expected, args[0].text);
    if (!node) return;
    auto shown = skeletonOf(node);
    if (!shown)
        return run.fail(expected, std::string("a ") + node->typeName() + " without a model");
    // Ordered as the arguments are, but one place earlier because args[0] is the path: args[2] is
    // compared with parts[1], the skin, and args[3] with parts[2], the animation. More than four
    // arguments would read past the end of this array.
    const std::string parts[] = {shown->model, shown->skin, shown->animation};
    std::string got = "model " + quoted(shown->model);
    bool same = shown->model == args[1].text;
    for (size_t i = 2; i < args.size(); ++i) {
        // Only the parts the script named are added, so the result lines up with the expectation.
        // The loop goes on after a mismatch to keep that text complete.
        got += (i == 2 ? " skin " : " animation ") + quoted(parts[i - 1]);
        same = same && parts[i - 1] == args[i].text;
    }
    run.check(same, expected, got);
}

}  // namespace eng::testing::scenario
