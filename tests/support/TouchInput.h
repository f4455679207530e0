// Injected touches for engine tests: each call queues its events through the dispatcher and
// steps one frame, so they are delivered by the normal input phase.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace eng::test {

inline void touches(std::initializer_list<std::pair<TouchPhase, Vec2>> events) {
    Director* d = Director::getInstance();
    for (const auto& [phase, at] : events) d->eventDispatcher().queueTouch(phase, at);
    d->stepFrame();
}

inline void press(Vec2 at) {
    touches({{TouchPhase::Began, at}});
}
inline void drag(Vec2 at) {
    touches({{TouchPhase::Moved, at}});
}
inline void release(Vec2 at) {
    touches({{TouchPhase::Ended, at}});
}
// A drag from one point to another in two moves, and its release there.
inline void swipe(Vec2 from, Vec2 to) {
    press(from);
    drag(from + (to - from) * 0.5f);
    drag(to);
    release(to);
}

// From the right to the left of a node's box at its middle height: across a page view, past
// half its width, so that it turns to the next page.
inline void swipeLeftAcross(const Node* view) {
    const Size& s = view->getContentSize();
    swipe(view->convertToWorldSpace({s.width * 0.8f, s.height / 2}),
          view->convertToWorldSpace({s.width * 0.2f, s.height / 2}));
}

// The screen's own listener under everything: it claims every touch that reaches it and counts it.
inline void countScreenTouches(Node* scene, int& count) {
    auto* screen = TouchListener::create();
    screen->onBegan = [&count](const Touch&) {
        ++count;
        return true;
    };
    scene->addTouchListener(screen);
}

inline void tap(Vec2 at) {
    touches({{TouchPhase::Began, at}, {TouchPhase::Ended, at}});
}

// The GL point at the middle of a node's content box.
inline Vec2 centreOf(const Node* node) {
    const Size& s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace eng::test
