// The daily gem sale by direct calls, as nothing in the home opens it: the tiers and their
// prices, the pages, a purchase of each pack, too few gems, a database that cannot take the
// pack, and the day on which the sale comes back.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

// Each test gets its home through openSale, which may be called again in one test to build a new
// home from changed settings. count and owned open and close the shared database themselves, so
// what they return is what was written to the file, not what the home holds in memory.
class GemSaleTest : public HomeTest {
  protected:
    // A home whose last chosen hero has the level; the sale checked and its panel open.
    GemSale& openSale(int level, int gems) {
        // Level, last hero and gems are stored before openHome, since the home reads them while it
        // is being built; a later change would not reach the tier already chosen.
        sql("UPDATE DataHero SET HeroLv = " + std::to_string(level) + " WHERE HeroName = 'Zivir'");
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserGems, gems);
        home = openHome();
        runTo(1.5);
        GemSale& sale = home->gemSale;
        // An EXPECT records a failure and goes on. An ASSERT would not compile here, as it returns
        // without a value and this function must return a reference.
        EXPECT_TRUE(sale.checkSale());
        sale.showSalesOffer(true);
        runFor(0.32);
        return sale;
    }
    static int count(const std::string& query) {
        DuLieu* db = DuLieu::sharedDB();
        EXPECT_TRUE(db->OpenDBWithFileName("db.db"));
        int n = 0;
        // The comparison adds 1 for each row with that name, so an item bought twice counts as 2.
        for (const DataItem& item : db->GetDataItem()) n += item.ItemName == query;
        db->CloseDB();
        return n;
    }
    static std::vector<int> owned() {
        DuLieu* db = DuLieu::sharedDB();
        EXPECT_TRUE(db->OpenDBWithFileName("db.db"));
        std::vector<int> numbers;
        // The numbers keep the row order of GetDataExp, and the tests index them by position: the
        // row with ID 3 is at index 2.
        for (const DataExp& row : db->GetDataExp()) numbers.push_back(row.Number);
        db->CloseDB();
        return numbers;
    }
    // Set by openSale only. A test that calls openHome itself leaves this pointer at the earlier
    // home.
    TrangChu* home = nullptr;
};

// The prices are those of one pack on each page. The old price shown is twice the item price (240
// for 120), and the strike has four underscores over three digits and five over longer numbers.
struct TierCase {
    int level;
    int itemPrice, expPrice;
    const char* firstItemPicture;
    const char* oldItemPrice;
    const char* strike;
};

TEST_F(GemSaleTest, TheLastHerosLevelPicksTheTierAndThePrices) {
    // The levels sit at tier edges where they can: 10 and 11 are neighbours with prices 120 and
    // 350, and 50 and 51 with 3200 and 9000.
    const TierCase cases[] = {
        {10, 120, 220, "GoldGlove2Sao.png", "240", "____"},
        {11, 350, 850, "GoldGlove3Sao.png", "700", "____"},
        {30, 1000, 3000, "GoldGlove4Sao.png", "2000", "_____"},
        {50, 3200, 9600, "GoldGlove5Sao.png", "6400", "_____"},
        {51, 9000, 20000, "UniqueGlove.png", "18000", "_____"},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.level);
        // A balance of 0 shows that tier and prices do not depend on what the player can pay.
        // Nothing is bought in the loop, so the sale is still on in the next round.
        GemSale& sale = openSale(c.level, 0);
        EXPECT_EQ(home->highestHeroLevel, c.level);
        EXPECT_EQ(sale.salePrice, c.itemPrice);
        EXPECT_EQ(sale.salePicture[0]->pictureName(), c.firstItemPicture);
        EXPECT_EQ(sale.saleOldPriceLabel->getString(), c.oldItemPrice);
        EXPECT_EQ(sale.saleStrikeLabel->getString(), c.strike);
        EXPECT_EQ(sale.saleCountLabel[0]->getString(), "x1");
        EXPECT_TRUE(sale.offerNextButton->isVisible());
        EXPECT_FALSE(sale.offerBackButton->isVisible());

        tap("//offerNextButton");
        runFor(0.32);
        EXPECT_EQ(sale.salePage, 1);
        EXPECT_EQ(sale.salePrice, c.expPrice);
        EXPECT_EQ(sale.saleCountLabel[2]->getString(), "x10");
        EXPECT_EQ(sale.salePriceLabel->getString(), std::to_string(c.expPrice));
        EXPECT_FALSE(sale.offerNextButton->isVisible());
        EXPECT_TRUE(sale.offerBackButton->isVisible());
    }
}

