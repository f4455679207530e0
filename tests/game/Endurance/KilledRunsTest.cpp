// The game killed with SIGKILL at random moments while its screens write, each run the same play
// on a fresh data directory up to its moment. The screens' play, killed 50 times anywhere: a
// player with honors, gems and a bag of items sells, crafts and mixes in the inventory, upgrades
// an item and a skill and spends a unit of experience in hero development, buys a hero in hero
// selection, an experience item and a random item box in the shop, and is paid for a story win,
// all by the screens' own buttons. The results' play, killed 48 times while the results of a
// story, a free and a team battle are built and revealed. Relaunched, db.db and the settings
// store in it open and pass SQLite's integrity check and the game's invariants, and the settings
// and the tables together hold what they held after one of the frames around the kill (an
// action's rows and its honors or gems are kept together, never one without the other), or,
// killed in the results, what they held before the battle's result or after all of it. The
// purchases' play, on a db.db another program left with a write-ahead log, killed before every
// file change of each purchase in turn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "GameInvariants/GameInvariants.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/ScenarioRunner.h"
#include "engine/testing/World.h"
#include "tests/game/Endurance/PlayedGame.h"
#include "tests/support/CountingVfs.h"
#include "tests/support/TableRows.h"

namespace game::test {
namespace {

constexpr std::uint32_t kSeed = 5;
constexpr int kRuns = 50;
// Killed runs of the results' play, taken in turn from each battle's results.
constexpr int kResultRuns = 48;
// Killed runs played at the same time.
constexpr int kAtOnce = 4;

// Before the play, and never killed: the balances, the tutorials done, three units of
// experience and a bag of ten star-1 gloves: two to sell, two to craft, five to mix, one to wear
// and upgrade.
constexpr const char* kPrelude = R"(
sql "DELETE FROM DataItem"
sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) INSERT INTO DataItem (ItemName, ItemStar, ItemLv, UpLv, AtkAdd, DefAdd, HpAdd, KiAdd, CritAdd, Used, ItemType, ItemImage, HeroUsed) SELECT 'WhiteGlove1Sao', 1, 'White', 1, 10, 0, 0, 0, 0, 'No', 'Glove', 'WhiteGlove1Sao.png', 'Unknow' FROM n"
sql "UPDATE DataExp SET Number = 3 WHERE ID = 1"
set int kUserHonors 100000
set int kUserGems 1000
set int kUserTutItem 0
set int kUserTutCraftItem 0
set int kUserTutMixItem 0
set int kUserTutSkill 0
set int kUserTutExp 0
set int kUserTutUseSkill 0
frames 1
expect sql "SELECT count(*) FROM DataItem" 10
)";

// The plays are made of these parts, each action checked where it writes. The inventory's
// sale, hero development's item upgrade and the shop's two purchases are in both.
constexpr const char* kSale = R"(
wait 0.7
tap //inventoryButton
frames 2
expect scene HomDo
wait 1
tap //inventoryPageView//cellButtons[0]
wait 0.5
tap //inventoryPageView//cellButtons[1]
wait 0.5
tap //sellButton
wait 0.5
tap //okButton
wait 0.5
expect sql "SELECT count(*) FROM DataItem" 8
expect setting kUserHonors 100224
)";
constexpr const char* kItemUpgrade = R"(
wait 0.7
tap //characterButton
frames 2
expect scene ChonNhanVat
wait 1
tap //mainMenu//selectButton
frames 2
expect scene NhanVatLoad
wait 1
tap //equipButtons[0]
wait 0.3
tap //mainMenu/upgradeButton
frames 2
tap //mainMenu/upgradeButton
wait 1
expect sql "SELECT max(UpLv) FROM DataItem" 2
)";
constexpr const char* kShopPurchases = R"(
wait 0.7
tap //shopButton
frames 2
expect scene CuaHang
wait 0.4
tap //expPageButton
frames 1
tap //expPage//expButtons[1]
wait 0.3
tap //detailBuyButton
wait 0.4
expect setting kUserGems 990
expect sql "SELECT Number FROM DataExp WHERE ID = 2" 1
tap //noticeOkButton
wait 0.2
tap //itemPageButton
frames 1
tap //itemPage//itemButtons[0]
wait 0.3
random 0 2 5
tap //detailBuyButton
wait 0.4
expect sql "SELECT count(*) FROM DataItem WHERE ItemName = 'WhiteGlove2Sao'" 1
tap //noticeOkButton
wait 0.3
)";

