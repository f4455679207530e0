// The random item box: the draws by box (scripted), the item row written with the price at the
// purchase, the flip that ends on the new item, the item detail with the stat rows the item
// grants, one opening per box, and nothing paid when the item cannot be stored.
#include <string>
#include <vector>

#include "CuaHang/ShopGoods.h"
#include "ItemGenerator/ItemGenerator.h"
#include "tests/game/CuaHang/ShopFixture.h"

namespace {

using shop_test::ShopTest;

// The helpers build on each other: boxShown opens a box's detail, buyBox pays for it with known
// draws, boxReady does both and confirms the notice, and openBox starts the flip. After openBox,
// runToAfterTap moves to moments measured from that tap.
class RandomBoxTest : public ShopTest {
  protected:
    // Shows box `slot` with plenty of both currencies.
    void boxShown(int slot) {
        // Boxes are priced in one currency or the other, so both are filled. The equal, round
        // balances also make it easy to see which one paid.
        settings().set(kUserGems, 5000);
        settings().set(kUserHonors, 5000);
        openSettled(4);
        openSlot(shop->pages.itemButtons, slot);
    }
    // Buys it with these draws scripted.
    void buyBox(const std::vector<double>& draws) {
        // The script must be in place before the tap, because the item is drawn at the purchase.
        // Clearing the log makes its size count the draws of this purchase alone.
        eng::Random::script(draws);
        eng::Random::clearLog();
        tap(shop->detail.detailBuyButton);
    }
    // Buys box `slot` and confirms, so its panel is open.
    void boxReady(int slot, const std::vector<double>& draws) {
        boxShown(slot);
        buyBox(draws);
        runFor(0.3);
        // The purchase ends in a notice, and its OK leads on to the panel with the box to open.
        tap(shop->notice.noticeOkButton);
        runFor(0.25);
        // A fatal assertion inside a helper ends only the helper; the test that called it goes on
        // with its next line.
        ASSERT_TRUE(shop->box.randomBoxButton->isEnabled());
    }
    void openBox() {
        tap(shop->box.randomBoxButton);
        // Taken right after the tap, as the zero point for runToAfterTap.
        tapped_ = director()->now();
    }
    void runToAfterTap(double seconds) {
        // The target is absolute, so going to 0.5 and then to 1.85 ends 1.85 seconds after the
        // tap, not 2.35. Time moves in whole frames and may stop slightly past the target; a
        // target already behind runs no frame.
        const eng::Micros target = tapped_ + eng::toMicros(seconds);
        while (director()->now() < target) director()->stepFrame();
    }

