// The boss selection: it opens on the first boss, pages by taps near the arrows with each boss's
// gate, pays the price once and leads to hero selection, or to the notice and the shop when the
// balance is not above the price, shows the lock message of a locked boss, and closes to mode 0.
#include <string>

#include "DauTrum/DauTrum.h"
#include "tests/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// The settings and the database are changed before the screen is opened, because the tests expect
// the values in place at that moment. A database change outlives the screen, so a second openWith
// in the same test still finds the gates opened earlier.
class BossSelection : public ScreenTest {
  protected:
    // Opens the free-mode gates of the first `bosses` bosses.
    static void openGates(int bosses) {
        // The gate rows lie fifteen apart from 16: boss 0 has row 16, boss 1 row 31 and boss 2 row
        // 46. An update of a row that is gone changes nothing and raises no error.
        for (int b = 0; b < bosses; ++b)
            sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = " + std::to_string(15 * b + 16));
    }
    // Opens the screen with the given balance and stops at 0.4 seconds, when the fight button,
    // which is still hidden at 0.25, can be tapped.
    DauTrum* openWith(int honors) {
        settings().set(kUserHonors, honors);
        DauTrum* screen = open<DauTrum>();
        runTo(0.4);
        return screen;
    }
    // A tap near the next (or back) arrow, then the page turn's time.
    void page(bool next) {
        // The tap is sent whether or not the arrow is shown, so page also serves to prove that a
        // turn past either end does nothing.
        tapAt(next ? 560 : -560, 90);
        // runTo takes a time counted from the screen's entry, not a duration, hence the sum.
        runTo(sinceEntry() + 0.4);
    }
};

// The stored mode 12 must not choose the page. The screen starts at boss 0, whose mode is 9, and
// each later boss adds one.
TEST_F(BossSelection, OpensOnTheFirstBossWhateverTheModeWas) {
    openGates(1);
    settings().set(kUserModeGame, 12);
    DauTrum* screen = open<DauTrum>();
    EXPECT_EQ(screen->bossName, "BOSS I");
    EXPECT_EQ(screen->modeGame, 9);
    EXPECT_EQ(screen->bossPrice, 1500);
    EXPECT_EQ(text("//titleLabel"), "BOSS I");
    EXPECT_EQ(text("//priceLabel"), "1500");
    EXPECT_EQ(text("//rewardExpLabel"), "1500");
    EXPECT_EQ(text("//rewardHonorsLabel"), "2000");
    EXPECT_EQ(text("//levelLabel"), "Lv.50");
    EXPECT_EQ(picture("//bossAvatarSprite"), "avtPizea.png");
    EXPECT_EQ(picture("//itemSprite"), "UniqueKiMeter.png");
    EXPECT_EQ(text("//gemsLabel"), "10");
    EXPECT_EQ(text("//honorsLabel"), "600");
    EXPECT_FALSE(visible("//backArrowSprite"));
    EXPECT_TRUE(visible("//nextArrowSprite"));
    EXPECT_FALSE(visible("//bossShadeSprite"));
    EXPECT_FALSE(visible("//fightButton"));
    // The two looks at 0.25 and 0.35 bracket the moment at which the fight button appears.
    runTo(0.25);
    EXPECT_FALSE(visible("//fightButton"));
    runTo(0.35);
    EXPECT_TRUE(visible("//fightButton"));
    // By 0.65 seconds the entry animation is over: the title rests at its final height and the
    // price is fully opaque.
    runTo(0.65);
    EXPECT_NEAR(eng::testing::designOffsetOf(node("//titleLabel")).y, 330, 0.01);
    EXPECT_EQ(node("//priceLabel")->getOpacity(), 255);
}

