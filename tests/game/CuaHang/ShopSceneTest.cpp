// The shop scene: the page or offer kUserShop opens on, the opening animation, page buttons and
// swipes, the buttons switched around a panel, the daily-bonus badge, the advertisements asked
// for on entering, and the way home.
#include <string>

#include "engine/testing/NodePath.h"
#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

// One row of the table below: a kUserShop value and the state the shop must show for it. The flags
// detail, offer and holiday stand for the three kinds of panel, and a row with none of them
// expects a bare page.
struct OpeningCase {
    int shopKey;
    int page;
    bool detail;
    const char* offer;  // the pack offer popup's pack, or none
    bool holiday;
};

// Values 0 to 4 name a page directly. Of the others, 6, 7 to 12 and 15 put a panel over page 0,
// while 5, 13, 14, 16, a negative number and a huge one fall back to page 0 with nothing on it.
// For example, 9 gives page 0 under the "Begin 4.99" offer.
const OpeningCase kOpenings[] = {
    {0, 0, false, nullptr, false},       {1, 1, false, nullptr, false},
    {2, 2, false, nullptr, false},       {3, 3, false, nullptr, false},
    {4, 4, false, nullptr, false},       {5, 0, false, nullptr, false},
    {6, 0, true, nullptr, false},        {7, 0, false, nullptr, true},
    {8, 0, false, "Begin 0.99", false},  {9, 0, false, "Begin 4.99", false},
    {10, 0, false, "Begin 9.99", false}, {11, 0, false, "Exp 0.99", false},
    {12, 0, false, "Item 0.99", false},  {13, 0, false, nullptr, false},
    {14, 0, false, nullptr, false},      {15, 0, false, "SaleOff 39.99", false},
    {16, 0, false, nullptr, false},      {-1, 0, false, nullptr, false},
    {1000000, 0, false, nullptr, false},
};

// Every row opens a new shop within the one test, so the shop pointer changes each time round and
// the trace names the value that failed.
TEST_F(ShopTest, OpensOnThePageOrOfferThatKUserShopNames) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(c.shopKey);
        open(c.shopKey);
        EXPECT_EQ(shop->currentPage, c.page);
        EXPECT_EQ(shop->pageView->getCurrentPageIndex(), c.page);
        const bool flags[] = {shop->onPackPage, shop->onGemPage, shop->onHonorPage, shop->onExpPage,
                              shop->onItemPage};
        // The flags are listed in page order, so comparing the index with the expected page proves
        // that one flag is set and the other four are clear.
        for (int page = 0; page < 5; ++page) EXPECT_EQ(flags[page], page == c.page);
        // The page is settled by the entering frame, but the panels are checked only after the
        // opening animation.
        runTo(0.4);
        EXPECT_EQ(shop->detail.detailPicture->isVisible(), c.detail);
        EXPECT_EQ(shop->offer.offerTitleLabel->isVisible(), c.offer != nullptr);
        // Rows without an offer hold a null pointer, which must not reach the string comparison.
        if (c.offer) {
            EXPECT_EQ(shop->selectedPackName, c.offer);
        }
        EXPECT_EQ(shop->holiday.holidayPanel != nullptr, c.holiday);
        if (c.holiday) {
            EXPECT_TRUE(shop->holiday.holidayTitleLabel->isVisible());
        }
        EXPECT_EQ(shop->dimmerSprite->isVisible(), c.detail || c.offer || c.holiday);
        // The opening animation shows and enables every page button, a panel open or not.
        for (eng::MenuItemImage* b :
             {shop->packPageButton, shop->gemPageButton, shop->honorPageButton, shop->expPageButton,
              shop->itemPageButton}) {
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(b->isEnabled());
        }
        EXPECT_TRUE(shop->pageView->isVisible());
    }
    // Opening only reads the setting: the last row's value is still there, even though it names no
    // page.
    EXPECT_EQ(settings().get(kUserShop), 1000000);
}