  private:
    eng::Micros tapped_ = 0;
};

// The draws are listed in the order they are used up, and their number is part of what is
// expected.
struct BoxCase {
    const char* what;
    int box;
    std::vector<double> draws;
    const char* name;
    int star;
    const char* rarity;
    const char* type;
};

// The last draw picks the type: 0 Armor, 1 Boot, 2 Visor, 3 Earring, 4 KiMeter, 5 Glove. Rarity
// comes first and can take several draws: in box 3, 2, 1, 1 gives Pink and 2, 1, 0 stays at Gold.
// Box 5 climbs by links: after the 0 for White, the draws 2, 3, 4, 4 stop at four stars, and the
// final 2 makes it a Visor.
const BoxCase kBoxes[] = {
    {"Lv1-Lv2 top draw", 0, {0, 2, 0}, "WhiteArmor2Sao", 2, "White", "Armor"},
    {"Lv1-Lv2 low draw", 0, {1, 1, 1}, "GreenBoot1Sao", 1, "Green", "Boot"},
    {"Lv2-Lv3", 1, {2, 0, 3, 2}, "GreenVisor3Sao", 3, "Green", "Visor"},
    {"Lv3-Lv4", 2, {2, 2, 2, 3}, "GoldEarring3Sao", 3, "Gold", "Earring"},
    {"Lv4-Lv5, Pink", 3, {2, 1, 1, 5, 4}, "PinkKiMeter5Sao", 5, "Pink", "KiMeter"},
    {"Lv4-Lv5, third rarity draw not 1", 3, {2, 1, 0, 4, 5}, "GoldGlove4Sao", 4, "Gold", "Glove"},
    {"Lv5-Uni draws no star", 4, {0, 3}, "WhiteEarring5Sao", 5, "White", "Earring"},
    {"Lv1-Lv5 at its first link", 5, {0, 1, 0}, "WhiteArmor1Sao", 1, "White", "Armor"},
    {"Lv1-Lv5 all the way", 5, {0, 2, 3, 4, 5, 5, 1}, "WhiteBoot5Sao", 5, "White", "Boot"},
    {"Lv1-Lv5 stopping at 4", 5, {0, 2, 3, 4, 4, 2}, "WhiteVisor4Sao", 4, "White", "Visor"},
};

// The item is drawn and stored with the price at the purchase, so that a game ended before the
// box is opened keeps both; the opening draws nothing more and shows it.
TEST_F(RandomBoxTest, EachBoxDrawsItsItemAndWritesItsRowWithThePrice) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.what);
        // Rows of earlier cases stay in the table, so the test counts from here instead of
        // expecting a single row.
        const size_t before = itemRows().size();
        boxReady(c.box, c.draws);
        // Nothing left in the script and a log of the same length together mean that exactly the
        // listed draws were made, no fewer and no more.
        EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
        EXPECT_EQ(eng::Random::log().size(), c.draws.size());
        const std::vector<DataItem> rows = itemRows();
        ASSERT_EQ(rows.size(), before + 1);
        // The case's box number is also the index into the shop's own table, so price and currency
        // come from there and are not repeated here.
        const ItemBox& bought = kItemBoxes[c.box];
        const bool inHonors = bought.currency == Currency::Honors;
        EXPECT_EQ(settings().get(inHonors ? kUserHonors : kUserGems), 5000 - bought.price);
        EXPECT_EQ(settings().get(inHonors ? kUserGems : kUserHonors), 5000);
        openBox();
        // Still the same number of draws after the opening, so the item shown is the one already
        // stored.
        EXPECT_EQ(eng::Random::log().size(), c.draws.size());
        EXPECT_FALSE(shop->randomBoxPending);
        EXPECT_EQ(shop->newItem.ItemName, c.name);
        EXPECT_EQ(shop->newItem.ID, 0);
        EXPECT_EQ(itemRows().size(), before + 1);
        // The newest row, read before the box was opened: what is checked here was written by the
        // purchase and not by the opening.
        const DataItem& row = rows.back();
        // Built by the generator from the same type, star and rarity, to give the attack and
        // health values the stored row must carry.
        const DataItem made = newItem(c.type, c.star, c.rarity);
        EXPECT_EQ(row.ItemName, c.name);
        EXPECT_EQ(row.ItemStar, c.star);
        EXPECT_EQ(row.ItemLv, c.rarity);
        EXPECT_EQ(row.ItemType, c.type);
        EXPECT_EQ(row.ItemImage, std::string(c.name) + ".png");
        EXPECT_EQ(row.UpLv, 1);
        EXPECT_FLOAT_EQ(row.AtkAdd, made.AtkAdd);
        EXPECT_FLOAT_EQ(row.HpAdd, made.HpAdd);
        EXPECT_EQ(row.Used, "No");
        EXPECT_EQ(row.HeroUsed, "Unknow");
        EXPECT_EQ(shop->box.itemDetailPicture->pictureName(), row.ItemImage);
    }
}

