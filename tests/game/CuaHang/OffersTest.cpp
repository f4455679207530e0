// The pack offer and holiday popups: the contents each pack fills in, the one-day countdown,
// the stamped labels, and Cancel and OK, which close the popup and grant nothing.
#include <string>

#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

// The fonts go with what a count counts: green beside the gem pictures, yellow beside the honor
// pictures and pink beside beans, bottles and item boxes. The combo font is checked on the third
// grade label alone.
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kPink = "fonts/UPinkFont.fnt";
constexpr const char* kCombo = "fonts/UComboFont.fnt";

// The three arrays run in parallel: index i of pictures, counts and fonts describes the same place
// in the popup, so a row must keep them in the same order.
struct OfferCase {
    int shopKey;
    const char* title;
    const char* price;
    const char* pictures[4];
    const char* counts[4];
    const char* fonts[4];
    const char* grade3;  // null: hidden
    // True for keys 11 and 12, the two one-day offers; the other rows expect the countdown label
    // to stay hidden.
    bool countdown;
};

// Counts are label texts, not numbers, so "03" and "01" must keep their leading zero. Key 9 has no
// row here; the OK test below opens it.
const OfferCase kOffers[] = {
    {8,
     "Sales For New Gamer. ",
     "0.99$",
     {"img_shopGem1.png", "img_shopHonor1.png", "beanAlone.png", "RandomItem1Sao.png"},
     {"100", "1000", "10", "03"},
     {kGreen, kYellow, kPink, kPink},
     "Legend",
     false},
    {10,
     "Sales For New Gamer. ",
     "9.99$",
     {"img_shopGem5.png", "img_shopHonor5.png", "scaleBottle.png", "RandomItem5Sao.png"},
     {"1200", "12000", "10", "03"},
     {kGreen, kYellow, kPink, kPink},
     "Legend",
     false},
    {15,
     "Sales Unlock New Chapter.",
     "39.99$",
     {"img_shopGem6.png", "img_shopHonor6.png", "energyBottle.png", "RandomItem5Sao.png"},
     {"7000", "70000", "30", "03"},
     {kGreen, kYellow, kPink, kPink},
     "Unique",
     false},
    {11,
     "Best Buy One Day.",
     "0.99$",
     {"img_shopGem1.png", "beanAlone.png", "beanPack.png", "beanJars.png"},
     {"50", "10", "10", "10"},
     {kGreen, kPink, kPink, kPink},
     nullptr,
     true},
    {12,
     "Best Buy One Day.",
     "0.99$",
     {"img_shopHonor1.png", "RandomItem1Sao.png", "RandomItem1Sao.png", "RandomItem1Sao.png"},
     {"1500", "01", "01", "01"},
     {kYellow, kPink, kPink, kPink},
     "Legend",
     true},
};

// Each case is looked at twice: right after opening, when the panel is there but its contents are
// not, and at 0.25 seconds, when the panel has grown and the contents are filled in.
TEST_F(ShopTest, ThePackOfferPopupFillsInItsPackOnceGrown) {
    for (const OfferCase& c : kOffers) {
        SCOPED_TRACE(c.shopKey);
        open(c.shopKey);
        // Bound inside the loop and after open(), so it refers to the popup of the shop this case
        // opened.
        const PackOfferPopup& o = shop->offer;
        EXPECT_TRUE(o.offerPopupOpen);
        EXPECT_TRUE(o.offerPanel->isVisible());
        // The contents wait for the growth: a title visible at this point would float over a panel
        // that is still opening.
        EXPECT_FALSE(o.offerTitleLabel->isVisible());
        runTo(0.25);
        EXPECT_FLOAT_EQ(o.offerPanel->getScaleY(), eng::designScale(1, 1.25f).y);
        EXPECT_EQ(o.offerTitleLabel->getString(), c.title);
        EXPECT_EQ(o.offerPriceLabel->getString(), c.price);
        // The popup keeps its pictures and counts as separately named members; gathering them here
        // lets index i match the case's parallel arrays.
        const eng::Sprite* pictures[] = {o.offerPicture1, o.offerPicture2, o.offerPicture3,
                                         o.offerPicture4};
        const eng::Label* counts[] = {o.offerCount1, o.offerCount2, o.offerCount3, o.offerCount4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(pictures[i]->isVisible());
            EXPECT_EQ(pictures[i]->pictureName(), c.pictures[i]);
            EXPECT_EQ(counts[i]->getString(), c.counts[i]);
            EXPECT_EQ(counts[i]->getBMFontFilePath(), c.fonts[i]);
        }
        // Grades 1 and 2 show for key 12 alone, whose last three places are all item boxes. Their
        // text is checked in the refill test below.
        const bool itemOffer = c.shopKey == 12;
        EXPECT_EQ(o.offerGradeLabel1->isVisible(), itemOffer);
        EXPECT_EQ(o.offerGradeLabel2->isVisible(), itemOffer);
        EXPECT_EQ(o.offerGradeLabel3->isVisible(), c.grade3 != nullptr);
        // A null grade means a hidden label, so there is no text to compare, and the null must not
        // reach a string comparison.
        if (c.grade3) {
            EXPECT_EQ(o.offerGradeLabel3->getString(), c.grade3);
            EXPECT_EQ(o.offerGradeLabel3->getBMFontFilePath(), kCombo);
        }
        EXPECT_EQ(o.offerCountdownLabel->isVisible(), c.countdown);
        EXPECT_TRUE(o.offerOkButton->isEnabled());
        EXPECT_TRUE(o.offerCancelButton->isEnabled());
        EXPECT_EQ(o.offerLimitLabel->getString(), "This Special Bonus Is Limited To");
        // The page under the popup stays switched off while the popup is open, so a tap cannot
        // reach a slot behind it. Cancel and OK switch it back on.
        EXPECT_FALSE(shop->pageView->isEnabled());
    }
}

