// The arena selection's nodes, built once: the background, its shade and the star band, the
// header, the menu panel with the three difficulty rows of stars and enemy icons, the star
// stamp, the difficulty buttons, the detail panel and the lock notice with the panel's buttons.
#include <array>
#include <vector>

#include "DauTruong/DauTruong.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"
#include "common/SelectionParts.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
// The fifteen row stars and the detail panel's five all start with this image, so a change here
// shows in both places.
constexpr const char* kEmptyStar = "img_starArena2.png";
// Shared by the nodes of the detail panel except the pulse sprite at 900. It lies above the row
// stars and icons at 10 and below the notice menu at 1100, which holds the panel's buttons.
constexpr int kDetailZ = 300;
// Vertical step from one difficulty row to the next. The button positions in kMenuRows repeat it
// as plain numbers (175, -10, -195), so a new gap has to be carried over there or the stars and
// icons drift off their buttons.
constexpr float kRowGap = 185;
// Measured against a visible height of 768: createResources scales it, so a visible height of 1536
// gives a band 100 high.
constexpr float kBandHeight = 50;

using S = DauTruong;

// clang-format off
const NodeRow<DauTruong> kBackRows[] = {
    {.slot = &S::backgroundSprite, .name = "backgroundSprite", .file = "bg_map.jpg",
     .at = {0, 0}},
    {.slot = &S::dimSprite, .name = "dimSprite", .file = "", .at = {0, 0}, .scale = {1.2f, 1.1f},
     .z = 50, .visible = false, .opacity = 150},
};

// The x scale of 0 gives the panel no width, so it stays unseen until that scale is raised,
// although the node itself is visible.
const NodeRow<DauTruong> kPanelRows[] = {
    {.slot = &S::menuPanelSprite, .name = "menuPanelSprite", .file = "bg_menu.png",
     .at = {0, -30}, .scale = {0, 1.06f}},
};

// Starts at ten times its size and fully transparent. Its z of 1500 is the highest written in
// these tables, which puts it over the detail panel and the notice menu as well.
const NodeRow<DauTruong> kStampRows[] = {
    {.slot = &S::starEffectSprite, .name = "starEffectSprite", .file = "img_starArena.png",
     .at = {-500, 0}, .scale = {10, 10}, .z = 1500, .opacity = 0},
};

// The menu's own row comes first because the button rows take their parent from its slot. The
// three difficulty buttons start transparent and disabled, so both opacity and the enabled state
// must change before a player can use them; the close button has neither setting.
const NodeRow<DauTruong> kMenuRows[] = {
    {.slot = &S::buttonMenu, .name = "buttonMenu", .file = "", .at = {0, 0}},
    {.slot = &S::normalButton, .name = "normalButton", .file = "bg_arenaMap1.png",
     .at = {0, 175}, .parent = &S::buttonMenu, .opacity = 0, .enabled = false,
     .onClick = &S::normalClick},
    {.slot = &S::extremeButton, .name = "extremeButton", .file = "bg_arenaMap2.png",
     .at = {0, -10}, .parent = &S::buttonMenu, .opacity = 0, .enabled = false,
     .onClick = &S::extremeClick},
    {.slot = &S::legendButton, .name = "legendButton", .file = "bg_arenaMap3.png",
     .at = {0, -195}, .parent = &S::buttonMenu, .opacity = 0, .enabled = false,
     .onClick = &S::legendClick},
    {.slot = &S::closeButton, .name = "closeButton", .file = "bt_close.png", .at = {615, 330},
     .scale = {0.7f, 0.7f}, .parent = &S::buttonMenu, .onClick = &S::closeClick},
};

