// The rows of the progress database as plain values: one record type per table, fields in
// column order. Every screen keeps its own copies; the default records are the game's empty
// cases (the default DataItem is the empty glove slot, the fighter starts from a default DataHero).
#pragma once

#include <string>

struct DataMap {
    int ID = 1;
    std::string SagaName;
    std::string MapName;
    int MapStar = 0;
    std::string MapUnlock = "No";
    int MapLv = 1;
    int MoneyDrop = 50;
    std::string ItemTypeDrop = "Glove";
    int ItemDropLv = 1;
    int MapExp = 100;
    int Quest = 0;
    std::string FreeUnlock = "No";
};

struct DataHero {
    int ID = 1;
    std::string HeroName = "Zivir";
    int HeroStar = 1;
    int HeroLv = 1;
    float HeroExp = 0;
    float Atk = 100;
    float Def = 17;
    float Hp = 500;
    float Ki = 80;
    float Crit = 0;
    int GloveID = 0;
    int ArmorID = 0;
    int BootID = 0;
    int VisorID = 0;
    int EarringID = 0;
    int KiMeterID = 0;
    std::string Unlock = "Yes";
    float AtkGrow = 10;
    float DefGrow = 1;
    float HpGrow = 50;
    float KiGrow = 15;
    float CritGrow = 0;
    float HeroUpExp = 0;
    float HeroTotalExp = 0;
};

struct DataItem {
    int ID = 0;
    std::string ItemName = "Slots";
    int ItemStar = 0;
    std::string ItemLv = "White";
    int UpLv = 0;
    float AtkAdd = 0;
    float DefAdd = 0;
    float HpAdd = 0;
    float KiAdd = 0;
    float CritAdd = 0;
    std::string Used = "No";
    std::string ItemType = "Glove";
    std::string ItemImage = "slotGloves.png";
    std::string HeroUsed = "Unknow";
};

struct DataExp {
    int ID = 1;
    std::string ExpName = "Bean";
    std::string ExpImage = "BeanExp.png";
    int ExpNumber = 100;
    int ExpPrice = 10;
    int Number = 100;
};

struct DataSkill {
    int ID = 1;
    std::string SkillName = "Ki Blast";
    int SkillLv = 0;
    // A float in memory although its column holds integers; written back as its integer part.
    float AtkAdd = 110;
    int UpgradeCost = 100;
    std::string Unlock = "Yes";
    std::string HeroUsed = "Hero";
    std::string Image = "ZikorSkill1.png";
    int Mode = 1;
};

struct DataArena {
    int ID = 1;
    std::string MapLv = "Normal";
    int MapsStar = 0;
    int MapsLv = 150;
    int MoneysDrop = 50;
    int ItemsDropLv = 1;
    int Uplv = 0;
};

struct DataMapTeam {
    int ID = 0;
    std::string MapName;
    int MapLv = 150;
    int MapStar = 0;
    std::string MapUnlock = "No";
    std::string ItemDrop = "WhiteGlove1Sao";
    int Money = 100;
    int ExpDrop = 0;
    int ModeMap = 0;
    int ItemDropLv = 0;
};
