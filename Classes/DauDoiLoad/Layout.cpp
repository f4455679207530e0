// The team-map selection's nodes: the background, the header, the page frame and the page view
// with one slot per map, the close button and the arrows, and the notice. The slot pictures come
// from the map row.
#include "engine/ui/Layout.h"

#include <array>

#include "DauDoiLoad/DauDoiLoad.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";
constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
constexpr eng::Vec2 kRightMiddle{1, 0.5f};
constexpr int kHeaderZ = 12;
constexpr int kCurrencyZ = 20;
// Above the dimmer at 50 and topMenu at 100, so the notice is drawn over both; a new layer of the
// screen has to stay below this value.
constexpr int kNoticeZ = 1100;

using S = DauDoiLoad;

// clang-format off
const NodeRow<DauDoiLoad> kScreenRows[] = {
    {.slot = &S::mapBackground, .name = "mapBackground", .file = "bg_map.jpg", .at = {0, 0}},
    {.slot = &S::noticeDimmer, .name = "noticeDimmer", .file = "", .at = {0, 0},
     .scale = {1.2f, 1.1f}, .z = 50, .visible = false, .opacity = 150},
    {.slot = &S::titleTopLeft, .name = "titleTopLeft", .file = "bg_titletop.png",
     .at = {-650, 635}, .z = 2, .opacity = 0},
    {.slot = &S::titleTopRight, .name = "titleTopRight", .file = "bg_titletop.png",
     .at = {650, 635}, .scale = {-1, 1}, .z = 2, .opacity = 0},
    {.slot = &S::topBarGlow, .name = "topBarGlow", .file = "bg_bartop.png", .at = {0, 260},
     .z = kHeaderZ, .opacity = 0},
    {.slot = &S::topBar, .name = "topBar", .file = "bg_bartop.png", .at = {0, 565},
     .scale = {1, 1.05f}, .z = kHeaderZ, .opacity = 0},
    {.slot = &S::titleLabel, .name = "titleLabel", .file = "fonts/UBlueFont.fnt",
     .text = "SELECT MAP", .at = {0, 630}, .scale = {0.75f, 0.75f}, .z = kHeaderZ},
    {.slot = &S::gemsBar, .name = "gemsBar", .file = "img_emptyBar.png", .at = {-400, 650},
     .scale = {1.22f, 0.85f}, .z = kCurrencyZ, .opacity = 0},
    {.slot = &S::gemsIcon, .name = "gemsIcon", .file = "icon_gem.png", .at = {-515, 650},
     .scale = {0.8f, 0.8f}, .z = kCurrencyZ, .opacity = 0},
    {.slot = &S::gemsLabel, .name = "gemsLabel", .file = "fonts/UGreenFont.fnt",
     .at = {-500, 650}, .scale = {0.7f, 0.7f}, .z = kCurrencyZ, .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &S::honorsBar, .name = "honorsBar", .file = "img_emptyBar.png", .at = {390, 650},
     .scale = {1.22f, 0.85f}, .z = kCurrencyZ, .opacity = 0},
    {.slot = &S::honorsIcon, .name = "honorsIcon", .file = "icon_honor.png", .at = {270, 650},
     .scale = {0.85f, 0.85f}, .z = kCurrencyZ, .opacity = 0},
    {.slot = &S::honorsLabel, .name = "honorsLabel", .file = kYellowFont, .at = {290, 650},
     .scale = {0.7f, 0.7f}, .z = kCurrencyZ, .opacity = 0, .anchor = kLeftMiddle},
    {.slot = &S::pageFrame, .name = "pageFrame", .file = "bg_menu.png", .at = {0, -30},
     .scale = {0, 1.06f}, .z = 10},
};

// The buttons name their parent through the topMenu member, which is null until its own row has
// been built, so the menu's row stands ahead of theirs. Both arrows start hidden.
const NodeRow<DauDoiLoad> kMenuRows[] = {
    {.slot = &S::topMenu, .name = "topMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &S::closeButton, .name = "closeButton", .file = "bt_close.png", .at = {615, 330},
     .scale = {0.7f, 0.7f}, .parent = &S::topMenu, .onClick = &S::closeClick},
    {.slot = &S::backArrow, .name = "backArrow", .file = "arrow_left.png", .at = {-630, 0},
     .scale = {1.5f, 2.5f}, .parent = &S::topMenu, .visible = false, .onClick = &S::backClick},
    {.slot = &S::nextArrow, .name = "nextArrow", .file = "arrow_right.png", .at = {630, 0},
     .scale = {1.5f, 2.5f}, .parent = &S::topMenu, .visible = false, .onClick = &S::nextClick},
};

