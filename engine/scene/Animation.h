// Frame animations: a counted list of frames (repeats allowed) with one delay per frame and a
// number of loops, and the animate action that shows them on a sprite. Effects, fighters and
// shop pictures build them from frame names or picture files.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Object.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

class Animation : public Object {
  public:
    static Animation* create() { return eng::create<Animation>(); }
    // Frames by name through the frame cache; unknown names give stand-in frames.
    static Animation* createWithFrameNames(const std::vector<std::string>& names, double delay,
                                           int loops = 1);
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithName(const std::string& name);
    // The whole picture file, whether or not a frame of that name is cached (the one made ahead
    // while a Preloads holds it).
    void addSpriteFrameWithFile(const std::string& file);

    void setDelayPerUnit(double seconds) { delay_ = toMicros(seconds); }
    Micros delayPerUnit() const { return delay_; }
    // Rounds played; values below 1 play once.
    void setLoops(int loops) { loops_ = loops < 1 ? 1 : loops; }
    int getLoops() const { return loops_; }
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    // frames × delay × loops.
    Micros duration() const { return delay_ * static_cast<Micros>(frames_.size()) * loops_; }

  private:
    std::vector<Ref<SpriteFrame>> frames_;
    Micros delay_ = 0;
    int loops_ = 1;
};

// Shows frame i of each round from i·delay on, and ends on the last frame. A target that is not
// a sprite only lets the time pass.
class Animate : public Action {
  public:
    explicit Animate(Animation* animation) : animation_(animation) {}
    Micros step(Micros dt) override;
    void reset() override;
    Micros duration() const override { return animation_->duration(); }
    Animation* getAnimation() const { return animation_.get(); }

  private:
    void showFrameAt(Micros elapsed);

    Ref<Animation> animation_;
    Micros elapsed_ = 0;
};

Action* animate(Animation* animation);

}  // namespace eng
