// The experience panel's widgets, showing and enabling them, the item and slot highlights, and
// the reset of the preview to the stored hero.
#include "NhanVatLoad/ExperiencePanel.h"

#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "NhanVatLoad/Stats.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/LevelShare.h"
#include "common/NodeRows.h"
#include "common/NumberText.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

// Anchors at the left and right middle: a label with kLeft grows rightwards from its point and one
// with kRight grows leftwards, so changing digit counts never move the fixed edge.
constexpr eng::Vec2 kLeft{0, 0.5f};
constexpr eng::Vec2 kRight{1, 0.5f};

// The five slots stand 180 apart from -238 (their buttons from -235), the six items 140 apart
// from -230.
constexpr float kSlotY = 145;
// Centre of a slot's picture, also used for the selection frame and the drop button: slot 2 gives
// -238 + 360 = 122.
constexpr float slotX(int slot) {
    return -238.0f + 180.0f * slot;
}
// Centre of an item button, shared by its value label, the select button and the frame: item 5
// gives -230 + 700 = 470.
constexpr float itemX(int item) {
    return -230.0f + 140.0f * item;
}
constexpr float kItemY = -200;

using E = ExperiencePanel;
const NodeRow<ExperiencePanel> kBoardRow = {.slot = &E::previewBoard,
                                            .name = "previewBoard",
                                            .file = "bg_botmenubt.png",
                                            .at = {125, -40},
                                            .scale = {0.715f, 0.275f},
                                            .z = 20,
                                            .visible = false};
// Pattern for the five slot pictures; build fills in the file and x. The zero scale is what marks
// a slot as empty on screen: show may make the picture visible, yet nothing appears until
// selectExpClick scales it up to 0.83.
const NodeRow<ExperiencePanel> kSlotPictureRow = {.slot = &E::expSlotPictures,
                                                  .name = "expSlotPictures",
                                                  .file = "",
                                                  .at = {0, kSlotY},
                                                  .scale = {0, 0},
                                                  .z = 120,
                                                  .visible = false};
// The bar back, the preview bar and the stored bar share one position, scale and z, so a change to
// one must be made to all three or they no longer cover each other. Both bars start from the left
// edge.
const NodeRow<ExperiencePanel> kPreviewRows[] = {
    {.slot = &E::previewLevelLabel,
     .name = "previewLevelLabel",
     .file = kYellowFont,
     .at = {-270, 8},
     .scale = {0.8f, 0.8f},
     .z = 120,
     .visible = false,
     .anchor = kLeft},
    {.slot = &E::levelUpArrow,
     .name = "levelUpArrow",
     .file = "img_Up.png",
     .at = {-165, 8},
     .z = 120,
     .visible = false},
    {.slot = &E::levelGainLabel,
     .name = "levelGainLabel",
     .file = kGreenFont,
     .at = {-155, 8},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false,
     .anchor = kLeft},
    {.slot = &E::panelBarBack,
     .name = "panelBarBack",
     .file = "img_barSmall.png",
     .at = {30, -40},
     .scale = {2.05f, 1.27f},
     .z = 120,
     .visible = false},
    {.slot = &E::panelPreviewBar,
     .name = "panelPreviewBar",
     .file = "img_barPower.png",
     .at = {30, -40},
     .scale = {2.05f, 1.27f},
     .z = 120,
     .visible = false,
     .rate = {1, 1}},
    {.slot = &E::panelExpBar,
     .name = "panelExpBar",
     .file = "img_barExp.png",
     .at = {30, -40},
     .scale = {2.05f, 1.27f},
     .z = 120,
     .visible = false,
     .rate = {1, 1}},
    {.slot = &E::panelPercentLabel,
     .name = "panelPercentLabel",
     .file = kWhiteFont,
     .at = {30, -40},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false},
    {.slot = &E::spanLabel,
     .name = "spanLabel",
     .file = kWhiteFont,
     .at = {320, -40},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false,
     .anchor = kRight},
    {.slot = &E::expInLevelLabel,
     .name = "expInLevelLabel",
     .file = kGreenFont,
     .at = {-270, -40},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false,
     .anchor = kLeft},
    {.slot = &E::totalExpLabel,
     .name = "totalExpLabel",
     .file = kYellowFont,
     .at = {-280, -85},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false,
     .anchor = kLeft},
    {.slot = &E::nextLevelLabel,
     .name = "nextLevelLabel",
     .file = kYellowFont,
     .at = {320, -85},
     .scale = {0.7f, 0.7f},
     .z = 120,
     .visible = false,
     .anchor = kRight},
};
// Pattern for the labels with each item's experience per unit; build sets x and the text.
const NodeRow<ExperiencePanel> kValueRow = {.slot = &E::expValueLabels,
                                            .name = "expValueLabels",
                                            .file = kWhiteFont,
                                            .at = {0, -245},
                                            .scale = {0.65f, 0.65f},
                                            .z = 600,
                                            .visible = false};
