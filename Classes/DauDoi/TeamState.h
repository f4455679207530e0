// The team battle's shared state in one plain struct: the copies of the settings, the tables it
// read, the two teams of fighters, the rounds, the turn indices and the turn handshake. DauDoi
// keeps one; each of its parts reads and writes the values its rules name.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"

class NhanVat;

struct TeamState {
    // --- copies of the settings and the tables -------------------------------------------------
    bool soundOn = false;
    int teamMapId = 0;
    std::vector<DataHero> allHeroes;
    std::vector<DataMapTeam> teamMaps;
    std::vector<std::string> teamNames;
    std::vector<DataHero> playerTeamData;
    std::vector<DataHero> enemyTeamData;

    // --- the two teams: list index = slot ------------------------------------------------------
    std::vector<NhanVat*> playerFighters;
    std::vector<NhanVat*> enemyFighters;
    // The fighter of a slot, or null when the slot has none.
    NhanVat* player(int slot) const { return at(playerFighters, slot); }
    NhanVat* enemy(int slot) const { return at(enemyFighters, slot); }
    // Both fighters of the slot exist: a turn may be played between them.
    bool pairAt(int slot) const { return player(slot) && enemy(slot); }

    // --- rounds, turns and the handshake -------------------------------------------------------
    bool battleOver = false;
    bool isRound1 = true;
    bool isRound2 = false;
    bool nextStepPending = false;
    bool sceneLeaving = false;
    // The pause panel holds the battle; the action buttons come back disabled meanwhile.
    bool battlePaused = false;
    int winStars = 0;
    float hitInterval = 0;
    int playerTurnIndex = -2;
    int actingIndex = 0;
    int enemyTurnIndex = -1;
    float nextStepDelay = 0;
    unsigned stepCount = 0;
    int counterChanceBase = 4;
    int blockChanceBase = 5;
    int enemySkillTier = 0;

    // 1, 2 or 3.
    int round() const { return isRound1 ? 1 : isRound2 ? 2 : 3; }
    // The turn handshake: the battle's next step comes `seconds` later.
    void armNextStep(float seconds) {
        nextStepPending = true;
        nextStepDelay = seconds;
    }

  private:
    static NhanVat* at(const std::vector<NhanVat*>& list, int slot) {
        return slot >= 0 && static_cast<size_t>(slot) < list.size()
                   ? list[static_cast<size_t>(slot)]
                   : nullptr;
    }
};
