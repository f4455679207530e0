// Small switches the hero-selection screen's sources share: a button shown and enabled
// together, and several nodes shown or hidden at once.
#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"

namespace selection_nodes {

inline void showButton(eng::MenuItemImage* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
}

inline void setNodesVisible(std::initializer_list<eng::Node*> nodes, bool visible) {
    for (eng::Node* node : nodes) node->setVisible(visible);
}

}  // namespace selection_nodes