// The sixth count label lies under the selection frame, the other five over it.
const NodeRow<ExperiencePanel> kCountRow = {.slot = &E::countLabels,
                                            .name = "countLabels",
                                            .file = kComboFont,
                                            .at = {0, -155},
                                            .scale = {0.7f, 0.7f},
                                            .z = 600,
                                            .visible = false,
                                            .anchor = kRight};
// Below the selection frame's z of 550, where the other count labels have 600.
constexpr int kLastCountZ = 120;
// levelUpPicture has the same art, point and scale as levelUpButton. It is a separate node so that
// showLevelUpButton can loop its growing and fading on it without touching the button that takes
// the tap.
const NodeRow<ExperiencePanel> kFrameRows[] = {
    {.slot = &E::expSelectFrame,
     .name = "expSelectFrame",
     .file = "img_itemselect.png",
     .at = {slotX(0), kSlotY},
     .scale = {0.83f, 0.83f},
     .z = 550,
     .visible = false},
    {.slot = &E::levelUpPicture,
     .name = "levelUpPicture",
     .file = "bt_upgrade.png",
     .at = {450, -40},
     .scale = {0.9f, 1.1f},
     .z = 400,
     .visible = false},
};

// A row's click handler is a member function without arguments, so each slot needs its own; the
// index here is the slot number.
void (ExperiencePanel::*const kSlotClicks[ExperiencePanel::kSlots])() = {
    &E::exp1Click, &E::exp2Click, &E::exp3Click, &E::exp4Click, &E::exp5Click};
void (ExperiencePanel::*const kItemClicks[ExperiencePanel::kItems])() = {
    &E::expItem1Click, &E::expItem2Click, &E::expItem3Click,
    &E::expItem4Click, &E::expItem5Click, &E::expItem6Click};

const NodeRow<ExperiencePanel> kSlotButtonRow = {.slot = &E::expSlotButtons,
                                                 .name = "expSlotButtons",
                                                 .file = "bt_expSlots.png",
                                                 .at = {0, 150},
                                                 .parent = &E::mainMenu,
                                                 .visible = false};
const NodeRow<ExperiencePanel> kLevelUpRow = {.slot = &E::levelUpButton,
                                              .name = "levelUpButton",
                                              .file = "bt_upgrade.png",
                                              .at = {450, -40},
                                              .scale = {0.9f, 1.1f},
                                              .parent = &E::mainMenu,
                                              .visible = false,
                                              .onClick = &E::upExpClick};
const NodeRow<ExperiencePanel> kItemButtonRow = {.slot = &E::expItemButtons,
                                                 .name = "expItemButtons",
                                                 .file = "",
                                                 .at = {0, kItemY},
                                                 .scale = {1.1f, 1.1f},
                                                 .parent = &E::mainMenu,
                                                 .visible = false};
// Both buttons are built over the first slot and the first item only as a starting place;
// slotClick and itemClick move them to whatever was tapped before the player can use them.
const NodeRow<ExperiencePanel> kUpperRows[] = {
    {.slot = &E::expDropButton,
     .name = "expDropButton",
     .file = "bt_drop.png",
     .at = {slotX(0), kSlotY},
     .scale = {0.71f, 0.85f},
     .parent = &E::upperMenu,
     .visible = false,
     .onClick = &E::dropExpClick},
    {.slot = &E::selectButton,
     .name = "selectButton",
     .file = "bt_select.png",
     .at = {itemX(0), kItemY},
     .scale = {0.93f, 0.93f},
     .parent = &E::upperMenu,
     .visible = false,
     .onClick = &E::selectExpClick},
};

