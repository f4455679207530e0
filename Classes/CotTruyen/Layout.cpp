// The story chapter screen's nodes, built once: the backgrounds, the mission and reward panels,
// the eight map slots, the menus with their buttons, and the notice. The slots stand 150 design
// units apart; what each shows and when is the screen's other sources' business.
#include <array>
#include <vector>

#include "CotTruyen/CotTruyen.h"
#include "common/MapChapters.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"

namespace {

constexpr const char* kBlueFont = "fonts/UBlueFont.fnt";
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";
// Anchors a label by its right edge. The honors amount ends at x 325, just before its icon at 345,
// and longer numbers grow to the left instead of running into the icon.
constexpr eng::Vec2 kRightMiddle{1, 0.5f};

using S = CotTruyen;

// clang-format off
const NodeRow<CotTruyen> kResourceRows[] = {
    {.slot = &S::backgroundSprite, .name = "backgroundSprite", .file = "bg_map.jpg", .at = {0, 0}},
    {.slot = &S::topBarGlowSprite, .name = "topBarGlowSprite", .file = "bg_bartop.png",
     .at = {0, 260}, .scale = {1, 1.05f}, .z = 100, .visible = false, .opacity = 0},
    {.slot = &S::topBarSprite, .name = "topBarSprite", .file = "bg_bartop.png", .at = {0, 565},
     .scale = {1, 1.05f}, .z = 100},
    {.slot = &S::chapterTitleLabel, .name = "chapterTitleLabel", .file = kBlueFont,
     .at = {0, 630}, .scale = {0.75f, 0.75f}, .z = 110},
    {.slot = &S::storyBarSprite, .name = "storyBarSprite", .file = "bg_storyBar.png",
     .at = {0, -470}, .scale = {1.05f, 1}, .opacity = 0},

    {.slot = &S::missionPanelSprite, .name = "missionPanelSprite", .file = "bg_detail.png",
     .at = {-300, 130}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::missionPanelTopSprite, .name = "missionPanelTopSprite",
     .file = "bg_detailTop.png", .at = {-300, 132}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::missionTitleLabel, .name = "missionTitleLabel", .file = kWhiteFont,
     .text = "MISSION", .at = {-300, 255}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::missionInfoSprite, .name = "missionInfoSprite", .file = "bg_detailInfo.png",
     .at = {-300, 135}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::missionLabels, .name = "missionLabels", .file = kBlueFont, .text = "SURVIVAL ",
     .at = {-300, 180}, .scale = {0.65f, 0.65f}, .z = 11, .visible = false},
    {.slot = &S::missionLabels, .name = "missionLabels", .file = kBlueFont, .text = "WITH",
     .at = {-300, 130}, .scale = {0.65f, 0.65f}, .z = 11, .visible = false},
    {.slot = &S::missionLabels, .name = "missionLabels", .file = kBlueFont, .text = "ONE HERO",
     .at = {-300, 80}, .scale = {0.65f, 0.65f}, .z = 11, .visible = false},

    {.slot = &S::rewardPanelSprite, .name = "rewardPanelSprite", .file = "bg_detail.png",
     .at = {300, 130}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::rewardPanelTopSprite, .name = "rewardPanelTopSprite", .file = "bg_detailTop.png",
     .at = {300, 132}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::rewardTitleLabel, .name = "rewardTitleLabel", .file = kWhiteFont,
     .text = "ITEMS DROP", .at = {300, 255}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::rewardInfoSprite, .name = "rewardInfoSprite", .file = "bg_detailInfo.png",
     .at = {300, 135}, .scale = {0, 0}, .z = 10, .opacity = 0},
    {.slot = &S::honorsLabel, .name = "honorsLabel", .file = kYellowFont, .text = "100",
     .at = {325, 185}, .scale = {0.65f, 0.65f}, .z = 11, .visible = false,
     .anchor = kRightMiddle},
    {.slot = &S::honorIconSprite, .name = "honorIconSprite", .file = "icon_honor.png",
     .at = {345, 185}, .scale = {0.7f, 0.7f}, .z = 11, .visible = false},
    {.slot = &S::dropSprite, .name = "dropSprite", .file = "RandomItem1Sao.png", .at = {300, 120},
     .scale = {0.8f, 0.8f}, .z = 11, .visible = false},
    {.slot = &S::expLabel, .name = "expLabel", .file = kPinkFont, .text = "100EXP",
     .at = {300, 60}, .scale = {0.6f, 0.6f}, .z = 11, .visible = false},
};

// Drawn after the slots, so that the frame lies over the avatars and lock marks.
const NodeRow<CotTruyen> kSelectRows[] = {
    {.slot = &S::selectFrameSprite, .name = "selectFrameSprite", .file = "img_mapselect.png",
     .at = {-525, -440}, .scale = {1.1f, 1.1f}, .z = 110, .visible = false, .opacity = 0},
    {.slot = &S::fightGlowSprite, .name = "fightGlowSprite", .file = "bt_fight.png",
     .at = {0, 150}, .scale = {1.1f, 1.1f}, .z = 99, .visible = false},
};

// The two menus come first because the button rows name them as parent, and the parent's slot must
// be filled when a button is built. noticeMenu has z 1100 against 100, which puts the notice's
// button above the other buttons.
const NodeRow<CotTruyen> kMenuRows[] = {
    {.slot = &S::buttonMenu, .name = "buttonMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &S::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &S::closeButton, .name = "closeButton", .file = "bt_close.png", .at = {615, 330},
     .scale = {0.7f, 0.7f}, .parent = &S::buttonMenu, .onClick = &S::closeClick},
    {.slot = &S::fightButton, .name = "fightButton", .file = "bt_fight.png", .at = {0, 150},
     .scale = {1.1f, 1.1f}, .parent = &S::buttonMenu, .visible = false,
     .onClick = &S::fightClick},
    {.slot = &S::backChapterButton, .name = "backChapterButton", .file = "arrow_left.png",
     .at = {-610, 130}, .scale = {1.5f, 2}, .parent = &S::buttonMenu,
     .onClick = &S::backChapClick},
    {.slot = &S::nextChapterButton, .name = "nextChapterButton", .file = "arrow_right.png",
     .at = {610, 130}, .scale = {1.5f, 2}, .parent = &S::buttonMenu,
     .onClick = &S::nextChapClick},
};

// The OK button hangs in noticeMenu, so these rows can be built only after kMenuRows. Both texts
// are just starting values: openNotice replaces them each time before it shows the panel.
const NodeRow<CotTruyen> kNotifyRows[] = {
    notice_rows::shade<S>(&S::dimmerSprite, "dimmerSprite"),
    notice_rows::panel<S>(&S::noticePanelSprite, "noticePanelSprite"),
    notice_rows::line<S>(&S::noticeTitleLabel, "noticeTitleLabel", "This Map Is Locked", {0, 60}),
    notice_rows::line<S>(&S::noticeTextLabel, "noticeTextLabel", "Clear Previous Map To Unlock.",
                         {0, -10}),
    hiddenButton<S>(&S::okButton, "okButton", "bt_ok.png", {150, -125}, {0.85f, 0.9f},
                    &S::noticeMenu, &S::okMessClick),
};
// clang-format on

// What slot k shows beneath the chapter's avatar: its caption and its button's picture.
struct SlotLook {
    const char* caption;
    // Kept per slot because the boss caption is drawn larger than the other seven.
    eng::Vec2 captionScale;
    const char* buttonPicture;
    // The click handlers take no argument, so a button cannot pass its slot along. Each slot
    // therefore has its own handler, which calls mapClick with a fixed index.
    void (CotTruyen::*onClick)();
};

constexpr eng::Vec2 kCaptionScale{0.75f, 0.75f};
// Entry k must hold the handler that calls mapClick(k): "Map III" is entry 2, and btmap3Click
// calls mapClick(2). A swapped handler would select a different map from the one tapped. If kSlots
// grows without new entries here, the array still compiles and the added ones hold null pointers.
const std::array<SlotLook, CotTruyen::kSlots> kSlotLooks = {{
    {"Map I", kCaptionScale, "icon_guard.png", &S::btmap1Click},
    {"Map II", kCaptionScale, "icon_guard.png", &S::btmap2Click},
    {"Map III", kCaptionScale, "icon_guard.png", &S::btmap3Click},
    {"Map IV", kCaptionScale, "icon_guard.png", &S::btmap4Click},
    {"Map V", kCaptionScale, "icon_vanterels.png", &S::btmap5Click},
    {"Map VI", kCaptionScale, "icon_vanterels.png", &S::btmap6Click},
    {"Map VII", kCaptionScale, "icon_semiboss.png", &S::btmap7Click},
    {"Boss", {0.85f, 0.8f}, "icon_boss.png", &S::btmap8Click},
}};

// With a gap of 150, slot 0 stands at -525 and slot 7 at -525 + 150 * 7 = 525, so the row is
// centred on the screen. A change to the gap or to the slot count needs a new start value to stay
// centred.
constexpr float kSlotX0 = -525;
constexpr float kSlotGap = 150;
// Where the slots start; the entry animation raises them 300 units.
constexpr float kSlotY = -440;
// 110 units under the slots, the same distance that the entry animation keeps at the rest heights.
constexpr float kCaptionY = -550;

// The eight captions, then the eight avatars, then the eight lock marks, each in slot order,
// so that a lock mark is drawn over its avatar. Made once, for the first screen.
const std::vector<NodeRow<CotTruyen>>& slotRows() {
    // A function-local static is filled on the first call and then shared by every later screen,
    // so the rows must hold nothing that depends on the chapter or the player. What does depend on
    // them is set on the nodes afterwards by getDataMap.
    static const std::vector<NodeRow<CotTruyen>> table = [] {
        std::vector<NodeRow<CotTruyen>> rows;
        // The rows of one kind all name the same vector as their slot, and the other methods index
        // that vector by slot number. The push order is therefore the index: the row for k = 0 has
        // to come first.
        for (int k = 0; k < CotTruyen::kSlots; ++k)
            rows.push_back({.slot = &S::mapCaptionLabels,
                            .name = "mapCaptionLabels",
                            .file = kWhiteFont,
                            .text = kSlotLooks[k].caption,
                            .at = {S::slotX(k), kCaptionY},
                            .scale = kSlotLooks[k].captionScale,
                            .z = 11,
                            .opacity = 0});
        // The picture is the same one that getDataMap puts on a slot without a map, so the two
        // names should be changed together.
        for (int k = 0; k < CotTruyen::kSlots; ++k)
            rows.push_back({.slot = &S::mapAvatarSprites,
                            .name = "mapAvatarSprites",
                            .file = "iconZivir_H_S1.png",
                            .at = {S::slotX(k), kSlotY},
                            .scale = {0.7f, 0.7f},
                            .z = 110,
                            .opacity = 0});
        // A lock mark has two switches: getDataMap sets its visibility from the map's state, while
        // the entry animation raises the opacity of all eight. Only a mark with both is seen.
        for (int k = 0; k < CotTruyen::kSlots; ++k)
            rows.push_back({.slot = &S::mapLockSprites,
                            .name = "mapLockSprites",
                            .file = "img_maplock.png",
                            .at = {S::slotX(k), kSlotY},
                            .scale = {1.1f, 1.1f},
                            .z = 110,
                            .visible = false,
                            .opacity = 0});
        return rows;
    }();
    return table;
}

// Apart from slotRows because these rows need buttonMenu as parent, which does not exist until
// kMenuRows has been built. That menu has z 100 and the avatars 110, so each avatar is drawn over
// its button.
const std::vector<NodeRow<CotTruyen>>& mapButtonRows() {
    static const std::vector<NodeRow<CotTruyen>> table = [] {
        std::vector<NodeRow<CotTruyen>> rows;
        // The buttons start transparent and disabled. startEntryAnimation enables them as it
        // begins the slide, so until then a tap has no effect.
        for (int k = 0; k < CotTruyen::kSlots; ++k)
            rows.push_back({.slot = &S::mapButtons,
                            .name = "mapButtons",
                            .file = kSlotLooks[k].buttonPicture,
                            .at = {S::slotX(k), kSlotY},
                            .scale = {1.1f, 1.1f},
                            .parent = &S::buttonMenu,
                            .opacity = 0,
                            .enabled = false,
                            .onClick = kSlotLooks[k].onClick});
        return rows;
    }();
    return table;
}

// Hiding matters as much as disabling: enableBt and okMessClick enable an arrow only if it is
// visible, so a hidden one stays off when a notice closes.
void hideAndDisable(eng::MenuItemImage* button) {
    button->setVisible(false);
    button->setEnabled(false);
}

}  // namespace

