#include "engine/ui/PageView.h"

namespace eng {

bool PageView::init() {
    if (!ScrollView::init(Direction::Horizontal)) return false;
    setAnchorPoint({0.5f, 0.5f});
    // A drag may pull past the first or last page: the snap brings it back.
    setBounceEnabled(true);
    return true;
}

void PageView::addPage(Widget* page) {
    if (!page) return;
    getInnerContainer()->addChild(page);
    relayout();
}

void PageView::removeAllPages() {
    stopAutoScroll();
    getInnerContainer()->removeAllChildren();
    current_ = 0;
    relayout();
}

std::vector<Widget*> PageView::getPages() const {
    return contentWidgets();
}

Widget* PageView::getPage(int index) const {
    return contentWidget(index);
}

void PageView::setCurrentPageIndex(int index) {
    if (!getPage(index)) return;
    stopAutoScroll();
    current_ = index;
    jumpTo(pageOffset(index));
}

float PageView::getScrollThreshold() const {
    return customThreshold_ > 0 ? customThreshold_ : getContentSize().width / 2;
}

void PageView::relayout() {
    const Size view = getContentSize();
    const std::vector<Widget*> pages = getPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // Centred in slot i, whatever the page's anchor.
        const Size& s = pages[i]->getContentSize();
        const Vec2& a = pages[i]->getAnchorPoint();
        pages[i]->setPosition((static_cast<float>(i) + 0.5f) * view.width + (a.x - 0.5f) * s.width,
                              0.5f * view.height + (a.y - 0.5f) * s.height);
    }
    const float slots = static_cast<float>(std::max<size_t>(1, pages.size()));
    getInnerContainer()->setContentSize({slots * view.width, view.height});
    if (!isAutoScrolling()) jumpTo(pageOffset(current_));
}

void PageView::released() {
    const int count = getPageCount();
    if (count == 0) return;
    const float drag = offset().x - pageOffset(current_).x;
    const float threshold = getScrollThreshold();
    if (drag < -threshold && current_ + 1 < count)
        ++current_;
    else if (drag > threshold && current_ > 0)
        --current_;
    scrollTo(pageOffset(current_), toMicros(kScrollDuration));
}

}  // namespace eng
