// The story chapter screen (modes 1 to 4): one chapter of maps at a time, leading to hero
// selection. For now a stand-in that only reads its settings; the home and the results open it.
#pragma once

#include "engine/scene/Scene.h"

class CotTruyen : public eng::Scene {
  public:
    static CotTruyen* createScene() { return eng::create<CotTruyen>(); }
    bool init() override;
    const char* typeName() const override { return "CotTruyen"; }

    bool soundOn = false;
    int storyMapId = 0;
};
