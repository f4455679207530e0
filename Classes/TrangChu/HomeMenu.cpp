// The main menu and the mode panel: their nodes, the timed steps that bring each face in, and
// enableBt. The buttons' handlers are in MenuHandlers.cpp.
#include "TrangChu/HomeMenu.h"

#include <initializer_list>
#include <utility>

#include "TrangChu/TrangChu.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

namespace {
constexpr double kFadeTime = 0.3;
// Equal to the fade time, so each step of the main menu starts just as the fades of the step
// before it end.
constexpr double kStepGap = 0.3;
// The face steps run on the menu board under this tag, so that a switch of face stops the
// steps of the other face that are still to come.
constexpr int kFaceStepsTag = 5103;

using M = HomeMenu;
// Pieces that slide in start far out at the sides, near x = ±1080, while the two glows start at
// the resting places of their icons because they only pulse. The board starts at zero width, so
// its first scaling opens it sideways. The sale tags and the notify icon are hidden by opacity
// alone, which is why later steps fade them without calling setVisible.
const NodeRow<HomeMenu> kDecorationRows[] = {
    {.slot = &M::menuBand,
     .name = "menuBand",
     .file = "bg_bartop.png",
     .at = {0, 260},
     .scale = {1, 1.05f},
     .z = 1000,
     .opacity = 0},
    {.slot = &M::menuBackdrop,
     .name = "menuBackdrop",
     .file = "bg_menu.png",
     .at = {0, 10},
     .scale = {0, 0.95f},
     .z = 1,
     .opacity = 0},
    {.slot = &M::rewardIcon,
     .name = "rewardIcon",
     .file = "img_reward.png",
     .at = {-1045, 235},
     .scale = {0.9f, 0.9f},
     .z = 200,
     .visible = false,
     .opacity = 0},
    {.slot = &M::facebookIcon,
     .name = "facebookIcon",
     .file = "img_facebook.png",
     .at = {-1080, 30},
     .z = 200,
     .visible = false,
     .opacity = 0},
    {.slot = &M::volumeIcon,
     .name = "volumeIcon",
     .file = "img_volume.png",
     .at = {-1065, -145},
     .z = 200,
     .visible = false,
     .opacity = 0},
    {.slot = &M::youtubeIcon,
     .name = "youtubeIcon",
     .file = "img_youtube.png",
     .at = {1090, 200},
     .z = 200,
     .visible = false,
     .opacity = 0},
    {.slot = &M::rewardGlow,
     .name = "rewardGlow",
     .file = "img_reward.png",
     .at = {-535, 235},
     .scale = {0.9f, 0.9f},
     .z = 210,
     .visible = false,
     .opacity = 0},
    {.slot = &M::youtubeGlow,
     .name = "youtubeGlow",
     .file = "img_youtube.png",
     .at = {580, 200},
     .z = 210,
     .visible = false,
     .opacity = 0},
    {.slot = &M::guideTipsLabel,
     .name = "guideTipsLabel",
     .file = "fonts/UComboFont.fnt",
     .text = "Guide Tips",
     .at = {-1080, -20},
     .scale = {0.68f, 0.7f},
     .z = 210,
     .visible = false,
     .opacity = 0},
    {.slot = &M::saleTag1,
     .name = "saleTag1",
     .file = "iconSaleTag.png",
     .at = {590, -220},
     .scale = {0.75f, 0.65f},
     .z = 210,
     .opacity = 0},
    {.slot = &M::saleTag2,
     .name = "saleTag2",
     .file = "iconSaleTag.png",
     .at = {590, -220},
     .scale = {0.75f, 0.65f},
     .z = 210,
     .opacity = 0},
    {.slot = &M::shopNotifyIcon,
     .name = "shopNotifyIcon",
     .file = "iconNotify.png",
     .at = {495, -275},
     .z = 210,
     .opacity = 0},
};

// A button of the main menu's table: transparent, hidden and disabled until a face shows it.
constexpr NodeRow<HomeMenu> button(eng::MenuItemImage* HomeMenu::*slot, const char* name,
                                   const char* file, eng::Vec2 at, eng::Vec2 scale,
                                   void (HomeMenu::*onClick)()) {
    // The parent is a pointer to the member, not a node, so mainMenu must already be built when a
    // row made here is built.
    return {.slot = slot,
            .name = name,
            .file = file,
            .at = at,
            .scale = scale,
            .parent = &M::mainMenu,
            .visible = false,
            .opacity = 0,
            .onClick = onClick};
}

// The main menu's buttons, the notice's and the popups' containers, at the scene origin.
const NodeRow<HomeMenu> kMenuRows[] = {
    {.slot = &M::mainMenu, .name = "mainMenu", .file = "", .at = {0, 0}, .z = 100},
    {.slot = &M::noticeMenu, .name = "noticeMenu", .file = "", .at = {0, 0}, .z = 1100},
    {.slot = &M::popupMenu, .name = "popupMenu", .file = "", .at = {0, 0}, .z = 2000},
};

// Both faces share this one menu and their places overlap: mapButton stands at (0, -5) and
// storyButton at (0, 25). A face must therefore hide and disable the other's buttons before its
// own come in. The four side buttons start out at x = ±1080 and slide to ±580.
const NodeRow<HomeMenu> kButtonRows[] = {
    button(&M::mapButton, "mapButton", "bt_map.png", {0, -5}, {0.95f, 0.97f}, &M::mapClick),
    button(&M::bossButton, "bossButton", "bt_boss.png", {-325, -5}, {0.95f, 0.95f}, &M::bossClick),
    button(&M::inventoryButton, "inventoryButton", "bt_inventory.png", {325, 115}, {0.95f, 0.95f},
           &M::inventoryClick),
    button(&M::characterButton, "characterButton", "bt_character.png", {330, -95}, {0.95f, 0.95f},
           &M::NhanVatClick),
    button(&M::shopButton, "shopButton", "bt_shop.png", {560, -220}, {1, 1}, &M::shopClick),
    button(&M::rewardButton, "rewardButton", "bt_button.png", {-1080, 200}, {1, 1},
           &M::rewardClick),
    button(&M::highscoreButton, "highscoreButton", "bt_button.png", {-1080, 20}, {1, 1},
           &M::highscoreClick),
    button(&M::volumeButton, "volumeButton", "bt_button.png", {-1080, -160}, {1, 1},
           &M::volumeClick),
    button(&M::youtubeButton, "youtubeButton", "bt_button.png", {1080, 200}, {1, 1},
           &M::youtubeClick),
    button(&M::storyButton, "storyButton", "bt_story.png", {0, 25}, {1.1f, 1.1f}, &M::storyClick),
    button(&M::campaignButton, "campaignButton", "bt_campaign.png", {-230, 20}, {0.95f, 0.95f},
           &M::versusClick),
    button(&M::arenaButton, "arenaButton", "bt_arena.png", {-450, 20}, {0.8f, 0.8f},
           &M::arenaClick),
    button(&M::survivalButton, "survivalButton", "bt_survival.png", {450, 20}, {0.8f, 0.8f},
           &M::survivalClick),
    button(&M::teamButton, "teamButton", "bt_team.png", {230, 20}, {0.95f, 0.95f}, &M::teamClick),
    button(&M::modeCloseButton, "modeCloseButton", "bt_close.png", {615, 330}, {0.7f, 0.7f},
           &M::closeClick),
};

// The order in which enableBt switches the buttons.
constexpr eng::MenuItemImage* HomeMenu::*kEnableOrder[] = {
    &M::mapButton,   &M::bossButton,     &M::characterButton, &M::inventoryButton,
    &M::shopButton,  &M::rewardButton,   &M::highscoreButton, &M::youtubeButton,
    &M::storyButton, &M::campaignButton, &M::arenaButton,     &M::survivalButton,
    &M::teamButton,  &M::volumeButton,   &M::modeCloseButton,
};

void setShown(eng::Node* node, bool shown) {
    node->setVisible(shown);
}

// Stops what still runs on a piece, fades it out and hides it.
void park(eng::Node* piece, eng::Vec2 at) {
    // Stopping comes first, since a slide or fade still running would overwrite the position and
    // opacity set below.
    piece->stopAllActions();
    piece->setPosition(eng::designPoint(at.x, at.y));
    piece->setOpacity(0);
    piece->setVisible(false);
}

// At once full and at `from`, then over 1.2 s to `to` while fading out; for ever.
eng::Action* glowPulse(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 a = eng::designScale(from.x, from.y);
    const eng::Vec2 b = eng::designScale(to.x, to.y);
    // The 0.001 s part acts as a jump back to the start, so a cycle lasts about 1.2 s. The action
    // never ends by itself: whoever runs it has to stop it, or the piece returns to full opacity
    // on each cycle.
    return eng::repeatForever(
        eng::sequence(eng::spawn(eng::scaleTo(0.001, a.x, a.y), eng::fadeTo(0.001, 255)),
                      eng::spawn(eng::scaleTo(1.2, b.x, b.y), eng::fadeOut(1.2))));
}
}  // namespace

