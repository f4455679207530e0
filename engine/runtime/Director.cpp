/*
 * Runs the game frame by frame on virtual time. The stepping methods choose a frame's length and
 * runFrame() carries out its phases in a fixed order. Scene changes, queued functions and end()
 * are only noted when requested and take effect at their own point in a frame. The director holds
 * one reference to the running scene and one to the pending scene.
 */
#include "engine/runtime/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/services/Settings.h"

namespace eng {

Director::Director() = default;

Director* Director::getInstance() {
    static Director director;
    return &director;
}

void Director::reset() {
    // The scene leaves first, while actions, updates and events still exist for its exit code.
    leaveRunning();
    if (next_) next_->release();
    next_ = nullptr;
    actions_.clear();
    scheduler_.clear();
    events_.clear();
    dropQueued();
    AutoreleasePool::shared().drain();
    // The drain can run destructors, so the actions are cleared once more after it.
    actions_.clear();
    VirtualClock::reset();
    viewName_.clear();
    frameSize_ = kDefaultView;
    setDesignResolution(kDefaultView);
    frames_ = 0;
    regularIndex_ = 0;
    gridStart_ = 0;
    fps_ = 60;
    animating_ = true;
    endRequested_ = false;
    ended_ = false;
    ignoreEnd_ = false;
    ignoredEnds_ = 0;
}

void Director::setFrameSize(Size size) {
    frameSize_ = size;
    setDesignResolution(designSize_);
}

void Director::setDesignResolution(Size design) {
    designSize_ = design;
    // The larger ratio fills the frame. A 1920 x 1080 frame with a 1334 x 768 design takes 1920 /
    // 1334, so 1334 x 750.375 stays visible and the origin is (0, 8.8125).
    scale_ = std::max(frameSize_.width / design.width, frameSize_.height / design.height);
    visibleSize_ = {frameSize_.width / scale_, frameSize_.height / scale_};
    visibleOrigin_ = {(design.width - visibleSize_.width) / 2,
                      (design.height - visibleSize_.height) / 2};
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retaining first keeps a scene alive when it is requested twice. This reference later passes
    // to running_.
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::setFrameRate(int framesPerSecond) {
    // At least 1, since nextRegularFrame() divides by it.
    fps_ = std::max(1, framesPerSecond);
    gridStart_ = now();
    regularIndex_ = 0;
}

Micros Director::nextRegularFrame() const {
    // Counting from the anchor keeps rounding errors from adding up: at 60 fps frames end at
    // 16667, 33333 and 50000.
    return gridStart_ +
           static_cast<Micros>(std::llround(static_cast<double>(regularIndex_ + 1) * 1e6 / fps_));
}

void Director::end() {
    if (ignoreEnd_)
        ++ignoredEnds_;
    else
        endRequested_ = true;
}

void Director::stepFrame() {
    if (!animating_ || ended_) return;
    Micros dt = nextRegularFrame() - now();
    // Counted before the frame runs, so that a setFrameRate() call inside it can restart the index
    // at 0.
    ++regularIndex_;
    runFrame(dt);
}

void Director::stepFrames(int n) {
    for (int i = 0; i < n; ++i) stepFrame();
}

// At 60 fps, advance(40000) from time 0 runs frames to 16667 and 33333, then one of 6667.
void Director::advance(Micros us) {
    const Micros target = now() + us;
    while (animating_ && !ended_ && nextRegularFrame() <= target) stepFrame();
    if (!animating_ || ended_ || now() >= target) return;
    stepFrame(target - now());
}

void Director::stepFrame(Micros dt) {
    if (!animating_ || ended_) return;
    runFrame(dt);
    // A frame off the regular grid starts the grid afresh at its end, so time never runs back.
    gridStart_ = now();
    regularIndex_ = 0;
}

void Director::runFrame(Micros dt) {
    // The clock moves first, so every phase reads the time at the frame's end.
    VirtualClock::advance(dt);
    ++frames_;
    swapScenes();
    runQueue();
    events_.deliver(running_);
    actions_.update(dt);
    scheduler_.update(static_cast<float>(static_cast<double>(dt) / 1e6));
    AutoreleasePool::shared().drain();
    // The frame's settings reach the file together, or none of them.
    Settings::shared().commit();
    if (drawHook_ && running_) drawHook_(running_);
    // Comes last, so the ending frame is still updated, saved and drawn; the second drain frees
    // what the scene's exit handed over.
    if (endRequested_) {
        leaveRunning();
        AutoreleasePool::shared().drain();
        ended_ = true;
    }
}

void Director::swapScenes() {
    if (!next_) return;
    Scene* incoming = next_;
    // Cleared before any scene callback, so a replaceScene() made in onExit or onEnter waits for
    // the next frame.
    next_ = nullptr;
    leaveRunning();
    running_ = incoming;
    running_->onEnter();
}

void Director::leaveRunning() {
    if (!running_) return;
    Scene* old = running_;
    // Cleared first, so runningScene() is null during the exit callbacks and a nested call returns
    // at once.
    running_ = nullptr;
    old->onExit();
    old->cleanup();
    old->release();
}

void Director::runOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Director::dropQueued() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

void Director::runQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // The functions run without the lock, so they may call runOnMainThread() themselves; what
        // they add waits for the next frame.
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

void Director::purgeCachedData() {
    for (auto& hook : purgeHooks_) hook();
}

// Offsets count from the centre of the visible area and stretch with it: dy = 384 is its top edge,
// whatever its height.
Vec2 designPoint(float dx, float dy) {
    Director* d = Director::getInstance();
    Size v = d->visibleSize();
    Vec2 o = d->visibleOrigin();
    return {o.x + v.width / 2 + v.width * dx / 1334.0f,
            o.y + v.height / 2 + v.height * dy / 768.0f};
}

// Each axis has its own factor, so equal kx and ky give unequal scales when the visible area is
// not 1334:768.
Vec2 designScale(float kx, float ky) {
    Size v = Director::getInstance()->visibleSize();
    return {v.width * kx / 1334.0f, v.height * ky / 768.0f};
}

float designX(float dx) {
    return Director::getInstance()->visibleSize().width * dx / 1334.0f;
}
float designY(float dy) {
    return Director::getInstance()->visibleSize().height * dy / 768.0f;
}

}  // namespace eng
