// Horizontal pages (layouts of the view's size) side by side, for the development, inventory,
// shop and team screens. A swipe past the threshold (half a page by default) moves one page,
// anything less springs back; the snap is timed and the index is the target from its start.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class PageView : public ScrollView {
  public:
    static PageView* create() { return eng::create<PageView>(); }
    bool init() override;
    const char* typeName() const override { return "PageView"; }

    // Appended after the last page, centred in its slot.
    void addPage(Widget* page);
    void removeAllPages();
    std::vector<Widget*> getPages() const;
    // Null when there is no page at the index.
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(getPages().size()); }

    int getCurrentPageIndex() const { return current_; }
    // A jump: immediate and without events; no page at the index changes nothing.
    void setCurrentPageIndex(int index);

    // Drag length (points) that turns the page; 0 or less restores half a page width.
    void setCustomScrollThreshold(float points) { customThreshold_ = points; }
    float getScrollThreshold() const;

  protected:
    void relayout() override;
    void released() override;

  private:
    Vec2 pageOffset(int index) const {
        return {-static_cast<float>(index) * getContentSize().width, 0};
    }

    int current_ = 0;
    float customThreshold_ = 0;
};

}  // namespace eng