void HomeMenu::createDecorations() {
    buildNodeRows<HomeMenu>(*this, kDecorationRows, home);
}

// Run this and createDecorations before effectMenu or enableBt, which use the node pointers
// without a null check.
void HomeMenu::createMenu() {
    // The containers come first because each button row takes mainMenu as its parent.
    buildNodeRows<HomeMenu>(*this, kMenuRows, home);
    buildNodeRows<HomeMenu>(*this, kButtonRows, home);
    // The rows leave the buttons enabled or not as built, so they are switched off here.
    // kEnableOrder names all fifteen buttons of the table; a new button has to be added to both.
    for (eng::MenuItemImage* HomeMenu::*b : kEnableOrder) (this->*b)->setEnabled(false);
}

// Visibility tells the faces apart: the face that is away is hidden, so switching on after a popup
// closes doesn't wake its buttons.
void HomeMenu::enableBt(bool on) {
    for (eng::MenuItemImage* HomeMenu::*b : kEnableOrder)
        if ((this->*b)->isVisible()) (this->*b)->setEnabled(on);
}

// Clears the leaving face at once, then runs the arriving face as one timed sequence on the board.
// The steps capture this object, so it must stay alive while any of them is pending.
void HomeMenu::effectMenu(bool menu) {
    // Without this, a quick switch would mix the faces. If the mode panel is opened 0.5 s into the
    // main menu's entrance, step A has run at 0.3 s, but step B, due at 0.6 s, would still bring
    // the side buttons in over the panel.
    menuBackdrop->stopActionByTag(kFaceStepsTag);
    eng::Action* steps = nullptr;
    if (menu) {
        enableBt(false);
        rewardGlow->stopAllActions();
        for (eng::MenuItemImage* b : {inventoryButton, shopButton, mapButton, highscoreButton,
                                      volumeButton, characterButton, rewardButton, youtubeButton})
            b->setEnabled(false);
        for (eng::MenuItemImage* b : {modeCloseButton, storyButton, campaignButton, arenaButton,
                                      survivalButton, teamButton}) {
            // The delayed fades of the mode buttons run on the buttons themselves, outside the
            // tagged sequence, so they have to be stopped here or they would raise the opacity
            // again.
            b->stopAllActions();
            b->setOpacity(0);
            b->setVisible(false);
            b->setEnabled(false);
        }
        // The main menu uses a narrower board, 0.77 against 1 for the mode panel; the height
        // factor is 0.95 for both, so a switch changes only the width.
        const eng::Vec2 board = eng::designScale(0.77f, 0.95f);
        // Counted from the call, the board is ready and step A runs at 0.3 s, B at 0.6 s, C at 0.9
        // s and D at 1.2 s.
        steps = eng::sequence(
            eng::spawn(eng::fadeIn(kFadeTime), eng::scaleTo(kFadeTime, board.x, board.y)),
            eng::call([this] { mainMenuStepA(); }), eng::delay(kStepGap),
            eng::call([this] { mainMenuStepB(); }), eng::delay(kStepGap),
            eng::call([this] { mainMenuStepC(); }), eng::delay(kStepGap),
            eng::call([this] { mainMenuStepD(); }));
    } else {
        rewardGlow->stopAllActions();
        youtubeGlow->stopAllActions();
        // Back out to the sides, so that step B has a way to slide them in again: rewardIcon, for
        // one, goes from x = -1035 to -535.
        park(rewardIcon, {-1035, 235});
        park(facebookIcon, {-1080, 30});
        park(guideTipsLabel, {-1080, -10});
        park(volumeIcon, {-1055, -145});
        park(youtubeIcon, {1080, 200});
        // The glows keep their position, as no step moves them.
        for (eng::Sprite* glow : {rewardGlow, youtubeGlow}) {
            glow->setOpacity(0);
            glow->setVisible(false);
        }
        for (eng::MenuItemImage* b : {modeCloseButton, storyButton, campaignButton, teamButton,
                                      arenaButton, survivalButton, mapButton})
            b->setEnabled(false);
        mapButton->setVisible(false);
        // The pulse of saleTag2 and the blinking of shopNotifyIcon repeat for ever and would show
        // through on the mode panel if only the opacity were reset. Step D starts them anew.
        for (eng::Sprite* mark : {saleTag1, saleTag2, shopNotifyIcon}) {
            mark->stopAllActions();
            mark->setOpacity(0);
        }
        for (eng::MenuItemImage* b : {inventoryButton, characterButton, shopButton, bossButton,
                                      highscoreButton, rewardButton, volumeButton, youtubeButton}) {
            b->stopAllActions();
            b->setVisible(false);
            b->setEnabled(false);
            b->setOpacity(0);
        }
        // Step B moves to fixed targets, so a side button left where it last came to rest would
        // not slide at all on the next entrance.
        rewardButton->setPosition(eng::designPoint(-1080, 200));
        highscoreButton->setPosition(eng::designPoint(-1080, 20));
        volumeButton->setPosition(eng::designPoint(-1080, -160));
        youtubeButton->setPosition(eng::designPoint(1080, 20));
        const eng::Vec2 board = eng::designScale(1, 0.95f);
        steps = eng::sequence(
            eng::spawn(eng::fadeIn(kFadeTime), eng::scaleTo(kFadeTime, board.x, board.y)),
            eng::call([this] { modePanelStepE(); }));
        // The waits count from this call, not from step E, which makes the buttons visible at 0.3
        // s. The fades end at 0.5 s for storyButton, 0.6 s for the next two and 0.7 s for the last
        // two, so the panel fills in gradually.
        const std::pair<eng::MenuItemImage*, double> fades[] = {{storyButton, 0.2},
                                                                {campaignButton, 0.3},
                                                                {arenaButton, 0.3},
                                                                {survivalButton, 0.4},
                                                                {teamButton, 0.4}};
        for (const auto& [b, wait] : fades)
            b->runAction(eng::sequence(eng::delay(wait), eng::fadeIn(kFadeTime)));
    }
    // The tag is what lets the next call of effectMenu find and stop this sequence.
    steps->setTag(kFaceStepsTag);
    menuBackdrop->runAction(steps);
}

