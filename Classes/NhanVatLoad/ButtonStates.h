// Small steps on the screen's image buttons that every part of the hero-development screen
// takes: one picture for all three looks, shown and enabled together, enabled only while shown.
#pragma once

#include "engine/ui/Menu.h"

inline void setButtonArt(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(picture);
    button->setSelectedImage(picture);
    button->setDisabledImage(picture);
}

inline void showButton(eng::MenuItemImage* button, bool show) {
    button->setVisible(show);
    button->setEnabled(show);
}

inline void enableIfVisible(eng::MenuItemImage* button, bool enable) {
    if (button->isVisible()) button->setEnabled(enable);
}
