// The inventory's life: building, entering and leaving, the three mode buttons with the panel
// animation, the close button and the enabled state of the buttons around a notice.
#include "DuLieu/DatabaseSession.h"
#include "HomDo/HomDo.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

constexpr double kPanelGrowth = 0.2;

// All three states get the same picture, so a button keeps its look when it is disabled. The
// pressed mode button relies on this, as it is disabled while its mode is on.
void setPictures(eng::MenuItemImage* button, const char* art) {
    button->setNormalImage(art);
    button->setSelectedImage(art);
    button->setDisabledImage(art);
}

void showAll(std::initializer_list<eng::Node*> nodes, bool visible) {
    for (eng::Node* node : nodes) node->setVisible(visible);
}

// Visibility and the enabled state move together here. enableBt depends on that pairing: it skips
// hidden buttons, so they must already be disabled when hidden.
template <class Button>
void showButtons(const std::vector<Button*>& buttons, bool visible) {
    for (Button* button : buttons) {
        button->setVisible(visible);
        button->setEnabled(visible);
    }
}

// Places a label or picture of the rate and price display for the mode about to show.
void placeAt(eng::Node* node, eng::Vec2 at, float scale, int opacity) {
    node->setPosition(eng::designPoint(at.x, at.y));
    const eng::Vec2 s = eng::designScale(scale, scale);
    node->setScale(s.x, s.y);
    node->setOpacity(opacity);
}

}  // namespace

HomDo* HomDo::createScene() {
    return eng::create<HomDo>();
}

