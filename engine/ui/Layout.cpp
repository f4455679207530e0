#include "engine/ui/Layout.h"

namespace eng {

bool Layout::init() {
    if (!Widget::init()) return false;
    // A container lets touches through to what lies beneath unless asked to take them.
    setAnchorPoint({0, 0});
    setTouchEnabled(false);
    return true;
}

}  // namespace eng
