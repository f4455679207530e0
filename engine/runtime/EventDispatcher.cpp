/*
 * Turns queued input into calls on listeners found by walking the scene tree at delivery time.
 * deliver empties the queue in order and hands events to deliverTouch or deliverKey. claimer_ and
 * touch_ carry a claimed touch from its began event to its end; forget, handOver and clear can
 * change or drop the holder in between. Listeners are retained around the calls because a handler
 * may remove nodes or listeners.
 */
#include "engine/runtime/EventDispatcher.h"

#include <vector>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// Reverse drawing order: positive-z children (last drawn first), the node, then negative-z ones.
void collectTouch(Node* node, std::vector<TouchListener*>& out) {
    // An invisible node hides its whole subtree from touches.
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = children.size();
    // Stops at the first negative z from the back, relying on children being sorted by z: with z
    // -1, 0, 2 it visits 2 and 0 and leaves i at 1 for the last loop.
    for (; i > 0 && children[i - 1]->getLocalZOrder() >= 0; --i) collectTouch(children[i - 1], out);
    const auto& own = node->touchListeners();
    for (size_t k = own.size(); k > 0; --k) out.push_back(own[k - 1]);
    for (; i > 0; --i) collectTouch(children[i - 1], out);
}

// Handlers may remove their own node: it lives until the call returns.
template <class Listener, class Call>
void callOnOwner(Listener* l, Call&& call) {
    Node* owner = l->owner();
    if (!owner) return;
    owner->retain();
    call();
    owner->release();
}

// Parents come before children, and visibility is not checked, unlike for touches.
void collectKeys(Node* node, std::vector<KeyListener*>& out) {
    for (KeyListener* l : node->keyListeners()) out.push_back(l);
    for (Node* child : node->getChildren()) collectKeys(child, out);
}

}  // namespace

void EventDispatcher::queueTouch(TouchPhase phase, Vec2 location) {
    queue_.push_back({false, phase, location, KeyCode::Other});
}

void EventDispatcher::queueKey(KeyCode key) {
    queue_.push_back({true, TouchPhase::Began, {}, key});
}

void EventDispatcher::deliver(Node* scene) {
    // Events queued by a handler during this loop are delivered in the same call; without a scene
    // they are dropped.
    while (!queue_.empty()) {
        Event e = queue_.front();
        queue_.pop_front();
        if (!scene) continue;
        scene->retain();
        if (e.isKey)
            deliverKey(scene, e.key);
        else
            deliverTouch(scene, e);
        scene->release();
    }
}

void EventDispatcher::deliverTouch(Node* scene, const Event& e) {
    if (e.phase == TouchPhase::Began) {
        if (claimer_) return;  // one touch at a time
        touch_ = {e.location, e.location, e.location};
        std::vector<TouchListener*> candidates;
        collectTouch(scene, candidates);
        for (TouchListener* l : candidates) l->retain();
        for (TouchListener* l : candidates) {
            // An earlier handler may have removed this listener, which clears its owner.
            if (!l->owner() || !l->onBegan) continue;
            bool claimed = false;
            callOnOwner(l, [&] { claimed = l->onBegan(touch_); });
            if (claimed) {
                // A handler that claims the touch but removes its own listener leaves no holder;
                // the search still ends, so nobody else gets the touch.
                if (l->owner()) {
                    claimer_ = l;
                    claimer_->retain();
                }
                break;
            }
        }
        for (TouchListener* l : candidates) l->release();
        return;
    }
    if (!claimer_) return;
    // A holder that left the running scene (removed without clean-up) hears no more of it.
    if (!claimer_->owner() || !claimer_->owner()->isRunning()) {
        forget(claimer_);
        return;
    }
    touch_.previousLocation = touch_.location;
    touch_.location = e.location;
    TouchListener* l = claimer_;
    l->retain();
    // The claim ends before the final handler runs, so l needs its own hold to outlive it.
    if (e.phase != TouchPhase::Moved) {
        claimer_->release();
        claimer_ = nullptr;
    }
    const auto& handler = e.phase == TouchPhase::Moved   ? l->onMoved
                          : e.phase == TouchPhase::Ended ? l->onEnded
                                                         : l->onCancelled;
    if (handler) callOnOwner(l, [&] { handler(touch_); });
    l->release();
}

void EventDispatcher::deliverKey(Node* scene, KeyCode key) {
    std::vector<KeyListener*> listeners;
    collectKeys(scene, listeners);
    for (KeyListener* l : listeners) l->retain();
    for (KeyListener* l : listeners)
        if (l->onReleased) callOnOwner(l, [&] { l->onReleased(key); });
    for (KeyListener* l : listeners) l->release();
}

void EventDispatcher::forget(TouchListener* listener) {
    if (claimer_ == listener) {
        claimer_->release();
        claimer_ = nullptr;
    }
}

void EventDispatcher::handOver(TouchListener* to) {
    if (!claimer_ || !to || claimer_ == to) return;
    TouchListener* old = claimer_;
    // The new holder is in place before the cancel runs, so a cancel handler that drops the old
    // listener cannot end the new claim through forget.
    to->retain();
    claimer_ = to;
    if (old->onCancelled) callOnOwner(old, [&] { old->onCancelled(touch_); });
    old->release();
}

void EventDispatcher::clear() {
    queue_.clear();
    if (claimer_) claimer_->release();
    claimer_ = nullptr;
}

}  // namespace eng
