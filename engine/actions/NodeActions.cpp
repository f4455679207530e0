/*
 * Turns the fraction given by IntervalAction into position, scale, opacity, rotation or visibility
 * of the target node. Most start values are read in start(), at the first step, so an action in a
 * sequence goes on from where the previous one left the node. The builders at the end convert
 * seconds to microseconds.
 */
#include "engine/actions/NodeActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
float lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}
}  // namespace

void MoveTo::start() {
    from_ = target_->getPosition();
}

void MoveTo::update(double t) {
    target_->setPosition(Vec2(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)));
}

void MoveBy::update(double t) {
    // Adds only the share since the last update, so other moves of the node are kept: with a delta
    // of 100, going from 0.25 to 0.40 adds 15.
    double step = t - applied_;
    applied_ = t;
    Vec2 p = target_->getPosition();
    target_->setPosition(
        Vec2(static_cast<float>(p.x + delta_.x * step), static_cast<float>(p.y + delta_.y * step)));
}

void ScaleTo::start() {
    fromX_ = target_->getScaleX();
    fromY_ = target_->getScaleY();
}

void ScaleTo::update(double t) {
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void FadeTo::start() {
    from_ = target_->getOpacity();
}

void FadeTo::update(double t) {
    // The cast truncates: halfway from 255 to 0 gives 127.
    target_->setOpacity(static_cast<int>(from_ + (to_ - from_) * t));
}

void RotateBy::start() {
    from_ = target_->getRotation();
}

void RotateBy::update(double t) {
    // Set from the start angle, so rotation changed by others meanwhile is overwritten.
    target_->setRotation(lerp(from_, from_ + delta_, t));
}

void Blink::start() {
    wasVisible_ = target_->isVisible();
}

void Blink::update(double t) {
    // The phase would be 0 here and leave the node hidden.
    if (t >= 1.0) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Each blink is hidden first, then shown: with 3 blinks, 0.1 gives phase 0.3, hidden, and 0.25
    // gives 0.75, visible.
    double phase = std::fmod(t * times_, 1.0);
    target_->setVisible(phase >= 0.5);
}

void Blink::stop() {
    // Before the first step wasVisible_ has not been read from the node.
    if (started() && !isDone() && target_) target_->setVisible(wasVisible_);
    IntervalAction::stop();
}

void Show::run() {
    target_->setVisible(true);
}
void Hide::run() {
    target_->setVisible(false);
}
void Place::run() {
    target_->setPosition(p_);
}

Action* moveTo(double s, Vec2 to) {
    return makeAction<MoveTo>(toMicros(s), to);
}
Action* moveBy(double s, Vec2 delta) {
    return makeAction<MoveBy>(toMicros(s), delta);
}
Action* scaleTo(double s, float k) {
    return makeAction<ScaleTo>(toMicros(s), k, k);
}
Action* scaleTo(double s, float sx, float sy) {
    return makeAction<ScaleTo>(toMicros(s), sx, sy);
}
Action* fadeIn(double s) {
    // Fades from the current opacity, not from 0.
    return makeAction<FadeTo>(toMicros(s), 255);
}
Action* fadeOut(double s) {
    return makeAction<FadeTo>(toMicros(s), 0);
}
Action* fadeTo(double s, int opacity) {
    return makeAction<FadeTo>(toMicros(s), opacity);
}
Action* rotateBy(double s, float degrees) {
    return makeAction<RotateBy>(toMicros(s), degrees);
}
Action* blink(double s, int times) {
    return makeAction<Blink>(toMicros(s), times);
}
Action* show() {
    return makeAction<Show>();
}
Action* hide() {
    return makeAction<Hide>();
}
Action* place(Vec2 p) {
    return makeAction<Place>(p);
}

}  // namespace eng
