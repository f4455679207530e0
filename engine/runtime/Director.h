// The scene manager and frame loop: the running scene, scene replacement, the view and its
// design resolution, the main-thread queue, and the fixed frame order every frame follows:
// swap, queue, input, actions, updates, autorelease drain, drawing.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/VirtualClock.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"

namespace eng {

class Node;
class Scene;

class Director {
  public:
    static Director* getInstance();
    // Tears the world down (scenes, actions, updates, input, queue, clock, view) for a fresh
    // start.
    void reset();

    // --- view --------------------------------------------------------------------------------
    bool hasView() const { return !viewName_.empty(); }
    void createView(const std::string& name) { viewName_ = name; }
    const std::string& viewName() const { return viewName_; }
    void setFrameSize(Size size);
    Size frameSize() const { return frameSize_; }
    // Fill without borders: scale = max of the axis ratios, the overflow cut evenly.
    void setDesignResolution(Size design);
    Size designSize() const { return designSize_; }
    Size visibleSize() const { return visibleSize_; }
    Vec2 visibleOrigin() const { return visibleOrigin_; }
    float contentScale() const { return scale_; }

    // --- scenes ------------------------------------------------------------------------------
    void runWithScene(Scene* scene) { replaceScene(scene); }
    // The swap comes at the start of the next frame; of several requests the last wins.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    Scene* pendingScene() const { return next_; }

    // --- frame loop --------------------------------------------------------------------------
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return fps_; }
    // One frame of the regular length (frame k ends at round(k·10⁶/fps)).
    void stepFrame();
    // One frame of the given length; the regular frames go on from its end.
    void stepFrame(Micros dt);
    void stepFrames(int n);
    // Whole frames, then a shorter last one, so that exactly `us` passes.
    void advance(Micros us);
    void advanceSeconds(double s) { advance(toMicros(s)); }
    Micros now() const { return VirtualClock::now(); }
    long frameCount() const { return frames_; }
    // While stopped no frame runs and no virtual time passes.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // The running scene leaves at the end of this frame and no frame follows.
    void end();
    bool hasEnded() const { return ended_; }
    // While on, end() is ignored and only counted: a player that presses the back key anywhere
    // keeps the program running.
    void ignoreEnd(bool on) { ignoreEnd_ = on; }
    int ignoredEnds() const { return ignoredEnds_; }

    // --- services of the loop ----------------------------------------------------------------
    // Runs fn in the queue phase of the next frame; callable from any thread.
    void runOnMainThread(std::function<void()> fn);
    void dropQueued();
    // Cached textures, frames and data that nothing uses are dropped by the registered hooks.
    void addPurgeHook(std::function<void()> hook) { purgeHooks_.push_back(std::move(hook)); }
    void purgeCachedData();
    // The front-end's drawing of the running scene, phase 7.
    void setDrawHook(std::function<void(Scene*)> hook) { drawHook_ = std::move(hook); }

    ActionManager& actionManager() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return events_; }

  private:
    Director();
    // The phases of one frame of length dt.
    void runFrame(Micros dt);
    void swapScenes();
    void runQueue();
    void leaveRunning();
    Micros nextRegularFrame() const;

    std::string viewName_;
    // Headless, the frame and the design space are both the game's 1334 x 768.
    static constexpr Size kDefaultView{1334, 768};

    Size frameSize_ = kDefaultView;
    Size designSize_ = kDefaultView;
    Size visibleSize_ = kDefaultView;
    Vec2 visibleOrigin_;
    float scale_ = 1;

    Scene* running_ = nullptr;
    Scene* next_ = nullptr;

    int fps_ = 60;
    long frames_ = 0;
    long regularIndex_ = 0;  // frames since the regular grid was last anchored
    Micros gridStart_ = 0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    bool ignoreEnd_ = false;
    int ignoredEnds_ = 0;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> purgeHooks_;
    std::function<void(Scene*)> drawHook_;

    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
};

// Layout in the 1334 x 768 design space centred on the visible area.
Vec2 designPoint(float dx, float dy);
Vec2 designScale(float kx, float ky);
float designX(float dx);  // a length along x
float designY(float dy);  // a length along y

}  // namespace eng
