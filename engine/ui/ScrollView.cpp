/*
 * Moves an inner container inside a clipping view by finger drags, immediate jumps and timed
 * scrolls. A press stops any running scroll and records the finger and the offset; each drag works
 * out the new position from those two, and the release goes to released, which by default scrolls
 * back into range. Touches arrive either through the view's own handlers or through the child
 * functions, called by a widget inside for the touch it holds. Both moveContainer and jumpTo end
 * in contentMoved, but only moveContainer sends an event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"

namespace eng {

// Moves the inner container from where it is to a destination, one "scrolling" event a step.
class ScrollView::AutoScroll : public IntervalAction {
  public:
    AutoScroll(Micros duration, Vec2 to) : IntervalAction(duration), to_(to) {}

  protected:
    // Taken when the action starts, not when it is built, so the path begins where the container
    // is at that moment.
    void start() override { from_ = view()->offset(); }
    void update(double t) override {
        ScrollView* v = view();
        // The last step uses to_ itself, so rounding cannot leave the content beside its target.
        // From 0 to -200, t = 0.25 gives -50.
        const Vec2 at = t >= 1.0 ? to_
                                 : Vec2(static_cast<float>(from_.x + (to_.x - from_.x) * t),
                                        static_cast<float>(from_.y + (to_.y - from_.y) * t));
        v->moveContainer(at);
        // A listener may have stopped this scroll or removed the view.
        if (t >= 1.0 && !isStopped()) v->finishAutoScroll(this);
    }

  private:
    ScrollView* view() const { return static_cast<ScrollView*>(target_); }
    Vec2 from_, to_;
};

const char* ScrollView::eventName(EventType type) {
    return type == EventType::Scrolling ? "scrolling" : "scroll ended";
}

bool ScrollView::init(Direction direction) {
    if (!Layout::init()) return false;
    direction_ = direction;
    setTouchEnabled(true);
    setClippingEnabled(true);
    container_ = Layout::create();
    addChild(container_, 0, "innerContainer");
    return true;
}

bool ScrollView::isAutoScrolling() const {
    return autoScroll_ && !autoScroll_->isDone() && !autoScroll_->isStopped();
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    if (container_) relayout();
}

Vec2 ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& inner = container_->getContentSize();
    // A view 300 wide over content 900 wide gives -600; content smaller than the view gives 0 and
    // so has no range to move in. The cap at 0 also keeps this at or below maxOffset, which
    // std::clamp in clampToRange requires.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToRange(Vec2 at) const {
    const Vec2 lo = minOffset(), hi = maxOffset();
    return {std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y)};
}

void ScrollView::jumpTo(Vec2 to) {
    container_->setPosition(to);
    contentMoved();
}

void ScrollView::scrollTo(Vec2 to, Micros duration) {
    // Stopped even when the target is already reached, or the old scroll would carry the content
    // away again. In that case no event follows, not even the ended one.
    stopAutoScroll();
    if (to == offset()) return;
    autoScroll_.reset(makeAction<AutoScroll>(duration, to));
    runAction(autoScroll_);
}

void ScrollView::stopAutoScroll() {
    if (autoScroll_) stopAction(autoScroll_);
    autoScroll_.reset();
}

void ScrollView::released() {
    scrollTo(clampToRange(offset()), toMicros(kScrollDuration));
}

// --- touches on the view itself -----------------------------------------------------------------

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    press(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    dragTo(touch);
}

void ScrollView::onTouchEnded(const Touch&) {
    released();
}

void ScrollView::onTouchCancelled(const Touch&) {
    released();
}

// --- touches held by a widget inside -----------------------------------------------------------

void ScrollView::childPressed(const Touch& touch) {
    if (!isTouchable()) return;
    press(touch);
    // Must come after press, which clears the flag.
    followingChild_ = true;
}

bool ScrollView::childDragged(const Touch& touch) {
    if (!followingChild_ || !isTouchable()) return false;
    // Exactly 10 points still belongs to the child, and movement across the axis does not count.
    if (std::fabs(alongAxis(touch.location - touchStart_)) <= kDragThreshold) return false;
    // The child's cancel handler may drop the last other reference to this view.
    Ref<ScrollView> self(this);
    // Cleared before the hand-over: the cancelled child calls childReleased, which would otherwise
    // run released in the middle of the drag.
    followingChild_ = false;
    Director::getInstance()->eventDispatcher().handOver(touchListener());
    dragTo(touch);
    return true;
}

void ScrollView::childReleased() {
    if (!followingChild_) return;
    followingChild_ = false;
    released();
}

// --- movement -----------------------------------------------------------------------------------

void ScrollView::press(const Touch& touch) {
    stopAutoScroll();
    touchStart_ = touch.location;
    offsetAtPress_ = offset();
    followingChild_ = false;
}

// The content follows the finger along the axis; without bounce it stops at its ends.
void ScrollView::dragTo(const Touch& touch) {
    const float delta = alongAxis(touch.location - touchStart_);
    // Always measured from the press, so steps do not add up errors. With the offset at -300 and
    // the finger going from 100 to 60, the content goes to -340.
    Vec2 to =
        offsetAtPress_ + (direction_ == Direction::Horizontal ? Vec2(delta, 0) : Vec2(0, delta));
    if (!bounce_) to = clampToRange(to);
    moveContainer(to);
}

void ScrollView::moveContainer(Vec2 to) {
    if (to == offset()) return;
    container_->setPosition(to);
    // Runs before the event, so a listener finds the content already updated for the new offset.
    contentMoved();
    sendEvent(EventType::Scrolling);
}

void ScrollView::finishAutoScroll(Action* scroll) {
    // Forgotten before the event goes out, so a listener sees no scroll running, and a new one it
    // starts keeps its reference.
    if (autoScroll_.get() == scroll) autoScroll_.reset();
    sendEvent(EventType::ScrollEnded);
}

void ScrollView::sendEvent(EventType type) {
    // The callback may replace itself.
    EventCallback callback = callback_;
    if (callback) callback(this, type);
}

std::vector<Widget*> ScrollView::contentWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : getInnerContainer()->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
    return widgets;
}

// The index counts widgets only, since contentWidgets skips other nodes in the container.
Widget* ScrollView::contentWidget(int index) const {
    const std::vector<Widget*> widgets = contentWidgets();
    return index >= 0 && index < static_cast<int>(widgets.size()) ? widgets[index] : nullptr;
}

}  // namespace eng