TEST_F(GemSaleTest, ExactlyThePriceBuysTheItemsAndEndsTheSaleForTheDay) {
    // 120 is the lowest tier's item price, so the purchase has to accept an equal balance and
    // leave exactly 0.
    GemSale& sale = openSale(5, 120);
    EXPECT_FALSE(home->menu.mapButton->isEnabled());
    // The clock is moved before the tap because the purchase stores the present time. The stamp is
    // written without padding, so zero seconds read as "0".
    eng::WallClock::set({2026, 12, 27, 14, 30, 0});
    tap("//offerOkButton");
    EXPECT_EQ(settings().get(kUserGems), 0);
    EXPECT_EQ(home->topBar.gemLabel->getString(), "0");
    for (const char* item : {"GoldGlove2Sao", "GoldArmor2Sao", "GoldBoot2Sao"})
        EXPECT_EQ(count(item), 1);
    EXPECT_FALSE(sale.saleOn);
    EXPECT_FALSE(settings().get(kUserSalesOffer));
    EXPECT_EQ(settings().get(kUserDayOffer), "14:30:0,27:12:2026");
    EXPECT_EQ(home->nowStamp, "14:30:0,27:12:2026");
    runFor(0.35);
    EXPECT_EQ(home->notice.notifyText1->getString(), "Buy Pack Success! Thanks.");
    EXPECT_TRUE(home->notice.notifyOk->isEnabled());
    EXPECT_TRUE(home->notice.notifyCancel->isEnabled());
    expectAt(home->notice.notifyOk, 85, -125);
    // The sale is over: its buttons act no more.
    sale.okSpecClick();
    EXPECT_EQ(count("GoldGlove2Sao"), 1);

    // The next day's check answers false until the time of the purchase.
    for (const auto& [when, on] : std::initializer_list<std::pair<eng::LocalTime, bool>>{
             {{2026, 12, 27, 23, 0, 0}, false},
             {{2026, 12, 28, 14, 29, 0}, false},
             {{2026, 12, 28, 14, 30, 0}, true}}) {
        // With 14:30 on the 27th stored, 23:00 that day is later but still day 27, and 14:29 on
        // the 28th is a minute short of a full day. The clock is set first, as a new home is
        // opened for each check.
        eng::WallClock::set(when);
        EXPECT_EQ(openHome()->gemSale.checkSale(), on) << when.day << " " << when.hour;
    }
}

