/*
 * Builds frame lists and picks which frame a sprite shows for the time elapsed. step adds up time
 * and has showFrameAt map it to a frame; on reaching the duration it shows the last frame, marks
 * the action done and returns the time left over.
 */
#include "engine/scene/Animation.h"

#include "engine/scene/Preloads.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace eng {

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, double delay,
                                           int loops) {
    Animation* a = create();
    for (const std::string& name : names) a->addSpriteFrameWithName(name);
    a->setDelayPerUnit(delay);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    addSpriteFrame(SpriteFrameCache::shared().spriteFrame(name));
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    addSpriteFrame(Preloads::picture(file));
}

Micros Animate::step(Micros dt) {
    elapsed_ += dt;
    const Micros total = duration();
    if (elapsed_ >= total) {
        showFrameAt(total);
        done_ = true;
        return elapsed_ - total;
    }
    showFrameAt(elapsed_);
    return kRunning;
}

void Animate::reset() {
    Action::reset();
    elapsed_ = 0;
}

// The frame due at `elapsed`; the end of the last round shows the last frame.
void Animate::showFrameAt(Micros elapsed) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const Micros delay = animation_->delayPerUnit();
    const Micros units = static_cast<Micros>(frames.size()) * animation_->getLoops();
    // With 3 frames, 2 loops and a delay of 100, elapsed 350 gives unit 3, the first frame of
    // round two; 600 gives unit 6, held to 5, the last frame. A zero delay goes straight to the
    // last frame.
    Micros unit = delay > 0 ? elapsed / delay : units;
    if (unit >= units) unit = units - 1;
    sprite->setSpriteFrame(
        frames[static_cast<size_t>(unit % static_cast<Micros>(frames.size()))].get());
}

Action* animate(Animation* animation) {
    // A null animation becomes an empty one, which ends on its first step.
    return makeAction<Animate>(animation ? animation : Animation::create());
}

}  // namespace eng
