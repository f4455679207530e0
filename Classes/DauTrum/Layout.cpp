// The boss selection's nodes, built once: the background and its shade, the header, the stage
// with the boss, the reward and item panels with the cost and requirement rows, the arrows and
// the lock, the two menus and the not-enough-honors notice. The boss table fills them.
#include "DauTrum/DauTrum.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"
#include "common/SelectionParts.h"
#include "engine/core/Format.h"

namespace {

// Describes the scene's nodes as tables and builds them in three calls. Each row ties a picture or
// text, place, scale, depth and starting opacity to a pointer member of DauTrum, and buildNodeRows
// turns the rows into nodes reached through those members. The members are null until their rows
// are built, so init runs createResources, createMenu and createNotify before changeDetail and
// startOpening use the nodes. Nearly all of the stage starts transparent, because the opening and
// showDetail bring it in.
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";
constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
// The anchor decides which way a text grows when its number gets longer. A left anchor keeps the
// start fixed, as for the price that begins at x -35; a right anchor keeps the end fixed, so the
// reward honors always stop at x -250, short of their icon at -225.
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
constexpr eng::Vec2 kRightMiddle{1, 0.5f};
// The shared depth of the stage: above the story bar at 1, and below the level text at 20, the
// lock at 100 and its message at 150.
constexpr int kStageZ = 10;

using S = DauTrum;

// clang-format off
const NodeRow<DauTrum> kBackRows[] = {
    {.slot = &S::backgroundSprite, .name = "backgroundSprite", .file = "bg_map.jpg",
     .at = {0, 0}},
    {.slot = &S::dimSprite, .name = "dimSprite", .file = "", .at = {0, 0}, .scale = {1.2f, 1.1f},
     .visible = false, .opacity = 20},
};

// These are starting states, not resting ones. The story bar has width scale 0 because
// startOpening widens it to 0.75 while fading it in, and the texts and boss pictures are
// placeholders until changeDetail runs. The shade repeats the avatar's picture, place and depth,
// so moving one means moving the other. The arrows' positions also drive touchBegan, even while
// they are hidden: with its reach of 200, the right arrow at x 570 answers level taps from x 370
// on, so moving an arrow moves its tap area.
const NodeRow<DauTrum> kStageRows[] = {
    {.slot = &S::storyBarSprite, .name = "storyBarSprite", .file = "bg_storyBar.png",
     .at = {0, -180}, .scale = {0, 0.95f}, .z = 1, .opacity = 0},
    {.slot = &S::groundSprite, .name = "groundSprite", .file = "bg_ground.png", .at = {0, -20},
     .scale = {0.9f, 0.9f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::lightSprite, .name = "lightSprite", .file = "bg_lightSelect.png",
     .at = {0, 162}, .scale = {0.97f, 0.7f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::levelLabel, .name = "levelLabel", .file = kYellowFont, .text = "Lv.50",
     .at = {0, 260}, .scale = {0.85f, 0.85f}, .z = 20, .opacity = 0},
    {.slot = &S::bossAvatarSprite, .name = "bossAvatarSprite", .file = "avtPizea.png",
     .at = {20, 150}, .z = kStageZ, .opacity = 0},
    {.slot = &S::bossShadeSprite, .name = "bossShadeSprite", .file = "avtPizea.png",
     .at = {20, 150}, .z = kStageZ, .opacity = 200},

    {.slot = &S::rewardPanelSprite, .name = "rewardPanelSprite", .file = "bg_detail.png",
     .at = {-270, -175}, .scale = {0.85f, 0.8f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::rewardPanelTopSprite, .name = "rewardPanelTopSprite", .file = "bg_detailTop.png",
     .at = {-270, -173}, .scale = {0.85f, 0.8f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::rewardTitleLabel, .name = "rewardTitleLabel", .file = kWhiteFont,
     .text = "REWARD", .at = {-270, -75}, .scale = {0.6f, 0.6f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::rewardInfoSprite, .name = "rewardInfoSprite", .file = "bg_detailInfo.png",
     .at = {-270, -175}, .scale = {0.8f, 0.75f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::rewardHonorsLabel, .name = "rewardHonorsLabel", .file = kYellowFont,
     .text = "1200", .at = {-250, -155}, .scale = {0.6f, 0.6f}, .z = kStageZ, .opacity = 0,
     .anchor = kRightMiddle},
    {.slot = &S::rewardHonorsIconSprite, .name = "rewardHonorsIconSprite",
     .file = "icon_honor.png", .at = {-225, -155}, .scale = {0.65f, 0.65f}, .z = kStageZ,
     .opacity = 0},
    {.slot = &S::rewardExpTitleLabel, .name = "rewardExpTitleLabel", .file = kPinkFont,
     .text = "Exp", .at = {-200, -205}, .scale = {0.5f, 0.6f}, .z = kStageZ, .opacity = 0,
     .anchor = kRightMiddle},
    {.slot = &S::rewardExpLabel, .name = "rewardExpLabel", .file = kPinkFont, .text = "1200",
     .at = {-250, -205}, .scale = {0.6f, 0.6f}, .z = kStageZ, .opacity = 0,
     .anchor = kRightMiddle},
    {.slot = &S::itemPanelSprite, .name = "itemPanelSprite", .file = "bg_detail.png",
     .at = {270, -175}, .scale = {0.85f, 0.8f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::itemPanelTopSprite, .name = "itemPanelTopSprite", .file = "bg_detailTop.png",
     .at = {270, -173}, .scale = {0.85f, 0.8f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::itemTitleLabel, .name = "itemTitleLabel", .file = kWhiteFont, .text = "ITEM",
     .at = {270, -75}, .scale = {0.6f, 0.6f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::itemPlateSprite, .name = "itemPlateSprite", .file = "bg_detailItem.png",
     .at = {270, -180}, .scale = {0.85f, 0.85f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::itemSprite, .name = "itemSprite", .file = "slotGloves.png", .at = {270, -180},
     .z = kStageZ, .opacity = 0},
    {.slot = &S::costTitleLabel, .name = "costTitleLabel", .file = kWhiteFont, .text = "Cost",
     .at = {-105, -65}, .scale = {0.6f, 0.65f}, .z = kStageZ, .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &S::priceLabel, .name = "priceLabel", .file = kYellowFont, .text = "2500",
     .at = {-35, -65}, .scale = {0.6f, 0.65f}, .z = kStageZ, .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &S::priceIconSprite, .name = "priceIconSprite", .file = "icon_honor.png",
     .at = {70, -62}, .scale = {0.65f, 0.65f}, .z = kStageZ, .opacity = 0},
    {.slot = &S::requirementTitleLabel, .name = "requirementTitleLabel", .file = kRedFont,
     .text = "Req:", .at = {-120, -280}, .scale = {0.55f, 0.6f}, .z = kStageZ, .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &S::requirementLabel, .name = "requirementLabel", .file = kWhiteFont,
     .text = "Need 2 Heroes.", .at = {-60, -280}, .scale = {0.55f, 0.6f}, .z = kStageZ,
     .opacity = 0, .anchor = kLeftMiddle},

    // The arrows are plain pictures: pages turn by taps near them.
    {.slot = &S::backArrowSprite, .name = "backArrowSprite", .file = "arrow_left.png",
     .at = {-570, 100}, .scale = {2, 2}, .z = kStageZ, .visible = false, .opacity = 0},
    {.slot = &S::nextArrowSprite, .name = "nextArrowSprite", .file = "arrow_right.png",
     .at = {570, 100}, .scale = {2, 2}, .z = kStageZ, .visible = false, .opacity = 0},
    {.slot = &S::lockSprite, .name = "lockSprite", .file = "img_maplock.png", .at = {0, 115},
     .scale = {2, 2}, .z = 100, .visible = false, .opacity = 0},
    {.slot = &S::lockMessageLabel, .name = "lockMessageLabel", .file = kGreenFont,
     .at = {0, 100}, .scale = {0.75f, 0.75f}, .z = 150, .visible = false, .opacity = 0},
};

// The menu's row stands before its buttons because they name its member as their parent, and that
// member is null until the menu exists. The fight button starts hidden but enabled, so showing it
// is enough to make it answer; the close button shows from the start.
const NodeRow<DauTrum> kMenuRows[] = {
    {.slot = &S::buttonMenu, .name = "buttonMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &S::closeButton, .name = "closeButton", .file = "bt_close.png", .at = {615, 330},
     .scale = {0.7f, 0.7f}, .parent = &S::buttonMenu, .onClick = &S::closeClick},
    {.slot = &S::fightButton, .name = "fightButton", .file = "bt_fight.png", .at = {0, -175},
     .parent = &S::buttonMenu, .visible = false, .enabled = true, .onClick = &S::fightClick},
};

// Depth 1100 puts the notice's menu over the button menu at 100. As above, the menu's row comes
// before the two buttons that hang from it.
const NodeRow<DauTrum> kNotifyRows[] = {
    {.slot = &S::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = 1100},
    notice_rows::panel<S>(&S::noticePanelSprite, "noticePanelSprite"),
    notice_rows::line<S>(&S::noticeTitleLabel, "noticeTitleLabel", "Not Enough Honors !!!",
                         {0, 60}),
    notice_rows::line<S>(&S::noticeTextLabel, "noticeTextLabel", "Do You Want Buy More Honors !",
                         {0, -10}),
    hiddenButton<S>(&S::okButton, "okButton", "bt_ok.png", {90, -125}, {0.85f, 0.85f},
                    &S::noticeMenu, &S::okMessClick),
    hiddenButton<S>(&S::cancelButton, "cancelButton", "bt_cancel.png", {230, -125},
                    {0.85f, 0.85f}, &S::noticeMenu, &S::cancelMessClick),
};
// clang-format on

}  // namespace

// Needs gems, honors and bossName already set, since it copies them into the header once; a later
// change to those fields doesn't reach the labels by itself.
void DauTrum::createResources() {
    buildNodeRows<DauTrum>(*this, kBackRows);
    buildNodeRows<DauTrum>(*this, selection::ornamentRows<DauTrum>());
    buildNodeRows<DauTrum>(*this, selection::currencyRows<DauTrum>());
    buildNodeRows<DauTrum>(*this, selection::barRows<DauTrum>("", 1000, 1100));
    // The currency and title labels are in none of the tables here: the shared selection rows fill
    // them, so the texts can only be set after those rows are built.
    gemsLabel->setString(eng::format("%d", gems));
    honorsLabel->setString(eng::format("%d", honors));
    titleLabel->setString(bossName);
    buildNodeRows<DauTrum>(*this, kStageRows);
    // Black tint turns the copy of the boss picture into a silhouette, which at opacity 200 of 255
    // still lets a little through. It has to follow the stage rows, which create the sprite.
    bossShadeSprite->setColor({0, 0, 0});
}

void DauTrum::createMenu() {
    buildNodeRows<DauTrum>(*this, kMenuRows);
}

void DauTrum::createNotify() {
    buildNodeRows<DauTrum>(*this, kNotifyRows);
}
