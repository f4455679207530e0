// The shop: gems for honors and experience items, random item boxes for honors or gems, free
// reward videos on a one-hour cooldown, and the real-money packs and time-limited offers (which
// grant nothing: there is no store). Every screen that sends the player here writes the page or
// offer to open into kUserShop first; the close button always leads home.
#pragma once

#include <string>
#include <vector>

#include "CuaHang/BoxPanels.h"
#include "CuaHang/DetailPanel.h"
#include "CuaHang/HolidayPopup.h"
#include "CuaHang/PackOfferPopup.h"
#include "CuaHang/ShopNotice.h"
#include "CuaHang/ShopPages.h"
#include "common/DataRecords.h"
#include "common/SettingsKeys.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"

class DuLieu;

class CuaHang : public eng::Scene {
  public:
    // Null only when the scene's own set-up fails.
    static CuaHang* createScene();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The clocks on screen and the payment of a finished free video.
    void update(float dt) override;
    const char* typeName() const override { return "CuaHang"; }

    // --- the scene: layout, page switching, buttons around panels, leaving ---------------------
    void createResources();
    void createMenu();
    void changeMenuBt();
    // Switches the page buttons, the close button and the page view off while a panel is open.
    void enableBt(bool on);
    void packShopClick();
    void gemShopClick();
    void honorShopClick();
    void expShopClick();
    void itemShopClick();
    void closeClick();

    // --- pages -----------------------------------------------------------------------------------
    void createPackShop();
    void createGemShop();
    void createHonorShop();
    void createExpShop();
    void createItemShop();
    std::string checkPack(int slot);
    bool checkInList(const std::string& key) const;

    // --- detail panel and prices -----------------------------------------------------------------
    void createDetail();
    // Fills the panel for slot 0 to 5 of the current page and records what it gives and costs.
    void changeDetail(int slot);
    void showDetail(bool open);
    void closeDetailClick();

    // --- buying and the notice -------------------------------------------------------------------
    void buyClick();
    void createNotify();
    void showNotify(bool open);
    void okNotifyClick();
    void cancelNotifyClick();

    // --- random item box and item detail ---------------------------------------------------------
    void createItemDetail();
    void showRandom(bool show);
    void randomItemClick();
    // Makes newItem of that rarity and star, of a drawn type, and writes its row; false when
    // the row was not written.
    bool createItem(DuLieu& db, const std::string& rarity, int star);
    void showitemDetail(bool show);
    void ResetIsItem();

    // --- clocks and free videos ------------------------------------------------------------------
    // Ages both video cooldowns and applies the one-day offer window; true while it is open.
    bool checkOneOffer(const std::string& stamp);
    void WatchVideo();

    // --- the pack offer and holiday popups -------------------------------------------------------
    void createSuperPack();
    void showSuperOffer(bool open);
    void cancelSuperClick();
    void okSuperClick();
    void createSpecOffer();
    void showSpecOffer(bool open);
    void cancelSpecClick();
    void okSpecClick();

    // --- state -----------------------------------------------------------------------------------
    bool soundOn = false;
    bool pageSwitching = false;
    bool buyDone = false;
    bool gemsShort = false;
    bool showAd = false;
    int gems = 0;
    int honors = 0;
    bool onPackPage = false, onGemPage = false, onHonorPage = false, onItemPage = false,
         onExpPage = false;
    int rewardDays = 0;
    int currentPage = 0;
    float detailGems = 0, detailHonors = 0, detailPrice = 0;
    // The page whose price table filled the detail panel, which BUY pays for; none before.
    int detailPage = -1;
    bool honorsShort = false;
    bool isItem1 = false, isItem2 = false, isItem3 = false, isItem4 = false, isItem5 = false;
    int maxHeroLevel = 0;
    bool isItem6 = false;
    bool randomBoxPending = false;
    bool itemDetailOpen = false;
    std::vector<DataExp> expItems;
    int shopKey = 0;
    DataItem newItem;
    std::string selectedPackName;
    std::vector<std::string> packNames;
    bool fullGemsVideo = false, fullCoinsVideo = false, videoShowing = false;
    int fullGemsSecondsLeft = 0, fullCoinsSecondsLeft = 0;
    float fullGemsTimer = 0, fullCoinsTimer = 0;
    std::string superOffer;
    std::string oneOffer;
    bool expOfferLive = false, itemOfferLive = false;
    std::vector<std::string> starterFlags;
    std::vector<std::string> oneOfferParts;
    int offerSecondsLeft = 0;
    float offerTimer = 0;

