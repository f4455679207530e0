#include "DuLieu/DatabaseSession.h"

#include <sqlite3.h>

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

Transaction::Transaction(DuLieu& db)
    : db_(db),
      outermost_(db.db != nullptr && sqlite3_get_autocommit(db.db) != 0),
      open_(db.Execute("SAVEPOINT dulieu")) {}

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
