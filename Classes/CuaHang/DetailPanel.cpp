/*
 * Builds the detail panel from a table of node rows, then fills, opens and closes it. create makes
 * the nodes once, hidden; show changes pictures, texts and opacity, while open and close change
 * visibility. Keeping the two apart lets an icon or badge at opacity 0 stay unseen when
 * showContents makes the whole set visible. Button presses are passed on to the handlers given to
 * create.
 */
#include "CuaHang/DetailPanel.h"

#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

using namespace shop_look;

namespace {
using D = DetailPanel;
constexpr int kPanelZ = 400;
// Higher than kPanelZ so that the BUY text stays readable over the glow, which covers the same
// spot.
constexpr int kBuyLabelZ = 550;
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr eng::Vec2 kRowScale{0.7f, 0.7f};
constexpr eng::Vec2 kValueScale{0.65f, 0.7f};
// Shared by the node table and show, which keeps a moved icon level with its caption and value.
constexpr float kRowY[] = {-55, -105, -155};

// A piece of the panel over the pages, hidden until the panel opens.
constexpr NodeRow<DetailPanel> piece(NodeSlot<DetailPanel> slot, const char* name, const char* file,
                                     eng::Vec2 at, eng::Vec2 scale, int opacity = 255) {
    return hiddenNode<D>(slot, name, file, "", at, scale, &D::scene, kPanelZ, opacity);
}

// The sale badge's two pictures, tilted.
constexpr NodeRow<DetailPanel> badge(eng::Sprite* DetailPanel::*slot, const char* name,
                                     const char* file) {
    NodeRow<DetailPanel> row = piece(slot, name, file, {-70, 170}, kRowScale);
    row.rotation = 30;
    return row;
}

// A row's caption or value label, standing from its left end.
constexpr NodeRow<DetailPanel> rowLabel(eng::Label* DetailPanel::*slot, const char* name,
                                        const char* text, eng::Vec2 at, eng::Vec2 scale) {
    // Anchored at the middle of the left edge, so a longer text grows to the right and its start
    // stays in place.
    return hiddenNode<D>(slot, name, kYellow, text, at, scale, &D::scene, kPanelZ, 255,
                         kMiddleLeft);
}

// Backdrop and frame start with no width and at opacity 0, the state that opening grows from. The
// goods picture and the row texts are samples that show overwrites, except "Price", which stays as
// long as the third row brings no caption.
const NodeRow<DetailPanel> kRows[] = {
    piece(&D::detailBackdrop, "detailBackdrop", "bg_detailMap.png", {0, 130}, {0, 1}, 0),
    piece(&D::detailFrame, "detailFrame", "bg_info.png", {0, -105}, {0, 0.83f}, 0),
    piece(&D::detailInfoPanel, "detailInfoPanel", "bg_infoDetail.png", {0, -105}, {0.82f, 1.5f}),
    piece(&D::detailPicture, "detailPicture", "img_shopGem1.png", {0, 110}, {1.6f, 1.6f}),
    badge(&D::detailBadgeBack, "detailBadgeBack", "bg_sale30.png"),
    badge(&D::detailBadge, "detailBadge", "sale30.png"),
    rowLabel(&D::detailCaption1, "detailCaption1", "Sale", {-115, kRowY[0]}, kRowScale),
    rowLabel(&D::detailValue1, "detailValue1", "50", {-20, kRowY[0]}, kValueScale),
    piece(&D::detailIcon1, "detailIcon1", kGemIcon, {70, kRowY[0]}, kRowScale),
    rowLabel(&D::detailCaption2, "detailCaption2", "Total", {-115, kRowY[1]}, kRowScale),
    rowLabel(&D::detailValue2, "detailValue2", "150", {-20, kRowY[1]}, kValueScale),
    piece(&D::detailIcon2, "detailIcon2", kGemIcon, {70, kRowY[1]}, kRowScale),
    rowLabel(&D::detailCaption3, "detailCaption3", "Price", {-115, kRowY[2]}, kRowScale),
    rowLabel(&D::detailValue3, "detailValue3", "0.99$", {-20, kRowY[2]}, kValueScale),
    piece(&D::detailIcon3, "detailIcon3", kGemIcon, {70, kRowY[2]}, kRowScale),
    hiddenNode<D>(&D::detailBuyLabel, "detailBuyLabel", kYellow, "BUY", {0, -242}, {0.8f, 0.75f},
                  &D::scene, kBuyLabelZ),
    hiddenButton<D>(&D::detailBuyButton, "detailBuyButton", "bt_blank.png", {0, -242}, {1.5f, 1.5f},
                    &D::detailMenu, &D::buyClick),
    hiddenButton<D>(&D::detailCloseButton, "detailCloseButton", "bt_close.png", {130, 230},
                    {0.5f, 0.5f}, &D::detailMenu, &D::closeClick),
    piece(&D::detailBuyGlow, "detailBuyGlow", "bt_blank.png", {0, -242}, {1.5f, 1.5f}),
};

// A copy of the buy button that keeps flashing up and fading as it grows.
eng::Action* glowPulse() {
    // Starts at the buy button's own scale of 1.5 and grows to 1.7. It never ends by itself, so
    // close has to stop it.
    return pulseForever({1.5f, 1.5f}, {1.7f, 1.7f});
}

void placeX(eng::Node* node, float x) {
    // Only x is taken from the converted point, so the 0 given for y has no effect.
    node->setPositionX(eng::designPoint(x, 0).x);
}
}  // namespace

