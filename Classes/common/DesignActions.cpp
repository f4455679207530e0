/*
 * Converts design points and scales through the engine's design helpers, then sets them on a node
 * at once or wraps them in an action for the caller to run.
 */
#include "common/DesignActions.h"

#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {
constexpr double kPulseFlash = 0.001;
constexpr double kPulseFade = 1.2;
}  // namespace

void placeAt(eng::Node* node, eng::Vec2 at) {
    node->setPosition(eng::designPoint(at.x, at.y));
}

void scaleAt(eng::Node* node, eng::Vec2 scale) {
    const eng::Vec2 s = eng::designScale(scale.x, scale.y);
    node->setScale(s.x, s.y);
}

eng::Action* moveToDesign(double seconds, eng::Vec2 at) {
    return eng::moveTo(seconds, eng::designPoint(at.x, at.y));
}

eng::Action* scaleToDesign(double seconds, eng::Vec2 scale) {
    const eng::Vec2 s = eng::designScale(scale.x, scale.y);
    return eng::scaleTo(seconds, s.x, s.y);
}

eng::Action* pulseForever(eng::Vec2 from, eng::Vec2 to) {
    // Each round lasts 1.201 s; its first step must restore scale and opacity, since the round
    // before ended at `to` and invisible.
    return eng::repeatForever(
        eng::sequence(eng::spawn(scaleToDesign(kPulseFlash, from), eng::fadeIn(kPulseFlash)),
                      eng::spawn(scaleToDesign(kPulseFade, to), eng::fadeOut(kPulseFade))));
}
