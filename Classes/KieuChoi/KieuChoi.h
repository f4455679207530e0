// The real-time battle layer, held by a plain scene. For now it only reads the settings that
// decide which battle to fight; the fight itself comes with the battle subsystem.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class KieuChoi : public eng::Layer {
  public:
    // A new plain scene holding one newly built battle layer.
    static eng::Scene* createScene();
    bool init() override;
    const char* typeName() const override { return "KieuChoi"; }

    bool soundOn = false;
    std::string lastHeroName;
    int modeGame = 0;
    int tutorialStep = 0;
    int skillTutorialStep = 0;
    int mapId = 0;
    bool wideMode = false;

  private:
    void readSettings();
};
