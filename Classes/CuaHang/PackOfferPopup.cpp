/*
 * Builds one set of popup nodes, fills them from a constant table of packs and animates them in
 * and out. create stores the parents and handlers and builds the nodes, so it must come before
 * open or close. open grows the panel, then changeSuperOffer writes the pack's goods and grades
 * and showContents reveals them. close hides the contents first, shrinks the panel and then calls
 * back. What changes between openings lives in the nodes and in offerPopupOpen.
 */
#include "CuaHang/PackOfferPopup.h"

#include <array>
#include <string_view>

#include "CuaHang/ShopGoods.h"
#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

using namespace shop_look;

namespace {
using O = PackOfferPopup;
// The same z as the shop's dimmerSprite, so z alone does not put the popup over it; the dimmer is
// built earlier, in createResources.
constexpr int kPopupZ = 400;
constexpr double kGrow = 0.2;
constexpr double kShrink = 0.1;
constexpr float kPictureScale = 1.2f;
constexpr float kStampScale = 4;
constexpr float kStampAngle = -25;
// Column centres 200 units apart. The amounts in kRows use the same x values, so a moved column
// needs its count label moved as well.
constexpr eng::Vec2 kPictureAt[] = {{-300, -5}, {-100, -5}, {100, -5}, {300, -5}};
constexpr eng::Vec2 kCountScale{0.85f, 0.85f};
constexpr eng::Vec2 kTextScale{0.65f, 0.65f};
constexpr eng::Vec2 kGradeScale{0.7f, 0.7f};

// The start state of the nodes: hidden, the panel flat with height 0 and the stamps oversized.
// Goods, title and price given here are overwritten by changeSuperOffer for a known key. Grade
// labels 1 to 3 stand on columns 2 to 4, as column 1 carries no grade. The countdown is anchored
// at its right edge, so its text ends at x 390 whatever its width. OK and Cancel hang on
// popupMenu, not on the scene.
const NodeRow<PackOfferPopup> kRows[] = {
    {.slot = &O::offerPanel,
     .name = "offerPanel",
     .file = "bg_notify.png",
     .at = {0, -10},
     .scale = {1, 0},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerPicture1,
     .name = "offerPicture1",
     .file = "img_shopGem1.png",
     .at = kPictureAt[0],
     .scale = {kPictureScale, kPictureScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerPicture2,
     .name = "offerPicture2",
     .file = "beanAlone.png",
     .at = kPictureAt[1],
     .scale = {kPictureScale, kPictureScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerPicture3,
     .name = "offerPicture3",
     .file = "img_shopHonor1.png",
     .at = kPictureAt[2],
     .scale = {kPictureScale, kPictureScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerPicture4,
     .name = "offerPicture4",
     .file = "RandomItem1Sao.png",
     .at = kPictureAt[3],
     .scale = {kPictureScale, kPictureScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerTitleLabel,
     .name = "offerTitleLabel",
     .file = kCombo,
     .text = "Sales For New Gamer",
     .at = {0, 180},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerPriceLabel,
     .name = "offerPriceLabel",
     .file = kPink,
     .text = "0.99$",
     .at = {0, 100},
     .scale = {0.95f, 0.95f},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerCount1,
     .name = "offerCount1",
     .file = kGreen,
     .text = "100",
     .at = {-300, 40},
     .scale = kCountScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerCount2,
     .name = "offerCount2",
     .file = kYellow,
     .text = "1000",
     .at = {-100, 40},
     .scale = kCountScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerCount3,
     .name = "offerCount3",
     .file = kGreen,
     .text = "10",
     .at = {100, 40},
     .scale = kCountScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerCount4,
     .name = "offerCount4",
     .file = kPink,
     .text = "03",
     .at = {300, 40},
     .scale = kCountScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerLimitLabel,
     .name = "offerLimitLabel",
     .file = kWhite,
     .text = "This Special Bonus Is Limited To",
     .at = {0, -115},
     .scale = kTextScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerOnceLabel,
     .name = "offerOnceLabel",
     .file = kWhite,
     .text = "A One Time Purchase.",
     .at = {0, -153},
     .scale = kTextScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerSalesStamp,
     .name = "offerSalesStamp",
     .file = kCombo,
     .text = "Sales",
     .at = {310, -120},
     .scale = {kStampScale, kStampScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false,
     .rotation = kStampAngle},
    {.slot = &O::offerPercentStamp,
     .name = "offerPercentStamp",
     .file = kCombo,
     .text = "100%",
     .at = {330, -150},
     .scale = {kStampScale, kStampScale},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false,
     .rotation = kStampAngle},
    {.slot = &O::offerGradeLabel1,
     .name = "offerGradeLabel1",
     .file = kPink,
     .text = "Legend",
     .at = {-100, -15},
     .scale = kGradeScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerGradeLabel2,
     .name = "offerGradeLabel2",
     .file = kPink,
     .text = "Legend",
     .at = {100, -15},
     .scale = kGradeScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerGradeLabel3,
     .name = "offerGradeLabel3",
     .file = kPink,
     .text = "Legend",
     .at = {300, -15},
     .scale = kGradeScale,
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false},
    {.slot = &O::offerCountdownLabel,
     .name = "offerCountdownLabel",
     .file = kWhite,
     .text = "24:00:00",
     .at = {390, 100},
     .scale = {0.6f, 0.6f},
     .parent = &O::scene,
     .z = kPopupZ,
     .visible = false,
     .anchor = {1, 0.5f}},
    {.slot = &O::offerOkButton,
     .name = "offerOkButton",
     .file = "bt_ok.png",
     .at = {110, -240},
     .scale = {1.1f, 1.1f},
     .parent = &O::popupMenu,
     .visible = false,
     .onClick = &O::okSuperClick},
    {.slot = &O::offerCancelButton,
     .name = "offerCancelButton",
     .file = "bt_cancel.png",
     .at = {300, -240},
     .scale = {1.1f, 1.1f},
     .parent = &O::popupMenu,
     .visible = false,
     .onClick = &O::cancelSuperClick},
};

// The packs fall in three groups by their goods and grade marks.
enum class Group { Starter, OneDayExp, OneDayItem };

// The amount fonts of columns 1 to 4 by group.
struct GroupLook {
    Group group;
    // Entry i is the font of offerCount1 to offerCount4 in order. Green goes with a gem picture
    // and yellow with an honor picture in the pack table.
    std::array<const char*, 4> countFonts;
};
constexpr GroupLook kGroupLooks[] = {
    {Group::Starter, {kGreen, kYellow, kPink, kPink}},
    {Group::OneDayExp, {kGreen, kPink, kPink, kPink}},
    {Group::OneDayItem, {kYellow, kPink, kPink, kPink}},
};

// One column of the popup. The amount is text shown as written, so "03" keeps its zero and nothing
// is calculated from it.
struct Good {
    const char* picture;
    const char* amount;
};
// The goods stand in column order, left to right. A Starter row must give a grade, since
// changeSuperOffer passes it straight to setString; the one-day rows leave it null, and their
// branches do not read it.
struct PackContents {
    // Compared whole with the keys the pack rule and the shop's opening offers hand out, so a new
    // spelling here must be used there too.
    const char* key;
    Group group;
    const char* title;
    std::array<Good, 4> goods;
    // The starter packs' and sales' grade of their box; the item offers say "Legend" on all three.
    const char* grade = nullptr;
};
constexpr const char* kStarterTitle = "Sales For New Gamer. ";
constexpr const char* kSaleTitle = "Sales Unlock New Chapter.";
constexpr const char* kOneDayTitle = "Best Buy One Day.";
constexpr const char* kLegend = "Legend";
constexpr const char* kUnique = "Unique";

const PackContents kPackContents[] = {
    {"Begin 0.99",
     Group::Starter,
     kStarterTitle,
     {{{"img_shopGem1.png", "100"},
       {"img_shopHonor1.png", "1000"},
       {"beanAlone.png", "10"},
       {"RandomItem1Sao.png", "03"}}},
     kLegend},
    {"Begin 4.99",
     Group::Starter,
     kStarterTitle,
     {{{"img_shopGem3.png", "600"},
       {"img_shopHonor3.png", "6000"},
       {"beanJars.png", "10"},
       {"RandomItem3Sao.png", "03"}}},
     kLegend},
    {"Begin 9.99",
     Group::Starter,
     kStarterTitle,
     {{{"img_shopGem5.png", "1200"},
       {"img_shopHonor5.png", "12000"},
       {"scaleBottle.png", "10"},
       {"RandomItem5Sao.png", "03"}}},
     kLegend},
    {"SaleOff 1.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem1.png", "200"},
       {"img_shopHonor1.png", "2000"},
       {"beanAlone.png", "10"},
       {"RandomItem2Sao.png", "03"}}},
     kLegend},
    {"SaleOff 3.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem2.png", "400"},
       {"img_shopHonor2.png", "4000"},
       {"beanPack.png", "10"},
       {"RandomItem3Sao.png", "03"}}},
     kLegend},
    {"SaleOff 5.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem3.png", "750"},
       {"img_shopHonor3.png", "7500"},
       {"beanJars.png", "10"},
       {"RandomItem4Sao.png", "03"}}},
     kLegend},
    {"SaleOff 7.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem4.png", "1200"},
       {"img_shopHonor4.png", "12000"},
       {"divWalter.png", "10"},
       {"RandomItem5Sao.png", "03"}}},
     kLegend},
    {"SaleOff 14.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem5.png", "2500"},
       {"img_shopHonor5.png", "25000"},
       {"scaleBottle.png", "10"},
       {"RandomItem5Sao.png", "03"}}},
     kLegend},
    {"SaleOff 24.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem5.png", "4500"},
       {"img_shopHonor5.png", "45000"},
       {"energyBottle.png", "10"},
       {"RandomItem5Sao.png", "03"}}},
     kUnique},
    {"SaleOff 39.99",
     Group::Starter,
     kSaleTitle,
     {{{"img_shopGem6.png", "7000"},
       {"img_shopHonor6.png", "70000"},
       {"energyBottle.png", "30"},
       {"RandomItem5Sao.png", "03"}}},
     kUnique},
    {"Exp 0.99",
     Group::OneDayExp,
     kOneDayTitle,
     {{{"img_shopGem1.png", "50"},
       {"beanAlone.png", "10"},
       {"beanPack.png", "10"},
       {"beanJars.png", "10"}}}},
    {"Exp 1.99",
     Group::OneDayExp,
     kOneDayTitle,
     {{{"img_shopGem2.png", "100"},
       {"beanJars.png", "10"},
       {"divWalter.png", "10"},
       {"scaleBottle.png", "10"}}}},
    {"Exp 2.99",
     Group::OneDayExp,
     kOneDayTitle,
     {{{"img_shopGem3.png", "200"},
       {"divWalter.png", "10"},
       {"scaleBottle.png", "10"},
       {"energyBottle.png", "10"}}}},
    {"Item 0.99",
     Group::OneDayItem,
     kOneDayTitle,
     {{{"img_shopHonor1.png", "1500"},
       {"RandomItem1Sao.png", "01"},
       {"RandomItem1Sao.png", "01"},
       {"RandomItem1Sao.png", "01"}}}},
    {"Item 1.99",
     Group::OneDayItem,
     kOneDayTitle,
     {{{"img_shopHonor2.png", "3000"},
       {"RandomItem2Sao.png", "1"},
       {"RandomItem2Sao.png", "1"},
       {"RandomItem2Sao.png", "1"}}}},
    {"Item 2.99",
     Group::OneDayItem,
     kOneDayTitle,
     {{{"img_shopHonor3.png", "5000"},
       {"RandomItem4Sao.png", "1"},
       {"RandomItem4Sao.png", "1"},
       {"RandomItem4Sao.png", "1"}}}},
};

