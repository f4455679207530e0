// The item upgrade: the first tap's price and increments with the caption moving by the price,
// the paid second tap on an item in the bag and on a worn one, the shortage and the exact
// balance, the level cap, and a database that cannot be opened when paying.
#include <filesystem>

#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

// `openWith` stores the ID of the item it adds and `item` reads that row back, so `item` has a
// meaning only after `openWith`. It asks the database and not the screen, which lets a test tell a
// stored change from a displayed one.
class UpgradeTest : public DevelopmentTest {
  protected:
    // The screen with only this item in the bag, shown in the detail box.
    NhanVatLoad* openWith(const std::string& type, int star, const std::string& rarity, int level) {
        // Emptying the table first makes the added item the only candidate for the detail box, so
        // the tests need not select it.
        run("DELETE FROM DataItem");
        id = addItem(type, star, rarity, level);
        return open();
    }
    std::string item(const char* column) const {
        return value(std::string("SELECT ") + column +
                     " FROM DataItem WHERE ID = " + std::to_string(id));
    }
    int id = 0;
};

struct PriceCase {
    const char* type;
    int star;
    const char* rarity;
    int level;
    const char* price;
    float captionX, iconX;
};

// The caption and the coin beside it shift with the length of the price: three digits put the
// caption at -140, four at -150 and five at -155. The cases hold one price of each length.
TEST_F(UpgradeTest, TheFirstTapShowsThePriceAndWhatOneLevelAdds) {
    const PriceCase cases[] = {
        {"Glove", 1, "White", 1, "112", -140, -75},
        {"Armor", 3, "Green", 5, "2125", -150, -70},
        {"Earring", 6, "Unique", 29, "55040", -155, -55},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.type);
        eng::testing::resetWorld();
        EquipmentPanel& e = openWith(c.type, c.star, c.rarity, c.level)->equipment;
        EXPECT_EQ(e.upgradeCaption->getString(), "UPGRADE");
        tap(e.upgradeButton);
        EXPECT_EQ(e.upgradeCaption->getString(), c.price);
        EXPECT_TRUE(e.upgradePriceIcon->isVisible());
        EXPECT_FLOAT_EQ(e.upgradeCaption->getPositionX(), eng::designPoint(c.captionX, 0).x);
        EXPECT_FLOAT_EQ(e.upgradePriceIcon->getPositionX(), eng::designPoint(c.iconX, 0).x);
    }
    // A level adds the one-star bonuses whatever the star: all five for a Unique boot.
    EquipmentPanel& e = openWith("Boot", 6, "Unique", 3)->equipment;
    tap(e.upgradeButton);
    const char* steps[] = {"+15", "+1", "+40", "+5", "+0.30"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(e.detailIncrements[r]->isVisible());
        EXPECT_EQ(e.detailIncrements[r]->getString(), steps[r]);
    }
}

TEST_F(UpgradeTest, TheSecondTapPaysAndRaisesTheItemOnlyForAnItemInTheBag) {
    NhanVatLoad* s = openWith("Armor", 1, "Green", 1);
    EquipmentPanel& e = s->equipment;
    tap(e.upgradeButton);
    // Green armor adds no attack, so row 0 stays hidden while row 1 shows the defence step. Rows
    // with nothing to add are not shown as zero.
    EXPECT_FALSE(e.detailIncrements[0]->isVisible());
    EXPECT_EQ(e.detailIncrements[1]->getString(), "+4");
    EXPECT_EQ(s->heroPanel.statIncrements[1]->getString(), "8");  // what wearing it would add
    tap(e.upgradeButton);
    // The first tap has only quoted the 122; the balance drops with the second, from 5000 to 4878,
    // in the settings and on the label alike.
    EXPECT_EQ(settings().get(kUserHonors), 5000 - 122);
    EXPECT_EQ(s->honorsLabel->getString(), "4878");
    EXPECT_TRUE(played("PaidCoin.mp3"));
    EXPECT_EQ(item("UpLv"), "2");
    // The step of 4 brings the defence to 8, the same 8 the hero panel promised before the
    // payment: that preview counts the item with the new level included.
    EXPECT_EQ(item("DefAdd"), "8.0");
    EXPECT_EQ(item("HpAdd"), "360.0");
    EXPECT_EQ(e.itemLevelLabel->getString(), "Lv.2/15");
    // The caption leaves the price again, so the next level has to be quoted by a first tap before
    // it can be paid.
    EXPECT_EQ(e.upgradeCaption->getString(), "UPGRADE");
    EXPECT_FALSE(e.upgradePriceIcon->isVisible());
    // The item is in the bag, so the hero's own row keeps its 20 defence.
    EXPECT_EQ(value("SELECT Def FROM DataHero WHERE ID = 1"), "20.0");
}

