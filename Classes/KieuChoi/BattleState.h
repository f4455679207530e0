// The real-time battle's shared state in one plain struct: the copies of the settings, the
// fighters, the flags that choose the loop's step and lock the input, the clocks and counters of
// the rules, and the revive offer's flags. KieuChoi keeps one; each of its parts reads and writes
// the values its rules name.
#pragma once

#include <string>
#include <vector>

#include "common/GameModes.h"

class NhanVat;

struct BattleState {
    // --- copies of the settings and mode flags -------------------------------------------------
    bool soundOn = false;
    int modeGame = 0;
    const ModeTraits& traits() const { return modeTraits(modeGame); }
    int tutorialStep = 0;
    int skillTutorialStep = 0;
    std::string lastHeroName;
    int mapId = 0;
    bool wideMode = false;

    // --- the fighters --------------------------------------------------------------------------
    std::vector<NhanVat*> heroes;
    std::vector<NhanVat*> enemies;
    std::vector<int> countedEnemyIds;
    int heroIndex = 0;
    // The fighter under the player's control; null only before the heroes are created.
    NhanVat* controlledHero() const {
        if (heroIndex < 0 || heroIndex >= static_cast<int>(heroes.size())) return nullptr;
        return heroes[static_cast<size_t>(heroIndex)];
    }

    // --- battle state, at its values once built ------------------------------------------------
    bool sceneLocked = false;
    bool battlePaused = false;
    bool roundTransition = false;
    bool roundEntryDone = true;
    int roundNumber = 1;
    bool enemySkillOn = false;
    bool enemyComboOn = false;
    bool defendHeld = false;
    bool tutorialOn = false;
    int comboCount = 0;
    float comboTime = 1.5f;
    float tutorialTimer = 0;
    float defendWindow = 0;
    float changeCooldown = 0;
    int timeLeft = 0;
    float secondTimer = 0;
    int survivalScore = 0;
    int defeatCount = 0;
    int arenaHonors = 0;

    // --- revive offer --------------------------------------------------------------------------
    bool reviveOfferOn = false;
    bool reviveCountdownOn = false;
    bool reviveAddsTime = false;
    bool reviveDecided = false;
    int reviveCount = 0;
    float reviveTick = 0;
};
