/*
 * Sets up a node with a centred anchor; setOpacity clamps opacity to 0..255.
 */
#include "engine/scene/ColorSprite.h"

namespace eng {

bool ColorSprite::init(const Color3B& color, const Size& size, int opacity) {
    setAnchorPoint({0.5f, 0.5f});
    setColor(color);
    setContentSize(size);
    setOpacity(opacity);
    return true;
}

}  // namespace eng
