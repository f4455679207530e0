/*
 * Builds the random box and the item detail from tables of node rows, then opens, animates and
 * closes them with timed actions. create() has to run first, because the rows find their parents
 * in scene and popupMenu and the other methods use the built nodes unchecked. A tap goes through
 * randomItemClick to the owner's handler, which answers with settleBox and flipTo. The detail is
 * filled before it is opened. One row number ties together a stat's name, its two labels, its flag
 * and its height.
 */
#include "CuaHang/BoxPanels.h"

#include <array>

#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/ItemRules.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/scene/Animation.h"

using namespace shop_look;

namespace {
using B = BoxPanels;
constexpr int kPanelZ = 400;
// Above kPanelZ, so the box's pieces draw over the detail's where they overlap.
constexpr int kBoxZ = 1200;
// Gives the picture nodes a texture until setBoxPicture or fillItem sets another.
constexpr const char* kPlaceholderItem = "WhiteBoot1Sao.png";
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr eng::Vec2 kStatScale{0.6f, 0.6f};
constexpr eng::Vec2 kBoxScale{1.6f, 1.6f};
constexpr double kGrow = 0.2;
constexpr double kShrink = 0.1;

// The stat rows from the top: the first row's design y and the step down to the next.
constexpr float kFirstStatY = -110;
// Rows 0 to 4 are built at -110, -140, -170, -200 and -230.
constexpr float kStatStep = 30;
constexpr std::array<const char*, kItemStatRows> kStatNames = {"ATK", "DEF", "HP", "KI", "CRIT"};

// The pictures the box flips through before it lands on the new item.
constexpr const char* kBoxFlipFrames[] = {
    "GreenArmor2Sao.png",  "GoldBoot1Sao.png",    "WhiteEarring2Sao.png", "PinkVisor3Sao.png",
    "GoldKiMeter2Sao.png", "WhiteGlove4Sao.png",  "GreenArmor5Sao.png",   "PinkBoot2Sao.png",
    "PinkArmor2Sao.png",   "GoldKiMeter1Sao.png", "GreenGlove3Sao.png",   "PinkBoot5Sao.png",
    "GoldEarring5Sao.png", "WhiteArmor1Sao.png",  "WhiteVisor1Sao.png",   "GoldKiMeter3Sao.png",
    "GreenArmor3Sao.png"};
constexpr double kFlipFrameTime = 0.05;
// 17 fixed pictures and the item's own make 18 frames of 0.05 s: 0.9 s a round, 1.8 s for both.
constexpr int kFlipRounds = 2;
// After the flip the box swells and settles: (seconds, scale) steps.
struct BoxStep {
    double seconds;
    float scale;
};
// The steps last 2.8 s together and end on 1.6, the same as kBoxScale, so the sprite is back at
// its built size for the next box.
constexpr BoxStep kBoxSettle[] = {{0.5, 1.7f}, {0.4, 1.4f}, {0.5, 1.8f}, {0.4, 1.5f}, {1.0, 1.6f}};
// From the box gone to the item detail.
constexpr double kDetailPause = 0.5;

// A piece of one of the panels, on the shop scene.
constexpr NodeRow<BoxPanels> piece(NodeSlot<BoxPanels> slot, const char* name, const char* file,
                                   const char* text, eng::Vec2 at, eng::Vec2 scale, int z,
                                   int opacity = 255, eng::Vec2 anchor = {0.5f, 0.5f}) {
    return hiddenNode<B>(slot, name, file, text, at, scale, &B::scene, z, opacity, anchor);
}

// The backdrop and frame start with no width and no opacity, ready for openItem to grow them. The
// frame already has the height 1.125 that openItem passes.
const NodeRow<BoxPanels> kItemDetailRows[] = {
    piece(&B::itemDetailBackdrop, "itemDetailBackdrop", "bg_detailMap.png", "", {0, 130}, {0, 1},
          kPanelZ, 0),
    piece(&B::itemDetailFrame, "itemDetailFrame", "bg_info.png", "", {0, -140}, {0, 1.125f},
          kPanelZ, 0),
    piece(&B::itemDetailStatsPanel, "itemDetailStatsPanel", "bg_infoDetail.png", "", {0, -155},
          {0.82f, 1.7f}, kPanelZ),
    piece(&B::itemDetailPicture, "itemDetailPicture", kPlaceholderItem, "", {0, 110}, kBoxScale,
          kPanelZ),
    piece(&B::itemDetailNameLabel, "itemDetailNameLabel", kYellow, "", {0, -30}, {0.85f, 0.8f},
          kPanelZ),
    piece(&B::itemDetailLevelLabel, "itemDetailLevelLabel", kPink, "", {0, -80}, kStatScale,
          kPanelZ),
};

// The button is built with zero width, the state closeBox returns it to; openBox widens it to full
// scale.
const NodeRow<BoxPanels> kRandomBoxRows[] = {
    hiddenButton<B>(&B::randomBoxButton, "randomBoxButton", "bg_detailMap.png", {0, 0}, {0, 1},
                    &B::popupMenu, &B::randomItemClick),
    piece(&B::randomBoxSprite, "randomBoxSprite", kPlaceholderItem, "", {0, -20}, kBoxScale, kBoxZ),
    piece(&B::randomBoxGlow, "randomBoxGlow", kPlaceholderItem, "", {0, -20}, kBoxScale, kBoxZ),
    piece(&B::randomBoxHintLabel, "randomBoxHintLabel", kCombo, "Tap To Random Item.", {0, -200},
          {0.8f, 0.8f}, kBoxZ),
    piece(&B::randomBoxTitleLabel, "randomBoxTitleLabel", kCombo, "Random Item", {0, 140},
          {1.1f, 1.1f}, kBoxZ),
};

// The two labels of stat row `row`.
void buildStatRow(BoxPanels& panels, int row) {
    const float y = kFirstStatY - kStatStep * static_cast<float>(row);
    const NodeRow<BoxPanels> rows[] = {
        piece(&B::itemStatNames, "itemStatNames", kWhite, kStatNames[row], {-90, y}, kStatScale,
              kPanelZ, 255, kMiddleLeft),
        piece(&B::itemStatValues, "itemStatValues", kGreen, "100", {0, y}, kStatScale, kPanelZ, 255,
              kMiddleLeft),
    };
    buildNodeRows<BoxPanels>(panels, rows);
}

// A copy of the box that keeps flashing up and fading as it grows behind the box.
eng::Action* glowPulse() {
    // The starting scale equals kBoxScale; if only one of them changed, the glow would no longer
    // start at the box's own size.
    return pulseForever({1.6f, 1.6f}, {1.8f, 1.8f});
}

eng::Animation* flipAnimation(const std::string& itemPicture) {
    eng::Animation* flip = eng::Animation::create();
    for (const char* frame : kBoxFlipFrames) flip->addSpriteFrameWithFile(frame);
    // Added last, so each round, and with it the whole flip, ends on the item won.
    flip->addSpriteFrameWithFile(itemPicture);
    flip->setDelayPerUnit(kFlipFrameTime);
    flip->setLoops(kFlipRounds);
    return flip;
}
}  // namespace