// The order matters. Settings and items are read first, the mode flags are set before the list and
// panels are built from them, and the widgets exist before showMenu touches them. The settings are
// copied into members, so soundOn and the tutorial steps keep these values until the scene itself
// changes them.
bool HomDo::init() {
    if (!Scene::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    tutItemStep = settings.get(kUserTutItem);
    tutCraftStep = settings.get(kUserTutCraftItem);
    tutMixStep = settings.get(kUserTutMixItem);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    readItems();
    cellMarkers.clear();
    cellButtons.clear();
    cellSelectButtons.clear();
    selectedIds.clear();
    noticeOpen = false;
    selectedIndex = 0;
    inventoryMode = true;
    mixMode = false;
    craftMode = false;
    createResources();
    createMenu();
    createNotify();
    getSortItem("All", 0);
    changeDetail();
    showMenu();
    // The overlay is built only while some tutorial is pending; the tutorial methods test
    // tutorialBar for that reason. Building it after showMenu is still in time, because the
    // tutorial starts from the panel's reveal, once the 0.2 second growth is over.
    if (tutItemStep > 0 || tutCraftStep > 0 || tutMixStep > 0) {
        createTutorial();
        QuangCao::hideBannerBotAd();
    }
    return true;
}

// An unreadable database leaves the bag empty; the screen shows it so.
void HomDo::readItems() {
    DatabaseSession db;
    if (db) allItems = db->GetDataItem();
}

void HomDo::onEnter() {
    Scene::onEnter();
    prepareDevelopmentAds();
}

void HomDo::onExit() {
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

void HomDo::playSound(const char* sound) const {
    if (soundOn) eng::Audio::shared().playEffect(sound);
}

// Puts all three mode buttons back to unpressed and enabled. enterMode calls it before disabling
// its own button, so one button ends up pressed whichever was pressed before.
void HomDo::resetleftMenu() {
    setPictures(inventoryButton, "bt_item.png");
    setPictures(craftButton, "bt_craft.png");
    setPictures(mixButton, "bt_mix.png");
    for (eng::MenuItemImage* button : {inventoryButton, craftButton, mixButton})
        button->setEnabled(true);
}

// What every mode button does first: no sound, the tick, and its own button pressed.
void HomDo::enterMode(eng::MenuItemImage* button, const char* pressedArt) {
    QuangCao::TapTic();
    resetleftMenu();
    button->setEnabled(false);
    setPictures(button, pressedArt);
}

// The flags change before showMenu, which picks the panel from them. Here selectedIds is a list of
// marked items that grows and shrinks, unlike the fixed slots of the other two modes. The total is
// the sum of the marked prices, so it returns to 0 along with the marks.
void HomDo::inventoryClick() {
    enterMode(inventoryButton, "bt_itemclick.png");
    inventoryMode = true;
    craftMode = false;
    mixMode = false;
    selectedIds.clear();
    modeHintLabel->setVisible(false);
    saleTotal = 0;
    receivedLabel->setString(eng::format("%d", saleTotal));
    resultShown = false;
    getSortItem("All", 0);
    changeDetail();
    showMenu();
}

void HomDo::craftClick() {
    enterMode(craftButton, "bt_craftclick.png");
    craftMode = true;
    inventoryMode = false;
    mixMode = false;
    // One entry per slot, with 0 for a slot not yet filled. This also drops any marks left from
    // selling.
    selectedIds.assign(kCraftSlots, 0);
    resultShown = false;
    // The craft and mix modes share this page view, so the pages of the mode before are removed
    // first.
    craftPageView->removeAllPages();
    getSortItem("All", 0);
    changeDetail();
    showMenu();
    resultPicture->setPosition(eng::designPoint(132, 110));
    modeHintLabel->setString("Craft To Create New Higher Rare Items");
}

void HomDo::mixClick() {
    enterMode(mixButton, "bt_mixclick.png");
    mixMode = true;
    inventoryMode = false;
    craftMode = false;
    selectedIds.assign(kMixSlots, 0);
    // The first star button is shown pressed to match the list below, which is built with 1 where
    // the other modes pass 0.
    setPictures(starButtons[0], "bt_item1click.png");
    starButtons[0]->setEnabled(false);
    for (int k = 1; k < kStars; ++k) starButtons[k]->setEnabled(true);
    resultShown = false;
    craftPageView->removeAllPages();
    getSortItem("All", 1);
    changeDetail();
    showMenu();
    resultPicture->setPosition(eng::designPoint(135, 120));
    modeHintLabel->setString("Mix To Upgrade New Higher Item Star");
}

namespace {
// One row per mode: the flag that selects it, its panel, the panel's full scale and the method
// that shows the contents after the growth. Member pointers let showMenu treat the three panels in
// one loop.
struct PanelGrowth {
    bool HomDo::*mode;
    eng::Sprite* HomDo::*panel;
    eng::Vec2 scale;
    void (HomDo::*reveal)();
};
}  // namespace

// Relies on one mode flag being true. For craft, the inventory and mix panels collapse at once,
// while the craft panel fades in and grows for 0.2 seconds and then calls revealCraft. Until that
// call the panel is shown without its contents.
void HomDo::showMenu() {
    static const PanelGrowth kPanels[] = {
        {&HomDo::inventoryMode, &HomDo::inventoryPanel, {0.83f, 0.95f}, &HomDo::revealInventory},
        {&HomDo::craftMode, &HomDo::craftPanel, {0.83f, 1.05f}, &HomDo::revealCraft},
        {&HomDo::mixMode, &HomDo::mixPanel, {0.83f, 1.05f}, &HomDo::revealMix},
    };
    hideInactive(inventoryMode, craftMode, mixMode);
    for (const PanelGrowth& p : kPanels) {
        eng::Sprite* panel = this->*p.panel;
        if (this->*p.mode) {
            panel->setVisible(true);
            const eng::Vec2 s = eng::designScale(p.scale.x, p.scale.y);
            panel->runAction(eng::sequence(
                eng::spawn(eng::fadeIn(kPanelGrowth), eng::scaleTo(kPanelGrowth, s.x, s.y)),
                eng::call([this, reveal = p.reveal] { (this->*reveal)(); })));
        } else {
            // The panel is left at zero width, nearly full height and opacity 0, the state from
            // which its next showing spreads sideways and fades in.
            panel->setVisible(false);
            const eng::Vec2 s = eng::designScale(0, 0.9f);
            panel->setScale(s.x, s.y);
            panel->setOpacity(0);
        }
    }
    dropButton->setVisible(false);
    dropButton->setEnabled(false);
    hideResultWidgets();
}

// The contents of the panels not on show go at once, their buttons disabled; the shared ones
// come back with the active panel's reveal.
void HomDo::hideInactive(bool inventory, bool craft, bool mix) {
    // The first filter button is only hidden and shown, leaving its enabled state alone; the
    // remaining filters also have theirs switched.
    if (!inventory) {
        showAll({topFilterBar, bottomFilterBar, receivedCaption, receivedBox, receivedHonorIcon,
                 receivedLabel, inventoryPageView, filterButtons[0]},
                false);
        showButtons(std::vector(filterButtons.begin() + 1, filterButtons.end()), false);
        showButtons(std::vector{sellButton, clearButton}, false);
    }
    if (!craft) {
        showButtons(std::vector{craftActionButton, primarySlot, materialSlot}, false);
        showAll({primaryCaption, materialCaption, slotBox, leftArrow, rightArrow, craftGlow,
                 craftPageView, rateValue, rateCaption, itemBox, modeHintLabel},
                false);
    }
    if (!mix) {
        showAll({craftPageView, slotBox, modeHintLabel}, false);
        showButtons(mixSlots, false);
        showButtons(starButtons, false);
        for (eng::Sprite* frame : mixFrames) frame->setVisible(false);
    }
}

// The result and price widgets and the slot pictures of both panels, hidden at every switch.
void HomDo::hideResultWidgets() {
    showAll({resultPicture, resultLabel, priceValue, priceHonorIcon, resultLight, priceCaption,
             rateCaption, mixGlow, primaryPicture, materialPicture, primaryCopy, materialCopy},
            false);
    for (eng::Sprite* picture : mixPictures) picture->setVisible(false);
    for (eng::Sprite* copy : mixCopies) copy->setVisible(false);
    mixActionButton->setVisible(false);
    mixActionButton->setEnabled(false);
}

// Each reveal reads the mode when it runs: a panel whose mode has gone keeps its contents hidden.
void HomDo::revealInventory() {
    // showMenu does not stop a growth already running. If the player taps another mode within its
    // 0.2 seconds, this callback still arrives, and without the test it would show the inventory's
    // contents over the new panel.
    if (!inventoryMode) return;
    showAll({topFilterBar, bottomFilterBar, receivedCaption, receivedBox, receivedHonorIcon,
             receivedLabel, inventoryPageView, filterButtons[0]},
            true);
    showButtons(std::vector(filterButtons.begin() + 1, filterButtons.end()), true);
    showButtons(std::vector{sellButton, clearButton}, true);
    // The tutorial starts last because it disables buttons through enableBt, which skips hidden
    // ones. Started before the lines above, it would miss the sell and clear buttons and
    // showButtons would then enable them.
    if (tutItemStep >= 1) setTutorial();
}

void HomDo::revealCraft() {
    if (!craftMode) return;
    showAll({craftActionButton, primarySlot, materialSlot, primaryCaption, materialCaption, slotBox,
             leftArrow, rightArrow, craftGlow, craftPageView, rateValue, rateCaption, itemBox,
             modeHintLabel},
            true);
    // The craft and mix modes share these widgets. Full opacity and the smaller scales undo what
    // revealMix leaves on them. The price is only placed here, not made visible.
    placeAt(rateCaption, {130, 150}, 0.4f, 255);
    placeAt(rateValue, {130, 115}, 0.6f, 255);
    placeAt(priceValue, {150, 80}, 0.5f, 255);
    placeAt(priceHonorIcon, {170, 80}, 0.6f, 255);
    if (tutCraftStep >= 1) setTutorial();
}

void HomDo::revealMix() {
    if (!mixMode) return;
    showAll({craftPageView, slotBox, modeHintLabel}, true);
    for (eng::Sprite* frame : mixFrames) frame->setVisible(true);
    showButtons(mixSlots, true);
    showButtons(starButtons, true);
    // showButtons has just enabled every slot and star, so these two are disabled again
    // afterwards. The first star is the pressed filter set up by mixClick.
    mixSlots[0]->setEnabled(false);
    starButtons[0]->setEnabled(false);
    constexpr float kPopScale = 3;
    // The rate and price wait at three times their size and opacity 0, so they cannot be seen even
    // if made visible before their opacity is raised.
    placeAt(rateCaption, {-10, 0}, kPopScale, 0);
    placeAt(rateValue, {-10, -30}, kPopScale, 0);
    placeAt(priceCaption, {280, 0}, kPopScale, 0);
    placeAt(priceValue, {300, -30}, kPopScale, 0);
    placeAt(priceHonorIcon, {320, -30}, kPopScale, 0);
    if (tutMixStep >= 1) setTutorial();
}

void HomDo::closeClick() {
    playSound(kSelectSound);
    QuangCao::TapTic();
    const GameSettings settings;
    // The flag works once: it is cleared as it is used, so the next close leads Home unless it has
    // been set again.
    if (settings.get(kUserIsCharacter)) {
        settings.set(kUserIsCharacter, false);
        openScreen(Screen::HeroDevelopment);
    } else {
        openScreen(Screen::Home);
    }
}

// Hidden buttons are left alone, so enabling after a notice in the craft mode does not wake the
// hidden sell button. The inventory button is not in the set; the craft and mix tutorials switch
// it themselves.
void HomDo::enableBt(bool enabled) {
    // A generic lambda, because the set mixes menu buttons with page views.
    auto set = [enabled](auto* button) {
        if (button->isVisible()) button->setEnabled(enabled);
    };
    set(closeButton);
    set(inventoryPageView);
    set(craftPageView);
    set(craftButton);
    set(mixButton);
    for (eng::MenuItemImage* filter : filterButtons) set(filter);
    set(sellButton);
    set(mixActionButton);
    set(clearButton);
    for (eng::MenuItemImage* slot : mixSlots) set(slot);
}

void HomDo::showHonors() {
    honorLabel->setString(eng::format("%d", honors));
}
