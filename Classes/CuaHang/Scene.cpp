
/*
 * Builds the shop screen, opens the page or offer it was entered for, and keeps the page view and
 * the five page buttons in step. init reads settings and tables first, then builds nodes, pages
 * and popups, and only then opens a page. openPage and pageViewScrolled set currentPage and
 * pageSwitching, changeMenuBt derives the page flags and button pictures from currentPage, and
 * enableBt reads those flags when a popup closes.
 */
#include "CuaHang/CuaHang.h"
#include "CuaHang/PackRule.h"
#include "CuaHang/ShopLook.h"
#include "DuLieu/DatabaseSession.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/LevelShare.h"
#include "common/NodeRows.h"
#include "common/Screens.h"
#include "common/TimeStamps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

using namespace shop_look;

namespace {
using C = CuaHang;
// The dimmer row uses z 400, so the page view and the main menu lie under it, while the detail and
// popup menus lie above it.
constexpr int kPageViewZ = 10;
constexpr int kMainMenuZ = 100;
constexpr int kDetailMenuZ = 500;
constexpr int kPopupMenuZ = 1100;
constexpr int kRewardDaysZ = 2014;
constexpr double kOpening = 0.3;
constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
constexpr eng::Vec2 kPageButtonScale{1.1f, 1.2f};
constexpr eng::Vec2 kBalanceScale{0.7f, 0.7f};

// The page view: 1090 x 476 design units, pages snapping in one second.
constexpr float kPageViewWidth = 1090;
constexpr float kPageViewHeight = 476;
constexpr eng::Vec2 kPageViewAt{0, -47};
constexpr int kPageViewOpacity = 100;

// Some rows are the start state of an animation: menuPanel begins with width 0 for
// openingAnimation, rewardBadge and rewardDaysLabel with scale and opacity 0 for showRewardBadge.
// The balance labels have no text until showBalances writes it.
const NodeRow<CuaHang> kResourceRows[] = {
    {.slot = &C::bgSprite, .name = "bgSprite", .file = "bg_home.jpg", .at = {0, 0}},
    {.slot = &C::dimmerSprite,
     .name = "dimmerSprite",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 400,
     .visible = false,
     .opacity = 200},
    {.slot = &C::titleBarSprite,
     .name = "titleBarSprite",
     .file = "bg_titletop.png",
     .at = {-500, 340},
     .scale = {1, 0.9f}},
    {.slot = &C::shopTitleLabel,
     .name = "shopTitleLabel",
     .file = kBlue,
     .text = "SHOP",
     .at = {-100, 353},
     .scale = {0.85f, 0.8f},
     .anchor = {1, 0.5f}},
    {.slot = &C::gemsBarSprite,
     .name = "gemsBarSprite",
     .file = "img_emptyBar.png",
     .at = {130, 345},
     .scale = {1.22f, 0.85f}},
    {.slot = &C::gemsIcon,
     .name = "gemsIcon",
     .file = kGemIcon,
     .at = {15, 345},
     .scale = {0.85f, 0.85f}},
    {.slot = &C::gemsLabel,
     .name = "gemsLabel",
     .file = kGreen,
     .at = {30, 345},
     .scale = kBalanceScale,
     .anchor = kMiddleLeft},
    {.slot = &C::honorsBarSprite,
     .name = "honorsBarSprite",
     .file = "img_emptyBar.png",
     .at = {430, 345},
     .scale = {1.22f, 0.85f}},
    {.slot = &C::honorsIcon,
     .name = "honorsIcon",
     .file = kHonorIcon,
     .at = {310, 342},
     .scale = {0.85f, 0.85f}},
    {.slot = &C::honorsLabel,
     .name = "honorsLabel",
     .file = kYellow,
     .at = {330, 345},
     .scale = kBalanceScale,
     .anchor = kMiddleLeft},
    {.slot = &C::menuPanel,
     .name = "menuPanel",
     .file = "bg_menu.png",
     .at = {0, -25},
     .scale = {0, 1.07f},
     .opacity = 0},
    {.slot = &C::topMenuBar,
     .name = "topMenuBar",
     .file = "bg_topmenubt.png",
     .at = {0, 235},
     .scale = {0.89f, 1.65f},
     .visible = false},
    {.slot = &C::bottomMenuBar,
     .name = "bottomMenuBar",
     .file = "bg_botmenubt.png",
     .at = {0, -47},
     .scale = {0.9f, 0.85f},
     .visible = false},
    {.slot = &C::rewardBadge,
     .name = "rewardBadge",
     .file = "dailyReward.png",
     .at = {-600, 335},
     .scale = {0, 0},
     .opacity = 0},
    {.slot = &C::rewardDaysLabel,
     .name = "rewardDaysLabel",
     .file = kPink,
     .at = {-600, 335},
     .scale = {0, 0},
     .z = kRewardDaysZ,
     .opacity = 0},
};

// The menus come before the buttons, because the button rows take mainMenu as parent and that
// pointer is filled by its own row. The page buttons stay hidden until openingAnimation shows
// them.
const NodeRow<CuaHang> kMenuRows[] = {
    {.slot = &C::mainMenu, .name = "mainMenu", .file = "", .at = {0, 0}, .z = kMainMenuZ},
    {.slot = &C::detailMenu, .name = "detailMenu", .file = "", .at = {0, 0}, .z = kDetailMenuZ},
    {.slot = &C::popupMenu, .name = "popupMenu", .file = "", .at = {0, 0}, .z = kPopupMenuZ},
    {.slot = &C::closeButton,
     .name = "closeButton",
     .file = "bt_close.png",
     .at = {620, 330},
     .scale = {0.7f, 0.7f},
     .parent = &C::mainMenu,
     .onClick = &C::closeClick},
    {.slot = &C::packPageButton,
     .name = "packPageButton",
     .file = "bt_packShopClick.png",
     .at = {-400, 235},
     .scale = kPageButtonScale,
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::packShopClick},
    {.slot = &C::gemPageButton,
     .name = "gemPageButton",
     .file = "bt_gemShop.png",
     .at = {-200, 235},
     .scale = kPageButtonScale,
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::gemShopClick},
    {.slot = &C::honorPageButton,
     .name = "honorPageButton",
     .file = "bt_honorShop.png",
     .at = {0, 235},
     .scale = kPageButtonScale,
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::honorShopClick},
    {.slot = &C::expPageButton,
     .name = "expPageButton",
     .file = "bt_expShop.png",
     .at = {200, 235},
     .scale = kPageButtonScale,
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::expShopClick},
    {.slot = &C::itemPageButton,
     .name = "itemPageButton",
     .file = "bt_itemShop.png",
     .at = {400, 235},
     .scale = kPageButtonScale,
     .parent = &C::mainMenu,
     .visible = false,
     .onClick = &C::itemShopClick},
};

// Each page's button, its page flag, and its pictures: normal and while its page is current.
struct PageButton {
    eng::MenuItemImage* CuaHang::*button;
    bool CuaHang::*flag;
    const char* normal;
    const char* current;
};
// Indexed by currentPage, so the order must follow the page numbers: pack, gem, honor, experience,
// item.
constexpr PageButton kPageButtons[kShopPages] = {
    {&C::packPageButton, &C::onPackPage, "bt_packShop.png", "bt_packShopClick.png"},
    {&C::gemPageButton, &C::onGemPage, "bt_gemShop.png", "bt_gemShopClick.png"},
    {&C::honorPageButton, &C::onHonorPage, "bt_honorShop.png", "bt_honorShopClick.png"},
    {&C::expPageButton, &C::onExpPage, "bt_expShop.png", "bt_expShopClick.png"},
    {&C::itemPageButton, &C::onItemPage, "bt_itemShop.png", "bt_itemShopClick.png"},
};

// All three states get one picture, since changeMenuBt disables the current page's button and its
// highlighted picture would otherwise give way to the disabled one.
void setPictures(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(picture);
    button->setSelectedImage(picture);
    button->setDisabledImage(picture);
}

// The opening offers of kUserShop 8 to 10 and 15: a fixed pack in the pack offer popup.
struct OpeningPack {
    int key;
    const char* pack;
};
// These open whether or not the pack page holds the same pack; key 15, for instance, brings up
// "SaleOff 39.99" whatever superOffer says.
constexpr OpeningPack kOpeningPacks[] = {
    {8, "Begin 0.99"}, {9, "Begin 4.99"}, {10, "Begin 9.99"}, {15, "SaleOff 39.99"}};
constexpr int kDailyBonusKey = 6;
constexpr int kHolidayKey = 7;
constexpr int kExpOfferKey = 11;
constexpr int kItemOfferKey = 12;

// The one-day offers of the heroes' level: below 16, 16 to 30, 31 and above.
const char* levelTier(int level, const char* low, const char* middle, const char* high) {
    // Uses the limits of tierOf in PackRule.cpp and must change with them: 15 gives low, 16 and 30
    // give middle, 31 gives high. Unlike oneDayOffer it does not step down past packs already
    // listed.
    if (level < 16) return low;
    return level <= 30 ? middle : high;
}

}  // namespace

