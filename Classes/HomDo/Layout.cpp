// Every widget of the inventory, built once while the scene is built: the pictures, labels and
// page views of createResources, then the button groups and buttons of createMenu.
#include "HomDo/HomDo.h"
#include "common/NodeRows.h"
#include "engine/runtime/Director.h"

namespace {

using H = HomDo;
// In a label's row .file names one of these bitmap fonts instead of a picture, and .text holds the
// first string shown.
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr const char* kBlue = "fonts/UBlueFont.fnt";
constexpr const char* kWhite = "fonts/UWhiteFont.fnt";
constexpr const char* kCombo = "fonts/UComboFont.fnt";
// These anchors fix one edge of a label, so a longer number grows away from its icon. gemLabel
// starts at x 30, right of the icon at 15, and grows rightwards; receivedLabel ends at x 40, left
// of the icon at 70, and grows leftwards.
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr eng::Vec2 kMiddleRight{1, 0.5f};

// panelMenu belongs to this first table because rows of kButtonRows name it as their parent. The
// depths form layers: the hidden shade at z 400 lies over the page views (10) and mainMenu (100),
// yet under panelMenu (500), so the craft and mix slots stay above it. The "0" texts last only
// until createResources writes the balances.
const NodeRow<HomDo> kFrameRows[] = {
    {.slot = &H::background, .name = "background", .file = "bg_home.jpg", .at = {0, 0}},
    {.slot = &H::panelMenu, .name = "panelMenu", .file = "", .at = {0, 0}, .z = 500},
    {.slot = &H::tutorialShade,
     .name = "tutorialShade",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 400,
     .visible = false,
     .opacity = 210},
    {.slot = &H::titleBar,
     .name = "titleBar",
     .file = "bg_titletop.png",
     .at = {-500, 340},
     .scale = {1, 0.9f}},
    {.slot = &H::titleLabel,
     .name = "titleLabel",
     .file = kBlue,
     .text = "INVENTORY",
     .at = {-100, 350},
     .scale = {0.8f, 0.8f},
     .anchor = kMiddleRight},
    {.slot = &H::gemBar,
     .name = "gemBar",
     .file = "img_emptyBar.png",
     .at = {130, 345},
     .scale = {1.22f, 0.85f}},
    {.slot = &H::gemIcon,
     .name = "gemIcon",
     .file = "icon_gem.png",
     .at = {15, 345},
     .scale = {0.85f, 0.85f}},
    {.slot = &H::gemLabel,
     .name = "gemLabel",
     .file = kGreen,
     .text = "0",
     .at = {30, 345},
     .scale = {0.7f, 0.7f},
     .anchor = kMiddleLeft},
    {.slot = &H::honorBar,
     .name = "honorBar",
     .file = "img_emptyBar.png",
     .at = {430, 345},
     .scale = {1.22f, 0.85f}},
    {.slot = &H::honorIcon,
     .name = "honorIcon",
     .file = "icon_honor.png",
     .at = {310, 342},
     .scale = {0.85f, 0.85f}},
    {.slot = &H::honorLabel,
     .name = "honorLabel",
     .file = kYellow,
     .text = "0",
     .at = {330, 345},
     .scale = {0.7f, 0.7f},
     .anchor = kMiddleLeft},
};

// Shared by a stat's caption and value, so the two halves of a row are always resized together.
constexpr eng::Vec2 kStatScale{0.5f, 0.45f};
// Expands to two rows at one height, the caption at x -610 and its value at x -530. Both slots are
// vectors, and the order of use gives the index: ATK is 0 and CRIT is 4. setItemText and
// setPostionText walk both vectors by that index, so a caption and its value must be added
// together and in this order.
#define ZQ_STAT_ROW(caption, value, y)                                                \
    {.slot = &H::statCaptions,                                                        \
     .name = "statCaptions",                                                          \
     .file = kWhite,                                                                  \
     .text = caption,                                                                 \
     .at = {-610, y},                                                                 \
     .scale = kStatScale,                                                             \
     .anchor = kMiddleLeft},                                                          \
    {                                                                                 \
        .slot = &H::statValues, .name = "statValues", .file = kYellow, .text = value, \
        .at = {-530, y}, .scale = kStatScale, .anchor = kMiddleLeft                   \
    }

// The pictures and texts here are placeholders that changeDetail replaces once there is an item or
// an empty list to show. The stat heights 105, 80, 55, 30 and 5 repeat kRowHeights in Detail.cpp,
// where showStatRows restacks the rows an item grants; change both places together, or the rows
// will shift on the first selection.
const NodeRow<HomDo> kDetailRows[] = {
    {.slot = &H::leftBoard, .name = "leftBoard", .file = "bg_leftMenu.png", .at = {-530, 35}},
    {.slot = &H::itemFrame,
     .name = "itemFrame",
     .file = "img_slots.png",
     .at = {-530, 255},
     .scale = {1.3f, 1.3f}},
    {.slot = &H::itemPicture,
     .name = "itemPicture",
     .file = "slotGloves.png",
     .at = {-530, 255},
     .scale = {1.3f, 1.3f}},
    {.slot = &H::levelLabel,
     .name = "levelLabel",
     .file = kYellow,
     .text = "0/10",
     .at = {-530, 160},
     .scale = {0.65f, 0.65f}},
    {.slot = &H::typeIcon,
     .name = "typeIcon",
     .file = "bt_armorclick.png",
     .at = {-530, -48},
     .scale = {1.3f, 1.3f}},
    ZQ_STAT_ROW("ATK", "100", 105),
    ZQ_STAT_ROW("DEF", "10", 80),
    ZQ_STAT_ROW("HP", "1500", 55),
    ZQ_STAT_ROW("KI", "1000", 30),
    ZQ_STAT_ROW("CRIT", "0.5", 5),
};
#undef ZQ_STAT_ROW

// The panel starts hidden, with an x scale of 0 and an opacity of 0. Making it visible is not
// enough to show it: the width and the opacity have to be raised too. The other widgets here have
// their full size and need only their visibility switched.
const NodeRow<HomDo> kInventoryRows[] = {
    {.slot = &H::inventoryPanel,
     .name = "inventoryPanel",
     .file = "bg_menu.png",
     .at = {135, 10},
     .scale = {0, 0.9f},
     .visible = false,
     .opacity = 0},
    {.slot = &H::topFilterBar,
     .name = "topFilterBar",
     .file = "bg_topmenubt.png",
     .at = {135, 240},
     .scale = {0.72f, 1.2f},
     .visible = false},
    {.slot = &H::bottomFilterBar,
     .name = "bottomFilterBar",
     .file = "bg_botmenubt.png",
     .at = {135, -10},
     .scale = {0.74f, 0.72f},
     .visible = false},
    {.slot = &H::receivedCaption,
     .name = "receivedCaption",
     .file = kBlue,
     .text = "RECEIVED",
     .at = {-350, -275},
     .scale = {0.8f, 0.8f},
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &H::receivedBox,
     .name = "receivedBox",
     .file = "img_boxstar.png",
     .at = {-30, -275},
     .scale = {1.1f, 1},
     .visible = false},
    {.slot = &H::receivedHonorIcon,
     .name = "receivedHonorIcon",
     .file = "icon_honor.png",
     .at = {70, -277},
     .scale = {0.85f, 0.85f},
     .visible = false},
    {.slot = &H::receivedLabel,
     .name = "receivedLabel",
     .file = kYellow,
     .text = "0",
     .at = {40, -275},
     .scale = {0.7f, 0.7f},
     .visible = false,
     .anchor = kMiddleRight},
};

// Hidden rows of the craft panel at z 500 and more.
#define ZQ_CRAFT_ROW(member, art, dx, dy, k, depth, ...)                                        \
    {                                                                                           \
        .slot = &H::member, .name = #member, .file = art,                                       \
        __VA_ARGS__ __VA_OPT__(, ).at = {dx, dy}, .scale = {k, k}, .z = depth, .visible = false \
    }

// Depth decides what covers what around panelMenu (z 500). The glow and arrows at 450 lie behind
// its slot buttons, the item pictures at 510 lie in front of them, and the result label and
// picture at 1500 stand above even topMenu (1100). Rows that need an opacity, an anchor or unequal
// scales are written out, since the macro takes one scale for both axes; rightArrow, for one, is
// leftArrow mirrored by an x scale of -1. rateCaption and priceCaption start on the same spot,
// (130, 150), so they overlap if both are shown there.
const NodeRow<HomDo> kCraftRows[] = {
    {.slot = &H::craftPanel,
     .name = "craftPanel",
     .file = "bg_menu.png",
     .at = {135, -25},
     .scale = {0, 1.018f},
     .visible = false,
     .opacity = 0},
    {.slot = &H::slotBox,
     .name = "slotBox",
     .file = "bg_botmenubt.png",
     .at = {135, -170},
     .scale = {0.7f, 0.39f},
     .z = 1,
     .visible = false},
    ZQ_CRAFT_ROW(primaryCaption, kYellow, -120, 225, 0.6f, 500, .text = "PRIMARY"),
    ZQ_CRAFT_ROW(primaryPicture, "slotGloves.png", -120, 120, 1, 510),
    ZQ_CRAFT_ROW(materialCaption, kYellow, 390, 225, 0.6f, 500, .text = "MATERIAL"),
    ZQ_CRAFT_ROW(materialPicture, "slotGloves.png", 390, 120, 1, 510),
    {.slot = &H::primaryCopy,
     .name = "primaryCopy",
     .file = "slotGloves.png",
     .at = {-120, 120},
     .z = 500,
     .visible = false,
     .opacity = 0},
    {.slot = &H::materialCopy,
     .name = "materialCopy",
     .file = "slotGloves.png",
     .at = {390, 120},
     .z = 500,
     .visible = false,
     .opacity = 0},
    ZQ_CRAFT_ROW(itemBox, "bg_detailItem.png", 132, 110, 0.9f, 500),
    ZQ_CRAFT_ROW(resultLight, "bg_effectLight.png", 130, 110, 0, 500),
    ZQ_CRAFT_ROW(rateCaption, kGreen, 130, 150, 0.4f, 500, .text = "RATE"),
    ZQ_CRAFT_ROW(rateValue, kGreen, 130, 115, 0.6f, 500, .text = "100%"),
    ZQ_CRAFT_ROW(priceCaption, kYellow, 130, 150, 0.4f, 500, .text = "PRICE"),
    {.slot = &H::priceValue,
     .name = "priceValue",
     .file = kYellow,
     .text = "100",
     .at = {150, 80},
     .scale = {0.5f, 0.5f},
     .z = 500,
     .visible = false,
     .anchor = kMiddleRight},
    ZQ_CRAFT_ROW(priceHonorIcon, "icon_honor.png", 170, 80, 0.6f, 500),
    ZQ_CRAFT_ROW(craftGlow, "img_btcrafteff.png", 135, 110, 0.9f, 450),
    ZQ_CRAFT_ROW(leftArrow, "img_effectarrow.png", -120, 160, 1, 450),
    {.slot = &H::rightArrow,
     .name = "rightArrow",
     .file = "img_effectarrow.png",
     .at = {390, 160},
     .scale = {-1, 1},
     .z = 450,
     .visible = false},
    {.slot = &H::resultLabel,
     .name = "resultLabel",
     .file = kCombo,
     .text = "SUCCESS",
     .at = {135, 100},
     .scale = {2, 2},
     .z = 1500,
     .visible = false,
     .opacity = 0},
    {.slot = &H::resultPicture,
     .name = "resultPicture",
     .file = "slotGloves.png",
     .at = {132, 110},
     .scale = {0, 0},
     .z = 1500,
     .visible = false,
     .opacity = 0},
};
#undef ZQ_CRAFT_ROW

// The mix slots' frames, pictures and copies, five of each from x -217, 175 apart.
#define ZQ_MIX_SLOT(k)                                                                   \
    {                                                                                    \
        .slot = &H::mixFrames, .name = "mixFrames", .file = "bg_detailItem.png",         \
        .at = {-217 + 175 * (k), 122}, .scale = {0.6f, 0.6f}, .z = 500, .visible = false \
    }
// The list argument gives both the field and, by stringizing, the node's name. A copy has the same
// art, place, scale and depth as its picture; only the opacity passed in differs at first, 255 for
// a picture and 0 for a copy. Slot 3 lands at x -217 + 525 = 308.
#define ZQ_MIX_PICTURE(list, k, alpha)                                                            \
    {                                                                                             \
        .slot = &H::list, .name = #list, .file = "slotGloves.png", .at = {-217 + 175 * (k), 122}, \
        .scale = {0.8f, 0.8f}, .z = 500, .visible = false, .opacity = alpha                       \
    }

// Each group of five must match kMixSlots and run from slot 0 to 4, because the position in the
// vector is the slot number. mixGlow repeats the art, place and scale of mixActionButton, but at z
// 1 it lies behind that button, whose menu is at 100. modeHintLabel begins with the craft wording,
// so mix mode has to set its own text.
const NodeRow<HomDo> kMixRows[] = {
    {.slot = &H::mixPanel,
     .name = "mixPanel",
     .file = "bg_menu.png",
     .at = {135, -25},
     .scale = {0, 1.018f},
     .visible = false,
     .opacity = 0},
    ZQ_MIX_SLOT(0),
    ZQ_MIX_SLOT(1),
    ZQ_MIX_SLOT(2),
    ZQ_MIX_SLOT(3),
    ZQ_MIX_SLOT(4),
    ZQ_MIX_PICTURE(mixPictures, 0, 255),
    ZQ_MIX_PICTURE(mixPictures, 1, 255),
    ZQ_MIX_PICTURE(mixPictures, 2, 255),
    ZQ_MIX_PICTURE(mixPictures, 3, 255),
    ZQ_MIX_PICTURE(mixPictures, 4, 255),
    ZQ_MIX_PICTURE(mixCopies, 0, 0),
    ZQ_MIX_PICTURE(mixCopies, 1, 0),
    ZQ_MIX_PICTURE(mixCopies, 2, 0),
    ZQ_MIX_PICTURE(mixCopies, 3, 0),
    ZQ_MIX_PICTURE(mixCopies, 4, 0),
    {.slot = &H::mixGlow,
     .name = "mixGlow",
     .file = "bt_upgrade.png",
     .at = {135, -20},
     .scale = {0.9f, 0.95f},
     .z = 1,
     .visible = false},
    {.slot = &H::modeHintLabel,
     .name = "modeHintLabel",
     .file = kYellow,
     .text = "Craft To Create New Higher Rare Items",
     .at = {135, -45},
     .scale = {0.6f, 0.55f},
     .z = 100,
     .visible = false},
};
#undef ZQ_MIX_SLOT
#undef ZQ_MIX_PICTURE

// One size for the seven filters, which stand 125 apart from x -240 to 510.
constexpr eng::Vec2 kFilterScale{1, 1.35f};
// The order of use fixes each filter's index, from All at 0 to Earring at 6. changeDetail reads
// filterButtons by such indices, for example 2 for the armor art, so inserting or moving a filter
// means renumbering kEmptyArts in Detail.cpp. The All filter is given its highlighted art for both
// states and thus looks chosen from the start.
#define ZQ_FILTER(plain, highlight, x, handler)                                                  \
    {                                                                                            \
        .slot = &H::filterButtons, .name = "filterButtons", .file = plain, .pressed = highlight, \
        .at = {x, 240}, .scale = kFilterScale, .parent = &H::mainMenu, .visible = false,         \
        .onClick = &H::handler                                                                   \
    }
// The star number is stringized into the file names: 2 gives "bt_item2click.png" when pressed and
// "bt_item2.png" when disabled. It must therefore be written as a plain digit, not an expression.
// The normal art is a separate argument because star 1 starts with its highlighted picture. Star k
// ends up at index k - 1 of starButtons.
#define ZQ_STAR(k, normal, x, handler)                                                        \
    {                                                                                         \
        .slot = &H::starButtons, .name = "starButtons", .file = normal,                       \
        .pressed = "bt_item" #k "click.png", .disabled = "bt_item" #k ".png", .at = {x, 250}, \
        .parent = &H::mainMenu, .visible = false, .onClick = &H::handler                      \
    }
// Here k counts from 0 while the handlers count from 1, so slot 0 goes with mix1Click. Slot 2
// lands at x -215 + 350 = 135, the middle of the mix panel. The parent is panelMenu, not mainMenu,
// which puts these buttons above the tutorial shade.
#define ZQ_MIX_BUTTON(k, handler)                                                      \
    {                                                                                  \
        .slot = &H::mixSlots, .name = "mixSlots", .file = "bg_detail.png",             \
        .at = {-215 + 175 * (k), 120}, .scale = {0.6f, 0.6f}, .parent = &H::panelMenu, \
        .visible = false, .onClick = &H::handler                                       \
    }

// mainMenu and topMenu come first because the rows below name them as parents. The choice of
// parent sets a button's layer: mainMenu (z 100) lies under the tutorial shade, panelMenu (500)
// holds the craft and mix slots above it, and topMenu (1100) keeps dropButton over the item
// pictures. inventoryButton starts disabled with its highlighted art, so the inventory reads as
// the current mode.
const NodeRow<HomDo> kButtonRows[] = {
    {.slot = &H::mainMenu, .name = "mainMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &H::topMenu, .name = "topMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &H::closeButton,
     .name = "closeButton",
     .file = "bt_close.png",
     .at = {620, 330},
     .scale = {0.7f, 0.7f},
     .parent = &H::mainMenu,
     .onClick = &H::closeClick},
    {.slot = &H::inventoryButton,
     .name = "inventoryButton",
     .file = "bt_itemclick.png",
     .at = {-530, -135},
     .parent = &H::mainMenu,
     .enabled = false,
     .onClick = &H::inventoryClick},
    {.slot = &H::craftButton,
     .name = "craftButton",
     .file = "bt_craft.png",
     .pressed = "bt_craftclick.png",
     .at = {-530, -205},
     .parent = &H::mainMenu,
     .onClick = &H::craftClick},
    {.slot = &H::mixButton,
     .name = "mixButton",
     .file = "bt_mix.png",
     .pressed = "bt_mixclick.png",
     .at = {-530, -275},
     .parent = &H::mainMenu,
     .onClick = &H::mixClick},
    {.slot = &H::dropButton,
     .name = "dropButton",
     .file = "bt_drop.png",
     .at = {-115, 125},
     .scale = {0.9f, 1},
     .parent = &H::topMenu,
     .onClick = &H::droppedClick},
    ZQ_FILTER("bt_allitemclick.png", "bt_allitemclick.png", -240, allitemClick),
    ZQ_FILTER("bt_gloves.png", "bt_glovesclick.png", -115, gloveClick),
    ZQ_FILTER("bt_armor.png", "bt_armorclick.png", 10, armorClick),
    ZQ_FILTER("bt_boots.png", "bt_bootsclick.png", 135, bootClick),
    ZQ_FILTER("bt_visor.png", "bt_visorclick.png", 260, visorClick),
    ZQ_FILTER("bt_kimeter.png", "bt_kimeterclick.png", 385, kimeterClick),
    ZQ_FILTER("bt_earring.png", "bt_earringclick.png", 510, earringClick),
    {.slot = &H::sellButton,
     .name = "sellButton",
     .file = "bt_sell.png",
     .at = {190, -275},
     .parent = &H::mainMenu,
     .visible = false,
     .enabled = true,
     .onClick = &H::sellClick},
    {.slot = &H::clearButton,
     .name = "clearButton",
     .file = "bt_clear.png",
     .at = {510, -275},
     .parent = &H::mainMenu,
     .visible = false,
     .onClick = &H::clearClick},
    {.slot = &H::craftActionButton,
     .name = "craftActionButton",
     .file = "bg_detail.png",
     .at = {135, 110},
     .scale = {0.9f, 0.9f},
     .parent = &H::panelMenu,
     .visible = false,
     .onClick = &H::craftItemClick},
    {.slot = &H::primarySlot,
     .name = "primarySlot",
     .file = "bt_craftSlot.png",
     .at = {-120, 120},
     .parent = &H::panelMenu,
     .visible = false,
     .onClick = &H::craftSelect1Click},
    {.slot = &H::materialSlot,
     .name = "materialSlot",
     .file = "bt_craftSlot.png",
     .at = {390, 120},
     .parent = &H::panelMenu,
     .visible = false,
     .onClick = &H::craftSelect2Click},
    ZQ_STAR(1, "bt_item1click.png", -200, star1Click),
    ZQ_STAR(2, "bt_item2.png", -50, star2Click),
    ZQ_STAR(3, "bt_item3.png", 100, star3Click),
    ZQ_STAR(4, "bt_item4.png", 250, star4Click),
    ZQ_MIX_BUTTON(0, mix1Click),
    ZQ_MIX_BUTTON(1, mix2Click),
    ZQ_MIX_BUTTON(2, mix3Click),
    ZQ_MIX_BUTTON(3, mix4Click),
    ZQ_MIX_BUTTON(4, mix5Click),
    {.slot = &H::mixActionButton,
     .name = "mixActionButton",
     .file = "bt_upgrade.png",
     .at = {135, -20},
     .scale = {0.9f, 0.95f},
     .parent = &H::mainMenu,
     .visible = false,
     .onClick = &H::mixItemClick},
};
#undef ZQ_FILTER
#undef ZQ_STAR
#undef ZQ_MIX_BUTTON

// The page views' design sizes and places.
struct PageViewRow {
    // A pointer to member, so that one loop can fill both view fields.
    eng::PageView* HomDo::*member;
    const char* name;
    // In design units; createPageViews converts it.
    eng::Size size;
    eng::Vec2 at;
};
// Each place is the view's centre. The inventory list spans y 190 down to -210, between the
// filters at 240 and the sell button at -275. The craft list spans -50 to -290, which leaves the
// upper half to the slots and puts its top edge just under the hint at -45.
constexpr PageViewRow kPageViews[] = {
    {&H::inventoryPageView, "inventoryPageView", {880, 400}, {135, -10}},
    {&H::craftPageView, "craftPageView", {840, 240}, {135, -170}},
};
// Above slotBox and mixGlow (1), below mainMenu and modeHintLabel (100).
constexpr int kPageViewZ = 10;

}  // namespace

