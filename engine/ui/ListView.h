// A vertical list of rows stacked from the top, for the hero development screen: drags scroll
// it (with bounce by default, springing back on release), it jumps to its top, and it scrolls a
// row's point to a place in the view in a given time.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class ListView : public ScrollView {
  public:
    static ListView* create() { return eng::create<ListView>(); }
    bool init() override;
    const char* typeName() const override { return "ListView"; }

    // Appended below the last row, centred across the view.
    void pushBackCustomItem(Widget* item);
    void removeAllItems();
    std::vector<Widget*> getItems() const;
    // Null when there is no row at the index.
    Widget* getItem(int index) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    // The first row's top at the view's top; immediate and without events.
    void jumpToTop();
    // Brings the row's point at `itemAnchor` (fractions of its box) to `viewRatio` of the
    // view (fractions of its size) in `seconds`; the destination is taken as asked.
    void scrollToItem(int index, Vec2 viewRatio, Vec2 itemAnchor, float seconds);

  protected:
    void relayout() override;

  private:
    float margin_ = 0;
    float laidOutHeight_ = 0;  // the view's height at the last layout
};

}  // namespace eng
