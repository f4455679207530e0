/*
 * Shows a notice over a scene in one of two copies, results or home, from one table of nodes.
 * createResults or createHome has to run first: it sets the host, the copy and the button
 * container that the table's rows depend on, then builds the nodes hidden. open grows the panel
 * and reveals the contents only when it has its full size; close hides most contents at once,
 * shrinks the panel and then calls back. In the home copy a set of flags picks the layout, which
 * rewrites texts, places and buttons on the same nodes each time.
 */
#include "NoticePopup/NoticePopup.h"

#include <iterator>

#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
constexpr const char* kNotification = "Notification";

// This and home() serve as the `when` of table rows, so `copy` must hold its final value before
// buildNodeRows runs.
bool results(const NoticePopup& p) {
    return p.copy == NoticeCopy::Results;
}
bool home(const NoticePopup& p) {
    return p.copy == NoticeCopy::Home;
}

// The dimmer and the panel lie under the results' button container, the home's at its z.
constexpr int kResultsPanelZ = 999;
// The table gives both nodes the results' z; createHome raises them to this one after building.
constexpr int kHomePanelZ = 1000;

using P = NoticePopup;
using Copy = bool (*)(const NoticePopup&);
// Above the panel and the results' button container in either copy, so the icon and the texts are
// not covered.
constexpr int kContentZ = 1100;
constexpr eng::Vec2 kContentScale{0.8f, 0.8f};

// An icon or a text of the notice, over its panel.
constexpr NodeRow<NoticePopup> piece(NodeSlot<NoticePopup> slot, const char* name, const char* file,
                                     const char* text, eng::Vec2 at, eng::Vec2 scale,
                                     Copy when = nullptr) {
    // A row left without `when` belongs to both copies, as notifyText1 does.
    NodeRow<NoticePopup> row =
        hiddenNode<P>(slot, name, file, text, at, scale, &P::host, kContentZ);
    row.when = when;
    return row;
}

// OK or Cancel, in the notice's button container.
constexpr NodeRow<NoticePopup> button(eng::MenuItemImage* NoticePopup::*slot, const char* name,
                                      const char* file, eng::Vec2 at, eng::Vec2 scale,
                                      void (NoticePopup::*onClick)(), Copy when) {
    // The parent is notifyMenu, which therefore has to be set before the table is built.
    NodeRow<NoticePopup> row =
        hiddenButton<P>(slot, name, file, at, scale, &P::notifyMenu, onClick);
    row.when = when;
    return row;
}

// Both copies in one table, each row of one copy only marked by `when`; every element starts
// hidden and the buttons disabled. The dimmer is added before the panel, so it lies under it.
const NodeRow<NoticePopup> kRows[] = {
    {.slot = &P::notifyDimmer,
     .name = "notifyDimmer",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .parent = &P::host,
     .z = kResultsPanelZ,
     .visible = false,
     .opacity = 200},
    {.slot = &P::notifyPanel,
     .name = "notifyPanel",
     .file = "bg_notify.png",
     .at = {0, 20},
     .scale = {0, 0},
     .parent = &P::host,
     .z = kResultsPanelZ,
     .visible = false},
    piece(&P::notifyIcon, "notifyIcon", "img_warning.png", "", {-180, 115}, {0.55f, 0.55f},
          results),
    piece(&P::notifyIcon, "notifyIcon", "icon_honor.png", "", {0, 145}, kContentScale, home),
    piece(&P::notifyTitle, "notifyTitle", "fonts/UComboFont.fnt", kNotification, {0, 145},
          kContentScale, home),
    piece(&P::notifyText1, "notifyText1", kYellowFont, "Not Enough Honors !!!", {0, 60},
          kContentScale),
    piece(&P::notifyText2, "notifyText2", kYellowFont, "Do You Want Buy More Honors !", {0, -10},
          kContentScale, home),
    button(&P::notifyOk, "notifyOk", "bt_ok.png", {190, -80}, {0.75f, 0.75f}, &P::okClick, results),
    button(&P::notifyOk, "notifyOk", "bt_ok.png", {100, -120}, {1, 1}, &P::okClick, home),
    button(&P::notifyCancel, "notifyCancel", "bt_cancel.png", {200, -120}, {1, 1}, &P::cancelClick,
           home),
};

// How each copy's panel grows and shrinks.
struct PanelMotion {
    // Times are in seconds. The scales are targets, so the panel grows or shrinks from whatever
    // scale it has at that moment.
    double openTime;
    eng::Vec2 openScale;
    // The home's reward notices open smaller.
    eng::Vec2 rewardOpenScale;
    double closeTime;
    eng::Vec2 closeScale;
};
// The results' panel keeps its width when it closes, so a later opening grows its height only.
constexpr PanelMotion kResultsMotion{0.3, {0.65f, 0.55f}, {0.65f, 0.55f}, 0.15, {0.65f, 0}};
// A reward notice opens to 0.4 by 0.5 instead of 0.75 by 0.8. Both sizes close to nothing, so each
// opening starts from a point.
constexpr PanelMotion kHomeMotion{0.3, {0.75f, 0.8f}, {0.4f, 0.5f}, 0.1, {0, 0}};