// Comparing std::string with const char* compares the text, not addresses. The result points into
// the constant table, so it stays valid and must not be freed.
const PackContents* contentsOf(const std::string& key) {
    for (const PackContents& c : kPackContents)
        if (key == c.key) return &c;
    return nullptr;
}

const GroupLook& lookOf(Group group) {
    for (const GroupLook& look : kGroupLooks)
        if (look.group == group) return look;
    // Reached only if a Group has no row in kGroupLooks; the starter fonts are used then, so the
    // returned reference is valid in every case.
    return kGroupLooks[0];
}

// A grade mark keeps beating while it is shown.
void pulse(eng::Label* grade) {
    // changeSuperOffer can start the third grade twice in one call, first on its own and again in
    // the OneDayItem loop. Clearing old actions keeps two beats from fighting over the scale.
    grade->stopAllActions();
    grade->runAction(
        eng::repeatForever(eng::sequence(scaleToDesign(0.15, 0.7f), scaleToDesign(0.3, 0.75f))));
}

// A stamped label presses in from its large scale, then keeps beating between two scales.
void stampIn(eng::Label* stamp, float pressed, float swollen) {
    // The press takes 0.15 s and the fade 0.3 s, side by side. The actions name only the end
    // scale, so the label must already be at kStampScale: offerSalesStamp goes from 4 to 0.75,
    // then beats between 0.75 and 0.8.
    stamp->runAction(eng::sequence(eng::spawn(eng::fadeIn(0.3), scaleToDesign(0.15, pressed)),
                                   eng::repeatForever(eng::sequence(scaleToDesign(0.15, pressed),
                                                                    scaleToDesign(0.3, swollen)))));
}
}  // namespace

