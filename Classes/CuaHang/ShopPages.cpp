#include "CuaHang/ShopPages.h"

#include "CuaHang/PackRule.h"
#include "CuaHang/ShopGoods.h"
#include "CuaHang/ShopLook.h"
#include "CuaHang/ShopNodes.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/core/Format.h"

using namespace shop_look;

namespace {
using S = ShopPages;

// Every page is as large as the page view: 1090 x 476 design units.
constexpr float kPageWidth = 1090;
constexpr float kPageHeight = 476;

// Shared by every slot button, the video slots included.
constexpr const char* kSlotButton = "img_itemShop.png";
// Frames the picture on the pack page; in the two video slots it takes the place of the goods
// picture.
constexpr const char* kSlotFrame = "img_slots.png";
constexpr const char* kVideoPicture = "img_Video.png";
// The column of slot 6, written out: -390 + 260 * (6 mod 4) = 130. It must move along with slotX
// if the columns change.
constexpr float kVideoX = 130;

// Slot k stands in column k mod 4; slots 4 to 7 form the bottom row, 230 units lower.
float slotX(int slot) {
    // The columns fall at -390, -130, 130 and 390, even about the page's centre line. Slot 5 gives
    // 5 mod 4 = 1, so -130.
    return -390.0f + 260.0f * static_cast<float>(slot % 4);
}
// Added to a top-row height: a button at 115 comes down to -115 in the bottom row, a price at 45
// to -185.
float rowDy(int slot) {
    return slot < 4 ? 0.0f : -230.0f;
}
// Splits at the same slot as rowDy; the two must agree on where the second row starts.
bool bottomRow(int slot) {
    return slot >= 4;
}

// How far the price and its currency icon stand apart on the honor, experience and item pages.
constexpr float kHonorShifts[] = {3, 8, 8, 8, 25, 25};
// One entry per goods slot, as in the other two tables, so another good needs another entry. The
// shift moves the price left and the icon right: -1 in slot 0 gives x + 1 and x + 39, 38 units
// apart, while 15 in slot 5 gives x - 15 and x + 55, 70 apart.
constexpr float kExpShifts[] = {-1, 4, 4, 10, 10, 15};
constexpr float kItemShifts[] = {10, 15, 15, 10, 10, 15};

// How a pack key dresses its slot of the pack page; no title means the frame, the title and the
// subtitle are hidden.
struct PackLook {
    // Compared whole with the pack's key, so case, spaces and digits must match exactly.
    const char* key;
    const char* picture;
    eng::Vec2 scale;
    // The null default lets a row stop after its scale. Only the title is tested when dressing, so
    // a row that gives one must also give both fonts and the subtitle.
    const char* title = nullptr;
    const char* titleFont = nullptr;
    const char* subtitle = nullptr;
    const char* subtitleFont = nullptr;
};
constexpr eng::Vec2 kPremium{0.95f, 0.9f};
constexpr eng::Vec2 kWhole{1, 1};
// Also scales the slot frames and the goods pictures of the other pages, so a change here reaches
// beyond the pack looks.
constexpr eng::Vec2 kLarge{1.1f, 1.1f};
// The amount inside a key is only part of its name; the price shown comes from packPrice. Keys are
// unique, so the order of the rows doesn't matter.
const PackLook kPackLooks[] = {
    {"Daily Bonus", "dailyReward.png", kLarge},
    {"Remove Ads", "noAds.png", kLarge},
    {"Exp 0.99", "img_packPremium.png", kPremium, "EXP", kPink, "Basic", kWhite},
    {"Exp 1.99", "img_packPremium.png", kPremium, "EXP", kPink, "Normal", kGreen},
    {"Exp 2.99", "img_packPremium.png", kPremium, "EXP", kPink, "Premium", kCombo},
    {"Item 0.99", "img_packHigher.png", kWhole, "ITEM", kGreen, "Basic", kWhite},
    {"Item 1.99", "img_packHigher.png", kWhole, "ITEM", kGreen, "Normal", kGreen},
    {"Item 2.99", "img_packHigher.png", kWhole, "ITEM", kGreen, "Premium", kCombo},
    {"SaleOff 1.99", "img_packSuvip.png", kPremium, "NEW", kCombo, "Chapter", kYellow},
    {"SaleOff 3.99", "img_packSuvip.png", kPremium, "NEW", kCombo, "Chapter", kYellow},
    {"SaleOff 5.99", "img_packSuvip.png", kPremium, "NEW", kCombo, "Chapter", kYellow},
    {"SaleOff 7.99", "img_packSuvip.png", kPremium, "NEW", kCombo, "Chapter", kYellow},
    {"SaleOff 14.99", "img_packSuvip.png", kPremium, "NEW", kRed, "Chapter", kYellow},
    {"SaleOff 24.99", "img_packSuvip.png", kPremium, "NEW", kRed, "Chapter", kYellow},
    {"SaleOff 39.99", "img_packSuvip.png", kPremium, "NEW", kRed, "Chapter", kYellow},
    {"Begin 0.99", "img_packBasic.png", kWhole, "NEW", kCombo, "Start A", kYellow},
    {"Begin 4.99", "img_packNormal.png", kWhole, "NEW", kCombo, "Start P", kYellow},
    {"Begin 9.99", "img_packSuper.png", kWhole, "NEW", kCombo, "Start S", kYellow},
};

// Walks the table from the top and returns a pointer into it, which stays valid for the whole run
// and must not be freed.
const PackLook* lookOf(const std::string& key) {
    for (const PackLook& look : kPackLooks)
        if (key == look.key) return &look;
    // "None Item" has no row and ends here, as does an unknown key; dressPackSlot takes null as
    // the order to hide the slot.
    return nullptr;
}
}  // namespace