float CotTruyen::slotX(int slot) {
    // Slot 3, for example, gives -525 + 150 * 3 = -75. The index is not checked, so callers have
    // to keep it between 0 and kSlots - 1.
    return kSlotX0 + kSlotGap * static_cast<float>(slot);
}

void CotTruyen::createResources() {
    // Meant to run once per screen: the label and sprite vectors are filled row by row, and their
    // indexes are taken as line or slot numbers elsewhere.
    buildNodeRows<CotTruyen>(*this, kResourceRows);
    // init() must have set chapterName by now; the title row itself carries no text. Later changes
    // of chapter set the label again in changeChapter.
    chapterTitleLabel->setString(chapterName);
    buildNodeRows<CotTruyen>(*this, slotRows());
    buildNodeRows<CotTruyen>(*this, kSelectRows);
}

void CotTruyen::createMenu() {
    buildNodeRows<CotTruyen>(*this, kMenuRows);
    buildNodeRows<CotTruyen>(*this, mapButtonRows());
    // The first chapter has no way back and the last no way forward. This covers only the chapter
    // the screen opens with; after an arrow tap, showArrows brings both back and changeChapter
    // turns off the one that leads nowhere.
    if (chapterName == ::chapterName(1)) hideAndDisable(backChapterButton);
    if (chapterName == ::chapterName(kChapterCount)) hideAndDisable(nextChapterButton);
}

// Comes after createMenu, which makes the menu that holds the OK button.
void CotTruyen::createNotify() {
    buildNodeRows<CotTruyen>(*this, kNotifyRows);
}