TEST_F(ShopTest, TheOneDayCountdownShowsTheWindowsTimeLeft) {
    // The text holds the window's stamp and then its two flags. This stamp lies one hour before
    // the fixture's launch moment of 9:5:7.
    settings().set(kUserOneOffer, "8:5:7,27:12:2026;True;True");
    open(11);
    // The window lasts 86400 seconds and 3600 are gone, which leaves 82800, or 23 hours.
    EXPECT_EQ(shop->offerSecondsLeft, 82800);
    runTo(0.25);
    EXPECT_EQ(shop->offer.offerCountdownLabel->getString(), "End in: 23:00:00");
    // One whole second has been counted off by now: 82799 seconds read as 22:59:59.
    runTo(1.3);
    EXPECT_EQ(shop->offer.offerCountdownLabel->getString(), "End in: 22:59:59");
    // Counting down must not touch the setting. It holds the start of the window, from which the
    // time left is worked out at each opening.
    EXPECT_EQ(settings().get(kUserOneOffer), "8:5:7,27:12:2026;True;True");

    // With the window shut the countdown keeps the text it was built with.
    settings().set(kUserOneOffer, "3:5:7,26:12:2026;False;False");
    // This stamp is 30 hours old: past the 24 hours of the window, yet short of the 72 after which
    // a window would restart, and both flags are off. So no time is left.
    open(11);
    EXPECT_EQ(shop->offerSecondsLeft, 0);
    // Run past the first second, when a running countdown would already have replaced the text.
    runTo(1.5);
    EXPECT_TRUE(shop->offer.offerCountdownLabel->isVisible());
    EXPECT_EQ(shop->offer.offerCountdownLabel->getString(), "24:00:00");
}

