// The team-map selection: the team maps eight to a page, paid in honors, leading to the team
// battle. For now a stand-in that only reads its settings; hero selection and the results open it.
#pragma once

#include "engine/scene/Scene.h"

class DauDoiLoad : public eng::Scene {
  public:
    static DauDoiLoad* createScene() { return eng::create<DauDoiLoad>(); }
    bool init() override;
    const char* typeName() const override { return "DauDoiLoad"; }

    bool soundOn = false;
    int gemsBalance = 0;
    int honorsBalance = 0;
    int selectedMapId = 0;
};
