// The nodes the hero-selection screen builds once: the frame, the unlock panel, the detail
// panel, the carousel, the buttons and the notice; and switching the buttons on and off while
// the notice or the tutorial is up.
#include <string>
#include <vector>

#include "ChonNhanVat/ChonNhanVat.h"
#include "common/NodeRows.h"
#include "common/NoticeRows.h"
#include "common/SelectionParts.h"
#include "engine/core/Format.h"

namespace {

// For a label row the file is its bitmap font. In the detail panel the colours tell the columns
// apart: white for titles, yellow for the level and the values, green for the growth.
constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
constexpr const char* kWhiteFont = "fonts/UWhiteFont.fnt";
constexpr const char* kBlueFont = "fonts/UBlueFont.fnt";
// With the x anchor at 0 a text starts at the row's x and grows to the right, so the stat names,
// all at -117, share one left edge whatever their length.
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
// With the x anchor at 1 a text ends at the row's x and grows to the left. The honors price at 35
// therefore does not run into its icon at 60 when the number gets longer.
constexpr eng::Vec2 kMiddleRight{1, 0.5f};

using C = ChonNhanVat;

// The frame around the shared ornaments and currencies; what stands above dy 384 slides down
// into place at the entry.
const NodeRow<ChonNhanVat> kBackgroundRows[] = {
    {.slot = &C::backgroundSprite,
     .name = "backgroundSprite",
     .file = "bg_map.jpg",
     .at = {0, 0},
     .scale = {1, 1.06f}},
};
// These are starting states for startEntry. It moves nameBarSprite from 565 to 265 and
// heroNameLabel from 632 to 332, 300 down each, so the name keeps its distance from the bar on the
// way. menuPanelSprite starts with an x scale of 0 and is opened to 1.05. nameBarGlowSprite
// already stands at its final place with opacity 0, because endEntry only makes it visible and
// starts its pulse.
const NodeRow<ChonNhanVat> kFrameRows[] = {
    {.slot = &C::nameBarGlowSprite,
     .name = "nameBarGlowSprite",
     .file = "bg_bartop.png",
     .at = {0, 260},
     .scale = {1, 1.05f},
     .z = 1000,
     .opacity = 0},
    {.slot = &C::nameBarSprite,
     .name = "nameBarSprite",
     .file = "bg_bartop.png",
     .at = {0, 565},
     .scale = {1, 1.05f},
     .z = 1000,
     .opacity = 0},
    {.slot = &C::menuPanelSprite,
     .name = "menuPanelSprite",
     .file = "bg_menu.png",
     .at = {0, -10},
     .scale = {0, 1.1f},
     .z = 1,
     .opacity = 0},
    {.slot = &C::bottomBarSprite,
     .name = "bottomBarSprite",
     .file = "bg_barbot.png",
     .at = {0, -290},
     .opacity = 0},
    {.slot = &C::heroNameLabel,
     .name = "heroNameLabel",
     .file = kBlueFont,
     .at = {0, 632},
     .scale = {0.85f, 0.85f},
     .z = 1100,
     .visible = false,
     .opacity = 0},
    {.slot = &C::slotSelectSprite,
     .name = "slotSelectSprite",
     .file = "img_itemselect.png",
     .at = {0, 0},
     .scale = {1.25f, 1.25f},
     .z = 50,
     .visible = false},
    {.slot = &C::fightGlowSprite,
     .name = "fightGlowSprite",
     .file = "bt_mapFight.png",
     .at = {0, -15},
     .scale = {0.77f, 0.73f},
     .z = 150,
     .visible = false},
};

// The unlock panel's level lines, prices and icons; the honors row sits on the honors button,
// the gems row on the gems button.
const NodeRow<ChonNhanVat> kUnlockRows[] = {
    {.slot = &C::honorUnlockLevelLabel,
     .name = "honorUnlockLevelLabel",
     .file = kWhiteFont,
     .text = "Unlock With Lv.1",
     .at = {0, 25},
     .scale = {0.6f, 0.6f},
     .z = 150,
     .visible = false},
    {.slot = &C::honorPriceLabel,
     .name = "honorPriceLabel",
     .file = kYellowFont,
     .text = "1000",
     .at = {35, -22},
     .scale = {0.7f, 0.75f},
     .z = 150,
     .visible = false,
     .anchor = kMiddleRight},
    {.slot = &C::honorPriceIconSprite,
     .name = "honorPriceIconSprite",
     .file = "icon_honor.png",
     .at = {60, -22},
     .scale = {0.75f, 0.75f},
     .z = 150,
     .visible = false},
    {.slot = &C::gemUnlockLevelLabel,
     .name = "gemUnlockLevelLabel",
     .file = kWhiteFont,
     .text = "Unlock With Lv.1",
     .at = {0, 167},
     .scale = {0.6f, 0.6f},
     .z = 150,
     .visible = false},
    {.slot = &C::gemPriceLabel,
     .name = "gemPriceLabel",
     .file = kGreenFont,
     .text = "1000",
     .at = {40, 120},
     .scale = {0.75f, 0.75f},
     .z = 150,
     .visible = false,
     .anchor = kMiddleRight},
    {.slot = &C::gemPriceIconSprite,
     .name = "gemPriceIconSprite",
     .file = "icon_gem.png",
     .at = {65, 120},
     .scale = {0.78f, 0.78f},
     .z = 150,
     .visible = false},
};

// The centre's glow and strip, then the stars and the detail panel.
const NodeRow<ChonNhanVat> kCentreRows[] = {
    {.slot = &C::infoStripSprite,
     .name = "infoStripSprite",
     .file = "bg_botmenubt.png",
     .at = {0, -188},
     .scale = {0.95f, 0.32f},
     .z = 5,
     .visible = false,
     .opacity = 180},
    {.slot = &C::heroEffectSprite,
     .name = "heroEffectSprite",
     .file = "bg_effectLight.png",
     .at = {0, 100},
     .scale = {0.75f, 0.75f},
     .z = 5,
     .visible = false,
     .opacity = 200},
};
// Each row starts hidden, and endEntry shows these nodes through its own list, kRevealed, so a row
// added here has to be added there too. The backgrounds lie at z 10 and the labels at z 20, which
// keeps the text on top. levelLabel has no text here; createResources sets it.
const NodeRow<ChonNhanVat> kPanelRows[] = {
    {.slot = &C::infoPanelSprite,
     .name = "infoPanelSprite",
     .file = "bg_info.png",
     .at = {0, -205},
     .scale = {1, 0.87f},
     .z = 10,
     .visible = false},
    {.slot = &C::levelShadowSprite,
     .name = "levelShadowSprite",
     .file = "bg_shadowTitle.png",
     .at = {0, -130},
     .scale = {0.85f, 1.1f},
     .z = 10,
     .visible = false},
    {.slot = &C::statShadowSprite,
     .name = "statShadowSprite",
     .file = "bg_shadowDetail.png",
     .at = {0, -228},
     .scale = {0.85f, 1.13f},
     .z = 10,
     .visible = false},
    {.slot = &C::levelLabel,
     .name = "levelLabel",
     .file = kYellowFont,
     .at = {-117, -130},
     .scale = {0.75f, 0.75f},
     .z = 20,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &C::growTitleLabel,
     .name = "growTitleLabel",
     .file = kWhiteFont,
     .text = "Grow",
     .at = {120, -130},
     .scale = {0.5f, 0.6f},
     .z = 20,
     .visible = false,
     .anchor = kMiddleRight},
};
// Indexed by the same r that gives each line its height, so this order is the order on the screen
// from top to bottom. Raising kStatRows without adding a name would leave a null text at the end.
constexpr const char* kStatNames[ChonNhanVat::kStatRows] = {"ATK", "DEF", "HP", "KI", "CRIT"};
// Line r stands at kStatTop - r * kStatStep: ATK at -175, DEF at -202, HP at -229, KI at -256 and
// CRIT at -283. The middle line thus falls almost on statShadowSprite, which stands at -228.
constexpr float kStatTop = -175;
constexpr float kStatStep = 27;

// The two button containers, then every image button of the screen; the select, remove and
// unlock buttons share one spot, the fight button stands just above it.
const NodeRow<ChonNhanVat> kMenuRows[] = {
    {.slot = &C::mainMenu, .name = "mainMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &C::notifyMenu, .name = "notifyMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &C::closeButton,
     .name = "closeButton",
     .file = "bt_close.png",
     .at = {615, 330},
     .scale = {0.7f, 0.7f},
     .parent = &C::mainMenu,
     .onClick = &C::closeClick},
    {.slot = &C::removeButton,
     .name = "removeButton",
     .file = "bt_remove.png",
     .at = {0, -22},
     .scale = {1.65f, 1.55f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::removeClick},
    {.slot = &C::slotRemoveButton,
     .name = "slotRemoveButton",
     .file = "bt_remove.png",
     .at = {0, 0},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::removeClick},
    {.slot = &C::fightButton,
     .name = "fightButton",
     .file = "bt_mapFight.png",
     .at = {0, -15},
     .scale = {0.77f, 0.73f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::fightClick},
    {.slot = &C::selectButton,
     .name = "selectButton",
     .file = "bt_select.png",
     .at = {0, -22},
     .scale = {1.65f, 1.55f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::selectClick},
    {.slot = &C::unlockButton,
     .name = "unlockButton",
     .file = "bt_unlock.png",
     .at = {0, -22},
     .scale = {1.65f, 1.55f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::unlockClick},
    {.slot = &C::unlockHonorButton,
     .name = "unlockHonorButton",
     .file = "bt_blank.png",
     .at = {0, -22},
     .scale = {1.65f, 1.55f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::unlockHonorClick},
    {.slot = &C::unlockGemButton,
     .name = "unlockGemButton",
     .file = "bt_blank.png",
     .at = {0, 120},
     .scale = {1.75f, 1.65f},
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::unlockGemClick},
    {.slot = &C::backButton,
     .name = "backButton",
     .file = "arrow_left.png",
     .at = {-610, 10},
     .scale = {1.5f, 2},
     .parent = &C::mainMenu,
     .opacity = 0,
     .onClick = &C::backClick},
    {.slot = &C::nextButton,
     .name = "nextButton",
     .file = "arrow_right.png",
     .at = {610, 10},
     .scale = {1.5f, 2},
     .parent = &C::mainMenu,
     .opacity = 0,
     .onClick = &C::nextClick},
};
// The arrows' one test, made when they are built: an arrow is left out for the hero named here.
constexpr const char* kFirstHeroName = "Zivir";
constexpr const char* kLastHeroName = "Gozeto";

// The notice: shade, panel, its texts (replaced before each opening) and its two buttons.
const NodeRow<ChonNhanVat> kNotifyRows[] = {
    notice_rows::shade<C>(&C::notifyShadeSprite, "notifyShadeSprite"),
    notice_rows::panel<C>(&C::notifyPanelSprite, "notifyPanelSprite"),
    notice_rows::warningIcon<C>(&C::notifyIconSprite, "notifyIconSprite"),
    notice_rows::line<C>(&C::notifyTitleLabel, "notifyTitleLabel", "Not Enough Honors !!!",
                         {0, 60}),
    notice_rows::line<C>(&C::notifyTextLabel, "notifyTextLabel", "Do You Want Buy More Honors !",
                         {0, -10}),
    hiddenButton<C>(&C::okButton, "okButton", "bt_ok.png", {90, -120}, {0.85f, 0.85f},
                    &C::notifyMenu, &C::okMessClick),
    hiddenButton<C>(&C::cancelButton, "cancelButton", "bt_cancel.png", {230, -120}, {0.85f, 0.85f},
                    &C::notifyMenu, &C::cancelMessClick),
};

// A hidden button is passed over and keeps the state it last had. Buttons that share a spot, such
// as select, remove and unlock, are therefore switched only while they are the one on show.
void setOn(eng::MenuItemImage* button, bool on) {
    if (button->isVisible()) button->setEnabled(on);
}

}  // namespace

// Needs the settings, the tables and the sorted roster, because the texts set at the end come from
// gems, honors and currentHero; init calls it after all three. A member can be used only once the
// group that names it as its slot has been built, so the texts follow the last group.
void ChonNhanVat::createResources() {
    buildNodeRows<ChonNhanVat>(*this, kBackgroundRows);
    buildNodeRows<ChonNhanVat>(*this, selection::ornamentRows<ChonNhanVat>());
    buildNodeRows<ChonNhanVat>(*this, selection::currencyRows<ChonNhanVat>());
    buildNodeRows<ChonNhanVat>(*this, kFrameRows);
    buildNodeRows<ChonNhanVat>(*this, kUnlockRows);
    buildNodeRows<ChonNhanVat>(*this, kCentreRows);
    std::vector<NodeRow<ChonNhanVat>> rows;
    // The stars differ only in x, which grows by kStarStep from kStarLeft, so their rows are
    // computed instead of listed. They all name the same slot, heroStarSprites, and stay hidden
    // until the entry has ended and endEntry calls showHeroStar.
    for (int k = 0; k < kStars; ++k)
        rows.push_back({.slot = &C::heroStarSprites,
                        .name = "heroStarSprites",
                        .file = "img_starArena.png",
                        .at = {kStarLeft + kStarStep * static_cast<float>(k), -80},
                        .scale = {1.25f, 1.25f},
                        .z = 50,
                        .visible = false});
    buildNodeRows<ChonNhanVat>(*this, rows);
    buildNodeRows<ChonNhanVat>(*this, kPanelRows);
    // The vector is used again for the stat lines; without this the star rows still in it would be
    // built a second time.
    rows.clear();
    // Each turn adds one line of the panel: name, value and growth at the same height. Their three
    // slots are lists of labels, which endEntry walks to make every label visible.
    for (int r = 0; r < kStatRows; ++r) {
        const float y = kStatTop - kStatStep * static_cast<float>(r);
        rows.push_back({.slot = &C::statNameLabel,
                        .name = "statNameLabel",
                        .file = kWhiteFont,
                        .text = kStatNames[r],
                        .at = {-117, y},
                        .scale = {0.5f, 0.55f},
                        .z = 20,
                        .visible = false,
                        .anchor = kMiddleLeft});
        // The value starts 62 to the right of the name's left edge, at -55 against -117. The row
        // carries no text, as the number depends on the hero.
        rows.push_back({.slot = &C::statValueLabel,
                        .name = "statValueLabel",
                        .file = kYellowFont,
                        .at = {-55, y},
                        .scale = {0.46f, 0.55f},
                        .z = 20,
                        .visible = false,
                        .anchor = kMiddleLeft});
        // Anchored on its right edge, so growths of different lengths end in one column at 115,
        // just inside the right edge of the "Grow" title at 120.
        rows.push_back({.slot = &C::statGrowLabel,
                        .name = "statGrowLabel",
                        .file = kGreenFont,
                        .at = {115, y},
                        .scale = {0.46f, 0.55f},
                        .z = 20,
                        .visible = false,
                        .anchor = kMiddleRight});
    }
    buildNodeRows<ChonNhanVat>(*this, rows);
    // gemsLabel and honorsLabel come from the shared currency rows built above, not from a table
    // of this file.
    gemsLabel->setString(eng::format("%d", gems));
    honorsLabel->setString(eng::format("%d", honors));
    // currentHero is the copy that roster.sort made. When no shown hero had the wanted name, it
    // still holds its defaults, and the labels show those.
    heroNameLabel->setString(roster.currentHero.HeroName);
    levelLabel->setString(eng::format("Level %d", roster.currentHero.HeroLv));
    showStats(roster.currentHero);
    // The carousel gets its heroes later, when endEntry calls changeListHero; carouselReady is set
    // only then.
    carousel = HeroCarousel::create();
    addChild(carousel, HeroCarousel::kZ);
}

void ChonNhanVat::createMenu() {
    // The two menus are the first rows of the table because the buttons after them name mainMenu
    // as their parent, which has to exist by then.
    buildNodeRows<ChonNhanVat>(*this, kMenuRows);
    // lastHeroName is the saved hero or, in the team mode, the name in a filled first slot, as
    // readTables left it. "Zivir" loses the back arrow and "Gozeto" the next arrow; with another
    // name both stay.
    for (auto [arrow, hero] : {std::pair{backButton, kFirstHeroName}, {nextButton, kLastHeroName}})
        if (lastHeroName == hero) {
            // Hiding matters as much as disabling: enableBt(true) at the end of the entry would
            // switch a visible arrow on again, but passes over a hidden one.
            arrow->setVisible(false);
            arrow->setEnabled(false);
        }
}

void ChonNhanVat::createNotify() {
    // okButton and cancelButton have notifyMenu as their parent, so createMenu must have run
    // before. That menu's z of 1100 keeps both buttons above the shade, which showNotify raises to
    // 1000.
    buildNodeRows<ChonNhanVat>(*this, kNotifyRows);
}

// Only the enabled state changes, and only of buttons on show; the close button always.
void ChonNhanVat::enableBt(bool on) {
    // Set without the visibility test, so that while a notice is open the screen cannot be left
    // from underneath it.
    closeButton->setEnabled(on);
    setOn(selectButton, on);
    // In the one-hero modes slots() is 0, and the team's buttons are left as they are.
    if (team.slots() > 0) {
        for (eng::MenuItemImage* button : {removeButton, fightButton, slotRemoveButton})
            setOn(button, on);
        enableSlotButtons(on);
    }
    for (eng::MenuItemImage* button :
         {unlockButton, backButton, nextButton, unlockHonorButton, unlockGemButton})
        setOn(button, on);
}
