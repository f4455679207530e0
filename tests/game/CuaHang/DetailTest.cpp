// The detail panel: what each page's slot shows and records (one table per page), where the
// currency icons stand and which are seen, the sale badge, the packs' values further right, and
// the panel's opening and closing.
#include <string>
#include <vector>

#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

// One row as shown: its value and font, and its icon's picture and x; no icon means opacity 0.
struct Row {
    const char* value;
    const char* font;
    const char* icon = nullptr;
    float iconX = 0;
};
// The last three fields are what the shop records for the three rows in detailGems, detailHonors
// and detailPrice, whatever the page sells. Experience slot 2 records 4000 experience as gems, 1
// as honors and 40 as the price.
struct SlotCase {
    int slot;
    const char* picture;
    Row rows[3];
    float gems, honors, price;
};

// In the page tables the font follows the kind of value: yellow for honors, green for gems, counts
// and level ranges, pink for dollar prices, and the combo font for experience and for the boxes'
// empty first value.
constexpr const char* kYellow = "fonts/UYellowFont.fnt";
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr const char* kPink = "fonts/UPinkFont.fnt";
constexpr const char* kCombo = "fonts/UComboFont.fnt";
constexpr const char* kGem = "icon_gem.png";
constexpr const char* kHonor = "icon_honor.png";

// The second row is one and a half times the first, so 600 gives 900. Icons move right to clear
// longer numbers: x is 70 beside three digits and 95 beside four. The price is in dollars and has
// no icon.
const SlotCase kGemPage[] = {
    {0,
     "img_shopGem1.png",
     {{"100", kGreen, kGem, 70}, {"150", kGreen, kGem, 70}, {"0.99$", kPink}},
     100,
     150,
     0.99f},
    {2,
     "img_shopGem3.png",
     {{"600", kGreen, kGem, 70}, {"900", kGreen, kGem, 70}, {"4.99$", kPink}},
     600,
     900,
     4.99f},
    {3,
     "img_shopGem4.png",
     {{"1200", kGreen, kGem, 95}, {"1800", kGreen, kGem, 95}, {"9.99$", kPink}},
     1200,
     1800,
     9.99f},
    {5,
     "img_shopGem6.png",
     {{"5000", kGreen, kGem, 95}, {"7500", kGreen, kGem, 95}, {"49.99$", kPink}},
     5000,
     7500,
     49.99f},
};

// Here the price is in gems, and its icon stands at 50, 70 or 95 for two, three or four digits. An
// honor icon stays at 95 for five digits, as 12000 shows beside 6000.
const SlotCase kHonorPage[] = {
    {0,
     "img_shopHonor1.png",
     {{"500", kYellow, kHonor, 70}, {"750", kYellow, kHonor, 70}, {"50", kGreen, kGem, 50}},
     500,
     750,
     50},
    {3,
     "img_shopHonor4.png",
     {{"6000", kYellow, kHonor, 95}, {"9000", kYellow, kHonor, 95}, {"500", kGreen, kGem, 70}},
     6000,
     9000,
     500},
    {4,
     "img_shopHonor5.png",
     {{"12000", kYellow, kHonor, 95}, {"18000", kYellow, kHonor, 95}, {"1000", kGreen, kGem, 95}},
     12000,
     18000,
     1000},
    {5,
     "img_shopHonor6.png",
     {{"24000", kYellow, kHonor, 95}, {"36000", kYellow, kHonor, 95}, {"2000", kGreen, kGem, 95}},
     24000,
     36000,
     2000},
};

// Only the price row has an icon, at 30 for one digit, 55 for two and 100 for four. The count is
// shown as 01 but recorded as the number 1.
const SlotCase kExpPage[] = {
    {0, "beanAlone.png", {{"220", kCombo}, {"01", kGreen}, {"3", kGreen, kGem, 30}}, 220, 1, 3},
    {2, "beanJars.png", {{"4000", kCombo}, {"01", kGreen}, {"40", kGreen, kGem, 55}}, 4000, 1, 40},
    {5,
     "energyBottle.png",
     {{"150000", kCombo}, {"01", kGreen}, {"1350", kGreen, kGem, 100}},
     150000,
     1,
     1350},
};

// The text and the recorded numbers differ here: the empty value is recorded as 0 and the level
// range as 1. The currency changes with the slot: slots 3 and 4 cost gems, while slots 0 and 5
// cost honors.
const SlotCase kItemPage[] = {
    {0,
     "RandomItem1Sao.png",
     {{"", kCombo}, {"Lv1-Lv2", kGreen}, {"500", kYellow, kHonor, 75}},
     0,
     1,
     500},
    {3,
     "RandomItem4Sao.png",
     {{"", kCombo}, {"Lv4-Lv5", kGreen}, {"300", kGreen, kGem, 75}},
     0,
     1,
     300},
    {4,
     "RandomItem5Sao.png",
     {{"", kCombo}, {"Lv5-Uni", kGreen}, {"500", kGreen, kGem, 75}},
     0,
     1,
     500},
    {5,
     "RandomItem.png",
     {{"", kCombo}, {"Lv1-Lv5", kGreen}, {"2500", kYellow, kHonor, 100}},
     0,
     1,
     2500},
};

