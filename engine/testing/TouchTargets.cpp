#include "engine/testing/TouchTargets.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/testing/NodePath.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

namespace eng::testing {

namespace {

Rect visibleRect() {
    const Director* director = Director::getInstance();
    const Vec2 origin = director->visibleOrigin();
    const Size size = director->visibleSize();
    return {origin.x, origin.y, size.width, size.height};
}

// The overlap of two rectangles; an empty size when they do not meet.
Rect overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Shown with every ancestor, and in the running tree.
bool shown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isRunning();
}

bool isPressable(const Node* node) {
    if (auto item = dynamic_cast<const MenuItemImage*>(node))
        return item->isEnabled() && dynamic_cast<const Menu*>(item->getParent());
    if (auto widget = dynamic_cast<const Widget*>(node)) return widget->isTouchable();
    return false;
}

// The first of the area's centre and eight points around it that the target takes.
bool findPoint(TouchTarget& target) {
    const Rect& a = target.area;
    for (float fy : {0.5f, 0.2f, 0.8f})
        for (float fx : {0.5f, 0.2f, 0.8f}) {
            const Vec2 p(a.minX() + a.size.width * fx, a.minY() + a.size.height * fy);
            if (takesTouchAt(target, p)) {
                target.point = p;
                return true;
            }
        }
    return false;
}

// Kept where some of its area is on screen and takes a touch.
void add(TouchTarget target, const Rect& screen, std::vector<TouchTarget>& out) {
    target.area = overlap(target.area, screen);
    if (target.area.size.width > 0 && target.area.size.height > 0 && findPoint(target))
        out.push_back(target);
}

// A listener that names its areas takes touches on those of them shown, each by its own box;
// another takes them on its node's whole box, or the whole screen for a node without one. Menus
// and widgets listen for their items and themselves: they are targets by their hit tests.
void addListenerTargets(Node* node, const Rect& screen, std::vector<TouchTarget>& out) {
    if (dynamic_cast<const Menu*>(node) || dynamic_cast<const Widget*>(node)) return;
    bool whole = false;
    for (const TouchListener* listener : node->touchListeners()) {
        if (!listener->onBegan) continue;
        whole = whole || listener->areas.empty();
        for (Node* area : listener->areas)
            if (shown(area)) add({area, area->getWorldBoundingBox(), {}, true}, screen, out);
    }
    if (!whole) return;
    const Rect box = node->getWorldBoundingBox();
    add({node, box.size.width > 0 && box.size.height > 0 ? box : screen, {}, true}, screen, out);
}

void collect(Node* node, const Rect& screen, std::vector<TouchTarget>& out) {
    if (!node->isVisible() || !node->isRunning()) return;
    if (isPressable(node)) add({node, node->getWorldBoundingBox(), {}, false}, screen, out);
    addListenerTargets(node, screen, out);
    for (Node* child : node->getChildren()) collect(child, screen, out);
}

}  // namespace

std::vector<TouchTarget> touchTargets(Node* scene) {
    std::vector<TouchTarget> targets;
    if (scene) collect(scene, visibleRect(), targets);
    return targets;
}

bool takesTouchAt(const TouchTarget& target, Vec2 world) {
    if (!target.area.contains(world)) return false;
    if (target.wholeArea) return true;
    if (auto item = dynamic_cast<const MenuItemImage*>(target.node))
        return item->takesTouchAt(world);
    if (auto widget = dynamic_cast<const Widget*>(target.node)) return widget->takesTouchAt(world);
    return false;
}

std::string namePath(const Node* node) {
    std::string path;
    for (; node && node->getParent(); node = node->getParent())
        path = (node->getName().empty() ? "-" : node->getName()) + (path.empty() ? "" : "/") + path;
    return path.empty() ? "the scene " + sceneClassOf(node) : path;
}

}  // namespace eng::testing