// Opens two different offers in one visit without reopening the shop, so anything the first leaves
// behind in the shared popup would show in the second.
TEST_F(ShopTest, OneOfferAfterAnotherInAVisitRefillsThePopup) {
    settings().set(kUserSuperOffer, "6");
    openSettled(0);
    // The taps below count on these two packs standing in slots 4 and 3, so a different layout
    // ends the test here.
    ASSERT_EQ(shop->packNames[4], "SaleOff 24.99");
    ASSERT_EQ(shop->packNames[3], "Item 0.99");
    openSlot(shop->pages.packButtons, 4);
    EXPECT_EQ(shop->offer.offerGradeLabel3->getString(), "Unique");
    // The sale hides the countdown that the one-day offer needs, so the second opening has to turn
    // it on again.
    EXPECT_FALSE(shop->offer.offerCountdownLabel->isVisible());
    tap(shop->offer.offerCancelButton);
    // The page is usable at once on Cancel, while the panel is still on screen and takes up to
    // 0.15 seconds to go.
    EXPECT_TRUE(shop->pageView->isEnabled());
    EXPECT_TRUE(played("Select.mp3"));
    EXPECT_TRUE(shop->offer.offerPanel->isVisible());
    runFor(0.15);
    EXPECT_FALSE(shop->offer.offerPanel->isVisible());
    EXPECT_FALSE(shop->dimmerSprite->isVisible());
    // Closing puts the stamp back to fully transparent, the state from which the next opening
    // fades it in.
    EXPECT_EQ(shop->offer.offerSalesStamp->getOpacity(), 0);

    tap(shop->pages.packButtons[3]);
    runFor(0.2);
    const PackOfferPopup& o = shop->offer;
    // The third label read "Unique" a moment ago; all three must now carry the text of the new
    // offer.
    for (const eng::Label* grade : {o.offerGradeLabel1, o.offerGradeLabel2, o.offerGradeLabel3}) {
        EXPECT_TRUE(grade->isVisible());
        EXPECT_EQ(grade->getString(), "Legend");
    }
    EXPECT_TRUE(o.offerCountdownLabel->isVisible());
    // The stamps press in again from nothing.
    runFor(0.03);
    // Caught partway: the opacity lies strictly between 0 and 255 and the scale is still above
    // 0.75. A stamp left over from the first offer at full opacity would fail here.
    EXPECT_GT(o.offerSalesStamp->getOpacity(), 0);
    EXPECT_LT(o.offerSalesStamp->getOpacity(), 255);
    EXPECT_GT(o.offerSalesStamp->getScaleX(), eng::designScale(0.75f, 0.75f).x);
}

TEST_F(ShopTest, OKOnAnOfferGrantsNothingAndClosesIt) {
    open(9);
    runTo(0.3);
    tap(shop->offer.offerOkButton);
    EXPECT_TRUE(played("BtClick.mp3"));
    runFor(0.2);
    EXPECT_FALSE(shop->offer.offerPanel->isVisible());
    EXPECT_FALSE(shop->offer.offerPopupOpen);
    EXPECT_TRUE(shop->pageView->isEnabled());
    // Both balances and the starter flags must read as they did before the tap. The flags matter
    // too, since a False among them would take a starter pack off the page.
    EXPECT_EQ(settings().get(kUserGems), 10);
    EXPECT_EQ(settings().get(kUserHonors), 600);
    EXPECT_EQ(settings().get(kUserStarterOffer), "True;True;True");
}

// Unlike the pack offer test, which checks the height alone, this one checks both scales of the
// grown panel.
TEST_F(ShopTest, TheHolidayPopupGrowsOnBothAxesAndClosesByCancelOrOK) {
    open(7);
    const HolidayPopup& h = shop->holiday;
    ASSERT_NE(h.holidayPanel, nullptr);
    EXPECT_FALSE(h.holidayGemsLabel->isVisible());
    runTo(0.35);
    EXPECT_FLOAT_EQ(h.holidayPanel->getScaleX(), eng::designScale(1, 1.2f).x);
    EXPECT_FLOAT_EQ(h.holidayPanel->getScaleY(), eng::designScale(1, 1.2f).y);
    EXPECT_EQ(h.holidayTitleLabel->getString(), "Offer Special Holiday");
    EXPECT_EQ(h.holidayPriceLabel->getString(), "6.99$");
    EXPECT_EQ(h.holidayGemsLabel->getString(), "900");
    EXPECT_EQ(h.holidayExpLabel->getString(), "03");
    EXPECT_EQ(h.holidayHonorsLabel->getString(), "7500");
    EXPECT_TRUE(h.holidayBadge->isVisible());
    EXPECT_TRUE(h.holidayCancelButton->isEnabled());

    tap(h.holidayCancelButton);
    EXPECT_TRUE(shop->pageView->isEnabled());
    runFor(0.15);
    EXPECT_FALSE(h.holidayPanel->isVisible());
    // The width is back at zero, so the next opening grows from nothing again.
    EXPECT_EQ(h.holidayPanel->getScaleX(), 0);
    EXPECT_FALSE(shop->dimmerSprite->isVisible());

    open(7);
    runTo(0.35);
    // Reached through shop again, not through h, which was bound before the second open().
    tap(shop->holiday.holidayOkButton);
    runFor(0.15);
    EXPECT_FALSE(shop->holiday.holidayPanel->isVisible());
    EXPECT_EQ(settings().get(kUserGems), 10);
}

}  // namespace
