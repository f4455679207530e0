// The daily bonus: when the panel opens by itself, where its marks and collect button stand by
// the stored flags, what a claim stores and pays, the claimed card, and damaged records.
#include <string>

#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

class DailyBonusTest : public HomeTest {
  protected:
    // A home whose main menu has come in and whose bonus, if due, has opened.
    DailyBonus& openWithRecord(const std::string& record, int days) {
        settings().set(kUserDataReward, record);
        settings().set(kUserReward, days);
        home = openHome();
        runTo(1.6);
        return home->dailyBonus;
    }
    TrangChu* home = nullptr;
};

TEST_F(DailyBonusTest, TheFirstClaimPaysAHundredGemsAndStoresTheDayAtSevenOClock) {
    DailyBonus& bonus = openWithRecord("00:00:00,00:00:0000;No,No,No,No,No", 3);
    ASSERT_TRUE(bonus.rewardPanel->isVisible());
    EXPECT_TRUE(bonus.collectButton->isEnabled());
    expectAt(bonus.collectButton, -320, -105);
    for (eng::Sprite* mark : bonus.collectedMark) EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(home->menu.mapButton->isEnabled());

    tap("//collectButton");
    EXPECT_EQ(settings().get(kUserGems), 110);
    EXPECT_EQ(home->topBar.gemLabel->getString(), "110");
    EXPECT_EQ(settings().get(kUserReward), 2);
    EXPECT_EQ(bonus.dailyDaysLabel->getString(), "2");
    EXPECT_EQ(settings().get(kUserDataReward), "07:00:00,27:12:2026;Yes,No,No,No,No");
    EXPECT_FALSE(bonus.collectButton->isEnabled());
    runFor(0.32);
    EXPECT_TRUE(bonus.claimCard->isVisible());
    EXPECT_EQ(bonus.claimAmountLabel->getString(), "100");
    EXPECT_TRUE(bonus.claimOkButton->isEnabled());
    // A second tap on the spot of the collect button pays nothing.
    tap("//collectButton");
    EXPECT_EQ(settings().get(kUserGems), 110);

    tap("//claimOkButton");
    EXPECT_FALSE(bonus.claimCard->isVisible());
    EXPECT_FALSE(home->notice.notifyDimmer->isVisible());
    EXPECT_TRUE(home->menu.mapButton->isEnabled());
}

struct FlagCase {
    const char* flags;
    int marks;
    float collectX;
    const char* stored;
};

TEST_F(DailyBonusTest, TheClaimedDaysAreMarkedAndTheNextOneIsClaimed) {
    const FlagCase cases[] = {
        {"Yes,Yes,Yes,No,No", 3, 160, "Yes,Yes,Yes,Yes,No"},
        {"Yes,Yes,Yes,Yes,No", 4, 320, "No,No,No,No,No"},
        // A short list counts its missing days as open, and is written back whole.
        {"Yes,Yes", 2, 0, "Yes,Yes,Yes,No,No"},
        // Every day claimed: the button stays under the first, the claim pays and keeps them.
        {"Yes,Yes,Yes,Yes,Yes", 4, -320, "Yes,Yes,Yes,Yes,Yes"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.flags);
        settings().set(kUserGems, 10);
        DailyBonus& bonus = openWithRecord(std::string("07:00:00,20:12:2026;") + c.flags, 5);
        ASSERT_TRUE(bonus.rewardPanel->isVisible());
        expectAt(bonus.collectButton, c.collectX, -105);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(bonus.collectedMark[k]->isVisible(), k < c.marks) << k;
            if (k < c.marks) {
                EXPECT_EQ(bonus.collectedMark[k]->getOpacity(), 255);
            }
        }
        tap("//collectButton");
        EXPECT_EQ(settings().get(kUserDataReward), std::string("07:00:00,27:12:2026;") + c.stored);
        EXPECT_EQ(settings().get(kUserGems), 110);
        EXPECT_EQ(settings().get(kUserReward), 4);
    }
}

struct ClosedCase {
    const char* what;
    const char* record;
    int days;
};

TEST_F(DailyBonusTest, NoClaimOpensWithoutADueRecordAndADayLeft) {
    const ClosedCase cases[] = {
        {"claimed today", "07:00:00,27:12:2026;Yes,No,No,No,No", 3},
        {"no days left", "00:00:00,00:00:0000;No,No,No,No,No", 0},
        {"a record without flags", "00:00:00,00:00:0000", 3},
        {"an empty record", "", 3},
        {"a stamp without a date", "07:00:00;No,No,No,No,No", 3},
    };
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.what);
        DailyBonus& bonus = openWithRecord(c.record, c.days);
        runTo(3);
        EXPECT_FALSE(bonus.rewardPanel->isVisible());
        EXPECT_TRUE(home->menu.mapButton->isEnabled());
        EXPECT_EQ(settings().get(kUserGems), 10);
    }
}

TEST_F(DailyBonusTest, TheDaysLeftShowOnlyWhileSomeRemain) {
    for (int days : {0, -2, 4}) {
        SCOPED_TRACE(days);
        DailyBonus& bonus = openWithRecord("07:00:00,27:12:2026;No,No,No,No,No", days);
        EXPECT_EQ(bonus.dailyDaysLabel->getString(), std::to_string(days));
        EXPECT_EQ(bonus.dailyIcon->getOpacity(), days > 0 ? 255 : 0);
        EXPECT_EQ(bonus.dailyIcon->getScaleX() > 0, days > 0);
    }
}

TEST_F(DailyBonusTest, TheRuleUsesTheStampOfTheHomesBuilding) {
    settings().set(kUserDataReward, "07:00:00,27:12:2026;Yes,No,No,No,No");
    settings().set(kUserReward, 3);
    eng::WallClock::set({2026, 12, 28, 6, 50, 0});
    home = openHome();
    eng::WallClock::set({2026, 12, 28, 7, 30, 0});  // seven o'clock passes on the same visit
    runTo(1.6);
    EXPECT_FALSE(home->dailyBonus.rewardPanel->isVisible());
    home = openHome();
    runTo(1.6);
    EXPECT_TRUE(home->dailyBonus.rewardPanel->isVisible());
}

}  // namespace
