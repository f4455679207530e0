// The eleven chapters of the story and free-mode maps: DataMap holds fifteen rows per chapter in
// ID order, and each row's SagaName is its chapter's name, "CHAPTER I" to "CHAPTER XI". The map
// screens page through them and open on the chapter of the map chosen last.
#pragma once

#include <string>

inline constexpr int kChapterCount = 11;
inline constexpr int kMapsPerChapter = 15;

// "CHAPTER " and the Roman numeral of chapter 1 to 11; "" for any other number.
std::string chapterName(int chapter);
// 1 to 11 for one of the eleven names, exactly as written; 0 for any other text.
int chapterNumber(const std::string& name);
// The chapter holding the DataMap row of that ID (1 to 165); 0 outside.
int chapterOfMap(int mapId);
