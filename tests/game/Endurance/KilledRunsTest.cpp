// The game killed with SIGKILL at random moments while its screens write, 50 times, each run the
// same random play on a fresh data directory up to its moment: relaunched, db.db and the
// settings store open and pass SQLite's integrity check and the game's invariants, and each holds
// what it held after the player's last input, or before it, never a part of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "GameInvariants/GameInvariants.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/RandomPlayer.h"
#include "engine/testing/World.h"
#include "tests/game/Endurance/PlayedGame.h"
#include "tests/support/CountingVfs.h"

namespace game::test {
namespace {

constexpr std::uint32_t kSeed = 5;
constexpr double kMinutes = 1.5;
constexpr int kRuns = 50;
// Killed runs played at the same time.
constexpr int kAtOnce = 4;
constexpr const char* kSettingsFile = "settings.sqlite";

// What the two files hold after a step of the play, and how many file changes led there.
struct Record {
    long changes = 0;
    size_t settings = 0;
    size_t database = 0;
};

// Every row of every table, in order, through the system's own file layer.
std::string contents(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") != SQLITE_OK) {
        sqlite3_close(db);
        return "unreadable";
    }
    std::vector<std::string> tables;
    sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
        [](void* out, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(row[0]);
            return 0;
        },
        &tables, nullptr);
    for (const std::string& table : tables) {
        text += "[" + table + "]\n";
        sqlite3_exec(
            db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(),
            [](void* out, int n, char** row, char**) {
                std::string& t = *static_cast<std::string*>(out);
                for (int i = 0; i < n; ++i) t += (row[i] ? row[i] : "NULL") + std::string("|");
                t += "\n";
                return 0;
            },
            &text, nullptr);
    }
    sqlite3_close(db);
    return text;
}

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

size_t digest(const std::filesystem::path& file) {
    return std::hash<std::string>{}(contents(file));
}

void send(int fd, const Record& r) {
    if (::write(fd, &r, sizeof r) != sizeof r) ::_exit(4);
}

// In a child process: the play, a record after every step that changed a file (only the change
// counts in a killed run), then the end.
[[noreturn]] void playAndRecord(const std::filesystem::path& dir, long killBefore, int fd) {
    eng::test::installCountingVfs(killBefore);
    const bool reference = killBefore == 0;
    PlayedGame game(dir, kSeed);
    if (!game.atHome()) ::_exit(3);
    long last = -1;
    auto record = [&] {
        if (eng::test::countedFileChanges() == last) return;
        last = eng::test::countedFileChanges();
        send(fd, reference ? Record{last, digest(dir / kSettingsFile), digest(dir / kDatabaseFile)}
                           : Record{last, 0, 0});
    };
    record();
    eng::testing::RandomPlayer player(game.playerOptions(kMinutes));
    player.onStep(record);
    std::ostringstream out;
    ::_exit(player.play(out));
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

Child startChild(const std::filesystem::path& dir, long killBefore) {
    std::filesystem::remove_all(dir);
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        playAndRecord(dir, killBefore, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// A play's few records fit in the pipe, so the child never waits for them to be read.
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

    // The relaunch opens both files as the game does and finds its invariants holding.
    static std::optional<std::string> relaunch(const std::filesystem::path& dir) {
        eng::testing::resetWorld();
        eng::Files::setWritablePath(dir.string() + "/");
        if (!eng::Settings::shared().open(dir.string())) return "the settings store does not open";
        {
            DatabaseSession db;
            if (!db) return "db.db does not open";
        }
        auto wrong = gameInvariants();
        eng::Settings::shared().close();
        return wrong;
    }

    std::filesystem::path runDir(int run) const { return root_ / ("run" + std::to_string(run)); }

    // The kill came during the step whose record first counts that change: the files hold what
    // the record before it or that record says.
    void checkKilledRun(const ChildRun& reference, int run, long killBefore,
                        const ChildRun& killed) {
        size_t step = 1;
        while (reference.records[step].changes < killBefore) ++step;
        const Record& before = reference.records[step - 1];
        const Record& after = reference.records[step];
        const std::filesystem::path dir = runDir(run);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed before file change " +
                     std::to_string(killBefore) + " of step " + std::to_string(step));
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
            << "status " << killed.status;
        ASSERT_FALSE(killed.records.empty());
        EXPECT_EQ(killed.records.back().changes, before.changes);
        EXPECT_EQ(integrity(dir / kSettingsFile), "ok");
        EXPECT_EQ(integrity(dir / kDatabaseFile), "ok");
        const size_t settings = digest(dir / kSettingsFile);
        const size_t database = digest(dir / kDatabaseFile);
        EXPECT_TRUE(settings == before.settings || settings == after.settings)
            << "the settings hold part of the step";
        EXPECT_TRUE(database == before.database || database == after.database)
            << "db.db holds part of the step";
        EXPECT_EQ(relaunch(dir), std::nullopt);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path root_;
};

TEST_F(KilledRunsTest, KilledWhileScreensWriteEachFileHoldsTheStateBeforeOrAfterTheLastInput) {
    const ChildRun reference = finish(startChild(root_ / "reference", 0));
    ASSERT_TRUE(WIFEXITED(reference.status) && WEXITSTATUS(reference.status) == 0)
        << "status " << reference.status;
    ASSERT_GT(reference.records.size(), 10u);
    std::mt19937 generator(kSeed);
    std::uniform_int_distribution<long> moment(reference.records.front().changes + 1,
                                               reference.records.back().changes);
    for (int batch = 0; batch < kRuns; batch += kAtOnce) {
        std::vector<long> moments;
        std::vector<Child> children;
        for (int i = batch; i < std::min(kRuns, batch + kAtOnce); ++i) {
            moments.push_back(moment(generator));
            children.push_back(startChild(runDir(i), moments.back()));
        }
        for (size_t c = 0; c < children.size(); ++c)
            checkKilledRun(reference, batch + static_cast<int>(c), moments[c], finish(children[c]));
    }
}

}  // namespace
}  // namespace game::test
