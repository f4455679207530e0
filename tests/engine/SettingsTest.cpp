// The settings store: values across relaunch and process death, type defaults, add/take as
// single steps against a second thread, clamping, stores that cannot be read or only read, rows
// that do not read as their kind, writes another program's lock holds up; and kept in a file
// with other tables: values kept together with another connection's transaction, also in a
// process killed while it commits, the syncs of a commit, the log folded back, the move of an
// older layout's store of its own, and a table of other columns.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/services/Settings.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/CountingVfs.h"
#include "tests/support/Unprivileged.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zq-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(store().open(dir_));
    }
    void TearDown() override {
        store().close();
        // A test's own wait may hold references to what the test owned.
        store().setBusyWait(nullptr);
        fs::remove_all(dir_);
    }

    static Settings& store() { return Settings::shared(); }
    fs::path file() const { return dir_ / "settings.sqlite"; }
    bool relaunch() { return store().open(dir_); }
    static std::string contentOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

// A second connection to the store's file, as another program would hold it.
class RawStore {
  public:
    explicit RawStore(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawStore() { close(); }
    void close() {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    void exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    // The stored value of the key as text, "<none>" without a row.
    std::string value(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        std::string text = "<none>";
        sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return text;
    }

  private:
    sqlite3* db_ = nullptr;
};

struct Stored {
    const char* key;
    enum { Int, Bool, String } type;
    int i;
    bool b;
    const char* s;
    const char* text;
};

constexpr Stored kStored[] = {
    {"max", Stored::Int, INT_MAX, false, "", "2147483647"},
    {"min", Stored::Int, INT_MIN, false, "", "-2147483648"},
    {"zero", Stored::Int, 0, false, "", "0"},
    {"on", Stored::Bool, 0, true, "", "true"},
    {"off", Stored::Bool, 0, false, "", "false"},
    {"empty", Stored::String, 0, false, "", ""},
    {"quote", Stored::String, 0, false, "it's'; DROP TABLE settings; --",
     "it's'; DROP TABLE settings; --"},
    {"it's a key", Stored::String, 0, false, "tên nhân vật\nline 2", "tên nhân vật\nline 2"},
};

void write(const Stored& c) {
    switch (c.type) {
        case Stored::Int:
            Settings::shared().setInt(c.key, c.i);
            break;
        case Stored::Bool:
            Settings::shared().setBool(c.key, c.b);
            break;
        case Stored::String:
            Settings::shared().setString(c.key, c.s);
            break;
    }
}

void expectStored(const Stored& c) {
    SCOPED_TRACE(c.key);
    const Settings& s = Settings::shared();
    EXPECT_TRUE(s.has(c.key));
    EXPECT_EQ(s.textOf(c.key), c.text);
    EXPECT_EQ(s.getInt(c.key), c.type == Stored::Int ? c.i : 0);
    EXPECT_EQ(s.getBool(c.key), c.type == Stored::Bool && c.b);
    EXPECT_EQ(s.getString(c.key), c.type == Stored::String ? c.s : "");
}

TEST_F(SettingsTest, ValuesAndTheirTypesSurviveRelaunch) {
    for (const Stored& c : kStored) write(c);
    for (const Stored& c : kStored) expectStored(c);
    ASSERT_TRUE(relaunch());
    for (const Stored& c : kStored) expectStored(c);
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(dir_ / "db.db"));
}

TEST_F(SettingsTest, RewritingWithAnotherTypeReplacesTheTypeDurably) {
    store().setString("k", "text");
    store().setInt("k", 7);
    store().setBool("k", true);
    ASSERT_TRUE(relaunch());
    EXPECT_TRUE(store().getBool("k"));
    EXPECT_EQ(store().getInt("k"), 0);
    EXPECT_EQ(store().getString("k"), "");
}

TEST_F(SettingsTest, UnwrittenKeysReadAsDefaults) {
    EXPECT_FALSE(store().has("never"));
    EXPECT_EQ(store().getInt("never"), 0);
    EXPECT_FALSE(store().getBool("never"));
    EXPECT_EQ(store().getString("never"), "");
    EXPECT_EQ(store().textOf("never"), "");
}

// A commit (the end of a frame) stores every write since the last one; a process that dies
// before the next commit leaves none of the writes after it.
TEST_F(SettingsTest, CommittedWritesReachTheFileTogetherWithoutCloseInAProcessThatDies) {
    store().close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Settings::shared().open(dir_.string());
        Settings::shared().setInt("coins", 1234);
        Settings::shared().add("coins", 66);
        Settings::shared().setString("name", "Zorvik");
        Settings::shared().commit();
        Settings::shared().setInt("coins", 5);
        Settings::shared().setString("name", "Half");
        _exit(0);  // no close, no destructors: as if the process were killed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("coins"), 1300);
    EXPECT_EQ(store().getString("name"), "Zorvik");
}

TEST_F(SettingsTest, AddClampsTheSixtyFourBitSumToInt) {
    struct Case {
        int start;
        long long n;
        int expected;
    } cases[] = {
        {-10, 3, -7},
        {INT_MAX - 1, 5, INT_MAX},
        {INT_MIN + 1, -5, INT_MIN},
        {0, 5000000000LL, INT_MAX},
        {0, -5000000000LL, INT_MIN},
        {INT_MAX, LLONG_MAX, INT_MAX},
        {INT_MIN, LLONG_MIN, INT_MIN},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MAX, LLONG_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.n);
        store().setInt("k", c.start);
        EXPECT_EQ(store().add("k", c.n), c.expected);
        EXPECT_EQ(store().getInt("k"), c.expected);
    }
}