bool PackOfferPopup::isOneDayOffer(const std::string& key) {
    const PackContents* contents = contentsOf(key);
    return contents && contents->group != Group::Starter;
}

void PackOfferPopup::create(eng::Node* owner, eng::Menu* menu, Handler onOk, Handler onCancel) {
    // The rows name scene and popupMenu as parents by member pointer, so both must be set before
    // buildNodeRows runs.
    scene = owner;
    popupMenu = menu;
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    buildNodeRows<PackOfferPopup>(*this, kRows);
}

// The click does not close the popup by itself: the handler has to call close, as the shop's does
// through showSuperOffer(false). An empty handler is skipped, because calling an empty
// std::function throws.
void PackOfferPopup::okSuperClick() {
    if (onOk_) onOk_();
}

void PackOfferPopup::cancelSuperClick() {
    if (onCancel_) onCancel_();
}

// Fills the popup only after the panel has grown for kGrow seconds, so text and pictures do not
// show over a half-open panel. offerPopupOpen is set at once, ahead of the contents.
void PackOfferPopup::open(const std::string& key) {
    offerPanel->setVisible(true);
    offerPopupOpen = true;
    // The callback runs later, so the key is copied rather than held by reference. The popup
    // itself is held as a bare pointer and must outlive the panel's actions.
    offerPanel->runAction(eng::sequence(scaleToDesign(kGrow, {1, 1.25f}), eng::call([this, key] {
                                            changeSuperOffer(key);
                                            showContents(key);
                                        })));
}

