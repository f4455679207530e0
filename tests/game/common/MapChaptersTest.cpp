// The chapters of the maps: names by number and back, and the chapter of a map's ID at the ends
// of each range and outside them.
#include <gtest/gtest.h>

#include "common/MapChapters.h"

namespace {

TEST(MapChapters, NamesAndNumbersGoBothWaysOnlyForTheElevenChapters) {
    EXPECT_EQ(chapterName(1), "CHAPTER I");
    EXPECT_EQ(chapterName(4), "CHAPTER IV");
    EXPECT_EQ(chapterName(9), "CHAPTER IX");
    EXPECT_EQ(chapterName(11), "CHAPTER XI");
    EXPECT_EQ(chapterName(0), "");
    EXPECT_EQ(chapterName(12), "");
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        EXPECT_EQ(chapterNumber(chapterName(chapter)), chapter);
    EXPECT_EQ(chapterNumber(""), 0);
    EXPECT_EQ(chapterNumber("CHAPTER XII"), 0);
    EXPECT_EQ(chapterNumber("chapter i"), 0);
    EXPECT_EQ(chapterNumber("CHAPTER I "), 0);
}

TEST(MapChapters, AMapsIdFallsInItsChapterOfFifteen) {
    const struct {
        int id, chapter;
    } cases[] = {{1, 1},    {15, 1}, {16, 2}, {30, 2},  {151, 11},
                 {165, 11}, {0, 0},  {-3, 0}, {166, 0}, {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(chapterOfMap(c.id), c.chapter) << c.id;
}

}  // namespace
