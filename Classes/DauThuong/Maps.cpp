// The chapter on show: its rows, the maps' pictures, dots and stars, their reveal and exit, the
// arrows and swipes that page the chapters, and the marker over the last opened add map.
#include <array>
#include <cmath>

#include "DauThuong/DauThuong.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/MapChapters.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Compared as exact text. Pictures and dots treat a flag other than this as open, whereas mapClick
// opens a map on "No" alone.
constexpr const char* kLocked = "Yes";
// Add maps carry this word in MapName instead of a name of their own, so their details borrow the
// main map before them.
constexpr const char* kAddMap = "Add";
// Long enough for the old chapter to leave: the eighth main map starts its exit at 0.7 s and ends
// it at 0.9 s.
constexpr double kPageDelay = 1.0;
// One map starts its reveal or exit this long after the one before it.
constexpr double kMapStagger = 0.1;
constexpr double kMapIn = 0.4;
constexpr double kMapOut = 0.2;
constexpr double kBarSlide = 0.3;
constexpr float kSwipe = 150;
constexpr float kMarkerAbove = 60;
constexpr float kMarkerBounce = 12;

// The k-th map of its kind comes in (or goes) after the ones before it.
void stagger(eng::Node* node, int k, bool show, float shownScale) {
    // Main and add maps are both counted from 0, so main map k and add map k move together. With k
    // = 7 a reveal starts at 0.7 s and ends at 1.1 s. On exit shownScale is not used.
    const double after = kMapStagger * k;
    node->runAction(
        eng::sequence(eng::delay(after),
                      show ? eng::spawn(scaleToDesign(kMapIn, shownScale), eng::fadeTo(kMapIn, 255))
                           : eng::spawn(scaleToDesign(kMapOut, 0), eng::fadeTo(kMapOut, 0))));
}

}  // namespace

// The pointer leads into chapterMaps and is invalid once loadMaps has run again. Callers must
// expect null for a chapter with fewer rows than positions.
const DataMap* DauThuong::positionRow(int position) const {
    if (position < 0 || position >= kPositions || position >= static_cast<int>(chapterMaps.size()))
        return nullptr;
    return &chapterMaps[position];
}

// Even positions are main maps and odd ones add maps: 6 gives mapDotButtons[3], 7 gives
// addDotButtons[3]. There is no range check, so the position must be 0 to 14.
eng::MenuItemImage* DauThuong::dotAt(int position) const {
    return position % 2 == 0 ? mapDotButtons[position / 2] : addDotButtons[position / 2];
}

eng::Sprite* DauThuong::starAt(int position) const {
    return position % 2 == 0 ? mapStarSprites[position / 2] : addStarSprites[position / 2];
}

// Loading the rows touches no node, so the old chapter's pictures stay on while its maps leave. A
// chapter name without a number (0) runs no step, and the maps stay hidden.
void DauThuong::changeChapter(float delay) {
    loadMaps();
    showMaps(false);
    using Step = void (DauThuong::*)(float);
    static constexpr std::array<Step, kChapterCount> kSteps = {
        &DauThuong::mapChapterI,   &DauThuong::mapChapterII,   &DauThuong::mapChapterIII,
        &DauThuong::mapChapterIV,  &DauThuong::mapChapterV,    &DauThuong::mapChapterVI,
        &DauThuong::mapChapterVII, &DauThuong::mapChapterVIII, &DauThuong::mapChapterIX,
        &DauThuong::mapChapterX,   &DauThuong::mapChapterXI};
    const int chapter = chapterNumber(chapterName);
    if (chapter != 0) (this->*kSteps[chapter - 1])(delay);
}

// The order of the rows in allMaps becomes the position, so a chapter's main and add maps must
// alternate there, starting with a main one.
void DauThuong::loadMaps() {
    chapterMaps.clear();
    for (const DataMap& row : allMaps)
        if (row.SagaName == chapterName) chapterMaps.push_back(row);
}

