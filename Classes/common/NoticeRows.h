// The rows of a screen's own notice, which the screens outside the battle lay out alike: a black
// shade over the visible area, the panel that grows open from nothing, and the warning icon and
// the lines over it (the answers are hidden buttons, `hiddenButton`). Each screen names its own
// members; the chapter, map, boss, arena, hero, team and inventory screens build from these.
#pragma once

#include "common/NodeRows.h"

namespace notice_rows {

inline constexpr int kPanelZ = 1000;
inline constexpr int kContentZ = 1100;
inline constexpr const char* kLineFont = "fonts/UYellowFont.fnt";
inline constexpr eng::Vec2 kLineScale{0.8f, 0.8f};

template <class Owner>
constexpr NodeRow<Owner> shade(eng::ColorSprite* Owner::*slot, const char* name) {
    return hiddenNode<Owner>(slot, name, "", "", {0, 0}, {1.2f, 1.1f}, {}, kPanelZ, 200);
}

template <class Owner>
constexpr NodeRow<Owner> panel(eng::Sprite* Owner::*slot, const char* name) {
    return hiddenNode<Owner>(slot, name, "bg_notify.png", "", {0, 20}, {0, 0}, {}, kPanelZ);
}

template <class Owner>
constexpr NodeRow<Owner> warningIcon(eng::Sprite* Owner::*slot, const char* name) {
    return hiddenNode<Owner>(slot, name, "img_warning.png", "", {0, 145}, {0.6f, 0.6f}, {},
                             kContentZ);
}

// A line of the notice's text; the screen replaces it before each opening.
template <class Owner>
constexpr NodeRow<Owner> line(eng::Label* Owner::*slot, const char* name, const char* text,
                              eng::Vec2 at) {
    return hiddenNode<Owner>(slot, name, kLineFont, text, at, kLineScale, {}, kContentZ);
}

}  // namespace notice_rows
