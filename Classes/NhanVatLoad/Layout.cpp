// The frame, the top bar, the two button groups with the close and tab buttons, and the order
// in which the parts build theirs.
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/NodeRows.h"
#include "engine/core/Format.h"

namespace {

// The currency labels hang by the middle of their left edge, so a longer number grows away from
// its icon instead of over it.
constexpr eng::Vec2 kLeft{0, 0.5f};

using S = NhanVatLoad;
// The shade and the board start in states that other steps finish. The shade's z of 999 puts it
// over both button groups (100 and 500) and just under the notice panel (1000), and it stays
// hidden until showNotify. The board starts with no width, transparent and off to the left at
// -480; startIntro widens it to 0.97, fades it in and brings it to 20.
const NodeRow<NhanVatLoad> kFrameRows[] = {
    {.slot = &S::background, .name = "background", .file = "bg_home.jpg", .at = {0, 0}},
    {.slot = &S::shade,
     .name = "shade",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 999,
     .visible = false,
     .opacity = 210},
    {.slot = &S::menuBoard,
     .name = "menuBoard",
     .file = "bg_menu.png",
     .at = {-480, -20},
     .scale = {0, 1.085f},
     .z = 1,
     .opacity = 0},
    {.slot = &S::titleBar,
     .name = "titleBar",
     .file = "bg_titletop.png",
     .at = {-500, 340},
     .scale = {1, 0.9f}},
    {.slot = &S::honorsBox,
     .name = "honorsBox",
     .file = "img_emptyBar.png",
     .at = {130, 340},
     .scale = {1.22f, 0.85f}},
    {.slot = &S::honorsIcon,
     .name = "honorsIcon",
     .file = "icon_honor.png",
     .at = {15, 337},
     .scale = {0.85f, 0.85f}},
    {.slot = &S::honorsLabel,
     .name = "honorsLabel",
     .file = kYellowFont,
     .at = {30, 340},
     .scale = {0.7f, 0.7f},
     .anchor = kLeft},
    {.slot = &S::gemsBox,
     .name = "gemsBox",
     .file = "img_emptyBar.png",
     .at = {430, 340},
     .scale = {1.22f, 0.85f}},
    {.slot = &S::gemsIcon,
     .name = "gemsIcon",
     .file = "icon_gem.png",
     .at = {310, 340},
     .scale = {0.85f, 0.85f}},
    {.slot = &S::gemsLabel,
     .name = "gemsLabel",
     .file = kGreenFont,
     .at = {330, 340},
     .scale = {0.7f, 0.7f},
     .anchor = kLeft},
};

// The main group under the upper one; the tabs wait hidden for the intro.
const NodeRow<NhanVatLoad> kMenuRows[] = {
    {.slot = &S::mainMenu, .name = "mainMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &S::upperMenu, .name = "upperMenu", .file = "", .at = {0, 0}, .z = 500},
    {.slot = &S::closeButton,
     .name = "closeButton",
     .file = "bt_close.png",
     .at = {620, 330},
     .scale = {0.7f, 0.7f},
     .parent = &S::mainMenu,
     .onClick = &S::closeClick},
    {.slot = &S::generalTab,
     .name = "generalTab",
     .file = "bt_general.png",
     .at = {-225, 265},
     .scale = {1, 1.1f},
     .parent = &S::mainMenu,
     .visible = false,
     .onClick = &S::generalClick},
    {.slot = &S::skillsTab,
     .name = "skillsTab",
     .file = "bt_skillsclick.png",
     .at = {-45, 265},
     .scale = {1, 1.1f},
     .parent = &S::mainMenu,
     .visible = false,
     .onClick = &S::skillSceneClick},
    {.slot = &S::expTab,
     .name = "expTab",
     .file = "bt_expsclick.png",
     .at = {135, 265},
     .scale = {1, 1.1f},
     .parent = &S::mainMenu,
     .visible = false,
     .onClick = &S::expSceneClick},
    {.slot = &S::inventoryTab,
     .name = "inventoryTab",
     .file = "bt_itemShop.png",
     .at = {315, 265},
     .scale = {1, 1.1f},
     .parent = &S::mainMenu,
     .visible = false,
     .onClick = &S::itemSceneClick},
};

}  // namespace

// Runs after the settings and tables are read, since the labels show the currencies at once and
// the hero and experience panels are built from the hero's record.
void NhanVatLoad::createResources() {
    buildNodeRows<NhanVatLoad>(*this, kFrameRows);
    // The label rows carry no text, so the first numbers are set here; later changes go through
    // setHonors and setGems.
    honorsLabel->setString(eng::format("%d", honors));
    gemsLabel->setString(eng::format("%d", gems));
    heroPanel.build(hero);
    equipment.build();
    experience.build(hero);
    skillPanel.build();
}

// The two groups stand first in kMenuRows because the close and tab buttons name mainMenu as their
// parent.
void NhanVatLoad::createMenu() {
    buildNodeRows<NhanVatLoad>(*this, kMenuRows);
    // Both group pointers are null until the rows above are built. The equipment and experience
    // panels therefore get them here, before buildButtons, and share the scene's groups instead of
    // having their own.
    equipment.mainMenu = experience.mainMenu = mainMenu;
    equipment.upperMenu = experience.upperMenu = upperMenu;
    equipment.buildButtons();
    experience.buildButtons();
}
