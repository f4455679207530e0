// The settings store, the game's database, the host and the logs. The sql commands run the
// script author's own statements on "db.db" in the writable directory through a connection of
// their own, so the game's connection is left as it is.
#include <sqlite3.h>

#include <optional>

#include "engine/host/FakeHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/NodeInfo.h"
#include "engine/testing/scenario/Commands.h"

namespace eng::testing::scenario {

namespace {

// A connection to the database, closed when it goes out of scope. A reading one can change
// nothing: the file is opened read-only and no other file may be attached to it.
class Database {
  public:
    enum class Access { Write, Read };
    explicit Database(Access access) {
        const std::string path = Files::writablePath() + "db.db";
        const int flags = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READONLY;
        open_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) == SQLITE_OK;
        if (!open_) return;
        // It waits for a locked file as the settings store does, and the store hears of its
        // commits to the file they may share.
        Settings::shared().share(db_);
        if (access == Access::Read) sqlite3_set_authorizer(db_, refuseAttach, nullptr);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Null when the file could not be opened.
    sqlite3* handle() const { return open_ ? db_ : nullptr; }
    std::string error() const { return db_ ? sqlite3_errmsg(db_) : "cannot open db.db"; }

  private:
    static int refuseAttach(void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
    }

    sqlite3* db_ = nullptr;
    bool open_ = false;
};

// The first column of the first row as text, "NULL" for a null; nothing when there is no row,
// and the error when stepping failed.
struct FirstValue {
    std::optional<std::string> value;
    std::optional<std::string> error;
};
FirstValue firstValue(sqlite3* db, sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return {std::nullopt, sqlite3_errmsg(db)};
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL) return {"NULL", std::nullopt};
    const unsigned char* text = sqlite3_column_text(statement, 0);
    return {std::string(reinterpret_cast<const char*>(text)), std::nullopt};
}

FakeHost* scriptableHost() {
    return dynamic_cast<FakeHost*>(&Host::bridge());
}

// "a", "b" — or `none` for an empty list, for messages.
std::string listOf(const std::vector<std::string>& names, const char* none) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + quoted(name);
    return text.empty() ? none : text;
}

}  // namespace

void runSetInt(Run&, const std::vector<Argument>& args) {
    Settings::shared().setInt(args[0].text, static_cast<int>(args[1].integer));
}

void runSetBool(Run&, const std::vector<Argument>& args) {
    Settings::shared().setBool(args[0].text, args[1].flag);
}

void runSetString(Run&, const std::vector<Argument>& args) {
    Settings::shared().setString(args[0].text, args[1].text);
}

void runSql(Run& run, const std::vector<Argument>& args) {
    Database db(Database::Access::Write);
    char* message = nullptr;
    if (!db.handle() ||
        sqlite3_exec(db.handle(), args[0].text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        run.fail("the statement to run", message ? message : db.error());
        sqlite3_free(message);
    }
}

void runHost(Run& run, const std::vector<Argument>& args) {
    FakeHost* host = scriptableHost();
    if (!host) return run.fail("a scriptable host", "the real host");
    host->setAnswer(args[0].text, args[1].flag);
}

void runCallback(Run&, const std::vector<Argument>& args) {
    NativeCallbacks::fire(args[0].text, static_cast<int>(args[1].integer));
}

void runRandom(Run&, const std::vector<Argument>& args) {
    std::vector<double> values;
    for (const Argument& arg : args) values.push_back(arg.number);
    Random::script(values);
}

void runClearLog(Run&, const std::vector<Argument>&) {
    Audio::shared().clearLog();
    if (FakeHost* host = scriptableHost()) host->clearLog();
}

// A key never written matches every type's default.
void expectSetting(Run& run, const std::vector<Argument>& args) {
    const std::string& key = args[0].text;
    const std::string& wanted = args[1].text;
    Settings& settings = Settings::shared();
    const std::string expected = "setting " + key + " " + quoted(wanted);
    if (!settings.has(key))
        return run.check(wanted == "0" || wanted == "false" || wanted.empty(), expected,
                         "never written");
    const std::string actual = settings.textOf(key);
    run.check(actual == wanted, expected, quoted(actual));
}

void expectSql(Run& run, const std::vector<Argument>& args) {
    const std::string expected = quoted(args[0].text) + " giving " + quoted(args[1].text);
    Database db(Database::Access::Read);
    sqlite3_stmt* statement = nullptr;
    if (!db.handle() ||
        sqlite3_prepare_v2(db.handle(), args[0].text.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return run.fail(expected, db.error());
    // Changes belong to `sql`: a check that wrote would change what later checks see.
    if (!sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        return run.fail(expected, "a statement that writes (use sql for changes)");
    }
    const FirstValue first = firstValue(db.handle(), statement);
    sqlite3_finalize(statement);
    if (first.error) return run.fail(expected, *first.error);
    if (!first.value) return run.fail(expected, "no row");
    run.check(*first.value == args[1].text, expected, quoted(*first.value));
}

void expectPlayed(Run& run, const std::vector<Argument>& args) {
    const Audio& audio = Audio::shared();
    std::vector<std::string> played;
    for (const Audio::Entry& entry : audio.log()) played.push_back(entry.call + " " + entry.name);
    run.check(audio.played(args[0].text), "played " + quoted(args[0].text),
              listOf(played, "nothing played"));
}

void expectCalled(Run& run, const std::vector<Argument>& args) {
    FakeHost* host = scriptableHost();
    if (!host) return run.fail("called " + quoted(args[0].text), "no scriptable host");
    std::vector<std::string> called;
    for (const FakeHost::Call& call : host->log()) called.push_back(call.method);
    run.check(host->called(args[0].text), "called " + quoted(args[0].text),
              listOf(called, "no host call"));
}

}  // namespace eng::testing::scenario