// One look of the home's notice. A null text keeps what the opener wrote; a null icon hides it.
struct HomeLayoutRow {
    // The key that homeLayoutRow searches for; each layout has one row in the table.
    HomeNoticeLayout layout;
    const char* icon;
    eng::Vec2 iconAt;
    const char* title;
    eng::Vec2 titleAt;
    const char* text1;
    // Null keeps the yellow font that open() has just set; only the gem reward names another.
    const char* text1Font;
    eng::Vec2 text1At;
    bool text2Shown;
    const char* text2;
    // Used only when text2Shown is true, so the rows that hide the second text leave it at {0, 0}.
    eng::Vec2 text2At;
    eng::Vec2 okScale;
    eng::Vec2 okAt;
    bool cancelShown;
};

// Also the scale of Cancel in any layout that shows it, since the rows carry a scale for OK alone.
constexpr eng::Vec2 kWideButtons{0.85f, 0.9f};
constexpr eng::Vec2 kRewardButtons{0.75f, 0.75f};
// Cancel sits where OK sits when OK is alone.
constexpr eng::Vec2 kRightButtonAt{225, -125};

// clang-format off
constexpr HomeLayoutRow kHomeLayouts[] = {
    // layout                          icon              at          title          at
    //   text1                       font         at         text2 shown, text, at
    //   ok scale         ok at           cancel
    {HomeNoticeLayout::HonorReward,     "icon_honor.png", {60, 15},  nullptr,       {0, 97},
       nullptr,                      nullptr,     {-30, 15}, false, nullptr, {0, 0},
       kRewardButtons,  {100, -70},     false},
    {HomeNoticeLayout::GemReward,       "icon_gem.png",   {60, 15},  nullptr,       {0, 97},
       nullptr,                      kGreenFont,  {-30, 15}, false, nullptr, {0, 0},
       kRewardButtons,  {100, -70},     false},
    {HomeNoticeLayout::WaitingForVideo, nullptr,          {0, 0},    nullptr,       {0, 145},
       nullptr,                      nullptr,     {0, 25},   false, nullptr, {0, 0},
       kWideButtons,    kRightButtonAt, false},
    {HomeNoticeLayout::NoInternet,      nullptr,          {0, 0},    kNotification, {0, 145},
       "You Need Internet Access",   nullptr,     {0, 35},   true, "To Get More Rewards.", {0, -35},
       kWideButtons,    kRightButtonAt, false},
    {HomeNoticeLayout::NoVideo,         nullptr,          {0, 0},    kNotification, {0, 145},
       "Not Have Videos Right Now",  nullptr,     {0, 35},   true, "Try Again At Another Time.", {0, -35},
       kWideButtons,    kRightButtonAt, false},
    {HomeNoticeLayout::SaleBought,      nullptr,          {0, 0},    nullptr,       {0, 145},
       nullptr,                      nullptr,     {0, 35},   true, nullptr, {0, -35},
       kWideButtons,    {85, -125},     true},
    {HomeNoticeLayout::Question,        nullptr,          {0, 0},    kNotification, {0, 145},
       nullptr,                      nullptr,     {0, 35},   true, nullptr, {0, -35},
       kWideButtons,    {85, -125},     true},
};
// clang-format on

const HomeLayoutRow& homeLayoutRow(HomeNoticeLayout layout) {
    // A layout without a row falls back to the last one, which is Question: with seven rows that
    // is index 6. Keep Question at the end when adding rows.
    for (const HomeLayoutRow& row : kHomeLayouts)
        if (row.layout == layout) return row;
    return kHomeLayouts[std::size(kHomeLayouts) - 1];
}

}  // namespace

// The order of the tests is the priority when several flags are set: gemReward together with
// noVideo gives GemReward. With no flag set the notice is a Question.
HomeNoticeLayout HomeNoticeFlags::layout() const {
    if (honorReward) return HomeNoticeLayout::HonorReward;
    if (gemReward) return HomeNoticeLayout::GemReward;
    if (videoPending) return HomeNoticeLayout::WaitingForVideo;
    if (noInternet) return HomeNoticeLayout::NoInternet;
    if (noVideo) return HomeNoticeLayout::NoVideo;
    if (saleBought) return HomeNoticeLayout::SaleBought;
    return HomeNoticeLayout::Question;
}

// The container is created and attached before the table is built, because the OK button is added
// to it. This copy has no title, second text or Cancel, so those slots get no node here and code
// for both copies must not touch them.
void NoticePopup::createResults(eng::Node& scene, Handler onOk) {
    host = &scene;
    copy = NoticeCopy::Results;
    onOk_ = std::move(onOk);
    notifyMenu = eng::Menu::create();
    notifyMenu->setName("notifyMenu");
    notifyMenu->setPosition(0, 0);
    scene.addChild(notifyMenu, 1000);
    buildNodeRows<NoticePopup>(*this, kRows);
}