TEST_F(SettingsTest, AddAndTakeTreatOtherTypesAsZero) {
    store().setString("s", "abc");
    EXPECT_EQ(store().take("s"), 0);
    EXPECT_EQ(store().getString("s"), "abc");
    EXPECT_EQ(store().add("s", 4), 4);
    EXPECT_EQ(store().getString("s"), "");
    EXPECT_EQ(store().add("fresh", -3), -3);
}

TEST_F(SettingsTest, TakeGivesTheValueOnceAndLeavesZeroDurably) {
    store().add("reward", 250);
    EXPECT_EQ(store().take("reward"), 250);
    EXPECT_EQ(store().take("reward"), 0);
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("reward"), 0);
    EXPECT_EQ(store().textOf("reward"), "0");
    EXPECT_EQ(store().take("never"), 0);
}

TEST_F(SettingsTest, AddFromAnotherThreadWhileTakingLosesNothingAndPaysNothingTwice) {
    constexpr int kAdds = 10000;
    long long total = 0;
    for (int i = 0; i < kAdds; ++i) total += i % 7 + 1;
    std::atomic<bool> done{false};
    std::thread host([&done] {
        for (int i = 0; i < kAdds; ++i) Settings::shared().add("reward", i % 7 + 1);
        done = true;
    });
    long long paid = 0;
    int takes = 0;
    for (; !done; ++takes) paid += store().take("reward");
    host.join();
    paid += store().take("reward");
    EXPECT_EQ(paid, total);
    EXPECT_GT(takes, 1);
    EXPECT_EQ(store().getInt("reward"), 0);
    // The file saw the same order of writes as memory.
    store().add("reward", 5);
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("reward"), 5);
}

// What lies where the store's file should be, as a later launch finds it.
struct Damage {
    const char* what;
    void (*make)(const fs::path& file);
};

void randomBytes(const fs::path& file) {
    std::mt19937 gen(7);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(gen()));
}

void plainText(const fs::path& file) {
    std::ofstream(file) << "coins=100\n";
}

void aDirectory(const fs::path& file) {
    fs::create_directory(file);
}

// A real store cut short: its header promises pages that are not there.
void truncatedStore(const fs::path& file) {
    Settings::shared().open(file.parent_path().string());
    for (int i = 0; i < 300; ++i)
        Settings::shared().setString("key" + std::to_string(i), std::string(100, 'x'));
    Settings::shared().close();
    fs::resize_file(file, fs::file_size(file) / 2);
}

constexpr Damage kDamages[] = {
    {"random bytes", randomBytes},
    {"plain text", plainText},
    {"a directory", aDirectory},
    {"a truncated store", truncatedStore},
};

