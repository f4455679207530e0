/*
 * Stacks the rows inside the scroll view's inner container and moves that container to scroll.
 * Adding or removing rows and changing the margin all end in relayout, which places every row
 * again and restores the scroll position. Y grows upwards, so the first row has the highest y.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace eng {

bool ListView::init() {
    if (!ScrollView::init(Direction::Vertical)) return false;
    setBounceEnabled(true);
    return true;
}

void ListView::pushBackCustomItem(Widget* item) {
    if (!item) return;
    getInnerContainer()->addChild(item);
    relayout();
}

void ListView::removeAllItems() {
    stopAutoScroll();
    getInnerContainer()->removeAllChildren();
    relayout();
    jumpToTop();
}

std::vector<Widget*> ListView::getItems() const {
    return contentWidgets();
}

Widget* ListView::getItem(int index) const {
    return contentWidget(index);
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    relayout();
}

void ListView::jumpToTop() {
    stopAutoScroll();
    jumpTo({offset().x, minOffset().y});
}

void ListView::scrollToItem(int index, Vec2 viewRatio, Vec2 itemAnchor, float seconds) {
    const Widget* item = getItem(index);
    if (!item) return;
    const Size& s = item->getContentSize();
    // The position is that of the anchor point, so the anchor's share of the size is taken off to
    // reach the lower left corner.
    const Vec2 corner = item->getPosition() - Vec2(item->getAnchorPoint().x * s.width,
                                                   item->getAnchorPoint().y * s.height);
    const Vec2 point = corner + Vec2(itemAnchor.x * s.width, itemAnchor.y * s.height);
    const float targetY = viewRatio.y * getContentSize().height;
    // Solves offset + point = target: a point at 250 wanted at 50 in the view needs offset -200.
    // Only y is used from the view ratio.
    scrollTo({offset().x, targetY - point.y}, toMicros(seconds));
}

// Rows from the top down; the container keeps its distance below the view's top, so appending
// rows or resizing the view does not scroll the list.
void ListView::relayout() {
    const Size view = getContentSize();
    Layout* inner = getInnerContainer();
    const std::vector<Widget*> items = getItems();
    float total = 0;
    for (const Widget* item : items) total += item->getContentSize().height;
    if (!items.empty()) total += margin_ * static_cast<float>(items.size() - 1);
    // At least as tall as the view, so a short list still starts at the top.
    const float innerHeight = std::max(view.height, total);
    // Must be read before the container is resized, using the view height of the last layout.
    const float belowTop = laidOutHeight_ - (offset().y + inner->getContentSize().height);
    laidOutHeight_ = view.height;

    float y = innerHeight;
    for (Widget* item : items) {
        const Size& s = item->getContentSize();
        const Vec2& a = item->getAnchorPoint();
        // Centres the row and puts its top at y whatever its anchor: with y 300, height 80 and
        // anchor 0.5 it sits at 260.
        item->setPosition(0.5f * view.width + (a.x - 0.5f) * s.width, y - (1 - a.y) * s.height);
        y -= s.height + margin_;
    }
    inner->setContentSize({view.width, innerHeight});
    // In a view of 100, growing from 300 to 350 while at the top moves the offset from -200 to
    // -250.
    jumpTo({0, view.height - belowTop - innerHeight});
}

}  // namespace eng