// Has to run before any page is built, since appendPage uses the view without a check. The buttons
// read the handler at the moment of the touch, so an empty one just means taps do nothing.
void ShopPages::attach(eng::PageView* view, SlotTap onTap) {
    view_ = view;
    onTap_ = std::move(onTap);
}

// The page isn't in the view yet. The caller stores it in its member first, because the slot rows
// find their parent through that member.
eng::Layout* ShopPages::newPage(const char* name) {
    eng::Layout* page = eng::Layout::create();
    page->setName(name);
    page->setContentSize({eng::designX(kPageWidth), eng::designY(kPageHeight)});
    return page;
}

// Appends the page and lets each of its slot buttons report (page, slot) on a released touch.
void ShopPages::appendPage(eng::Layout* page, int index, const std::vector<eng::Button*>& buttons) {
    // The view places pages by order of arrival while the index is only passed on to the handler,
    // so the two agree only if pages are appended in enum order.
    view_->addPage(page);
    // Wires just the buttons that exist now, so the slots, the video's included, must all be built
    // before this call.
    for (size_t slot = 0; slot < buttons.size(); ++slot)
        buttons[slot]->addTouchEventListener(
            [this, index, slot](eng::Widget*, eng::Widget::TouchEventType type) {
                // Other touch stages are ignored, so one press reports once. The listener holds a
                // plain pointer to this object, which therefore has to outlive the buttons.
                if (type == eng::Widget::TouchEventType::Ended && onTap_)
                    onTap_(index, static_cast<int>(slot));
            });
}

void ShopPages::buildPackPage() {
    packPage = newPage("packPage");
    // Ascending order keeps entry k of each vector on slot k, which dressPackSlot relies on.
    for (int slot = 0; slot < kPackSlots; ++slot) buildPackSlot(slot);
    appendPage(packPage, kPackPage, packButtons);
}

