// The draws that open one of the shop's random item boxes: the rarity (never "Unique"), the
// star by the box bought, then the type of the item, each from the shared generator in that
// order.
#pragma once

#include <string>

// White 1/3, Green 4/9, Gold 5/27, Pink 1/27.
std::string boxRarityRoll();
// Boxes 0 to 4 give their level range ("Lv5-Uni" always 5); any other box is "Lv1-Lv5", a
// chain of draws that gives star 1 with 2/3 and star 5 with 1/108.
int boxStarRoll(int box);
std::string boxItemType();
