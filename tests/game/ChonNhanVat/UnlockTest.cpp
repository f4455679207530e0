// Buying a locked hero on the screen: for honors at its level, for gems at the highest hero
// level with its statistics grown, the notice of a short balance and its way to the shop, the
// gems-only heroes, and a purchase the database cannot take.
#include <filesystem>
#include <string>

#include "engine/testing/NodeInfo.h"
#include "tests/game/ChonNhanVat/SelectionFixture.h"

namespace selection_test {
namespace {

class UnlockTest : public SelectionTest {
  protected:
    // The screen with the named locked hero on show and its unlock panel open.
    ChonNhanVat* openPanel(const char* hero) {
        settings().set(kUserLastHero, hero);
        ChonNhanVat* screen = openReady(ModeStorySolo);
        EXPECT_TRUE(screen->unlockButton->isVisible()) << hero;
        tap(screen->unlockButton);
        return screen;
    }
    std::string heroRow(const char* hero) const {
        return value(
            eng::format("SELECT HeroLv || ',' || Atk || ',' || Def || ',' || Hp || ',' "
                        "|| Ki || ',' || Crit || ',' || Unlock FROM DataHero WHERE "
                        "HeroName = '%s'",
                        hero));
    }
};

TEST_F(UnlockTest, ExactlyEnoughHonorsOpenTheHeroAtItsOwnLevelAndLeaveNothing) {
    settings().set(kUserHonors, 1500);
    ChonNhanVat* screen = openPanel("Kunks");
    EXPECT_EQ(screen->honorPriceLabel->getString(), "1500");
    EXPECT_EQ(screen->gemPriceLabel->getString(), "105");
    EXPECT_TRUE(screen->unlockHonorButton->isEnabled());
    EXPECT_TRUE(screen->checkLockHero("Kunks"));
    tap(screen->unlockHonorButton);
    EXPECT_FALSE(screen->checkLockHero("Kunks"));
    EXPECT_EQ(settings().get(kUserHonors), 0);
    EXPECT_EQ(screen->honorsLabel->getString(), "0");
    EXPECT_EQ(heroRow("Kunks"), "1,190.0,28.0,2500.0,310.0,1.15,No");
    EXPECT_FALSE(screen->carousel->carouselLockIcons[2]->isVisible());
    EXPECT_EQ(screen->carousel->carouselLights[2]->getOpacity(), 255);
    EXPECT_FALSE(screen->unlockHonorButton->isVisible());
    EXPECT_FALSE(screen->gemPriceLabel->isVisible());
    EXPECT_TRUE(screen->selectButton->isVisible());
    // Away and back the hero stays open; built again, the list counts it among the open ones.
    swipe(-300);
    settle();
    swipe(300);
    settle();
    EXPECT_TRUE(screen->selectButton->isVisible());
    settings().set(kUserLastHero, "Zivir");
    EXPECT_EQ(open(ModeStorySolo)->roster.shownHeroes[1].Unlock, "No");
}

// One honor or gem short: the notice opens over a screen whose buttons it disables, and nothing
// is paid, written or opened.
TEST_F(UnlockTest, AShortBalanceOpensTheNoticeAndChangesNothing) {
    settings().set(kUserMusic, true);
    settings().set(kUserHonors, 1499);
    settings().set(kUserGems, 104);
    ChonNhanVat* screen = openPanel("Kunks");
    for (eng::MenuItemImage* button : {screen->unlockHonorButton, screen->unlockGemButton}) {
        eng::Audio::shared().clearLog();
        tap(button);
        EXPECT_TRUE(played("Warning.mp3"));
        EXPECT_TRUE(screen->notifyPanelSprite->isVisible());
        EXPECT_FALSE(screen->closeButton->isEnabled());
        EXPECT_FALSE(screen->unlockGemButton->isEnabled());
        swipe(-300);
        EXPECT_EQ(screen->roster.heroIndex, 1);
        runAfterTouch(0.35);
        EXPECT_TRUE(screen->okButton->isVisible());
        tap(screen->cancelButton);
        runAfterTouch(0.15);
        EXPECT_FALSE(screen->notifyPanelSprite->isVisible());
        EXPECT_TRUE(screen->closeButton->isEnabled());
        EXPECT_TRUE(screen->unlockGemButton->isEnabled());
    }
    EXPECT_EQ(screen->notifyTitleLabel->getString(), "Not Enough Gems !!!");
    EXPECT_EQ(screen->notifyTextLabel->getString(), "Buy More Gems?");
    EXPECT_EQ(settings().get(kUserHonors), 1499);
    EXPECT_EQ(settings().get(kUserGems), 104);
    EXPECT_EQ(heroRow("Kunks"), "1,190.0,28.0,2500.0,310.0,1.15,Yes");
    EXPECT_TRUE(screen->unlockHonorButton->isVisible());
}

struct ShopCase {
    bool honorsShort;
    int page;
};

TEST_F(UnlockTest, TheNoticesOkOpensTheShopOnThePageOfWhatIsShort) {
    for (const ShopCase& c : {ShopCase{true, 2}, ShopCase{false, 1}}) {
        settings().set(kUserHonors, 0);
        settings().set(kUserGems, 0);
        ChonNhanVat* screen = openPanel("Kunks");
        tap(c.honorsShort ? screen->unlockHonorButton : screen->unlockGemButton);
        runAfterTouch(0.35);
        EXPECT_EQ(screen->notifyTitleLabel->getString(),
                  c.honorsShort ? "Not Enough Honors !!!" : "Not Enough Gems !!!");
        tap(screen->okButton);
        director()->stepFrame();
        EXPECT_EQ(sceneClass(), "CuaHang");
        EXPECT_EQ(settings().get(kUserShop), c.page);
    }
}

// Kunks at level 10: Atk 190 + 38 x 9, Def 28 + 5 x 9, Hp 2500 + 480 x 9, Ki 310 + 66 x 9,
// Crit 1.15 + trunc(0.3 x 9); the price is 100 + 50.
TEST_F(UnlockTest, GemsOpenTheHeroAtTheHighestLevelWithItsStatisticsGrown) {
    sql("UPDATE DataHero SET HeroLv = 10 WHERE HeroName = 'Zivir'");
    settings().set(kUserGems, 200);
    ChonNhanVat* screen = openPanel("Kunks");
    EXPECT_EQ(screen->gemPriceLabel->getString(), "150");
    EXPECT_EQ(screen->gemUnlockLevelLabel->getString(), "Unlock With Lv.10");
    EXPECT_EQ(screen->honorUnlockLevelLabel->getString(), "Unlock With Lv.1");
    tap(screen->unlockGemButton);
    EXPECT_EQ(settings().get(kUserGems), 50);
    EXPECT_EQ(screen->gemsLabel->getString(), "50");
    EXPECT_EQ(heroRow("Kunks"), "10,532.0,73.0,6820.0,904.0,3.15,No");
    EXPECT_EQ(screen->levelLabel->getString(), "Level 10");
    EXPECT_EQ(screen->statValueLabel[0]->getString(), "532");
    EXPECT_EQ(screen->roster.allHeroes[1].Atk, 532);
    EXPECT_EQ(screen->roster.shownHeroes[1].HeroLv, 10);
}

// Highest levels of 1 and 0 both deliver level 1 with the statistics unchanged.
TEST_F(UnlockTest, AGemsUnlockAtTheLowestLevelsOnlyClearsTheLock) {
    for (int level : {1, 0}) {
        sql(eng::format("UPDATE DataHero SET HeroLv = %d, Unlock = 'Yes' WHERE ID > 1", level));
        sql(eng::format("UPDATE DataHero SET HeroLv = %d WHERE ID = 1", level));
        settings().set(kUserGems, 105);
        ChonNhanVat* screen = openPanel("Kunks");
        EXPECT_EQ(screen->gemPriceLabel->getString(), "105");
        EXPECT_EQ(screen->gemUnlockLevelLabel->getString(), "Unlock With Lv.1");
        tap(screen->unlockGemButton);
        EXPECT_EQ(heroRow("Kunks"), "1,190.0,28.0,2500.0,310.0,1.15,No") << level;
        EXPECT_EQ(settings().get(kUserGems), 0);
    }
}

TEST_F(UnlockTest, TheGemsOnlyHeroesOfferTheirGemsButtonOnTheHonorsPlace) {
    sql("UPDATE DataMap SET FreeUnlock = 'No'");
    for (const char* hero : {"Gozeto", "Zojeta", "Vizeto"}) {
        SCOPED_TRACE(hero);
        ChonNhanVat* screen = openPanel(hero);
        EXPECT_TRUE(screen->unlockHonorButton->isVisible());
        EXPECT_FALSE(screen->unlockHonorButton->isEnabled());
        EXPECT_FALSE(screen->honorPriceLabel->isVisible());
        EXPECT_FALSE(screen->honorUnlockLevelLabel->isVisible());
        EXPECT_FALSE(screen->gemUnlockLevelLabel->isVisible());
        const eng::Vec2 at = eng::testing::designOffsetOf(screen->unlockGemButton);
        EXPECT_NEAR(at.x, 0, 0.01);
        EXPECT_NEAR(at.y, -22, 0.01);
        // The covering gems button takes the tap at the shared spot.
        settings().set(kUserHonors, 100000);
        tap(screen->unlockGemButton);
        EXPECT_EQ(settings().get(kUserHonors), 100000);
        EXPECT_TRUE(screen->notifyPanelSprite->isVisible());
    }
}

TEST_F(UnlockTest, NothingIsChargedWhenTheDatabaseCannotTakeTheUnlock) {
    settings().set(kUserHonors, 5000);
    settings().set(kUserGems, 500);
    ChonNhanVat* screen = openPanel("Kunks");
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(screen->unlockHonorButton);
    tap(screen->unlockGemButton);
    EXPECT_EQ(settings().get(kUserHonors), 5000);
    EXPECT_EQ(settings().get(kUserGems), 500);
    EXPECT_EQ(screen->roster.shownHeroes[1].Unlock, "Yes");
    EXPECT_TRUE(screen->carousel->carouselLockIcons[2]->isVisible());
}

// A locked hero missing from the price table, such as the default one, is offered nothing.
TEST_F(UnlockTest, NoUnlockIsOfferedForAHeroWithoutAPrice) {
    sql("UPDATE DataHero SET Unlock = 'Yes' WHERE HeroName = 'Zivir'");
    sql("INSERT INTO DataHero (HeroName, HeroStar, HeroLv, Unlock) VALUES ('Phantom', 1, 1, "
        "'Yes')");
    for (const char* hero : {"Zivir", "Phantom"}) {
        settings().set(kUserLastHero, hero);
        ChonNhanVat* shown = openReady(ModeStorySolo);
        EXPECT_EQ(shown->roster.currentHero.HeroName, hero);
        EXPECT_FALSE(shown->unlockButton->isVisible()) << hero;
        EXPECT_FALSE(shown->selectButton->isVisible()) << hero;
    }
}

}  // namespace
}  // namespace selection_test