TEST_F(ShopTest, TheDailyBonusOfferOpensItsDetailAndTheOneDayOffersGoByTheHeroesLevel) {
    open(6);
    EXPECT_EQ(shop->selectedPackName, "Daily Bonus");
    EXPECT_EQ(shop->detail.detailPicture->pictureName(), "dailyReward.png");
    EXPECT_FLOAT_EQ(shop->detailGems, 250);

    struct Tier {
        int level;
        const char* exp;
        const char* item;
    };
    // The levels sit on both sides of each boundary: 15 is the last of the first tier, 16 and 30
    // are the ends of the second, and 31 starts the third.
    for (const Tier& t : {Tier{15, "Exp 0.99", "Item 0.99"}, Tier{16, "Exp 1.99", "Item 1.99"},
                          Tier{30, "Exp 1.99", "Item 1.99"}, Tier{31, "Exp 2.99", "Item 2.99"}}) {
        SCOPED_TRACE(t.level);
        // The level has to be in the database before the shop opens, because the offer is chosen
        // on opening.
        setHeroLevel(t.level);
        open(11);
        EXPECT_EQ(shop->maxHeroLevel, t.level);
        EXPECT_EQ(shop->selectedPackName, t.exp);
        EXPECT_TRUE(shop->expOfferLive);
        open(12);
        EXPECT_EQ(shop->selectedPackName, t.item);
        EXPECT_TRUE(shop->itemOfferLive);
    }
    // Without a readable database the first tier.
    std::filesystem::remove(dataDir() / "db.db");
    // A directory under the database's name keeps the path taken, so it can neither be opened as a
    // file nor created anew.
    std::filesystem::create_directory(dataDir() / "db.db");
    open(11);
    // With no heroes read the level stays 0, which falls in the tier up to 15.
    EXPECT_EQ(shop->maxHeroLevel, 0);
    EXPECT_TRUE(shop->expItems.empty());
    EXPECT_EQ(shop->selectedPackName, "Exp 0.99");
}