// Lays down the slot's seven nodes. The gift picture and "100%" only hold the place until
// dressPackSlot replaces them.
void ShopPages::buildPackSlot(int slot) {
    // For slot 5, x is -130 and dy is -230, which puts the button at (-130, -115) and the price at
    // (-130, -185).
    const float x = slotX(slot), dy = rowDy(slot);
    // The sold-out mark shares the picture's place and starts hidden; dressPackSlot never touches
    // it.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::packButtons,
         .name = "packButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {x, 115 + dy},
         .parent = &S::packPage},
        {.slot = &S::packFrames,
         .name = "packFrames",
         .file = kSlotFrame,
         .at = {x, 140 + dy},
         .scale = kLarge,
         .parent = &S::packPage},
        {.slot = &S::packTitles,
         .name = "packTitles",
         .file = kYellow,
         .at = {x, 185 + dy},
         .scale = {0.65f, 0.6f},
         .parent = &S::packPage},
        {.slot = &S::packPictures,
         .name = "packPictures",
         .file = "img_gift.png",
         .at = {x, 140 + dy},
         .parent = &S::packPage},
        {.slot = &S::packSubtitles,
         .name = "packSubtitles",
         .file = kCombo,
         .text = "100%",
         .at = {x, 95 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::packPage},
        {.slot = &S::packPrices,
         .name = "packPrices",
         .file = kPink,
         .at = {x, 45 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::packPage},
        {.slot = &S::packSoldOutMarks,
         .name = "packSoldOutMarks",
         .file = "img_expired.png",
         .at = {x, 140 + dy},
         .parent = &S::packPage,
         .visible = false},
    };
    // The parent is read through the page member, so packPage must already be set when this runs.
    buildNodeRows<ShopPages>(*this, rows);
}

// Needs the pack page built. It hides nodes but never shows them again, so it counts on the
// visibility that buildPackSlot leaves.
void ShopPages::dressPackSlot(int slot, const std::string& key) {
    const PackLook* look = lookOf(key);
    if (!look) {
        // The sold-out mark is not in the list because it was built hidden. Returning here also
        // means packPrice is never asked about a key without a look.
        shop_nodes::setVisible({packButtons[slot], packFrames[slot], packTitles[slot],
                                packPictures[slot], packSubtitles[slot], packPrices[slot]},
                               false);
        return;
    }
    packPictures[slot]->setTexture(look->picture);
    scaleAt(packPictures[slot], look->scale);
    // Two decimals with the sign behind: a price of 4.99 reads "4.99$".
    packPrices[slot]->setString(eng::format("%0.2f$", packPrice(key)));
    // True for "Daily Bonus" and "Remove Ads", which keep their button, picture and price.
    if (!look->title) {
        shop_nodes::setVisible({packFrames[slot], packTitles[slot], packSubtitles[slot]}, false);
        return;
    }
    packTitles[slot]->setString(look->title);
    packTitles[slot]->setFont(look->titleFont);
    packSubtitles[slot]->setString(look->subtitle);
    packSubtitles[slot]->setFont(look->subtitleFont);
}

void ShopPages::buildGemPage() {
    gemPage = newPage("gemPage");
    for (int slot = 0; slot < kGoodsSlots; ++slot) buildGemSlot(slot);
    // Must follow the goods: kVideoSlot is 6, and the video's button has to be entry 6 of
    // gemButtons, after slots 0 to 5.
    buildGemVideoSlot();
    appendPage(gemPage, kGemPage, gemButtons);
}

