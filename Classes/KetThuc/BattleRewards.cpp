// The reward rules of the other battles: survival pays its score as experience, the arena honors
// per opponent beaten and a difficulty's level-up, the team battle experience, drops and the next
// team map, a boss fight honors, experience and a chance of its unique item.
#include <algorithm>
#include <iterator>

#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "KetThuc/Draws.h"
#include "KetThuc/KetThuc.h"
#include "common/NumberLimits.h"
#include "engine/core/Format.h"
#include "engine/services/Random.h"

namespace {

constexpr const char* kLocked = "Yes";
constexpr const char* kLosePicture = "LoseText.png";
constexpr int kDropHit = 1;

// Honors per opponent, the drops' bound and each level-up's steps, by difficulty name.
struct ArenaDifficulty {
    const char* name;
    int dropBound;
    int levelStep;
    int honorStep;  // times the level-ups counted so far
};
constexpr ArenaDifficulty kDifficulties[] = {
    {"Normal", 3, 10, 50},
    {"Extreme", 2, 25, 100},
    {"Legend", 1, 50, 150},
};
// Any other name: the third difficulty's drops, and a level-up that changes neither.
constexpr ArenaDifficulty kOtherDifficulty{"", 1, 0, 0};
// The arena's opponents, all beaten at this result; a difficulty levels up at most five times.
constexpr int kAllBeaten = 7;
constexpr int kMaxLevelUps = 4;
constexpr int kArenaDropHit = 1;
constexpr int kArenaGemHit = 3;
// The stars an item of a drawn rarity can have (a star-6 item is only ever unique): the token's
// star stays within them however often its difficulty has levelled up.
constexpr int kLowestTokenStar = 1;
constexpr int kHighestTokenStar = 5;

const ArenaDifficulty& difficultyOf(const std::string& name) {
    for (const ArenaDifficulty& d : kDifficulties)
        if (name == d.name) return d;
    return kOtherDifficulty;
}

// The extra width of the arena's draws by how many opponents fell.
int arenaSpread(int w) {
    if (w == 3 || w == 4) return 4;
    if (w >= 6) return 3;
    return 5;
}

// Team maps in groups of eight: backdrop and the drops' starting bound.
struct TeamBand {
    const char* backdrop;
    int dropBound;
};
constexpr TeamBand kTeamBands[] = {
    {"img_nen1.jpg", 3},  {"img_nen2.jpg", 4},  {"img_nen3.jpg", 5},  {"img_nen4.jpg", 6},
    {"img_nen5.jpg", 7},  {"img_nen2.jpg", 8},  {"img_nen6.jpg", 9},  {"img_nen3.jpg", 10},
    {"img_nen1.jpg", 11}, {"img_nen4.jpg", 12}, {"img_nen2.jpg", 13},
};
constexpr int kTeamMapsPerBand = 8;
// The last team map opens nothing after it.
constexpr int kLastTeamMapWithNext = 87;
constexpr int kTeamGemHit = 7;

const TeamBand& teamBandOf(int mapId) {
    if (mapId <= kTeamMapsPerBand) return kTeamBands[0];
    const long long band = (static_cast<long long>(mapId) - 1) / kTeamMapsPerBand;
    return kTeamBands[std::min<long long>(band, std::size(kTeamBands) - 1)];
}

// Experience and the drops' extra width by stars: all of the map's experience for three.
struct TeamStars {
    int expDivisor;
    int spread;
};
TeamStars teamStarsOf(int stars) {
    switch (stars) {
        case 3:
            return {1, 1};
        case 2:
            return {2, 2};
        case 1:
            return {3, 3};
        default:
            return {0, 0};
    }
}

const char* teamColour(int modeMap) {
    if (modeMap == 1) return "Gold";
    if (modeMap == 2) return "Pink";
    return "Green";
}

const char* secondTeamColour(int draw) {
    if (draw == 2) return "Gold";
    if (draw == 1) return "Green";
    return "White";
}

// Per boss: backdrop, honors, each hero's experience, the unique item and its threshold: the
// item comes when randomInt(0, 99) is the threshold or less.
struct BossReward {
    const char* backdrop;  // null: the backdrop stays
    int honors;
    int exp;
    const char* uniqueType;
    int threshold;
};
constexpr BossReward kBosses[] = {
    {"img_nen2.jpg", 2000, 1500, "KiMeter", 20}, {"img_nen3.jpg", 3000, 2000, "Visor", 15},
    {"img_nen4.jpg", 4000, 2500, "Earring", 15}, {"img_nen5.jpg", 5500, 3000, "Boot", 10},
    {"img_nen6.jpg", 7000, 3500, "Glove", 7},    {"img_nen1.jpg", 9000, 4000, "Armor", 5},
};
constexpr BossReward kNoBoss{nullptr, 0, 0, "Glove", 100};
// A lost boss fight pays a fifth of its honors.
constexpr int kLostBossShare = 5;

const BossReward& bossOf(const ModeTraits& mode) {
    const int i = mode.bossIndex;
    return i >= 0 && i < static_cast<int>(std::size(kBosses)) ? kBosses[i] : kNoBoss;
}

void hide(eng::Node* node) {
    node->setOpacity(0);
    node->setVisible(false);
}

}  // namespace

