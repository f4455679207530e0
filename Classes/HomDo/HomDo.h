// The inventory: items listed, sold, crafted and mixed. For now a stand-in that only reads its
// settings; the home and hero development open it.
#pragma once

#include "engine/scene/Scene.h"

class HomDo : public eng::Scene {
  public:
    static HomDo* createScene() { return eng::create<HomDo>(); }
    bool init() override;
    const char* typeName() const override { return "HomDo"; }

    bool soundOn = false;
    int tutItemStep = 0;
    int tutCraftStep = 0;
    int tutMixStep = 0;
    int gems = 0;
    int honors = 0;
};
