#include "NhanVat/SkillTable.h"

#include "DuLieu/DatabaseSession.h"

namespace {

// Every table held, oldest first: a battle built while another still lives holds the newer one,
// and either may go first.
std::vector<const HeldSkillTable*>& heldTables() {
    static std::vector<const HeldSkillTable*> tables;
    return tables;
}

std::optional<std::vector<DataSkill>> readTable() {
    DatabaseSession db;
    if (!db) return std::nullopt;
    return db->GetDataSkill();
}

}  // namespace

HeldSkillTable::HeldSkillTable() : rows_(readTable()) {
    heldTables().push_back(this);
}

HeldSkillTable::~HeldSkillTable() {
    std::erase(heldTables(), this);
}

std::vector<DataSkill> HeldSkillTable::forSetUp() {
    const std::vector<const HeldSkillTable*>& tables = heldTables();
    if (!tables.empty() && tables.back()->rows_) return *tables.back()->rows_;
    return readTable().value_or(std::vector<DataSkill>{});
}
