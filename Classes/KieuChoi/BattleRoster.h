// The battle's roster and enemy data: the tables it reads, the background and the enemy names of
// its mode, the records of each round's enemies with their statistics, and the rules that give a
// fighter its AI difficulty, longest chain and defence rate. Pure rules over the tables; the
// fighters themselves are created by KieuChoi from these records.
#pragma once

#include <string>
#include <vector>

#include "KieuChoi/BattlePart.h"
#include "common/DataRecords.h"

class BattleRoster : public BattlePart {
  public:
    explicit BattleRoster(KieuChoi& battle) : BattlePart(battle) {}

    // The tables of the battle; an unopenable database leaves the lists empty and arenaRecord
    // default.
    void readTables();
    // Fills enemyNames for the mode and returns the background picture.
    std::string chooseBackgroundAndRoster();
    // The records of the player's heroes, in roster order, and the highest level among them.
    void chooseTeam();

    // Appends the records of the mode's next enemies to enemyRecords.
    void GetDataEnemy();
    // Appends the eight arena opponents of a difficulty band (1..9), each with its starting form.
    void NameArena(int band);
    void GetDataArenas();
    void GetDataBoss();
    DataHero SetEnemyNewData(int index);
    DataHero SetEnemySurvivalData(int index);
    static DataHero CreateEnemyData(DataHero record, int tier);
    static int SetEnemyStar(int level);
    std::string SetAIEnemy(int level, int slot, bool heroRule, int star);
    static int SetMaxComboByLv(int level);
    static int SetDefRate(int aiMode);

    // --- records and lists ---------------------------------------------------------------------
    std::vector<DataHero> heroRecords;
    std::vector<DataHero> teamRecords;
    int topHeroLevel = 0;
    std::vector<DataMap> mapRecords;
    int mapIndex = 0;
    std::vector<std::string> pairNames;
    DataArena arenaRecord;
    std::vector<std::string> enemyNames;
    std::vector<DataHero> enemyRecords;

  private:
    std::string storyBackground() const;
    void storyRoster();
    void freeRoster();
    std::string survivalBackground();
    std::string arenaBackgroundAndRoster();
    std::string bossBackgroundAndRoster();
};