    // --- nodes -----------------------------------------------------------------------------------
    eng::Sprite* bgSprite = nullptr;
    eng::ColorSprite* dimmerSprite = nullptr;
    eng::Sprite* titleBarSprite = nullptr;
    eng::Label* shopTitleLabel = nullptr;
    eng::Sprite* gemsBarSprite = nullptr;
    eng::Sprite* gemsIcon = nullptr;
    eng::Label* gemsLabel = nullptr;
    eng::Sprite* honorsBarSprite = nullptr;
    eng::Sprite* honorsIcon = nullptr;
    eng::Label* honorsLabel = nullptr;
    eng::Sprite* menuPanel = nullptr;
    eng::Sprite* topMenuBar = nullptr;
    eng::Sprite* bottomMenuBar = nullptr;
    eng::PageView* pageView = nullptr;
    eng::Sprite* rewardBadge = nullptr;
    eng::Label* rewardDaysLabel = nullptr;
    eng::Menu* mainMenu = nullptr;
    eng::Menu* detailMenu = nullptr;
    eng::Menu* popupMenu = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
    eng::MenuItemImage* packPageButton = nullptr;
    eng::MenuItemImage* gemPageButton = nullptr;
    eng::MenuItemImage* honorPageButton = nullptr;
    eng::MenuItemImage* expPageButton = nullptr;
    eng::MenuItemImage* itemPageButton = nullptr;

    // --- owned parts: each holds its own nodes ---------------------------------------------------
    ShopPages pages;
    DetailPanel detail;
    ShopNotice notice;
    BoxPanels box;
    PackOfferPopup offer;
    HolidayPopup holiday;

  private:
    void readSettings();
    // A part of kUserOneOffer as read at set-up: "" for a missing stamp, "False" for a missing
    // flag.
    std::string oneOfferPart(size_t index) const;
    void readTables();
    void createPageView();
    void openingAnimation();
    void showRewardBadge();
    void openOnShopKey();
    void openPage(int page);
    void pageViewScrolled(eng::ScrollView::EventType type);
    void slotTapped(int page, int slot);

    // The current page: the first of the page flags that is set, else none (-1).
    int flaggedPage() const;
    // The slot flags as one number: the first of isItem1 .. isItem6 that is set, else none.
    int shownSlot() const;
    void setSlotFlag(int slot);
    bool payGems(long long price);
    void addGems(long long amount);
    void addHonors(long long amount);
    void showBalances();
    void buyHonors();
    void buyExpItem();
    void buyBox();
    void shortOf(bool gemsLacking);
    void bought();

    void countDown(float dt, eng::Label* label, int& secondsLeft, float& timer,
                   const char* availableText, const SettingKey<std::string>& key);
    void payFinishedVideo();

    // A free video: the host's reward setting, its paid flag, its cooldown and what it credits.
    struct FreeVideo {
        const SettingKey<int>& reward;
        bool CuaHang::*paid;
        int CuaHang::*secondsLeft;
        const SettingKey<std::string>& cooldown;
        void (CuaHang::*credit)(long long amount);
    };
    // In the order they are paid: honors first.
    static const FreeVideo kFreeVideos[2];
    void payVideo(const FreeVideo& video);
};
