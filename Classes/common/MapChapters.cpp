/*
 * Converts between chapter numbers, chapter names and map IDs with one numeral table and integer
 * division; chapters count from 1, which leaves 0 free to mean no chapter.
 */
#include "common/MapChapters.h"

#include <array>

namespace {
constexpr std::array<const char*, kChapterCount> kNumerals = {"I",   "II",   "III", "IV", "V", "VI",
                                                              "VII", "VIII", "IX",  "X",  "XI"};
}  // namespace

std::string chapterName(int chapter) {
    if (chapter < 1 || chapter > kChapterCount) return "";
    return std::string("CHAPTER ") + kNumerals[chapter - 1];
}

int chapterNumber(const std::string& name) {
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        if (name == chapterName(chapter)) return chapter;
    return 0;
}

int chapterOfMap(int mapId) {
    if (mapId < 1 || mapId > kChapterCount * kMapsPerChapter) return 0;
    // Taking 1 off first keeps ID 15 in chapter 1, while 16 starts chapter 2.
    return (mapId - 1) / kMapsPerChapter + 1;
}