TEST_F(ShopTest, ThePageButtonsAndPagesStayHiddenUntilTheMenuHasGrownIn) {
    // Uses open and not openSettled, whose 0.4 seconds would already be past the moment checked
    // here.
    open(3);
    runTo(0.25);
    EXPECT_FALSE(shop->pageView->isVisible());
    EXPECT_FALSE(shop->topMenuBar->isVisible());
    EXPECT_FALSE(shop->expPageButton->isVisible());
    EXPECT_FALSE(shop->expPageButton->isEnabled());
    EXPECT_LT(shop->menuPanel->getOpacity(), 255);
    runTo(0.35);
    EXPECT_TRUE(shop->pageView->isVisible());
    EXPECT_TRUE(shop->bottomMenuBar->isVisible());
    EXPECT_EQ(shop->menuPanel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(shop->menuPanel->getScaleX(), eng::designScale(1.05f, 1.07f).x);
    EXPECT_EQ(shop->expPageButton->normalImage(), "bt_expShopClick.png");
    EXPECT_EQ(shop->honorPageButton->normalImage(), "bt_honorShop.png");
    EXPECT_EQ(shop->pageView->getOpacity(), 100);
}

TEST_F(ShopTest, APageButtonRepaintsTheButtonsAndJumpsToItsPage) {
    openSettled(0);
    tap(shop->itemPageButton);
    EXPECT_EQ(shop->currentPage, 4);
    EXPECT_EQ(shop->pageView->getCurrentPageIndex(), 4);
    EXPECT_TRUE(shop->onItemPage);
    EXPECT_FALSE(shop->onPackPage);
    EXPECT_EQ(shop->itemPageButton->normalImage(), "bt_itemShopClick.png");
    // The current page's button is disabled, so its disabled picture must be the highlighted one
    // too, or the highlight would be lost.
    EXPECT_EQ(shop->itemPageButton->disabledImage(), "bt_itemShopClick.png");
    EXPECT_FALSE(shop->itemPageButton->isEnabled());
    EXPECT_EQ(shop->packPageButton->normalImage(), "bt_packShop.png");
    EXPECT_TRUE(shop->packPageButton->isEnabled());
    EXPECT_TRUE(played("BtClick.mp3"));
}

TEST_F(ShopTest, ASwipeSelectsThePageItComesToRestOn) {
    openSettled(0);
    const eng::Vec2 from = eng::test::centreOf(shop->pageView);
    const float page = shop->pageView->getContentSize().width;
    eng::test::press(from);
    // Six drags of a tenth of the page's width each end 60% to the left, and the release is at
    // that same point, so it adds no movement of its own.
    for (int step = 1; step <= 6; ++step)
        eng::test::drag({from.x - page * 0.1f * static_cast<float>(step), from.y});
    eng::test::release({from.x - page * 0.6f, from.y});
    // The index moves as the snap starts; the shop takes it once scrolling has ended.
    runFor(0.5);
    EXPECT_EQ(shop->pageView->getCurrentPageIndex(), 1);
    EXPECT_EQ(shop->currentPage, 0);
    // This brings the time since the release to 1.1 seconds, by when the scrolling has ended and
    // currentPage has caught up with the page view.
    runFor(0.6);
    EXPECT_EQ(shop->currentPage, 1);
    EXPECT_TRUE(shop->onGemPage);
    EXPECT_FALSE(shop->gemPageButton->isEnabled());
    EXPECT_EQ(shop->gemPageButton->normalImage(), "bt_gemShopClick.png");
}

TEST_F(ShopTest, APanelSwitchesTheShopsButtonsAndPagesOffUntilItCloses) {
    openSettled(2);
    openSlot(shop->pages.honorButtons, 1);
    EXPECT_FALSE(shop->pageView->isEnabled());
    EXPECT_FALSE(shop->closeButton->isEnabled());
    EXPECT_FALSE(shop->closeButton->isVisible());
    EXPECT_FALSE(shop->packPageButton->isEnabled());
    // A tap on another slot under the panel reaches nothing.
    tap(shop->pages.honorButtons[3]);
    // Still the price of slot 1; another number would mean that slot 3 had replaced it in the
    // panel.
    EXPECT_FLOAT_EQ(shop->detailPrice, 100);

    tap(shop->detail.detailCloseButton);
    // Enabling comes back with the tap itself, while the close button, the dimmer and the picture
    // are checked after the panel has had 0.2 seconds to close.
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_TRUE(shop->packPageButton->isEnabled());
    // The current page's button stays off.
    EXPECT_FALSE(shop->honorPageButton->isEnabled());
    EXPECT_TRUE(played("Select.mp3"));
    runFor(0.2);
    EXPECT_TRUE(shop->closeButton->isVisible());
    EXPECT_FALSE(shop->dimmerSprite->isVisible());
    EXPECT_FALSE(shop->detail.detailPicture->isVisible());
}

TEST_F(ShopTest, TheDailyBonusBadgeComesInOnlyWhileDaysAreLeft) {
    openSettled(0);
    // Two seconds is later than the last step checked below, so a badge that was merely late would
    // be caught.
    runTo(2);
    EXPECT_EQ(shop->rewardBadge->getOpacity(), 0);
    EXPECT_EQ(shop->rewardDaysLabel->getOpacity(), 0);

    settings().set(kUserReward, 3);
    open(0);
    EXPECT_EQ(shop->rewardDaysLabel->getString(), "3");
    runTo(0.85);
    EXPECT_EQ(shop->rewardBadge->getOpacity(), 255);
    EXPECT_FLOAT_EQ(shop->rewardBadge->getScaleX(), eng::designScale(0.8f, 0.8f).x);
    // The label overshoots: it is at 0.9 of the design scale at 1.3 seconds and settles at 0.8 by
    // 1.8.
    runTo(1.3);
    EXPECT_FLOAT_EQ(shop->rewardDaysLabel->getScaleX(), eng::designScale(0.9f, 0.9f).x);
    runTo(1.8);
    EXPECT_FLOAT_EQ(shop->rewardDaysLabel->getScaleX(), eng::designScale(0.8f, 0.8f).x);
}

TEST_F(ShopTest, EnteringAsksForAdvertisementsOnlyWhenTheyAreShownAndTheTutorialIsOver) {
    open(0);
    EXPECT_FALSE(host->called("LoadFullScreenAd"));
    settings().set(kUserShowAd, true);
    settings().set(kUserTutorial, 0);
    // Empties the host's log so that the calls found afterwards belong to the second opening.
    host->clearLog();
    open(0);
    EXPECT_TRUE(host->called("LoadFullScreenAd"));
    EXPECT_TRUE(host->called("loadBannerBot"));
}

TEST_F(ShopTest, CloseLeadsHomeAndLeavesKUserShopAsItWas) {
    openSettled(4);
    tap(shop->closeButton);
    // The scene changes with this frame, so the checks after it no longer go through the shop
    // pointer.
    director()->stepFrame();
    EXPECT_EQ(eng::testing::runningSceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserShop), 4);
    EXPECT_TRUE(played("Select.mp3"));
}

}  // namespace
