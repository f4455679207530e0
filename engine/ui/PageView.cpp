#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// How far (in pages) the content may stand off a page's edge and still count as at it.
constexpr float kEdgeSlack = 1e-3f;

}  // namespace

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
    pages_.push_back(page);
    makers_.emplace_back();
    placePage(getPageCount() - 1);
    sizeContainer();
    if (!isAutoScrolling()) jumpTo(pageOffset(current_));
}

void PageView::addPages(int count, PageMaker maker) {
    if (count <= 0) return;
    const auto shared = std::make_shared<const PageMaker>(std::move(maker));
    const Size view = getContentSize();
    for (int i = 0; i < count; ++i) {
        Layout* page = Layout::create();
        page->setContentSize(view);
        getInnerContainer()->addChild(page);
        pages_.push_back(page);
        makers_.push_back(shared);
    }
    relayout();
    contentMoved();
}

void PageView::removeAllPages() {
    stopAutoScroll();
    getInnerContainer()->removeAllChildren();
    pages_.clear();
    makers_.clear();
    current_ = 0;
    relayout();
}

Widget* PageView::getPage(int index) const {
    return hasPage(index) ? pages_[index] : nullptr;
}

void PageView::makePage(int index) {
    if (!hasPage(index) || !makers_[index]) return;
    // The maker goes before it runs, so that a page it brings into view is not made twice.
    const std::shared_ptr<const PageMaker> maker = std::move(makers_[index]);
    (*maker)(static_cast<Layout*>(pages_[index]), index);
}

bool PageView::isPageMade(int index) const {
    return hasPage(index) && !makers_[index];
}

void PageView::setCurrentPageIndex(int index) {
    if (!hasPage(index)) return;
    stopAutoScroll();
    current_ = index;
    jumpTo(pageOffset(index));
}

float PageView::getScrollThreshold() const {
    return customThreshold_ > 0 ? customThreshold_ : getContentSize().width / 2;
}

// Centred in slot i, whatever the page's anchor.
void PageView::placePage(int index) {
    const Size view = getContentSize();
    Widget* page = pages_[index];
    const Size& s = page->getContentSize();
    const Vec2& a = page->getAnchorPoint();
    page->setPosition((static_cast<float>(index) + 0.5f) * view.width + (a.x - 0.5f) * s.width,
                      0.5f * view.height + (a.y - 0.5f) * s.height);
}

void PageView::sizeContainer() {
    const Size view = getContentSize();
    const float slots = static_cast<float>(std::max(1, getPageCount()));
    getInnerContainer()->setContentSize({slots * view.width, view.height});
}

void PageView::relayout() {
    for (int i = 0; i < getPageCount(); ++i) placePage(i);
    sizeContainer();
    if (!isAutoScrolling()) jumpTo(pageOffset(current_));
}

// The pages the view shows, however little of them, and one more on either side.
void PageView::contentMoved() {
    const float width = getContentSize().width;
    const float left = width > 0 ? -offset().x / width : static_cast<float>(current_);
    const int first = static_cast<int>(std::floor(left + kEdgeSlack)) - 1;
    const int last = static_cast<int>(std::ceil(left + 1 - kEdgeSlack));
    for (int i = std::max(0, first); i <= std::min(last, getPageCount() - 1); ++i) makePage(i);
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
