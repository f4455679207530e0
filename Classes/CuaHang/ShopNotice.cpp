/*
 * Shows the shop's notice popup for a shortage, a finished purchase or a video reward. create
 * builds the nodes hidden, open grows the panel and then fills in the texts, and close hides the
 * texts and buttons before folding the panel. What is shown depends on flags fetched anew through
 * a callback at each step, so the caller must keep them set from open until close has been called.
 * Button clicks are only passed on to the handlers given to create.
 */
#include "CuaHang/ShopNotice.h"

#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

using namespace shop_look;

namespace {
using N = ShopNotice;
constexpr int kPanelZ = 1000;
constexpr int kTextZ = 1100;
// Once open, the dimmer lies above its built order of 200 but still below the panel at 1000 and
// the texts at 1100.
constexpr int kOpenDimmerZ = 900;
constexpr int kOpenDimmerOpacity = 150;
constexpr double kGrow = 0.3;
constexpr double kCollapse = 0.15;
constexpr eng::Vec2 kTextScale{0.8f, 0.8f};
constexpr eng::Vec2 kMessageAt{0, 20};

// Each row names the member that receives the node and the member that holds its parent, so scene
// and popupMenu must be set before the rows are built. The panel starts at scale 0 for open to
// grow it.
const NodeRow<ShopNotice> kRows[] = {
    {.slot = &N::noticeDimmer,
     .name = "noticeDimmer",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .parent = &N::scene,
     .z = 200,
     .visible = false,
     .opacity = 200},
    {.slot = &N::noticePanel,
     .name = "noticePanel",
     .file = "bg_notify.png",
     .at = {0, 0},
     .scale = {0, 0},
     .parent = &N::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &N::noticeTitleLabel,
     .name = "noticeTitleLabel",
     .file = kCombo,
     .text = "Notification",
     .at = {0, 90},
     .scale = kTextScale,
     .parent = &N::scene,
     .z = kTextZ,
     .visible = false},
    {.slot = &N::noticeIcon,
     .name = "noticeIcon",
     .file = "img_warning.png",
     .at = {50, 5},
     .parent = &N::scene,
     .z = kTextZ,
     .visible = false},
    {.slot = &N::noticeMessageLabel,
     .name = "noticeMessageLabel",
     .file = kYellow,
     .at = kMessageAt,
     .scale = kTextScale,
     .parent = &N::scene,
     .z = kTextZ,
     .visible = false},
    {.slot = &N::noticeQuestionLabel,
     .name = "noticeQuestionLabel",
     .file = kYellow,
     .at = {0, -40},
     .scale = kTextScale,
     .parent = &N::scene,
     .z = kTextZ,
     .visible = false},
    {.slot = &N::noticeOkButton,
     .name = "noticeOkButton",
     .file = "bt_ok.png",
     .at = {100, -120},
     .scale = kTextScale,
     .parent = &N::popupMenu,
     .visible = false,
     .onClick = &N::okClick},
    {.slot = &N::noticeCancelButton,
     .name = "noticeCancelButton",
     .file = "bt_cancel.png",
     .at = {220, -120},
     .scale = kTextScale,
     .parent = &N::popupMenu,
     .visible = false,
     .onClick = &N::cancelClick},
};

// The texts of a shortage, by currency.
struct Shortage {
    const char* message;
    const char* question;
};
constexpr Shortage kGemsShort{"Not Enough Gems.", "Buy More Gems?"};
constexpr Shortage kHonorsShort{"Not Enough Honors.", "Buy More Honors?"};

// The reward notices announce the amounts the video slots advertise, the gems' first; the icon
// and the places go by the honors' flag first.
constexpr const char* kGemRewardText = "+8";
constexpr const char* kHonorRewardText = "+500";
// Icon and message have their own places for each reward, because the two share one line and
// "+500" is wider than "+8".
struct RewardLook {
    const char* icon;
    eng::Vec2 iconAt;
    eng::Vec2 messageAt;
};
constexpr RewardLook kGemReward{kGemIcon, {50, 5}, {-15, 0}};
constexpr RewardLook kHonorReward{kHonorIcon, {80, 5}, {-20, 0}};

}  // namespace

// A look of the notice: its panel's scale and where OK stands.
struct ShopNotice::Layout {
    eng::Vec2 panelScale;
    eng::Vec2 okAt;
};

// A finished purchase wins over a reward, and anything else gets the shortage look. word tests the
// shortages first, so panel and texts agree only while flags of a single kind are set. The layouts
// are static because a reference to them is returned.
const ShopNotice::Layout& ShopNotice::layoutOf(const NoticeFlags& flags) {
    static constexpr Layout kSuccess{{0.6f, 0.55f}, {170, -100}};
    static constexpr Layout kReward{{0.45f, 0.58f}, {100, -105}};
    static constexpr Layout kShortage{{0.7f, 0.65f}, {85, -120}};
    if (flags.buyDone) return kSuccess;
    if (flags.fullGemsVideo || flags.fullCoinsVideo) return kReward;
    return kShortage;
}