TEST_F(SettingsTest, AnUnreadableStoreIsMovedAsideKeptAndReplacedByAnEmptyOne) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        store().close();
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        d.make(file());
        const bool isFile = fs::is_regular_file(file());
        const std::string before = isFile ? contentOf(file()) : "";

        test::CapturedReports reports;
        EXPECT_TRUE(relaunch());
        EXPECT_FALSE(store().has("key0"));
        const fs::path aside = dir_ / "settings.sqlite.corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(
            reports.count({file().string(), "could not be read", "kept as " + aside.string()}), 1u)
            << (reports.lines().empty() ? "nothing reported" : reports.lines().front());
        if (isFile) {
            EXPECT_EQ(contentOf(aside), before);
        }

        store().setInt("coins", 42);
        ASSERT_TRUE(relaunch());
        EXPECT_EQ(store().getInt("coins"), 42);
    }
}

TEST_F(SettingsTest, EachDamagedStoreIsKeptUnderItsOwnName) {
    store().close();
    for (const char* text : {"first", "second"}) {
        fs::remove(file());
        std::ofstream(file()) << text;
        ASSERT_TRUE(relaunch());
        store().close();
    }
    EXPECT_EQ(contentOf(dir_ / "settings.sqlite.corrupt-1"), "first");
    EXPECT_EQ(contentOf(dir_ / "settings.sqlite.corrupt-2"), "second");
}

TEST_F(SettingsTest, WithoutAUsableDirectoryTheStoreWorksFromMemory) {
    EXPECT_FALSE(store().open((dir_ / "missing" / "deeper").string()));
    store().setInt("coins", 9);
    EXPECT_EQ(store().add("coins", 1), 10);
    EXPECT_EQ(store().take("coins"), 10);
}

// Rows as a hand edit or an older store may have left them: a number kept as its text reads as
// that number; a row that reads as nothing of its kind is reported and counts as written, so
// that no caller takes it for a key never written.
TEST_F(SettingsTest, NumbersStoredAsTextReadAsNumbersAndUnreadableRowsStayWritten) {
    store().setInt("kUserUpdate", 4);
    store().close();
    RawStore raw(file());
    raw.exec(
        "UPDATE settings SET value = '4' WHERE key = 'kUserUpdate';"
        "INSERT INTO settings VALUES ('gems', 0, ' 777 '), ('level', 0, 12.0),"
        "('music', 1, '1'), ('words', 0, 'four'), ('half', 0, 2.5),"
        "('strange', 9, 1), ('name', 2, 5)");
    raw.close();

    test::CapturedReports reports;
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("kUserUpdate"), 4);
    EXPECT_EQ(store().getInt("gems"), 777);
    EXPECT_EQ(store().getInt("level"), 12);
    EXPECT_TRUE(store().getBool("music"));
    for (const char* unreadable : {"words", "half", "strange", "name"}) {
        SCOPED_TRACE(unreadable);
        EXPECT_TRUE(store().has(unreadable));
        EXPECT_EQ(store().getInt(unreadable), 0);
        EXPECT_EQ(store().getString(unreadable), "");
        EXPECT_EQ(reports.count({file().string(), std::string(unreadable) + " holds"}), 1u);
    }
    EXPECT_EQ(reports.lines().size(), 4u);
    store().setInt("words", 4);
    reports.clear();
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("words"), 4);
    EXPECT_EQ(reports.count({"words"}), 0u);
}

TEST_F(SettingsTest, AStoreThatCanOnlyBeReadIsRefusedAndLeftAsItIs) {
    store().setInt("coins", 5);
    store().close();
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = contentOf(file());
    EXPECT_TRUE(test::asUnprivileged(dir_, [this] {
        std::string error;
        const bool opened = Settings::shared().open(dir_.string(), &error);
        Settings::shared().setInt("coins", 6);
        Settings::shared().close();
        if (opened || error != "settings store " + file().string() + " can only be read") {
            std::cerr << "opened " << opened << ", error \"" << error << "\"\n";
            return false;
        }
        return true;
    }));
    EXPECT_EQ(contentOf(file()), before);
    EXPECT_FALSE(fs::exists(dir_ / "settings.sqlite.corrupt-1"));
}

