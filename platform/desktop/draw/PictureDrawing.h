// Drawing one sprite frame: a (possibly trimmed or turned) rectangle of a texture placed in its
// node's box, or the stand-in of a missing picture; optionally only a part of the box, as a
// progress bar shows. Sprites, bars and the items' state pictures all end here.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "platform/desktop/draw/Canvas.h"

namespace eng {
class SpriteFrame;
}

namespace desktop {

// Draws the frame into the box (0, 0, content); with `shown`, only that part of the box.
void drawFrame(Canvas& canvas, const eng::SpriteFrame& frame, eng::Size content,
               const eng::Transform& world, Tint tint,
               const std::optional<eng::Rect>& shown = std::nullopt);

}  // namespace desktop
