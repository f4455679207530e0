/*
 * Builds a small scene from tables and wires its buttons, touches and back key to effects that can
 * be seen or read back. Each table row carries a pointer to the scene field it fills, so one loop
 * creates, places, names and stores each node of its kind. Callbacks read those fields when they
 * fire, not when they are set. The application prepares the view, the design resolution and a
 * reward handler before it runs the scene, then stops and restarts animation as it leaves and
 * regains the foreground.
 */
#include "engine/testing/DemoScene.h"

#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "engine/ui/Menu.h"

namespace eng::testing {

namespace {

constexpr const char* kFont = "demo/DemoFont.fnt";

// The labels: member, name, first text and place in design offsets.
struct LabelSpec {
    // A pointer to member names the field without needing a scene, so the table can be a constant
    // shared by all scenes.
    Label* DemoScene::*member;
    const char* name;
    const char* text;
    Vec2 at;
};
const LabelSpec kLabels[] = {
    {&DemoScene::titleLabel, "titleLabel", "Engine demo", {0, 300}},
    {&DemoScene::statusLabel, "statusLabel", "ready", {0, 240}},
    {&DemoScene::touchLabel, "touchLabel", "no touch", {0, -300}},
};

// The buttons of the menu: member, name, picture stem ("demo/play.png", "demo/play_pressed.png",
// "demo/play_disabled.png") and place in design offsets.
struct ButtonSpec {
    MenuItemImage* DemoScene::*member;
    const char* name;
    const char* picture;
    Vec2 at;
};
// Each button needs a row here: addMenu() uses the fields right after its loop, and a field
// without a row would still be null.
const ButtonSpec kButtons[] = {
    {&DemoScene::playButton, "playButton", "play", {-300, 100}},
    {&DemoScene::saveButton, "saveButton", "save", {0, 100}},
    {&DemoScene::hostButton, "hostButton", "host", {300, 100}},
    {&DemoScene::lockedButton, "lockedButton", "locked", {0, -100}},
};

// The drawing samples: member, name, colour, opacity, shown, x scale and place in design offsets.
struct SampleSpec {
    ColorSprite* DemoScene::*member;
    const char* name;
    Color3B color;
    // From 0 to 255; the faded sample's 128 is about half.
    int opacity;
    bool shown;
    // -1 flips the sample left to right and keeps its size.
    float scaleX;
    Vec2 at;
};
constexpr Size kSampleSize{60, 60};
const SampleSpec kSamples[] = {
    {&DemoScene::redSample, "redSample", {255, 0, 0}, 255, true, 1, {-600, 250}},
    {&DemoScene::hiddenSample, "hiddenSample", {255, 0, 0}, 255, false, 1, {-600, 150}},
    {&DemoScene::fadedSample, "fadedSample", {255, 255, 255}, 128, true, 1, {-600, 50}},
    {&DemoScene::mirroredSample, "mirroredSample", {255, 0, 0}, 255, true, -1, {-600, -50}},
};
// 120 below the last sample, where the rows above are 100 apart. With one scene unit to a design
// unit, 60-high samples leave gaps of 40, and the 100-high bar keeps that gap: 30 + 40 + 50 = 120.
constexpr Vec2 kHalfBarAt{-600, -170};

}  // namespace

// A failing base leaves the scene without children and its node fields null.
bool DemoScene::init() {
    if (!Scene::init()) return false;
    addLabels();
    addMenu();
    addSprites();
    addSamples();
    addListeners();
    return true;
}

// The name given to addChild is the same as the field's, so a node goes by one name in code and in
// dumps.
void DemoScene::addLabels() {
    for (const LabelSpec& spec : kLabels) {
        Label* label = Label::createWithBMFont(kFont, spec.text);
        label->setPosition(designPoint(spec.at.x, spec.at.y));
        addChild(label, 1, spec.name);
        this->*spec.member = label;
    }
}

// Play shows a text and a sound, save writes a setting, host asks the host; locked is disabled.
void DemoScene::addMenu() {
    menu = Menu::create();
    for (const ButtonSpec& spec : kButtons) {
        const std::string stem = std::string("demo/") + spec.picture;
        MenuItemImage* item =
            MenuItemImage::create(stem + ".png", stem + "_pressed.png", stem + "_disabled.png");
        item->setPosition(designPoint(spec.at.x, spec.at.y));
        menu->addChild(item, 0, spec.name);
        this->*spec.member = item;
    }
    // The callbacks are set after the loop because it is what fills the button fields.
    playButton->setCallback([this] {
        titleLabel->setString("Played");
        Audio::shared().playEffect("demo/click.wav");
    });
    // Adds 1 to the stored number on each tap, so the setting tells how many taps arrived.
    saveButton->setCallback([] { Settings::shared().add("demoTaps", 1); });
    hostButton->setCallback([this] {
        // "()Z" is the JNI signature of a method that takes nothing and returns a boolean. The
        // host is asked again on each tap, so the status line follows its latest answer.
        const bool yes = Host::bridge().callBool("DemoQuery", "()Z");
        statusLabel->setString(yes ? "host said yes" : "host said no");
    });
    lockedButton->setEnabled(false);
    // Order 10 puts the menu above the labels at 1, the sprites at 2 and the samples at 3.
    addChild(menu, 10, "menu");
}

// The mover slides 400 design units right in 1 s, then fades to 100 in 0.5 s.
void DemoScene::addSprites() {
    mover = Sprite::create("demo/mover.png");
    mover->setPosition(designPoint(-400, -200));
    // The move is relative, so it starts from the place set above: from offset -400 it ends at 0.
    // The distance goes through designX to match designPoint; the whole sequence takes 1.5 s.
    mover->runAction(sequence(moveBy(1.0, Vec2(designX(400), 0)), fadeTo(0.5, 100)));
    addChild(mover, 2, "mover");
    secret = Sprite::create("demo/secret.png");
    secret->setPosition(designPoint(400, -200));
    // Hidden but still a child of the scene, so a dump lists it as "hidden".
    secret->setVisible(false);
    addChild(secret, 2, "secret");
}

void DemoScene::addSamples() {
    for (const SampleSpec& spec : kSamples) {
        ColorSprite* sample = ColorSprite::create(spec.color, kSampleSize, spec.opacity);
        sample->setPosition(designPoint(spec.at.x, spec.at.y));
        sample->setVisible(spec.shown);
        sample->setScaleX(spec.scaleX);
        addChild(sample, 3, spec.name);
        // The code after the loop needs mirroredSample, which is filled here.
        this->*spec.member = sample;
    }
    // Blue over the left half, so that mirroring shows it on the right.
    ColorSprite* leftHalf =
        ColorSprite::create({0, 0, 255}, {kSampleSize.width / 2, kSampleSize.height});
    // Anchored at its lower left corner, the 30-wide half covers x 0 to 30 of the 60-wide sample.
    // As a child it is flipped along with its parent.
    leftHalf->setAnchorPoint({0, 0});
    mirroredSample->addChild(leftHalf, 0, "leftHalf");
    halfBar = ProgressBar::create(Sprite::create("demo/bar.png"));
    halfBar->setPercentage(50);
    halfBar->setPosition(designPoint(kHalfBarAt.x, kHalfBarAt.y));
    addChild(halfBar, 3, "halfBar");
}

// Touches the menu leaves go to the scene; the back key shows on the status line.
void DemoScene::addListeners() {
    TouchListener* touches = TouchListener::create();
    // Answers true for any touch handed to it, without testing where it lies.
    touches->onBegan = [this](const Touch& t) {
        showTouch("began", t.location);
        return true;
    };
    touches->onMoved = [this](const Touch& t) { showTouch("moved", t.location); };
    touches->onEnded = [this](const Touch& t) { showTouch("ended", t.location); };
    addTouchListener(touches);
    KeyListener* keys = KeyListener::create();
    // Acts on release and ignores keys other than Back.
    keys->onReleased = [this](KeyCode key) {
        if (key == KeyCode::Back) statusLabel->setString("back");
    };
    addKeyListener(keys);
}

// Shows the location as the touch gives it, not as a design offset, rounded to whole numbers:
// (100.4, 200) reads "began 100 200".
void DemoScene::showTouch(const char* phase, Vec2 at) {
    touchLabel->setString(format("%s %.0f %.0f", phase, at.x, at.y));
}

bool DemoApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view that already exists is kept. This comes first because the next line takes its size
    // from the frame.
    if (!director->hasView()) director->createView("Engine demo");
    director->setDesignResolution(director->frameSize());
    // Adds the reported number to the stored total, and is in place before the scene first runs.
    NativeCallbacks::setHandler("RewardVideo",
                                [](int n) { Settings::shared().add("demoReward", n); });
    director->runWithScene(DemoScene::create());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

// Undoes the stop made on entering the background; without it the animation would stay stopped.
void DemoApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}

}  // namespace eng::testing