TEST_F(UpgradeTest, UpgradingTheWornItemRaisesTheHeroByTheStep) {
    NhanVatLoad* s = openWith("Glove", 2, "Gold", 3);
    tapEntry(s->equipment.equipButtons[0]);
    // An assertion that stops the test: if the glove were not worn, the figures below would
    // describe a bag item.
    ASSERT_EQ(value("SELECT GloveID FROM DataHero WHERE ID = 1"), std::to_string(id));
    EquipmentPanel& e = s->equipment;
    tap(e.upgradeButton);
    // The hero panel now shows exactly what the level adds to the hero.
    EXPECT_EQ(s->heroPanel.statIncrements[0]->getString(), "10");
    EXPECT_EQ(s->heroPanel.statIncrements[3]->getString(), "10");
    tap(e.upgradeButton);
    // The hero's row already includes what is worn. Attack goes from 150 to 170 on wearing the
    // glove and to 180 with the level, so the upgrade must add the step of 10 and not the item's
    // whole 30 again.
    EXPECT_EQ(value("SELECT Atk || '/' || Def || '/' || Ki FROM DataHero WHERE ID = 1"),
              "180.0/23.0/280.0");
    EXPECT_EQ(item("AtkAdd"), "30.0");
    EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "180");
}

TEST_F(UpgradeTest, OneHonorShortRaisesTheNoticeAndTheExactPriceIsEnough) {
    // The price of this glove is 112, as in the first price case, so 111 is the largest balance
    // that must be refused.
    settings().set(kUserHonors, 111);
    NhanVatLoad* s = openWith("Glove", 1, "White", 1);
    tap(s->equipment.upgradeButton);
    tap(s->equipment.upgradeButton);
    EXPECT_TRUE(s->honorsShortNotice);
    EXPECT_EQ(s->equipment.upgradeCaption->getString(), "UPGRADE");
    EXPECT_FALSE(s->equipment.upgradePriceIcon->isVisible());
    // The flag is set at once, but the notice needs time to grow before its title is checked.
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "Not Enough Honors");
    EXPECT_EQ(item("UpLv"), "1");
    EXPECT_EQ(settings().get(kUserHonors), 111);

    settings().set(kUserHonors, 112);
    eng::testing::resetWorld();
    // Plain `open()` keeps the glove of the first half. The refused payment left it at level 1, so
    // its price is still 112 and the balance ends at exactly 0.
    s = open();
    tap(s->equipment.upgradeButton);
    tap(s->equipment.upgradeButton);
    EXPECT_EQ(settings().get(kUserHonors), 0);
    EXPECT_EQ(item("UpLv"), "2");
}

TEST_F(UpgradeTest, AtItsCapTheItemReadsFullUpgradeAndOffersNoMore) {
    // A White item stops at level 10, so starting at 9 reaches the cap with one paid upgrade.
    NhanVatLoad* s = openWith("Glove", 1, "White", 9);
    EquipmentPanel& e = s->equipment;
    tap(e.upgradeButton);
    tap(e.upgradeButton);
    EXPECT_EQ(item("UpLv"), "10");
    EXPECT_EQ(e.itemLevelLabel->getString(), "Lv.10/10");
    EXPECT_EQ(e.fullUpgradeLabel->getString(), "Full Upgrade");
    EXPECT_TRUE(e.fullUpgradeLabel->isVisible());
    EXPECT_FALSE(e.upgradeButton->isVisible());
    // The General tab brings the panel back without the button.
    tap(s->skillsTab);
    tap(s->generalTab);
    EXPECT_FALSE(e.upgradeButton->isVisible());
}

TEST_F(UpgradeTest, ThePriceWhatALevelAddsAndTheFullUpgradeLabelLeaveWithThePanel) {
    const struct {
        int level;
        bool skills;
    } cases[] = {{1, true}, {1, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        eng::testing::resetWorld();
        NhanVatLoad* s = openWith("Glove", 1, "White", c.level);
        EquipmentPanel& e = s->equipment;
        // At level 10 the button is hidden and there is no price to raise; that case checks the
        // label instead.
        if (e.upgradeButton->isVisible()) tap(e.upgradeButton);
        tap(c.skills ? s->skillsTab : s->expTab);
        EXPECT_FALSE(e.upgradePriceIcon->isVisible());
        EXPECT_FALSE(e.detailIncrements[0]->isVisible());
        EXPECT_FALSE(e.fullUpgradeLabel->isVisible());
        tap(s->generalTab);
        EXPECT_EQ(e.fullUpgradeLabel->isVisible(), c.level == 10);
        // Leaving the panel drops the quoted price, so coming back starts again from the first
        // tap.
        EXPECT_EQ(e.upgradeCaption->getString(), "UPGRADE");
    }
}

TEST_F(UpgradeTest, WithoutTheDatabaseThePaymentChargesAndChangesNothing) {
    NhanVatLoad* s = openWith("Glove", 1, "White", 1);
    // The price is quoted while the database still works, so the payment is the step that meets
    // the failure.
    tap(s->equipment.upgradeButton);
    std::filesystem::remove(dataDir() / "db.db");
    // A directory under the file's name makes opening fail. With the file merely removed, an empty
    // database could be created in its place.
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(s->equipment.upgradeButton);
    // The balance is held in the settings and in the scene, and the level in the selected item and
    // in the list. All four are checked, because a payment that fails halfway could leave them
    // disagreeing.
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(s->honors, 5000);
    EXPECT_EQ(s->equipment.selectedItem.UpLv, 1);
    EXPECT_EQ(s->equipment.items[0].UpLv, 1);
    EXPECT_EQ(s->equipment.itemLevelLabel->getString(), "Lv.1/10");
}

}  // namespace