// The large buttons come in, and the band above them pulses (one pulse, however often the
// main menu comes back).
void HomeMenu::mainMenuStepA() {
    for (eng::MenuItemImage* b : {inventoryButton, characterButton}) setShown(b, true);
    for (eng::MenuItemImage* b :
         {shopButton, mapButton, bossButton, inventoryButton, characterButton})
        b->runAction(eng::fadeIn(kFadeTime));
    for (eng::MenuItemImage* b :
         {mapButton, bossButton, characterButton, inventoryButton, shopButton})
        b->setEnabled(true);
    for (eng::MenuItemImage* b : {mapButton, bossButton, shopButton}) setShown(b, true);
    // Opening the mode panel doesn't stop the band, so its earlier pulse may still be running
    // here.
    menuBand->stopAllActions();
    menuBand->setVisible(true);
    menuBand->setPosition(eng::designPoint(0, 260));
    menuBand->runAction(glowPulse({1, 1.05f}, {1.05f, 1.3f}));
}

// The side buttons and their icons slide in from the edges.
void HomeMenu::mainMenuStepB() {
    // The buttons take presses from the start of their slide, not from its end.
    for (eng::MenuItemImage* b : {highscoreButton, rewardButton, volumeButton, youtubeButton}) {
        b->setEnabled(true);
        b->setVisible(true);
    }
    // The list type is spelled out because labels and sprites have no common pointer type to
    // deduce. The glows become visible here but stay at opacity 0 until step C.
    for (eng::Node* icon :
         std::initializer_list<eng::Node*>{guideTipsLabel, rewardIcon, facebookIcon, volumeIcon,
                                           youtubeIcon, rewardGlow, youtubeGlow})
        icon->setVisible(true);
    // Button and icon are separate nodes and need matching targets: rewardIcon ends 45 right of
    // and 35 above rewardButton. It also lands exactly on rewardGlow, as youtubeIcon does on
    // youtubeGlow.
    const std::pair<eng::Node*, eng::Vec2> slides[] = {
        {guideTipsLabel, {-580, -20}}, {rewardButton, {-580, 200}},  {rewardIcon, {-535, 235}},
        {highscoreButton, {-580, 20}}, {volumeButton, {-580, -160}}, {youtubeButton, {580, 200}},
        {facebookIcon, {-580, 30}},    {volumeIcon, {-555, -145}},   {youtubeIcon, {580, 200}},
    };
    for (const auto& [piece, at] : slides)
        piece->runAction(eng::spawn(eng::fadeIn(kFadeTime),
                                    eng::moveTo(kFadeTime, eng::designPoint(at.x, at.y))));
}

