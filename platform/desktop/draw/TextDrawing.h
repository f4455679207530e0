// Drawing text: a label in its bitmap font's glyphs when the font and its pages are there, else
// each line in the fallback TrueType face stretched over the box the engine measured for it and
// tinted by the colour word of the font's name; and small captions that stay readable under a
// mirroring transform (the skeleton stand-in's names).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class Label;
}

namespace desktop {

void drawLabel(Canvas& canvas, const eng::Label& label, const eng::Transform& world, Tint tint);

// Lines of small text centred on x = 0, the last one's bottom at `bottom`, read left to right
// even where the transform mirrors.
void drawCaptions(Canvas& canvas, const std::vector<std::string>& lines, float bottom,
                  const eng::Transform& world, Tint tint);

}  // namespace desktop
