// The three first-visit tutorials: the item tutorial that waits for a tap on the first item and
// on the sell button, and the timed craft and mix demonstrations. Their timelines count from
// the start of the bar's growth.
#include "HomDo/HomDo.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using H = HomDo;
// The text and bar lie above the shade, which is placed at 900 or 1000, and below the picture,
// marker and hand at 1200.
constexpr int kTextZ = 1100;
constexpr int kOverlayZ = 1200;
constexpr double kFade = 0.2;

// The text starts invisible and is switched on, while the other three start visible at opacity 0
// so that a fade can bring them in.
const NodeRow<HomDo> kOverlayRows[] = {
    {.slot = &H::tutorialText,
     .name = "tutorialText",
     .file = "fonts/UYellowFont.fnt",
     .text = "Click Here To Select Hero.",
     .at = {0, 260},
     .scale = {0.85f, 0.85f},
     .z = kTextZ,
     .visible = false},
    {.slot = &H::tutorialPicture,
     .name = "tutorialPicture",
     .file = "slotGloves.png",
     .at = {-200, 120},
     .scale = {0.95f, 0.95f},
     .z = kOverlayZ,
     .opacity = 0},
    {.slot = &H::tutorialMarker,
     .name = "tutorialMarker",
     .file = "img_itemselect.png",
     .at = {-200, 120},
     .scale = {0.95f, 0.95f},
     .z = kOverlayZ,
     .opacity = 0},
    {.slot = &H::tutorialHand,
     .name = "tutorialHand",
     .file = "HandTut.png",
     .at = {270, -52},
     .scale = {1.3f, 1.3f},
     .z = kOverlayZ,
     .opacity = 0},
};

void placeAt(eng::Node* node, float dx, float dy) {
    node->setPosition(eng::designPoint(dx, dy));
}

void setDesignScale(eng::Node* node, float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    node->setScale(s.x, s.y);
}

// One beat lasts a second, half of it towards each size. It never ends by itself, so it goes on
// while it is attached to the hand, even when the hand is hidden.
eng::Action* handPulse() {
    const eng::Vec2 a = eng::designScale(1.3f, 1.3f);
    const eng::Vec2 b = eng::designScale(1.5f, 1.5f);
    return eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5, a.x, a.y), eng::scaleTo(0.5, b.x, b.y)));
}

}  // namespace

void HomDo::createTutorial() {
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    // The bar's height is 60 parts in 768 of the visible height: a height of 1536 gives 120. It is
    // placed with a vertical scale of 0, so it has no height until startTutorial grows it.
    tutorialBar = eng::ColorSprite::create(eng::Color3B{200, 200, 200},
                                           {visible.width, visible.height * 60 / 768}, 100);
    placeNode(tutorialBar, "tutorialBar", {0, 260}, {1.2f, 0}, this, kTextZ);
    buildNodeRows<HomDo>(*this, kOverlayRows);
}

// Each reveal with a pending step comes here, and at most one tutorial starts: the one for the
// current mode, if its step is 1. An item tutorial already at step 2 matches nothing and so does
// not begin again.
void HomDo::setTutorial() {
    if (!tutorialBar) return;
    if (tutItemStep == 1 && inventoryMode)
        startTutorial(1000, [this] { runItemTutorial(); });
    else if (tutCraftStep == 1 && craftMode)
        startTutorial(1000, [this] { runCraftTutorial(); });
    else if (tutMixStep == 1 && mixMode)
        startTutorial(900, [this] { runMixTutorial(); });
}

// Locks the buttons and cells, then starts the growth and the timeline on the bar in the same
// call, so both count from one moment. The growth takes 0.2 seconds, which is when the first text
// appears. Each tutorial's end has to release what is locked here.
void HomDo::startTutorial(int shadeZ, const std::function<void()>& timeline) {
    tutorialShade->setVisible(true);
    tutorialShade->setLocalZOrder(shadeZ);
    tutorialBar->setVisible(true);
    enableBt(false);
    setCellsEnabled(false);
    const eng::Vec2 grown = eng::designScale(1.2f, 1.3f);
    tutorialBar->runAction(eng::scaleTo(0.2, grown.x, grown.y));
    timeline();
}

// Runs the steps at their times after now, one sequence on the bar.
void HomDo::runTimeline(std::initializer_list<std::pair<double, std::function<void()>>> steps) {
    std::vector<eng::Action*> actions;
    double now = 0;
    for (const auto& [at, step] : steps) {
        // The times are absolute and must rise, since each delay is the gap from the step before.
        // Times 0.2, 1.7 and 3.7 give delays of 0.2, 1.5 and 2.0. Stopping the bar's actions would
        // drop the remaining steps, including the one that ends a timed tutorial.
        actions.push_back(eng::delay(at - now));
        actions.push_back(eng::call(step));
        now = at;
    }
    tutorialBar->runAction(eng::sequence(actions));
}