// Every row starts hidden. The panel and the bar also have no width and no opacity, so making them
// visible is not enough to show them. The five star rows name one slot and run left to right, 45
// apart and centred on 0. The honor label is anchored at its right edge, x 65, so a longer number
// grows to the left, away from the icon at 85.
const NodeRow<DauTruong> kDetailRows[] = {
    {.slot = &S::detailDimSprite, .name = "detailDimSprite", .file = "", .at = {0, 0},
     .scale = {1.2f, 1.1f}, .z = kDetailZ, .visible = false, .opacity = 180},
    {.slot = &S::detailBoxSprite, .name = "detailBoxSprite", .file = "bg_boxItem.png",
     .at = {0, 10}, .scale = {0.61f, 0.5f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailPanelSprite, .name = "detailPanelSprite", .file = "bg_detailMap.png",
     .at = {0, 170}, .scale = {0, 1}, .z = kDetailZ, .visible = false, .opacity = 0},
    {.slot = &S::detailGoalLabel, .name = "detailGoalLabel", .file = kWhiteFont,
     .text = "Defeat 8 Enemies", .at = {0, 10}, .scale = {0.65f, 0.65f}, .z = kDetailZ,
     .visible = false},
    {.slot = &S::detailNameLabel, .name = "detailNameLabel", .file = kGreenFont, .at = {0, 245},
     .scale = {0.65f, 0.65f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailBarSprite, .name = "detailBarSprite", .file = "bg_info.png",
     .at = {0, -115}, .scale = {0, 0.83f}, .z = kDetailZ, .visible = false, .opacity = 0},
    {.slot = &S::detailInfoSprite, .name = "detailInfoSprite", .file = "bg_infoDetail.png",
     .at = {0, -135}, .scale = {0.85f, 1.34f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailEnemySprite, .name = "detailEnemySprite", .file = "icon_vanterels.png",
     .at = {0, 160}, .scale = {1.05f, 1.05f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprites, .name = "detailStarSprites", .file = kEmptyStar,
     .at = {-90, 70}, .scale = {1.2f, 1.2f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprites, .name = "detailStarSprites", .file = kEmptyStar,
     .at = {-45, 70}, .scale = {1.2f, 1.2f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprites, .name = "detailStarSprites", .file = kEmptyStar,
     .at = {0, 70}, .scale = {1.2f, 1.2f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprites, .name = "detailStarSprites", .file = kEmptyStar,
     .at = {45, 70}, .scale = {1.2f, 1.2f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprites, .name = "detailStarSprites", .file = kEmptyStar,
     .at = {90, 70}, .scale = {1.2f, 1.2f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailDropTitleLabel, .name = "detailDropTitleLabel", .file = kYellowFont,
     .text = "Item Drop", .at = {0, -40}, .scale = {0.7f, 0.65f}, .z = kDetailZ,
     .visible = false},
    {.slot = &S::detailDropSprite, .name = "detailDropSprite", .file = "WhiteGlove1Sao.png",
     .at = {0, -125}, .scale = {0.95f, 0.95f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailHonorLabel, .name = "detailHonorLabel", .file = kYellowFont,
     .at = {65, -200}, .scale = {0.55f, 0.55f}, .z = kDetailZ, .visible = false,
     .anchor = {1, 0.5f}},
    {.slot = &S::detailHonorSprite, .name = "detailHonorSprite", .file = "icon_honor.png",
     .at = {85, -200}, .scale = {0.55f, 0.55f}, .z = kDetailZ, .visible = false},
    // Behind the fight button, which stands in the notice's menu.
    {.slot = &S::fightPulseSprite, .name = "fightPulseSprite", .file = "bt_mapFight.png",
     .at = {0, -255}, .scale = {1.1f, 1}, .z = 900, .visible = false},
};

// The menu's row precedes the three buttons that name it as parent. The detail panel's close and
// fight buttons belong to this table, not to kDetailRows. The fight button's position and scale
// equal those of fightPulseSprite and must change together with them, or the pulse no longer lines
// up with the button.
const NodeRow<DauTruong> kNotifyRows[] = {
    {.slot = &S::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = 1100},
    notice_rows::panel<S>(&S::noticePanelSprite, "noticePanelSprite"),
    notice_rows::line<S>(&S::noticeTitleLabel, "noticeTitleLabel", "", {0, 50}),
    notice_rows::line<S>(&S::noticeTextLabel, "noticeTextLabel", "", {0, -20}),
    hiddenButton<S>(&S::okButton, "okButton", "bt_ok.png", {220, -108}, {0.9f, 0.85f},
                    &S::noticeMenu, &S::okMessClick),
    hiddenButton<S>(&S::closeDetailButton, "closeDetailButton", "bt_close.png", {130, 270},
                    {0.5f, 0.5f}, &S::noticeMenu, &S::closeDetailClick),
    hiddenButton<S>(&S::fightButton, "fightButton", "bt_mapFight.png", {0, -255}, {1.1f, 1},
                    &S::noticeMenu, &S::fightClick),
};
// clang-format on

// Row r's enemy icons: four small ones on the left, four larger ones on the right.
constexpr std::array<std::array<const char*, 2>, DauTruong::kRows> kRowIcons = {{
    {"icon_guard.png", "icon_vanterels.png"},
    {"icon_vanterels.png", "icon_semiboss.png"},
    {"icon_semiboss.png", "icon_boss.png"},
}};

// All fifteen stars (row by row, left to right), then the twenty-four icons row by row.
// Made once, for the first screen.
const std::vector<NodeRow<DauTruong>>& rowNodeRows() {
    // A function-local static is initialised on the first call only, and later calls return the
    // same vector, so the reference stays valid after the caller returns.
    static const std::vector<NodeRow<DauTruong>> table = [] {
        std::vector<NodeRow<DauTruong>> rows;
        // With five stars a row, star i of row r is entry r * 5 + i: star 2 of row 1 is entry 7,
        // at x -181 and y -60.
        for (int r = 0; r < S::kRows; ++r)
            for (int i = 0; i < S::kStars; ++i)
                rows.push_back({.slot = &S::arenaStarSprites,
                                .name = "arenaStarSprites",
                                .file = kEmptyStar,
                                .at = {-241.0f + 30 * i, 125 - kRowGap * r},
                                .z = 10,
                                .opacity = 0});
        // A second pass, not part of the star loop, so that all the stars stay ahead of all the
        // icons. Icon i of row r is entry 15 + r * 8 + i.
        for (int r = 0; r < S::kRows; ++r)
            for (int i = 0; i < S::kIcons; ++i) {
                const bool left = i < S::kIcons / 2;
                // Left icons stand at x -490, -380, -270 and -160, right ones at 35, 180, 325 and
                // 470. The 4 is half of kIcons written out, so it must follow a change of that
                // count. Icon 5 of row 1 lands at x 180, y 8.
                const eng::Vec2 at = left ? eng::Vec2(-490.0f + 110 * i, 208 - kRowGap * r)
                                          : eng::Vec2(35.0f + 145 * (i - 4), 193 - kRowGap * r);
                // Both scale and opacity start at zero, and both must be raised before an icon can
                // be seen.
                rows.push_back({.slot = &S::enemyIconSprites,
                                .name = "enemyIconSprites",
                                .file = kRowIcons[r][left ? 0 : 1],
                                .at = at,
                                .scale = {0, 0},
                                .z = 10,
                                .opacity = 0});
            }
        return rows;
    }();
    return table;
}

}  // namespace

// Builds everything except the buttons, the detail panel and the notice. The gems and honors
// members must hold their values before the call, since their labels are filled here from what
// they hold at that moment.
void DauTruong::createResources() {
    buildNodeRows<DauTruong>(*this, kBackRows);
    // The band is one star row high across the width.
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    // Made in code and not from a row table because its size depends on the visible size, known
    // only at run time.
    starBandSprite = eng::ColorSprite::create(
        {0, 0, 0}, {visible.width, visible.height * kBandHeight / 768}, 100);
    starBandSprite->setVisible(false);
    placeNode(starBandSprite, "starBandSprite", {0, 0}, {1.2f, 1}, this, 500);
    buildNodeRows<DauTruong>(*this, selection::ornamentRows<DauTruong>());
    buildNodeRows<DauTruong>(*this, selection::barRows<DauTruong>("ARENA LEAGUE", 0, 0));
    buildNodeRows<DauTruong>(*this, selection::currencyRows<DauTruong>());
    // Written straight to the label slots, so the rows that create both labels have to be built
    // first.
    gemsLabel->setString(eng::format("%d", gems));
    honorsLabel->setString(eng::format("%d", honors));
    buildNodeRows<DauTruong>(*this, kPanelRows);
    // These nodes name no parent, so they are not children of the menu panel: its zero width does
    // not squash them, and moving the panel does not move them.
    buildNodeRows<DauTruong>(*this, rowNodeRows());
    buildNodeRows<DauTruong>(*this, kStampRows);
}

void DauTruong::createMenu() {
    buildNodeRows<DauTruong>(*this, kMenuRows);
}

// No detail row names a parent, so this does not depend on createNotify having run. The panel's
// close and fight buttons exist only once createNotify has.
void DauTruong::createDetailMap() {
    buildNodeRows<DauTruong>(*this, kDetailRows);
}

void DauTruong::createNotify() {
    buildNodeRows<DauTruong>(*this, kNotifyRows);
}
