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
// A progress bar's percentage.
std::optional<float> percentOf(const Node* node);
// What a skeleton shows: its model, its skin and the clip current on track 0.
struct SkeletonShown {
    std::string model, skin, animation;
};
std::optional<SkeletonShown> skeletonOf(const Node* node);

// The node's position in the world as a design offset from the visible centre: the inverse
// of designPoint.
Vec2 designOffsetOf(const Node* node);
// The node's own scale as a design scale pair: the inverse of designScale.
Vec2 designScaleOf(const Node* node);

// The text in double quotes as a script writes it: \" \\ and \n escaped, one line always.
std::string quoted(const std::string& text);
// The same for a word a script got wrong, cut to its first kMaxQuotedWord characters (then "...")
// so that a runaway line cannot flood the message.
constexpr size_t kMaxQuotedWord = 80;
std::string quotedWord(const std::string& word);

// One line per node, indented by depth: name, class, visibility, opacity, design offset, content
// size, z, design scale, the picture or text, a bar's percentage and what a skeleton shows.
void dumpTree(const Node* root, std::ostream& out);

}  // namespace eng::testing