void BoxPanels::create(eng::Node* owner, eng::Menu* menu, eng::MenuItemImage* closeButton,
                       Handler onBoxTap) {
    // Set before any row is built, since the rows reach their parent through these members.
    scene = owner;
    popupMenu = menu;
    closeButton_ = closeButton;
    onBoxTap_ = std::move(onBoxTap);
    buildNodeRows<BoxPanels>(*this, kItemDetailRows);
    // Built from row 0 up, because both label vectors are later indexed by row.
    for (int row = 0; row < kItemStatRows; ++row) buildStatRow(*this, row);
    buildNodeRows<BoxPanels>(*this, kRandomBoxRows);
}

void BoxPanels::randomItemClick() {
    // Calling an empty std::function would throw, so a tap without a handler is dropped.
    if (onBoxTap_) onBoxTap_();
}

void BoxPanels::setBoxPicture(const std::string& picture) {
    randomBoxSprite->setTexture(picture);
    randomBoxGlow->setTexture(picture);
}

void BoxPanels::openBox() {
    randomBoxButton->setVisible(true);
    randomBoxButton->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kGrow), scaleToDesign(kGrow, {1, 1})), eng::call([this] {
            // Stops an earlier pulse first, so that two never scale the glow at once.
            randomBoxGlow->stopAllActions();
            shop_nodes::setVisible({randomBoxSprite, randomBoxGlow, randomBoxHintLabel}, true);
            // settleBox switched the button off for the previous box, so each opening has to
            // switch it on again.
            randomBoxButton->setEnabled(true);
            randomBoxGlow->runAction(glowPulse());
        })));
}

void BoxPanels::closeBox(const Handler& whenClosed) {
    randomBoxGlow->stopAllActions();
    // The contents vanish before the button shrinks. The last callback holds its own copy of
    // whenClosed, because it runs after this call has returned and the caller's temporary is gone.
    randomBoxButton->runAction(eng::sequence(
        eng::call([this] {
            shop_nodes::setVisible({randomBoxSprite, randomBoxGlow, randomBoxHintLabel}, false);
        }),
        eng::spawn(eng::fadeOut(kShrink), scaleToDesign(kShrink, {0, 1})), eng::call([=, this] {
            shop_nodes::setOffered({randomBoxButton}, false);
            if (whenClosed) whenClosed();
        })));
}

void BoxPanels::settleBox() {
    randomBoxButton->setEnabled(false);
    randomBoxGlow->stopAllActions();
    // The flip changes only randomBoxSprite; a visible glow would go on showing the unopened box.
    randomBoxGlow->setVisible(false);
    randomBoxHintLabel->setVisible(false);
}

