// The skill table a battle reads once while it is built, for every fighter it sets up: while one
// is held, a fighter's set-up copies the table from the newest one held instead of opening the
// database, so that a wave of enemies made in the middle of a fight reads nothing. The real-time
// battle holds one as long as it lives; nothing writes the table while a battle is fought.
#pragma once

#include <optional>
#include <vector>

#include "common/DataRecords.h"

class HeldSkillTable {
  public:
    // Reads the table now; when the database does not open, fighters read it themselves.
    HeldSkillTable();
    ~HeldSkillTable();
    HeldSkillTable(const HeldSkillTable&) = delete;
    HeldSkillTable& operator=(const HeldSkillTable&) = delete;

    // The table a fighter's set-up takes: the newest one held, else the database's now (empty
    // when it does not open).
    static std::vector<DataSkill> forSetUp();

  private:
    std::optional<std::vector<DataSkill>> rows_;
};
