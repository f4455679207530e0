// The modal notice: the shortages of experience items, honors and gems (whose OK leads to the
// shop's experience page) and the skill events.
#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"

namespace {

constexpr double kOpenTime = 0.3;
constexpr double kCloseTime = 0.1;
// The shop page of the experience items, where every shortage leads.
constexpr int kShopExpPage = 3;

using S = NhanVatLoad;
// Everything but the menu group starts hidden, and the panel also starts at scale 0, so its first
// opening grows from nothing. Texts and buttons share z 1100 to stay above the panel at 1000.
const NodeRow<NhanVatLoad> kNoticeRows[] = {
    {.slot = &S::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &S::noticePanel,
     .name = "noticePanel",
     .file = "bg_notify.png",
     .at = {0, 20},
     .scale = {0, 0},
     .z = 1000,
     .visible = false},
    {.slot = &S::noticeTitle,
     .name = "noticeTitle",
     .file = kYellowFont,
     .text = "Not Enough Honors",
     .at = {0, 60},
     .scale = {0.8f, 0.8f},
     .z = 1100,
     .visible = false},
    {.slot = &S::noticeMessage,
     .name = "noticeMessage",
     .file = kYellowFont,
     .text = "Do You Want Buy More Honors?",
     .at = {0, -10},
     .scale = {0.8f, 0.8f},
     .z = 1100,
     .visible = false},
    {.slot = &S::okButton,
     .name = "okButton",
     .file = "bt_ok.png",
     .at = {90, -130},
     .scale = {0.85f, 0.85f},
     .parent = &S::noticeMenu,
     .visible = false,
     .onClick = &S::okMessClick},
    {.slot = &S::cancelButton,
     .name = "cancelButton",
     .file = "bt_cancel.png",
     .at = {230, -130},
     .scale = {0.85f, 0.85f},
     .parent = &S::noticeMenu,
     .visible = false,
     .onClick = &S::cancelMessClick},
};

// The flag is a pointer to a member, so one constant table can be tested against the scene's
// current state.
struct Shortage {
    bool NhanVatLoad::*flag;
    const char* title;
    const char* message;
};
// The order decides: the first row whose flag is set gives the texts. The first flag tells which
// tab is shown, not which shortage occurred, so with expPanelShown and honorsShortNotice both true
// the notice speaks of experience items.
const Shortage kShortages[] = {
    {&S::expPanelShown, "Not Enough Items Exp", "Do You Want Buy More Exp?"},
    {&S::honorsShortNotice, "Not Enough Honors", "Do You Want Buy More Honors?"},
    {&S::gemsShortNotice, "Not Enough Gems", "Do You Want Buy More Gems?"},
};

}  // namespace

void NhanVatLoad::createNotify() {
    buildNodeRows<NhanVatLoad>(*this, kNoticeRows);
}

// The caller sets its notice flag before asking for the notice, as payUpgrade does with
// honorsShortNotice; fillNotice reads the flags only when the panel has grown.
void NhanVatLoad::showNotify(bool show) {
    // Drops a half-done opening or closing. A closing left running would hide the panel just
    // reopened and clear the flag its caller had set; an opening left running would bring texts
    // back after the close.
    noticePanel->stopAllActions();
    if (show) {
        // fillNotice moves the title and OK for the skill notices, so each opening first puts them
        // back.
        placeAt(noticeTitle, {0, 60});
        placeAt(noticeMessage, {0, -10});
        placeAt(okButton, {90, -130});
        placeAt(cancelButton, {230, -130});
        enableBt(false);
        shade->setVisible(true);
        noticePanel->setVisible(true);
        noticePanel->runAction(eng::sequence(scaleToDesign(kOpenTime, {0.75f, 0.8f}),
                                             eng::call([this] { fillNotice(); })));
        return;
    }
    // Buttons and texts vanish at once, while the shade stays until the panel has shrunk.
    enableBt(true);
    showButton(okButton, false);
    showButton(cancelButton, false);
    noticeTitle->setVisible(false);
    noticeMessage->setVisible(false);
    noticePanel->runAction(eng::sequence(eng::scaleTo(kCloseTime, 0), eng::call([this] {
                                             shade->setVisible(false);
                                             noticePanel->setVisible(false);
                                             // A flag left set would choose the next notice's
                                             // texts: an old honors shortage would win over a new
                                             // gems one. expPanelShown is left alone, as it
                                             // belongs to the tab.
                                             honorsShortNotice = gemsShortNotice = false;
                                             newSkillNotice = skillLevelNotice = false;
                                         })));
}

// Once the panel has grown: the texts and buttons of the first case that holds.
void NhanVatLoad::fillNotice() {
    noticeTitle->setVisible(true);
    noticeMessage->setVisible(true);
    showButton(okButton, true);
    showButton(cancelButton, true);
    for (const Shortage& shortage : kShortages) {
        if (!(this->*shortage.flag)) continue;
        noticeTitle->setString(shortage.title);
        noticeMessage->setString(shortage.message);
        return;
    }
    if (!newSkillNotice && !skillLevelNotice) return;
    placeAt(noticeTitle, {0, 20});
    placeAt(okButton, {230, -130});
    // A new skill offers no choice: message and Cancel go, and OK already stands in Cancel's usual
    // place at 230.
    if (newSkillNotice) {
        noticeTitle->setString("You Have New Skill!!!");
        noticeMessage->setVisible(false);
        showButton(cancelButton, false);
    }
}

// The three flags tested here are those of kShortages, so a shortage added there needs its flag
// here too, or its OK would only close the notice.
void NhanVatLoad::okMessClick() {
    buttonFeedback(kClickSound);
    if (expPanelShown || honorsShortNotice || gemsShortNotice) {
        // The page is stored before the screen changes, so the setting is in place when the shop
        // opens.
        GameSettings().set(kUserShop, kShopExpPage);
        openScreen(Screen::Shop);
        return;
    }
    showNotify(false);
}

void NhanVatLoad::cancelMessClick() {
    buttonFeedback(kSelectSound);
    showNotify(false);
}
