// The free-mode chapter screen's nodes, built once: backgrounds, the title bar, the 46 map
// nodes (placed later by each chapter's layout step), the two menus and their buttons, the map
// detail panel and the notice. Showing, moving and filling them belongs to the other sources.
#include <vector>

#include "DauThuong/DauThuong.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"

namespace {

constexpr const char* kBlueFont = "fonts/UBlueFont.fnt";
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kPinkFont = "fonts/UPinkFont.fnt";
// Puts a label's right edge on its .at, so a longer number grows to the left and its end stays
// where it was. "50" and "1000" in detailHonorLabel both end at x = -50, just left of the icon
// centred at -30.
constexpr eng::Vec2 kRightMiddle{1, 0.5f};
// Over the shade and the top bar (200) and the chapter title (210), yet under buttonMenu (1100),
// so that the panel's fight and close buttons stay on top of it.
constexpr int kDetailZ = 300;

using S = DauThuong;

// clang-format off
const NodeRow<DauThuong> kBackRows[] = {
    {.slot = &S::homeBgSprite, .name = "homeBgSprite", .file = "bg_home.jpg", .at = {0, 0}},
    {.slot = &S::chapterBgBar, .name = "chapterBgBar", .file = "img_nen1.jpg", .at = {0, 10},
     .scale = {1, 0.97f}},
    {.slot = &S::dimSprite, .name = "dimSprite", .file = "", .at = {0, 0}, .scale = {1.2f, 1.1f},
     .z = 200, .visible = false, .opacity = 120},
    {.slot = &S::topBarSprite, .name = "topBarSprite", .file = "bg_bartop.png", .at = {0, 565},
     .scale = {1, 1.05f}, .z = 200, .opacity = 0},
    {.slot = &S::chapterTitleLabel, .name = "chapterTitleLabel", .file = kBlueFont,
     .at = {0, 630}, .scale = {0.75f, 0.75f}, .z = 210},
};

// Kept apart from kBackRows so that createResources can build it after the map nodes. The position
// here is a placeholder: setPostionSelect puts the marker over an add dot before checkSelectMapAdd
// shows it.
const NodeRow<DauThuong> kMarkerRows[] = {
    {.slot = &S::addSelectSprite, .name = "addSelectSprite", .file = "img_selectAdd.png",
     .at = {0, 0}, .scale = {0.9f, 0.9f}, .z = 100, .visible = false},
};

// The menus come before the buttons because a row names its parent by slot, and that slot has to
// be filled by then. The arrows start hidden: enableTap shows them once paging is allowed, and
// showMaps(false) hides them again. The two panel buttons start hidden as well, until a map's
// details are opened.
const NodeRow<DauThuong> kMenuRows[] = {
    {.slot = &S::mapMenu, .name = "mapMenu", .file = "", .at = {0, 0}},
    {.slot = &S::buttonMenu, .name = "buttonMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &S::closeButton, .name = "closeButton", .file = "bt_close.png", .at = {615, 330},
     .scale = {0.7f, 0.7f}, .parent = &S::buttonMenu, .onClick = &S::closeClick},
    {.slot = &S::closeDetailButton, .name = "closeDetailButton", .file = "bt_close.png",
     .at = {130, 230}, .scale = {0.5f, 0.5f}, .parent = &S::buttonMenu, .visible = false,
     .onClick = &S::closeDetailClick},
    {.slot = &S::fightButton, .name = "fightButton", .file = "bt_mapFight.png", .at = {0, -242},
     .scale = {1, 0.95f}, .parent = &S::buttonMenu, .visible = false, .onClick = &S::fightClick},
    {.slot = &S::backChapterButton, .name = "backChapterButton", .file = "arrow_left.png",
     .at = {-270, 330}, .scale = {1.5f, 2}, .parent = &S::buttonMenu, .visible = false,
     .onClick = &S::backChapterClick},
    {.slot = &S::nextChapterButton, .name = "nextChapterButton", .file = "arrow_right.png",
     .at = {270, 330}, .scale = {1.5f, 2}, .parent = &S::buttonMenu, .visible = false,
     .onClick = &S::nextChapterClick},
};

// The whole panel starts hidden, with its frame and bar also at width 0 and opacity 0. The
// picture, name, stars, drop, honor and EXP values are placeholders that changeDetailMap replaces
// before it shows the panel; "Item Drop" and "EXP" are fixed captions. A new node that should
// appear with the contents must also go into the list in showDetailMaps.
const NodeRow<DauThuong> kDetailRows[] = {
    {.slot = &S::detailPanelSprite, .name = "detailPanelSprite", .file = "bg_detailMap.png",
     .at = {0, 130}, .scale = {0, 1}, .z = kDetailZ, .visible = false, .opacity = 0},
    {.slot = &S::detailBarSprite, .name = "detailBarSprite", .file = "bg_info.png",
     .at = {0, -105}, .scale = {0, 0.83f}, .z = kDetailZ, .visible = false, .opacity = 0},
    {.slot = &S::detailInfoSprite, .name = "detailInfoSprite", .file = "bg_infoDetail.png",
     .at = {0, -120}, .scale = {0.85f, 1.34f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailPlateSprite, .name = "detailPlateSprite", .file = "img_icon.png",
     .at = {0, 116}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailPictureSprite, .name = "detailPictureSprite", .file = "img_iconLock.png",
     .at = {0, 116}, .scale = {1.05f, 1.05f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailNameLabel, .name = "detailNameLabel", .file = kWhiteFont, .at = {0, 205},
     .scale = {0.7f, 0.65f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailStarSprite, .name = "detailStarSprite", .file = "img_0star.png",
     .at = {0, 40}, .scale = {1.5f, 1.5f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailDropSprite, .name = "detailDropSprite", .file = "WhiteGlove1Sao.png",
     .at = {0, -105}, .scale = {0.95f, 0.95f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailDropTitleLabel, .name = "detailDropTitleLabel", .file = kYellowFont,
     .text = "Item Drop", .at = {0, -25}, .scale = {0.7f, 0.65f}, .z = kDetailZ,
     .visible = false},
    {.slot = &S::detailHonorLabel, .name = "detailHonorLabel", .file = kYellowFont, .text = "50",
     .at = {-50, -180}, .scale = {0.55f, 0.55f}, .z = kDetailZ, .visible = false,
     .anchor = kRightMiddle},
    {.slot = &S::detailHonorSprite, .name = "detailHonorSprite", .file = "icon_honor.png",
     .at = {-30, -180}, .scale = {0.55f, 0.55f}, .z = kDetailZ, .visible = false},
    {.slot = &S::detailExpLabel, .name = "detailExpLabel", .file = kPinkFont, .text = "100",
     .at = {75, -180}, .scale = {0.55f, 0.55f}, .z = kDetailZ, .visible = false,
     .anchor = kRightMiddle},
    {.slot = &S::detailExpTitleLabel, .name = "detailExpTitleLabel", .file = kPinkFont,
     .text = "EXP", .at = {120, -180}, .scale = {0.45f, 0.5f}, .z = kDetailZ, .visible = false,
     .anchor = kRightMiddle},
    // Over the fight button and its menu.
    {.slot = &S::fightPulseSprite, .name = "fightPulseSprite", .file = "bt_mapFight.png",
     .at = {0, -242}, .scale = {1, 0.95f}, .z = 1300, .visible = false},
};

// The two texts are starting values: mapClick sets its own title and text before it opens the
// notice. The OK button hangs on buttonMenu rather than on the notice panel, so kMenuRows must
// have been built first.
const NodeRow<DauThuong> kNotifyRows[] = {
    notice_rows::panel<S>(&S::noticePanelSprite, "noticePanelSprite"),
    notice_rows::line<S>(&S::noticeTitleLabel, "noticeTitleLabel", "Not Enough Honors !!!",
                         {0, 60}),
    notice_rows::line<S>(&S::noticeTextLabel, "noticeTextLabel", "Do You Want Buy More Honors !",
                         {0, -10}),
    hiddenButton<S>(&S::okButton, "okButton", "bt_ok.png", {220, -108}, {1, 0.9f}, &S::buttonMenu,
                    &S::okMessClick),
};
// clang-format on

// The map nodes start at scale 0 wherever they are: each chapter's layout step places them.
std::vector<NodeRow<DauThuong>> listRows(std::vector<eng::Sprite*> DauThuong::*list,
                                         const char* name, const char* file, int count, int z) {
    // The rows all name the same slot, a vector, so the sprite for main map k is found at index k
    // of it. Stars and pictures are later looked up by that index alone, which makes the count and
    // the order matter.
    std::vector<NodeRow<DauThuong>> rows;
    for (int k = 0; k < count; ++k)
        rows.push_back(
            {.slot = list, .name = name, .file = file, .at = {0, 0}, .scale = {0, 0}, .z = z});
    return rows;
}

// The order of the handlers fixes which dot answers for which map, and it must agree with dotAt.
// For example map3Click is third in its list, so its dot has index 2; it calls mapClick(4), and
// dotAt(4) returns mapDotButtons[4 / 2], the same dot.
std::vector<NodeRow<DauThuong>> dotRows(std::vector<eng::MenuItemImage*> DauThuong::*list,
                                        const char* name, const char* file,
                                        const std::vector<void (DauThuong::*)()>& handlers) {
    std::vector<NodeRow<DauThuong>> rows;
    for (void (DauThuong::*handler)() : handlers)
        rows.push_back({.slot = list,
                        .name = name,
                        .file = file,
                        .at = {0, 0},
                        .scale = {0, 0},
                        .parent = &S::mapMenu,
                        .enabled = true,
                        .onClick = handler});
    return rows;
}

// Plates, pictures, main stars and add stars, in that order. Made once, for the first screen.
const std::vector<NodeRow<DauThuong>>& mapNodeRows() {
    // The rows hold pointers to members, not to a screen's nodes, so one table can serve each
    // DauThuong object created later.
    static const std::vector<NodeRow<DauThuong>> table = [] {
        std::vector<NodeRow<DauThuong>> rows;
        // With 8 main and 7 add maps this gives 8 + 8 + 8 + 7 = 31 rows; the 15 dots come from
        // dotButtonRows. Stars sit at z 50, below the plates and pictures at 100. Add maps get a
        // star but no plate or picture, which is why changeDataMap sets pictures for even
        // positions alone.
        for (const auto& part : {
                 listRows(&S::mapPlateSprites, "mapPlateSprites", "img_icon.png", S::kMainMaps,
                          100),
                 listRows(&S::mapPictureSprites, "mapPictureSprites", "img_iconLock.png",
                          S::kMainMaps, 100),
                 listRows(&S::mapStarSprites, "mapStarSprites", "img_0star.png", S::kMainMaps, 50),
                 listRows(&S::addStarSprites, "addStarSprites", "img_0star.png", S::kAddMaps, 50),
             })
            rows.insert(rows.end(), part.begin(), part.end());
        return rows;
    }();
    return table;
}

// Main and add dots go into separate vectors although their positions alternate on the map: main
// maps take 0, 2, ... 14 and add maps 1, 3, ... 13. A handler missing or swapped here would make a
// tap open another map than the one drawn.
const std::vector<NodeRow<DauThuong>>& dotButtonRows() {
    static const std::vector<NodeRow<DauThuong>> table = [] {
        std::vector<NodeRow<DauThuong>> rows =
            dotRows(&S::mapDotButtons, "mapDotButtons", "img_dot.png",
                    {&S::map1Click, &S::map2Click, &S::map3Click, &S::map4Click, &S::map5Click,
                     &S::map6Click, &S::map7Click, &S::map8Click});
        const std::vector<NodeRow<DauThuong>> adds =
            dotRows(&S::addDotButtons, "addDotButtons", "img_adddot.png",
                    {&S::map1AddClick, &S::map2AddClick, &S::map3AddClick, &S::map4AddClick,
                     &S::map5AddClick, &S::map6AddClick, &S::map7AddClick});
        rows.insert(rows.end(), adds.begin(), adds.end());
        return rows;
    }();
    return table;
}

}  // namespace

// chapterName must be set before this runs, since the title row has no text of its own. The bar
// and the title are built at the raised places, y 565 and 630, that showMaps(false) also sends
// them to, so the first reveal slides them down like a later one.
void DauThuong::createResources() {
    buildNodeRows<DauThuong>(*this, kBackRows);
    chapterTitleLabel->setString(chapterName);
    buildNodeRows<DauThuong>(*this, mapNodeRows());
    buildNodeRows<DauThuong>(*this, kMarkerRows);
}

// mapMenu comes from the first table and is the parent of the dots in the second, so the two calls
// can't change places.
void DauThuong::createMenu() {
    buildNodeRows<DauThuong>(*this, kMenuRows);
    buildNodeRows<DauThuong>(*this, dotButtonRows());
}

void DauThuong::createDetailMap() {
    buildNodeRows<DauThuong>(*this, kDetailRows);
}

// Must run after createMenu, because okButton is added to buttonMenu.
void DauThuong::createNotify() {
    buildNodeRows<DauThuong>(*this, kNotifyRows);
}
