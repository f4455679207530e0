// The inventory's notice: a modal box over a dark shade that asks to confirm a sale or a craft,
// or reports a shortage of honors; OK dispatches by mode.
#include "HomDo/HomDo.h"
#include "QuangCao/QuangCao.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

namespace {

using H = HomDo;
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr eng::Vec2 kTextScale{0.8f, 0.8f};
constexpr eng::Vec2 kAnswerScale{0.85f, 0.9f};
constexpr double kOpening = 0.3;
constexpr double kClosing = 0.1;

const NodeRow<HomDo> kNoticeRows[] = {
    {.slot = &H::noticeShade,
     .name = "noticeShade",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 1000,
     .visible = false,
     .opacity = 200},
    {.slot = &H::noticePanel,
     .name = "noticePanel",
     .file = "bg_notify.png",
     .at = {0, 20},
     .scale = {0, 0},
     .z = 1000,
     .visible = false},
    {.slot = &H::noticeIcon,
     .name = "noticeIcon",
     .file = "img_warning.png",
     .at = {0, 145},
     .scale = {0.6f, 0.6f},
     .z = 1100,
     .visible = false},
    {.slot = &H::noticeLine1,
     .name = "noticeLine1",
     .file = kYellow,
     .text = "Not Enough Honors !!!",
     .at = {0, 35},
     .scale = kTextScale,
     .z = 1100,
     .visible = false},
    {.slot = &H::noticeLine2,
     .name = "noticeLine2",
     .file = kYellow,
     .text = "Do You Want Buy More Honors !",
     .at = {0, -35},
     .scale = kTextScale,
     .z = 1100,
     .visible = false},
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
    {.slot = &H::okButton,
     .name = "okButton",
     .file = "bt_ok.png",
     .at = {85, -125},
     .scale = kAnswerScale,
     .parent = &H::topMenu,
     .visible = false,
     .onClick = &H::okMessClick},
    {.slot = &H::cancelButton,
     .name = "cancelButton",
     .file = "bt_cancel.png",
     .at = {225, -125},
     .scale = kAnswerScale,
     .parent = &H::topMenu,
     .visible = false,
     .onClick = &H::cancelMessClick},
};

void placeAt(eng::Node* node, float dx, float dy) {
    node->setPosition(eng::designPoint(dx, dy));
}

}  // namespace

void HomDo::createNotify() {
    buildNodeRows<HomDo>(*this, kNoticeRows);
}

void HomDo::showNotify(bool open) {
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
    for (eng::Node* node :
         {static_cast<eng::Node*>(noticeIcon), static_cast<eng::Node*>(noticeLine1),
          static_cast<eng::Node*>(noticeLine2), static_cast<eng::Node*>(noticePrice),
          static_cast<eng::Node*>(noticeHonorIcon)})
        node->setVisible(false);
    for (eng::MenuItemImage* button : {okButton, cancelButton}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    noticePanel->runAction(eng::sequence(eng::scaleTo(kClosing, 0), eng::call([this] {
                                             noticeShade->setVisible(false);
                                             noticePanel->setVisible(false);
                                         })));
}

// The sale in the inventory mode; in the craft mode the craft once its price is confirmed;
// every other notice (the shortages) closes as Cancel does.
void HomDo::okMessClick() {
    if (inventoryMode) return sellMarked();
    if (craftMode && noticeOpen && !honorsShortNotice) return commitCraft();
    cancelMessClick();
}

void HomDo::cancelMessClick() {
    playSound("Select.mp3");
    QuangCao::TapTic();
    enableBt(true);
    showNotify(false);
}
