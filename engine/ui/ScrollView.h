// The one scrolling core under the page and list views: a clipping view whose inner container
// moves along one axis, by drags, by jumps (no event) and by timed scrolls on the virtual clock
// ("scrolling" events, then one "scroll ended"). A touch that began on a widget inside becomes
// this view's drag once it moves over kDragThreshold points along the axis.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/ui/Layout.h"

namespace eng {

class ScrollView : public Layout {
  public:
    enum class Direction { Horizontal, Vertical };
    enum class EventType { Scrolling, ScrollEnded };
    using EventCallback = std::function<void(ScrollView* sender, EventType type)>;

    // Points a touch on a child moves along the axis before it turns into a scroll.
    static constexpr float kDragThreshold = 10;
    // Length of a snap or a bounce back.
    static constexpr double kScrollDuration = 1.0;

    static const char* eventName(EventType type);

    const char* typeName() const override { return "ScrollView"; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return container_; }
    // With bounce a drag may pull the content past its ends; it springs back on release.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // Replaces any earlier callback.
    void addEventListener(EventCallback callback) { callback_ = std::move(callback); }
    bool isAutoScrolling() const;
    void setContentSize(const Size& size) override;

    // Called by a widget inside for the touch it holds; true once this view took the touch over
    // (the widget has then been cancelled).
    void childPressed(const Touch& touch);
    bool childDragged(const Touch& touch);
    void childReleased();

  protected:
    // The widgets in the inner container, in drawing order, and one of them by index (null
    // when there is none at the index).
    std::vector<Widget*> contentWidgets() const;
    Widget* contentWidget(int index) const;
    bool init(Direction direction);

    // Places the items and sizes the inner container.
    virtual void relayout() = 0;
    // After every move of the inner container: by a drag, a jump or a step of a timed scroll.
    virtual void contentMoved() {}
    // End of a drag: by default the content springs back inside its range.
    virtual void released();

    // The inner container's position, and the range it rests in.
    Vec2 offset() const { return container_->getPosition(); }
    Vec2 minOffset() const;
    Vec2 maxOffset() const { return {0, 0}; }
    Vec2 clampToRange(Vec2 at) const;
    // Immediate, no event.
    void jumpTo(Vec2 to);
    // Timed on the virtual clock; nothing happens when already there.
    void scrollTo(Vec2 to, Micros duration);
    void stopAutoScroll();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  private:
    class AutoScroll;

    void press(const Touch& touch);
    void dragTo(const Touch& touch);
    float alongAxis(Vec2 v) const { return direction_ == Direction::Horizontal ? v.x : v.y; }
    void moveContainer(Vec2 to);
    void finishAutoScroll(Action* scroll);
    void sendEvent(EventType type);

    Direction direction_ = Direction::Horizontal;
    Layout* container_ = nullptr;
    EventCallback callback_;
    bool bounce_ = false;
    Ref<Action> autoScroll_;
    Vec2 touchStart_;
    Vec2 offsetAtPress_;
    bool followingChild_ = false;  // a widget inside holds a touch this view may take over
};

}  // namespace eng
