/*
 * Reads properties off nodes by testing their class at run time, and prints a subtree from the
 * same readers. Each reader gives an empty optional when the class does not match, and dumpNode()
 * uses that to leave out the parts that do not apply. Places and scales are turned back into the
 * 1334 x 768 design space, so a dump does not depend on the visible size the scene was laid out
 * for.
 */
#include "engine/testing/NodeInfo.h"

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

namespace eng::testing {

namespace {

// Short decimals for dumps: "12", "-3.5", "0.25".
std::string shortNumber(double value) {
    // Two decimals ensure a point in any finite number, so stripping zeros stops there: 100 goes
    // from "100.00" to "100." to "100".
    std::string text = format("%.2f", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 is formatted as "-0.00" and would otherwise print as "-0".
    return text == "-0" ? "0" : text;
}

void dumpNode(const Node* node, int depth, std::ostream& out) {
    const Vec2 at = designOffsetOf(node);
    const Vec2 scale = designScaleOf(node);
    const Size size = node->getContentSize();
    out << std::string(static_cast<size_t>(depth) * 2, ' ')
        << (node->getName().empty() ? "-" : node->getName()) << " (" << node->typeName() << ") "
        << (node->isVisible() ? "shown" : "hidden") << " opacity " << node->getOpacity() << " at ("
        << shortNumber(at.x) << ", " << shortNumber(at.y) << ") size " << shortNumber(size.width)
        << " x " << shortNumber(size.height) << " z " << node->getLocalZOrder() << " scale ("
        << shortNumber(scale.x) << ", " << shortNumber(scale.y) << ")";
    // Text takes precedence over a picture, so a line has at most one of them. Percentage and
    // skeleton are tested separately: a progress bar prints both picture and percent.
    if (auto text = textOf(node))
        out << " text " << quoted(*text);
    else if (auto picture = pictureOf(node))
        out << " picture " << quoted(*picture);
    if (auto percent = percentOf(node)) out << " percent " << shortNumber(*percent);
    if (auto shown = skeletonOf(node))
        out << " model " << quoted(shown->model) << " skin " << quoted(shown->skin) << " animation "
            << quoted(shown->animation);
    out << "\n";
    // Hidden nodes and their children are listed too, in the order the parent holds them.
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

// The first matching class answers. A null node gives nothing, because a dynamic_cast of null is
// null; the same holds for the readers below.
std::optional<std::string> pictureOf(const Node* node) {
    if (auto sprite = dynamic_cast<const Sprite*>(node)) return sprite->pictureName();
    if (auto item = dynamic_cast<const MenuItemImage*>(node)) return item->pictureName();
    if (auto button = dynamic_cast<const Button*>(node)) return button->pictureName();
    if (auto bar = dynamic_cast<const ProgressBar*>(node)) return bar->pictureName();
    return std::nullopt;
}

std::optional<std::string> textOf(const Node* node) {
    if (auto label = dynamic_cast<const Label*>(node)) return label->getString();
    return std::nullopt;
}

std::optional<std::string> fontOf(const Node* node) {
    if (auto label = dynamic_cast<const Label*>(node)) return label->getBMFontFilePath();
    return std::nullopt;
}

std::optional<bool> enabledOf(const Node* node) {
    if (auto item = dynamic_cast<const MenuItemImage*>(node)) return item->isEnabled();
    if (auto widget = dynamic_cast<const Widget*>(node)) return widget->isEnabled();
    return std::nullopt;
}

std::optional<float> percentOf(const Node* node) {
    if (auto bar = dynamic_cast<const ProgressBar*>(node)) return bar->getPercentage();
    return std::nullopt;
}

std::optional<SkeletonShown> skeletonOf(const Node* node) {
    auto skeleton = dynamic_cast<const SkeletonNode*>(node);
    if (!skeleton) return std::nullopt;
    // Only track 0 is read; clips on other tracks do not show.
    return SkeletonShown{skeleton->modelName(), skeleton->getSkin(), skeleton->getCurrentClip(0)};
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Going byte by byte leaves UTF-8 intact, as no byte of a longer sequence equals an ASCII
    // character. The text a"b comes out as "a\"b".
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

std::string quotedWord(const std::string& word) {
    // The size is in bytes, so accented or non-Latin words reach the limit with fewer characters.
    if (word.size() <= kMaxQuotedWord) return quoted(word);
    // Back off to the start of a UTF-8 sequence so that the cut never splits a character.
    size_t cut = kMaxQuotedWord;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    // With a three-byte character at bytes 79 to 81, the cut moves from 80 back to 79 and drops
    // that character whole.
    return quoted(word.substr(0, cut) + "...");
}

Vec2 designOffsetOf(const Node* node) {
    const Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent converts it; a root's position is
    // already the world's.
    const Vec2 world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    Director* director = Director::getInstance();
    const Size visible = director->visibleSize();
    const Vec2 centre = director->visibleOrigin() + Vec2(visible.width / 2, visible.height / 2);
    // The visible size must not be zero. With 667 x 384 visible, a node 100 to the right of the
    // centre gives 100 * 1334 / 667 = 200.
    return {(world.x - centre.x) * 1334.0f / visible.width,
            (world.y - centre.y) * 768.0f / visible.height};
}

// Ancestors' scales are not multiplied in, unlike the position above, which goes through the
// parent.
Vec2 designScaleOf(const Node* node) {
    const Size visible = Director::getInstance()->visibleSize();
    return {node->getScaleX() * 1334.0f / visible.width,
            node->getScaleY() * 768.0f / visible.height};
}

void dumpTree(const Node* root, std::ostream& out) {
    if (root) dumpNode(root, 0, out);
}

}  // namespace eng::testing
