// The home screen. For now it only reads its settings; the menus, bonuses and offers come with
// the home subsystem.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class TrangChu : public eng::Scene {
  public:
    static TrangChu* createScene() { return eng::create<TrangChu>(); }
    bool init() override;
    const char* typeName() const override { return "TrangChu"; }

    bool soundOn = false;
    int tutorialStep = 0;
    int gems = 0;
    int honors = 0;
    int modeGame = 0;
    std::string lastHeroName;
};