void ShopPages::buildGemSlot(int slot) {
    const GemPack& pack = kGemPacks[slot];
    const float x = slotX(slot), dy = rowDy(slot);
    // The texts are kept in named strings because the rows hold only their character pointers; a
    // temporary would be gone before the nodes are built.
    const std::string price = eng::format("%0.2f$", pack.price);
    const std::string amount = eng::format("%d", pack.amount);
    const std::string bonus = eng::format("+%d", pack.bonus);
    // An extra of 1 reads "+1.00$".
    const std::string extra = eng::format("+%0.2f$", pack.extra);
    // The first pack's extra is hidden rather than left out, so gemExtras keeps one entry per
    // slot. The sale back and its tag share place, scale and rotation and must be moved together.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::gemButtons,
         .name = "gemButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {x, 115 + dy},
         .parent = &S::gemPage},
        {.slot = &S::gemPictures,
         .name = "gemPictures",
         .file = pack.picture,
         .at = {x, 140 + dy},
         .scale = kLarge,
         .parent = &S::gemPage},
        {.slot = &S::gemPrices,
         .name = "gemPrices",
         .file = kPink,
         .text = price.c_str(),
         .at = {x, 45 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage},
        {.slot = &S::gemAmounts,
         .name = "gemAmounts",
         .file = kGreen,
         .text = amount.c_str(),
         .at = {x, 180 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage},
        {.slot = &S::gemBonuses,
         .name = "gemBonuses",
         .file = kYellow,
         .text = bonus.c_str(),
         .at = {x + 20, 145 + dy},
         .scale = {0.6f, 0.6f},
         .parent = &S::gemPage},
        {.slot = &S::gemExtras,
         .name = "gemExtras",
         .file = kPink,
         .text = extra.c_str(),
         .at = {x, 95 + dy},
         .scale = {0.55f, 0.55f},
         .parent = &S::gemPage,
         .visible = slot != 0},
        {.slot = &S::gemSaleBacks,
         .name = "gemSaleBacks",
         .file = "bg_sale30.png",
         .at = {x - 65, 160 + dy},
         .scale = {0.5f, 0.5f},
         .parent = &S::gemPage,
         .rotation = 30},
        {.slot = &S::gemSaleTags,
         .name = "gemSaleTags",
         .file = "sale30.png",
         .at = {x - 65, 160 + dy},
         .scale = {0.5f, 0.5f},
         .parent = &S::gemPage,
         .rotation = 30},
    };
    buildNodeRows<ShopPages>(*this, rows);
}

// The free gem video: the slot's nodes at their bottom-row places, dressed as the video.
void ShopPages::buildGemVideoSlot() {
    // Adds one entry to every gem vector so that index 6 means the video in all of them. The price
    // and bonus have no use here and are built hidden, while the sale back carries the gem icon
    // and the sale tag the video picture. Heights are the top row's less 230, such as 140 - 230 =
    // -90 for the picture.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::gemButtons,
         .name = "gemButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {kVideoX, -115},
         .parent = &S::gemPage},
        {.slot = &S::gemPictures,
         .name = "gemPictures",
         .file = kSlotFrame,
         .at = {kVideoX, -90},
         .scale = kLarge,
         .parent = &S::gemPage},
        {.slot = &S::gemPrices,
         .name = "gemPrices",
         .file = kPink,
         .at = {kVideoX, -185},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage,
         .visible = false},
        {.slot = &S::gemAmounts,
         .name = "gemAmounts",
         .file = kYellow,
         .text = "Watch",
         .at = {kVideoX, -50},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage},
        {.slot = &S::gemBonuses,
         .name = "gemBonuses",
         .file = kYellow,
         .at = {kVideoX + 20, -85},
         .scale = {0.6f, 0.6f},
         .parent = &S::gemPage,
         .visible = false},
        {.slot = &S::gemExtras,
         .name = "gemExtras",
         .file = kGreen,
         .text = "+8",
         .at = {110, -135},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage},
        {.slot = &S::gemSaleBacks,
         .name = "gemSaleBacks",
         .file = kGemIcon,
         .at = {155, -130},
         .scale = {0.75f, 0.75f},
         .parent = &S::gemPage},
        {.slot = &S::gemSaleTags,
         .name = "gemSaleTags",
         .file = kVideoPicture,
         .at = {kVideoX, -90},
         .parent = &S::gemPage},
        {.slot = &S::freeGemsLabel,
         .name = "freeGemsLabel",
         .file = kGreen,
         .text = "Free Gems",
         .at = {kVideoX, -185},
         .scale = {0.65f, 0.65f},
         .parent = &S::gemPage},
    };
    // Unlike the other targets, freeGemsLabel is a single pointer; it stands where the hidden
    // price would be.
    buildNodeRows<ShopPages>(*this, rows);
}

