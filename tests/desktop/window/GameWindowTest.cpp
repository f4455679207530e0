// The real window under Xvfb: it opens at the frame size with the game's title, a mouse click
// arrives as a touch that fires a button, focus changes stop and start the loop, and closing the
// window ends the application through the engine's end call.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Application.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/window/GameWindow.h"
#include "tests/support/EngineTest.h"

namespace {

struct LifeCycleLog : eng::Application {
    int* backgrounds;
    int* foregrounds;
    LifeCycleLog(int* b, int* f) : backgrounds(b), foregrounds(f) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++*backgrounds; }
    void applicationWillEnterForeground() override { ++*foregrounds; }
};

class GameWindowTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(window_.open("ZorvikQuelmar", error)) << error;
    }
    void TearDown() override {
        eng::Application::destroyCurrent();
        EngineTest::TearDown();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window_.tick();
    }
    void push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        e.window.windowID = SDL_GetWindowID(window_.sdlWindow());
        SDL_PushEvent(&e);
    }
    void click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = SDL_GetWindowID(window_.sdlWindow());
            SDL_PushEvent(&e);
        }
    }
    desktop::GameWindow window_;
};

TEST_F(GameWindowTest, OpensAtTheFrameSizeWithTheTitle) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    EXPECT_EQ(w, 1334);
    EXPECT_EQ(h, 768);
    EXPECT_STREQ(SDL_GetWindowTitle(window_.sdlWindow()), "ZorvikQuelmar");
}

TEST_F(GameWindowTest, ClickFiresAButtonAndClosingEndsTheGame) {
    eng::Sprite* button = eng::Sprite::create("Button.png");
    button->setPosition(300, 200);
    scene()->addChild(button);
    int fired = 0;
    eng::Vec2 touchedAt;
    auto* listener = eng::TouchListener::create();
    listener->onBegan = [&](const eng::Touch& t) {
        return button->getBoundingBox().contains(t.location);
    };
    listener->onEnded = [&](const eng::Touch& t) {
        ++fired;
        touchedAt = t.location;
    };
    button->addTouchListener(listener);
    ticks(2);

    // Window y runs down from the top; the engine's up from the bottom.
    click(310, 768 - 190);
    ticks(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(touchedAt.x, 310);
    EXPECT_FLOAT_EQ(touchedAt.y, 190);

    click(600, 600);
    ticks(2);
    EXPECT_EQ(fired, 1);

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
    int guard = 0;
    while (window_.tick() && ++guard < 10) {
    }
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->runningScene(), nullptr);
}

TEST_F(GameWindowTest, FocusLostAndGainedAreBackgroundAndForeground) {
    int backgrounds = 0, foregrounds = 0;
    eng::Application::install(std::make_unique<LifeCycleLog>(&backgrounds, &foregrounds));
    ticks(2);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    window_.tick();
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(director()->isAnimating());
    const eng::Micros stoppedAt = director()->now();
    ticks(3);
    EXPECT_EQ(director()->now(), stoppedAt);

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    window_.tick();
    EXPECT_EQ(foregrounds, 1);
    EXPECT_TRUE(director()->isAnimating());
    // No catch-up: the first frame after the stop is at most a few frames long.
    EXPECT_LE(director()->now() - stoppedAt, 50000);
}

}  // namespace
