// The start-up scene, the first screen of every launch. On the first launch it creates and
// seeds the database and the settings, then opens the tutorial battle; on later launches it
// applies at most one pending database upgrade and opens the home screen.
// Nodes: statusLabel (the one-line status text, hidden until there is something to report).
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

class VaoGame : public eng::Scene {
  public:
    static VaoGame* createScene();
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "VaoGame"; }

    void DefaultSetting();
    // The current local time stamp "%d:%d:%d,%d:%d:%d" (hour, minute, second, day, month, year).
    static std::string CurrentTime();

  private:
    void createStatusLabel();
    void showStatus(const std::string& text);
    void runFirstLaunch();
    void setUpFirstLaunch();
    void remakeDatabase();
    void upgradeToVersion4();
    void upgradeToVersion3();
    void openHomeLater();

    eng::Label* statusLabel = nullptr;
};