void ShopNotice::create(eng::Node* owner, eng::Menu* menu, FlagsNow flags, Handler onOk,
                        Handler onCancel) {
    scene = owner;
    popupMenu = menu;
    flags_ = std::move(flags);
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    // Comes last, as the rows read scene and popupMenu as parents.
    buildNodeRows<ShopNotice>(*this, kRows);
}

void ShopNotice::okClick() {
    // An empty handler is allowed and makes the click do nothing.
    if (onOk_) onOk_();
}

void ShopNotice::cancelClick() {
    if (onCancel_) onCancel_();
}

void ShopNotice::open() {
    const Layout& layout = layoutOf(flags_());
    // OK is moved while still hidden; word shows it when the panel has grown.
    placeAt(noticeOkButton, layout.okAt);
    noticeDimmer->setOpacity(kOpenDimmerOpacity);
    noticeDimmer->setLocalZOrder(kOpenDimmerZ);
    noticePanel->setVisible(true);
    noticeDimmer->setVisible(true);
    // The texts wait for the end of the growth, so they do not stand over a panel that is still
    // small. The flags are fetched again at that moment, 0.3 seconds after the layout was chosen,
    // and this object must still exist then.
    noticePanel->runAction(eng::sequence(scaleToDesign(kGrow, layout.panelScale),
                                         eng::call([this] { word(flags_()); })));
}

// The open step: the texts of the first flag that is set.
void ShopNotice::word(const NoticeFlags& flags) {
    noticeMessageLabel->setVisible(true);
    noticeQuestionLabel->setVisible(true);
    noticeOkButton->setVisible(true);
    noticeOkButton->setEnabled(true);
    // Place, font and scale are set back first because an earlier reward notice may have left the
    // message shifted, green and at scale 1.
    placeAt(noticeMessageLabel, kMessageAt);
    noticeMessageLabel->setFont(kYellow);
    scaleAt(noticeMessageLabel, kTextScale);
    if (flags.gemsShort || flags.honorsShort) {
        const Shortage& shortage = flags.gemsShort ? kGemsShort : kHonorsShort;
        noticeMessageLabel->setString(shortage.message);
        noticeQuestionLabel->setString(shortage.question);
        showCancel(true);
    } else if (flags.buyDone) {
        // Cancel is not touched here: it is built hidden and close hides it again, so a success
        // notice offers OK alone.
        noticeMessageLabel->setString("Buy Item Success.");
        noticeQuestionLabel->setVisible(false);
        placeAt(noticeMessageLabel, {0, 0});
    } else if (flags.fullGemsVideo || flags.fullCoinsVideo) {
        wordReward(flags);
    }
}

void ShopNotice::wordReward(const NoticeFlags& flags) {
    const bool honors = flags.fullCoinsVideo;
    const RewardLook& reward = honors ? kHonorReward : kGemReward;
    noticeMessageLabel->setString(flags.fullGemsVideo ? kGemRewardText : kHonorRewardText);
    // The title and the icon appear in reward notices only; the other notices rely on close having
    // hidden them.
    noticeTitleLabel->setVisible(true);
    showCancel(false);
    noticeQuestionLabel->setVisible(false);
    noticeIcon->setTexture(reward.icon);
    placeAt(noticeIcon, reward.iconAt);
    placeAt(noticeMessageLabel, reward.messageAt);
    // Honors keep the yellow font that word has just set.
    if (!honors) noticeMessageLabel->setFont(kGreen);
    scaleAt(noticeMessageLabel, 1);
    noticeIcon->setVisible(true);
}

void ShopNotice::showCancel(bool shown) {
    shop_nodes::setOffered({noticeCancelButton}, shown);
}

void ShopNotice::close(const Handler& whenClosed) {
    const Layout& layout = layoutOf(flags_());
    noticePanel->runAction(eng::sequence(
        eng::call([this] {
            shop_nodes::setVisible(
                {noticeMessageLabel, noticeIcon, noticeTitleLabel, noticeQuestionLabel}, false);
            // The buttons are disabled as well as hidden before the fold starts, so a second click
            // cannot arrive during it.
            shop_nodes::setOffered({noticeOkButton, noticeCancelButton}, false);
        }),
        scaleToDesign(kCollapse, {layout.panelScale.x, 0}), eng::call([=, this] {
            // The panel ends with its width kept and its height at 0, so a later open grows it
            // mainly upright.
            noticeDimmer->setVisible(false);
            noticePanel->setVisible(false);
            // This is a copy of the handler, taken by the capture, so the caller's own may be gone
            // by the time the fold ends.
            if (whenClosed) whenClosed();
        })));
}
