// Finding nodes of the running scene by name path, for tests and the scenario runner:
// "a/b" walks direct children by name, "//name" matches at any depth below the path so far
// ("//fightButton", "//mainMenu//closeButton"); "name[i]" is simply part of the name. A step
// "a/b" also reaches the nodes that a keeps attached though they are drawn elsewhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace eng::testing {

class NodePath {
  public:
    struct Step {
        std::string name;
        bool anyDepth = false;  // "//name": a descendant at any depth, else a direct child
    };

    // Parses the text; nothing (and the reason in `error`) when it is not a valid path.
    static std::optional<NodePath> parse(const std::string& text, std::string* error = nullptr);

    // Every node the path reaches from the root, in tree order, each once.
    std::vector<Node*> findAll(Node* root) const;
    const std::vector<Step>& steps() const { return steps_; }
    const std::string& text() const { return text_; }

  private:
    std::vector<Step> steps_;
    std::string text_;
};

// The one node a path names below the root; `node` is null and `error` says why when the path
// is malformed, matches nothing, or matches several nodes.
struct NodeLookup {
    Node* node = nullptr;
    int matches = 0;
    std::string error;
};
NodeLookup findNode(Node* root, const std::string& path);
// The same, from the running scene.
NodeLookup findNode(const std::string& path);

// The running scene's class: its own type name, or for a plain scene the type name of its first
// child whose class is the game's rather than the engine's ("" when no scene is running).
std::string runningSceneClass();
std::string sceneClassOf(const Node* scene);

}  // namespace eng::testing
