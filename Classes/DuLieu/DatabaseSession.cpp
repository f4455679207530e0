#include "DuLieu/DatabaseSession.h"

#include <sqlite3.h>

#include "DuLieu/Sql.h"
#include "engine/services/Diagnostics.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

bool openSettingsStore(std::string* error) {
    const std::string dir = eng::Files::writablePath();
    return eng::Settings::shared().open(
        eng::SettingsPlace{dir + kDatabaseFile, kSettingsTable, dir + eng::SettingsFile::kFileName},
        error);
}

DatabaseSession::DatabaseSession()
    : db_(DuLieu::sharedDB()), open_(db_->OpenDBWithFileName(kDatabaseFile)) {}

DatabaseSession::~DatabaseSession() {
    if (open_) db_->CloseDB();
}

namespace {
// The outermost transaction takes the file's write lock at once, waiting for another program
// that holds it as the settings store does: asked for only at a write after a read, SQLite
// would refuse it at once rather than risk two writers waiting on each other. When the lock
// cannot be had, the work still stands in a transaction that has read the file: its writes
// then fail at once, unless the lock has gone by then, and the first that fails is noted.
bool beginOutermost(DuLieu& db, sqlite3* connection) {
    const bool begun = db.Execute("BEGIN IMMEDIATE") ||
                       (db.Execute("BEGIN") && db.Execute("SELECT count(*) FROM sqlite_master"));
    if (begun) Statement::watchFailures(connection);
    return begun;
}
}  // namespace

Transaction::Transaction(DuLieu& db)
    : db_(db),
      outermost_(db.db != nullptr && sqlite3_get_autocommit(db.db) != 0),
      open_(outermost_ ? beginOutermost(db, db.db) : db.Execute("SAVEPOINT dulieu")) {}

Transaction::~Transaction() {
    if (open_) db_.Execute(outermost_ ? "ROLLBACK" : "ROLLBACK TO dulieu; RELEASE dulieu");
    if (!outermost_) return;
    const std::string failure = Statement::failureIn(db_.db);
    if (!failure.empty())
        eng::Diagnostics::report(std::string("database ") + sqlite3_db_filename(db_.db, "main") +
                                 ": " + failure + "; nothing of the work it was part of was kept");
    Statement::forgetFailures(db_.db);
}

bool Transaction::commit(const SettingWrites& settings) {
    if (!open_ || !Statement::failureIn(db_.db).empty()) return false;
    auto keep = [this] { return db_.Execute(outermost_ ? "COMMIT" : "RELEASE dulieu"); };
    if (settings.empty())
        open_ = !keep();
    else if (outermost_)
        open_ = !eng::Settings::shared().commitWith(db_.db, GameSettings::entries(settings), keep);
    return !open_;
}