// Hands a single row to the table builder as a list of one. A row carries no index, so calling
// this in slot or item order is what makes entry i of a widget list belong to slot or item i.
template <class Row>
void buildOne(ExperiencePanel& panel, const Row& row, eng::Node& screen) {
    buildNodeRows<ExperiencePanel>(panel, {&row, 1}, screen);
}

}  // namespace

// expCounts keeps the counts as stored, while Number in exps falls and rises as units are placed
// and removed. resetExpScene goes back to expCounts, so both must be set together here.
void ExperiencePanel::setRows(std::vector<DataExp> rows) {
    exps = std::move(rows);
    for (int k = 0; k < kItems; ++k) expCounts[k] = unitsOf(k);
}

// Null when the index is negative, past the rows that were read, or past the six items, so fewer
// than six rows are tolerated. The pointer goes into exps and must not be kept across setRows.
DataExp* ExperiencePanel::row(int item) {
    return item >= 0 && item < static_cast<int>(exps.size()) && item < kItems ? &exps[item]
                                                                              : nullptr;
}

// The cast only reuses the bounds check above, which changes nothing; the result is const again on
// return.
const DataExp* ExperiencePanel::row(int item) const {
    return const_cast<ExperiencePanel*>(this)->row(item);
}

// A missing row counts as zero units, so its item can be shown but not placed.
int ExperiencePanel::unitsOf(int item) const {
    const DataExp* exp = row(item);
    return exp ? exp->Number : 0;
}

int ExperiencePanel::expOf(int item) const {
    const DataExp* exp = row(item);
    return exp ? exp->ExpNumber : 0;
}

// The value and count labels read exps, so setRows has to come first; otherwise they are written
// as +0 and x0. The value labels get their text only here, the counts again with each placement,
// removal and reset.
void ExperiencePanel::build(const DataHero& hero) {
    buildOne(*this, kBoardRow, screen_);
    for (int i = 0; i < kSlots; ++i) {
        NodeRow<ExperiencePanel> picture = kSlotPictureRow;
        // A placeholder from the item of the same number. Any item can go into any slot, so
        // selectExpClick sets the real texture before the picture grows into view.
        picture.file = kItemPictures[i];
        picture.at.x = slotX(i);
        buildOne(*this, picture, screen_);
    }
    buildNodeRows<ExperiencePanel>(*this, kPreviewRows, screen_);
    for (int i = 0; i < kItems; ++i) {
        NodeRow<ExperiencePanel> value = kValueRow;
        value.at.x = itemX(i);
        buildOne(*this, value, screen_);
        expValueLabels[i]->setString(
            std::string("+").append(coverExp(static_cast<float>(expOf(i)))));
    }
    for (int i = 0; i < kItems; ++i) {
        NodeRow<ExperiencePanel> count = kCountRow;
        // The right edge of the count stands 55 to the right of the item's centre: for item 2, 105
        // against 50.
        count.at.x = -175.0f + 140.0f * i;
        if (i == kItems - 1) count.z = kLastCountZ;
        buildOne(*this, count, screen_);
        countLabels[i]->setString(eng::format("x%d", unitsOf(i)));
    }
    buildNodeRows<ExperiencePanel>(*this, kFrameRows, screen_);

    const float stored = levelShare(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp);
    previewLevelLabel->setString(eng::format("Level %d", hero.HeroLv));
    panelExpBar->setPercentage(stored);
    panelPercentLabel->setString(percentText(stored));
    spanLabel->setString(coverExp(hero.HeroUpExp));
    // HeroTotalExp is the experience at which the level ends and HeroUpExp is its span, so their
    // difference is where it began. With 250 experience, a total of 300 and a span of 100, the
    // level began at 200 and the label shows 50.
    expInLevelLabel->setString(coverExp(hero.HeroExp - (hero.HeroTotalExp - hero.HeroUpExp)));
    totalExpLabel->setString(coverExp(hero.HeroExp));
    nextLevelLabel->setString(coverExp(hero.HeroTotalExp));
}

