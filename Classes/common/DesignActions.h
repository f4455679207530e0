// Placing, scaling and moving nodes in design units: a design point from the visible centre and
// a design scale pair, as the screens' layouts state them, for the steps that move nodes after
// their rows are built (reveals, notices, panels), and the endless pulse of their glows.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

void placeAt(eng::Node* node, eng::Vec2 at);
void scaleAt(eng::Node* node, eng::Vec2 scale);
inline void scaleAt(eng::Node* node, float k) {
    scaleAt(node, {k, k});
}
eng::Action* moveToDesign(double seconds, eng::Vec2 at);
eng::Action* scaleToDesign(double seconds, eng::Vec2 scale);
inline eng::Action* scaleToDesign(double seconds, float k) {
    return scaleToDesign(seconds, {k, k});
}

// Back at full strength in a blink at design scale `from`, then swelling to `to` out of sight
// over 1.2 s; for ever. Glows behind buttons and boxes pulse so.
eng::Action* pulseForever(eng::Vec2 from, eng::Vec2 to);
