// The boss selection: the six boss fights, paid in honors, leading to hero selection. For
// now a stand-in that only reads its settings; the home and hero selection open it.
#pragma once

#include "engine/scene/Scene.h"

class DauTrum : public eng::Scene {
  public:
    static DauTrum* createScene() { return eng::create<DauTrum>(); }
    bool init() override;
    const char* typeName() const override { return "DauTrum"; }

    bool soundOn = false;
    int gems = 0;
    int honors = 0;
    int modeGame = 0;
};
