/*
 * Gives a node touch handling: it tests the point, tracks the highlight and reports to one
 * callback. An accepted touch is announced to every scroll view above the widget, and each move is
 * offered to those views first, so the widget reacts only when none takes it over. End and cancel
 * both drop the highlight, release the views and then send the closing event.
 */
#include "engine/ui/Widget.h"

#include <vector>

#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

// Nearest first: the innermost view gets the first chance to turn a drag into its scroll.
std::vector<ScrollView*> scrollAncestors(const Node* node) {
    std::vector<ScrollView*> views;
    for (Node* n = node->getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(n)) views.push_back(view);
    return views;
}

}  // namespace

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    listener_ = TouchListener::create();
    // The listener calls the virtual handlers, so a subclass such as ScrollView gets its own
    // overrides run.
    listener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    return true;
}

void Widget::onEnter() {
    // The listener goes at clean-up; a widget added again gets it back.
    if (!listener_->owner()) addTouchListener(listener_);
    Node::onEnter();
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    onEnabledChanged();
}

bool Widget::isTouchable() const {
    if (!enabled_ || !touchEnabled_ || !isVisibleInTree()) return false;
    for (const Node* n = getParent(); n; n = n->getParent()) {
        // Ancestors that are not widgets have no enabled flag and are passed over; an ancestor's
        // touch flag does not matter.
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

bool Widget::takesTouchAt(Vec2 world) const {
    return isTouchable() && containsWorldPoint(*this, world) && insideClippingAncestors(world);
}

bool Widget::insideClippingAncestors(Vec2 world) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* layout = dynamic_cast<const Layout*>(n);
        if (layout && layout->isClippingEnabled() && !containsWorldPoint(*layout, world))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    setHighlighted(true);
    // Touchable views stop their timed scroll here, before the callback runs.
    for (ScrollView* view : scrollAncestors(this)) view->childPressed(touch);
    sendTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // A view that takes the drag over has already cancelled this widget.
    for (ScrollView* view : scrollAncestors(this))
        if (view->childDragged(touch)) return;
    // Sliding off the widget drops the highlight and sliding back restores it; the touch stays
    // held meanwhile.
    setHighlighted(takesTouchAt(touch.location));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Decided before the hooks and the callback run, as these may change the tree. A release
    // outside is reported as Cancelled.
    const bool inside = takesTouchAt(touch.location);
    setHighlighted(false);
    for (ScrollView* view : scrollAncestors(this)) view->childReleased();
    sendTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(const Touch&) {
    setHighlighted(false);
    // A view that has just taken the drag over has cleared its flag and ignores this; others still
    // following the touch run their release.
    for (ScrollView* view : scrollAncestors(this)) view->childReleased();
    sendTouchEvent(TouchEventType::Cancelled);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onHighlightChanged();
}

void Widget::sendTouchEvent(TouchEventType type) {
    // The callback may replace itself.
    TouchCallback callback = callback_;
    if (callback) callback(this, type);
}

}  // namespace eng
