// The detail panel under the carousel: the stars, name, level and statistics of the hero on
// show (a locked one previewed as a gems unlock would deliver it), and the action buttons the
// mode allows for it.
#include "ChonNhanVat/ChonNhanVat.h"
#include "ChonNhanVat/HeroLocks.h"
#include "common/SelectionParts.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kFullStar = "img_starArena.png";
constexpr const char* kEmptyStar = "img_starArena2.png";

// The stat rows top to bottom; the last, the critical rate, shows two decimals.
struct StatRow {
    float DataHero::*value;
    float DataHero::*grow;
};
constexpr StatRow kStats[ChonNhanVat::kStatRows] = {
    {&DataHero::Atk, &DataHero::AtkGrow},   {&DataHero::Def, &DataHero::DefGrow},
    {&DataHero::Hp, &DataHero::HpGrow},     {&DataHero::Ki, &DataHero::KiGrow},
    {&DataHero::Crit, &DataHero::CritGrow},
};
constexpr int kCritRow = ChonNhanVat::kStatRows - 1;

constexpr eng::Vec2 kFightGlowFrom{0.77f, 0.73f};
constexpr eng::Vec2 kFightGlowTo{0.9f, 0.95f};

}  // namespace

void ChonNhanVat::changeDetailHero() {
    // A slot tapped and emptied while the carousel moved shows a button for the hero leaving;
    // the hero on show offers its own buttons alone.
    resetActionBt();
    const DataHero& hero = roster.currentHero;
    changeHeroStar(hero.HeroStar);
    heroNameLabel->setString(hero.HeroName);
    if (hero.Unlock != hero_locks::kLocked) {
        levelLabel->setString(eng::format("Level %d", hero.HeroLv));
        showStats(hero);
        showActionButtons(hero);
        return;
    }
    offerUnlock(hero);
    levelLabel->setString(eng::format("Level %d", hero_locks::unlockLevel(roster.maxHeroLevel)));
    showPreviewStats(hero);
}

// Nothing is offered for a hero a story map holds back or that has no price, nor again while
// its unlock panel is open.
void ChonNhanVat::offerUnlock(const DataHero& hero) {
    const bool offered = !unlockGemButton->isVisible() && !checkLockHeroByMap(hero.HeroName) &&
                         hero_locks::unlockPrices(hero.HeroName, 1).has_value();
    if (offered) selection::showAndEnable(unlockButton, true);
}

void ChonNhanVat::showStats(const DataHero& hero) {
    for (int r = 0; r < kStatRows; ++r) {
        const float value = hero.*kStats[r].value;
        const float grow = hero.*kStats[r].grow;
        if (r == kCritRow) {
            statValueLabel[r]->setString(eng::format("%0.2f", value));
            statGrowLabel[r]->setString(eng::format("%0.2f", grow));
        } else {
            statValueLabel[r]->setString(eng::format("%d", eng::truncToInt(value)));
            statGrowLabel[r]->setString(eng::format("%d", eng::truncToInt(grow)));
        }
    }
}

void ChonNhanVat::showPreviewStats(const DataHero& hero) {
    const int level = hero_locks::unlockLevel(roster.maxHeroLevel);
    showStats(hero);
    for (int r = 0; r < kCritRow; ++r)
        statValueLabel[r]->setString(eng::format(
            "%d", hero_locks::previewStat(hero.*kStats[r].value, hero.*kStats[r].grow, level)));
    statValueLabel[kCritRow]->setString(
        eng::format("%0.2f", hero_locks::previewCrit(hero.Crit, hero.CritGrow, level)));
}

void ChonNhanVat::showActionButtons(const DataHero& hero) {
    if (team.slots() == 2)
        showPairButtons(hero);
    else if (team.slots() == HeroTeam::kMaxSlots)
        showTeamButtons(hero);
    else
        selection::showAndEnable(selectButton, true);
}

// The slot a selection will fill is marked: the hero's own, else the first empty one.
void ChonNhanVat::showPairButtons(const DataHero& hero) {
    team.clearMarks();
    selection::showAndEnable(slotRemoveButton, false);
    slotSelectSprite->setVisible(false);
    const int own = team.slotOf(hero.HeroName);
    if (own)
        team.mark(own);
    else if (const int empty = team.firstEmpty())
        team.mark(empty);
    if (!team.full()) {
        selection::showAndEnable(own ? removeButton : selectButton, true);
        return;
    }
    if (own) {
        selection::showAndEnable(fightButton, true);
        startFightGlow();
        return;
    }
    // A full pair and a hero outside it: the selection would replace the second hero.
    team.mark(2);
    selection::showAndEnable(selectButton, true);
    changePostionSelectTeam(2);
    selection::showAndEnable(slotRemoveButton, true);
    slotSelectSprite->setVisible(true);
}

void ChonNhanVat::showTeamButtons(const DataHero& hero) {
    team.clearMarks();
    selection::showAndEnable(slotRemoveButton, false);
    slotSelectSprite->setVisible(false);
    if (const int own = team.slotOf(hero.HeroName)) {
        team.mark(own);
        if (team.full()) {
            selection::showAndEnable(fightButton, true);
            startFightGlow();
        } else {
            selection::showAndEnable(removeButton, true);
        }
        selection::showAndEnable(slotRemoveButton, true);
        slotSelectSprite->setVisible(true);
        changePostionSelectTeam(own);
        return;
    }
    selection::showAndEnable(selectButton, true);
    if (team.full()) {
        // A full team and a hero outside it: the selection would replace the fourth hero.
        team.mark(HeroTeam::kMaxSlots);
        selection::showAndEnable(slotRemoveButton, true);
        changePostionSelectTeam(HeroTeam::kMaxSlots);
        slotSelectSprite->setVisible(true);
        return;
    }
    const int empty = team.firstEmpty();
    team.mark(empty);
    changePostionSelectTeam(empty);
}

void ChonNhanVat::startFightGlow() {
    fightGlowSprite->stopAllActions();
    fightGlowSprite->setVisible(true);
    fightGlowSprite->runAction(selection::pulseForever(kFightGlowFrom, kFightGlowTo));
}

// Five empty stars, then the first n full ones for n of 1 to 5.
void ChonNhanVat::changeHeroStar(int stars) {
    for (int k = 0; k < kStars; ++k) {
        eng::Sprite* star = heroStarSprites[k];
        star->setTexture(k < stars && stars <= kStars ? kFullStar : kEmptyStar);
        star->setPositionX(eng::designPoint(kStarLeft + kStarStep * static_cast<float>(k), 0).x);
    }
}

void ChonNhanVat::showHeroStar(bool show) {
    for (eng::Sprite* star : heroStarSprites) star->setVisible(show);
}