struct PageCase {
    const char* what;
    int page;
    // A pointer to a member, because the table is built before any shop exists; the test applies
    // it to the pages of the shop it has just opened.
    std::vector<eng::Button*> ShopPages::*buttons;
    const char* captions[2];
    bool badge;
    const SlotCase* slots;
    // The slots pointer no longer knows the length of its array, so the count travels beside it
    // and ends the inner loop.
    size_t count;
};

const PageCase kPages[] = {
    {"gem packs",
     1,
     &ShopPages::gemButtons,
     {"Sale", "Total"},
     true,
     kGemPage,
     std::size(kGemPage)},
    {"honors",
     2,
     &ShopPages::honorButtons,
     {"Sale", "Total"},
     false,
     kHonorPage,
     std::size(kHonorPage)},
    {"experience items",
     3,
     &ShopPages::expButtons,
     {"Exp", "Slot"},
     false,
     kExpPage,
     std::size(kExpPage)},
    {"random item boxes",
     4,
     &ShopPages::itemButtons,
     {"Random Item", "Level"},
     false,
     kItemPage,
     std::size(kItemPage)},
};

TEST_F(ShopTest, EachSlotShowsAndRecordsWhatItGivesAndCosts) {
    for (const PageCase& page : kPages) {
        for (const SlotCase* c = page.slots; c != page.slots + page.count; ++c) {
            SCOPED_TRACE(std::string(page.what) + " slot " + std::to_string(c->slot));
            // The page is opened afresh for every slot, so what is shown and recorded can't be
            // left over from the slot before. The reference to the detail panel is taken only
            // after this.
            openSettled(page.page);
            openSlot(shop->pages.*page.buttons, c->slot);
            const DetailPanel& d = shop->detail;
            EXPECT_EQ(d.detailPicture->pictureName(), c->picture);
            EXPECT_TRUE(d.detailPicture->isVisible());
            EXPECT_EQ(d.detailCaption1->getString(), page.captions[0]);
            EXPECT_EQ(d.detailCaption2->getString(), page.captions[1]);
            EXPECT_EQ(d.detailCaption3->getString(), "Price");
            const eng::Label* values[] = {d.detailValue1, d.detailValue2, d.detailValue3};
            const eng::Sprite* icons[] = {d.detailIcon1, d.detailIcon2, d.detailIcon3};
            // The icons' heights for the three rows, 50 design units apart; the tables give only x
            // because y depends on the row alone.
            const float rowY[] = {-55, -105, -155};
            for (int i = 0; i < 3; ++i) {
                const Row& row = c->rows[i];
                EXPECT_EQ(values[i]->getString(), row.value) << "row " << i;
                EXPECT_EQ(values[i]->getBMFontFilePath(), row.font) << "row " << i;
                EXPECT_FLOAT_EQ(values[i]->getPositionX(), eng::designPoint(-20, 0).x);
                EXPECT_EQ(icons[i]->getOpacity(), row.icon ? 255 : 0) << "row " << i;
                // A row without an icon only has its sprite made transparent, so the picture and
                // place it keeps don't matter and aren't checked.
                if (!row.icon) continue;
                EXPECT_EQ(icons[i]->pictureName(), row.icon) << "row " << i;
                EXPECT_EQ(icons[i]->getPosition(), eng::designPoint(row.iconX, rowY[i]));
            }
            EXPECT_EQ(d.detailBadge->getOpacity(), page.badge ? 255 : 0);
            EXPECT_FLOAT_EQ(shop->detailGems, c->gems);
            EXPECT_FLOAT_EQ(shop->detailHonors, c->honors);
            EXPECT_FLOAT_EQ(shop->detailPrice, c->price);
            const bool flags[] = {shop->isItem1, shop->isItem2, shop->isItem3,
                                  shop->isItem4, shop->isItem5, shop->isItem6};
            // Exactly one flag may be set, the one numbered a step above the slot: slot 2 sets
            // isItem3 and leaves the other five clear.
            for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(flags[slot], slot == c->slot);
        }
    }
}

