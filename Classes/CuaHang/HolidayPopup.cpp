/*
 * Shows one fixed holiday offer: a panel that grows open, then its pictures, amounts and texts
 * with OK and Cancel. create turns the node table into hidden nodes and must run before open or
 * close. Opening scales the panel first and reveals the contents afterwards, and closing runs the
 * other way round. A button press only calls the handler given to create, so the owner decides
 * what it means and calls close itself.
 */
#include "CuaHang/HolidayPopup.h"

#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

using namespace shop_look;

namespace {
using H = HolidayPopup;
constexpr int kPopupZ = 400;
// Durations of the two scalings; closing takes a third of the time that opening does.
constexpr double kGrow = 0.3;
constexpr double kShrink = 0.1;
constexpr eng::Vec2 kPictureScale{1.2f, 1.2f};
constexpr eng::Vec2 kAmountScale{0.85f, 0.85f};
constexpr eng::Vec2 kTextScale{0.65f, 0.65f};

// Each amount shares the x of its picture and stands 45 higher, at y 40 against -5: gems at -200,
// experience at 0, honors at 200. Move a picture and its amount together. The amounts and the
// price are plain text, so editing them changes only what is displayed.
const NodeRow<HolidayPopup> kRows[] = {
    {.slot = &H::holidayPanel,
     .name = "holidayPanel",
     .file = "bg_notify.png",
     .at = {0, -10},
     .scale = {0, 0},
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayBadgeBack,
     .name = "holidayBadgeBack",
     .file = "bg_sale50.png",
     .at = {340, 190},
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayBadge,
     .name = "holidayBadge",
     .file = "sale50.png",
     .at = {340, 190},
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayGemsPicture,
     .name = "holidayGemsPicture",
     .file = "img_shopGem3.png",
     .at = {-200, -5},
     .scale = kPictureScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayExpPicture,
     .name = "holidayExpPicture",
     .file = "divWalter.png",
     .at = {0, -5},
     .scale = kPictureScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayHonorsPicture,
     .name = "holidayHonorsPicture",
     .file = "img_shopHonor3.png",
     .at = {200, -5},
     .scale = kPictureScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayTitleLabel,
     .name = "holidayTitleLabel",
     .file = kCombo,
     .text = "Offer Special Holiday",
     .at = {0, 180},
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayPriceLabel,
     .name = "holidayPriceLabel",
     .file = kPink,
     .text = "6.99$",
     .at = {0, 100},
     .scale = {0.95f, 0.95f},
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayExpLabel,
     .name = "holidayExpLabel",
     .file = kPink,
     .text = "03",
     .at = {0, 40},
     .scale = kAmountScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayHonorsLabel,
     .name = "holidayHonorsLabel",
     .file = kYellow,
     .text = "7500",
     .at = {200, 40},
     .scale = kAmountScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayGemsLabel,
     .name = "holidayGemsLabel",
     .file = kGreen,
     .text = "900",
     .at = {-200, 40},
     .scale = kAmountScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayLimitLabel,
     .name = "holidayLimitLabel",
     .file = kWhite,
     .text = "This Special Offer Is Limited To",
     .at = {0, -115},
     .scale = kTextScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayOnceLabel,
     .name = "holidayOnceLabel",
     .file = kWhite,
     .text = "A One Time Purchase.",
     .at = {0, -153},
     .scale = kTextScale,
     .parent = &H::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &H::holidayOkButton,
     .name = "holidayOkButton",
     .file = "bt_ok.png",
     .at = {110, -240},
     .scale = {1.1f, 1.1f},
     .parent = &H::popupMenu,
     .visible = false,
     .onClick = &H::okSpecClick},
    {.slot = &H::holidayCancelButton,
     .name = "holidayCancelButton",
     .file = "bt_cancel.png",
     .at = {300, -240},
     .scale = {1.1f, 1.1f},
     .parent = &H::popupMenu,
     .visible = false,
     .onClick = &H::cancelSpecClick},
};
}  // namespace

void HolidayPopup::create(eng::Node* owner, eng::Menu* menu, Handler onOk, Handler onCancel) {
    // Set before the rows are built, because each row finds its parent through scene or popupMenu.
    scene = owner;
    popupMenu = menu;
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    buildNodeRows<HolidayPopup>(*this, kRows);
}

void HolidayPopup::okSpecClick() {
    // The popup stays open after a press; hiding it is left to the handler. An empty handler is
    // skipped, as calling it would throw.
    if (onOk_) onOk_();
}

void HolidayPopup::cancelSpecClick() {
    if (onCancel_) onCancel_();
}

// The panel itself is left out, since it has to be visible while it grows and shrinks, when the
// contents are hidden.
void HolidayPopup::showContents(bool shown) {
    shop_nodes::setVisible(
        {holidayBadge, holidayBadgeBack, holidayGemsPicture, holidayExpPicture,
         holidayHonorsPicture, holidayGemsLabel, holidayExpLabel, holidayHonorsLabel,
         holidayTitleLabel, holidayPriceLabel, holidayLimitLabel, holidayOnceLabel},
        shown);
    // The buttons are handled apart from the pictures and labels because they must also stop
    // taking presses while hidden.
    shop_nodes::setOffered({holidayOkButton, holidayCancelButton}, shown);
}

void HolidayPopup::open() {
    // Made visible before the scaling starts, or the growth would not be seen. The panel begins at
    // scale 0, set by the table at first and by close after that. The contents are children of the
    // scene and do not scale with it, so they wait until it has reached its full size of 1 by 1.2.
    holidayPanel->setVisible(true);
    holidayPanel->runAction(
        eng::sequence(scaleToDesign(kGrow, {1, 1.2f}), eng::call([this] { showContents(true); })));
}

void HolidayPopup::close(const Handler& whenClosed) {
    // The steps run strictly in turn: contents off, panel down to scale 0, panel hidden. Hiding
    // the contents later would leave them standing at full size around a shrinking panel.
    holidayPanel->runAction(eng::sequence(eng::call([this] { showContents(false); }),
                                          scaleToDesign(kShrink, {0, 0}), eng::call([=, this] {
                                              // The lambda keeps its own copy of whenClosed,
                                              // because close returns long before this step runs.
                                              holidayPanel->setVisible(false);
                                              // Called last, so the handler finds the popup fully
                                              // hidden and back at scale 0, ready to be opened
                                              // again.
                                              if (whenClosed) whenClosed();
                                          })));
}
