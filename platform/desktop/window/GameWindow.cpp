/*
 * Runs the engine's frame loop inside an SDL window. open() builds the window, renderer, canvas
 * and drawer, each on the one before, and hooks the drawer into the Director; close() takes them
 * down in reverse. Each tick() first turns SDL events into touches, back keys and background
 * changes, then steps the Director, whose draw hook fills the renderer, and presents the result.
 * While the Director is not animating, tick() only waits for events.
 */
#include "platform/desktop/window/GameWindow.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "platform/desktop/sound/MixerAudio.h"

namespace desktop {

namespace {
constexpr eng::Micros kMinFrame = 1000;
// At most three frames of 60 Hz at once, however long the stall.
constexpr eng::Micros kMaxFrame = 50000;
// Bounds the sleep of a stopped loop, so that the caller of tick() regains control regularly to
// make its own checks.
constexpr int kIdleWaitMs = 100;
constexpr int kFallbackRefreshHz = 60;

eng::Director* director() {
    return eng::Director::getInstance();
}

// The drivers SDL takes when it finds no display: they draw into memory or nowhere.
constexpr const char* kDriversWithoutDisplay[] = {"offscreen", "dummy", "evdev"};

// Multiplying first keeps the fraction of a second: at 10,000,000 ticks a second, 166,670 ticks
// give 16,667 microseconds. The counts are unsigned, so `from` must not be the later one.
eng::Micros microsBetween(Uint64 from, Uint64 to) {
    return static_cast<eng::Micros>((to - from) * 1000000 / SDL_GetPerformanceFrequency());
}
}  // namespace

GameWindow::~GameWindow() {
    close();
}

bool GameWindow::hasDisplay() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(name);
        // A variable set to an empty text counts as not set.
        if (value && *value) return true;
    }
    return false;
}

// A failure returns at once and leaves what was already made in the members; close(), run by the
// destructor, releases it.
bool GameWindow::open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return false;
    }
    videoReady_ = true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Landing on one of these drivers is an error only when none was asked for:
    // SDL_VIDEODRIVER=dummy opens a window, while SDL choosing "dummy" by itself does not.
    if (!(asked && *asked) &&
        std::find(std::begin(kDriversWithoutDisplay), std::end(kDriversWithoutDisplay), driver) !=
            std::end(kDriversWithoutDisplay)) {
        error = kNoDisplay;
        return false;
    }
    const eng::Size frame = director()->frameSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(frame.width), static_cast<int>(frame.height),
                               SDL_WINDOW_SHOWN);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is created without vsync, so presenting may not wait for the display;
    // pace() then holds the frame rate.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_DisplayMode mode;
    // SDL gives a refresh rate of 0 when it is unknown, which must not reach the division below.
    const int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : kFallbackRefreshHz;
    // Microseconds per refresh: 60 Hz gives 16,666 and 144 Hz gives 6,944.
    refresh_ = 1000000 / hz;
    canvas_ = std::make_unique<Canvas>(renderer_);
    // A software renderer draws into the window's surface.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        canvas_->setTargetSurface([this] { return SDL_GetWindowSurface(window_); });
    drawer_ = std::make_unique<TreeDrawer>(*canvas_);
    // The hook holds `this` and uses drawer_, so close() must unhook it before the drawer goes.
    // drew_ tells tick() that there is something new to present.
    director()->setDrawHook([this](eng::Scene* scene) {
        drawer_->draw(scene);
        drew_ = true;
    });
    // Without a sound device the game runs silent, as headless.
    if (auto audio = MixerAudio::open()) {
        eng::Audio::shared().setBackend(std::move(audio));
        soundPlugged_ = true;
    }
    return true;
}

// Each step checks its own member, so this works after an open() that stopped halfway and does
// nothing a second time. A drawer_ means the hook was set. The drawer goes before the canvas it
// draws on, and the canvas before its renderer.
void GameWindow::close() {
    if (soundPlugged_) eng::Audio::shared().setBackend(nullptr);
    soundPlugged_ = false;
    if (drawer_) director()->setDrawHook(nullptr);
    drawer_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoReady_ = false;
}

bool GameWindow::tick() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Looked at after the events, since handling them may end, stop or restart the loop.
    if (director()->hasEnded()) return false;
    if (!director()->isAnimating()) {
        // Stopped: no frame and no time passes; sleep until something happens.
        if (SDL_WaitEventTimeout(&event, kIdleWaitMs)) handle(event);
        // Zero makes the next measureFrame() use one refresh instead of counting the time spent
        // stopped.
        lastFrame_ = 0;
        return !director()->hasEnded();
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    drew_ = false;
    director()->stepFrame(measureFrame());
    // Presenting leaves the back buffer undefined, so a step that drew nothing must not show it.
    if (drew_) SDL_RenderPresent(renderer_);
    pace(start);
    return !director()->hasEnded();
}

