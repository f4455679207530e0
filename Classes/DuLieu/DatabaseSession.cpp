#include "DuLieu/DatabaseSession.h"

#include <sqlite3.h>

#include "engine/services/Settings.h"

DatabaseSession::DatabaseSession()
    : db_(DuLieu::sharedDB()), open_(db_->OpenDBWithFileName(kDatabaseFile)) {}

DatabaseSession::~DatabaseSession() {
    if (open_) db_->CloseDB();
}

namespace {
// The settings store's file joins the connection before the outermost savepoint: it cannot
// be attached inside a transaction.
bool beginOutermost(sqlite3* connection) {
    const bool outermost = connection != nullptr && sqlite3_get_autocommit(connection) != 0;
    if (outermost) eng::Settings::shared().attachTo(connection);
    return outermost;
}
}  // namespace

Transaction::Transaction(DuLieu& db)
    : db_(db), outermost_(beginOutermost(db.db)), open_(db.Execute("SAVEPOINT dulieu")) {}

Transaction::~Transaction() {
    if (open_) db_.Execute("ROLLBACK TO dulieu; RELEASE dulieu");
}

bool Transaction::commit(const SettingWrites& settings) {
    if (!open_) return false;
    auto release = [this] { return db_.Execute("RELEASE dulieu"); };
    if (settings.empty())
        open_ = !release();
    else if (outermost_)
        open_ =
            !eng::Settings::shared().commitWith(db_.db, GameSettings::entries(settings), release);
    return !open_;
}
