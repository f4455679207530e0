// The home screen's tutorial overlay: a strip with a line of text and a pulsing hand that point
// the new player at the hero button. The home builds it while the tutorial runs and plays it
// when the main menu has come in.
#pragma once

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TrangChu;

class HomeTutorial {
  public:
    explicit HomeTutorial(TrangChu& home) : home(home) {}

    // The four nodes, unseen until the overlay plays.
    void create();
    // The dimmer fades in, the strip opens with its text, and 2 s later the text and the hand
    // point at the hero button, which is switched on.
    void play();

    eng::Sprite* tutorialHighlight = nullptr;
    eng::Sprite* tutorialHand = nullptr;
    eng::ColorSprite* tutorialStrip = nullptr;
    eng::Label* tutorialLabel = nullptr;

  private:
    void pointAtHeroButton();

    TrangChu& home;
};
