// The rounds of a battle and its end, by mode: the clock, the start and end banner, the arrow
// that sends the hero on, survival's round banner and counters and the arena's honors; the win
// rules and the walk between rounds. One of the battle's per-mode rules, with the revive offer
// and the tutorial.
#pragma once

#include <span>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class NhanVat;

class BattleRounds : public BattlePart {
  public:
    explicit BattleRounds(KieuChoi& battle) : BattlePart(battle) {}

    // Layout rows, built in the HUD's order: the clock and the counters of survival and arena.
    static std::span<const NodeRow<BattleRounds>> counterRows();
    // The timed modes count down from a full clock; survival counts on from where it stands.
    void startClock();
    // The start banner over the battle, and the arrow at the right edge, both unseen until used.
    void buildBanners();
    // The clock label shows the time left.
    void showClock();

    // The start banner, after delay seconds.
    void RunStartGame(float delay);
    void CheckWinGame(float dt);
    // The end of the battle: the result banner, then the loading scene.
    void MoveSceneVictory();
    // True when some hero is defeated (above StateKnockedDown).
    bool CheckHeroDie() const;
    // The transition step's own work: the walk on, the partner's follow, the next group's entry,
    // the clock of the timed story modes and the survival round banner.
    void RoundTransitionStep(float dt);

    // --- survival and arena scoring ------------------------------------------------------------
    // Counts a survival enemy whose HP is gone, once.
    void SurVivalCountExp(NhanVat* enemy);
    // Every arena opponent is down: the next one, or the end.
    void CheckPointArena();

    // Nodes, each named after its member; null where the mode builds none.
    eng::Sprite* battleBanner = nullptr;
    eng::Sprite* goArrow = nullptr;
    eng::Label* timerLabel = nullptr;
    eng::Sprite* roundBanner = nullptr;
    eng::Label* roundLabel = nullptr;
    eng::Label* expTitleLabel = nullptr;
    eng::Label* expScoreLabel = nullptr;
    eng::Label* enemyTitleLabel = nullptr;
    eng::Label* enemyCountLabel = nullptr;
    eng::Label* arenaHonorLabel = nullptr;
    eng::Sprite* arenaHonorIcon = nullptr;
};
