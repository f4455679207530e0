// The application object the host creates: registers the reward callbacks and the table of
// screens, sets the GL attributes, looks at the database file and opens the settings store in it,
// creates the view, fixes the design size to the frame size and runs the start-up scene (the
// launch fails on a database or settings store the game cannot use); background and foreground
// stop and start the frame loop.
#pragma once

#include "engine/runtime/Application.h"

class AppDelegate : public eng::Application {
  public:
    AppDelegate();
    ~AppDelegate() override;
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
