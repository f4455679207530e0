// A long run of the engine demonstration, made busier, drawn every frame with a touch dragged
// across it: after the caches settle, 10,000 more frames leave the live heap where it was and
// the texture cache no fuller.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "platform/desktop/capture/Offscreen.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live heap bytes (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class MemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-memory-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(
            eng::testing::HeadlessOptions{dir_.string(), {}, 1, {}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<eng::testing::DemoApplication>()));
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::Node* scene() { return director()->runningScene(); }

    // Over the demonstration: moving, fading, animated pictures, a bar filling and emptying, a
    // counter whose text changes every frame and a fighter stand-in cycling its clips.
    void addBusyNodes() {
        using namespace eng;
        for (int i = 0; i < 30; ++i) {
            Sprite* s = Sprite::create(format("picture%d.png", i % 10));
            s->setPosition(60.0f + 40.0f * static_cast<float>(i), 500);
            s->runAction(repeatForever(sequence(moveBy(0.5, {0, 50}), fadeTo(0.25, 80),
                                                moveBy(0.5, {0, -50}), fadeIn(0.25))));
            scene()->addChild(s);
        }
        Sprite* effect = Sprite::create();
        effect->setPosition(600, 300);
        scene()->addChild(effect);
        effect->runAction(repeatForever(animate(Animation::createWithFrameNames(
            {"hit_1.png", "hit_2.png", "hit_3.png", "hit_4.png"}, 0.05))));
        auto* bar = ProgressBar::create(Sprite::create("bar.png"));
        bar->setPosition(300, 700);
        scene()->addChild(bar);
        bar->runAction(repeatForever(sequence(progressTo(0.5, 100), progressTo(0.5, 0))));
        auto* band = ColorSprite::create({0, 0, 0}, {400, 60}, 100);
        band->setPosition(667, 700);
        scene()->addChild(band, -1);
        auto* counter = Label::createWithBMFont("fonts/UYellowFont.fnt", "0");
        counter->setPosition(1000, 700);
        scene()->addChild(counter);
        counter->scheduleUpdate();
        auto* hero = SkeletonNode::create("hero");
        hero->setPosition(900, 200);
        scene()->addChild(hero);
        hero->runAction(repeatForever(
            sequence(call([hero] { hero->setAnimation(0, "attack", false); }), delay(0.4),
                     call([hero] { hero->setAnimation(0, "idle", true); }), delay(0.4))));
        counter_ = counter;
    }
    // One frame: the drag moves on (the demonstration writes each point in its touch label),
    // the loop steps, the counter moves on, the tree is drawn.
    void frame(desktop::Offscreen& target) {
        const float x = 100.0f + static_cast<float>(director()->frameCount() % 900);
        director()->eventDispatcher().queueTouch(eng::TouchPhase::Moved, {x, 100});
        director()->stepFrame();
        // A new text every frame, always as wide.
        counter_->setString(eng::format("%06ld", director()->frameCount()));
        target.draw(director()->runningScene());
    }
    eng::Label* counter_ = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
};

// The least live heap and the most cached textures over a window of frames: the cache lets
// old texts go in sweeps, so single frames differ by where they fall between two sweeps.
struct Window {
    std::size_t leastHeap = SIZE_MAX;
    std::size_t mostTextures = 0;
};

TEST_F(MemoryTest, TenThousandFramesOfTheDemonstrationLeaveTheHeapAsItWas) {
    addBusyNodes();
    director()->eventDispatcher().queueTouch(eng::TouchPhase::Began, {100, 100});
    desktop::Offscreen target({1334, 768});
    ASSERT_TRUE(target.ok());
    auto run = [&](int frames) {
        Window w;
        for (int i = 0; i < frames; ++i) {
            frame(target);
            w.leastHeap = std::min(w.leastHeap, liveHeapBytes());
            w.mostTextures = std::max(w.mostTextures, target.canvas().textures().size());
        }
        return w;
    };
    // Long enough for every cache to reach its steady state (texts live a few seconds).
    run(1000);
    const Window settled = run(200);
    run(10000 - 200);
    const Window last = run(200);
    EXPECT_LT(last.leastHeap, settled.leastHeap + 256 * 1024)
        << "settled at " << settled.leastHeap << " bytes";
    EXPECT_LE(last.mostTextures, settled.mostTextures);
    auto* demo = dynamic_cast<eng::testing::DemoScene*>(scene());
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->touchLabel->getString().rfind("moved ", 0), 0u);
}

}  // namespace
