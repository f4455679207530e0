// A plain colour rectangle of w x h points (dimmers, bands, backgrounds), drawn in its colour
// and opacity. It shows no picture and never takes touches.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class ColorSprite : public Node {
  public:
    static ColorSprite* create(const Color3B& color, const Size& size, int opacity = 255) {
        return eng::create<ColorSprite>(color, size, opacity);
    }
    bool init(const Color3B& color, const Size& size, int opacity);
    const char* typeName() const override { return "ColorSprite"; }
};

}  // namespace eng
