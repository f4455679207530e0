// The game in a real window: opened at the frame size, it feeds the mouse and keys to the engine
// as single touches and the back key, turns focus changes into background and foreground, steps
// the frame loop at the display's refresh with the measured frame time and shows what the tree
// drawer drew. `zorvik` without --headless and the Xvfb test drive one, tick by tick.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/VirtualClock.h"
#include "platform/desktop/draw/Canvas.h"
#include "platform/desktop/draw/TreeDrawer.h"

namespace desktop {

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // What the window mode says when there is no display to show it on.
    static constexpr const char* kNoDisplay = "no display: run with --headless, or under xvfb-run";
    // Whether a display is named (DISPLAY, WAYLAND_DISPLAY) or a video driver asked for by name
    // (SDL_VIDEODRIVER, taken as meant whichever it is). Asks SDL nothing.
    static bool hasDisplay();
    // Opens the window at the Director's frame size and plugs in drawing and sound. Without a
    // display SDL falls back to a driver that shows nothing: unless asked for, that is the
    // kNoDisplay error.
    bool open(const std::string& title, std::string& error);
    // One turn: the pending events, then one frame when the loop runs. False once ended.
    bool tick();
    // Ends the application as closing the window does: through the engine's end call.
    void end();
    SDL_Window* sdlWindow() const { return window_; }

  private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    // Window coordinates (y down) to engine world points (y up).
    eng::Vec2 toWorld(int x, int y) const;
    // Time since the last frame, clamped so that a stall never jumps far ahead.
    eng::Micros measureFrame();
    // Waits out the rest of the display's refresh when presenting did not.
    void pace(Uint64 frameStart) const;
    void present();
    void close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TreeDrawer> drawer_;
    bool videoReady_ = false;
    bool soundPlugged_ = false;
    bool pointerDown_ = false;
    eng::Vec2 lastPointer_;
    bool background_ = false;
    bool drew_ = false;
    Uint64 lastFrame_ = 0;
    eng::Micros refresh_ = 16667;
};

}  // namespace desktop