// Uses the caller's button container instead of creating one, and keeps a pointer to it, so the
// container has to outlive this notice's use of it.
void NoticePopup::createHome(eng::Node& scene, eng::Menu& buttons, Handler onOk, Handler onCancel) {
    host = &scene;
    copy = NoticeCopy::Home;
    notifyMenu = &buttons;
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    buildNodeRows<NoticePopup>(*this, kRows);
    // The dimmer is raised before the panel, the same order in which the table adds them, since
    // both end at the same z.
    notifyDimmer->setLocalZOrder(kHomePanelZ);
    notifyPanel->setLocalZOrder(kHomePanelZ);
}

// Does not close the notice itself; that is left to the handler, and without one the tap does
// nothing.
void NoticePopup::okClick() {
    if (onOk_) onOk_();
}

void NoticePopup::cancelClick() {
    if (onCancel_) onCancel_();
}

// The home flags are read twice: now, to choose how large the panel grows, and again after 0.3 s,
// to choose the layout. A flag that changes in between alters the contents but not the size. The
// results copy ignores them, and an empty homeFlags means default flags.
void NoticePopup::open(const FlagsNow& homeFlags) {
    notifyDimmer->setVisible(true);
    notifyPanel->setVisible(true);
    if (copy == NoticeCopy::Results) {
        notifyPanel->runAction(
            eng::sequence(scaleToDesign(kResultsMotion.openTime, kResultsMotion.openScale),
                          eng::call([this] { showResultsContents(); })));
        return;
    }
    // A gem notice may have left the green font behind.
    notifyText1->setFont(kYellowFont);
    // A reward layout leaves the title at y 97, so it is put back before the next layout is known.
    placeAt(notifyTitle, {0, 145});
    const HomeNoticeFlags flags = homeFlags ? homeFlags() : HomeNoticeFlags{};
    const eng::Vec2 grown = flags.reward() ? kHomeMotion.rewardOpenScale : kHomeMotion.openScale;
    notifyPanel->runAction(
        eng::sequence(scaleToDesign(kHomeMotion.openTime, grown), eng::call([this, homeFlags] {
                          const HomeNoticeFlags now = homeFlags ? homeFlags() : HomeNoticeFlags{};
                          layOutHome(now.layout());
                      })));
}

// The contents go before the panel shrinks, so they do not hang over a smaller panel, and a
// disabled OK cannot be tapped a second time during the motion. The home's title stays until the
// panel is closed.
void NoticePopup::close(Handler whenClosed) {
    const bool home = copy == NoticeCopy::Home;
    notifyIcon->setVisible(false);
    notifyText1->setVisible(false);
    showAndEnable(notifyOk, false);
    // Only the home copy has these nodes; in the results copy the slots were not filled.
    if (home) {
        notifyText2->setVisible(false);
        showAndEnable(notifyCancel, false);
    }
    const PanelMotion& motion = home ? kHomeMotion : kResultsMotion;
    notifyPanel->runAction(
        eng::sequence(scaleToDesign(motion.closeTime, motion.closeScale),
                      eng::call([this, home, whenClosed = std::move(whenClosed)] {
                          if (home) notifyTitle->setVisible(false);
                          notifyDimmer->setVisible(false);
                          notifyPanel->setVisible(false);
                          // Called last, so that a handler may open the notice again without the
                          // hiding above undoing it.
                          if (whenClosed) whenClosed();
                      })));
}

// Runs when the panel has finished growing. The text moves from the table's y of 60 to 20.
void NoticePopup::showResultsContents() {
    notifyIcon->setVisible(true);
    notifyText1->setVisible(true);
    showAndEnable(notifyOk, true);
    placeAt(notifyText1, {0, 20});
}

// The nodes are reused from one opening to the next, so visibility is set for each of them,
// whatever the previous layout left. For example, Question after HonorReward hides the icon and
// brings back the second text and Cancel.
void NoticePopup::layOutHome(HomeNoticeLayout layout) {
    const HomeLayoutRow& row = homeLayoutRow(layout);
    notifyTitle->setVisible(true);
    notifyText1->setVisible(true);
    notifyText2->setVisible(row.text2Shown);
    notifyIcon->setVisible(row.icon != nullptr);
    if (row.icon) {
        notifyIcon->setTexture(row.icon);
        placeAt(notifyIcon, row.iconAt);
    }
    // Null leaves the string that is already there, so SaleBought shows the opener's own title and
    // texts, while NoInternet replaces all three.
    if (row.title) notifyTitle->setString(row.title);
    placeAt(notifyTitle, row.titleAt);
    if (row.text1) notifyText1->setString(row.text1);
    if (row.text1Font) notifyText1->setFont(row.text1Font);
    placeAt(notifyText1, row.text1At);
    if (row.text2) notifyText2->setString(row.text2);
    if (row.text2Shown) placeAt(notifyText2, row.text2At);
    showAndEnable(notifyOk, true);
    // Set on each opening, because the reward layouts use a smaller OK at another place.
    scaleAt(notifyOk, row.okScale);
    placeAt(notifyOk, row.okAt);
    showAndEnable(notifyCancel, row.cancelShown);
    if (row.cancelShown) {
        scaleAt(notifyCancel, kWideButtons);
        placeAt(notifyCancel, kRightButtonAt);
    }
}
