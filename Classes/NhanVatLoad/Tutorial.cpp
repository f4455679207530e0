/*
 * Runs guided sequences as timed action timelines over an overlay that is built once and then
 * shown, moved and hidden. initTutorial builds the nodes and calls setTutorial, which checks the
 * screen's step counters and shown panels and starts at most one sequence. A sequence calls
 * enableBt(false), queues its timeline on runner and finishes by pointing the hand at what to tap.
 * Hooks such as pointAtFirstEquip and skillPriceShown then move the overlay on, and the end hooks
 * store the finished step, hide the overlay and give buttons back. While built() is false the
 * hooks leave the overlay nodes alone.
 */
#include "NhanVatLoad/Tutorial.h"

#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Filler for both labels: the sequences set another string before they make either label visible.
constexpr const char* kFirstText = "Your Hero Have 6 Slots Item.";
constexpr int kDimOpacity = 120;
// Measured against a height of 768: a visible height of 1536 gives the strip 1536 * 60 / 768 =
// 120.
constexpr float kStripHeight = 60;
constexpr float kStripY = -260;
constexpr float kExpStripY = -320;

using T = Tutorial;
// The two frames are alike: the second is the first under its own name.
const NodeRow<Tutorial> kFrameRow = {.slot = &T::firstFrame,
                                     .name = "firstFrame",
                                     .file = "img_itemselect.png",
                                     .at = {-238, 145},
                                     .scale = {0.95f, 0.95f},
                                     .z = 1000,
                                     .visible = false};
// The z values stack the overlay: the strip lowest at 101, the copy and the labels at 1000, the
// hand and the honor icon at 1100. A row built with opacity 0 needs its opacity raised as well as
// its visibility. The strip starts with a vertical scale of 0, so that openStrip can unfold it.
const NodeRow<Tutorial> kOverlayRows[] = {
    {.slot = &T::buttonCopy,
     .name = "buttonCopy",
     .file = "WhiteGlove1Sao.png",
     .at = {-190, -75},
     .scale = {0.6f, 0.6f},
     .z = 1000,
     .visible = false,
     .opacity = 0},
    {.slot = &T::hand,
     .name = "hand",
     .file = "HandTut.png",
     .at = {-160, -115},
     .z = 1100,
     .visible = false,
     .opacity = 0},
    {.slot = &T::tutorialHonorsIcon,
     .name = "tutorialHonorsIcon",
     .file = "icon_honor.png",
     .at = {-160, -115},
     .z = 1100,
     .visible = false,
     .opacity = 0},
    {.slot = &T::textStrip,
     .name = "textStrip",
     .file = "",
     .at = {0, kStripY},
     .scale = {1.2f, 0},
     .z = 101,
     .visible = false,
     .opacity = 100},
    {.slot = &T::tutorialPriceLabel,
     .name = "tutorialPriceLabel",
     .file = kWhiteFont,
     .text = kFirstText,
     .at = {0, kStripY},
     .scale = {0.85f, 0.85f},
     .z = 1000,
     .visible = false},
    {.slot = &T::messageLabel,
     .name = "messageLabel",
     .file = kYellowFont,
     .text = kFirstText,
     .at = {0, kStripY},
     .scale = {0.85f, 0.85f},
     .z = 1000,
     .visible = false},
};

// The hand's and the first frame's stops as the six slots are presented, 0.7 s apart from
// 0.7 s on: the hand glides to each in 0.5 s and the frame jumps there on its arrival.
struct SlotStop {
    // In each stop the hand is 20 to the right of the frame and 15 below it (370 - 350 and 130 -
    // 145), so a moved slot needs both points changed.
    eng::Vec2 hand;
    eng::Vec2 frame;
};
// Five stops serve six slots, because slotsPresentation itself puts the hand and the frame on the
// first slot before it walks this table.
constexpr SlotStop kSlotStops[] = {{{370, 130}, {350, 145}},
                                   {{500, 130}, {480, 145}},
                                   {{240, 5}, {220, 20}},
                                   {{370, 5}, {350, 20}},
                                   {{500, 5}, {480, 20}}};
constexpr double kFirstStop = 0.7;
constexpr double kStopEvery = 0.7;
// Keep this below kStopEvery: a glide of 0.5 s ends 0.2 s before the next one starts, so two moves
// do not pull the hand at once.
constexpr double kGlide = 0.5;

// Sets the opacity too, since a node left at opacity 0 would stay unseen although visible. Pass 0
// when a fade in follows.
void showAt(eng::Node* node, eng::Vec2 at, int opacity) {
    placeAt(node, at);
    node->setOpacity(opacity);
    node->setVisible(true);
}

}  // namespace

