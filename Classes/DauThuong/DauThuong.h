// The free-mode chapter screen: the free maps of a chapter, leading to hero selection. For now
// a stand-in that only reads its settings; the home and the results open it.
#pragma once

#include "engine/scene/Scene.h"

class DauThuong : public eng::Scene {
  public:
    static DauThuong* createScene() { return eng::create<DauThuong>(); }
    bool init() override;
    const char* typeName() const override { return "DauThuong"; }

    bool soundOn = false;
    int selectedMapId = 0;
};
