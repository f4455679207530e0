// The shop: honors, experience items and item boxes for gems or honors, free videos and the
// offers. For now a stand-in that only reads its settings; the home and the screens short of a
// currency open it after writing kUserShop.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class CuaHang : public eng::Scene {
  public:
    static CuaHang* createScene() { return eng::create<CuaHang>(); }
    bool init() override;
    const char* typeName() const override { return "CuaHang"; }

    bool soundOn = false;
    bool showAd = false;
    int gems = 0;
    int honors = 0;
    int rewardDays = 0;
    int shopKey = 0;
    std::string superOffer;
    std::string oneOffer;
    // kUserStarterOffer split at ";".
    std::vector<std::string> starterFlags;
};