constexpr const char* kCraftAndMix = R"(

tap //craftButton
wait 0.5
tap //craftPageView//cellButtons[0]
wait 0.5
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftPageView//cellButtons[0]
wait 0.5
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftActionButton
wait 0.5
random 0
tap //okButton
frames 2
expect sql "SELECT count(*) FROM DataItem" 7
wait 7

tap //mixButton
wait 0.5
tap //craftPageView//cellButtons[0]
wait 0.3
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftPageView//cellButtons[0]
wait 0.3
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftPageView//cellButtons[0]
wait 0.3
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftPageView//cellButtons[0]
wait 0.3
tap //craftPageView//cellSelectButtons[0]
wait 0.1
tap //craftPageView//cellButtons[0]
wait 0.3
tap //craftPageView//cellSelectButtons[0]
wait 0.1
random 0 1 3
tap //mixActionButton
frames 2
expect sql "SELECT count(*) FROM DataItem" 3
wait 9
tap //closeButton
frames 2
wait 1
expect scene TrangChu

)";
constexpr const char* kSkillAndExperience = R"(
tap //skillsTab
frames 1
tap //skillRows[0]/upgradeButton
frames 1
tap //skillRows[0]/priceButton
frames 1
expect sql "SELECT SkillLv FROM DataSkill WHERE SkillName = 'Sorenko'" 2
tap //expTab
frames 1
tap //expItemButtons[0]
frames 1
tap //selectButton
wait 0.3
tap //levelUpButton
frames 1
expect sql "SELECT Number FROM DataExp WHERE ID = 1" 2
wait 1.5
tap //closeButton
frames 2
wait 1
expect scene TrangChu

wait 0.7
tap //characterButton
frames 2
wait 1
touch began 667 584
touch ended 367 584
wait 0.6
expect text //heroNameLabel "Kunks"
tap //mainMenu//unlockButton
frames 1
tap //mainMenu//unlockHonorButton
frames 1
expect sql "SELECT Unlock FROM DataHero WHERE HeroName = 'Kunks'" "No"
tap //closeButton
frames 2
wait 1
expect scene TrangChu

)";
constexpr const char* kRandomBoxAndOn = R"(
tap //randomBoxButton
wait 5.5
tap //detailCloseButton
wait 0.2
tap //closeButton
frames 2
wait 1
expect scene TrangChu

set string kUserLastHero Zivir
set int kUserLastStoryMap 1
set int kUserModeGame 1
set int kUserWinStar 2
random 0 1 1 7
open ChuyenTrang true
wait 5.05
expect scene KetThuc
expect sql "SELECT MapUnlock FROM DataMap WHERE ID = 3" No
wait 3
tap //closeButton
frames 2
expect scene CotTruyen
expect invariants
)";

// The results' play: before it the pair and the team are named and the tutorials are done; then
// three battles' results, each from the loading scene that opens them to the end of their reveal
// (and of the random-item draw), closed afterwards. A chapter-end story win whose first drop is a
// random-item token, a free-map win of a player whose reward is doubled for good, and a team win.
constexpr const char* kResultsPrelude = R"(
sql "UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'"
sql "UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', Hero3Name = 'Kardoc', Hero4Name = 'Zeveta'"
set int kUserHonors 1000
set int kUserTutUseSkill 0
set string kUserLastHero Zivir
set int kUserLastStoryMap 15
set int kUserModeGame 1
set int kUserWinStar 3
frames 1
)";
// The tip, the first drop (the token), no second drop and no gems.
constexpr const char* kStoryResult = R"(
random 0 1 0 0
open ChuyenTrang true
wait 5.05
expect scene KetThuc
wait 1.6
tap //randomButton
wait 5
)";
constexpr const char* kFreeBattle = R"(
tap //closeButton
frames 2
expect scene CotTruyen
set int kUserDoubleReward 100
set int kUserLastFreeMap 1
set int kUserModeGame 5
frames 1
)";
constexpr const char* kFreeResult = R"(
random 0 0 0
open ChuyenTrang true
wait 5.05
expect scene KetThuc
wait 3
)";
constexpr const char* kTeamBattle = R"(
tap //closeButton
frames 2
expect scene DauThuong
set int kUserLastTeamMap 1
set int kUserModeGame 8
frames 1
)";
constexpr const char* kTeamResult = R"(
random 0 0 0
open ChuyenTrang true
wait 5.05
expect scene KetThuc
wait 3.5
)";
constexpr const char* kResultsEnd = R"(
tap //closeButton
frames 2
expect scene DauDoiLoad
expect invariants
)";

