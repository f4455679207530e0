// The small first-launch tables: two starting gloves, the six experience items, the three arena
// difficulties and the two empty teams.
#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"

namespace {

struct ItemSeed {
    const char* ItemName;
    int ItemStar;
    // Text, unlike the numeric UpLv next to it.
    const char* ItemLv;
    int UpLv;
    float AtkAdd;
    float DefAdd;
    float HpAdd;
    float KiAdd;
    float CritAdd;
    const char* Used;
    const char* ItemType;
    const char* ItemImage;
    const char* HeroUsed;
};

struct ExpSeed {
    const char* ExpName;
    const char* ExpImage;
    int ExpNumber;
    int ExpPrice;
    // Only "Bean" starts with 1; the other five start with 0.
    int Number;
};

struct ArenaSeed {
    // The name of the difficulty; the number is in MapsLv.
    const char* MapLv;
    int MapsStar;
    int MapsLv;
    int MoneysDrop;
    int ItemsDropLv;
    int Uplv;
};

constexpr ItemSeed kWhiteGlove = {
    "WhiteGlove1Sao", 1, "White", 1, 10, 0, 0, 0, 0, "No", "Glove", "WhiteGlove1Sao.png", "Unknow"};
// The same glove twice on purpose of the table: both rows carry equal values, and the insert does
// not supply an ID for either.
constexpr ItemSeed kItems[] = {kWhiteGlove, kWhiteGlove};

constexpr ExpSeed kExps[] = {
    {"Bean", "BeanExp.png", 220, 3, 1},
    {"PackBean", "PackBean.png", 900, 10, 0},
    {"LargeBean", "LargeBean.png", 4000, 40, 0},
    {"DivineWalter", "DivineWalter.png", 15000, 120, 0},
    {"ScaleWalter", "ScaleWalter.png", 50000, 450, 0},
    {"EnergyExtractor", "EnergyExtractor.png", 150000, 1350, 0},
};

constexpr ArenaSeed kArenas[] = {
    {"Normal", 0, 5, 30, 1, 0},
    {"Extreme", 0, 60, 120, 3, 0},
    {"Legend", 0, 180, 500, 4, 0},
};

}  // namespace

// Like the two functions below, stops at the first failed insert and leaves earlier rows in place.
bool insertSeedItems(DuLieu& db) {
    for (const ItemSeed& i : kItems) {
        if (!db.InsertDataItem(i.ItemName, i.ItemStar, i.ItemLv, i.UpLv, i.AtkAdd, i.DefAdd,
                               i.HpAdd, i.KiAdd, i.CritAdd, i.Used, i.ItemType, i.ItemImage,
                               i.HeroUsed)) {
            return false;
        }
    }
    return true;
}

// Inserts all six kinds, including those with Number 0, so each has a row from the start.
bool insertSeedExps(DuLieu& db) {
    for (const ExpSeed& e : kExps) {
        if (!db.InsertDataExp(e.ExpName, e.ExpImage, e.ExpNumber, e.ExpPrice, e.Number)) {
            return false;
        }
    }
    return true;
}

// The rows go in from "Normal" to "Legend", with MapsLv rising from 5 to 180.
bool insertSeedArenas(DuLieu& db) {
    for (const ArenaSeed& a : kArenas) {
        if (!db.InsertDataArena(a.MapLv, a.MapsStar, a.MapsLv, a.MoneysDrop, a.ItemsDropLv,
                                a.Uplv)) {
            return false;
        }
    }
    return true;
}

// One row holds the whole team, with "Unknow" in each of its four places; GetDataTeam then returns
// four names. The SQL is a fixed literal, so there is nothing to bind.
bool insertSeedTeam(DuLieu& db) {
    return db.Execute(
        "insert into DataTeam(Hero1Name , Hero2Name , Hero3Name , Hero4Name ) values "
        "('Unknow','Unknow','Unknow','Unknow')");
}

// The same for two players: one row, which GetData2Player returns as two names.
bool insertSeed2Player(DuLieu& db) {
    return db.Execute("insert into Data2Player(Hero1Name , Hero2Name) values ('Unknow','Unknow')");
}
