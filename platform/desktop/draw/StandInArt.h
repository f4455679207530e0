// Pictures drawn by the front-end itself for what the art lacks: the placeholder box of a missing
// picture and the skeleton stand-in's figure. White, so that a node's colour tints them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

// Figure size in points; it stands on its node's origin, facing +x.
constexpr eng::Size kFigureSize{120, 220};

// Outline, faint fill and the name wrapped inside (no name without a caption font).
SDL_Surface* makePlaceholder(const std::string& name, eng::Size size, TTF_Font* caption);
// A fighter in stance, its front arm stretched toward +x so that mirroring shows.
SDL_Surface* makeFigure();

}  // namespace desktop
