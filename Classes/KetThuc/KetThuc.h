// The results scene that follows every battle, opened by the loading scene. For now it only
// reads the settings that say which battle ended and how; the rewards come with the results
// subsystem.
#pragma once

#include "engine/scene/Scene.h"

class KetThuc : public eng::Scene {
  public:
    static KetThuc* createScene() { return eng::create<KetThuc>(); }
    bool init() override;
    const char* typeName() const override { return "KetThuc"; }

    bool soundOn = false;
    int modeGame = 0;
    int winStar = 0;
    int doubleReward = 0;
};
