// Base of the widget toolkit (buttons, layouts, page and list views). A widget answers a touch
// only while it and all its ancestors are shown, it and every widget ancestor are enabled, and
// the point lies on it and inside every clipping layout above it. A touch that began on a widget
// inside a scroll view may be taken over by that view once it turns into a drag.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

class ScrollView;

class Widget : public Node {
  public:
    // Cancelled: released outside, or taken over by a scroll.
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create() { return eng::create<Widget>(); }
    bool init() override;
    const char* typeName() const override { return "Widget"; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Pressed by a touch now, and the touch still on it.
    bool isHighlighted() const { return highlighted_; }
    // Replaces any earlier callback.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    // Enabled, touch enabled, every widget ancestor enabled and everything shown above it.
    bool isTouchable() const;
    // Touchable, and the point on the widget and inside every clipping layout above it.
    bool takesTouchAt(Vec2 world) const;

  protected:
    void onEnter() override;

    // The touch handlers; scroll views replace them with dragging.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    virtual void onHighlightChanged() {}
    virtual void onEnabledChanged() {}
    void setHighlighted(bool highlighted);
    void sendTouchEvent(TouchEventType type);
    TouchListener* touchListener() const { return listener_; }

  private:
    bool insideClippingAncestors(Vec2 world) const;

    Ref<TouchListener> listener_;
    TouchCallback callback_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
};

}  // namespace eng
