// A sized plain container of widgets: the pages of a page view, the rows of a list view and the
// panels of the screens. With clipping on, widgets inside take touches only within its box.
#pragma once

#include "engine/ui/Widget.h"

namespace eng {

class Layout : public Widget {
  public:
    static Layout* create() { return eng::create<Layout>(); }
    bool init() override;
    const char* typeName() const override { return "Layout"; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

  private:
    bool clipping_ = false;
};

}  // namespace eng
