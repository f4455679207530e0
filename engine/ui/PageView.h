// Horizontal pages (layouts of the view's size) side by side, for the development, inventory,
// shop and team screens. A swipe past the threshold (half a page by default) moves one page,
// anything less springs back; the snap is timed and the index is the target from its start.
// Pages may come empty with a maker that fills each one the first time it or a page beside it
// comes into view, so that a long run of pages costs only the pages looked at.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace eng {

class PageView : public ScrollView {
  public:
    // Fills an empty page, a layout of the view's size, given its index.
    using PageMaker = std::function<void(Layout* page, int index)>;

    static PageView* create() { return eng::create<PageView>(); }
    bool init() override;
    const char* typeName() const override { return "PageView"; }

    // Appended after the last page, centred in its slot.
    void addPage(Widget* page);
    // Appends `count` empty pages, laid out once; `maker` fills each the first time it or a
    // page beside it comes into view, or when makePage asks for it.
    void addPages(int count, PageMaker maker);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return pages_; }
    // Null when there is no page at the index.
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    // Fills the page now if it still waits for its maker (no page at the index: nothing).
    void makePage(int index);
    bool isPageMade(int index) const;

    int getCurrentPageIndex() const { return current_; }
    // A jump: immediate and without events; no page at the index changes nothing.
    void setCurrentPageIndex(int index);

    // Drag length (points) that turns the page; 0 or less restores half a page width.
    void setCustomScrollThreshold(float points) { customThreshold_ = points; }
    float getScrollThreshold() const;

  protected:
    void relayout() override;
    void released() override;
    void contentMoved() override;

  private:
    Vec2 pageOffset(int index) const {
        return {-static_cast<float>(index) * getContentSize().width, 0};
    }
    bool hasPage(int index) const { return index >= 0 && index < getPageCount(); }
    void placePage(int index);
    void sizeContainer();

    // Left to right, the order they were added in.
    std::vector<Widget*> pages_;
    // The maker each page still waits for; null once it is made and for a page added whole.
    std::vector<std::shared_ptr<const PageMaker>> makers_;
    int current_ = 0;
    float customThreshold_ = 0;
};

}  // namespace eng
