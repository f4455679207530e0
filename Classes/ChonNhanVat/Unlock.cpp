// Opening a locked hero: the map rule that holds some back, the prices, the unlock panel and the
// two purchases, for honors at the hero's own level or for gems at the highest hero level.
#include <optional>

#include "ChonNhanVat/ChonNhanVat.h"
#include "ChonNhanVat/HeroLocks.h"
#include "ChonNhanVat/NodeSwitches.h"
#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/Payment.h"
#include "common/SelectionParts.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

using selection_nodes::setNodesVisible;

constexpr const char* kPaidSound = "PaidCoin.mp3";

// The panel's places: the gems row above the honors row, or on the honors row's places for the
// heroes sold for gems only.
constexpr eng::Vec2 kGemLevelAt{0, 167};
constexpr eng::Vec2 kGemPriceAt{40, 120};
constexpr eng::Vec2 kGemIconAt{65, 120};
constexpr eng::Vec2 kGemButtonAt{0, 120};
constexpr eng::Vec2 kHonorLevelAt{0, 25};
constexpr eng::Vec2 kHonorPriceAt{35, -22};
constexpr eng::Vec2 kHonorIconAt{60, -22};
constexpr eng::Vec2 kHonorButtonAt{0, -22};

}  // namespace

bool ChonNhanVat::checkLockHeroByMap(const std::string& name) const {
    return hero_locks::heldBackByMap(name, roster.mapRows);
}

bool ChonNhanVat::checkLockHero(const std::string& name) const {
    for (const DataHero& hero : roster.shownHeroes)
        if (hero.HeroName == name) return hero.Unlock == hero_locks::kLocked;
    return false;
}

void ChonNhanVat::setPriceHero() {
    const std::optional<hero_locks::Prices> prices = hero_locks::unlockPrices(
        roster.currentHero.HeroName, hero_locks::unlockLevel(roster.maxHeroLevel));
    if (!prices) return;
    honorPrice = prices->honors;
    gemPrice = prices->gems;
}

void ChonNhanVat::unlockClick() {
    playButtonSound(soundOn, kClickSound);
    placeUnlockPanel();
    QuangCao::TapTic();
    selection::showAndEnable(unlockButton, false);
    setPriceHero();
    selection::showAndEnable(unlockGemButton, true);
    gemPriceLabel->setVisible(true);
    gemPriceIconSprite->setVisible(true);
    gemPriceLabel->setString(eng::format("%d", gemPrice));
    gemUnlockLevelLabel->setString(
        eng::format("Unlock With Lv.%d", hero_locks::unlockLevel(roster.maxHeroLevel)));
    if (hero_locks::soldForHonors(roster.currentHero.HeroName)) {
        honorUnlockLevelLabel->setVisible(true);
        gemUnlockLevelLabel->setVisible(true);
        selection::showAndEnable(unlockHonorButton, true);
        honorPriceLabel->setVisible(true);
        honorPriceIconSprite->setVisible(true);
        honorPriceLabel->setString(eng::format("%d", honorPrice));
        return;
    }
    // Gems only: the larger gems button covers the disabled honors button.
    honorUnlockLevelLabel->setVisible(false);
    honorPriceLabel->setVisible(false);
    honorPriceIconSprite->setVisible(false);
    unlockHonorButton->setVisible(true);
    unlockHonorButton->setEnabled(false);
    placeAt(gemPriceLabel, kHonorPriceAt);
    placeAt(gemPriceIconSprite, kHonorIconAt);
    placeAt(unlockGemButton, kHonorButtonAt);
    placeAt(gemUnlockLevelLabel, kHonorLevelAt);
}

void ChonNhanVat::placeUnlockPanel() {
    placeAt(gemUnlockLevelLabel, kGemLevelAt);
    placeAt(gemPriceLabel, kGemPriceAt);
    placeAt(gemPriceIconSprite, kGemIconAt);
    placeAt(unlockGemButton, kGemButtonAt);
    placeAt(honorUnlockLevelLabel, kHonorLevelAt);
    placeAt(honorPriceLabel, kHonorPriceAt);
    placeAt(honorPriceIconSprite, kHonorIconAt);
    placeAt(unlockHonorButton, kHonorButtonAt);
}

// The hero opens at its own level and statistics, paid for with its row or not at all.
void ChonNhanVat::unlockHonorClick() {
    const DataHero* hero = roster.onShow();
    if (!hero) return;
    const std::optional<int> left = balanceAfterPaying(honors, honorPrice);
    if (!left) {
        openShortage(Shortage::Honors);
        return;
    }
    const std::string name = hero->HeroName;
    {
        DatabaseSession db;
        if (!db) return;
        Transaction transaction(*db);
        if (!db->Execute("UPDATE DataHero SET Unlock = 'No' WHERE HeroName = ?", {name}) ||
            !transaction.commit({{kUserHonors, *left}}))
            return;
    }
    playButtonSound(soundOn, kPaidSound);
    honors = *left;
    honorsLabel->setString(eng::format("%d", honors));
    roster.currentHero.Unlock = hero_locks::kOpen;
    roster.markOpen(name);
    showUnlocked();
}

// The hero opens at the highest hero level, its statistics grown to match, paid for with its row
// or not at all.
void ChonNhanVat::unlockGemClick() {
    const std::optional<int> left = balanceAfterPaying(gems, gemPrice);
    if (!left) {
        openShortage(Shortage::Gems);
        return;
    }
    DataHero grown = hero_locks::grownForUnlock(roster.currentHero,
                                                hero_locks::unlockLevel(roster.maxHeroLevel));
    grown.Unlock = hero_locks::kOpen;
    {
        DatabaseSession db;
        if (!db) return;
        Transaction transaction(*db);
        if (!db->Execute(
                "UPDATE DataHero SET HeroLv = ?, Atk = ?, Def = ?, Hp = ?, Ki = ?, "
                "Crit = ?, Unlock = 'No' WHERE ID = ?",
                {grown.HeroLv, grown.Atk, grown.Def, grown.Hp, grown.Ki, grown.Crit, grown.ID}) ||
            !transaction.commit({{kUserGems, *left}}))
            return;
    }
    playButtonSound(soundOn, kPaidSound);
    gems = *left;
    gemsLabel->setString(eng::format("%d", gems));
    roster.currentHero = grown;
    roster.replace(grown);
    showUnlocked();
}

// The centre takes the open look, the panel closes and the details offer the hero's buttons.
void ChonNhanVat::showUnlocked() {
    changeLockHero(roster.heroIndex, HeroCarousel::kCentre);
    closeUnlockPanel();
    changeDetailHero();
}

void ChonNhanVat::closeUnlockPanel() {
    selection::showAndEnable(unlockHonorButton, false);
    setNodesVisible({honorPriceLabel, honorPriceIconSprite, honorUnlockLevelLabel, gemPriceLabel,
                     gemPriceIconSprite, gemUnlockLevelLabel},
                    false);
    selection::showAndEnable(unlockGemButton, false);
}