// A tab's guided step: the strip at its height with an opening message, then 2 s later the
// message that points, the copy of the button to tap and the pulsing hand.
struct Tutorial::TabGuide {
    // Applied to the strip and the message alike, so the text stays on its strip; the two guides
    // share these nodes at different heights.
    float stripY;
    const char* opening;
    const char* pointing;
    const char* copy;
    eng::Vec2 copyScale;
    eng::Vec2 copyAt;
    eng::Vec2 handAt;
};

namespace {
// The guides must live as long as the program, because the delayed calls in guideTab keep a
// reference to them after it has returned.
constexpr Tutorial::TabGuide kSkillGuide{kStripY,
                                         "Upgrade Skill Hero To Easy Defeat Enemy.",
                                         "Tap Here To Upgrade Hero Skill.",
                                         "bt_upgrade.png",
                                         {1, 1},
                                         {440, 180},
                                         {460, 140}};
constexpr Tutorial::TabGuide kExpGuide{kExpStripY,
                                       "Upgrade Level To Make Hero Stronger.",
                                       "Select Item Exp To Upgrade.",
                                       "beanAlone.png",
                                       {1.1f, 1.1f},
                                       {-230, -200},
                                       {-200, -250}};
}  // namespace

// May be called again: runner doubles as the mark that the overlay exists, so a later call does
// not add a second set of nodes and only looks for a step to start.
void Tutorial::initTutorial() {
    if (!built()) {
        runner = eng::Node::create();
        runner->setName("tutorialRunner");
        screen_.addChild(runner);
        NodeRow<Tutorial> secondFrameRow = kFrameRow;
        secondFrameRow.slot = &T::secondFrame;
        secondFrameRow.name = "secondFrame";
        for (const NodeRow<Tutorial>& frame : {kFrameRow, secondFrameRow})
            buildNodeRows<Tutorial>(*this, {&frame, 1}, screen_);
        buildNodeRows<Tutorial>(*this, kOverlayRows, screen_);
        const eng::Size visible = eng::Director::getInstance()->visibleSize();
        textStrip->setColor({200, 200, 200});
        textStrip->setContentSize({visible.width, visible.height * kStripHeight / 768});
    }
    setTutorial();
}

// The first matching branch wins and no match starts nothing. Each step also needs its own panel
// shown, so a due step waits until a later call finds that panel open. TutorialEquipItem has no
// branch here: EquipmentPanel::slotClick carries that step on.
void Tutorial::setTutorial() {
    if (!built()) return;
    const NhanVatLoad& s = screen_;
    if (s.tutorialStep == TutorialUpgradeItem && s.equipPanelShown)
        upgradeStep();
    else if (s.tutorialStep == TutorialEquip && s.equipPanelShown)
        slotsPresentation();
    // Without a skill to upgrade the skill step would leave no button to tap: it waits.
    else if (s.tutSkillStep == 1 && s.skillPanelShown && s.skillPanel.offersUpgrade())
        skillStep();
    else if (s.tutExpStep == 2 && s.expPanelShown)
        experienceStep2();
    else if (s.tutExpStep == 1 && s.expPanelShown)
        experienceStep1();
}

void Tutorial::dim() {
    screen_.shade->setVisible(true);
    screen_.shade->runAction(eng::fadeTo(0.4, kDimOpacity));
}

// The width stays at the 1.2 it was built with and only the height grows, from 0 to 1.4. On a
// strip already open this changes nothing, so a following step can call it again.
void Tutorial::openStrip(double seconds) {
    textStrip->runAction(scaleToDesign(seconds, {1.2f, 1.4f}));
}

// One beat takes 1 s and repeats without end. It runs on the hand, so stopping runner does not
// stop it. Only the scale is animated, which lets other code move or fade the hand meanwhile.
void Tutorial::pulseHand() {
    hand->runAction(
        eng::repeatForever(eng::sequence(scaleToDesign(0.5, 1.3f), scaleToDesign(0.5, 1.5f))));
}

// Leaves visibility and opacity as they are; the caller has to show the copy.
void Tutorial::placeCopy(const char* picture, float sx, float sy, float dx, float dy) {
    buttonCopy->setTexture(picture);
    scaleAt(buttonCopy, {sx, sy});
    placeAt(buttonCopy, {dx, dy});
}