// The rows name mainMenu and upperMenu as parents, so both menus must exist before this runs.
void ExperiencePanel::buildButtons() {
    for (int i = 0; i < kSlots; ++i) {
        NodeRow<ExperiencePanel> slot = kSlotButtonRow;
        // Three to the right of the slot's picture, hence not slotX.
        slot.at.x = -235.0f + 180.0f * i;
        slot.onClick = kSlotClicks[i];
        buildOne(*this, slot, screen_);
    }
    buildOne(*this, kLevelUpRow, screen_);
    for (int i = 0; i < kItems; ++i) {
        NodeRow<ExperiencePanel> item = kItemButtonRow;
        item.file = kItemPictures[i];
        item.at.x = itemX(i);
        item.onClick = kItemClicks[i];
        buildOne(*this, item, screen_);
    }
    buildNodeRows<ExperiencePanel>(*this, kUpperRows, screen_);
}

// Showing brings up only what is there without a placed unit. The level-up button and its picture,
// the arrow, the gain and the experience in the level wait for getExpSelect, but hiding must
// remove them too. The select and drop buttons and the frame are left to resetBool.
void ExperiencePanel::show(bool show) {
    for (eng::MenuItemImage* slot : expSlotButtons) slot->setVisible(show);
    previewBoard->setVisible(show);
    for (eng::MenuItemImage* item : expItemButtons) showButton(item, show);
    for (int i = 0; i < kItems; ++i) {
        countLabels[i]->setVisible(show);
        expValueLabels[i]->setVisible(show);
    }
    for (eng::Node* node : std::initializer_list<eng::Node*>{
             panelBarBack, panelPreviewBar, panelExpBar, previewLevelLabel, spanLabel,
             totalExpLabel, nextLevelLabel, panelPercentLabel})
        node->setVisible(show);
    // Empty slots stay unseen even when shown, because their pictures have scale 0.
    for (eng::Sprite* picture : expSlotPictures) picture->setVisible(show);
    if (show) return;
    levelUpButton->setVisible(false);
    for (eng::Node* node : std::initializer_list<eng::Node*>{expInLevelLabel, levelGainLabel,
                                                             levelUpArrow, levelUpPicture})
        node->setVisible(false);
}

// The items with units, the level-up, select and drop buttons and the slots, while shown.
void ExperiencePanel::enableButtons(bool enable) {
    for (int k = 0; k < kItems; ++k)
        if (unitsOf(k) >= 1) enableIfVisible(expItemButtons[k], enable);
    enableIfVisible(levelUpButton, enable);
    enableIfVisible(selectButton, enable);
    enableIfVisible(expDropButton, enable);
    for (eng::MenuItemImage* slot : expSlotButtons) enableIfVisible(slot, enable);
}

// Clears the selection of both rows at once, so at most one slot or item is ever marked.
// selectedExp keeps its value, and the placed units are untouched.
void ExperiencePanel::resetBool() {
    showButton(selectButton, false);
    showButton(expDropButton, false);
    expSlotSelected = {};
    expItemSelected = {};
    expSelectFrame->setVisible(false);
    for (eng::MenuItemImage* item : expItemButtons) item->setEnabled(true);
}

// Works on the slots, not the items: it gives back the tap to the filled slot that slotClick
// disabled when it was selected earlier.
void ExperiencePanel::resetItemBt() {
    for (int i = 0; i < kSlots; ++i)
        if (expSlotIds[i] > 0) expSlotButtons[i]->setEnabled(true);
}

void ExperiencePanel::slotClick(int slot) {
    // enableButtons enables empty slots as well, so a tap on one must end here, before it clears
    // the current selection or offers a drop.
    if (expSlotIds[slot] < 1) return;
    screen_.buttonFeedback(kClickSound);
    // Both resets come before the new marks, since they would wipe the flag, hide the drop button
    // and frame, and enable this slot again.
    resetBool();
    resetItemBt();
    expSlotSelected[slot] = true;
    showButton(expDropButton, true);
    placeAt(expDropButton, {slotX(slot), kSlotY});
    expSelectFrame->setVisible(true);
    // The selected slot takes no second tap. If its unit is dropped it has nothing to select, and
    // selectExpClick enables it again on the next fill.
    expSlotButtons[slot]->setEnabled(false);
    scaleAt(expSelectFrame, 0.83f);
    placeAt(expSelectFrame, {slotX(slot), kSlotY});
}