CuaHang* CuaHang::createScene() {
    return eng::create<CuaHang>();
}

// The order matters. maxHeroLevel and the offer flags must be settled before createPackShop
// chooses packs. createResources makes pageView before the pages attach to it, and createMenu
// makes popupMenu before createSuperPack puts buttons in it. openOnShopKey follows them all
// because it may open a popup or the detail panel.
bool CuaHang::init() {
    if (!Scene::init()) return false;
    readSettings();
    readTables();
    currentPage = 0;
    const GameSettings settings;
    starterFlags = split(settings.get(kUserStarterOffer), ';');
    // Part 0 goes to the check; parts 1 and 2 are the experience and item flags. When the check
    // fails, neither flag is touched here.
    oneOfferParts = split(oneOffer, ';');
    // The flags as read here, even when the check has just rewritten the setting.
    if (checkOneOffer(oneOfferPart(0))) {
        expOfferLive = oneOfferPart(1) == "True";
        itemOfferLive = oneOfferPart(2) == "True";
    }
    createResources();
    createMenu();
    createPackShop();
    createGemShop();
    createHonorShop();
    createExpShop();
    createItemShop();
    createDetail();
    createItemDetail();
    createSuperPack();
    createNotify();
    pageView->addEventListener(
        [this](eng::ScrollView*, eng::ScrollView::EventType type) { pageViewScrolled(type); });
    openingAnimation();
    openOnShopKey();
    scheduleUpdate();
    return true;
}

