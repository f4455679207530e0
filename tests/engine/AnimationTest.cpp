// Frame animations: length frames x delay x loops, the frame shown at each time, the end on the
// last frame, endless repeats, and stand-in frames that keep count and length without the art.
#include <string>
#include <vector>

#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

class FrameAnimation : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpriteFrameCache::shared().removeAll();
        StandIns::clear();
    }
    Sprite* addSprite() {
        Sprite* s = Sprite::create("start.png");
        scene()->addChild(s);
        return s;
    }
    // Advances to `us` after the start mark.
    void advanceTo(Micros start, Micros us) { director()->advance(start + us - director()->now()); }
};

TEST_F(FrameAnimation, LastsFramesTimesDelayTimesLoops) {
    const struct {
        int frames;
        double delay;
        int loops;
        Micros expected;
    } cases[] = {
        {3, 0.1, 1, 300000},  {3, 0.1, 2, 600000}, {12, 0.08, 1, 960000},
        {1, 0.15, 3, 450000}, {0, 0.1, 5, 0},      {4, 0.05, 0, 200000},  // loops below 1 play once
    };
    // Three frames of 0.1 s played twice give 600000 microseconds. With no frames the length is
    // zero, however many loops are set.
    for (const auto& c : cases) {
        Animation* a = Animation::create();
        // The cache has been emptied, so these names have no loaded frame behind them, yet each
        // must still add one delay to the length.
        for (int i = 0; i < c.frames; ++i) a->addSpriteFrameWithName("frame" + std::to_string(i));
        a->setDelayPerUnit(c.delay);
        a->setLoops(c.loops);
        EXPECT_EQ(a->duration(), c.expected) << c.frames << " x " << c.delay << " x " << c.loops;
        // The action must report the same length as the animation, or whatever follows it in a
        // sequence would start at the wrong time.
        EXPECT_EQ(animate(a)->duration(), c.expected);
    }
}

TEST_F(FrameAnimation, FrameIShowsFromIDelayAndTheLastFrameStaysAtTheEnd) {
    // Repeats are allowed; the stand-in sizes differ, so the sprite's size follows the frame.
    Animation* a =
        Animation::createWithFrameNames({"E.png", "GamePad.png", "E.png", "x.png"}, 0.1, 2);
    Sprite* s = addSprite();
    bool ended = false;
    // Four frames of 0.1 s in two loops end at 800000, which is when the call must fire.
    s->runAction(sequence(animate(a), call([&] { ended = true; })));
    const Micros start = director()->now();
    const struct {
        Micros at;
        const char* frame;
        float width;
    } cases[] = {
        {1, "E.png", 120},      {99999, "E.png", 120},  {100000, "GamePad.png", 200},
        {250000, "E.png", 120}, {300000, "x.png", 100}, {400000, "E.png", 120},  // second loop
        {799999, "x.png", 100}, {800000, "x.png", 100}, {2000000, "x.png", 100},
    };
    // Times count from the start mark and must rise, as the clock only moves forward. At 250000
    // the index is 2, so "E.png" shows again; at 400000 index 4 wraps to 0.
    for (const auto& c : cases) {
        advanceTo(start, c.at);
        // At 800000 a plain wrap would give index 0 and "E.png"; the end has to hold "x.png"
        // instead.
        EXPECT_EQ(s->pictureName(), c.frame) << c.at;
        EXPECT_EQ(s->getContentSize().width, c.width) << c.at;
        EXPECT_EQ(ended, c.at >= 800000) << c.at;
    }
}

TEST_F(FrameAnimation, RepeatsForeverCarryingTheLeftoverIntoEachRound) {
    Animation* a = Animation::createWithFrameNames({"a", "b"}, 0.1);
    Sprite* s = addSprite();
    s->runAction(repeatForever(animate(a)));
    const Micros start = director()->now();
    // A round lasts 200000, and that exact moment already shows "a" of the next one. 10000000 is
    // fifty whole rounds, so any leftover lost along the way would show as a wrong frame there.
    const std::vector<std::pair<Micros, const char*>> expected = {{50000, "a"},    {150000, "b"},
                                                                  {200000, "a"},   {350000, "b"},
                                                                  {10000000, "a"}, {10150000, "b"}};
    for (const auto& [at, frame] : expected) {
        advanceTo(start, at);
        EXPECT_EQ(s->pictureName(), frame) << at;
    }
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
}

TEST_F(FrameAnimation, UnknownFramesKeepTheCountSoAnEffectEndsOnTime) {
    Animation* a = Animation::createWithFrameNames(
        {"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "k12"}, 0.08);
    EXPECT_EQ(a->getFrames().size(), 12u);
    EXPECT_TRUE(StandIns::contains(StandInKind::Frame, "k12"));
    bool ended = false;
    // The lengths are 0.05 + 12 x 0.08 + 0.05 = 1.06 s. The checks one microsecond before the end
    // and exactly on it leave no room for a dropped frame.
    addSprite()->runAction(
        sequence(delay(0.05), animate(a), delay(0.05), call([&] { ended = true; })));
    const Micros start = director()->now();
    advanceTo(start, 1059999);
    EXPECT_FALSE(ended);
    advanceTo(start, 1060000);
    EXPECT_TRUE(ended);
}

TEST_F(FrameAnimation, BuiltFromFilesAndFramesItHoldsThemThroughPurges) {
    test::TempAssetRoot assets;
    assets.write("fx/one.png", test::pngHeader(40, 30));
    assets.write("fx.plist",
                 "<plist><dict><key>frames</key><dict><key>two</key><dict><key>frame</key>"
                 "<string>{{0,0},{8,9}}</string></dict></dict></dict></plist>");
    SpriteFrameCache::shared().addSpriteFramesWithFile("fx.plist");
    Animation* a = Animation::create();
    a->addSpriteFrameWithFile("fx/one.png");
    a->addSpriteFrameWithName("two");
    a->setDelayPerUnit(0.1);
    // From here the animation's own hold on its two frames is all that can supply them.
    SpriteFrameCache::shared().removeAll();

    Sprite* s = addSprite();
    s->runAction(animate(a));
    director()->advance(50000);
    EXPECT_EQ(s->pictureName(), "fx/one.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 30));
    // This makes 150 ms in all, the middle of the second frame's span from 100 to 200 ms.
    director()->advance(100000);
    EXPECT_EQ(s->pictureName(), "two");
    EXPECT_EQ(s->getContentSize(), Size(8, 9));
    EXPECT_FALSE(s->getSpriteFrame()->isStandIn());
}

}  // namespace
}  // namespace eng
