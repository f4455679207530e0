// Pictures the front-end draws itself for what the art lacks, made at the size they are shown in
// pixels so that they are copied without scaling: a stand-in for each kind of missing picture (a
// background's quiet tone and grid, a panel's outline, a button's raised box, an icon's disc, a
// bar, an effect's faint shape, a plain picture's box), the outline of a progress bar without its
// art, and the skeleton stand-in's figure in each pose. None carries text: captions are drawn
// apart, upright, whatever the turn or mirroring of their node.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/services/Manifest.h"

namespace desktop {

// A colour with its opacity.
struct Paint {
    Uint8 r, g, b, a;
};

// The colour a kind of stand-in takes when the manifest gives it none.
eng::Color3B defaultColour(eng::PictureKind kind);
// The plain tone a background stand-in fills its box with, and its grid's.
Paint backgroundTone(eng::Color3B colour);
Paint gridTone(eng::Color3B colour);
// The grid's spacing in pixels.
constexpr int kGridSpacing = 48;

// The stand-in of a picture of that kind and colour, w x h pixels.
SDL_Surface* makeStandIn(eng::PictureKind kind, eng::Color3B colour, int w, int h);
// A panel: its faint fill and its outline, the outline's profile across its width (outermost
// pixel first) and its corners' radius. A large panel is drawn as fills with a corner texture
// of kPanelCornerSide pixels, the top left one, mirrored for the others.
constexpr float kPanelFillAlpha = 0.12f;
constexpr float kPanelLineAlpha = 0.8f;
constexpr float kPanelLineWidth = 2;
constexpr float kPanelLineProfile[] = {0.5f, 1, 0.5f};
float panelRadius(int w, int h);
int panelCornerSide(float radius);
SDL_Surface* makePanelCorner(eng::Color3B colour, float radius);

// A progress bar's frame: a thin outline around its track.
SDL_Surface* makeBarFrame(int w, int h);

// The figure's box in units of its height: it stands on its origin facing +x, reaching
// kFigureReach ahead of it and behind, from a little below its feet to above its raised hands.
constexpr float kFigureReach = 0.6f;
constexpr float kFigureBottom = -0.02f;
constexpr float kFigureTop = 1.12f;
// The figure in a pose (move has two frames) of the body colour given, on a surface of w x h
// pixels that spans its box.
SDL_Surface* makeFigure(eng::FigurePose pose, int frame, eng::Color3B body, int w, int h);
// Frames of the pose that alternate while it lasts.
int framesOf(eng::FigurePose pose);

}  // namespace desktop
