/*
 * Splits a slash-separated text into steps and walks a node tree with them, a whole set of nodes
 * at a time. Both findAll and findNode feed the set through stepFrom once per step; findAll
 * returns whatever is left, while findNode accepts exactly one node and otherwise words the
 * reason. The scene class functions don't use paths: they go by typeName and the demangled C++
 * type.
 */
#include "engine/testing/NodePath.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_set>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeInfo.h"

namespace eng::testing {

namespace {

// A first step gets no separator unless it is "//", so the text for i steps is a prefix of the
// text for i + 1, which findNode relies on to cut out the failing step.
std::string spell(const std::vector<NodePath::Step>& steps, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (steps[i].anyDepth)
            text += "//";
        else if (i > 0)
            text += "/";
        text += steps[i].name;
    }
    return text;
}

// Leaves out the node itself and goes on below a match, so nested nodes of the same name are all
// found. Attached nodes are not followed here.
void collectNamed(Node* node, const std::string& name, std::vector<Node*>& out) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == name) out.push_back(child);
        collectNamed(child, name, out);
    }
}

// The nodes one step reaches from the current ones, in tree order, each once.
std::vector<Node*> stepFrom(const std::vector<Node*>& from, const NodePath::Step& step) {
    std::vector<Node*> found;
    for (Node* node : from) {
        if (step.anyDepth) {
            collectNamed(node, step.name, found);
            continue;
        }
        for (Node* child : node->getChildren())
            if (child->getName() == step.name) found.push_back(child);
        for (Node* attached : node->attachedNodes())
            if (attached->getName() == step.name) found.push_back(attached);
    }
    // Duplicates arise when one starting node lies below another: in "//a//b" with an a inside an
    // a, the inner one's b is collected twice. The set only tests membership; the vector keeps the
    // order of first finding.
    std::unordered_set<Node*> seen;
    std::vector<Node*> unique;
    for (Node* n : found)
        if (seen.insert(n).second) unique.push_back(n);
    return unique;
}

// Engine classes live in namespace eng; anything else is the game's own.
bool isEngineClass(const Node* node) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    // The status is tested first because the name is null on failure; such a class counts as not
    // the engine's.
    return status == 0 && std::string(name.get()).starts_with("eng::");
}

}  // namespace

std::optional<NodePath> NodePath::parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<NodePath> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("empty path");
    NodePath path;
    path.text_ = text;
    size_t pos = 0;
    while (pos < text.size()) {
        Step step;
        if (text.compare(pos, 2, "//") == 0) {
            step.anyDepth = true;
            pos += 2;
        } else if (text[pos] == '/') {
            if (pos == 0) return fail("path " + quotedWord(text) + " starts with a single \"/\"");
            ++pos;
        }
        size_t end = text.find('/', pos);
        if (end == std::string::npos) end = text.size();
        // Catches a trailing slash as well as "a///b", where "//" is consumed and the third slash
        // leaves an empty name.
        if (end == pos) return fail("empty name in path " + quotedWord(text));
        step.name = text.substr(pos, end - pos);
        path.steps_.push_back(std::move(step));
        pos = end;
    }
    return path;
}

std::vector<Node*> NodePath::findAll(Node* root) const {
    std::vector<Node*> current;
    if (root) current.push_back(root);
    for (const Step& step : steps_) current = stepFrom(current, step);
    return current;
}

NodeLookup findNode(Node* root, const std::string& text) {
    NodeLookup result;
    auto path = NodePath::parse(text, &result.error);
    if (!path) return result;
    if (!root) {
        result.error = "no running scene";
        return result;
    }
    const auto& steps = path->steps();
    std::vector<Node*> current{root};
    for (size_t i = 0; i < steps.size(); ++i) {
        current = stepFrom(current, steps[i]);
        if (!current.empty()) continue;
        const std::string before = spell(steps, i);
        // For "a/b//c" failing at i = 2, before is "a/b" and failed is "//c".
        const std::string failed = spell(steps, i + 1).substr(before.size());
        result.error = "no node at " + quoted(text) + " (none at " + quoted(failed);
        if (i > 0) result.error += " below " + quoted(before);
        result.error += ")";
        return result;
    }
    result.matches = static_cast<int>(current.size());
    if (current.size() > 1) {
        result.error = quoted(text) + " matches " + std::to_string(current.size()) + " nodes";
        return result;
    }
    // Exactly one node is left here: parse refuses an empty path, and the loop returns as soon as
    // a step finds nothing.
    result.node = current.front();
    return result;
}

NodeLookup findNode(const std::string& path) {
    return findNode(Director::getInstance()->runningScene(), path);
}

std::string sceneClassOf(const Node* scene) {
    if (!scene) return "";
    const std::string own = scene->typeName();
    if (own != "Scene") return own;
    // Only direct children are tried; if all are the engine's, the result stays "Scene".
    for (const Node* child : scene->getChildren())
        if (!isEngineClass(child)) return child->typeName();
    return own;
}

std::string runningSceneClass() {
    return sceneClassOf(Director::getInstance()->runningScene());
}

}  // namespace eng::testing
