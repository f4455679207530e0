/*
 * Works out which rectangle of a sprite's picture a percentage shows, and animates that
 * percentage. The sprite is no child of the bar, so size, opacity and colour are copied between
 * them by hand. Both actions share one update; ProgressTo only replaces the starting value when it
 * starts.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {
// Offset and length of the shown part along one axis of `length`.
std::pair<float, float> shownSpan(float length, float midpoint, float rate, float percentage) {
    // With length 200, rate 1 and 25 percent, share is 0.25: midpoint 0 gives offset 0 and length
    // 50, midpoint 1 gives offset 150. Rate 0 shows the whole axis.
    float share = 1 - rate * (1 - percentage / 100);
    return {midpoint * (1 - share) * length, share * length};
}

// Sets the percentage between from and to at fraction t, exactly `to` at the end.
void setBarPercentage(Node* target, float from, float to, double t) {
    // On a target that is not a ProgressBar the action runs its time without effect.
    auto* bar = dynamic_cast<ProgressBar*>(target);
    if (!bar) return;
    double value = t >= 1 ? to : from + (static_cast<double>(to) - from) * t;
    bar->setPercentage(static_cast<float>(value));
}
}  // namespace

bool ProgressBar::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressBar::setSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    if (!sprite_) {
        setContentSize(Size());
        return;
    }
    // A new sprite takes over the bar's present opacity and colour, whatever it had before.
    setContentSize(sprite_->getContentSize());
    sprite_->setOpacity(getOpacity());
    sprite_->setColor(getColor());
}

const std::string& ProgressBar::pictureName() const {
    static const std::string kNone;
    return sprite_ ? sprite_->pictureName() : kNone;
}

// std::clamp would hand NaN back unchanged, since comparisons with it are false.
void ProgressBar::setPercentage(float percentage) {
    // NaN is no percentage: show an empty bar rather than an undefined one.
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressBar::shownRect() const {
    const Size& size = getContentSize();
    auto [x, w] = shownSpan(size.width, midpoint_.x, rate_.x, percentage_);
    auto [y, h] = shownSpan(size.height, midpoint_.y, rate_.y, percentage_);
    return {x, y, w, h};
}

void ProgressBar::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(getOpacity());
}

void ProgressBar::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTo::start() {
    // Read at the start, not at creation, so changes made to the bar in between count.
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) from_ = bar->getPercentage();
}

void ProgressFromTo::update(double t) {
    setBarPercentage(target_, from_, to_, t);
}

Action* progressTo(double seconds, float percentage) {
    return makeAction<ProgressTo>(toMicros(seconds), percentage);
}

Action* progressFromTo(double seconds, float from, float to) {
    return makeAction<ProgressFromTo>(toMicros(seconds), from, to);
}

}  // namespace eng