void KetThuc::changeDataSurvival() {
    expGain[0] = static_cast<float>(winStar);
    setExpLabel(0);
    secondDropShown = false;
    gemsWithHonors = false;
    battleWon = true;
    Effect();
}

void KetThuc::changeDataArena() {
    const long long beaten = static_cast<long long>(winStar) + 1;
    honorsWon = eng::truncToInt(static_cast<double>(playedArena.MoneysDrop) * beaten);
    dropBound = difficultyOf(playedArena.MapLv).dropBound;
    if (winStar < 0) {
        honorLabel->setString(eng::format("%d", honorsWon));
        honorBonusLabel->setString(eng::format("+%d", honorsWon));
        resultTitle->setTexture(kLosePicture);
        honorBonusLabel->setVisible(true);
        battleWon = false;
    } else {
        winArenaRun();
    }
    payHonors();
    Effect();
}

// The arena never drops an item itself: its drop is a random-item draw of the difficulty's star.
// Each level-up raises that star, past what an item of a drawn rarity can be, so it is held to
// the stars the inventory lists.
void KetThuc::winArenaRun() {
    honorBonusLabel->setVisible(true);
    battleWon = true;
    const int bound = dropBound + arenaSpread(winStar);
    secondDropShown = false;
    gemsWithHonors = false;
    gemsAlone = false;
    if (drawHit(bound, kArenaDropHit)) {
        tokenStar = std::clamp(playedArena.ItemsDropLv, kLowestTokenStar, kHighestTokenStar);
        showDrop(dropItem1, eng::format("RandomItem%dSao.png", tokenStar));
        randomItemToken = true;
    }
    if (drawHit(bound, kArenaGemHit)) {
        gemsWithHonors = true;
        gemsAlone = true;
        gemBonusLabel->setVisible(true);
        const int draw = eng::randomInt(0, bound);
        const int gems = draw == 3 || draw == 2 ? draw : 1;
        gemCount = addAmount(gemCount, gems);
        gemLabel->setString(eng::format("+%d", gems));
        gemBonusLabel->setString(eng::format("+%d", gems));
    }
    honorLabel->setString(eng::format("%d", honorsWon));
    honorBonusLabel->setString(eng::format("+%d", honorsWon));
    if (winStar >= kAllBeaten) upLvArenaMap();
}

// The copies keep their values: the arena selection reads the table anew.
void KetThuc::upLvArenaMap() {
    if (!db_) return;
    for (const DataArena& row : arenaRows) {
        if (row.ID != lastMapId || row.MapsStar > kMaxLevelUps) continue;
        const ArenaDifficulty& d = difficultyOf(row.MapLv);
        const int levelUps = row.MapsStar;
        db_->Execute(
            "UPDATE DataArena SET MapsLv = ?, Uplv = ?, ItemsDropLv = ?, MoneysDrop = ? WHERE ID = "
            "?",
            {clampedSum(row.MapsLv, d.levelStep), levelUps + 1, clampedSum(row.ItemsDropLv, 1),
             clampedSum(row.MoneysDrop, levelUps * static_cast<long long>(d.honorStep)), row.ID});
    }
}

