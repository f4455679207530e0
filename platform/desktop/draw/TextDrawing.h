// Drawing text: a label in its bitmap font's glyphs when the font and its pages are there, else
// each line in the fallback TrueType face stretched over the box the engine measured for it and
// tinted by the colour word of the font's name.
#pragma once

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class Label;
}

namespace desktop {

void drawLabel(Canvas& canvas, const eng::Label& label, const eng::Transform& world, Tint tint);

}  // namespace desktop