TEST_F(GemSaleTest, TheExperiencePackAddsToTheRowsItHoldsAndSkipsMissingOnes) {
    // A number unlike its neighbours shows that the pack adds to a row instead of overwriting it:
    // 25 + 10 = 35.
    sql("UPDATE DataExp SET Number = 25 WHERE ID = 3");
    std::vector<int> before = owned();
    GemSale& sale = openSale(3, 500);
    sale.nextOfferClick();
    runFor(0.32);
    sale.okSpecClick();
    std::vector<int> after = owned();
    EXPECT_EQ(after[0], before[0] + 10);
    EXPECT_EQ(after[1], before[1] + 10);
    EXPECT_EQ(after[2], 35);
    EXPECT_EQ(after[3], before[3]);
    // The home's own list has to follow the database, or the screen would go on with 25.
    EXPECT_EQ(home->expRows[2].Number, 35);
    // The second page of the lowest tier costs 220, so 500 - 220 = 280.
    EXPECT_EQ(settings().get(kUserGems), 280);

    sql("DELETE FROM DataExp WHERE ID = 5");
    // The first purchase has switched the offer off; without this the check in openSale would
    // answer false for the second home.
    settings().set(kUserSalesOffer, true);
    // Read again after the first purchase and the deletion, so that the differences below come
    // from the second purchase alone.
    before = owned();
    GemSale& top = openSale(60, 20000);
    top.nextOfferClick();
    runFor(0.32);
    top.okSpecClick();
    after = owned();
    // Five of six rows are left: the purchase must not create the missing one again. The ASSERT
    // also guards the indexing that follows.
    ASSERT_EQ(after.size(), 5u);
    // The bound leaves out the last row, the only one that gains, by 30.
    for (size_t k = 0; k + 1 < after.size(); ++k) EXPECT_EQ(after[k], before[k]) << k;
    EXPECT_EQ(after.back(), before.back() + 30);
    EXPECT_EQ(settings().get(kUserGems), 0);
}

TEST_F(GemSaleTest, TheTopTierSellsUniqueItems) {
    GemSale& sale = openSale(51, 9000);
    sale.okSpecClick();
    for (const char* item : {"UniqueGlove", "UniqueArmor", "UniqueBoot"}) EXPECT_EQ(count(item), 1);
}

TEST_F(GemSaleTest, TooFewGemsChangeNothingAndKeepTheSaleOn) {
    // One gem below the price of 120, the largest balance that must still be refused.
    GemSale& sale = openSale(5, 119);
    sale.okSpecClick();
    runFor(0.35);
    EXPECT_EQ(settings().get(kUserGems), 119);
    EXPECT_EQ(count("GoldGlove2Sao"), 0);
    EXPECT_TRUE(sale.saleOn);
    // This is the value SetUp stores, so a refused purchase leaves no stamp that would start the
    // wait for the next day.
    EXPECT_EQ(settings().get(kUserDayOffer), "00:00:00,00:00:0000");
    EXPECT_EQ(home->notice.notifyText1->getString(), "Not Enough Gems");
    EXPECT_EQ(home->notice.notifyText2->getString(), "Buy More Gems?");
    EXPECT_TRUE(home->notice.notifyCancel->isVisible());
}

TEST_F(GemSaleTest, ADatabaseThatCannotTakeThePackChargesNothing) {
    GemSale& sale = openSale(5, 500);
    // The file is replaced only after the panel is open, because the home needs the real tables to
    // pick the tier. With 500 gems for a price of 120, the refusal can come only from the
    // database.
    removeDatabase();
    std::ofstream(dataDir() / "db.db") << "not a database, only text that goes on and on";
    sale.okSpecClick();
    runFor(0.35);
    EXPECT_EQ(settings().get(kUserGems), 500);
    EXPECT_TRUE(sale.saleOn);
    EXPECT_EQ(settings().get(kUserDayOffer), "00:00:00,00:00:0000");
    // Only the success text is ruled out, so the wording of the failure is free to change.
    EXPECT_NE(home->notice.notifyText1->getString(), "Buy Pack Success! Thanks.");
    EXPECT_TRUE(home->notice.notifyOk->isEnabled());
}

TEST_F(GemSaleTest, CancelLeavesTheSaleOnAtThePageShown) {
    GemSale& sale = openSale(5, 0);
    sale.nextOfferClick();
    runFor(0.32);
    tap("//offerCancelButton");
    runFor(0.2);
    EXPECT_FALSE(sale.offerBackdrop->isVisible());
    EXPECT_TRUE(home->menu.mapButton->isEnabled());
    EXPECT_TRUE(sale.saleOn);
    sale.showSalesOffer(true);
    runFor(0.32);
    // 220 is the second page's price: closing and showing the panel again does not go back to the
    // first page, at 120.
    EXPECT_EQ(sale.salePrice, 220);
    EXPECT_TRUE(sale.offerBackButton->isVisible());
}

}  // namespace
