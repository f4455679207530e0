// The pack page: which pack stands in each of its eight slots by the settings and the heroes'
// level, how each pack dresses its slot, and where a tap on a slot leads.
#include <array>
#include <string>

#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;
using Packs = std::array<const char*, 8>;

// An empty slot is not a missing entry: the list holds this name in its place, so the list keeps
// eight entries and the slot's button is hidden.
constexpr const char* kNone = "None Item";
// The one-day window stamped at the fixture's launch moment: open with both flags, or shut.
constexpr const char* kWindowOpen = "9:5:7,27:12:2026;True;True";
// The stamp is the same as in the open window, so the flags alone shut it: even within its 24
// hours a window with both flags off does not count as open.
constexpr const char* kWindowShut = "9:5:7,27:12:2026;False;False";

// The fields between the label and packs are what the page depends on; packs lists the names
// expected in slots 0 to 7, in order.
struct PackCase {
    const char* what;
    bool showAd;
    // A stamp, then the flag for the experience offer and the flag for the item offer, parted by
    // semicolons.
    const char* oneOffer;
    int heroLevel;
    // A number kept as text: "1" to "7" each pick one chapter sale for slot 4, from 1.99 up to
    // 39.99, and the rows for "0" and "8" leave the slot empty.
    const char* superOffer;
    // One flag for each starter pack, in the order 0.99, 4.99, 9.99. True means the pack can still
    // be bought.
    const char* starter;
    Packs packs;
};

// Starter packs close up to the left: with "False;True;False" the 4.99 pack moves from slot 6 to
// slot 5 and the last two slots are empty. Flags missing from a short text count as off. The
// one-day packs in slots 2 and 3 follow the heroes' level instead: 0.99 at level 1, 1.99 at 16 and
// 2.99 at 31.
const PackCase kPacks[] = {
    {"first launch without the one-day offers",
     false,
     kWindowShut,
     1,
     "1",
     "True;True;True",
     {"Daily Bonus", kNone, kNone, kNone, "SaleOff 1.99", "Begin 0.99", "Begin 4.99",
      "Begin 9.99"}},
    {"first launch: the one-day window is open",
     false,
     kWindowOpen,
     1,
     "1",
     "True;True;True",
     {"Daily Bonus", kNone, "Exp 0.99", "Item 0.99", "SaleOff 1.99", "Begin 0.99", "Begin 4.99",
      "Begin 9.99"}},
    {"ads shown, level 16",
     true,
     kWindowOpen,
     16,
     "2",
     "True;True;True",
     {"Daily Bonus", "Remove Ads", "Exp 1.99", "Item 1.99", "SaleOff 3.99", "Begin 0.99",
      "Begin 4.99", "Begin 9.99"}},
    {"level 31",
     false,
     kWindowOpen,
     31,
     "7",
     "True;True;True",
     {"Daily Bonus", kNone, "Exp 2.99", "Item 2.99", "SaleOff 39.99", "Begin 0.99", "Begin 4.99",
      "Begin 9.99"}},
    {"every starter pack bought",
     false,
     kWindowShut,
     1,
     "3",
     "False;False;False",
     {"Daily Bonus", kNone, kNone, kNone, "SaleOff 5.99", kNone, kNone, kNone}},
    {"only the second starter pack left",
     false,
     kWindowShut,
     1,
     "4",
     "False;True;False",
     {"Daily Bonus", kNone, kNone, kNone, "SaleOff 7.99", "Begin 4.99", kNone, kNone}},
    {"first and third starter packs left",
     false,
     kWindowShut,
     1,
     "5",
     "True;False;True",
     {"Daily Bonus", kNone, kNone, kNone, "SaleOff 14.99", "Begin 0.99", "Begin 9.99", kNone}},
    {"a short starter text",
     false,
     kWindowShut,
     1,
     "6",
     "True",
     {"Daily Bonus", kNone, kNone, kNone, "SaleOff 24.99", "Begin 0.99", kNone, kNone}},
    {"no chapter sale for 0",
     false,
     kWindowShut,
     1,
     "0",
     "True;True;True",
     {"Daily Bonus", kNone, kNone, kNone, kNone, "Begin 0.99", "Begin 4.99", "Begin 9.99"}},
    {"no chapter sale for 8",
     false,
     kWindowShut,
     1,
     "8",
     "False;False;True",
     {"Daily Bonus", kNone, kNone, kNone, kNone, "Begin 9.99", kNone, kNone}},
};

// Every case writes all four settings and the level, so none depends on what the case before it
// left behind.
TEST_F(ShopTest, EachPackSlotHoldsThePackTheSettingsAllow) {
    for (const PackCase& c : kPacks) {
        SCOPED_TRACE(c.what);
        settings().set(kUserShowAd, c.showAd);
        settings().set(kUserOneOffer, c.oneOffer);
        settings().set(kUserSuperOffer, c.superOffer);
        settings().set(kUserStarterOffer, c.starter);
        setHeroLevel(c.heroLevel);
        // Opened only after the settings and the level are in place, since the slots are filled
        // from them.
        open(0);
        // The loops below index eight slots, so a list of another size has to end the test here.
        ASSERT_EQ(shop->packNames.size(), 8u);
        for (size_t slot = 0; slot < 8; ++slot) {
            EXPECT_EQ(shop->packNames[slot], c.packs[slot]) << "slot " << slot;
            // A button shows exactly when its slot holds a pack. The expected name is wrapped in a
            // string because two plain character pointers would be compared by address, not by
            // text.
            EXPECT_EQ(shop->pages.packButtons[slot]->isVisible(),
                      std::string(c.packs[slot]) != kNone);
            // Bought starter packs leave the page rather than stay with a sold-out mark.
            EXPECT_FALSE(shop->pages.packSoldOutMarks[slot]->isVisible());
        }
        // The lookup has to find every name in the list, the empty slot's "None Item" included.
        for (size_t slot = 0; slot < 8; ++slot) EXPECT_TRUE(shop->checkInList(c.packs[slot]));
    }
}