void DauThuong::showMaps(bool show) {
    const eng::Vec2 barAt = {0, show ? 265.0f : 565.0f};
    const eng::Vec2 titleAt = {0, show ? 330.0f : 630.0f};
    eng::Action* fade = show ? eng::fadeIn(kBarSlide) : eng::fadeOut(kBarSlide);
    topBarSprite->runAction(eng::spawn(fade, moveToDesign(kBarSlide, barAt)));
    chapterTitleLabel->runAction(eng::spawn(show ? eng::fadeIn(kBarSlide) : eng::fadeOut(kBarSlide),
                                            moveToDesign(kBarSlide, titleAt)));
    chapterTitleLabel->runAction(show ? eng::fadeTo(0.4, 255) : eng::fadeTo(0.2, 0));
    // Hiding the arrows at once also blocks swipes, as touchEnded checks that they are visible.
    // The reveal leaves them hidden; enableTap brings them back.
    if (!show) {
        selection::showAndEnable(nextChapterButton, false);
        selection::showAndEnable(backChapterButton, false);
    }
    for (int k = 0; k < kMainMaps; ++k) {
        stagger(mapPlateSprites[k], k, show, 0.85f);
        stagger(mapPictureSprites[k], k, show, 0.85f);
        stagger(mapDotButtons[k], k, show, 0.85f);
        stagger(mapStarSprites[k], k, show, 1);
    }
    for (int k = 0; k < kAddMaps; ++k) {
        stagger(addDotButtons[k], k, show, 0.65f);
        stagger(addStarSprites[k], k, show, 0.7f);
    }
}

// A position the chapter has no row for shows the pictures the screen was built with.
void DauThuong::changeDataMap() {
    // Must run after selectedMapId changes as well, or the highlight stays on the former dot.
    for (int p = 0; p < kPositions; ++p) {
        const DataMap* row = positionRow(p);
        const bool main = p % 2 == 0;
        if (main)
            mapPictureSprites[p / 2]->setTexture(row ? getImageMap(p, row->FreeUnlock)
                                                     : "img_iconLock.png");
        starAt(p)->setTexture(getStarMap(row ? row->MapStar : 0));
        const std::string dot = row    ? getDotMap(row->FreeUnlock, row->ID)
                                : main ? "img_dot.png"
                                       : "img_adddot.png";
        eng::MenuItemImage* button = dotAt(p);
        // One picture for the three states, so a dot looks the same while pressed or while
        // enableBt has switched it off.
        button->setNormalImage(dot);
        button->setSelectedImage(dot);
        button->setDisabledImage(dot);
    }
}

// The flag is separate from the position because changeDetailMap passes an add map's flag with its
// main map's position.
std::string DauThuong::getImageMap(int position, const std::string& lockFlag) const {
    const DataMap* row = positionRow(position);
    if (lockFlag == kLocked || !row) return "img_iconLock.png";
    return eng::format("icon%s.png", row->MapName.c_str());
}

std::string DauThuong::getStarMap(int stars) const {
    static constexpr std::array<const char*, 4> kStars = {"img_0star.png", "img_1star.png",
                                                          "img_2star.png", "img_3star.png"};
    return stars >= 1 && stars <= 3 ? kStars[stars] : kStars[0];
}

// The order decides: a lock hides the selection, and the selection hides the add look.
std::string DauThuong::getDotMap(const std::string& lockFlag, int id) const {
    if (lockFlag == kLocked) return "img_dotlock.png";
    if (id == selectedMapId) return "img_dotSelect.png";
    if (getMapName(id) == kAddMap) return "img_adddot.png";
    return "img_dot.png";
}

std::string DauThuong::getMapName(int id) const {
    std::string name;
    for (const DataMap& row : chapterMaps)
        if (row.ID == id) name = row.MapName;
    return name;
}

