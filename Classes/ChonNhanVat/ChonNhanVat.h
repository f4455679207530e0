// The hero-selection screen: the player picks a hero or builds a two-hero or four-hero
// team and starts the chosen battle. For now a stand-in that only reads its settings; the home,
// the map screens and the boss selection open it.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class ChonNhanVat : public eng::Scene {
  public:
    static ChonNhanVat* createScene() { return eng::create<ChonNhanVat>(); }
    bool init() override;
    const char* typeName() const override { return "ChonNhanVat"; }

    bool soundOn = false;
    int tutorialStep = 0;
    int gems = 0;
    int honors = 0;
    int modeGame = 0;
    std::string lastHeroName;
};