TEST_F(ShopTest, APackDressesItsSlot) {
    settings().set(kUserShowAd, true);
    settings().set(kUserOneOffer, kWindowOpen);
    settings().set(kUserSuperOffer, "5");
    // Level 20 gives the middle tier, so slots 2 and 3 hold the 1.99 packs. With ads shown and
    // sale "5", slots 0 to 4 are all filled.
    setHeroLevel(20);
    openSettled(0);
    const ShopPages& p = shop->pages;
    // Daily Bonus: the picture and the price alone.
    EXPECT_EQ(p.packPictures[0]->pictureName(), "dailyReward.png");
    EXPECT_FLOAT_EQ(p.packPictures[0]->getScaleX(), eng::designScale(1.1f, 1.1f).x);
    EXPECT_FALSE(p.packFrames[0]->isVisible());
    EXPECT_FALSE(p.packTitles[0]->isVisible());
    EXPECT_FALSE(p.packSubtitles[0]->isVisible());
    EXPECT_EQ(p.packPrices[0]->getString(), "4.99$");
    // Slot 1 holds Remove Ads here, because the ad setting is on.
    EXPECT_EQ(p.packPrices[1]->getString(), "3.99$");
    EXPECT_EQ(p.packPictures[1]->pictureName(), "noAds.png");
    // Exp 1.99 and Item 1.99.
    EXPECT_EQ(p.packTitles[2]->getString(), "EXP");
    EXPECT_EQ(p.packTitles[2]->getBMFontFilePath(), "fonts/UPinkFont.fnt");
    EXPECT_EQ(p.packSubtitles[2]->getString(), "Normal");
    EXPECT_EQ(p.packSubtitles[2]->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_FLOAT_EQ(p.packPictures[2]->getScaleY(), eng::designScale(0.95f, 0.9f).y);
    EXPECT_EQ(p.packPictures[3]->pictureName(), "img_packHigher.png");
    EXPECT_EQ(p.packTitles[3]->getString(), "ITEM");
    EXPECT_EQ(p.packPrices[3]->getString(), "1.99$");
    // SaleOff 14.99: the large sales say NEW in red.
    EXPECT_EQ(p.packTitles[4]->getString(), "NEW");
    EXPECT_EQ(p.packTitles[4]->getBMFontFilePath(), "fonts/URedFont.fnt");
    EXPECT_EQ(p.packSubtitles[4]->getString(), "Chapter");
    EXPECT_EQ(p.packPrices[4]->getString(), "14.99$");
    // Slots 6 and 7 hold the second and third starter packs, as all three are still for sale and
    // none has moved left.
    EXPECT_EQ(p.packSubtitles[6]->getString(), "Start P");
    EXPECT_EQ(p.packPictures[7]->pictureName(), "img_packSuper.png");
    // The grid: column x and the bottom row 230 lower, from the page's centre.
    const eng::Size& page = p.packPage->getContentSize();
    // Positions are design offsets added to half the page's size. Slot 5 stands in the bottom row:
    // with the rows 230 apart, the top row is at 115 and this one at 115 - 230 = -115.
    EXPECT_FLOAT_EQ(p.packButtons[5]->getPositionX(), page.width / 2 + eng::designX(-130));
    EXPECT_FLOAT_EQ(p.packButtons[5]->getPositionY(), page.height / 2 + eng::designY(-115));
}

TEST_F(ShopTest, APackSlotOpensTheDetailOrTheOfferPopupAndAHiddenSlotNothing) {
    // With the window shut, slots 2 and 3 are empty, while slots 0 and 4, which are tapped below,
    // still hold packs.
    settings().set(kUserOneOffer, kWindowShut);
    openSettled(0);
    openSlot(shop->pages.packButtons, 0);
    EXPECT_EQ(shop->selectedPackName, "Daily Bonus");
    EXPECT_TRUE(shop->detail.detailPicture->isVisible());
    EXPECT_TRUE(played("BtClick.mp3"));
    // The detail has to be closed before the next tap, or that tap would meet a page that is
    // switched off and prove nothing about hidden slots.
    tap(shop->detail.detailCloseButton);
    runFor(0.2);

    tap(shop->pages.packButtons[1]);  // hidden: "None Item"
    // Long enough for a popup to have opened, so finding none is not a matter of looking too
    // early.
    runFor(0.3);
    // The name from the earlier tap is still there: the hidden slot did not even change the
    // selection.
    EXPECT_EQ(shop->selectedPackName, "Daily Bonus");
    EXPECT_FALSE(shop->dimmerSprite->isVisible());

    // Both popups start from the same row of buttons; the pack's name decides. The sale goes to
    // the offer popup and leaves the detail hidden.
    openSlot(shop->pages.packButtons, 4);
    EXPECT_EQ(shop->selectedPackName, "SaleOff 1.99");
    EXPECT_TRUE(shop->offer.offerTitleLabel->isVisible());
    EXPECT_FALSE(shop->detail.detailPicture->isVisible());
}

}  // namespace