// The two glows pulse.
void HomeMenu::mainMenuStepC() {
    // The slides have had their 0.3 s by now, so each glow pulses over an icon at rest. The
    // smaller size of each pulse equals the scale of its icon, 0.9 and 1.
    rewardGlow->runAction(glowPulse({0.9f, 0.9f}, {1.1f, 1.1f}));
    youtubeGlow->runAction(glowPulse({1, 1}, {1.2f, 1.2f}));
}

// The tutorial or the first-entry popup, and the marks on the shop button.
void HomeMenu::mainMenuStepD() {
    // The home hears of the arrival only when the whole entrance has run; switching to the mode
    // panel within the first 1.2 s cancels this call.
    home.mainMenuArrived();
    saleTag1->runAction(eng::fadeIn(0.2));
    const eng::Vec2 small = eng::designScale(0.75f, 0.65f);
    const eng::Vec2 large = eng::designScale(1.1f, 1);
    // saleTag1 stays lit underneath while this copy at the same place waits 0.3 s, then grows and
    // fades, about every 1.5 s.
    saleTag2->runAction(eng::repeatForever(eng::sequence(
        eng::spawn(eng::fadeTo(0.01, 255), eng::scaleTo(0.01, small.x, small.y)), eng::delay(0.3),
        eng::spawn(eng::fadeOut(1.2), eng::scaleTo(1.2, large.x, large.y)))));
    // One blink takes 0.6 s.
    shopNotifyIcon->runAction(
        eng::repeatForever(eng::sequence(eng::fadeIn(0.1), eng::delay(0.2), eng::fadeOut(0.3))));
}

// The mode buttons show; while the tutorial runs only the free maps work.
void HomeMenu::modePanelStepE() {
    // The close button isn't among the delayed fades of effectMenu, so it fades in here.
    modeCloseButton->runAction(eng::fadeIn(kFadeTime));
    storyButton->setEnabled(true);
    // Asked when the step runs, not when the switch begins. During the tutorial the close button
    // stays off too, so it can't be used to go back to the main menu.
    const bool open = !home.tutorialRunning();
    for (eng::MenuItemImage* b :
         {survivalButton, modeCloseButton, arenaButton, campaignButton, teamButton})
        b->setEnabled(open);
    // From here on enableBt reaches these buttons, as it passes over hidden ones.
    for (eng::MenuItemImage* b :
         {teamButton, modeCloseButton, storyButton, campaignButton, arenaButton, survivalButton})
        setShown(b, true);
}
