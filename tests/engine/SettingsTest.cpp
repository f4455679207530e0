// The settings store: values across relaunch and process death, type defaults, add/take as
// single steps against a second thread, clamping, and stores that cannot be read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/services/Settings.h"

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

TEST_F(SettingsTest, WritesReachTheFileWithoutCloseInAProcessThatDies) {
    store().close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Settings::shared().open(dir_.string());
        Settings::shared().setInt("coins", 1234);
        Settings::shared().add("coins", 66);
        Settings::shared().setString("name", "Zorvik");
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

        EXPECT_TRUE(relaunch());
        EXPECT_FALSE(store().has("key0"));
        const fs::path aside = dir_ / "settings.sqlite.corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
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

}  // namespace
}  // namespace eng
