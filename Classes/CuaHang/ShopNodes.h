// Small node edits the shop's parts make again and again, in design units.
#pragma once

#include <initializer_list>

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"

namespace shop_nodes {

inline void setVisible(std::initializer_list<eng::Node*> nodes, bool shown) {
    for (eng::Node* node : nodes) node->setVisible(shown);
}

// Shown and enabled together, or hidden and disabled.
inline void setOffered(std::initializer_list<eng::MenuItemImage*> buttons, bool offered) {
    for (eng::MenuItemImage* button : buttons) {
        button->setVisible(offered);
        button->setEnabled(offered);
    }
}

inline void placeAt(eng::Node* node, eng::Vec2 at) {
    node->setPosition(eng::designPoint(at.x, at.y));
}

inline void setDesignScale(eng::Node* node, eng::Vec2 k) {
    const eng::Vec2 s = eng::designScale(k.x, k.y);
    node->setScale(s.x, s.y);
}

}  // namespace shop_nodes
