// The team battle's turn machine: up to three rounds of 24 steps, each a turn of one fighter
// against the opposite fighter of the other side, the round changes with the regrouping of the
// survivors, the end test and the leave towards the results. The layer's per-frame update drives
// it; every action hands control back through the turn handshake of the shared state.
#pragma once

#include "DauDoi/TeamPart.h"

class NhanVat;

class TeamTurns : public TeamPart {
  public:
    explicit TeamTurns(DauDoi& battle) : TeamPart(battle) {}

    // The three parts of the per-frame update, in this order; the end test says whether it fired.
    void scrollStrips();
    bool testEnd();
    void countDown(float dt);

    // One step: a player turn, an enemy turn, or the round change.
    void ActionRound();
    void PlayerTurn();
    void EnemyTurn();
    // The banner and its band, `delay` seconds from now.
    void RunStartRound(float delay);
    // The beaten fighters die and their Ki bars empty.
    void ClearHeroDieEffect();
    // The survivors run to the places of their new slots; the steps start again.
    void MoveHeroToNewPostion();
    // The battle leaves 1.5 s later with its result.
    void MoveSceneVictory();

    static bool CheckHeroDie(const NhanVat* fighter);
    bool CheckHeroInListDie() const;
    bool CheckIsHeroWin() const;
    bool CheckIsEnemyWin() const;

  private:
    // A turn that cannot be played: index outside a list, or either fighter down.
    bool skipped(int slot) const;
    void changeRound();
    void endBattle(const char* banner, int stars, float pause);
    void enemyWave(NhanVat* enemy, int slot);
    void regroup(std::vector<NhanVat*>& side, bool isEnemy);
};