// The cost label is anchored at its right edge, at x 90, so a longer number grows leftwards and
// keeps clear of the honors icon centred at x 120. Its row gives no text, since the cost depends
// on the map chosen.
const NodeRow<DauDoiLoad> kNoticeRows[] = {
    {.slot = &S::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = kNoticeZ},
    notice_rows::panel<S>(&S::noticePanel, "noticePanel"),
    notice_rows::warningIcon<S>(&S::noticeWarningIcon, "noticeWarningIcon"),
    {.slot = &S::noticeTitle, .name = "noticeTitle", .file = kRedFont, .text = "Cost",
     .at = {0, 50}, .scale = {0.8f, 0.8f}, .z = kNoticeZ, .visible = false},
    notice_rows::line<S>(&S::noticeMessage, "noticeMessage", "Are You Sure?", {0, -20}),
    {.slot = &S::noticeCostIcon, .name = "noticeCostIcon", .file = "icon_honor.png",
     .at = {120, 50}, .scale = {0.9f, 0.9f}, .z = kNoticeZ, .visible = false},
    {.slot = &S::noticeCostLabel, .name = "noticeCostLabel", .file = kYellowFont,
     .at = {90, 50}, .scale = {0.8f, 0.8f}, .z = kNoticeZ, .visible = false,
     .anchor = kRightMiddle},
    hiddenButton<S>(&S::noticeOkButton, "noticeOkButton", "bt_ok.png", {90, -120}, {0.85f, 0.85f},
                    &S::noticeMenu, &S::okMessClick),
    hiddenButton<S>(&S::noticeCancelButton, "noticeCancelButton", "bt_cancel.png", {230, -120},
                    {0.85f, 0.85f}, &S::noticeMenu, &S::cancelMessClick),
};
// clang-format on

constexpr int kSlotsPerPage = 8;
// Slots fill the left column first: 0 to 3 go down the left, 4 to 7 down the right. kSlotsPerPage
// has to stay twice this value, because onPage knows only two columns.
constexpr int kRowsPerColumn = 4;
constexpr float kRowStep = 135;
// Half the page width of 1200, so a node centred in the left half, such as the frame at -300,
// lands at the centre of the right half, at 300.
constexpr float kColumnStep = 600;
// In design units; createResources converts it before the view and its pages take it.
const eng::Size kPageViewSize{1200, 600};

// A node of a slot: its design offset from the page's centre in the left column's top row.
struct SlotNode {
    eng::Vec2 at;
    eng::Vec2 scale;
};
// The tallest stack fixes the spacing: the frame of a column's last row stands at 215 - 3 * 135 =
// -190, which leaves the page label its place at -260.
constexpr SlotNode kFrame{{-300, 215}, {1, 1}};
constexpr SlotNode kPortraitFrame{{-520, 227}, {0.6f, 0.6f}};
constexpr SlotNode kPortrait{{-520, 227}, {0.6f, 0.6f}};
constexpr SlotNode kRewardTitle{{-380, 242}, {0.45f, 0.5f}};
constexpr SlotNode kStars{{-250, 242}, {1, 1}};
constexpr SlotNode kReward{{-250, 195}, {0.51f, 0.51f}};
constexpr SlotNode kExpTitle{{-380, 180}, {0.5f, 0.5f}};
constexpr SlotNode kExpValue{{-380, 205}, {0.5f, 0.6f}};
constexpr SlotNode kCostIcon{{-40, 225}, {0.65f, 0.65f}};
// The x is the right edge of the number, not its centre, because addSlot changes the anchor of
// this label.
constexpr SlotNode kCostValue{{-60, 225}, {0.6f, 0.7f}};
constexpr SlotNode kFight{{-90, 180}, {0.5f, 0.55f}};
constexpr SlotNode kPageLabel{{0, -260}, {0.65f, 0.65f}};

