// The content upgrades of older files, one transaction per step.
#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"
#include "DuLieu/Sql.h"
#include "engine/core/Format.h"

bool DuLieu::UpgradeStep2To3(const SettingWrites& alongside) {
    // Without the table there is nothing to rename, and the next step could not append to it.
    if (!IsTableExistedWithTableName("DataMapTeam")) return false;
    Transaction transaction(*this);
    if (!transaction.begun()) return false;
    for (const DataMapTeam& map : GetDataMapTeam()) {
        if (map.MapName == "PiezaG" &&
            !Execute(
                eng::format("UPDATE DataMapTeam SET MapName='PizeaG' WHERE ID = %d", map.ID))) {
            return false;
        }
    }
    return transaction.commit(alongside);
}

bool DuLieu::UpgradeStep3To4(const SettingWrites& alongside) {
    Transaction transaction(*this);
    return transaction.begun() && insertSeedMaps(*this, kChapterXFirstRow) &&
           insertSeedMapTeams(*this, kTeamGroupXFirstRow) && transaction.commit(alongside);
}
