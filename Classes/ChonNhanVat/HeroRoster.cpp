/*
 * Holds the hero rows as separate copies that have to be kept in step. sort copies rows from
 * allHeroes into shownHeroes, so markOpen and replace go through both lists, while currentHero is
 * a third copy that they leave alone. read has to come before sort, which picks from what read
 * loaded.
 */
#include "ChonNhanVat/HeroRoster.h"

#include "ChonNhanVat/HeroLocks.h"
#include "common/LevelShare.h"

void HeroRoster::read(DuLieu& db) {
    mapRows = db.GetDataMap();
    allHeroes = db.GetDataHero();
    maxHeroLevel = highestLevel(allHeroes);
}

// A row whose lock flag is neither word is left out.
void HeroRoster::sort(const std::string& nameOnShow) {
    shownHeroes.clear();
    for (const char* flag : {hero_locks::kOpen, hero_locks::kLocked})
        for (const DataHero& hero : allHeroes)
            if (hero.Unlock == flag) shownHeroes.push_back(hero);
    for (int p = 0; p < count(); ++p)
        if (shownHeroes[p].HeroName == nameOnShow) {
            // The search goes on after a match, so with two rows of one name the later one ends up
            // on show.
            heroIndex = p;
            currentHero = shownHeroes[p];
        }
}

const DataHero* HeroRoster::shown(int p) const {
    if (p < 0 || p >= count()) return nullptr;
    return &shownHeroes[p];
}

void HeroRoster::copyOnShow() {
    if (const DataHero* hero = onShow()) currentHero = *hero;
}

// The opened hero keeps its place among the locked ones until the next sort.
void HeroRoster::markOpen(const std::string& heroName) {
    for (std::vector<DataHero>* list : {&allHeroes, &shownHeroes})
        for (DataHero& hero : *list)
            if (hero.HeroName == heroName) hero.Unlock = hero_locks::kOpen;
}

void HeroRoster::replace(const DataHero& replacement) {
    for (std::vector<DataHero>* list : {&allHeroes, &shownHeroes})
        for (DataHero& hero : *list)
            if (hero.HeroName == replacement.HeroName) hero = replacement;
}