// Another program holding the store's write lock: the store waits for it (here the wait itself
// lets the lock go, so nothing sleeps), and a write that still fails is reported, kept in memory
// and stored with the next write.
TEST_F(SettingsTest, ALockedStoreIsWaitedForAndAWriteItRefusedIsStoredLater) {
    RawStore other(file());
    int waits = 0;
    other.exec("BEGIN IMMEDIATE");
    store().setBusyWait([&](int) {
        ++waits;
        other.exec("COMMIT");
        return true;
    });
    store().setInt("coins", 5);
    store().commit();
    EXPECT_GE(waits, 1);
    EXPECT_EQ(other.value("coins"), "5");

    test::CapturedReports reports;
    other.exec("BEGIN IMMEDIATE");
    store().setBusyWait([](int) { return false; });
    store().setInt("gems", 7);
    store().commit();
    EXPECT_EQ(store().getInt("gems"), 7);
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_EQ(reports.count({file().string(), "could not store gems (database is locked)"}), 1u)
        << reports.lines().front();
    other.exec("COMMIT");
    EXPECT_EQ(other.value("gems"), "<none>");

    store().setInt("honors", 600);
    store().commit();
    EXPECT_EQ(other.value("gems"), "7");
    EXPECT_EQ(other.value("honors"), "600");
    EXPECT_EQ(reports.lines().size(), 1u);
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(store().getInt("gems"), 7);
}

TEST_F(SettingsTest, WhatCannotBeStoredByTheCloseIsReportedThen) {
    RawStore other(file());
    store().setBusyWait([](int) { return false; });
    other.exec("BEGIN IMMEDIATE");
    store().setInt("gems", 7);
    store().setString("name", "Zorvik");
    test::CapturedReports reports;
    store().close();
    EXPECT_EQ(reports.count({file().string(), "could not store gems, name (database is locked)"}),
              1u);
    other.exec("COMMIT");

    // Stored at the close once the lock is gone, and nothing said.
    ASSERT_TRUE(relaunch());
    store().setBusyWait([](int) { return false; });
    other.exec("BEGIN IMMEDIATE");
    store().setInt("gems", 8);
    other.exec("COMMIT");
    reports.clear();
    store().close();
    EXPECT_TRUE(reports.lines().empty());
    EXPECT_EQ(other.value("gems"), "8");
}

// A file of an application's own rows, a table "rows", on a connection of its own; the store may
// keep its table in the same file, and the values then join the work's transactions.
class WorkFile {
  public:
    explicit WorkFile(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        exec("CREATE TABLE IF NOT EXISTS rows (x INTEGER)");
    }
    ~WorkFile() { sqlite3_close(db_); }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    sqlite3* connection() const { return db_; }
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A row added in a transaction that the values join, then committed with them.
    bool addRowWith(const SettingEntries& values) {
        if (!exec("BEGIN") || !exec("INSERT INTO rows VALUES (1)")) return false;
        const bool kept =
            Settings::shared().commitWith(db_, values, [this] { return exec("COMMIT"); });
        if (!kept) exec("ROLLBACK");
        return kept;
    }

  private:
    sqlite3* db_ = nullptr;
};