// The reward picture's rarity by the map's frame kind.
constexpr const char* kRewardRarities[] = {"Green", "Gold", "Pink"};
constexpr const char* kMapFrames[] = {"bg_teamMap1.png", "bg_teamMap2.png", "bg_teamMap3.png"};
// Indexed by star count, so the order of the entries matters.
constexpr const char* kStarPictures[] = {"img_0starTeam.png", "img_1starTeam.png",
                                         "img_2starTeam.png", "img_3starTeam.png"};

// Modes 1 and 2 pick their own entry and every other value, negative ones included, falls back to
// entry 0, so the index never leaves the table. The reference to an array of three makes the
// compiler reject a table of another length.
const char* byModeMap(const char* const (&table)[3], int modeMap) {
    return table[modeMap == 1 || modeMap == 2 ? modeMap : 0];
}

// Places a slot node at its offset for the slot's column and row, on the page.
template <class T>
T* onPage(T* node, const std::string& name, const SlotNode& where, int slot, eng::Layout* page) {
    // For slot 6 the frame moves from (-300, 215) to x = -300 + 600 = 300 and y = 215 - 135 * 2 =
    // -55: right column, third row.
    const float x = where.at.x + (slot >= kRowsPerColumn ? kColumnStep : 0);
    const float y = where.at.y - kRowStep * static_cast<float>(slot % kRowsPerColumn);
    // Read at the time of the call, so the page must have its content size before any node is
    // placed on it.
    const eng::Size size = page->getContentSize();
    node->setName(name);
    // Offsets count from the page's centre while positions count from its corner, hence the added
    // half size. Only the offset goes through the design conversion; the page size has been
    // converted already.
    node->setPosition(size.width / 2 + eng::designX(x), size.height / 2 + eng::designY(y));
    const eng::Vec2 s = eng::designScale(where.scale.x, where.scale.y);
    node->setScale(s.x, s.y);
    page->addChild(node);
    return node;
}

eng::Label* label(const char* font, const std::string& text) {
    eng::Label* l = eng::Label::createWithBMFont(font, text);
    l->setAnchorPoint({0.5f, 0.5f});
    return l;
}

}  // namespace

// The flag reads the other way round from its name: "No" marks an open map, which gets the frame
// of its mode. Any other text gives the first frame, whatever the mode.
std::string DauDoiLoad::getImageMap(const std::string& unlockFlag, int modeMap) {
    return unlockFlag == "No" ? byModeMap(kMapFrames, modeMap) : kMapFrames[0];
}

// Only the exact text "Yes" gives the lock; otherwise the map's name becomes part of the file
// name, so each open map needs a picture named after it.
std::string DauDoiLoad::getImageIcon(const std::string& unlockFlag, const std::string& name) {
    return unlockFlag == "Yes" ? "img_iconLock.png" : eng::format("icon%s.png", name.c_str());
}

// A count outside 1 to 3 shows the picture without stars.
std::string DauDoiLoad::getStarMap(int stars) {
    return kStarPictures[stars >= 1 && stars <= 3 ? stars : 0];
}

// The balances and teamMaps must be loaded before this runs: both labels and the number of pages
// are taken from them once, here.
void DauDoiLoad::createResources() {
    buildNodeRows<DauDoiLoad>(*this, kScreenRows);
    gemsLabel->setString(eng::format("%d", gemsBalance));
    honorsLabel->setString(eng::format("%d", honorsBalance));

    mapPageView = eng::PageView::create();
    // Has to come before the addPage calls, since each page copies this size and places its nodes
    // by it.
    mapPageView->setContentSize(
        {eng::designX(kPageViewSize.width), eng::designY(kPageViewSize.height)});
    mapPageView->setAnchorPoint({0.5f, 0.5f});
    mapPageView->setTouchEnabled(true);
    mapPageView->setVisible(false);
    placeNode(mapPageView, "mapPageView", {0, -20}, {1, 1}, this, 15);
    // The pages carry the design conversion themselves: the view stands unscaled.
    mapPageView->setScale(1);
    const int maps = static_cast<int>(teamMaps.size());
    // Rounds up: 16 maps give 2 pages, 17 give 2 + 1 = 3, and an empty table gives none.
    const int pages = maps / kSlotsPerPage + (maps % kSlotsPerPage != 0 ? 1 : 0);
    for (int page = 0; page < pages; ++page) addPage(page);
}