// Resets the grades, then writes the new pack. Starter shows grade 3 alone with the row's own
// text, OneDayExp shows none, and OneDayItem shows all three as "Legend". So "SaleOff 24.99" has
// one mark, "Unique", on column 4, and "Item 1.99" has three, on columns 2 to 4.
void PackOfferPopup::changeSuperOffer(const std::string& key) {
    for (eng::Label* grade : {offerGradeLabel1, offerGradeLabel2}) {
        grade->setVisible(false);
        grade->stopAllActions();
    }
    offerGradeLabel3->setVisible(true);
    pulse(offerGradeLabel3);
    eng::Sprite* const pictures[] = {offerPicture1, offerPicture2, offerPicture3, offerPicture4};
    eng::Label* const counts[] = {offerCount1, offerCount2, offerCount3, offerCount4};
    for (int i = 0; i < 3; ++i) scaleAt(pictures[i], kPictureScale);
    for (int i = 0; i < 4; ++i) placeAt(pictures[i], kPictureAt[i]);

    const PackContents* contents = contentsOf(key);
    // An unknown key stops here: pictures, amounts, title and price keep their last values, and
    // the third grade stays on.
    if (!contents) return;
    const GroupLook& look = lookOf(contents->group);
    for (int i = 0; i < 4; ++i) {
        counts[i]->setFont(look.countFonts[i]);
        pictures[i]->setTexture(contents->goods[i].picture);
        counts[i]->setString(contents->goods[i].amount);
    }
    offerPriceLabel->setString(eng::format("%0.2f$", packPrice(key)));
    offerTitleLabel->setString(contents->title);
    switch (contents->group) {
        case Group::Starter:
            offerGradeLabel3->setFont(kCombo);
            offerGradeLabel3->setString(contents->grade);
            break;
        case Group::OneDayExp:
            offerGradeLabel3->setVisible(false);
            offerGradeLabel3->stopAllActions();
            break;
        case Group::OneDayItem:
            for (eng::Label* grade : {offerGradeLabel1, offerGradeLabel2, offerGradeLabel3}) {
                grade->setFont(kCombo);
                grade->setString(kLegend);
                grade->setVisible(true);
                pulse(grade);
            }
            break;
    }
}

