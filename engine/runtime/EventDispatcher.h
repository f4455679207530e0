// Touch and key input: events are queued between frames and delivered in the frame's input
// phase. Touches go to listeners in reverse drawing order across the running scene; the first
// whose began handler returns true claims the touch and gets its later events.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

class Node;

struct Touch {
    Vec2 location;       // GL points, origin lower left
    Vec2 startLocation;  // where the touch began
    Vec2 previousLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back = 6, Escape = 6, Other = 0 };

class TouchListener : public Object {
  public:
    static TouchListener* create() { return eng::create<TouchListener>(); }
    bool init() { return true; }
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    // The nodes of its owner's tree whose pictures its presses act on, where it claims the whole
    // screen but heeds only some places of it (a pad, a few buttons); none for the whole screen.
    // What looks for the places that take a touch reads it; dispatch does not.
    std::vector<Node*> areas;
    Node* owner() const { return owner_; }

  private:
    friend class Node;
    Node* owner_ = nullptr;
};

class KeyListener : public Object {
  public:
    static KeyListener* create() { return eng::create<KeyListener>(); }
    bool init() { return true; }
    std::function<void(KeyCode)> onReleased;
    Node* owner() const { return owner_; }

  private:
    friend class Node;
    Node* owner_ = nullptr;
};

class EventDispatcher {
  public:
    void queueTouch(TouchPhase phase, Vec2 location);
    void queueKey(KeyCode key);
    // Input phase: delivers the queued events in order on the given scene.
    void deliver(Node* scene);
    // A claimed touch whose listener goes away simply ends there.
    void forget(TouchListener* listener);
    // Gives the claimed touch to another listener (a scroll view taking over a drag): the holder
    // gets its cancel, and the later events of the touch go to `to`.
    void handOver(TouchListener* to);
    void clear();
    bool hasPending() const { return !queue_.empty(); }

  private:
    struct Event {
        bool isKey;
        TouchPhase phase;
        Vec2 location;
        KeyCode key;
    };
    void deliverTouch(Node* scene, const Event& e);
    void deliverKey(Node* scene, KeyCode key);

    std::deque<Event> queue_;
    TouchListener* claimer_ = nullptr;  // retained while it holds the touch
    Touch touch_;
};

}  // namespace eng
