// Small node edits the shop's parts make again and again: showing or hiding several nodes,
// and offering or withdrawing buttons.
#pragma once

#include <initializer_list>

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

}  // namespace shop_nodes