// Counted from the call, the message appears at 0.2 s, the stops start at 0.7, 1.4, 2.1, 2.8 and
// 3.5 s, the fade out starts at 4.2 s and the last call comes at 4.5 s. The step advances only in
// that last call, so stopping runner earlier leaves it at TutorialEquip.
void Tutorial::slotsPresentation() {
    screen_.enableBt(false);
    screen_.shade->setVisible(true);
    textStrip->setVisible(true);
    dim();
    openStrip(0.2);
    std::vector<eng::Action*> timeline{eng::delay(0.2), eng::call([this] {
                                           messageLabel->setString("Your Hero Have 6 Slots Item");
                                           messageLabel->setVisible(true);
                                           showAt(hand, {240, 130}, 0);
                                           showAt(firstFrame, {220, 145}, 255);
                                           hand->runAction(eng::fadeIn(0.2));
                                       })};
    // The 0.2 s spent opening the strip counts towards the first stop: 0.2 + 0.5 = 0.7.
    timeline.push_back(eng::delay(kFirstStop - 0.2));
    for (const SlotStop& stop : kSlotStops) {
        timeline.push_back(eng::call([this, stop] {
            // The frame's jump is part of the hand's own sequence, so it cannot come before the
            // glide is over.
            hand->runAction(eng::sequence(moveToDesign(kGlide, stop.hand), eng::call([this, stop] {
                                              placeAt(firstFrame, stop.frame);
                                          })));
        }));
        timeline.push_back(eng::delay(kStopEvery));
    }
    timeline.push_back(eng::call([this] {
        hand->runAction(eng::fadeOut(0.3));
        firstFrame->runAction(eng::fadeOut(0.3));
    }));
    // Waits out the fade, so that the hand and the frame return to the first slot unseen.
    timeline.push_back(eng::delay(0.3));
    timeline.push_back(eng::call([this] {
        placeAt(hand, {240, 120});
        hand->runAction(eng::fadeIn(0.3));
        placeAt(firstFrame, {220, 145});
        firstFrame->runAction(eng::fadeIn(0.3));
        // slotClick compares this step when slot 0 is tapped, and without it the tap would not
        // reach pointAtFirstEquip.
        screen_.tutorialStep = TutorialEquipItem;
        messageLabel->setString("Tap Here To Select Items.");
        pulseHand();
        screen_.equipment.slotButtons[0]->setEnabled(true);
    }));
    runner->runAction(eng::sequence(timeline));
}

// Reached from slotClick after the item list has been filled. The hand is only moved, so its pulse
// goes on.
void Tutorial::pointAtFirstEquip() {
    if (!built()) return;
    buttonCopy->setOpacity(255);
    buttonCopy->setVisible(true);
    screen_.enableBt(false);
    placeCopy("bt_select.png", 0.65f, 0.75f, -220, -125);
    secondFrame->setVisible(true);
    placeAt(secondFrame, {-220, -125});
    scaleAt(secondFrame, {0.75f, 0.75f});
    // With no item to offer there is no first button to index. Enabling comes after
    // enableBt(false), so that call cannot undo it.
    if (!screen_.equipment.equipButtons.empty())
        screen_.equipment.equipButtons[0]->setEnabled(true);
    placeAt(hand, {-200, -165});
}

// A worn glove already at its cap offers no upgrade to point at: the tutorial ends there.
void Tutorial::upgradeStep() {
    if (!screen_.equipment.upgradeButton->isVisible()) {
        endMain();
        return;
    }
    // The pointers of the step before are hidden at once and return in the delayed call, already
    // aimed at the upgrade button.
    buttonCopy->setVisible(false);
    secondFrame->setVisible(false);
    hand->setVisible(false);
    screen_.enableBt(false);
    firstFrame->setVisible(false);
    openStrip(0.3);
    runner->runAction(eng::sequence(eng::delay(0.3), eng::call([this] {
                                        messageLabel->setString("Tap Here To Upgrade Item.");
                                        buttonCopy->setVisible(true);
                                        secondFrame->setVisible(true);
                                        screen_.equipment.upgradeButton->setEnabled(true);
                                        placeCopy("bt_blank.png", 1, 1.15f, -100, -18);
                                        // Paired with raiseUpgradeLabels(false) in endMain.
                                        screen_.equipment.raiseUpgradeLabels(true);
                                        placeAt(hand, {-80, -60});
                                        hand->setVisible(true);
                                    })));
}

// The timeline is stopped first, since a call still queued on runner could show nodes again after
// they were hidden. The nodes are used unchecked, so callers test built() beforehand.
void Tutorial::hideOverlay() {
    runner->stopAllActions();
    for (eng::Node* node :
         std::initializer_list<eng::Node*>{buttonCopy, hand, tutorialHonorsIcon, tutorialPriceLabel,
                                           messageLabel, textStrip, firstFrame, secondFrame})
        node->setVisible(false);
    screen_.shade->setVisible(false);
}

// The step and the stored value change even if the overlay was never built; what follows the check
// needs its nodes.
void Tutorial::endMain() {
    screen_.tutorialStep = TutorialDone;
    GameSettings().set(kUserTutorial, TutorialDone);
    if (!built()) return;
    hideOverlay();
    screen_.equipment.raiseUpgradeLabels(false);
    screen_.enableBt(true);
}

void Tutorial::skillStep() {
    guideTab(kSkillGuide, nullptr);
}

