// The reward rule of the map battles (story maps and free maps): honors and experience by the
// map's row, item drops and the gem bonus by draws whose odds the chapter sets, the next maps
// opened after a win and a free map's stars.
#include <iterator>

#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "KetThuc/Draws.h"
#include "KetThuc/KetThuc.h"
#include "KetThuc/LevelCurve.h"
#include "common/MapChapters.h"
#include "engine/core/Format.h"

namespace {

constexpr const char* kLocked = "Yes";
constexpr const char* kLosePicture = "LoseText.png";
// The gem draws pay on this value.
constexpr int kGemHit = 7;
// A drop draw hits on this value.
constexpr int kDropHit = 1;
// Rows i + 1 and i + 2 stay inside the 165 maps.
constexpr int kLastWithNext = 163;
constexpr int kLastWithSecondNext = 162;

// Per chapter: its backdrop, the drop draws' starting bound and the first drop's colour.
struct Chapter {
    const char* backdrop;  // null: the backdrop stays
    int dropBound;
    const char* freeColour;
    const char* storyColour;
};

constexpr Chapter kChapters[] = {
    {"img_nen1.jpg", 2, "White", "Green"}, {"img_nen2.jpg", 3, "Green", "Gold"},
    {"img_nen3.jpg", 3, "White", "Green"}, {"img_nen4.jpg", 4, "Green", "Gold"},
    {"img_nen5.jpg", 5, "White", "Green"}, {"img_nen2.jpg", 6, "Green", "Gold"},
    {"img_nen6.jpg", 7, "White", "Green"}, {"img_nen3.jpg", 8, "Green", "Gold"},
    {"img_nen1.jpg", 9, "Green", "Gold"},  {"img_nen4.jpg", 9, "Green", "Gold"},
    {"img_nen2.jpg", 9, "Green", "Gold"},
};
constexpr Chapter kNoChapter{nullptr, 0, "White", "White"};

const Chapter& chapterOf(int mapId) {
    const int chapter = chapterOfMap(mapId);
    return chapter >= 1 ? kChapters[chapter - 1] : kNoChapter;
}

// The last map of each chapter pays its first drop as a random-item draw.
bool chapterEnd(int mapId) {
    return chapterOfMap(mapId) >= 1 && mapId % kMapsPerChapter == 0;
}

// A story win pays half, three quarters or all of the map's honors for one, two or three stars.
float storyHonorShare(int stars) {
    if (stars == 1) return 0.5f;
    if (stars == 2) return 0.75f;
    return 1.0f;
}

// A one-hero story win makes the drops rarer the fewer stars it won.
int rarerDrops(int stars) {
    if (stars == 1) return 3;
    if (stars == 2) return 2;
    return 1;
}

}  // namespace

void KetThuc::changeDataStory() {
    const Chapter& chapter = chapterOf(lastMapId);
    if (chapter.backdrop) background->setTexture(chapter.backdrop);
    dropBound = chapter.dropBound;
    const bool free = modeTraits(modeGame).free();
    const std::string colour = free ? chapter.freeColour : chapter.storyColour;
    if (winStar < 1)
        loseStoryBattle();
    else
        winStoryBattle(colour);
    payHonors();
    Effect();
}

void KetThuc::loseStoryBattle() {
    honorsWon = playedMap.MoneyDrop / 2;
    honorBonusLabel->setVisible(true);
    honorLabel->setString(eng::format("%d", honorsWon));
    honorBonusLabel->setString(eng::format("+%d", honorsWon));
    expGain[0] =
        static_cast<float>(consolationExp(heroes[0].HeroLv, playedMap.MapLv, playedMap.MapExp));
    battleWon = false;
    resultTitle->setTexture(kLosePicture);
    setExpLabel(0);
    if (modeTraits(modeGame).duo()) {
        expGain[1] =
            static_cast<float>(consolationExp(heroes[1].HeroLv, playedMap.MapLv, playedMap.MapExp));
        setExpLabel(1);
    }
    if (drawHit(dropBound + 3, kGemHit)) payGemBonus(true);
}