// Copies the settings into fields. showBalances and checkPack work on these copies, so a setting
// changed later is not seen there until its field is written too.
void CuaHang::readSettings() {
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    gems = settings.get(kUserGems);
    honors = settings.get(kUserHonors);
    rewardDays = settings.get(kUserReward);
    showAd = settings.get(kUserShowAd);
    superOffer = settings.get(kUserSuperOffer);
    oneOffer = settings.get(kUserOneOffer);
    shopKey = settings.get(kUserShop);
}

// The heroes' highest level and the experience items; without the file both stay empty.
void CuaHang::readTables() {
    DatabaseSession db;
    if (!db) return;
    maxHeroLevel = highestLevel(db->GetDataHero());
    expItems = db->GetDataExp();
}

void CuaHang::createResources() {
    buildNodeRows<CuaHang>(*this, kResourceRows);
    showBalances();
    rewardDaysLabel->setString(eng::format("%d", rewardDays));
    createPageView();
    showRewardBadge();
}

void CuaHang::createPageView() {
    pageView = eng::PageView::create();
    pageView->setContentSize({eng::designX(kPageViewWidth), eng::designY(kPageViewHeight)});
    pageView->setOpacity(kPageViewOpacity);
    pageView->setVisible(false);
    pageView->setPosition(eng::designPoint(kPageViewAt.x, kPageViewAt.y));
    addChild(pageView, kPageViewZ, "pageView");
}

void CuaHang::createMenu() {
    buildNodeRows<CuaHang>(*this, kMenuRows);
}

// The menu panel grows in; then the bars, the pages and the five page buttons appear.
void CuaHang::openingAnimation() {
    // Only the width opens, from 0 to 1.05, since the row already has the height 1.07. The
    // callback runs after that 0.3 s.
    menuPanel->runAction(
        eng::sequence(eng::spawn(eng::fadeIn(kOpening), scaleToDesign(kOpening, {1.05f, 1.07f})),
                      eng::call([this] {
                          topMenuBar->setVisible(true);
                          bottomMenuBar->setVisible(true);
                          pageView->setVisible(true);
                          for (const PageButton& p : kPageButtons) {
                              (this->*p.button)->setVisible(true);
                              (this->*p.button)->setEnabled(true);
                          }
                      })));
}

// While daily bonus days are left, the badge and its number come in and the number beats.
void CuaHang::showRewardBadge() {
    if (rewardDays <= 0) return;
    // A function rather than one shared action, so each of the two nodes gets an action of its
    // own. The 0.5 s wait outlasts the 0.3 s opening of the menu panel.
    const auto comeIn = [] {
        return eng::sequence(eng::delay(0.5),
                             eng::spawn(eng::fadeTo(0.3, 255), scaleToDesign(0.3, 0.8f)));
    };
    rewardBadge->runAction(comeIn());
    rewardDaysLabel->runAction(eng::sequence(
        comeIn(),
        eng::repeatForever(eng::sequence(scaleToDesign(0.5, 0.9f), scaleToDesign(0.5, 0.8f)))));
}

// pageSwitching is raised before the page view is told to move, so index changes during the scroll
// do not count as a swipe: going from pack to experience, the gem and honor pages in between are
// not selected. currentPage must be set before changeMenuBt, which reads it.
void CuaHang::openPage(int page) {
    currentPage = page;
    pageSwitching = true;
    changeMenuBt();
    pageView->setCurrentPageIndex(currentPage);
}