void ShopPages::buildHonorPage() {
    honorPage = newPage("honorPage");
    for (int slot = 0; slot < kGoodsSlots; ++slot) buildHonorSlot(slot);
    // Comes after the goods for the same reason as on the gem page: its button must report
    // kVideoSlot.
    buildHonorVideoSlot();
    appendPage(honorPage, kHonorPage, honorButtons);
}

void ShopPages::buildHonorSlot(int slot) {
    const HonorPack& pack = kHonorPacks[slot];
    // With slot 0's shift of 3 the price stands at -393 and the icon at -347. Slot 4 shifts by 25,
    // but only its icon moves, to -325, while the price stays at -390.
    const float x = slotX(slot), dy = rowDy(slot), n = kHonorShifts[slot];
    const std::string price = eng::format("%d", pack.gemPrice);
    const std::string amount = eng::format("%d", pack.honors);
    const std::string bonus = eng::format("+%d", pack.bonus);
    // The bottom row's prices stand on their column, their icons still shifted.
    const float priceX = bottomRow(slot) ? x : x - n;
    // Goods slots carry a hidden video icon too, which keeps honorVideoIcons in step with the
    // other vectors.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::honorButtons,
         .name = "honorButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {x, 115 + dy},
         .parent = &S::honorPage},
        {.slot = &S::honorPictures,
         .name = "honorPictures",
         .file = pack.picture,
         .at = {x, 140 + dy},
         .scale = kLarge,
         .parent = &S::honorPage},
        {.slot = &S::honorPrices,
         .name = "honorPrices",
         .file = kGreen,
         .text = price.c_str(),
         .at = {priceX, 45 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
        {.slot = &S::honorAmounts,
         .name = "honorAmounts",
         .file = kYellow,
         .text = amount.c_str(),
         .at = {x, 180 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
        {.slot = &S::honorBonuses,
         .name = "honorBonuses",
         .file = kRed,
         .text = bonus.c_str(),
         .at = {x, 100 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
        {.slot = &S::honorGemIcons,
         .name = "honorGemIcons",
         .file = kGemIcon,
         .at = {x + 40 + n, 45 + dy},
         .scale = {0.7f, 0.7f},
         .parent = &S::honorPage},
        {.slot = &S::honorVideoIcons,
         .name = "honorVideoIcons",
         .file = kVideoPicture,
         .at = {x, 140 + dy},
         .parent = &S::honorPage,
         .visible = false},
    };
    buildNodeRows<ShopPages>(*this, rows);
}

// The free honor video: the slot's nodes at their bottom-row places, dressed as the video.
void ShopPages::buildHonorVideoSlot() {
    // Reuses the goods vectors in other roles: the bonus shows the "+500" reward and the gem icon
    // entry holds the honor icon beside it. Code that walks these vectors must treat entry 6
    // apart.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::honorButtons,
         .name = "honorButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {kVideoX, -115},
         .parent = &S::honorPage},
        {.slot = &S::honorPictures,
         .name = "honorPictures",
         .file = kSlotFrame,
         .at = {kVideoX, -90},
         .scale = kLarge,
         .parent = &S::honorPage},
        {.slot = &S::honorPrices,
         .name = "honorPrices",
         .file = kGreen,
         .at = {kVideoX, -185},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage,
         .visible = false},
        {.slot = &S::honorAmounts,
         .name = "honorAmounts",
         .file = kYellow,
         .text = "Watch",
         .at = {kVideoX, -50},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
        {.slot = &S::honorBonuses,
         .name = "honorBonuses",
         .file = kYellow,
         .text = "+500",
         .at = {110, -135},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
        {.slot = &S::honorGemIcons,
         .name = "honorGemIcons",
         .file = kHonorIcon,
         .at = {175, -135},
         .scale = {0.7f, 0.7f},
         .parent = &S::honorPage},
        {.slot = &S::honorVideoIcons,
         .name = "honorVideoIcons",
         .file = kVideoPicture,
         .at = {kVideoX, -90},
         .parent = &S::honorPage},
        {.slot = &S::freeStarsLabel,
         .name = "freeStarsLabel",
         .file = kYellow,
         .text = "Free Stars",
         .at = {kVideoX, -185},
         .scale = {0.65f, 0.65f},
         .parent = &S::honorPage},
    };
    buildNodeRows<ShopPages>(*this, rows);
}

void ShopPages::buildExpPage() {
    expPage = newPage("expPage");
    // There is no video slot here, so the buttons report goods slots only.
    for (int slot = 0; slot < kGoodsSlots; ++slot) buildExpSlot(slot);
    appendPage(expPage, kExpPage, expButtons);
}

void ShopPages::buildExpSlot(int slot) {
    const ExpGood& good = kExpGoods[slot];
    const float x = slotX(slot), dy = rowDy(slot), n = kExpShifts[slot];
    const std::string price = eng::format("%d", good.gemPrice);
    // The amount is already text in the goods table, so just the plus sign is put in front.
    const std::string amount = eng::format("+%s", good.amountText);
    // Both rows shift the price as well as the icon, unlike the honor page. Slot 3, at 390 with a
    // shift of 10, has its price at 380 and its icon at 440.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::expButtons,
         .name = "expButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {x, 115 + dy},
         .parent = &S::expPage},
        {.slot = &S::expPictures,
         .name = "expPictures",
         .file = good.picture,
         .at = {x, 140 + dy},
         .scale = kLarge,
         .parent = &S::expPage},
        {.slot = &S::expPrices,
         .name = "expPrices",
         .file = kGreen,
         .text = price.c_str(),
         .at = {x - n, 45 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::expPage},
        {.slot = &S::expAmounts,
         .name = "expAmounts",
         .file = kCombo,
         .text = amount.c_str(),
         .at = {x, 180 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::expPage},
        {.slot = &S::expGemIcons,
         .name = "expGemIcons",
         .file = kGemIcon,
         .at = {x + 40 + n, 45 + dy},
         .scale = {0.7f, 0.7f},
         .parent = &S::expPage},
    };
    buildNodeRows<ShopPages>(*this, rows);
}

void ShopPages::buildItemPage() {
    itemPage = newPage("itemPage");
    for (int slot = 0; slot < kGoodsSlots; ++slot) buildItemSlot(slot);
    // The last page in enum order, so it has to be appended after the other four.
    appendPage(itemPage, kItemPage, itemButtons);
}

void ShopPages::buildItemSlot(int slot) {
    const ItemBox& box = kItemBoxes[slot];
    const float x = slotX(slot), dy = rowDy(slot), n = kItemShifts[slot];
    const std::string price = eng::format("%d", box.price);
    // Font and icon are both chosen from the box's currency, so a price always matches the icon
    // beside it. Slot 1, at -130 with a shift of 15, puts them at -145 and -75.
    const NodeRow<ShopPages> rows[] = {
        {.slot = &S::itemButtons,
         .name = "itemButtons",
         .file = kSlotButton,
         .disabled = "",
         .at = {x, 115 + dy},
         .parent = &S::itemPage},
        {.slot = &S::itemPictures,
         .name = "itemPictures",
         .file = box.picture,
         .at = {x, 140 + dy},
         .scale = kLarge,
         .parent = &S::itemPage},
        {.slot = &S::itemPrices,
         .name = "itemPrices",
         .file = currencyFont(box.currency),
         .text = price.c_str(),
         .at = {x - n, 45 + dy},
         .scale = {0.65f, 0.65f},
         .parent = &S::itemPage},
        {.slot = &S::itemIcons,
         .name = "itemIcons",
         .file = currencyIcon(box.currency),
         .at = {x + 40 + n, 45 + dy},
         .scale = {0.7f, 0.7f},
         .parent = &S::itemPage},
    };
    buildNodeRows<ShopPages>(*this, rows);
}