// A piece of a play, and the battle whose results it shows (0: none).
struct PlayPart {
    const char* script;
    int result = 0;
};
using Play = std::vector<PlayPart>;
const Play kScreensPlay = {{kSale},          {kCraftAndMix},
                           {kItemUpgrade},   {kSkillAndExperience},
                           {kShopPurchases}, {kRandomBoxAndOn}};
const Play kResultsPlay = {{kResultsPrelude}, {kStoryResult, 1}, {kFreeBattle}, {kFreeResult, 2},
                           {kTeamBattle},     {kTeamResult, 3},  {kResultsEnd}};
constexpr int kResults = 3;

constexpr const char* kBackHome = R"(
tap //closeButton
frames 2
wait 1
expect scene TrangChu
)";
constexpr const char* kInvariants = R"(
expect invariants
)";
// The purchases alone: the inventory's sale, hero development's item upgrade, the shop's
// experience item and an item, each checked where it writes.
const Play kPurchasesPlay = {{kSale},     {kBackHome},      {kItemUpgrade},
                             {kBackHome}, {kShopPurchases}, {kInvariants}};

// What another program did to the data directory before the first launch, if anything.
using BeforeLaunch = void (*)(const std::filesystem::path& dir);

// db.db as a database tool, or an older copy of the game, may leave it: with a write-ahead log.
void leaveWithWriteAheadLog(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dir / kDatabaseFile).c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix") != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        ::_exit(7);
    sqlite3_close(db);
}

// What the settings and the game's tables hold after a frame of the play, how many file changes
// led there, and the battle whose results were shown.
struct Record {
    long changes = 0;
    size_t settings = 0;
    size_t database = 0;
    int result = 0;
};

std::string integrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "unopened";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK)
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** row, char**) {
                *static_cast<std::string*>(out) = row[0] ? row[0] : "";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result;
}

size_t digest(const std::filesystem::path& file, bool settings) {
    return std::hash<std::string>{}(tableRows(file, settings));
}

void send(int fd, const Record& r) {
    if (::write(fd, &r, sizeof r) != sizeof r) ::_exit(4);
}

// The loading scene that the play's battle result opens, and the game's checks.
void prepareScripts() {
    std::vector<eng::testing::ScreenOpener> openers;
    for (const ScreenFactory& screen : screenFactories())
        if (screen.createWithFlag) openers.push_back({screen.name, {}, screen.createWithFlag});
    eng::testing::setScreens(std::move(openers));
    eng::testing::setInvariantCheck(gameInvariants);
}

// A script of the play that did not run through; the reference says why.
[[noreturn]] void failScript(const std::ostringstream& out, int code) {
    std::cerr << out.str();
    ::_exit(code);
}

// In a child process: the prelude, then the play with a record after every frame that changed
// a file (only the change count in a killed run), then the end.
[[noreturn]] void playAndRecord(const std::filesystem::path& dir, long killBefore, int fd,
                                const Play& play, BeforeLaunch beforeLaunch) {
    if (beforeLaunch) beforeLaunch(dir);
    eng::test::installCountingVfs(killBefore);
    const bool reference = killBefore == 0;
    PlayedGame game(dir, kSeed);
    if (!game.atHome()) ::_exit(3);
    prepareScripts();
    std::ostringstream out;
    if (eng::testing::runScenario(kPrelude, out).exitCode() != 0) failScript(out, 5);
    long last = -1;
    int result = 0;
    auto record = [&] {
        if (eng::test::countedFileChanges() == last) return;
        last = eng::test::countedFileChanges();
        const std::filesystem::path file = dir / kDatabaseFile;
        send(fd, reference ? Record{last, digest(file, true), digest(file, false), result}
                           : Record{last, 0, 0, result});
    };
    record();
    // The draw phase comes after the frame's settings have been committed.
    eng::Director::getInstance()->setDrawHook([&](eng::Scene*) { record(); });
    for (const PlayPart& part : play) {
        result = part.result;
        if (eng::testing::runScenario(part.script, out).exitCode() != 0) failScript(out, 6);
    }
    ::_exit(0);
}