TEST_F(BossSelection, PagesTurnByTapsNearTheArrowsWithEachBossesGate) {
    openGates(2);
    DauTrum* screen = openWith(600);
    // There is no boss before the first, so the back tap neither moves nor wraps round to the
    // last.
    page(false);
    EXPECT_EQ(screen->bossName, "BOSS I");
    page(true);
    EXPECT_EQ(screen->bossName, "BOSS II");
    EXPECT_EQ(screen->modeGame, 10);
    EXPECT_EQ(picture("//bossAvatarSprite"), "avtZell.png");
    EXPECT_EQ(text("//levelLabel"), "Lv.60");
    EXPECT_TRUE(visible("//backArrowSprite"));
    EXPECT_FALSE(screen->bossLocked);
    EXPECT_FALSE(visible("//lockSprite"));

    // The third boss is locked: its silhouette and lock show; the open one before hides them.
    page(true);
    EXPECT_TRUE(screen->bossLocked);
    EXPECT_TRUE(visible("//bossShadeSprite"));
    EXPECT_TRUE(visible("//lockSprite"));
    EXPECT_EQ(picture("//bossShadeSprite"), "avtMojoChild.png");
    page(false);
    EXPECT_FALSE(visible("//bossShadeSprite"));
    EXPECT_FALSE(visible("//lockSprite"));

    // The test is back on the second boss here, so four turns, for b from 2 to 5, reach the sixth
    // and last.
    for (int b = 2; b < 6; ++b) page(true);
    EXPECT_EQ(screen->bossName, "BOSS VI");
    EXPECT_EQ(text("//priceLabel"), "4000");
    EXPECT_FALSE(visible("//nextArrowSprite"));
    page(true);
    EXPECT_EQ(screen->bossName, "BOSS VI");
}

TEST_F(BossSelection, TapsAwayFromTheArrowsOrDuringATurnDoNothing) {
    DauTrum* screen = openWith(600);
    const struct {
        float dx, dy;
    } misses[] = {{300, 100}, {560, -31}, {560, -40}, {-560, 90}, {0, 100}};
    // Each miss fails for its own reason: too far left of the arrow, twice too far below it, the
    // back side while on the first boss, and the middle of the screen. The time run after each tap
    // would let a wrongly started turn finish and show.
    for (const auto& m : misses) {
        tapAt(m.dx, m.dy);
        runTo(sinceEntry() + 0.4);
        EXPECT_EQ(screen->bossName, "BOSS I") << m.dx << "," << m.dy;
    }
    // No time passes between the two taps, so the second falls within the turn begun by the first.
    // Were it counted, the screen would end on BOSS III.
    tapAt(560, 90);
    tapAt(560, 90);
    runTo(sinceEntry() + 0.4);
    EXPECT_EQ(screen->bossName, "BOSS II");
    EXPECT_FALSE(screen->pageTurning);
}

TEST_F(BossSelection, TheFightPaysThePriceOnceAndOpensHeroSelectionInTheBossesMode) {
    openGates(3);
    // The smallest balance that pays for the first boss: 1501 is above 1500 and leaves 1.
    openWith(1501);
    tap("//fightButton");
    // The scene is replaced on the next frame, so one must be stepped before the class is read.
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChonNhanVat");
    EXPECT_EQ(settings().get(kUserHonors), 1);
    EXPECT_EQ(settings().get(kUserModeGame), 9);

    // Two turns lead to the third boss, where 2600 falls to 100, a price of 2500, and the mode is
    // 9 + 2 = 11.
    openWith(2600);
    page(true);
    page(true);
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserHonors), 100);
    EXPECT_EQ(settings().get(kUserModeGame), 11);
}

