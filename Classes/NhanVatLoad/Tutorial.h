// The three guided sequences of the hero-development screen (the end of the main tutorial with
// the equipment, the skill upgrade and the experience items) over one overlay: the shade, a text
// strip with its message, a hand, frames and a copy of the button to tap. NhanVatLoad owns it;
// the handlers of the equipment, skill and experience panels call its hooks.
#pragma once

#include <functional>

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class NhanVatLoad;

class Tutorial {
  public:
    explicit Tutorial(NhanVatLoad& screen) : screen_(screen) {}

    // Builds the overlay once, then starts the step due.
    void initTutorial();
    // Starts the overlay of the current step, if one is due.
    void setTutorial();
    bool built() const { return runner != nullptr; }

    // Hooks of the handlers.
    void pointAtFirstEquip();
    // The main tutorial ends: after the paid upgrade, and also when it cannot go on (nothing left
    // to wear, a glove already worn, a worn glove at its cap). The overlay goes, the buttons come
    // back, 0 is stored.
    void endMain();
    void skillPriceShown(int price);
    void endSkill();
    void experiencePick();
    void endExperience();

    // Runs the timelines of the sequences, so that stopping it stops a sequence.
    eng::Node* runner = nullptr;
    eng::Sprite* firstFrame = nullptr;
    eng::Sprite* secondFrame = nullptr;
    eng::Sprite* buttonCopy = nullptr;
    eng::Sprite* hand = nullptr;
    eng::Sprite* tutorialHonorsIcon = nullptr;
    eng::ColorSprite* textStrip = nullptr;
    eng::Label* tutorialPriceLabel = nullptr;
    eng::Label* messageLabel = nullptr;

    struct TabGuide;

  private:
    void slotsPresentation();
    void upgradeStep();
    void skillStep();
    void experienceStep1();
    void experienceStep2();
    // Shows the shade and fades it to its tutorial darkness.
    void dim();
    void openStrip(double seconds);
    void pulseHand();
    void hideOverlay();
    void placeCopy(const char* picture, float sx, float sy, float dx, float dy);
    // The skill and experience steps; `offer` readies the button the copy stands for.
    void guideTab(const TabGuide& guide, std::function<void()> offer);

    NhanVatLoad& screen_;
};
