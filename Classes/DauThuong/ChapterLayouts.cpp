// Where each free-mode chapter draws its fifteen maps: one table of the eleven chapters (the
// background picture, one of five point sets, the star of the last add map), the point sets'
// dots, and the offsets of every other map node from its dot. The chapters' timed sequences
// lay a chapter out, reveal it and bring the arrows back.
#include <array>

#include "DauThuong/DauThuong.h"
#include "common/DesignActions.h"
#include "common/MapChapters.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using Main = std::array<eng::Vec2, DauThuong::kMainMaps>;
using Adds = std::array<eng::Vec2, DauThuong::kAddMaps>;

struct PointSet {
    Main mains;
    Adds adds;
    // The main map (0 to 7) whose plate and picture stand 104 units above its dot, not 100.
    int raisedPlate = -1;
};

// clang-format off
const PointSet kSetA = {
    {{{-560, 0}, {-470, -230}, {-300, -100}, {-76, -50}, {70, -220}, {260, -40}, {440, -230}, {580, -10}}},
    {{{-610, -140}, {-360, -200}, {-180, -120}, {-40, -170}, {196, -160}, {314, -150}, {570, -180}}},
    4};
const PointSet kSetB = {
    {{{-580, -220}, {-420, -50}, {-250, -220}, {-80, -20}, {80, -220}, {260, 0}, {580, -20}, {450, -210}}},
    {{{-470, -170}, {-350, -160}, {-142, -140}, {-30, -160}, {214, -130}, {410, 40}, {580, -174}}}};
const PointSet kSetC = {
    {{{-580, -50}, {-460, -230}, {-290, -40}, {10, 0}, {-150, -220}, {180, -200}, {400, -30}, {580, -210}}},
    {{{-600, -190}, {-340, -160}, {-140, 40}, {-40, -130}, {50, -220}, {306, -140}, {470, -154}}}};
const PointSet kSetD = {
    {{{-580, -120}, {-390, -230}, {-240, -20}, {-80, -240}, {80, -90}, {260, 0}, {430, -70}, {590, -210}}},
    {{{-510, -220}, {-280, -140}, {-174, -154}, {30, -194}, {200, -104}, {324, -120}, {470, -190}}}};
const PointSet kSetE = {
    {{{-580, -60}, {-430, -230}, {-290, -30}, {-70, -10}, {80, -220}, {260, 0}, {450, -210}, {580, -20}}},
    {{{-530, -180}, {-320, -150}, {-170, -100}, {-36, -150}, {250, -180}, {420, 50}, {580, -174}}}};
// clang-format on

struct ChapterLayout {
    const char* background;
    const PointSet* points;
    // How far below its dot the star of add map 7 stands.
    float lastAddStarDrop = 34;
};

// Chapters I to XI in order; each title is the chapter's own name.
const std::array<ChapterLayout, kChapterCount> kChapterLayouts = {{
    {"img_nen1.jpg", &kSetA},
    {"img_nen2.jpg", &kSetB, 30},
    {"img_nen3.jpg", &kSetC},
    {"img_nen4.jpg", &kSetD},
    {"img_nen5.jpg", &kSetB},
    {"img_nen2.jpg", &kSetE},
    {"img_nen6.jpg", &kSetD},
    {"img_nen3.jpg", &kSetA},
    {"img_nen1.jpg", &kSetC},
    {"img_nen4.jpg", &kSetB},
    {"img_nen2.jpg", &kSetD},
}};

constexpr float kPlateRise = 100;
constexpr float kRaisedPlateRise = 104;
constexpr float kStarDrop = 40;
constexpr float kAddStarDrop = 34;
constexpr double kArrowsAfter = 1.0;

// Above (or below) a dot by dy design units.
void placeBy(eng::Node* node, eng::Vec2 dot, float dy) {
    placeAt(node, {dot.x, dot.y + dy});
}

}  // namespace

void DauThuong::layOutChapter(int chapter) {
    const ChapterLayout& layout = kChapterLayouts[chapter - 1];
    const PointSet& points = *layout.points;
    changeDataMap();
    chapterTitleLabel->setString(::chapterName(chapter));
    chapterBgBar->setSprite(eng::Sprite::create(layout.background));
    for (int k = 0; k < kMainMaps; ++k) {
        const float rise = k == points.raisedPlate ? kRaisedPlateRise : kPlateRise;
        placeBy(mapPlateSprites[k], points.mains[k], rise);
        placeBy(mapPictureSprites[k], points.mains[k], rise);
        placeBy(mapDotButtons[k], points.mains[k], 0);
        placeBy(mapStarSprites[k], points.mains[k], -kStarDrop);
    }
    for (int k = 0; k < kAddMaps; ++k) {
        const float drop = k == kAddMaps - 1 ? layout.lastAddStarDrop : kAddStarDrop;
        placeBy(addDotButtons[k], points.adds[k], 0);
        placeBy(addStarSprites[k], points.adds[k], -drop);
    }
}

// The sequence belongs to the title, so it ends with the screen.
void DauThuong::mapChapter(int chapter, float delay) {
    chapterTitleLabel->runAction(eng::sequence(eng::delay(delay), eng::call([this, chapter] {
                                                   layOutChapter(chapter);
                                                   showMaps(true);
                                               }),
                                               eng::delay(kArrowsAfter), eng::call([this] {
                                                   enableTap();
                                                   checkSelectMapAdd();
                                               })));
}

void DauThuong::mapChapterI(float delay) {
    mapChapter(1, delay);
}
void DauThuong::mapChapterII(float delay) {
    mapChapter(2, delay);
}
void DauThuong::mapChapterIII(float delay) {
    mapChapter(3, delay);
}
void DauThuong::mapChapterIV(float delay) {
    mapChapter(4, delay);
}
void DauThuong::mapChapterV(float delay) {
    mapChapter(5, delay);
}
void DauThuong::mapChapterVI(float delay) {
    mapChapter(6, delay);
}
void DauThuong::mapChapterVII(float delay) {
    mapChapter(7, delay);
}
void DauThuong::mapChapterVIII(float delay) {
    mapChapter(8, delay);
}
void DauThuong::mapChapterIX(float delay) {
    mapChapter(9, delay);
}
void DauThuong::mapChapterX(float delay) {
    mapChapter(10, delay);
}
void DauThuong::mapChapterXI(float delay) {
    mapChapter(11, delay);
}
