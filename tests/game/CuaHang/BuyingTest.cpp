// Buying with gems and honors: the price paid when it is not above the balance, what each page
// credits (honors, a DataExp count, a box to open), the shortage and success notices and their
// buttons, and the cases where nothing may be paid: no database, no row, a failed statement.
#include <climits>
#include <filesystem>

#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

class BuyingTest : public ShopTest {
  protected:
    // Opens the page with those balances and taps BUY on the slot's detail.
    void buy(int page, int slot, int gems, int honors) {
        settings().set(kUserGems, gems);
        settings().set(kUserHonors, honors);
        openSettled(page);
        const std::vector<eng::Button*>* buttons[] = {
            nullptr, &shop->pages.gemButtons, &shop->pages.honorButtons, &shop->pages.expButtons,
            &shop->pages.itemButtons};
        openSlot(*buttons[page], slot);
        tap(shop->detail.detailBuyButton);
    }
    // Lets the notice grow open.
    void noticeOpen() { runFor(0.3); }
    const ShopNotice& notice() const { return shop->notice; }
};

TEST_F(BuyingTest, HonorsForExactlyEnoughGems) {
    buy(2, 0, 50, 600);
    EXPECT_EQ(shop->gems, 0);
    EXPECT_EQ(shop->honors, 1350);
    EXPECT_EQ(settings().get(kUserGems), 0);
    EXPECT_EQ(settings().get(kUserHonors), 1350);
    EXPECT_EQ(shop->gemsLabel->getString(), "0");
    EXPECT_EQ(shop->honorsLabel->getString(), "1350");
    EXPECT_TRUE(played("PaidCoin.mp3"));
    EXPECT_TRUE(shop->buyDone);
    noticeOpen();
    EXPECT_EQ(notice().noticeMessageLabel->getString(), "Buy Item Success.");
    EXPECT_EQ(notice().noticeMessageLabel->getPosition(), eng::designPoint(0, 0));
    EXPECT_FALSE(notice().noticeQuestionLabel->isVisible());
    EXPECT_FALSE(notice().noticeCancelButton->isVisible());
    EXPECT_EQ(notice().noticeOkButton->getPosition(), eng::designPoint(170, -100));
    EXPECT_FLOAT_EQ(notice().noticePanel->getScaleX(), eng::designScale(0.6f, 0.55f).x);
    EXPECT_EQ(notice().noticeDimmer->getOpacity(), 150);
    EXPECT_EQ(notice().noticeDimmer->getLocalZOrder(), 900);
    // The detail panel closed behind the notice; OK turns the shop's buttons back on.
    EXPECT_FALSE(shop->detail.detailPicture->isVisible());
    EXPECT_FALSE(shop->pageView->isEnabled());
    tap(notice().noticeOkButton);
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_TRUE(shop->closeButton->isEnabled());
    runFor(0.2);
    EXPECT_FALSE(notice().noticePanel->isVisible());
    EXPECT_FALSE(shop->buyDone);
}

TEST_F(BuyingTest, OneGemShortPaysNothingAndAsksToBuyMore) {
    buy(2, 0, 49, 600);
    EXPECT_EQ(shop->gems, 49);
    EXPECT_EQ(shop->honors, 600);
    EXPECT_EQ(settings().get(kUserHonors), 600);
    EXPECT_TRUE(played("Warning.mp3"));
    EXPECT_FALSE(played("PaidCoin.mp3"));
    noticeOpen();
    EXPECT_EQ(notice().noticeMessageLabel->getString(), "Not Enough Gems.");
    EXPECT_EQ(notice().noticeQuestionLabel->getString(), "Buy More Gems?");
    EXPECT_TRUE(notice().noticeCancelButton->isVisible());
    EXPECT_TRUE(notice().noticeCancelButton->isEnabled());
    EXPECT_EQ(notice().noticeOkButton->getPosition(), eng::designPoint(85, -120));
    EXPECT_FLOAT_EQ(notice().noticePanel->getScaleY(), eng::designScale(0.7f, 0.65f).y);
    // The detail stays open with BUY off, above the notice's reach until it closes.
    EXPECT_TRUE(shop->detail.detailPicture->isVisible());
    EXPECT_FALSE(shop->detail.detailBuyButton->isEnabled());
    tap(notice().noticeCancelButton);
    EXPECT_TRUE(played("Select.mp3"));
    EXPECT_TRUE(shop->pageView->isEnabled());
    runFor(0.2);
    EXPECT_FALSE(shop->gemsShort);
    tap(shop->detail.detailBuyButton);
    EXPECT_EQ(shop->gems, 49);
    EXPECT_FALSE(notice().noticePanel->isVisible());
}

TEST_F(BuyingTest, AnExperienceItemAddsOneToItsDataExpRow) {
    const int before = expRows()[2].Number;
    buy(3, 2, 40, 0);
    EXPECT_EQ(shop->gems, 0);
    EXPECT_EQ(settings().get(kUserGems), 0);
    EXPECT_EQ(shop->expItems[2].Number, before + 1);
    EXPECT_EQ(expRows()[2].Number, before + 1);
    EXPECT_EQ(expRows()[1].Number, shop->expItems[1].Number);
    noticeOpen();
    EXPECT_EQ(notice().noticeMessageLabel->getString(), "Buy Item Success.");
}

