// The heroes of the hero-selection screen: every DataHero row, the carousel's list (open heroes
// first, then locked ones), the hero on show and the highest hero level. ChonNhanVat fills it
// from the database when it is built and keeps it in step with each unlock.
#pragma once

#include <string>
#include <vector>

#include "DuLieu/DuLieu.h"
#include "common/DataRecords.h"

class HeroRoster {
  public:
    // allHeroes, mapRows and maxHeroLevel from the open database.
    void read(DuLieu& db);
    // Rebuilds shownHeroes and, when a shown hero has that name, makes it the one on show;
    // otherwise heroIndex and currentHero keep their values.
    void sort(const std::string& nameOnShow);

    int count() const { return static_cast<int>(shownHeroes.size()); }
    // The shown hero at p, or null outside the list.
    const DataHero* shown(int p) const;
    const DataHero* onShow() const { return shown(heroIndex); }
    bool hasPrevious() const { return heroIndex > 0; }
    bool hasNext() const { return heroIndex < count() - 1; }
    // currentHero := a copy of the shown hero at heroIndex (kept when there is none).
    void copyOnShow();
    // Every row of both lists with that name takes the hero's lock flag, or the whole record.
    void markOpen(const std::string& heroName);
    void replace(const DataHero& hero);

    std::vector<DataHero> allHeroes;
    std::vector<DataMap> mapRows;
    int maxHeroLevel = 0;
    std::vector<DataHero> shownHeroes;
    int heroIndex = 0;
    DataHero currentHero;
};