// Both arrows go on first, then the one that would lead past chapter 1 or the last chapter goes
// off.
void DauThuong::enableTap() {
    selection::showAndEnable(nextChapterButton, true);
    selection::showAndEnable(backChapterButton, true);
    if (chapterName == ::chapterName(1)) selection::showAndEnable(backChapterButton, false);
    if (chapterName == ::chapterName(kChapterCount))
        selection::showAndEnable(nextChapterButton, false);
}

// The notice's OK button is left out, so it still works while the rest is off. Hidden arrows are
// skipped and keep their state.
void DauThuong::enableBt(bool enabled) {
    for (eng::MenuItemImage* dot : mapDotButtons) dot->setEnabled(enabled);
    for (eng::MenuItemImage* dot : addDotButtons) dot->setEnabled(enabled);
    for (eng::MenuItemImage* button : {closeButton, nextChapterButton, backChapterButton})
        if (button->isVisible()) button->setEnabled(enabled);
}

void DauThuong::backChapterClick() {
    pageChapter(-1);
}

void DauThuong::nextChapterClick() {
    pageChapter(+1);
}

// The first and the last chapter show themselves again.
void DauThuong::pageChapter(int step) {
    buttonFeedback(soundOn, kSelectSound);
    const int next = chapterNumber(chapterName) + step;
    if (next >= 1 && next <= kChapterCount) chapterName = ::chapterName(next);
    // The bounce repeats forever and belongs to a dot that is about to leave.
    addSelectSprite->stopAllActions();
    addSelectSprite->setVisible(false);
    changeChapter(kPageDelay);
}

// A swipe longer than 150 design units along the width pages the way an arrow would, while
// that arrow shows and no notice is open.
void DauThuong::touchEnded(eng::Vec2 end) {
    const float threshold = eng::designX(kSwipe);
    const eng::Vec2 moved = end - touchStart;
    // A first sieve on length; the width is tested again below. A move of (120, 120) design units
    // is about 170 long and passes here, but pages nothing, as 120 is under 150.
    if (std::hypot(moved.x, moved.y) <= threshold) return;
    if (noticePanelSprite->isVisible()) return;
    if (moved.x < -threshold && nextChapterButton->isVisible()) {
        nextChapterClick();
        return;
    }
    if (moved.x > threshold && backChapterButton->isVisible()) backChapterClick();
}

// Finds the first locked map and looks at the one before it. If 4 is locked first, add map 3 gets
// the marker; if 3 is, main map 2 gets none. Nor does a chapter with no locked map.
void DauThuong::checkSelectMapAdd() {
    int firstLocked = -1;
    for (int p = 1; p < kPositions && firstLocked < 0; ++p)
        if (const DataMap* row = positionRow(p); row && row->FreeUnlock == kLocked) firstLocked = p;
    if (firstLocked < 0) return;
    const int lastOpen = firstLocked - 1;
    if (positionRow(lastOpen)->MapName != kAddMap) return;
    setPostionSelect(lastOpen);
    addSelectSprite->setVisible(true);
    addSelectSprite->stopAllActions();
    // Read after setPostionSelect, as the moves are absolute around this point. The marker sinks
    // by 12 units while visible, rises unseen, and repeats every 0.65 s without drifting.
    const eng::Vec2 at = addSelectSprite->getPosition();
    const float bounce = eng::designY(kMarkerBounce);
    addSelectSprite->runAction(eng::repeatForever(
        eng::sequence(eng::fadeTo(0.1, 255), eng::moveTo(0.3, {at.x, at.y - bounce}),
                      eng::fadeTo(0.1, 0), eng::moveTo(0.15, {at.x, at.y + bounce}))));
}

// Accepts odd positions 1 to 13, so 3 reads addDotButtons[1]. The chapter's step must have placed
// the dots already, since they are built at (0, 0).
void DauThuong::setPostionSelect(int position) {
    if (position < 1 || position > kPositions - 2 || position % 2 == 0) return;
    const eng::Vec2 dot = addDotButtons[(position + 1) / 2 - 1]->getPosition();
    addSelectSprite->setPosition(dot.x, dot.y + eng::designY(kMarkerAbove));
}