// An item without units is still framed and flagged, but gets a warning in place of the select
// button.
void ExperiencePanel::itemClick(int item) {
    screen_.buttonFeedback(kClickSound);
    resetBool();
    expItemSelected[item] = true;
    scaleAt(expSelectFrame, 1.1f);
    placeAt(expSelectFrame, {itemX(item), kItemY});
    expSelectFrame->setVisible(true);
    if (unitsOf(item) >= 1) {
        // selectExpClick checks the units of selectedExp before getExpSelect derives it again from
        // the flags, so the index and the flag set above must name the same item.
        selectedExp = item;
        showButton(selectButton, true);
        placeAt(selectButton, {itemX(item), kItemY});
    } else {
        countLabels[item]->runAction(
            eng::sequence(scaleToDesign(0.1, {0.75f, 0.8f}), scaleToDesign(0.1, {0.55f, 0.6f})));
        screen_.playSound("Warning.mp3");
        screen_.showNotify(true);
    }
    // Only the first item advances the tutorial, and only in step 1; selectExpClick then moves it
    // to step 2.
    if (item == 0 && screen_.tutExpStep == 1) screen_.tutorial.experiencePick();
}

float ExperiencePanel::previewPercent() const {
    return levelShare(previewExp, previewSpan, previewTotal);
}

float ExperiencePanel::storedPercent() const {
    const DataHero& hero = screen_.hero;
    return levelShare(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp);
}

// The four values describe one state and must be copied together. The span comes from the hero,
// not from getHeroLv, which adds to that stored span: at level 5 with a span of 300 it would give
// 300 + 5 * 50 = 550. slotExpTotal is left to the callers.
void ExperiencePanel::resetPreviewToStored() {
    const DataHero& hero = screen_.hero;
    previewLevel = hero.HeroLv;
    previewExp = hero.HeroExp;
    previewTotal = hero.HeroTotalExp;
    previewSpan = hero.HeroUpExp;
}

// Abandons the units placed but not committed, without writing to the database. The hero's
// statistics are shown as they stand, so growth added by changeHeroGrowth must already be undone
// in the record.
void ExperiencePanel::resetExpScene() {
    expSlotIds = {};
    const DataHero& hero = screen_.hero;
    const float stored = storedPercent();
    HeroPanel& panel = screen_.heroPanel;
    panel.showLevel(hero.HeroLv);
    panel.showExp(stored);
    panel.showStats(hero);
    panel.setPreviewBar(0);
    panelExpBar->setPercentage(stored);
    panelPreviewBar->setPercentage(0);
    for (eng::Sprite* picture : expSlotPictures) picture->setScale(0);
    resetPreviewToStored();
    // getExpSelect rebuilds previewExp as the stored experience plus this sum, so a remainder
    // would be counted into the next placement.
    slotExpTotal = 0;
    previewLevelLabel->setString(eng::format("Level %d", hero.HeroLv));
    panelPercentLabel->setString(percentText(stored));
    spanLabel->setString(coverExp(hero.HeroUpExp));
    expInLevelLabel->setString(coverExp(hero.HeroExp - (hero.HeroTotalExp - hero.HeroUpExp)));
    totalExpLabel->setString(coverExp(hero.HeroExp));
    nextLevelLabel->setString(coverExp(hero.HeroTotalExp));
    for (int k = 0; k < kItems; ++k) {
        // Returns the placed units: with 5 stored and 2 placed, Number goes from 3 back to 5.
        // commitUnits refreshes expCounts, so units already spent do not come back.
        if (DataExp* exp = row(k)) exp->Number = expCounts[k];
        countLabels[k]->setString(eng::format("x%d", unitsOf(k)));
    }
}