void DetailPanel::create(eng::Node* owner, eng::Menu* menu, Handler onBuy, Handler onClose) {
    // The rows name their parents through scene and detailMenu, so both must be set before
    // buildNodeRows runs.
    scene = owner;
    detailMenu = menu;
    onBuy_ = std::move(onBuy);
    onClose_ = std::move(onClose);
    buildNodeRows<DetailPanel>(*this, kRows);
}

void DetailPanel::buyClick() {
    // Calling an empty std::function would throw, so a button without a handler does nothing.
    if (onBuy_) onBuy_();
}

void DetailPanel::closeClick() {
    if (onClose_) onClose_();
}

void DetailPanel::resetRows() {
    // Undoes the opacity 0 that an earlier show may have left on an icon. Texts, fonts and
    // pictures are not reset here.
    for (eng::Sprite* icon : {detailIcon1, detailIcon2, detailIcon3}) icon->setOpacity(255);
    detailBadgeBack->setOpacity(0);
    detailBadge->setOpacity(0);
    for (eng::Label* value : {detailValue1, detailValue2, detailValue3}) placeX(value, -20);
}

void DetailPanel::show(const DetailContent& content) {
    detailPicture->setTexture(content.picture);
    eng::Label* const captions[] = {detailCaption1, detailCaption2, detailCaption3};
    eng::Label* const values[] = {detailValue1, detailValue2, detailValue3};
    eng::Sprite* const icons[] = {detailIcon1, detailIcon2, detailIcon3};
    for (size_t i = 0; i < content.rows.size(); ++i) {
        const DetailRow& row = content.rows[i];
        // A null caption or font means "keep what the label has", so a font set for one kind of
        // goods lasts until a later row names another.
        if (row.caption) captions[i]->setString(row.caption);
        values[i]->setString(row.value);
        if (row.font) values[i]->setFont(row.font);
        placeX(values[i], content.valueX);
        if (!row.icon) {
            // Opacity is used because showContents makes every icon visible again. The hidden icon
            // keeps its old picture and place.
            icons[i]->setOpacity(0);
            continue;
        }
        icons[i]->setTexture(row.icon);
        // The x comes from the content and the y from the row: iconX 95 in the second row puts the
        // icon at (95, -105).
        placeAt(icons[i], {row.iconX, kRowY[i]});
    }
    const int badge = content.saleBadge ? 255 : 0;
    detailBadgeBack->setOpacity(badge);
    detailBadge->setOpacity(badge);
}

// The glow is not in this list because it also needs its pulse started and stopped, which open and
// close do themselves.
void DetailPanel::showContents(bool shown) {
    shop_nodes::setVisible(
        {detailInfoPanel, detailPicture, detailBadgeBack, detailBadge, detailCaption1,
         detailCaption2, detailCaption3, detailValue1, detailValue2, detailValue3, detailBuyLabel,
         detailIcon1, detailIcon2, detailIcon3},
        shown);
    shop_nodes::setOffered({detailCloseButton, detailBuyButton}, shown);
}

void DetailPanel::open(const Handler& whenOpen) {
    // The lambda holds its own copy of whenOpen, since the caller's handler may be gone by the
    // time the panel has grown.
    shop_nodes::openInfoPanel(detailBackdrop, detailFrame, {0.93f, 0.83f}, [=, this] {
        showContents(true);
        detailBuyGlow->setVisible(true);
        detailBuyGlow->runAction(glowPulse());
        if (whenOpen) whenOpen();
    });
}

void DetailPanel::close(const Handler& whenClosed) {
    // The endless pulse is stopped before the glow is hidden; left running, it would be joined by
    // a second one at the next opening.
    detailBuyGlow->stopAllActions();
    detailBuyGlow->setVisible(false);
    shop_nodes::closeInfoPanel(
        detailBackdrop, detailFrame, [this] { showContents(false); }, whenClosed);
}
