// The five statistics of a hero as the hero-development screen shows them, in the order of its
// rows (ATK, DEF, HP, KI, CRIT), with the fields of the hero, its growth and an item's adds that
// each row reads. The hero panel, the equipment, the item upgrade and the experience use them.
#pragma once

#include <string>

#include "common/DataRecords.h"

enum Stat { kAtk, kDef, kHp, kKi, kCrit, kStatCount };

// The captions of the rows, on the hero panel and in the item-detail box.
inline constexpr const char* kStatNames[kStatCount] = {"ATK", "DEF", "HP", "KI", "CRIT"};

// A change of the five statistics: a preview, an upgrade step, a level's growth.
struct StatValues {
    float Atk = 0;
    float Def = 0;
    float Hp = 0;
    float Ki = 0;
    float Crit = 0;
};

inline constexpr float StatValues::*kStatValue[kStatCount] = {
    &StatValues::Atk, &StatValues::Def, &StatValues::Hp, &StatValues::Ki, &StatValues::Crit};
inline constexpr float DataHero::*kHeroStat[kStatCount] = {
    &DataHero::Atk, &DataHero::Def, &DataHero::Hp, &DataHero::Ki, &DataHero::Crit};
inline constexpr float DataHero::*kHeroGrowth[kStatCount] = {&DataHero::AtkGrow, &DataHero::DefGrow,
                                                             &DataHero::HpGrow, &DataHero::KiGrow,
                                                             &DataHero::CritGrow};
inline constexpr float DataItem::*kItemAdd[kStatCount] = {
    &DataItem::AtkAdd, &DataItem::DefAdd, &DataItem::HpAdd, &DataItem::KiAdd, &DataItem::CritAdd};

// A statistic as a text: ATK, DEF, HP and KI cut toward zero ("%d"), CRIT with two decimals.
std::string statText(int stat, float value);
// The same with a leading "+": the values of an item's detail.
std::string statAddText(int stat, float value);