// Only the first two steps are timed. From there the tutorial waits for the player, and sellClick
// ends it once the step is 2.
void HomDo::runItemTutorial() {
    placeAt(tutorialText, 0, 260);
    runTimeline({{0.2,
                  [this] {
                      tutorialText->setString("In Inventory You Can Sell Item To Get More Honors.");
                      tutorialText->setVisible(true);
                  }},
                 {1.7, [this] { itemTutorialPointsAtFirstItem(); }}});
}

void HomDo::itemTutorialPointsAtFirstItem() {
    // Lifts part of startTutorial's lock: the pages and the first cell, so that the item pointed
    // at can be tapped while the other cells stay disabled.
    inventoryPageView->setEnabled(true);
    tutorialText->setString("Tap Here To Select Item.");
    tutorialPicture->runAction(eng::fadeIn(kFade));
    // Calling front on an empty vector is undefined, so the item list and the cell list are each
    // tested first.
    if (!sortedItems.empty()) {
        tutorialPicture->setTexture(sortedItems.front().ItemImage);
        if (!cellButtons.empty()) cellButtons.front()->setEnabled(true);
    }
    placeAt(tutorialHand, -170, 80);
    placeAt(tutorialPicture, -200, 120);
    tutorialHand->runAction(eng::fadeIn(kFade));
    tutorialMarker->setOpacity(255);
    setDesignScale(tutorialPicture, 0.95f);
    tutorialHand->runAction(handPulse());
}

void HomDo::itemTutorialPointsAtSell() {
    if (!tutorialBar) return;
    tutorialPicture->setTexture("bt_sell.png");
    tutorialMarker->setVisible(false);
    setDesignScale(tutorialPicture, 1);
    // Step 2 is what lets sellClick end the tutorial. It is kept in memory only; the stored
    // setting changes in endItemTutorial.
    tutItemStep = 2;
    placeAt(tutorialPicture, 190, -275);
    placeAt(tutorialHand, 210, -310);
    tutorialText->setString("Sell Items To Get More Honors.");
    sellButton->setEnabled(true);
    // Brings the received total up to the shade's own level while selling is explained.
    // endItemTutorial puts both back to 0.
    receivedLabel->setLocalZOrder(1000);
    receivedHonorIcon->setLocalZOrder(1000);
}

// sellClick calls this just after opening the sale notice, so the buttons are deliberately not
// enabled here: that would free them behind the notice. Closing the notice enables them. The cells
// are released here, as showNotify does not handle them.
void HomDo::endItemTutorial() {
    if (!tutorialBar) return;
    for (eng::Node* node :
         {static_cast<eng::Node*>(tutorialPicture), static_cast<eng::Node*>(tutorialMarker),
          static_cast<eng::Node*>(tutorialHand), static_cast<eng::Node*>(tutorialBar),
          static_cast<eng::Node*>(tutorialText), static_cast<eng::Node*>(tutorialShade)})
        node->setVisible(false);
    // The member stops a restart on the next reveal in this scene, and the stored setting stops
    // one on the next visit.
    tutItemStep = 0;
    GameSettings().set(kUserTutItem, 0);
    receivedHonorIcon->setLocalZOrder(0);
    receivedLabel->setLocalZOrder(0);
    tutorialHand->setOpacity(0);
    tutorialPicture->setOpacity(0);
    setCellsEnabled(true);
}

// Runs on time alone and ends itself after 7.2 seconds. The picture and hand are made visible
// first because the end of the item tutorial hides them, and a fade alone would not show a hidden
// node.
void HomDo::runCraftTutorial() {
    placeAt(tutorialText, 135, 260);
    inventoryButton->setEnabled(false);
    tutorialPicture->setVisible(true);
    tutorialHand->setVisible(true);
    modeHintLabel->setVisible(false);
    runTimeline({{0.2,
                  [this] {
                      tutorialText->setString("Craft Item Can Help You Make Rare Item.");
                      tutorialText->setVisible(true);
                  }},
                 {1.7,
                  [this] {
                      tutorialText->setString("Need Select 2 Items And Tap Here To Craft.");
                      tutorialPicture->setTexture("bt_craftSlot.png");
                      placeAt(tutorialPicture, -120, 120);
                      setDesignScale(tutorialPicture, 1);
                      tutorialPicture->runAction(eng::fadeIn(kFade));
                      placeAt(tutorialHand, -100, 80);
                      // The fade changes opacity and the pulse changes scale, so both can run on
                      // the hand at once.
                      tutorialHand->runAction(eng::fadeIn(kFade));
                      tutorialHand->runAction(handPulse());
                  }},
                 {3.7,
                  [this] {
                      placeAt(tutorialPicture, 390, 120);
                      placeAt(tutorialHand, 410, 80);
                  }},
                 {5.7, [this] { craftTutorialPointsAtCraft(); }},
                 {7.2, [this] { endCraftTutorial(); }}});
}