TEST_F(RandomBoxTest, TheBoxFlipsToTheNewItemAndThenShowsItsDetail) {
    // Three zeros draw a white one-star armor, WhiteArmor1Sao, the name the flip has to end on.
    boxReady(0, {0, 0, 0});
    openBox();
    const BoxPanels& b = shop->box;
    EXPECT_FALSE(b.randomBoxButton->isEnabled());
    EXPECT_FALSE(b.randomBoxHintLabel->isVisible());
    EXPECT_FALSE(b.randomBoxGlow->isVisible());
    EXPECT_TRUE(played("MixItem.mp3"));

    runToAfterTap(0.5);
    // In the middle of the flip the sprite still shows some other picture.
    EXPECT_NE(b.randomBoxSprite->pictureName(), "WhiteArmor1Sao.png");
    // A second tap during the flip draws and writes nothing.
    const size_t rows = itemRows().size();
    tap(b.randomBoxButton);
    // Three is the number of draws made by the purchase.
    EXPECT_TRUE(eng::Random::log().size() == 3u);
    EXPECT_EQ(itemRows().size(), rows);

    runToAfterTap(1.85);
    // The flip has settled on the new item by 1.85 seconds. The item then stays in view past 4.55
    // and is gone by 4.7.
    EXPECT_EQ(b.randomBoxSprite->pictureName(), "WhiteArmor1Sao.png");
    runToAfterTap(4.55);
    EXPECT_TRUE(b.randomBoxSprite->isVisible());
    runToAfterTap(4.7);
    EXPECT_FALSE(b.randomBoxSprite->isVisible());
    EXPECT_FALSE(shop->itemDetailOpen);
    runToAfterTap(5.15);
    // The detail counts as open by 5.15 seconds, but its picture and texts are looked at only at
    // 5.4, once the panel has had time to grow.
    EXPECT_TRUE(shop->itemDetailOpen);
    EXPECT_EQ(b.randomBoxSprite->pictureName(), "WhiteArmor1Sao.png");
    runToAfterTap(5.4);
    EXPECT_TRUE(b.itemDetailPicture->isVisible());
    EXPECT_EQ(b.itemDetailNameLabel->getString(), "Armor");
    EXPECT_EQ(b.itemDetailLevelLabel->getString(), "Lv.1/10");
    EXPECT_TRUE(b.itemStatNames[1]->isVisible());
    EXPECT_EQ(b.itemStatValues[1]->getString(), "4");
    // Row 1 stands at the top place, -110, because row 0 is hidden: places are given to the rows
    // shown, not to fixed indexes.
    EXPECT_FLOAT_EQ(b.itemStatValues[1]->getPositionY(), eng::designPoint(0, -110).y);
    for (int row : {0, 2, 3, 4}) EXPECT_FALSE(b.itemStatValues[row]->isVisible());
    EXPECT_TRUE(shop->detail.detailCloseButton->isEnabled());

    // The detail panel's close button closes the item detail and turns the buttons on.
    tap(shop->detail.detailCloseButton);
    // The page is back as soon as the button is tapped; the detail, its rows and the dimmer are
    // checked after the closing has had its 0.2 seconds.
    EXPECT_TRUE(shop->pageView->isEnabled());
    runFor(0.2);
    EXPECT_FALSE(shop->itemDetailOpen);
    EXPECT_FALSE(b.itemDetailPicture->isVisible());
    EXPECT_FALSE(b.itemStatValues[1]->isVisible());
    EXPECT_FALSE(shop->dimmerSprite->isVisible());
    EXPECT_TRUE(shop->closeButton->isVisible());
}

// The entries of rows and values pair up by position, and that position is also the row's place on
// the panel.
struct RowsCase {
    const char* type;
    const char* rarity;
    int star;
    // The rows shown from the top, by index (0 ATK .. 4 CRIT), and their value texts.
    std::vector<int> rows;
    std::vector<const char*> values;
    // The number after the slash follows the rarity: 15 for Green, 20 for Gold, 25 for Pink and 30
    // for Unique.
    const char* level;
};