TEST_F(BossSelection, ABalanceNotAboveThePriceOpensTheNoticeAndOkLeadsToTheShop) {
    openGates(1);
    settings().set(kUserModeGame, 9);
    // A balance equal to the price is refused: it has to be greater, so 1500 against 1500 opens
    // the notice.
    openWith(1500);
    tap("//fightButton");
    EXPECT_TRUE(visible("//noticePanelSprite"));
    EXPECT_TRUE(visible("//dimSprite"));
    EXPECT_FALSE(enabled("//closeButton"));
    EXPECT_FALSE(enabled("//fightButton"));
    // The pages stand still while it is open.
    page(true);
    EXPECT_EQ(text("//titleLabel"), "BOSS I");
    // page has also run 0.4 seconds, by which time the notice's own button must answer.
    EXPECT_TRUE(enabled("//cancelButton"));
    EXPECT_EQ(text("//noticeTitleLabel"), "Not Enough Honors !!!");

    tap("//cancelButton");
    runTo(sinceEntry() + 0.15);
    EXPECT_FALSE(visible("//noticePanelSprite"));
    EXPECT_TRUE(enabled("//fightButton"));
    EXPECT_TRUE(enabled("//closeButton"));
    EXPECT_EQ(settings().get(kUserHonors), 1500);

    // The notice must open a second time after a cancel. OK then leads to the shop with page 2
    // stored, and the balance is still untouched.
    tap("//fightButton");
    runTo(sinceEntry() + 0.35);
    tap("//okButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "CuaHang");
    EXPECT_EQ(settings().get(kUserShop), 2);
    EXPECT_EQ(settings().get(kUserHonors), 1500);
    EXPECT_EQ(settings().get(kUserModeGame), 9);
}

// No gate is opened here, and 100 is also below the price. That the notice stays away shows that
// the lock is looked at before the balance.
TEST_F(BossSelection, ALockedBossShowsItsMessageWhateverTheBalance) {
    DauTrum* screen = openWith(100);
    EXPECT_TRUE(screen->bossLocked);
    EXPECT_TRUE(visible("//bossShadeSprite"));
    tap("//fightButton");
    EXPECT_FALSE(visible("//noticePanelSprite"));
    EXPECT_TRUE(visible("//lockMessageLabel"));
    EXPECT_EQ(text("//lockMessageLabel"), "You Need Clear CHAPTER I To Unlock.");
    // The message's times count from the tap, so that moment is kept: fully opaque 0.35 seconds
    // later and faded out at 2.65.
    const double tapped = sinceEntry();
    runTo(tapped + 0.35);
    EXPECT_EQ(node("//lockMessageLabel")->getOpacity(), 255);
    runTo(tapped + 2.65);
    EXPECT_EQ(node("//lockMessageLabel")->getOpacity(), 0);
    EXPECT_EQ(settings().get(kUserHonors), 100);
    EXPECT_EQ(sceneClass(), "DauTrum");

    // Only "Yes" locks.
    for (const char* flag : {"yes", "", "No"}) {
        // The comparison is exact, case included, so "yes" and an empty flag leave the boss open
        // just as "No" does.
        sql(std::string("UPDATE DataMap SET FreeUnlock = '") + flag + "' WHERE ID = 16");
        EXPECT_FALSE(openWith(100)->bossLocked) << flag;
    }
}

TEST_F(BossSelection, CloseLeadsHomeWithModeZero) {
    openGates(2);
    settings().set(kUserModeGame, 9);
    openWith(600);
    // On the second page the screen's own mode is 10 while 9 is stored. Closing must store 0, not
    // either of these.
    page(true);
    tap("//closeButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
    EXPECT_EQ(settings().get(kUserHonors), 600);
}

TEST_F(BossSelection, AnUnreadableOrShortTableLocksEveryBossAndChargesNothing) {
    // The table ends before the second boss's gate row.
    sql("DELETE FROM DataMap WHERE ID > 20");
    // Row 16 survives the deletion and is opened here. Row 31 is gone, and a missing gate row
    // counts as locked.
    openGates(1);
    DauTrum* screen = openWith(5000);
    EXPECT_FALSE(screen->bossLocked);
    page(true);
    EXPECT_TRUE(screen->bossLocked);
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(settings().get(kUserHonors), 5000);

    // A directory takes the file's place because removing the file alone would not do: opening
    // would simply create a new, empty database.
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    screen = openWith(5000);
    EXPECT_TRUE(screen->allMaps.empty());
    EXPECT_TRUE(screen->bossLocked);
    // The balance of 5000 would cover the price, so only the lock keeps the fight from starting.
    tap("//fightButton");
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "DauTrum");
    EXPECT_EQ(settings().get(kUserHonors), 5000);
}

}  // namespace
