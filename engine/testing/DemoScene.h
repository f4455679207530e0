// The engine's demonstration: a scene with a few named nodes that exercise what the scenario
// runner can do (a menu of image buttons, a label changed by a tap, a sound, a setting and a
// host call on taps, a moving and fading sprite, a hidden node, touch and back-key listeners)
// and what the front-end draws (a column of drawing samples), and the application object that
// runs it. Run by `zorvik --demo`, the runner's tests and the front-end's screenshot checks.
#pragma once

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"

namespace eng {
class ColorSprite;
class Label;
class MenuItemImage;
class Menu;
class ProgressBar;
class Sprite;
}  // namespace eng

namespace eng::testing {

class DemoScene : public Scene {
  public:
    static DemoScene* create() { return eng::create<DemoScene>(); }
    bool init() override;
    const char* typeName() const override { return "DemoScene"; }

    Label* titleLabel = nullptr;
    Label* statusLabel = nullptr;
    Label* touchLabel = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* playButton = nullptr;
    MenuItemImage* saveButton = nullptr;
    MenuItemImage* hostButton = nullptr;
    MenuItemImage* lockedButton = nullptr;
    Sprite* mover = nullptr;
    Sprite* secret = nullptr;
    // Drawing samples, 60 x 60 (the bar 100 x 100) in a column at the left edge.
    ColorSprite* redSample = nullptr;
    ColorSprite* hiddenSample = nullptr;
    ColorSprite* fadedSample = nullptr;
    ColorSprite* mirroredSample = nullptr;  // red, its left half covered in blue, mirrored
    ProgressBar* halfBar = nullptr;         // 50 % from the left

  private:
    void addLabels();
    void addMenu();
    void addSprites();
    void addSamples();
    void addListeners();
    void showTouch(const char* phase, Vec2 at);
};

class DemoApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace eng::testing