// Lifts the real craft widgets over the shade and the overlay. The picture stays at 1200 as a
// backdrop, with the widgets at 1300, the rate caption at 1320, the hand at 1350 and the text at
// 1400.
void HomDo::craftTutorialPointsAtCraft() {
    tutorialText->setString("Then Tap Here To Craft Items.");
    tutorialText->setLocalZOrder(1400);
    setDesignScale(tutorialPicture, 0.9f);
    placeAt(tutorialPicture, 135, 110);
    tutorialPicture->setTexture("bg_detail.png");
    for (eng::Node* node : craftTutorialRaised()) node->setLocalZOrder(1300);
    tutorialHand->setLocalZOrder(1350);
    craftGlow->setLocalZOrder(1000);
    // Must follow the loop above, which also holds the caption and would set it back to 1300.
    rateCaption->setLocalZOrder(1320);
    placeAt(tutorialHand, 150, 50);
    tutorialBar->setLocalZOrder(1300);
}

// Raising and restoring share this list, so a widget added here is both lifted and put back.
std::vector<eng::Node*> HomDo::craftTutorialRaised() const {
    return {itemBox, rateCaption, rateValue, priceCaption, priceValue, priceHonorIcon, resultLight};
}

void HomDo::endCraftTutorial() {
    tutorialText->setLocalZOrder(kTextZ);
    tutorialBar->setLocalZOrder(kTextZ);
    tutorialShade->setVisible(false);
    tutorialHand->setLocalZOrder(kOverlayZ);
    tutorialPicture->setLocalZOrder(kOverlayZ);
    for (eng::Node* node : craftTutorialRaised()) node->setLocalZOrder(500);
    craftGlow->setLocalZOrder(450);
    for (eng::Node* node :
         {static_cast<eng::Node*>(tutorialHand), static_cast<eng::Node*>(tutorialPicture),
          static_cast<eng::Node*>(tutorialText), static_cast<eng::Node*>(tutorialBar)})
        node->setVisible(false);
    // Opacity goes back to 0 so that a later tutorial's fade starts from nothing.
    tutorialPicture->setOpacity(0);
    tutorialHand->setOpacity(0);
    enableBt(true);
    inventoryButton->setEnabled(true);
    setCellsEnabled(true);
    tutCraftStep = 0;
    GameSettings().set(kUserTutCraftItem, 0);
}

void HomDo::runMixTutorial() {
    placeAt(tutorialText, 135, 260);
    tutorialPicture->setVisible(true);
    tutorialHand->setVisible(true);
    for (eng::MenuItemImage* button : {inventoryButton, mixButton, craftButton})
        button->setEnabled(false);
    // The hand walks over the five slots; the picture follows each time it arrives.
    auto walk = [this](float handX, float pictureX) {
        // The positions are captured by value, because the step runs seconds after walk has
        // returned.
        return [this, handX, pictureX] {
            tutorialHand->runAction(eng::sequence(
                eng::moveTo(0.5, eng::designPoint(handX, 80)),
                eng::call([this, pictureX] { placeAt(tutorialPicture, pictureX, 120); })));
        };
    };
    // Each walk takes 0.5 seconds and starts 0.7 after the one before, so the hand rests 0.2 at a
    // slot. The picture moves on by 175 each time, from -215 to 485. The last walk begins at 4.5
    // and arrives at 5.0, leaving a second before the end.
    runTimeline({{0.2,
                  [this] {
                      tutorialText->setString("Mix Items Help Up Level Item Stars.");
                      tutorialText->setVisible(true);
                  }},
                 {1.7,
                  [this] {
                      tutorialPicture->setVisible(true);
                      tutorialText->setString("Select Five Item To Mix Items.");
                      tutorialPicture->runAction(eng::fadeIn(kFade));
                      tutorialPicture->setTexture("bg_detailItem.png");
                      setDesignScale(tutorialPicture, 0.6f);
                      placeAt(tutorialPicture, -215, 120);
                      tutorialHand->setVisible(true);
                      placeAt(tutorialHand, -200, 80);
                      tutorialHand->runAction(eng::fadeIn(kFade));
                  }},
                 {2.4, walk(-20, -40)},
                 {3.1, walk(155, 135)},
                 {3.8, walk(330, 310)},
                 {4.5, walk(505, 485)},
                 {6.0, [this] { endMixTutorial(); }}});
}

// Undoes the lock of startTutorial and runMixTutorial. The inventory button needs its own line
// because enableBt does not cover it.
void HomDo::endMixTutorial() {
    tutorialPicture->setVisible(false);
    tutorialText->setVisible(false);
    tutorialBar->setVisible(false);
    enableBt(true);
    setCellsEnabled(true);
    inventoryButton->setEnabled(true);
    tutMixStep = 0;
    GameSettings().set(kUserTutMixItem, 0);
    tutorialHand->setVisible(false);
    craftButton->setEnabled(true);
    tutorialShade->setVisible(false);
    tutorialPicture->setOpacity(0);
    tutorialHand->setOpacity(0);
}