// Expects init to have read the balances, and has to run before createMenu, whose rows hang
// buttons on the panelMenu built here.
void HomDo::createResources() {
    buildNodeRows<HomDo>(*this, kFrameRows);
    // gemLabel and honorLabel are null until the frame rows are built, so the balances can be
    // written only from here on.
    gemLabel->setString(eng::format("%d", gems));
    honorLabel->setString(eng::format("%d", honors));
    buildNodeRows<HomDo>(*this, kDetailRows);
    buildNodeRows<HomDo>(*this, kInventoryRows);
    buildNodeRows<HomDo>(*this, kCraftRows);
    buildNodeRows<HomDo>(*this, kMixRows);
    createPageViews();
}

// The views are built by hand because they need a content size and touch input besides a place.
// They start empty and hidden.
void HomDo::createPageViews() {
    for (const PageViewRow& row : kPageViews) {
        eng::PageView* view = eng::PageView::create();
        // Width and height are converted separately, each by its own axis, so the size is already
        // in screen units and must not be scaled again.
        view->setContentSize({eng::designX(row.size.width), eng::designY(row.size.height)});
        view->setAnchorPoint({0.5f, 0.5f});
        view->setTouchEnabled(true);
        view->setVisible(false);
        // Has to precede the setScale call below, which replaces any scale this placement leaves
        // on the view.
        placeNode(view, row.name, row.at, {1, 1}, this, kPageViewZ);
        // The pages carry the design conversion themselves: the view stands unscaled.
        view->setScale(1);
        // Until this assignment inventoryPageView and craftPageView are null, so nothing may draw
        // pages before createResources has finished.
        this->*row.member = view;
    }
}

// Call it once, after createResources. The buttons of all three modes are created together, most
// of them hidden, and each row already carries its click handler, so changing mode needs no
// rebuilding.
void HomDo::createMenu() {
    buildNodeRows<HomDo>(*this, kButtonRows);
}