const RowsCase kRows[] = {
    {"Glove", "Gold", 1, {0, 1, 3}, {"10", "1", "10"}, "Lv.1/20"},
    {"Armor", "Green", 2, {1, 2}, {"8", "360"}, "Lv.1/15"},
    {"Visor", "Gold", 3, {1, 2, 3}, {"3", "240", "60"}, "Lv.1/20"},
    {"KiMeter", "Green", 1, {2, 3}, {"40", "40"}, "Lv.1/15"},
    {"Boot", "Pink", 5, {0, 1, 2, 3}, {"75", "5", "200", "25"}, "Lv.1/25"},
    {"Earring", "Unique", 6, {0, 1, 2, 3, 4}, {"12", "6", "360", "120", "0.6"}, "Lv.1/30"},
};

TEST_F(RandomBoxTest, TheItemDetailShowsTheRowsTheItemGrantsFromTheTop) {
    openSettled(4);
    for (const RowsCase& c : kRows) {
        SCOPED_TRACE(std::string(c.rarity) + c.type);
        // Setting the item directly and calling the detail skips the purchase, so the case needs
        // no draws and no stored row.
        shop->newItem = newItem(c.type, c.star, c.rarity);
        shop->showitemDetail(true);
        runFor(0.25);
        const BoxPanels& b = shop->box;
        EXPECT_EQ(b.itemDetailLevelLabel->getString(), c.level);
        int shown = 0;
        // Each visible row adds one, so the sum catches a row that is shown without being listed
        // in the case.
        for (int row = 0; row < 5; ++row) shown += b.itemStatValues[row]->isVisible();
        EXPECT_EQ(shown, static_cast<int>(c.rows.size()));
        for (size_t place = 0; place < c.rows.size(); ++place) {
            const int row = c.rows[place];
            EXPECT_TRUE(b.itemStatNames[row]->isVisible());
            EXPECT_EQ(b.itemStatValues[row]->getString(), c.values[place]);
            // Rows stand 30 apart with no gaps: the gold Visor shows rows 1, 2 and 3 at -110, -140
            // and -170.
            const float y = eng::designPoint(0, -110.0f - 30.0f * place).y;
            EXPECT_FLOAT_EQ(b.itemStatNames[row]->getPositionY(), y);
        }
        // Closed before the next case, so rows shown for this item cannot be counted for the next
        // one.
        shop->showitemDetail(false);
        runFor(0.2);
    }
}

TEST_F(RandomBoxTest, ValuesAreCutToWholeNumbersAndCritKeepsOneDecimal) {
    openSettled(4);
    DataItem item = newItem("Glove", 1, "Unique");
    // 7.9 shows as 7, so nothing is rounded up. The -0.5 below shows as a plain 0, cut towards
    // zero with no minus sign, and 0.25 shows as 0.2.
    item.AtkAdd = 7.9f;
    item.HpAdd = -0.5f;
    item.CritAdd = 0.25f;
    shop->newItem = item;
    shop->showitemDetail(true);
    EXPECT_EQ(shop->box.itemStatValues[0]->getString(), "7");
    EXPECT_EQ(shop->box.itemStatValues[2]->getString(), "0");
    EXPECT_EQ(shop->box.itemStatValues[4]->getString(), "0.2");
}

TEST_F(RandomBoxTest, AnItemThatCannotBeStoredCostsNothing) {
    boxShown(1);
    // Dropped only after the box is on screen, so that storing the item is the step that fails.
    sql("DROP TABLE DataItem");
    buyBox({0, 1, 0});
    // The balance has to be untouched in all three places: the shop's own number, the saved
    // setting and the label on screen.
    EXPECT_EQ(shop->honors, 5000);
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(shop->honorsLabel->getString(), "5000");
    EXPECT_EQ(shop->gems, 5000);
    // No box may be left waiting to be opened, since no item was stored for it.
    EXPECT_FALSE(shop->randomBoxPending);
}

}  // namespace