// The page or offer that the screen sending the player here wrote into kUserShop.
void CuaHang::openOnShopKey() {
    // Keys that are not a page, such as 11, land on the pack page, and their popup opens over it.
    const bool onePage = shopKey >= kGemPage && shopKey <= kItemPage;
    // Comes before any popup, because changeMenuBt enables page buttons that showSuperOffer then
    // has to disable.
    openPage(onePage ? shopKey : kPackPage);
    for (const OpeningPack& p : kOpeningPacks)
        if (shopKey == p.key) {
            selectedPackName = p.pack;
            showSuperOffer(true);
        }
    switch (shopKey) {
        case kDailyBonusKey:
            selectedPackName = kDailyBonusPack;
            // Slot 0 of the pack page is the daily bonus in packForSlot, so this index matches the
            // name set above.
            changeDetail(0);
            showDetail(true);
            break;
        case kHolidayKey:
            // init does not build this popup, so it is created here, just before it is opened.
            createSpecOffer();
            showSpecOffer(true);
            break;
        case kExpOfferKey:
            expOfferLive = true;
            // The name must be set before showSuperOffer, which passes selectedPackName to the
            // popup. At level 20 this opens "Exp 1.99".
            selectedPackName = levelTier(maxHeroLevel, "Exp 0.99", "Exp 1.99", "Exp 2.99");
            showSuperOffer(true);
            break;
        case kItemOfferKey:
            itemOfferLive = true;
            selectedPackName = levelTier(maxHeroLevel, "Item 0.99", "Item 1.99", "Item 2.99");
            showSuperOffer(true);
            break;
        default:
            break;
    }
}

void CuaHang::packShopClick() {
    buttonFeedback(soundOn, kClickSound);
    openPage(kPackPage);
}
void CuaHang::gemShopClick() {
    buttonFeedback(soundOn, kClickSound);
    openPage(kGemPage);
}
void CuaHang::honorShopClick() {
    buttonFeedback(soundOn, kClickSound);
    openPage(kHonorPage);
}
void CuaHang::expShopClick() {
    buttonFeedback(soundOn, kClickSound);
    openPage(kExpPage);
}
void CuaHang::itemShopClick() {
    buttonFeedback(soundOn, kClickSound);
    openPage(kItemPage);
}

// A swipe that comes to rest on another page selects it; while a switch is under way the page
// view's own index changes are let pass until it reports the end of its scroll.
void CuaHang::pageViewScrolled(eng::ScrollView::EventType type) {
    // Cleared before the comparison, so the event that ends a swipe can itself select the page it
    // stopped on.
    if (type == eng::ScrollView::EventType::ScrollEnded) pageSwitching = false;
    const int index = pageView->getCurrentPageIndex();
    if (index == currentPage || pageSwitching) return;
    currentPage = index;
    pageSwitching = true;
    changeMenuBt();
}

void CuaHang::changeMenuBt() {
    for (const PageButton& p : kPageButtons) {
        setPictures(this->*p.button, p.normal);
        (this->*p.button)->setEnabled(true);
        this->*p.flag = false;
    }
    // Guards the index into kPageButtons; out of range, no button is marked as current.
    if (currentPage < 0 || currentPage >= kShopPages) return;
    const PageButton& current = kPageButtons[currentPage];
    setPictures(this->*current.button, current.current);
    this->*current.flag = true;
    (this->*current.button)->setEnabled(false);
}

// Turning on skips the button whose page flag changeMenuBt has set: with the gem page open,
// closing a popup frees the other four. popupMenu is not touched, so the popup's own buttons do
// not depend on this switch.
void CuaHang::enableBt(bool on) {
    for (const PageButton& p : kPageButtons) (this->*p.button)->setEnabled(on && !(this->*p.flag));
    closeButton->setEnabled(on);
    pageView->setEnabled(on);
}

void CuaHang::onEnter() {
    Scene::onEnter();
    prepareScreenAds();
}

void CuaHang::onExit() {
    eng::Director::getInstance()->dropQueued();
    // The nodes are detached before the cached data is purged, so the purge does not run while
    // they still hang on this scene.
    removeAllChildren();
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

// The shop's only way out.
void CuaHang::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    openScreen(Screen::Home);
}

// Prints the fields, not the settings, so gems and honors must be up to date before the call.
void CuaHang::showBalances() {
    gemsLabel->setString(eng::format("%d", gems));
    honorsLabel->setString(eng::format("%d", honors));
}
