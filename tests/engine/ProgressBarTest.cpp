// Progress bars: the shown share per axis for each midpoint and rate, the clamp, the start
// values of progressTo and progressFromTo, tiny durations and two runs on one bar.
#include "engine/actions/NodeActions.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class ProgressBars : public test::EngineTest {
  protected:
    ProgressBar* addBar(float percentage = 0) {
        ProgressBar* bar = ProgressBar::create(Sprite::create("GamePad.png"));  // 200 x 200
        bar->setType(ProgressBar::Type::Bar);
        bar->setPercentage(percentage);
        scene()->addChild(bar);
        return bar;
    }
};

TEST_F(ProgressBars, ShownRectangleFollowsMidpointAndRate) {
    const struct {
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    } cases[] = {
        {{0, 0}, {1, 0}, 30, {0, 0, 60, 200}},    // grows from the left
        {{1, 0}, {1, 0}, 30, {140, 0, 60, 200}},  // grows from the right
        {{0, 1}, {0, 1}, 25, {0, 150, 200, 50}},  // grows from the top
        {{0, 0}, {0, 1}, 25, {0, 0, 200, 50}},    // grows from the bottom
        {{0, 0}, {1, 1}, 50, {0, 0, 100, 100}},   // both axes
        {{1, 0}, {1, 0}, 0, {200, 0, 0, 200}},
        {{0, 0}, {1, 0}, 100, {0, 0, 200, 200}},
        {{0.5f, 0.5f}, {1, 1}, 50, {50, 50, 100, 100}},
        {{0, 0}, {0.5f, 0}, 0, {0, 0, 100, 200}},  // a half rate never empties
    };
    for (const auto& c : cases) {
        ProgressBar* bar = addBar(c.percentage);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        Rect r = bar->shownRect();
        SCOPED_TRACE(::testing::Message() << "m=(" << c.midpoint.x << "," << c.midpoint.y << ") r=("
                                          << c.rate.x << "," << c.rate.y << ") p=" << c.percentage);
        EXPECT_FLOAT_EQ(r.origin.x, c.shown.origin.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.shown.origin.y);
        EXPECT_FLOAT_EQ(r.size.width, c.shown.size.width);
        EXPECT_FLOAT_EQ(r.size.height, c.shown.size.height);
    }
}

TEST_F(ProgressBars, PercentageIsClampedOnSetAndThereforeOnGet) {
    ProgressBar* bar = addBar();
    for (auto [set, read] :
         {std::pair{142.f, 100.f}, {-7.f, 0.f}, {55.5f, 55.5f}, {100.f, 100.f}}) {
        bar->setPercentage(set);
        EXPECT_EQ(bar->getPercentage(), read) << set;
    }
    bar->setMidpoint({0, 0});
    bar->setPercentage(142);
    EXPECT_EQ(bar->shownRect().size.width, 200);
    // Actions aiming past the ends stop at them too.
    bar->runAction(progressFromTo(0.5, 80, 150));
    director()->advanceSeconds(0.5);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(ProgressBars, ProgressToStartsFromTheValueAtItsStartFromToFromItsOwn) {
    ProgressBar* to = addBar(10);
    ProgressBar* fromTo = addBar(10);
    Action* toAction = progressTo(1.0, 60);
    Action* fromToAction = progressFromTo(1.0, 20, 60);
    // The bars move on before the actions run: only progressTo sees it.
    to->setPercentage(40);
    fromTo->setPercentage(40);
    to->runAction(toAction);
    fromTo->runAction(fromToAction);
    director()->advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(to->getPercentage(), 50);
    EXPECT_FLOAT_EQ(fromTo->getPercentage(), 40);
    director()->advanceSeconds(0.5);
    EXPECT_EQ(to->getPercentage(), 60);
    EXPECT_EQ(fromTo->getPercentage(), 60);
}

TEST_F(ProgressBars, ThousandthOfASecondStepsFinishInOneFrameInOrder) {
    ProgressBar* bar = addBar(0);
    std::vector<float> seen;
    bar->runAction(sequence(
        progressTo(0.001, 30), call([&] { seen.push_back(bar->getPercentage()); }),
        progressFromTo(0.001, 90, 70), call([&] { seen.push_back(bar->getPercentage()); })));
    director()->stepFrame();
    EXPECT_EQ(seen, (std::vector<float>{30, 70}));
}

TEST_F(ProgressBars, TwoRunsOnOneBarTheLaterStartedWins) {
    ProgressBar* bar = addBar(0);
    bar->runAction(progressTo(1.0, 100));
    director()->stepFrames(30);
    bar->runAction(progressFromTo(1.0, 0, 10));
    director()->stepFrames(15);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 2.5f);  // not 75: the later run writes last each frame
    director()->stepFrames(15);
    EXPECT_EQ(bar->getPercentage(), 5);  // the first has ended at 100, then the second wrote
    director()->stepFrames(60);
    EXPECT_EQ(bar->getPercentage(), 10);
}

TEST_F(ProgressBars, PictureIsReplaceableAndFollowsTheBarsOpacityAndColour) {
    ProgressBar* bar = addBar(50);
    bar->setOpacity(100);
    bar->runAction(fadeTo(0.5, 20));
    director()->advanceSeconds(0.5);
    EXPECT_EQ(bar->getSprite()->getOpacity(), 20);
    bar->setColor(Color3B::black());
    bar->setSprite(Sprite::create("E.png"));
    EXPECT_EQ(bar->pictureName(), "E.png");
    EXPECT_EQ(bar->getContentSize(), Size(120, 120));
    EXPECT_EQ(bar->getSprite()->getOpacity(), 20);
    EXPECT_EQ(bar->getSprite()->getColor(), Color3B::black());
    EXPECT_FLOAT_EQ(bar->shownRect().size.width, 60);
}

}  // namespace
}  // namespace eng