void KetThuc::winStoryBattle(const std::string& colour) {
    const ModeTraits& mode = modeTraits(modeGame);
    battleWon = true;
    honorsWon =
        mode.free()
            ? playedMap.MoneyDrop
            : eng::truncToInt(static_cast<float>(playedMap.MoneyDrop) * storyHonorShare(winStar));
    expGain[0] = static_cast<float>(playedMap.MapExp);
    checkUnlockMap();
    setExpLabel(0);
    if (mode.duo()) {
        expGain[1] = static_cast<float>(playedMap.MapExp);
        setExpLabel(1);
    } else if (mode.story()) {
        dropBound += rarerDrops(winStar);
    }
    honorLabel->setString(eng::format("%d", honorsWon));
    honorBonusLabel->setString(eng::format("+%d", honorsWon));
    secondDropShown = false;
    gemsWithHonors = false;
    gemsAlone = false;
    honorBonusLabel->setVisible(true);
    dropStoryItems(colour);
    if (drawHit(dropBound + 5, kGemHit)) payGemBonus(true);
    if (mode.free()) recordFreeStars();
}

// The first drop is an item of the chapter's colour, or on a chapter-end map a random-item
// draw; only after it hits comes the second, always "White".
void KetThuc::dropStoryItems(const std::string& colour) {
    if (!drawHit(dropBound, kDropHit)) return;
    const std::string& type = playedMap.ItemTypeDrop;
    const int star = playedMap.ItemDropLv;
    if (chapterEnd(lastMapId)) {
        showDrop(dropItem1, eng::format("%sItem%dSao.png", type.c_str(), star));
        randomItemToken = true;
        tokenStar = star;
    } else {
        const std::string first = dropType(type);
        showDrop(dropItem1, itemName(first, star, colour) + ".png");
        createItem(first, star, colour);
    }
    if (!drawHit(dropBound + 2, kDropHit)) return;
    const std::string second = dropType(type);
    showDrop(dropItem2, itemName(second, star, "White") + ".png");
    secondDropShown = true;
    createItem(second, star, "White");
}

// The stars of a free map never go down.
void KetThuc::recordFreeStars() {
    if (!db_) return;
    for (DataMap& row : mapRows) {
        if (row.ID != lastMapId || row.MapStar >= winStar) continue;
        row.MapStar = winStar;
        db_->Execute("UPDATE DataMap SET MapStar = ? WHERE ID = ?", {winStar, row.ID});
    }
}

// A free win opens the next free map and the same story map; a story win the next two story
// maps. A row past the end of the list counts as absent.
void KetThuc::checkUnlockMap() {
    if (!db_ || !playedFound) return;
    const int i = mapIndex;
    const int rows = static_cast<int>(mapRows.size());
    auto openStory = [&](int row) {
        if (row >= rows || mapRows[row].MapUnlock != kLocked) return;
        mapRows[row].MapUnlock = "No";
        db_->Execute("UPDATE DataMap SET MapUnlock = 'No' WHERE ID = ?", {mapRows[row].ID});
    };
    if (modeTraits(modeGame).free()) {
        if (i <= kLastWithNext && i + 1 < rows && mapRows[i + 1].FreeUnlock == kLocked) {
            mapRows[i + 1].FreeUnlock = "No";
            db_->Execute("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = ?", {mapRows[i + 1].ID});
        }
        openStory(i);
        return;
    }
    if (i > kLastWithNext) return;
    openStory(i + 1);
    if (i <= kLastWithSecondNext) openStory(i + 2);
}

void KetThuc::createItem(const std::string& type, int star, const std::string& rarity) {
    if (db_) db_->InsertRow(newItem(type, star, rarity));
}

void KetThuc::payGemBonus(bool besideHonors) {
    gemsWithHonors = besideHonors;
    gemsAlone = true;
    gemCount = addAmount(gemCount, 2);
    gemBonusLabel->setVisible(true);
    gemsWon = 2;
    gemLabel->setString("+2");
    gemBonusLabel->setString("+2");
}

void KetThuc::payHonors() {
    honorCount = addAmount(honorCount, honorsWon);
}

void KetThuc::setExpLabel(int slot) {
    expGainLabel[slot]->setString(eng::format("+%d", eng::truncToInt(expGain[slot])));
}

// Shown, but left transparent for the reveal to fade in.
void KetThuc::showDrop(eng::Sprite* drop, const std::string& picture) {
    drop->setVisible(true);
    drop->setTexture(picture);
}
