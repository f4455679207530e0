/*
 * Builds and plays an overlay that leads the player to the hero button. The four nodes hang on the
 * home screen, and play borrows the notice's dimmer for the background, so both create and the
 * notice's own build must come before it. One sequence on the strip drives the rest: it opens,
 * shows the text, waits, and then calls pointAtHeroButton.
 */
#include "TrangChu/HomeTutorial.h"

#include "TrangChu/TrangChu.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

namespace {
constexpr int kOverlayZ = 1090;
constexpr float kStripHeight = 90;
constexpr eng::Color3B kStripColour{200, 200, 200};
constexpr int kDimmerOpacity = 200;

using T = HomeTutorial;
// The strip starts with a height scale of 0, a flat line that play opens. The highlight's texture,
// place and scale here are only its first ones; pointAtHeroButton replaces all three before it
// fades in.
const NodeRow<HomeTutorial> kRows[] = {
    {.slot = &T::tutorialHighlight,
     .name = "tutorialHighlight",
     .file = "bt_map.png",
     .at = {0, -5},
     .scale = {0.95f, 0.97f},
     .z = kOverlayZ,
     .opacity = 0},
    {.slot = &T::tutorialHand,
     .name = "tutorialHand",
     .file = "HandTut.png",
     .at = {270, -150},
     .z = kOverlayZ,
     .opacity = 0},
    {.slot = &T::tutorialStrip,
     .name = "tutorialStrip",
     .file = "",
     .at = {0, -250},
     .scale = {1.2f, 0},
     .z = kOverlayZ,
     .opacity = 100},
    {.slot = &T::tutorialLabel,
     .name = "tutorialLabel",
     .file = "fonts/UYellowFont.fnt",
     .text = "WellCome Player To Game Tutorial.",
     .at = {0, -250},
     .scale = {0.85f, 0.85f},
     .z = kOverlayZ,
     .visible = false},
};
}  // namespace

void HomeTutorial::create() {
    buildNodeRows<HomeTutorial>(*this, kRows, home);
    // The strip is a light band the visible width across and 90 design units high.
    tutorialStrip->setColor(kStripColour);
    tutorialStrip->setContentSize(
        {eng::Director::getInstance()->visibleSize().width, eng::designY(kStripHeight)});
}

void HomeTutorial::play() {
    eng::ColorSprite* dimmer = home.notice.notifyDimmer;
    // Cleared before the dimmer is shown, or it would flash at its old opacity before the fade.
    dimmer->setOpacity(0);
    dimmer->setVisible(true);
    dimmer->runAction(eng::fadeTo(0.3, kDimmerOpacity));
    // The width scale is the one the strip already has, so it opens in height only.
    const eng::Vec2 open = eng::designScale(1.2f, 1);
    tutorialStrip->runAction(
        eng::sequence(eng::scaleTo(0.2, open.x, open.y), eng::call([this] {
                          // Showing the label and replacing its text happen in one call, so the
                          // greeting from the row is not seen.
                          tutorialLabel->setVisible(true);
                          tutorialLabel->setString("Now You Can Upgrade Your Hero.");
                      }),
                      eng::delay(2), eng::call([this] { pointAtHeroButton(); })));
}

// Runs 2.2 s after play starts: 0.2 s for the strip to open and 2 s of reading time.
void HomeTutorial::pointAtHeroButton() {
    tutorialLabel->setString("Tap Here To Show Hero Info.");
    home.menu.characterButton->setEnabled(true);
    tutorialHighlight->runAction(eng::fadeIn(0.1));
    tutorialHand->runAction(eng::fadeIn(0.1));
    tutorialHighlight->setTexture("bt_NhanVat.png");
    tutorialHighlight->setPosition(eng::designPoint(330, -95));
    const eng::Vec2 cover = eng::designScale(0.95f, 0.95f);
    tutorialHighlight->setScale(cover.x, cover.y);
    tutorialHand->setPosition(eng::designPoint(350, -110));
    const eng::Vec2 small = eng::designScale(1.3f, 1.3f);
    const eng::Vec2 large = eng::designScale(1.5f, 1.5f);
    tutorialHand->runAction(eng::sequence(
        eng::fadeIn(0.2), eng::repeatForever(eng::sequence(eng::scaleTo(0.5, small.x, small.y),
                                                           eng::scaleTo(0.5, large.x, large.y)))));
}
