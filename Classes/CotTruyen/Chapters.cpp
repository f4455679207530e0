// The chapter shown and its slots: which rows fill the eight slots, what a slot's details say,
// the free-mode gate of the next chapter, and paging by the two arrows.
#include <array>

#include "CotTruyen/CotTruyen.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/MapChapters.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kAddMap = "Add";
constexpr const char* kLocked = "Yes";
constexpr const char* kOpen = "No";
// What a slot without a row of the chapter shows: the avatar it was built with.
constexpr const char* kAvatarPlaceholder = "iconZivir_H_S1.png";
constexpr double kChapterDelay = 0.3;
constexpr int kBossSlot = CotTruyen::kSlots - 1;
constexpr float kSelectY = -140;

// The three lines of the mission panel for Quest 1 to 4.
constexpr std::array<std::array<const char*, 3>, 4> kMissionTexts = {{
    {"Surivial", "With", "One Hero"},
    {"Surivial", "With", "Two Hero"},
    {"Surivial", "In Limited", "Time"},
    {"Two Heroes", "Surivial In", "Limited Time"},
}};

// The colour word of the drop pictures of slots 0 to 6, by chapter number (0: no chapter).
constexpr std::array<const char*, kChapterCount + 1> kDropColours = {
    "Green", "Green", "Gold", "Green", "Gold", "Green",
    "Gold",  "Green", "Gold", "Gold",  "Gold", "Gold"};

}  // namespace

const DataMap* CotTruyen::slotRow(int slot) const {
    if (slot < 0 || slot >= kSlots || slot >= static_cast<int>(chapterMaps.size())) return nullptr;
    return &chapterMaps[slot];
}

void CotTruyen::getDataMap() {
    chapterMaps.clear();
    for (const DataMap& row : allMaps)
        if (row.SagaName == chapterName && row.MapName != kAddMap) chapterMaps.push_back(row);
    for (int slot = 0; slot < kSlots; ++slot) {
        const DataMap* row = slotRow(slot);
        if (row && row->ID == storyMapId) selectedSlot = slot;
        mapLockSprites[slot]->setVisible(row && row->MapUnlock == kLocked);
        mapAvatarSprites[slot]->setTexture(row ? eng::format("icon%s.png", row->MapName.c_str())
                                               : kAvatarPlaceholder);
    }
}

void CotTruyen::changeDetailMap(int slot) {
    const DataMap* row = slotRow(slot);
    if (!row) return;
    expLabel->setString(eng::format("%dEXP", row->MapExp));
    honorsLabel->setString(eng::format("%d", row->MoneyDrop));
    const char* colour = kDropColours[chapterNumber(chapterName)];
    dropSprite->setTexture(
        slot == kBossSlot
            ? eng::format("%sItem%dSao.png", row->ItemTypeDrop.c_str(), row->ItemDropLv)
            : eng::format("%s%s%dSao.png", colour, row->ItemTypeDrop.c_str(), row->ItemDropLv));
    if (row->Quest >= 1 && row->Quest <= static_cast<int>(kMissionTexts.size()))
        for (int line = 0; line < 3; ++line)
            missionLabels[line]->setString(kMissionTexts[row->Quest - 1][line]);
    setSelectMap();
}

void CotTruyen::setSelectMap() {
    placeAt(selectFrameSprite, {slotX(selectedSlot), kSelectY});
    selectFrameSprite->setVisible(true);
}

bool CotTruyen::checkNextChapter() const {
    const int chapter = chapterNumber(chapterName);
    if (chapter == 0) return false;
    // The chapter's last row; a table too short to hold it keeps the next chapter shut.
    const size_t gate = static_cast<size_t>(chapter * kMapsPerChapter - 1);
    return gate < allMaps.size() && allMaps[gate].FreeUnlock == kOpen;
}

void CotTruyen::nextChapClick() {
    if (chapterChanging) return;
    buttonFeedback(soundOn, kClickSound);
    if (!checkNextChapter()) {
        nextChapterButton->setEnabled(false);
        openNotice("Next Chapter Is Locked", "Clear This Chapter To Unlock.");
        return;
    }
    showArrows();
    runAction(eng::sequence(eng::delay(kChapterDelay), eng::call([this] { changeChapter(+1); })));
}

void CotTruyen::backChapClick() {
    if (chapterChanging) return;
    buttonFeedback(soundOn, kSelectSound);
    showArrows();
    runAction(eng::sequence(eng::delay(kChapterDelay), eng::call([this] { changeChapter(-1); })));
}

// Both arrows answer again and the frame goes until a map is tapped in the new chapter.
void CotTruyen::showArrows() {
    chapterChanging = true;
    selection::showAndEnable(backChapterButton, true);
    selection::showAndEnable(nextChapterButton, true);
    selectFrameSprite->setVisible(false);
}

// The panels keep the details shown before: only the title and the slots change.
void CotTruyen::changeChapter(int step) {
    chapterChanging = false;
    const int chapter = chapterNumber(chapterName);
    const int next = chapter + step;
    if (chapter != 0 && next >= 1 && next <= kChapterCount) {
        chapterName = ::chapterName(next);
        if (next == 1) selection::showAndEnable(backChapterButton, false);
        if (next == kChapterCount) selection::showAndEnable(nextChapterButton, false);
    }
    chapterTitleLabel->setString(chapterName);
    getDataMap();
}