TEST_F(BuyingTest, ABoxForHonorsIsPaidAndOKOpensItsPanel) {
    buy(4, 5, 0, 2499);
    EXPECT_EQ(shop->honors, 2499);
    noticeOpen();
    EXPECT_EQ(notice().noticeMessageLabel->getString(), "Not Enough Honors.");
    EXPECT_EQ(notice().noticeQuestionLabel->getString(), "Buy More Honors?");

    buy(4, 5, 0, 2500);
    EXPECT_EQ(shop->honors, 0);
    EXPECT_EQ(settings().get(kUserHonors), 0);
    EXPECT_TRUE(shop->randomBoxPending);
    EXPECT_EQ(shop->box.randomBoxSprite->pictureName(), "RandomItem.png");
    EXPECT_EQ(shop->box.randomBoxGlow->pictureName(), "RandomItem.png");
    noticeOpen();
    tap(notice().noticeOkButton);
    EXPECT_TRUE(shop->box.randomBoxButton->isVisible());
    EXPECT_FALSE(shop->pageView->isEnabled());
    runFor(0.2);
    EXPECT_TRUE(shop->box.randomBoxButton->isEnabled());
    EXPECT_TRUE(shop->box.randomBoxHintLabel->isVisible());
}

TEST_F(BuyingTest, TheLevelFiveBoxCostsGems) {
    buy(4, 4, 500, 10000);
    EXPECT_EQ(shop->gems, 0);
    EXPECT_EQ(shop->honors, 10000);
    EXPECT_EQ(shop->box.randomBoxSprite->pictureName(), "RandomItem5Sao.png");
}

TEST_F(BuyingTest, RealMoneyPagesBuyNothing) {
    buy(1, 3, 100, 100);
    EXPECT_EQ(shop->gems, 100);
    EXPECT_FALSE(shop->buyDone);
    EXPECT_TRUE(shop->detail.detailBuyButton->isEnabled());
    runFor(0.4);
    EXPECT_FALSE(notice().noticePanel->isVisible());
}

// The page buttons come on 0.3 s after the shop opened on the daily bonus's detail, which stays
// open: BUY on another page must not pay its 4.99 as gems for that page's goods.
TEST_F(BuyingTest, BuyPaysForTheDetailShownNotForThePageSwitchedToUnderIt) {
    settings().set(kUserGems, 100);
    settings().set(kUserHonors, 100);
    const int beans = expRows()[0].Number;
    const size_t items = itemRows().size();
    openSettled(6);
    ASSERT_TRUE(shop->detail.detailBuyButton->isEnabled());
    for (eng::MenuItemImage* page :
         {shop->honorPageButton, shop->expPageButton, shop->itemPageButton}) {
        toPage(page);
        tap(shop->detail.detailBuyButton);
        runFor(0.4);
        EXPECT_EQ(shop->gems, 100);
        EXPECT_EQ(shop->honors, 100);
        EXPECT_FALSE(shop->buyDone);
        EXPECT_FALSE(shop->randomBoxPending);
        EXPECT_FALSE(notice().noticePanel->isVisible());
    }
    EXPECT_EQ(expRows()[0].Number, beans);
    EXPECT_EQ(itemRows().size(), items);
    // A detail opened on the page itself buys as ever.
    tap(shop->detail.detailCloseButton);
    runFor(0.2);
    toPage(shop->honorPageButton);
    openSlot(shop->pages.honorButtons, 0);
    tap(shop->detail.detailBuyButton);
    EXPECT_EQ(shop->gems, 50);
    EXPECT_EQ(shop->honors, 850);
}

TEST_F(BuyingTest, NothingIsPaidWithoutTheDatabaseARowOrAWrittenStatement) {
    // The experience row is missing.
    sql("DELETE FROM DataExp WHERE ID = 6");
    buy(3, 5, 5000, 0);
    EXPECT_EQ(shop->gems, 5000);
    runFor(0.4);
    EXPECT_FALSE(notice().noticePanel->isVisible());
    EXPECT_FALSE(shop->detail.detailBuyButton->isEnabled());

    // The statement fails: the table went away after the shop read it.
    openSettled(3);
    openSlot(shop->pages.expButtons, 0);
    sql("DROP TABLE DataExp");
    tap(shop->detail.detailBuyButton);
    EXPECT_EQ(shop->gems, 5000);
    EXPECT_EQ(settings().get(kUserGems), 5000);
    EXPECT_FALSE(shop->buyDone);

    // No database at all: neither an experience item nor a box is paid.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    buy(3, 0, 5000, 5000);
    EXPECT_EQ(shop->gems, 5000);
    buy(4, 0, 5000, 5000);
    EXPECT_EQ(shop->honors, 5000);
    EXPECT_FALSE(shop->randomBoxPending);
    runFor(0.4);
    EXPECT_FALSE(notice().noticePanel->isVisible());
    // The close button still takes the panel away and turns the buttons on.
    tap(shop->detail.detailCloseButton);
    EXPECT_TRUE(shop->pageView->isEnabled());
}

TEST_F(BuyingTest, BalancesAreWholeNumbersThatNeitherWrapNorGoNegative) {
    // Above 2^24 a 32-bit real would lose the last gem.
    buy(2, 0, 16777217, INT_MAX - 100);
    EXPECT_EQ(shop->gems, 16777167);
    EXPECT_EQ(shop->honors, INT_MAX);
    EXPECT_EQ(settings().get(kUserHonors), INT_MAX);

    buy(2, 0, -5, 0);
    EXPECT_EQ(shop->gems, -5);
    EXPECT_EQ(shop->honors, 0);
    EXPECT_TRUE(shop->gemsShort);
}

}  // namespace
