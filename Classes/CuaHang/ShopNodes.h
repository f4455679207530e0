// Small node edits the shop's parts make again and again: showing or hiding several nodes,
// offering or withdrawing buttons, and the opening and closing of the info panels (the detail
// panel and the drawn item's panel).
#pragma once

#include <functional>
#include <initializer_list>

#include "common/NodeRows.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace shop_nodes {

inline void setVisible(std::initializer_list<eng::Node*> nodes, bool shown) {
    for (eng::Node* node : nodes) node->setVisible(shown);
}

// Shown and enabled together, or hidden and disabled.
inline void setOffered(std::initializer_list<eng::MenuItemImage*> buttons, bool offered) {
    for (eng::MenuItemImage* button : buttons) showAndEnable(button, offered);
}

// An info panel grows open: its frame to `frameScale` while fading in, its backdrop to full
// size; `whenOpen` runs once the backdrop stands open.
void openInfoPanel(eng::Sprite* backdrop, eng::Sprite* frame, eng::Vec2 frameScale,
                   std::function<void()> whenOpen);
// An info panel folds away: `hideContents` runs first, then the frame and the backdrop shrink
// and fade; both end hidden and transparent before `whenClosed` runs.
void closeInfoPanel(eng::Sprite* backdrop, eng::Sprite* frame, std::function<void()> hideContents,
                    std::function<void()> whenClosed);

}  // namespace shop_nodes
