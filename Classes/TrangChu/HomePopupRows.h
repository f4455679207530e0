// What the home's popups (the daily bonus, the gem sale, the reward-video panel) build and move
// alike: a node hidden until its popup opens, a button in the home's popup container, and a
// scale to a design scale.
#pragma once

#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

namespace home_popup {

// A node of a popup's table, hidden until the popup opens.
template <class Part>
constexpr NodeRow<Part> piece(NodeSlot<Part> slot, const char* name, const char* file,
                              const char* text, eng::Vec2 at, eng::Vec2 scale, int z,
                              int opacity = 255, eng::Vec2 anchor = {0.5f, 0.5f}) {
    return hiddenNode<Part>(slot, name, file, text, at, scale, {}, z, opacity, anchor);
}

// A button of a popup, in the home's popup container (the part's `popupMenu`), hidden and off.
template <class Part>
constexpr NodeRow<Part> button(NodeSlot<Part> slot, const char* name, const char* file,
                               eng::Vec2 at, eng::Vec2 scale, void (Part::*onClick)()) {
    return hiddenButton<Part>(slot, name, file, at, scale, &Part::popupMenu, onClick);
}

inline eng::Action* scaleIn(double seconds, float kx, float ky) {
    const eng::Vec2 s = eng::designScale(kx, ky);
    return eng::scaleTo(seconds, s.x, s.y);
}

}  // namespace home_popup