struct ChildRun {
    int status = 0;
    std::vector<Record> records;
};

// A child playing on its own data directory, and the end of the pipe it records to.
struct Child {
    pid_t pid = -1;
    int fd = -1;
};

Child startChild(const std::filesystem::path& dir, long killBefore, const Play& play,
                 BeforeLaunch beforeLaunch) {
    std::filesystem::remove_all(dir);
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        playAndRecord(dir, killBefore, fds[1], play, beforeLaunch);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

ChildRun finish(const Child& child) {
    ChildRun run;
    Record r;
    while (::read(child.fd, &r, sizeof r) == sizeof r) run.records.push_back(r);
    ::close(child.fd);
    ::waitpid(child.pid, &run.status, 0);
    return run;
}

class KilledRunsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("zq-killed-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
        std::filesystem::remove_all(root_);
    }

    // The relaunch opens the store and db.db as the game does and finds its invariants holding.
    static std::optional<std::string> relaunch(const std::filesystem::path& dir) {
        eng::testing::resetWorld();
        eng::Files::setWritablePath(dir.string() + "/");
        if (!openSettingsStore()) return "the settings store does not open";
        {
            DatabaseSession db;
            if (!db) return "db.db does not open";
        }
        auto wrong = gameInvariants();
        eng::Settings::shared().close();
        return wrong;
    }

    std::filesystem::path runDir(int run) const { return root_ / ("run" + std::to_string(run)); }

    // The record of the frame the kill came in: the first that counts that change.
    static size_t frameOf(const ChildRun& reference, long killBefore) {
        size_t frame = 1;
        while (reference.records[frame].changes < killBefore) ++frame;
        return frame;
    }

    // The kill came during the frame whose record first counts that change: the settings and
    // the tables together hold what `before` or `after` says.
    void checkKilledRun(const ChildRun& reference, int run, long killBefore, const ChildRun& killed,
                        const Record& before, const Record& after) {
        const size_t frame = frameOf(reference, killBefore);
        const std::filesystem::path dir = runDir(run);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed before file change " +
                     std::to_string(killBefore) + " of record " + std::to_string(frame));
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
            << "status " << killed.status;
        ASSERT_FALSE(killed.records.empty());
        EXPECT_EQ(killed.records.back().changes, reference.records[frame - 1].changes);
        EXPECT_EQ(integrity(dir / kDatabaseFile), "ok");
        const size_t settings = digest(dir / kDatabaseFile, true);
        const size_t database = digest(dir / kDatabaseFile, false);
        const bool asBefore = settings == before.settings && database == before.database;
        const bool asAfter = settings == after.settings && database == after.database;
        EXPECT_TRUE(asBefore || asAfter) << "the file holds part of it: the settings as "
                                         << (settings == before.settings  ? "before"
                                             : settings == after.settings ? "after"
                                                                          : "neither")
                                         << ", db.db as "
                                         << (database == before.database  ? "before"
                                             : database == after.database ? "after"
                                                                          : "neither");
        EXPECT_EQ(relaunch(dir), std::nullopt);
        std::filesystem::remove_all(dir);
    }

    // The play run through once, recording what the files hold after every frame that changed
    // them.
    ChildRun reference(const Play& play, BeforeLaunch beforeLaunch = nullptr) {
        ChildRun run = finish(startChild(root_ / "reference", 0, play, beforeLaunch));
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
            << "status " << run.status;
        return run;
    }

    // Killed runs in batches played at the same time, each before the file change `moment` draws
    // for it, and checked against the records `allowed` gives for that change.
    void killRuns(const ChildRun& reference, const Play& play, int runs,
                  const std::function<long(int)>& moment,
                  const std::function<std::pair<Record, Record>(long)>& allowed,
                  BeforeLaunch beforeLaunch = nullptr) {
        for (int batch = 0; batch < runs; batch += kAtOnce) {
            std::vector<long> moments;
            std::vector<Child> children;
            for (int i = batch; i < std::min(runs, batch + kAtOnce); ++i) {
                moments.push_back(moment(i));
                children.push_back(startChild(runDir(i), moments.back(), play, beforeLaunch));
            }
            for (size_t c = 0; c < children.size(); ++c) {
                const auto [before, after] = allowed(moments[c]);
                checkKilledRun(reference, batch + static_cast<int>(c), moments[c],
                               finish(children[c]), before, after);
            }
        }
    }

    std::filesystem::path root_;
};