void DauDoiLoad::addPage(int page) {
    eng::Layout* container = eng::Layout::create();
    container->setContentSize(mapPageView->getContentSize());
    container->setName(eng::format("pages[%d]", page));
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
        // The row in teamMaps: slot 3 of page 2 is 2 * 8 + 3 = 19.
        const size_t row = static_cast<size_t>(page * kSlotsPerPage + slot);
        // The last page may be only partly filled; its spare slots stay empty.
        if (row < teamMaps.size()) addSlot(container, row, slot);
    }
    // Slot 0 leaves the label's offset unshifted, so it stands centred under both columns. The
    // number shown starts at 1, while pages count from 0.
    onPage(label(kYellowFont, eng::format(" -- %d -- ", page + 1)), "pageLabel", kPageLabel, 0,
           container);
    mapPageView->addPage(container);
}

// Appends one entry to each of the five slot vectors. Because pages and slots are built in
// ascending order, the entry's index equals the map's row; skipping a push for some map, or
// building the pages twice, would break that match.
void DauDoiLoad::addSlot(eng::Layout* page, size_t row, int slot) {
    const DataMapTeam& map = teamMaps[row];
    const auto named = [row](const char* list) { return eng::format("%s[%zu]", list, row); };
    slotFrames.push_back(onPage(eng::Sprite::create(getImageMap(map.MapUnlock, map.ModeMap)),
                                named("slotFrames"), kFrame, slot, page));
    onPage(eng::Sprite::create("img_icon.png"), named("portraitFrames"), kPortraitFrame, slot,
           page);
    slotPortraits.push_back(onPage(eng::Sprite::create(getImageIcon(map.MapUnlock, map.MapName)),
                                   named("slotPortraits"), kPortrait, slot, page));
    onPage(label(kYellowFont, "REWARD"), named("rewardTitles"), kRewardTitle, slot, page);
    slotStars.push_back(onPage(eng::Sprite::create(getStarMap(map.MapStar)), named("slotStars"),
                               kStars, slot, page));
    // Joins rarity, item and level into the file name: mode 2 with item "Ring" at level 3 gives
    // "PinkRing3Sao.png".
    const std::string reward = eng::format("%s%s%dSao.png", byModeMap(kRewardRarities, map.ModeMap),
                                           map.ItemDrop.c_str(), map.ItemDropLv);
    slotRewards.push_back(
        onPage(eng::Sprite::create(reward), named("slotRewards"), kReward, slot, page));
    onPage(label(kPinkFont, "EXP"), named("expTitles"), kExpTitle, slot, page);
    onPage(label(kPinkFont, eng::format("%d", map.ExpDrop)), named("expValues"), kExpValue, slot,
           page);
    onPage(eng::Sprite::create("icon_honor.png"), named("costIcons"), kCostIcon, slot, page);
    eng::Label* cost = label(kYellowFont, eng::format("%d", map.Money));
    // Replaces the centre anchor set by label(); onPage leaves anchors alone, so the number ends
    // at its offset and grows away from the icon.
    cost->setAnchorPoint({1, 0.5f});
    onPage(cost, named("costValues"), kCostValue, slot, page);
    eng::Button* fight = eng::Button::create("bt_mapFight.png", "bt_mapFight.png");
    // A locked map still gets its button, only disabled, which keeps fightButtons in step with the
    // rows.
    fight->setEnabled(map.MapUnlock != "Yes");
    // The row is captured by value, as the map reference lasts only for this call. Only the Ended
    // event chooses the map; all other touch events are ignored.
    fight->addTouchEventListener([this, row](eng::Widget*, eng::Widget::TouchEventType type) {
        if (type == eng::Widget::TouchEventType::Ended) chooseMap(row);
    });
    fightButtons.push_back(onPage(fight, named("fightButtons"), kFight, slot, page));
}

void DauDoiLoad::createMenu() {
    buildNodeRows<DauDoiLoad>(*this, kMenuRows);
}

// The notice's node pointers are null until this has run, so nothing may show or fill the notice
// earlier.
void DauDoiLoad::createNotify() {
    buildNodeRows<DauDoiLoad>(*this, kNoticeRows);
}