void BoxPanels::flipTo(const std::string& itemPicture, const Handler& whenFlipped,
                       const Handler& afterPause) {
    std::vector<eng::Action*> steps = {eng::animate(flipAnimation(itemPicture))};
    for (const BoxStep& step : kBoxSettle) steps.push_back(scaleToDesign(step.seconds, step.scale));
    steps.push_back(eng::call(whenFlipped));
    // Closing the box from whenFlipped takes 0.1 s and ends by hiding the shop's dimmer. The pause
    // has to outlast that, or the dimmer would vanish under the detail opened by afterPause.
    steps.push_back(eng::delay(kDetailPause));
    steps.push_back(eng::call(afterPause));
    // Runs on the sprite that closeBox hides but does not stop; stopping its actions there would
    // lose afterPause.
    randomBoxSprite->runAction(eng::sequence(steps));
}

void BoxPanels::fillItem(const DataItem& item) {
    itemDetailPicture->setTexture(item.ItemImage);
    itemDetailNameLabel->setString(item.ItemType);
    // A rarity without a cap keeps the label's previous text. With UpLv 3 and a cap of 10 it reads
    // "Lv.3/10".
    if (const std::optional<int> cap = itemLevelCap(item.ItemLv))
        itemDetailLevelLabel->setString(eng::format("Lv.%d/%d", item.UpLv, *cap));
    // These four lose their fraction, so 12.9 shows as 12, while CRIT keeps one decimal.
    const float whole[] = {item.AtkAdd, item.DefAdd, item.HpAdd, item.KiAdd};
    for (int row = kAtkRow; row <= kKiRow; ++row)
        itemStatValues[row]->setString(eng::format("%d", eng::truncToInt(whole[row])));
    itemStatValues[kCritRow]->setString(eng::format("%0.1f", item.CritAdd));
}

void BoxPanels::openItem(const DataItem& item) {
    // The callback captures a copy of the item, so the caller's need not outlive the opening. The
    // rows are chosen before the close button is offered.
    shop_nodes::openInfoPanel(itemDetailBackdrop, itemDetailFrame, {0.93f, 1.125f}, [=, this] {
        itemDetailStatsPanel->setVisible(true);
        chooseStatRows(item);
        showItemContents(true);
    });
}

// The rows the item's type and rarity grant, from the top in the order ATK, DEF, HP, KI, CRIT;
// a type or rarity the rule does not know leaves the rows as they are.
void BoxPanels::chooseStatRows(const DataItem& item) {
    const std::optional<ItemStatRows> rows = itemStatRows(item.ItemType, item.ItemLv);
    if (!rows) return;
    const auto& shown = rows->shown;
    setItemText(shown[kAtkRow], shown[kDefRow], shown[kHpRow], shown[kKiRow], shown[kCritRow]);
    float y[kItemStatRows];
    for (int row = 0; row < kItemStatRows; ++row)
        y[row] = kFirstStatY - kStatStep * static_cast<float>(rows->place[row]);
    setPostionText(y[kAtkRow], y[kDefRow], y[kHpRow], y[kKiRow], y[kCritRow]);
}

void BoxPanels::setItemText(bool atk, bool def, bool hp, bool ki, bool crit) {
    // The order has to match the row numbers, as the flags are read back by index.
    const bool shown[] = {atk, def, hp, ki, crit};
    for (int row = 0; row < kItemStatRows; ++row) {
        itemStatNames[row]->setVisible(shown[row]);
        itemStatValues[row]->setVisible(shown[row]);
    }
}

void BoxPanels::setPostionText(float atk, float def, float hp, float ki, float crit) {
    const float y[] = {atk, def, hp, ki, crit};
    for (int row = 0; row < kItemStatRows; ++row) {
        // Callers pass design heights, converted here to the scene's. Only y is used, so the
        // labels keep the x they were built with.
        const float at = eng::designPoint(0, y[row]).y;
        itemStatNames[row]->setPositionY(at);
        itemStatValues[row]->setPositionY(at);
    }
}

// Leaves out the stat labels, which setItemText switches row by row.
void BoxPanels::showItemContents(bool shown) {
    shop_nodes::setOffered({closeButton_}, shown);
    shop_nodes::setVisible({itemDetailPicture, itemDetailNameLabel, itemDetailLevelLabel}, shown);
}

void BoxPanels::closeItem(const Handler& whenClosed) {
    shop_nodes::closeInfoPanel(
        itemDetailBackdrop, itemDetailFrame,
        [this] {
            itemDetailStatsPanel->setVisible(false);
            showItemContents(false);
            // Hiding all rows matters for the next item: if chooseStatRows finds no rule for it,
            // it opens with no stats instead of this item's rows.
            setItemText(false, false, false, false, false);
        },
        whenClosed);
}