// The team battle pays no honors: its honors were paid when the map was chosen.
void KetThuc::changeDataTeam() {
    if (winStar < 1) {
        for (int i = 0; i < kHeroSlots; ++i) {
            expGain[i] = static_cast<float>(playedTeamMap.ExpDrop / 8);
            setExpLabel(i);
        }
        battleWon = false;
        resultTitle->setTexture(kLosePicture);
    } else {
        winTeamBattle();
    }
    eng::Node* const honorRow[] = {honorIcon, honorLabel, honorBonusLabel};
    for (eng::Node* node : honorRow) hide(node);
    Effect();
}

void KetThuc::winTeamBattle() {
    const TeamBand& band = teamBandOf(lastTeamMap);
    background->setTexture(band.backdrop);
    dropBound = band.dropBound;
    recordTeamMap();
    const TeamStars stars = teamStarsOf(winStar);
    if (stars.expDivisor > 0) {
        expGain[0] = static_cast<float>(playedTeamMap.ExpDrop / stars.expDivisor);
        dropBound += stars.spread;
    }
    const int modeMap = playedTeamMap.ModeMap;
    if (modeMap == 1 || modeMap == 2) dropBound += modeMap;
    for (int i = 0; i < kHeroSlots; ++i) {
        expGain[i] = expGain[0];
        setExpLabel(i);
    }
    battleWon = true;
    dropTeamItems(teamColour(modeMap));
    // The team battle shows no honors row beside its gems.
    if (drawHit(dropBound + 2, kTeamGemHit)) payGemBonus(false);
}

// The map's stars never go down; a win opens the next team map.
void KetThuc::recordTeamMap() {
    if (!db_ || !playedFound) return;
    if (playedTeamMap.MapStar < winStar) {
        teamMapRows[mapIndex].MapStar = winStar;
        playedTeamMap.MapStar = winStar;
        db_->Execute("UPDATE DataMapTeam SET MapStar = ? WHERE ID = ?",
                     {winStar, playedTeamMap.ID});
    }
    const size_t next = static_cast<size_t>(mapIndex) + 1;
    if (playedTeamMap.ID > kLastTeamMapWithNext || next >= teamMapRows.size()) return;
    if (teamMapRows[next].MapUnlock != kLocked) return;
    teamMapRows[next].MapUnlock = "No";
    db_->Execute("UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID = ?", {teamMapRows[next].ID});
}

// Only after the first drop hits comes the second, of a colour drawn anew.
void KetThuc::dropTeamItems(const std::string& colour) {
    const std::string& type = playedTeamMap.ItemDrop;
    const int star = playedTeamMap.ItemDropLv;
    if (!drawHit(dropBound, kDropHit)) return;
    showDrop(dropItem1, itemName(type, star, colour) + ".png");
    createItem(type, star, colour);
    if (!drawHit(dropBound, kDropHit)) return;
    const std::string second = secondTeamColour(eng::randomInt(0, dropBound + 1));
    showDrop(dropItem2, itemName(type, star, second) + ".png");
    createItem(type, star, second);
    secondDropShown = true;
}

void KetThuc::changeDataBoss() {
    const BossReward& boss = bossOf(modeTraits(modeGame));
    if (boss.backdrop) background->setTexture(boss.backdrop);
    honorsWon = boss.honors;
    expGain[0] = expGain[1] = static_cast<float>(boss.exp);
    dropBound = boss.threshold;
    secondDropShown = false;
    gemsWithHonors = false;
    gemsAlone = false;
    if (winStar < 1) {
        honorIcon->setVisible(false);
        honorLabel->setVisible(false);
        battleWon = false;
        expGain[0] = expGain[1] = 0;
        honorsWon /= kLostBossShare;
        resultTitle->setTexture("Defeat.png");
    } else {
        setExpLabel(0);
        setExpLabel(1);
        honorBonusLabel->setVisible(true);
        const int draw = eng::randomInt(0, 99);
        battleWon = true;
        if (draw <= boss.threshold) {
            showDrop(dropItem1, itemName(boss.uniqueType, 6, "Unique") + ".png");
            createItem(boss.uniqueType, 6, "Unique");
        }
    }
    honorLabel->setString(eng::format("%d", honorsWon));
    honorBonusLabel->setString(eng::format("+%d", honorsWon));
    payHonors();
    Effect();
}
