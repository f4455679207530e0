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
constexpr int kBuyLabelZ = 550;
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr eng::Vec2 kRowScale{0.7f, 0.7f};
constexpr eng::Vec2 kValueScale{0.65f, 0.7f};
constexpr float kRowY[] = {-55, -105, -155};
constexpr double kGrow = 0.2;
constexpr double kShrink = 0.1;

const NodeRow<DetailPanel> kRows[] = {
    {.slot = &D::detailBackdrop,
     .name = "detailBackdrop",
     .file = "bg_detailMap.png",
     .at = {0, 130},
     .scale = {0, 1},
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .opacity = 0},
    {.slot = &D::detailFrame,
     .name = "detailFrame",
     .file = "bg_info.png",
     .at = {0, -105},
     .scale = {0, 0.83f},
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .opacity = 0},
    {.slot = &D::detailInfoPanel,
     .name = "detailInfoPanel",
     .file = "bg_infoDetail.png",
     .at = {0, -105},
     .scale = {0.82f, 1.5f},
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &D::detailPicture,
     .name = "detailPicture",
     .file = "img_shopGem1.png",
     .at = {0, 110},
     .scale = {1.6f, 1.6f},
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &D::detailBadgeBack,
     .name = "detailBadgeBack",
     .file = "bg_sale30.png",
     .at = {-70, 170},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .rotation = 30},
    {.slot = &D::detailBadge,
     .name = "detailBadge",
     .file = "sale30.png",
     .at = {-70, 170},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .rotation = 30},
    {.slot = &D::detailCaption1,
     .name = "detailCaption1",
     .file = kYellow,
     .text = "Sale",
     .at = {-115, -55},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailValue1,
     .name = "detailValue1",
     .file = kYellow,
     .text = "50",
     .at = {-20, -55},
     .scale = kValueScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailIcon1,
     .name = "detailIcon1",
     .file = kGemIcon,
     .at = {70, -55},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &D::detailCaption2,
     .name = "detailCaption2",
     .file = kYellow,
     .text = "Total",
     .at = {-115, -105},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailValue2,
     .name = "detailValue2",
     .file = kYellow,
     .text = "150",
     .at = {-20, -105},
     .scale = kValueScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailIcon2,
     .name = "detailIcon2",
     .file = kGemIcon,
     .at = {70, -105},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &D::detailCaption3,
     .name = "detailCaption3",
     .file = kYellow,
     .text = "Price",
     .at = {-115, -155},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailValue3,
     .name = "detailValue3",
     .file = kYellow,
     .text = "0.99$",
     .at = {-20, -155},
     .scale = kValueScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &D::detailIcon3,
     .name = "detailIcon3",
     .file = kGemIcon,
     .at = {70, -155},
     .scale = kRowScale,
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
    {.slot = &D::detailBuyLabel,
     .name = "detailBuyLabel",
     .file = kYellow,
     .text = "BUY",
     .at = {0, -242},
     .scale = {0.8f, 0.75f},
     .parent = &D::scene,
     .z = kBuyLabelZ,
     .visible = false},
    {.slot = &D::detailBuyButton,
     .name = "detailBuyButton",
     .file = "bt_blank.png",
     .at = {0, -242},
     .scale = {1.5f, 1.5f},
     .parent = &D::detailMenu,
     .visible = false,
     .onClick = &D::buyClick},
    {.slot = &D::detailCloseButton,
     .name = "detailCloseButton",
     .file = "bt_close.png",
     .at = {130, 230},
     .scale = {0.5f, 0.5f},
     .parent = &D::detailMenu,
     .visible = false,
     .onClick = &D::closeClick},
    {.slot = &D::detailBuyGlow,
     .name = "detailBuyGlow",
     .file = "bt_blank.png",
     .at = {0, -242},
     .scale = {1.5f, 1.5f},
     .parent = &D::scene,
     .z = kPanelZ,
     .visible = false},
};

// A copy of the buy button that keeps flashing up and fading as it grows.
eng::Action* glowPulse() {
    return pulseForever({1.5f, 1.5f}, {1.7f, 1.7f});
}

void placeX(eng::Node* node, float x) {
    node->setPositionX(eng::designPoint(x, 0).x);
}
}  // namespace

void DetailPanel::create(eng::Node* owner, eng::Menu* menu, Handler onBuy, Handler onClose) {
    scene = owner;
    detailMenu = menu;
    onBuy_ = std::move(onBuy);
    onClose_ = std::move(onClose);
    buildNodeRows<DetailPanel>(*this, kRows);
}

void DetailPanel::buyClick() {
    if (onBuy_) onBuy_();
}

void DetailPanel::closeClick() {
    if (onClose_) onClose_();
}

void DetailPanel::resetRows() {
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
        if (row.caption) captions[i]->setString(row.caption);
        values[i]->setString(row.value);
        if (row.font) values[i]->setFont(row.font);
        placeX(values[i], content.valueX);
        if (!row.icon) {
            icons[i]->setOpacity(0);
            continue;
        }
        icons[i]->setTexture(row.icon);
        placeAt(icons[i], {row.iconX, kRowY[i]});
    }
    const int badge = content.saleBadge ? 255 : 0;
    detailBadgeBack->setOpacity(badge);
    detailBadge->setOpacity(badge);
}

void DetailPanel::showContents(bool shown) {
    shop_nodes::setVisible(
        {detailInfoPanel, detailPicture, detailBadgeBack, detailBadge, detailCaption1,
         detailCaption2, detailCaption3, detailValue1, detailValue2, detailValue3, detailBuyLabel,
         detailIcon1, detailIcon2, detailIcon3},
        shown);
    shop_nodes::setOffered({detailCloseButton, detailBuyButton}, shown);
}

void DetailPanel::open(const Handler& whenOpen) {
    detailFrame->runAction(eng::spawn(scaleToDesign(kGrow, {0.93f, 0.83f}), eng::fadeIn(kGrow)));
    detailBackdrop->setVisible(true);
    detailFrame->setVisible(true);
    detailBackdrop->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kGrow), scaleToDesign(kGrow, {1, 1})), eng::call([=, this] {
            showContents(true);
            detailBuyGlow->setVisible(true);
            detailBuyGlow->runAction(glowPulse());
            if (whenOpen) whenOpen();
        })));
}

void DetailPanel::close(const Handler& whenClosed) {
    detailBuyGlow->stopAllActions();
    detailBuyGlow->setVisible(false);
    detailFrame->runAction(eng::spawn(eng::fadeOut(kShrink), scaleToDesign(kShrink, {0, 1.3f})));
    detailBackdrop->runAction(eng::sequence(
        eng::call([this] { showContents(false); }),
        eng::spawn(eng::fadeOut(kShrink), scaleToDesign(kShrink, {0, 1})), eng::call([=, this] {
            detailBackdrop->setVisible(false);
            detailBackdrop->setOpacity(0);
            detailFrame->setVisible(false);
            detailFrame->setOpacity(0);
            if (whenClosed) whenClosed();
        })));
}