// Step 2 matches no branch of setTutorial, so the opening is not replayed from here on. The copy
// keeps the place guideTab gave it and becomes a blank button with the price on it: a price of 50
// is written as "50", left of the honor icon.
void Tutorial::skillPriceShown(int price) {
    screen_.tutSkillStep = 2;
    if (!built()) return;
    tutorialPriceLabel->setString(eng::format("%d", price));
    buttonCopy->setTexture("bt_blank.png");
    scaleAt(buttonCopy, {1.5f, 1.5f});
    showAt(tutorialHonorsIcon, {495, 176}, 255);
    scaleAt(tutorialHonorsIcon, {0.7f, 0.7f});
    showAt(tutorialPriceLabel, {435, 176}, 255);
    scaleAt(tutorialPriceLabel, {0.7f, 0.7f});
}

// Gives back the close button and three tabs whether or not the overlay was built. The skills tab
// is not among them.
void Tutorial::endSkill() {
    screen_.tutSkillStep = 0;
    GameSettings().set(kUserTutSkill, 0);
    if (built()) hideOverlay();
    screen_.closeButton->setEnabled(true);
    screen_.generalTab->setEnabled(true);
    screen_.expTab->setEnabled(true);
    screen_.inventoryTab->setEnabled(true);
}

void Tutorial::experienceStep1() {
    guideTab(kExpGuide, [this] {
        ExperiencePanel& exp = screen_.experience;
        // 1050 falls between the z of the copy (1000) and that of the hand (1100); experiencePick
        // sets both labels to 600.
        exp.countLabels[0]->setLocalZOrder(1050);
        exp.expValueLabels[0]->setLocalZOrder(1050);
        exp.expItemButtons[0]->setEnabled(true);
    });
}

// The opening message shows at 0.2 s and the pointing one at 2.2 s, together with the copy and the
// hand. The button is offered only then, so the player has time to read first.
void Tutorial::guideTab(const TabGuide& guide, std::function<void()> offer) {
    placeAt(textStrip, {0, guide.stripY});
    placeAt(messageLabel, {0, guide.stripY});
    // A pulse from an earlier sequence never ends by itself and would run against the one started
    // below.
    hand->stopAllActions();
    screen_.enableBt(false);
    screen_.shade->setVisible(true);
    screen_.setTabsEnabled(false, false, false, false);
    textStrip->setVisible(true);
    dim();
    openStrip(0.2);
    runner->runAction(eng::sequence(eng::delay(0.2), eng::call([this, &guide] {
                                        messageLabel->setString(guide.opening);
                                        messageLabel->setVisible(true);
                                    }),
                                    eng::delay(2),
                                    eng::call([this, &guide, offer = std::move(offer)] {
                                        messageLabel->setString(guide.pointing);
                                        placeCopy(guide.copy, guide.copyScale.x, guide.copyScale.y,
                                                  guide.copyAt.x, guide.copyAt.y);
                                        showAt(buttonCopy, guide.copyAt, 255);
                                        // The skill step passes no offer, and calling an empty
                                        // std::function would throw.
                                        if (offer) offer();
                                        showAt(hand, guide.handAt, 255);
                                        pulseHand();
                                    })));
}

// Moves the offer from the item to the select button. The item buttons are switched off, so the
// choice cannot change while the copy points at select.
void Tutorial::experiencePick() {
    if (!built()) return;
    ExperiencePanel& exp = screen_.experience;
    screen_.enableBt(false);
    exp.selectButton->setEnabled(true);
    exp.countLabels[0]->setLocalZOrder(600);
    exp.expValueLabels[0]->setLocalZOrder(600);
    placeCopy("bt_select.png", 0.93f, 0.93f, -230, -200);
    for (eng::MenuItemImage* item : exp.expItemButtons) item->setEnabled(false);
}

// Can be the first sequence on a new overlay, where the copy and the hand still have opacity 0, so
// both are raised to 255 here.
void Tutorial::experienceStep2() {
    screen_.enableBt(false);
    openStrip(0.4);
    runner->runAction(eng::sequence(eng::delay(0.4), eng::call([this] {
                                        buttonCopy->setOpacity(255);
                                        hand->setOpacity(255);
                                        screen_.experience.levelUpButton->setEnabled(true);
                                        placeCopy("bt_upgrade.png", 0.9f, 1.1f, 450, -40);
                                        buttonCopy->setVisible(true);
                                        showAt(hand, {470, -70}, 255);
                                    })));
}

// The step is cleared and stored in any case, but the buttons are given back only if the overlay
// was built, unlike in endSkill.
void Tutorial::endExperience() {
    screen_.tutExpStep = 0;
    GameSettings().set(kUserTutExp, 0);
    if (!built()) return;
    hideOverlay();
    screen_.enableBt(true);
    screen_.generalTab->setEnabled(true);
    screen_.inventoryTab->setEnabled(true);
    screen_.skillsTab->setEnabled(true);
}
