// The arena selection: the three arena difficulties and their stars, leading to hero
// selection. For now a stand-in that only reads its settings; the home and the results open it.
#pragma once

#include "engine/scene/Scene.h"

class DauTruong : public eng::Scene {
  public:
    static DauTruong* createScene() { return eng::create<DauTruong>(); }
    bool init() override;
    const char* typeName() const override { return "DauTruong"; }

    bool soundOn = false;
    int gems = 0;
    int honors = 0;
};
