// db.db held locked by another program (a backup, a database tool) while a screen pays: hero
// development's item and skill upgrades, and the results of a story win. A lock held past the
// wait keeps the whole action back, its price with it, the screen showing what was kept, and
// standard error names the statement that failed; a lock let go within the wait is waited for,
// and the action is kept whole. The wait here lets the lock go, or gives up, at once: nothing
// sleeps.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/services/Settings.h"
#include "tests/game/KetThuc/ResultsFixture.h"
#include "tests/game/NhanVatLoad/DevelopmentFixture.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/SeededDatabase.h"

namespace {

// Another program's connection to db.db, holding its write lock.
class OtherProgram {
  public:
    explicit OtherProgram(const std::filesystem::path& dataDir) {
        EXPECT_EQ(sqlite3_open((dataDir / "db.db").c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherProgram() {
        letGo();
        sqlite3_close(db_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void letGo() {
        if (sqlite3_get_autocommit(db_) == 0)
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

  private:
    sqlite3* db_ = nullptr;
};

enum class Hold { PastTheWait, Briefly };

struct LockCase {
    const char* what;
    Hold hold;
};
constexpr LockCase kLocks[] = {{"held past the wait", Hold::PastTheWait},
                               {"held briefly", Hold::Briefly}};

// The store's wait, which every connection of the game to db.db shares: it lets the lock go at
// its first call, or gives up after three. Counts its calls.
void waitFor(OtherProgram& other, Hold hold, int& waits) {
    eng::Settings::shared().setBusyWait([&other, hold, &waits](int tries) {
        ++waits;
        if (hold == Hold::Briefly) other.letGo();
        return hold == Hold::Briefly || tries < 3;
    });
}

class LockedDevelopmentTest : public development_test::DevelopmentTest {
  protected:
    void TearDown() override {
        eng::Settings::shared().setBusyWait(nullptr);
        DevelopmentTest::TearDown();
    }
    std::string stored(const std::string& sql) const { return value(sql); }
};

TEST_F(LockedDevelopmentTest, AnItemUpgradeIsPaidWithItsRowOrNotAtAll) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        settings().set(kUserHonors, 5000);
        run("DELETE FROM DataItem");
        const std::string id = std::to_string(addItem("Glove", 1, "White", 1));
        NhanVatLoad* s = open();
        tap(s->equipment.upgradeButton);
        int waits = 0;
        OtherProgram other(dataDir());
        waitFor(other, c.hold, waits);
        eng::test::CapturedReports reports;
        tap(s->equipment.upgradeButton);
        other.letGo();
        EXPECT_GE(waits, 1);
        const bool kept = c.hold == Hold::Briefly;
        EXPECT_EQ(settings().get(kUserHonors), kept ? 5000 - 112 : 5000);
        EXPECT_EQ(s->honors, kept ? 5000 - 112 : 5000);
        EXPECT_EQ(stored("SELECT UpLv FROM DataItem WHERE ID = " + id), kept ? "2" : "1");
        // The screen shows what was kept.
        EXPECT_EQ(s->equipment.selectedItem.UpLv, kept ? 2 : 1);
        if (kept) {
            EXPECT_TRUE(reports.lines().empty());
        } else {
            ASSERT_EQ(reports.lines().size(), 1u);
            EXPECT_EQ(reports.count({"database " + (dataDir() / "db.db").string(),
                                     "UPDATE DataItem SET", "failed (database is locked)",
                                     "nothing of the work it was part of was kept"}),
                      1u)
                << reports.lines().front();
        }
        eng::Settings::shared().setBusyWait(nullptr);
    }
}

TEST_F(LockedDevelopmentTest, ASkillUpgradeIsPaidWithItsRowOrNotAtAll) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        settings().set(kUserHonors, 5000);
        run("UPDATE DataSkill SET SkillLv = 1, UpgradeCost = 100 WHERE SkillName = 'Sorenko'");
        NhanVatLoad* s = open();
        tap(s->skillsTab);
        SkillPanel::SkillRow& row = s->skillPanel.skillRows.at(0);
        s->skillPanel.skillList->scrollToItem(0, {0.5f, 0.5f}, {0.5f, 0.5f}, 0.01f);
        wait(0.05);
        tap(row.upgradeButton);
        int waits = 0;
        OtherProgram other(dataDir());
        waitFor(other, c.hold, waits);
        eng::test::CapturedReports reports;
        tap(row.priceButton);
        other.letGo();
        EXPECT_GE(waits, 1);
        const bool kept = c.hold == Hold::Briefly;
        EXPECT_EQ(settings().get(kUserHonors), kept ? 4900 : 5000);
        EXPECT_EQ(s->honors, kept ? 4900 : 5000);
        EXPECT_EQ(stored("SELECT SkillLv FROM DataSkill WHERE SkillName = 'Sorenko'"),
                  kept ? "2" : "1");
        EXPECT_EQ(s->skillPanel.heroSkills.at(0).SkillLv, kept ? 2 : 1);
        EXPECT_EQ(s->skillPanel.skillRows.at(0).levelLabel->getString(), kept ? "LV.2" : "LV.1");
        EXPECT_EQ(reports.count({"UPDATE DataSkill SET", "failed (database is locked)"}),
                  kept ? 0u : 1u);
        eng::Settings::shared().setBusyWait(nullptr);
    }
}

class LockedResultsTest : public results_test::ResultsTest {
  protected:
    void TearDown() override {
        eng::Settings::shared().setBusyWait(nullptr);
        ResultsTest::TearDown();
    }
};

// A story win's pay-out waits for a lock let go within the wait: the honors and the gem bonus
// are paid and the next maps open, all with the pay-out.
TEST_F(LockedResultsTest, AStoryWinsPayoutWaitsForABriefLockAndIsKeptWhole) {
    int waits = 0;
    OtherProgram other(dataDir());
    waitFor(other, Hold::Briefly, waits);
    eng::test::CapturedReports reports;
    open(1, 2, {1, 1, 7});
    EXPECT_GE(waits, 1);
    EXPECT_TRUE(reports.lines().empty());
    EXPECT_EQ(settings().get(kUserHonors), 637);
    EXPECT_EQ(settings().get(kUserGems), 12);
    for (const char* map : {"2", "3"})
        EXPECT_EQ(game::test::firstValue(
                      dataDir(), std::string("SELECT MapUnlock FROM DataMap WHERE ID = ") + map),
                  "No")
            << map;
}

// A lock held past the wait keeps the whole result back: no honors, no gem bonus, no map and no
// experience, and nothing of it is paid later once the lock is let go.
TEST_F(LockedResultsTest, AStoryWinsPayoutUnderALongLockKeepsNothingOfTheResult) {
    int waits = 0;
    OtherProgram other(dataDir());
    waitFor(other, Hold::PastTheWait, waits);
    eng::test::CapturedReports reports;
    open(1, 2, {1, 1, 7});
    EXPECT_GE(waits, 1);
    EXPECT_GE(reports.count({"failed (database is locked)"}), 1u);
    other.letGo();
    eng::Settings::shared().setBusyWait(nullptr);
    runTo(3);
    EXPECT_EQ(settings().get(kUserHonors), 600);
    EXPECT_EQ(settings().get(kUserGems), 10);
    for (const char* map : {"2", "3"})
        EXPECT_EQ(game::test::firstValue(
                      dataDir(), std::string("SELECT MapUnlock FROM DataMap WHERE ID = ") + map),
                  "Yes")
            << map;
    EXPECT_EQ(hero("Zivir").HeroExp, 0);
}

}  // namespace
