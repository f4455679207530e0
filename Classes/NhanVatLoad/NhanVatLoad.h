// The hero-development screen: equipment, item upgrades, experience items, skills and forms
// of the current hero. For now a stand-in that only reads its settings; hero selection and the
// inventory open it.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class NhanVatLoad : public eng::Scene {
  public:
    static NhanVatLoad* createScene() { return eng::create<NhanVatLoad>(); }
    bool init() override;
    const char* typeName() const override { return "NhanVatLoad"; }

    bool soundOn = false;
    int tutorialStep = 0;
    int tutSkillStep = 0;
    int tutExpStep = 0;
    int gems = 0;
    int honors = 0;
    std::string lastHeroName;
};
