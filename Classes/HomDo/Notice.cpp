// The inventory's notice: a modal box over a dark shade that asks to confirm a sale or a craft,
// or reports a shortage of honors; OK dispatches by mode.
#include "HomDo/HomDo.h"
#include "QuangCao/QuangCao.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"
#include "engine/actions/NodeActions.h"

namespace {

using H = HomDo;
// Yellow is the font of every notice line at opening. Green marks only the first line of a craft's
// price question.
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr eng::Vec2 kTextScale{0.8f, 0.8f};
constexpr eng::Vec2 kAnswerScale{0.85f, 0.9f};
// Seconds the panel takes to grow on opening. The contents appear when this has run out, so a
// longer value also delays the OK and Cancel buttons.
constexpr double kOpening = 0.3;
constexpr double kClosing = 0.1;

// The price is anchored at its right edge, so a longer number grows leftwards from x 130 and keeps
// clear of the honor icon at x 160. Both belong to the craft question alone and start hidden.
const NodeRow<HomDo> kNoticeRows[] = {
    notice_rows::shade<H>(&H::noticeShade, "noticeShade"),
    notice_rows::panel<H>(&H::noticePanel, "noticePanel"),
    notice_rows::warningIcon<H>(&H::noticeIcon, "noticeIcon"),
    notice_rows::line<H>(&H::noticeLine1, "noticeLine1", "Not Enough Honors !!!", {0, 35}),
    notice_rows::line<H>(&H::noticeLine2, "noticeLine2", "Do You Want Buy More Honors !", {0, -35}),
    {.slot = &H::noticePrice,
     .name = "noticePrice",
     .file = kYellow,
     .text = "100",
     .at = {130, 35},
     .scale = kTextScale,
     .z = 1100,
     .visible = false,
     .anchor = {1, 0.5f}},
    {.slot = &H::noticeHonorIcon,
     .name = "noticeHonorIcon",
     .file = "icon_honor.png",
     .at = {160, 33},
     .scale = kTextScale,
     .z = 1100,
     .visible = false},
    hiddenButton<H>(&H::okButton, "okButton", "bt_ok.png", {85, -125}, kAnswerScale, &H::topMenu,
                    &H::okMessClick),
    hiddenButton<H>(&H::cancelButton, "cancelButton", "bt_cancel.png", {225, -125}, kAnswerScale,
                    &H::topMenu, &H::cancelMessClick),
};

void placeAt(eng::Node* node, float dx, float dy) {
    node->setPosition(eng::designPoint(dx, dy));
}

}  // namespace

// Must run before the first showNotify, which uses the widget pointers without testing them.
void HomDo::createNotify() {
    buildNodeRows<HomDo>(*this, kNoticeRows);
}

// Opening shows the shade and the empty panel at once and the contents after the growth; closing
// goes the other way round, contents first. Callers set the texts and flags before opening, as
// sellClick does, because closing clears noticeOpen and honorsShortNotice.
void HomDo::showNotify(bool open) {
    // Ends an animation still under way. Without it, the callback of a closing begun just before
    // would hide the box that has been opened again.
    noticePanel->stopAllActions();
    if (open) {
        enableBt(false);
        noticeShade->setVisible(true);
        noticePanel->setVisible(true);
        const eng::Vec2 s = eng::designScale(0.75f, 0.8f);
        noticePanel->runAction(eng::sequence(
            eng::scaleTo(kOpening, s.x, s.y), eng::call([this] {
                noticeIcon->setVisible(true);
                placeAt(noticeIcon, 0, 145);
                // The font is set at every opening because a craft question leaves the first line
                // green.
                for (eng::Label* line : {noticeLine1, noticeLine2}) {
                    line->setFont(kYellow);
                    line->setVisible(true);
                }
                const eng::Vec2 answer = eng::designScale(kAnswerScale.x, kAnswerScale.y);
                for (eng::MenuItemImage* button : {okButton, cancelButton}) {
                    button->setVisible(true);
                    button->setEnabled(true);
                    button->setScale(answer.x, answer.y);
                }
                placeAt(okButton, 85, -125);
                placeAt(cancelButton, 225, -125);
                // The flags are read when the growth ends, not when showNotify is called. For a
                // craft price the first line moves left to x -100 to make room for the number and
                // icon; other notices centre it at 0.
                if (noticeOpen && craftMode && !honorsShortNotice) {
                    noticeLine1->setFont(kGreen);
                    placeAt(noticeLine1, -100, 35);
                    noticePrice->setVisible(true);
                    noticeHonorIcon->setVisible(true);
                } else {
                    placeAt(noticeLine1, 0, 35);
                }
                placeAt(noticeLine2, 0, -35);
            })));
        return;
    }
    enableBt(true);
    noticeOpen = false;
    honorsShortNotice = false;
    // The price and its icon must be hidden here: the opening only ever shows them, so a later
    // sale notice would otherwise still carry a craft's price.
    for (eng::Node* node :
         {static_cast<eng::Node*>(noticeIcon), static_cast<eng::Node*>(noticeLine1),
          static_cast<eng::Node*>(noticeLine2), static_cast<eng::Node*>(noticePrice),
          static_cast<eng::Node*>(noticeHonorIcon)})
        node->setVisible(false);
    for (eng::MenuItemImage* button : {okButton, cancelButton}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    // The shade stays up until the box has shrunk to nothing.
    noticePanel->runAction(eng::sequence(eng::scaleTo(kClosing, 0), eng::call([this] {
                                             noticeShade->setVisible(false);
                                             noticePanel->setVisible(false);
                                         })));
}

// The sale in the inventory mode; in the craft mode the craft once its price is confirmed;
// every other notice (the shortages) closes as Cancel does.
void HomDo::okMessClick() {
    // The mode and flags are tested before anything closes the notice, since closing resets two of
    // them.
    if (inventoryMode) return sellMarked();
    if (craftMode && noticeOpen && !honorsShortNotice) return commitCraft();
    cancelMessClick();
}

// Only the notice goes away: the marked ids and the sale total stay, so the player can carry on
// from the same selection.
void HomDo::cancelMessClick() {
    playSound("Select.mp3");
    QuangCao::TapTic();
    enableBt(true);
    showNotify(false);
}