// Runs after changeSuperOffer, so the nodes appear with the new pack already in them. The grade
// labels are left out here because changeSuperOffer has set their visibility by group.
void PackOfferPopup::showContents(const std::string& key) {
    offerPicture1->setVisible(true);
    // Switched on only: hideContents turns the countdown off, so a starter pack opened after a
    // one-day offer starts without it.
    if (isOneDayOffer(key)) offerCountdownLabel->setVisible(true);
    shop_nodes::setVisible({offerPicture2, offerPicture3, offerPicture4, offerCount1, offerCount2,
                            offerCount3, offerCount4, offerTitleLabel, offerPriceLabel,
                            offerOnceLabel, offerPercentStamp, offerLimitLabel, offerSalesStamp},
                           true);
    shop_nodes::setOffered({offerOkButton, offerCancelButton}, true);
    stampIn(offerSalesStamp, 0.75f, 0.8f);
    stampIn(offerPercentStamp, 0.85f, 0.9f);
}

// Undoes showContents and the grades while the panel is still at full size. offerPanel itself
// stays visible, as close still has to shrink it.
void PackOfferPopup::hideContents() {
    shop_nodes::setVisible({offerCountdownLabel, offerPicture1, offerPicture2, offerPicture3,
                            offerPicture4, offerCount1, offerCount2, offerCount3, offerCount4,
                            offerTitleLabel, offerPriceLabel, offerLimitLabel, offerOnceLabel},
                           false);
    shop_nodes::setOffered({offerOkButton, offerCancelButton}, false);
    for (eng::Label* grade : {offerGradeLabel1, offerGradeLabel2, offerGradeLabel3}) {
        grade->setVisible(false);
        // The scale may stop in mid-beat, but it needs no reset, because the next pulse goes to
        // 0.7 first.
        grade->stopAllActions();
    }
    for (eng::Label* stamp : {offerSalesStamp, offerPercentStamp}) {
        stamp->setVisible(false);
        // Large and, below, transparent again, so that the next stampIn has a distance to press
        // and a fade to run; otherwise it would begin small and opaque.
        scaleAt(stamp, kStampScale);
        stamp->stopAllActions();
        stamp->setOpacity(0);
    }
    offerPopupOpen = false;
}

void PackOfferPopup::close(const Handler& whenClosed) {
    // The contents go first because they are children of the scene and the menu, not of the panel,
    // and would not shrink with it.
    offerPanel->runAction(eng::sequence(eng::call([this] { hideContents(); }),
                                        scaleToDesign(kShrink, {1, 0}), eng::call([=, this] {
                                            // Capturing by value copies the handler itself, so a
                                            // temporary such as the lambda from showSuperOffer may
                                            // be gone by the time this runs.
                                            offerPanel->setVisible(false);
                                            if (whenClosed) whenClosed();
                                        })));
}
