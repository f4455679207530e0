// Several nodes of the hero-selection screen shown or hidden at once, for the groups of the
// unlock panel.
#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace selection_nodes {

inline void setNodesVisible(std::initializer_list<eng::Node*> nodes, bool visible) {
    for (eng::Node* node : nodes) node->setVisible(visible);
}

}  // namespace selection_nodes