// The first value of a query on a connection of its own, "<none>" without one.
std::string firstValue(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string value = "<none>";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The honors stored and the rows kept, as another program reads them: the store's own file and
// the work file apart, or the work file that holds both.
std::string bothFiles(const fs::path& dir) {
    return "honors " +
           firstValue(dir / "settings.sqlite", "SELECT value FROM settings WHERE key = 'honors'") +
           ", rows " + firstValue(dir / "work.db", "SELECT count(*) FROM rows");
}
std::string workFile(const fs::path& dir) {
    return "honors " +
           firstValue(dir / "work.db", "SELECT value FROM settings WHERE key = 'honors'") +
           ", rows " + firstValue(dir / "work.db", "SELECT count(*) FROM rows");
}

// The store in the work file, its table beside the rows, the store of its own in the same
// directory moved in when there is one.
class SharedFileTest : public SettingsTest {
  protected:
    fs::path work() const { return dir_ / "work.db"; }
    bool openShared() { return openShared(dir_); }
    static bool openShared(const fs::path& dir, std::string* error = nullptr) {
        return Settings::shared().open(SettingsPlace{(dir / "work.db").string(), "settings",
                                                     (dir / "settings.sqlite").string()},
                                       error);
    }
    // Starts again from an empty directory.
    void empty() {
        store().close();
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
};

// A store an older version left with a rollback journal takes a write-ahead log at its open and
// keeps its values; joined to a transaction, the values are stored with its rows and read at
// once, together with the writes still pending, and an older pending write of the same key
// does not overwrite them at the end of the frame.
TEST_F(SharedFileTest, ValuesKeptWithAnotherConnectionsWorkAreStoredWithItAndStayTheLatest) {
    ASSERT_TRUE(openShared());
    store().setInt("honors", 100);
    store().close();
    {
        RawStore old(work());
        old.exec("PRAGMA journal_mode=DELETE");
    }
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getInt("honors"), 100);
    {
        RawStore reader(work());
        EXPECT_EQ(reader.value("honors"), "100");
    }
    EXPECT_TRUE(fs::exists(dir_ / "work.db-wal"));

    WorkFile work(this->work());
    store().share(work.connection());
    store().setInt("honors", 150);
    store().setBool("music", true);
    ASSERT_TRUE(work.addRowWith({{"honors", 600}, {"name", std::string("Zorvik")}}));
    EXPECT_EQ(store().getInt("honors"), 600);
    EXPECT_EQ(store().getString("name"), "Zorvik");
    RawStore reader(this->work());
    EXPECT_EQ(reader.value("honors"), "600");
    EXPECT_EQ(reader.value("music"), "1");
    EXPECT_EQ(reader.value("name"), "Zorvik");

    store().commit();
    EXPECT_EQ(reader.value("honors"), "600");
    reader.close();
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getInt("honors"), 600);
    EXPECT_TRUE(store().getBool("music"));
    EXPECT_EQ(workFile(dir_), "honors 600, rows 1");
}

