#include "DuLieu/DatabaseSession.h"

DatabaseSession::DatabaseSession()
    : db_(DuLieu::sharedDB()), open_(db_->OpenDBWithFileName(kDatabaseFile)) {}

DatabaseSession::~DatabaseSession() {
    if (open_) db_->CloseDB();
}

Transaction::Transaction(DuLieu& db) : db_(db), open_(db.Execute("SAVEPOINT dulieu")) {}

Transaction::~Transaction() {
    if (open_) db_.Execute("ROLLBACK TO dulieu; RELEASE dulieu");
}

bool Transaction::commit() {
    if (!open_) return false;
    open_ = !db_.Execute("RELEASE dulieu");
    return !open_;
}
