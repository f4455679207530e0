// The team battle's two teams: the enemy records of the team map with their statistics, the
// player's records from DataTeam, the fighters with their nodes on the battle's layer, the
// places of every slot (the layout family), the run-in and the removal of the fallen between
// rounds.
#pragma once

#include "DauDoi/TeamPart.h"
#include "common/DataRecords.h"
#include "engine/core/Geometry.h"

class NhanVat;

class TeamRoster : public TeamPart {
  public:
    explicit TeamRoster(DauDoi& battle) : TeamPart(battle) {}

    // Builds enemyTeamData (leader first) and playerTeamData (DataTeam slot order).
    void GetData();
    // The star of an enemy team of that level: 1 to 5.
    static int SetEnemyStar(int level);
    // The record with HeroStar = star and its statistics from its HeroLv.
    static DataHero CreateEnemyData(DataHero hero, int star);
    // Creates every fighter at its start point with its nodes: the enemies, then the heroes.
    void InitHero();
    // Runs both teams in, shows the pause button and the opening banner, starts round 1.
    void BeforGameStart();
    // Takes the fighters without HP out of the layer and the lists; the survivors close up.
    void GetNewData();

    // The places of a slot and side, in layer coordinates: where a fighter starts and fights,
    // and where its HUD pieces start and settle. A slot outside 0 to 3 gives the player side's
    // slot-0 point.
    eng::Vec2 GetStartPointHero(int slot, bool isEnemy) const;
    eng::Vec2 GetRunPointHero(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalBar(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalBarMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalIcon(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalIconMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalProgress(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalProgressMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalKiProgress(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalKiProgressMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalLabel(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalLabelMove(int slot, bool isEnemy) const;

    // The fighter's HUD pieces glide to the battle places of the slot.
    void moveHudToSlot(NhanVat* fighter, int slot, bool isEnemy) const;

  private:
    // The map row the enemies come from: the last row carrying teamMapId, else row 0, else the
    // first map at level 1 when there is no row at all.
    DataMapTeam mapRow(size_t& index) const;
    void addEnemies();
    void addPlayers();
    // A new fighter at its start point with its nodes on the layer, appended to its list.
    void createFighter(const DataHero& record, int slot, bool isEnemy);
    void placeNodes(NhanVat* fighter, int slot, bool isEnemy);
    // Removes the fighter and its nodes from the layer.
    void removeFighter(NhanVat* fighter);
};