// The work's own commit failing, or the store's part of it refused (another program's trigger
// on the store's table): the file, and what the store reads, stay as they were, and a write
// pending before is still stored at the end of the frame.
TEST_F(SharedFileTest, WorkNotKeptLeavesTheFileAndTheStoreAsTheyWere) {
    struct Case {
        const char* what;
        bool storeRefuses;
        bool workCommits;
    };
    const Case cases[] = {{"the work's commit fails", false, false},
                          {"the store's table refuses the values", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        empty();
        ASSERT_TRUE(openShared());
        store().setInt("honors", 100);
        store().commit();
        WorkFile work(this->work());
        store().share(work.connection());
        store().setInt("gems", 7);
        RawStore other(this->work());
        if (c.storeRefuses)
            other.exec(
                "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");
        test::CapturedReports reports;
        ASSERT_TRUE(work.exec("BEGIN"));
        ASSERT_TRUE(work.exec("INSERT INTO rows VALUES (1)"));
        int commits = 0;
        EXPECT_FALSE(store().commitWith(work.connection(), {{"honors", 600}}, [&] {
            ++commits;
            return c.workCommits && work.exec("COMMIT");
        }));
        work.exec("ROLLBACK");
        EXPECT_EQ(commits, c.storeRefuses ? 0 : 1);
        EXPECT_EQ(reports.lines().size(), c.storeRefuses ? 1u : 0u);
        if (c.storeRefuses) other.exec("DROP TRIGGER refuse");
        EXPECT_EQ(store().getInt("honors"), 100);
        EXPECT_EQ(workFile(dir_), "honors 100, rows 0");
        store().commit();
        EXPECT_EQ(other.value("gems"), "7");
        EXPECT_EQ(other.value("honors"), "100");
    }
}

// A connection to another file than the store's (or a store working from memory) keeps the
// work, and the values are then written as any other.
TEST_F(SettingsTest, WithAnotherFileTheValuesAreWrittenOnceTheWorkIsKept) {
    WorkFile work(dir_ / "work.db");
    store().share(work.connection());
    ASSERT_TRUE(work.addRowWith({{"honors", 600}}));
    EXPECT_EQ(store().getInt("honors"), 600);
    EXPECT_EQ(bothFiles(dir_), "honors <none>, rows 1");
    store().commit();
    EXPECT_EQ(bothFiles(dir_), "honors 600, rows 1");
}

// A process killed before each file change of a joint commit in turn, until one finishes it:
// reopened, the file holds both the row and the honors, or neither.
TEST_F(SharedFileTest, KilledDuringAJointCommitTheFileHoldsAllOfItOrNone) {
    std::set<std::string> seen;
    for (long killBefore = 1;; ++killBefore) {
        empty();
        ASSERT_TRUE(openShared());
        store().setInt("honors", 100);
        store().close();
        WorkFile(this->work());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::installCountingVfs(killBefore);
            openShared(dir_);
            WorkFile work(this->work());
            Settings::shared().share(work.connection());
            _exit(work.addRowWith({{"honors", 600}}) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string file = workFile(dir_);
        SCOPED_TRACE("killed before file change " + std::to_string(killBefore));
        EXPECT_TRUE(file == "honors 100, rows 0" || file == "honors 600, rows 1") << file;
        seen.insert(file);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        ASSERT_LT(killBefore, 100);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// Run in a child with the counting file layer: the syncs of a frame that stores two values, of
// a row kept with its values, and of the end of the frame after it, which has nothing to store.
TEST_F(SharedFileTest, AFrameThatStoresSettingsAndARowKeptWithItsValuesSyncOnceEach) {
    store().close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        test::installCountingVfs(0);
        openShared(dir_);
        WorkFile work(this->work());
        Settings::shared().share(work.connection());
        // The first commit of a log writes its header with a sync of its own.
        Settings::shared().setInt("warm", 1);
        Settings::shared().commit();
        long before = test::countedSyncs();
        Settings::shared().setInt("honors", 5);
        Settings::shared().setString("stamp", "12:00");
        Settings::shared().commit();
        const long frame = test::countedSyncs() - before;
        before = test::countedSyncs();
        work.addRowWith({{"honors", 600}});
        const long row = test::countedSyncs() - before;
        before = test::countedSyncs();
        Settings::shared().commit();
        const long quiet = test::countedSyncs() - before;
        _exit(static_cast<int>(frame * 100 + row * 10 + quiet));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 110) << "syncs of the frame, the row, the quiet frame";
}

// The log grows with every commit and is folded back into the file only at the end of a frame
// that stores nothing, once it holds 1000 pages.
TEST_F(SharedFileTest, ALongLogIsFoldedBackAtTheEndOfAFrameThatStoresNothing) {
    ASSERT_TRUE(openShared());
    const auto fileSize = [this] { return fs::file_size(work()); };
    const std::uintmax_t first = fileSize();
    for (int i = 0; i < 1100; ++i) {
        store().setString("page" + std::to_string(i), std::string(3000, 'x'));
        store().commit();
    }
    EXPECT_EQ(fileSize(), first);
    store().commit();
    EXPECT_GT(fileSize(), first + 1000 * 4096);
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getString("page1099"), std::string(3000, 'x'));
}

// A store of its own that an older layout left in the directory: its values move into the
// shared file with their kinds (a row that does not read as its kind stays unreadable), its
// files go, and the file's other tables stay as they were. Found again, as after a kill between
// the copy and the removal, it overwrites nothing stored since.
TEST_F(SharedFileTest, TheOlderLayoutsStoreIsMovedInOnceAndRemoved) {
    for (const Stored& c : kStored) write(c);
    store().close();
    {
        RawStore old(file());
        old.exec("INSERT INTO settings VALUES ('words', 0, 'four')");
        old.exec("PRAGMA journal_mode=DELETE");
    }
    {
        WorkFile rows(work());
        rows.exec("INSERT INTO rows VALUES (7)");
    }
    test::CapturedReports reports;
    ASSERT_TRUE(openShared());
    for (const Stored& c : kStored) expectStored(c);
    EXPECT_TRUE(store().has("words"));
    EXPECT_EQ(store().getInt("words"), 0);
    EXPECT_EQ(reports.count({work().string(), "words holds"}), 1u);
    EXPECT_EQ(reports.lines().size(), 1u);
    for (const char* gone : {"settings.sqlite", "settings.sqlite-journal", "settings.sqlite-wal"})
        EXPECT_FALSE(fs::exists(dir_ / gone)) << gone;
    EXPECT_EQ(firstValue(work(), "SELECT group_concat(x) FROM rows"), "7");

    store().setInt("max", 5);
    store().close();
    ASSERT_TRUE(store().open(dir_));
    store().setInt("max", 1);
    store().setInt("later", 2);
    store().close();
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getInt("max"), 5);
    EXPECT_EQ(store().getInt("later"), 2);
    EXPECT_FALSE(fs::exists(file()));
}

// A process killed before each file change of the move in turn: the next open finds every value
// once, and the older layout's files gone.
TEST_F(SharedFileTest, KilledWhileTheOlderLayoutsStoreMovesInNothingIsLost) {
    for (long killBefore = 1;; ++killBefore) {
        empty();
        ASSERT_TRUE(store().open(dir_));
        for (const Stored& c : kStored) write(c);
        store().close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::installCountingVfs(killBefore);
            _exit(openShared(dir_) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        SCOPED_TRACE("killed before file change " + std::to_string(killBefore));
        ASSERT_TRUE(openShared());
        for (const Stored& c : kStored) expectStored(c);
        EXPECT_FALSE(fs::exists(file()));
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        ASSERT_LT(killBefore, 100);
    }
}

// An older layout's store that is not one is kept aside and nothing of it moves in; one another
// program holds locked keeps the store from opening (its values would be missed), and moves in
// once the lock is gone.
TEST_F(SharedFileTest, AnOlderLayoutsStoreThatIsNotOneIsKeptAsideAndALockedOneWaitedFor) {
    store().close();
    randomBytes(file());
    const std::string bytes = contentOf(file());
    {
        test::CapturedReports reports;
        ASSERT_TRUE(openShared());
        EXPECT_EQ(reports.count({file().string(), "could not be read",
                                 "kept as " + file().string() + ".corrupt-1",
                                 "nothing of it was moved into " + work().string()}),
                  1u);
    }
    EXPECT_EQ(contentOf(dir_ / "settings.sqlite.corrupt-1"), bytes);
    store().setInt("coins", 3);

    empty();
    ASSERT_TRUE(store().open(dir_));
    store().setInt("coins", 9);
    store().close();
    {
        RawStore old(file());
        old.exec("PRAGMA journal_mode=DELETE");
        old.exec("BEGIN EXCLUSIVE");
        store().setBusyWait([](int) { return false; });
        std::string error;
        EXPECT_FALSE(openShared(dir_, &error));
        EXPECT_EQ(error, "settings store " + file().string() + " is locked by another program");
        old.exec("COMMIT");
    }
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getInt("coins"), 9);
    EXPECT_FALSE(fs::exists(file()));
}

// The store's table with other columns, in a file holding other tables: the table is renamed
// aside with its rows, said, and made anew; the file and its other tables stay.
TEST_F(SharedFileTest, ATableOfOtherColumnsIsKeptAsideInItsFile) {
    {
        WorkFile rows(work());
        rows.exec("INSERT INTO rows VALUES (7)");
        rows.exec("CREATE TABLE settings (name TEXT, amount INTEGER)");
        rows.exec("INSERT INTO settings VALUES ('coins', 4)");
    }
    test::CapturedReports reports;
    ASSERT_TRUE(openShared());
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_EQ(reports.count({work().string(), "its table settings could not be read",
                             "kept as settings_aside_1 and started anew"}),
              1u)
        << reports.lines().front();
    EXPECT_FALSE(store().has("coins"));
    store().setInt("coins", 5);
    ASSERT_TRUE(openShared());
    EXPECT_EQ(store().getInt("coins"), 5);
    EXPECT_EQ(firstValue(work(), "SELECT amount FROM settings_aside_1"), "4");
    EXPECT_EQ(firstValue(work(), "SELECT group_concat(x) FROM rows"), "7");
    EXPECT_FALSE(fs::exists(dir_ / "work.db.corrupt-1"));
}

}  // namespace
}  // namespace eng
