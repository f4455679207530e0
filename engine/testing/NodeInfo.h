// What tests and the scenario runner read off a node whatever its class: the picture it shows,
// its text and font, its enabled flag, its place in design offsets, and a printable dump of a
// subtree. Nothing where the class has no such property.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace eng::testing {

// The picture shown now: a sprite's file or frame, a button's or bar's current picture.
std::optional<std::string> pictureOf(const Node* node);
// A label's text.
std::optional<std::string> textOf(const Node* node);
// A label's font file.
std::optional<std::string> fontOf(const Node* node);
// A menu item's or widget's enabled flag.
std::optional<bool> enabledOf(const Node* node);

// The node's position in the world as a design offset from the visible centre: the inverse
// of designPoint.
Vec2 designOffsetOf(const Node* node);

// The text in double quotes as a script writes it: \" \\ and \n escaped, one line always.
std::string quoted(const std::string& text);
// The same for a word a script got wrong, cut to its first kMaxQuotedWord characters (then "...")
// so that a runaway line cannot flood the message.
constexpr size_t kMaxQuotedWord = 80;
std::string quotedWord(const std::string& word);

// One line per node, indented by depth: name, class, visibility, opacity, design offset, z,
// and the picture or text.
void dumpTree(const Node* root, std::ostream& out);

}  // namespace eng::testing