eng::Micros GameWindow::measureFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame, and the first after a stop, has no earlier one to measure from and counts
    // as one refresh. Afterwards a 20 ms gap passes as 20,000, a 3 s stall is cut to 50,000 and a
    // 0.2 ms gap is raised to 1,000.
    const eng::Micros dt = lastFrame_ ? microsBetween(lastFrame_, now) : refresh_;
    lastFrame_ = now;
    return std::clamp(dt, kMinFrame, kMaxFrame);
}

void GameWindow::pace(Uint64 frameStart) const {
    const eng::Micros spent = microsBetween(frameStart, SDL_GetPerformanceCounter());
    // SDL_Delay takes whole milliseconds, so the rest is rounded down and a rest of 1 ms or less
    // is not waited for. With a refresh of 16,666, a frame that took 4,000 waits 12 ms; one held
    // by vsync to 16,000 does not wait.
    if (spent + 1000 < refresh_) SDL_Delay(static_cast<Uint32>((refresh_ - spent) / 1000));
}

// Draws without stepping the Director, so no game time passes. It needs the drawer that open()
// made.
void GameWindow::present() {
    if (eng::Scene* scene = director()->runningScene()) drawer_->draw(scene);
    SDL_RenderPresent(renderer_);
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        // A held key repeats its press but is released once, so acting on the release queues a
        // single Back.
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                event.key.keysym.sym == SDLK_AC_BACK)
                director()->eventDispatcher().queueKey(eng::KeyCode::Back);
            break;
        default:
            break;
    }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            end();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // A stopped loop draws no frame, so the last one is drawn again for the window.
            if (!director()->isAnimating()) present();
            break;
        default:
            break;
    }
}

void GameWindow::handleMouse(const SDL_Event& event) {
    eng::EventDispatcher& input = director()->eventDispatcher();
    if (event.type == SDL_MOUSEMOTION) {
        // Movement with no button held is no touch and is dropped.
        if (!pointerDown_) return;
        lastPointer_ = toWorld(event.motion.x, event.motion.y);
        input.queueTouch(eng::TouchPhase::Moved, lastPointer_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const eng::Vec2 at = toWorld(event.button.x, event.button.y);
    lastPointer_ = at;
    // pointerDown_ pairs each Began with one end. After enterBackground() has cancelled a press,
    // its late release finds the flag cleared and queues nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && !pointerDown_) {
        pointerDown_ = true;
        input.queueTouch(eng::TouchPhase::Began, at);
    } else if (event.type == SDL_MOUSEBUTTONUP && pointerDown_) {
        pointerDown_ = false;
        input.queueTouch(eng::TouchPhase::Ended, at);
    }
}

// Scales by the window's current size and flips y. In an 800x600 window showing 1600x1200 from
// origin (0, 0), the point (200, 150) becomes (400, 900).
eng::Vec2 GameWindow::toWorld(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const eng::Size visible = director()->visibleSize();
    const eng::Vec2 origin = director()->visibleOrigin();
    return {origin.x + static_cast<float>(x) * visible.width / static_cast<float>(w),
            origin.y + static_cast<float>(h - y) * visible.height / static_cast<float>(h)};
}

void GameWindow::enterBackground() {
    // Minimizing can bring both a focus loss and a minimize event; only the first may notify the
    // game.
    if (background_) return;
    background_ = true;
    // A press the window will not see released is cancelled rather than left hanging.
    if (pointerDown_) {
        pointerDown_ = false;
        director()->eventDispatcher().queueTouch(eng::TouchPhase::Cancelled, lastPointer_);
    }
    if (eng::Application* app = eng::Application::current()) app->applicationDidEnterBackground();
    // No frame ends while in the background: what the game saved on its way there is stored now.
    eng::Settings::shared().commit();
    director()->stopAnimation();
}

void GameWindow::enterForeground() {
    if (!background_) return;
    background_ = false;
    // The loop runs again before the application is told, the reverse of the order in
    // enterBackground().
    director()->startAnimation();
    if (eng::Application* app = eng::Application::current()) app->applicationWillEnterForeground();
}

// The engine's own end call; a stopped loop is started so that the scene can leave.
void GameWindow::end() {
    director()->end();
    director()->startAnimation();
}

}  // namespace desktop