TEST_F(KilledRunsTest, KilledWhileScreensWriteTheFilesHoldTheStateBeforeOrAfterTheLastFrame) {
    const ChildRun run = reference(kScreensPlay);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(run.records.size(), 10u);
    std::mt19937 generator(kSeed);
    std::uniform_int_distribution<long> moment(run.records.front().changes + 1,
                                               run.records.back().changes);
    killRuns(
        run, kScreensPlay, kRuns, [&](int) { return moment(generator); },
        [&](long killBefore) {
            const size_t frame = frameOf(run, killBefore);
            return std::pair{run.records[frame - 1], run.records[frame]};
        });
}

// A battle's whole result (its pay-out, the heroes' experience, levels and forms, the random-item
// token's item, the doubling) is kept in one step when the results are built: a kill at any file
// change from their building to the end of their reveal leaves the files as before the result
// or as after all of it.
TEST_F(KilledRunsTest, KilledInTheResultsTheFilesHoldTheBattleBeforeOrAfterItsWholeResult) {
    const ChildRun run = reference(kResultsPlay);
    ASSERT_FALSE(HasFailure());
    // Each battle's results: the record before them and the last one they made.
    std::vector<std::pair<Record, Record>> spans;
    for (size_t i = 1; i < run.records.size(); ++i) {
        const int result = run.records[i].result;
        if (result == 0) continue;
        if (run.records[i - 1].result != result) spans.push_back({run.records[i - 1], {}});
        spans.back().second = run.records[i];
    }
    ASSERT_EQ(spans.size(), static_cast<size_t>(kResults));
    std::mt19937 generator(kSeed);
    auto moment = [&](int i) {
        const auto& [before, after] = spans[i % kResults];
        return std::uniform_int_distribution<long>(before.changes + 1, after.changes)(generator);
    };
    killRuns(run, kResultsPlay, kResultRuns, moment, [&](long killBefore) {
        for (const auto& span : spans)
            if (killBefore <= span.second.changes) return span;
        return spans.back();
    });
}

// Every file change of each purchase's frame in turn (a frame that changes both the settings
// and the tables) on a db.db another program left with a write-ahead log: killed there, the
// file holds the item and its price, or neither.
TEST_F(KilledRunsTest, KilledDuringEachPurchaseOnALogLeftByAnotherProgramItemAndPriceGoTogether) {
    const ChildRun run = reference(kPurchasesPlay, leaveWithWriteAheadLog);
    ASSERT_FALSE(HasFailure());
    std::vector<long> moments;
    int purchases = 0;
    for (size_t r = 1; r < run.records.size(); ++r) {
        const Record& before = run.records[r - 1];
        const Record& after = run.records[r];
        if (after.settings == before.settings || after.database == before.database) continue;
        ++purchases;
        for (long change = before.changes + 1; change <= after.changes; ++change)
            moments.push_back(change);
    }
    EXPECT_EQ(purchases, 4);
    killRuns(
        run, kPurchasesPlay, static_cast<int>(moments.size()), [&](int i) { return moments[i]; },
        [&](long killBefore) {
            const size_t frame = frameOf(run, killBefore);
            return std::pair{run.records[frame - 1], run.records[frame]};
        },
        leaveWithWriteAheadLog);
}

}  // namespace
}  // namespace game::test
