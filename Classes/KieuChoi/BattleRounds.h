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
    // True when no enemy is up (also when there is none).
    bool CheckAllEnemyDie() const;
    // The next group of enemies is made and sent on its way; the hero walks on to meet it.
    void GoNextRound();
    // Writes the battle's result, then ends it.
    void endWith(int result);
    // The transition step's own work: the walk on, the partner's follow, the next group's entry,
    // the clock of the timed story modes and the survival round banner.
    void RoundTransitionStep(float dt);

    // --- survival and arena scoring ------------------------------------------------------------
    // Counts a survival enemy whose HP is gone, once.
    void SurVivalCountExp(NhanVat* enemy);
    // Every arena opponent is down: the next one, or the end.
    void CheckPointArena();

  private:
    // The arena's honors: a win's pop that flies into the counter, the counter's swell, and the
    // next opponent brought in front of the hero.
    void popHonors();
    void showHonors();
    void bringNextOpponent();
    // Survival's counters and the clock come in once the start banner has gone.
    void showCounters();
    // One second more or less on the clock, shown; the tick sounds below ten but between rounds.
    void tickClock(float dt, bool withSound);
    // The win and loss rules of each kind of battle.
    void storyRules();
    void timedRules();
    void freeRules();
    void survivalRules();
    void arenaRules();
    void bossRules();
    // The revive offer opens when no offer was made and a video is ready.
    bool canOfferRevive() const;
    // The downed hero of a timed battle, or its clock out: a 30 more seconds offer, or the end.
    void offerTimeOrEnd(int result);
    // The stars of a won battle by the controlled hero's HP points, or by the time left.
    int starsByHp() const;
    int starsByTime() const;
    // The beaten boss gets up with full HP, one form higher.
    void recoverBoss();
    // Between rounds: the hero walks on the spot while the background scrolls, the partner
    // follows, and the next group arrives when the backgrounds have come round.
    void walkOn();
    void followPartner();
    void checkArrival();
    void showSurvivalRound();
    void closeSurvivalRound();
    // The new round's enemies run onto the field.
    void sendGroupIn(bool withPartner);

  public:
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
