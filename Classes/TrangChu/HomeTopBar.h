// The home screen's still picture and top bar: the background, the bands, the two title lines and
// the gem and honor counts. The home builds it first, slides it in while it is built, and
// rewrites or pulses a count when a balance changes.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class HomeTopBar {
  public:
    // Builds every piece onto the screen, the counts showing these balances.
    void createResources(eng::Node& screen, int gems, int honors);
    // Each piece above the screen fades in while it slides down to its place.
    void comeIn();
    void showGems(int gems);
    void showHonors(int honors);
    // The count swells, takes the new balance and settles back.
    void pulseGems(int gems);
    void pulseHonors(int honors);

    eng::Sprite* homeBackground = nullptr;
    eng::Sprite* topBand = nullptr;
    eng::Sprite* bottomBand = nullptr;
    eng::Sprite* titleBarLeft = nullptr;
    eng::Sprite* titleBarRight = nullptr;
    eng::Sprite* honorBar = nullptr;
    eng::Sprite* gemBar = nullptr;
    eng::Sprite* gemIcon = nullptr;
    eng::Sprite* honorIcon = nullptr;
    eng::Label* gemLabel = nullptr;
    eng::Label* honorLabel = nullptr;
    eng::Label* titleLine1 = nullptr;
    eng::Label* titleLine2 = nullptr;
};