TEST_F(ShopTest, ThePacksDetailsStandFurtherRightAndSetNoSlot) {
    settings().set(kUserShowAd, true);
    openSettled(0);
    openSlot(shop->pages.packButtons, 1);
    const DetailPanel& d = shop->detail;
    EXPECT_EQ(d.detailPicture->pictureName(), "noAds.png");
    EXPECT_EQ(d.detailCaption1->getString(), "Remove Ads");
    EXPECT_EQ(d.detailValue1->getString(), "");
    EXPECT_EQ(d.detailIcon1->getOpacity(), 0);
    EXPECT_EQ(d.detailValue2->getString(), "250");
    // The packs have their own layout: the icon beside a three-digit value stands at 100 where the
    // gem page has 70, and the values start at 5 instead of -20.
    EXPECT_EQ(d.detailIcon2->getPosition(), eng::designPoint(100, -105));
    EXPECT_EQ(d.detailValue3->getString(), "3.99$");
    EXPECT_FLOAT_EQ(d.detailValue1->getPositionX(), eng::designPoint(5, 0).x);
    EXPECT_FLOAT_EQ(shop->detailHonors, 250);
    EXPECT_FLOAT_EQ(shop->detailPrice, 3.99f);
    for (bool flag :
         {shop->isItem1, shop->isItem2, shop->isItem3, shop->isItem4, shop->isItem5, shop->isItem6})
        EXPECT_FALSE(flag);

    // The next detail of another page puts the values back and sees no honor icon.
    tap(d.detailCloseButton);
    // The closing has to finish before the page is switched and the next detail opened.
    runFor(0.2);
    toPage(shop->expPageButton);
    openSlot(shop->pages.expButtons, 1);
    EXPECT_FLOAT_EQ(d.detailValue1->getPositionX(), eng::designPoint(-20, 0).x);
    // An unused icon stays visible as a node and is hidden by its opacity alone. The second icon
    // was shown for the pack, so this also proves that the new detail clears it.
    EXPECT_TRUE(d.detailIcon1->isVisible());
    EXPECT_EQ(d.detailIcon1->getOpacity(), 0);
    EXPECT_EQ(d.detailIcon2->getOpacity(), 0);
}

TEST_F(ShopTest, ADetailOutsideTheSlotsRunsOnlyTheCommonStepsAndKeepsTheLastNumbers) {
    openSettled(1);
    openSlot(shop->pages.gemButtons, 2);
    // Slots run from 0 to 5, so 6 matches none. The common steps still clear the flag and the
    // badge and turn on the third icon, which a gem pack priced in dollars keeps transparent. The
    // 600 of slot 2 remains both in the record and on the label.
    shop->changeDetail(6);
    EXPECT_EQ(shop->detail.detailBadge->getOpacity(), 0);
    EXPECT_EQ(shop->detail.detailIcon3->getOpacity(), 255);
    EXPECT_FALSE(shop->isItem3);
    EXPECT_FLOAT_EQ(shop->detailGems, 600);
    EXPECT_EQ(shop->detail.detailValue1->getString(), "600");
}

TEST_F(ShopTest, TheDetailPanelGrowsOpenPulsesItsBuyButtonAndShrinksClosed) {
    openSettled(2);
    // A plain tap, so that the first moment of the opening can be checked: dimmer and backdrop are
    // there at once, while BUY waits for the panel to grow and the shop's own close button stays
    // until then.
    tap(shop->pages.honorButtons[0]);
    const DetailPanel& d = shop->detail;
    EXPECT_TRUE(shop->dimmerSprite->isVisible());
    EXPECT_TRUE(d.detailBackdrop->isVisible());
    EXPECT_FALSE(d.detailBuyButton->isVisible());
    EXPECT_TRUE(shop->closeButton->isVisible());
    runFor(0.2);
    EXPECT_TRUE(d.detailBuyButton->isVisible());
    EXPECT_TRUE(d.detailBuyButton->isEnabled());
    EXPECT_TRUE(d.detailCloseButton->isEnabled());
    EXPECT_TRUE(d.detailBuyGlow->isVisible());
    EXPECT_FALSE(shop->closeButton->isVisible());
    EXPECT_FLOAT_EQ(d.detailFrame->getScaleX(), eng::designScale(0.93f, 0.83f).x);
    runFor(0.6);
    // The glow is caught in the middle of its pulse, so it is checked against bounds: fainter than
    // full and larger than 1.5.
    EXPECT_LT(d.detailBuyGlow->getOpacity(), 255);
    EXPECT_GT(d.detailBuyGlow->getScaleX(), eng::designScale(1.5f, 1.5f).x);

    // Called directly and not through the detail's close button, which would also turn the shop's
    // buttons back on and hide what closing does by itself.
    shop->showDetail(false);
    // One frame is enough to take away the contents, while the backdrop is still shrinking and
    // needs the further tenth of a second below.
    director()->stepFrame();
    EXPECT_FALSE(d.detailBuyButton->isVisible());
    EXPECT_FALSE(d.detailPicture->isVisible());
    EXPECT_FALSE(d.detailBuyGlow->isVisible());
    EXPECT_TRUE(d.detailBackdrop->isVisible());
    runFor(0.1);
    EXPECT_FALSE(d.detailBackdrop->isVisible());
    EXPECT_EQ(d.detailBackdrop->getOpacity(), 0);
    EXPECT_FALSE(shop->dimmerSprite->isVisible());
    EXPECT_TRUE(shop->closeButton->isVisible());
    // Closing alone leaves the shop's buttons off; the close button turns them on.
    EXPECT_FALSE(shop->pageView->isEnabled());
}

}  // namespace
