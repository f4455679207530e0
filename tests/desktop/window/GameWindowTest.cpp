// The real window under Xvfb, on the engine demonstration: it opens at the frame size with the
// view's title, a mouse click arrives as a touch that fires a menu button, focus changes are the
// background and foreground events that stop and start the loop, and closing the window ends the
// application through the engine's end call.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/services/Audio.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/Headless.h"
#include "engine/ui/Menu.h"
#include "platform/desktop/capture/Offscreen.h"
#include "platform/desktop/window/GameWindow.h"

namespace {

using eng::testing::DemoScene;

struct LifeCycleLog : eng::Application {
    int backgrounds = 0;
    int foregrounds = 0;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zq-window-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine_ = std::make_unique<eng::testing::Headless>(
            eng::testing::HeadlessOptions{dir_.string(), {}, 1, {}, {1334, 768}});
        ASSERT_TRUE(engine_->start());
        ASSERT_TRUE(engine_->launch(std::make_unique<eng::testing::DemoApplication>()));
        demo_ = dynamic_cast<DemoScene*>(director()->runningScene());
        ASSERT_NE(demo_, nullptr);
        director()->createView("ZorvikQuelmar");
        std::string error;
        ASSERT_TRUE(window_.open(director()->viewName(), error)) << error;
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window_.tick();
    }
    Uint32 windowId() const { return SDL_GetWindowID(window_.sdlWindow()); }
    void pushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = windowId();
        SDL_PushEvent(&e);
    }
    // A left click at window pixel (x, y), y down from the top.
    void click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = windowId();
            SDL_PushEvent(&e);
        }
    }

    std::filesystem::path dir_;
    std::unique_ptr<eng::testing::Headless> engine_;
    DemoScene* demo_ = nullptr;
    desktop::GameWindow window_;
};

TEST_F(GameWindowTest, OpensAtTheFrameSizeWithTheViewsTitle) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    EXPECT_EQ(w, 1334);
    EXPECT_EQ(h, 768);
    EXPECT_STREQ(SDL_GetWindowTitle(window_.sdlWindow()), "ZorvikQuelmar");
}

TEST_F(GameWindowTest, AClickFiresTheButtonUnderItAndClosingEndsTheGame) {
    ticks(2);
    const eng::Vec2 button = demo_->playButton->getWorldBoundingBox().origin +
                             eng::Vec2(10, 10);  // near its lower left corner
    // Window y runs down from the top; the engine's up from the bottom.
    click(static_cast<int>(button.x), 768 - static_cast<int>(button.y));
    ticks(2);
    EXPECT_EQ(demo_->titleLabel->getString(), "Played");
    EXPECT_TRUE(eng::Audio::shared().played("demo/click.wav"));

    // A click beside every button reaches the scene's own listener at the engine's point.
    click(100, 668);
    ticks(2);
    EXPECT_EQ(demo_->touchLabel->getString(), "ended 100 100");

    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    int guard = 0;
    while (window_.tick() && ++guard < 10) {
    }
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->runningScene(), nullptr);
}

TEST_F(GameWindowTest, EscapeAndBackspaceAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        demo_->statusLabel->setString("ready");
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.windowID = windowId();
        SDL_PushEvent(&e);
        ticks(2);
        EXPECT_EQ(demo_->statusLabel->getString(), "back") << SDL_GetKeyName(key);
    }
}

// The frame time is measured; a stall counts as at most three frames of 60 Hz.
TEST_F(GameWindowTest, AStallMovesTheGameOnByAFewFramesOnly) {
    ticks(2);
    const eng::Micros before = director()->now();
    SDL_Delay(300);
    window_.tick();
    EXPECT_GE(director()->now() - before, 16000);
    EXPECT_LE(director()->now() - before, 50000);
}

TEST_F(GameWindowTest, FocusLostAndGainedAreBackgroundAndForeground) {
    auto log = std::make_unique<LifeCycleLog>();
    LifeCycleLog* events = log.get();
    eng::Application::install(std::move(log));
    ticks(2);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window_.tick();
    EXPECT_EQ(events->backgrounds, 1);
    EXPECT_FALSE(director()->isAnimating());
    const eng::Micros stoppedAt = director()->now();
    ticks(3);
    EXPECT_EQ(director()->now(), stoppedAt);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_.tick();
    EXPECT_EQ(events->foregrounds, 1);
    EXPECT_TRUE(director()->isAnimating());
    // No catch-up: the first frame after the stop is at most a few frames long.
    EXPECT_LE(director()->now() - stoppedAt, 50000);
    // Gaining focus again without losing it is no new foreground.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_.tick();
    EXPECT_EQ(events->foregrounds, 1);
}

// The window's software renderer has its stand-ins, texts and shades blended into the window's
// own pixels: the frame it shows is the one a screenshot of the same tree shows.
TEST_F(GameWindowTest, TheWindowShowsTheFrameAScreenshotOfTheSameTreeShows) {
    ticks(90);
    director()->stopAnimation();
    SDL_Surface* shown = SDL_GetWindowSurface(window_.sdlWindow());
    ASSERT_NE(shown, nullptr);
    desktop::Offscreen screenshot(director()->frameSize());
    // A first draw makes what the frame shows; the second shows it as the window's did.
    screenshot.draw(director()->runningScene());
    screenshot.draw(director()->runningScene());
    ASSERT_EQ(SDL_LockSurface(shown), 0);
    int differing = 0;
    for (int y = 0; y < shown->h; y += 3)
        for (int x = 0; x < shown->w; x += 3) {
            Uint32 value = 0;
            std::memcpy(&value, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4,
                        4);
            SDL_Color w{};
            SDL_GetRGBA(value, shown->format, &w.r, &w.g, &w.b, &w.a);
            const SDL_Color o = screenshot.pixel(x, y);
            differing +=
                std::abs(w.r - o.r) > 2 || std::abs(w.g - o.g) > 2 || std::abs(w.b - o.b) > 2;
        }
    SDL_UnlockSurface(shown);
    EXPECT_EQ(differing, 0);
}

}  // namespace
