// The turn-based team battle layer, held by a plain scene; the loading scene opens it in the
// team mode. For now it only reads the settings that say which team map to fight; the battle
// itself comes with the team-battle subsystem.
#pragma once

#include "engine/scene/Scene.h"

class DauDoi : public eng::Layer {
  public:
    // A new plain scene holding one newly built team-battle layer.
    static eng::Scene* createScene();
    bool init() override;
    const char* typeName() const override { return "DauDoi"; }

    bool soundOn = false;
    int modeGame = 0;
    int mapId = 0;
};
