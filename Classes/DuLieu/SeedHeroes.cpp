// The 17 heroes at level 1 without experience or equipment; only "Zivir" starts open.
#include <iterator>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"

namespace {

// Holds only what differs between heroes; firstLaunchRow adds the shared starting values. The
// table fills it by position, so reordering fields means reordering every row.
struct HeroSeed {
    const char* HeroName;
    int HeroStar;
    float Atk;
    float Def;
    float Hp;
    float Ki;
    float Crit;
    const char* Unlock;
    float AtkGrow;
    float DefGrow;
    float HpGrow;
    float KiGrow;
    float CritGrow;
};

// Every hero starts at the same point of the level curve.
constexpr int kStartLevel = 1;
constexpr float kStartExp = 0;
// Goes into both HeroUpExp and HeroTotalExp, which are equal at the start.
constexpr float kStartLevelExp = 100;
// Written to all six equipment columns.
constexpr int kNoItem = 0;

// Sorted by HeroStar from 1 to 5, which is also the order of insertion. Names must stay unique,
// because firstLaunchHero returns the first match, and kSkills refers to heroes by these names.
constexpr HeroSeed kHeroes[] = {
    {"Zivir", 1, 150, 20, 2000, 250, 1.1f, "No", 30, 4, 400, 50, 0.25f},
    {"Kunks", 2, 190, 28, 2500, 310, 1.15f, "Yes", 38, 5, 480, 66, 0.3f},
    {"Kardoc", 2, 200, 30, 2600, 350, 1.25f, "Yes", 40, 6, 520, 70, 0.35f},
    {"Zeveta", 2, 210, 32, 2800, 400, 1.3f, "Yes", 42, 6, 560, 80, 0.4f},
    {"Doku", 2, 220, 34, 3000, 380, 1.35f, "Yes", 44, 7, 600, 76, 0.4f},
    {"Cepla", 3, 280, 40, 3600, 480, 1.5f, "Yes", 56, 8, 720, 96, 0.45f},
    {"Brulo", 3, 300, 42, 3900, 450, 1.55f, "Yes", 60, 8, 780, 90, 0.5f},
    {"Boku", 3, 320, 45, 4200, 540, 1.6f, "Yes", 64, 9, 840, 108, 0.55f},
    {"ZamiFu", 3, 340, 48, 4600, 500, 1.65f, "Yes", 68, 10, 920, 100, 0.6f},
    {"Vegevil", 4, 400, 54, 5200, 600, 1.7f, "Yes", 80, 11, 1040, 120, 0.65f},
    {"Goevil", 4, 420, 58, 5600, 560, 1.75f, "Yes", 84, 12, 1120, 112, 0.7f},
    {"Vizeto", 4, 440, 60, 6000, 660, 1.8f, "Yes", 88, 13, 1200, 132, 0.75f},
    {"Zojeta", 4, 470, 64, 6400, 700, 1.85f, "Yes", 92, 14, 1280, 140, 0.8f},
    {"Verus", 5, 520, 70, 7000, 800, 1.9f, "Yes", 104, 15, 1400, 160, 0.85f},
    {"Vewis", 5, 540, 73, 7300, 900, 1.95f, "Yes", 108, 16, 1460, 180, 0.9f},
    {"Daiziku", 5, 570, 76, 7600, 860, 2, "Yes", 112, 17, 1520, 172, 0.95f},
    {"Gozeto", 5, 600, 80, 8000, 1000, 2.1f, "Yes", 116, 18, 1600, 200, 1},
};

static_assert(std::size(kHeroes) == 17);

// ID is not set, as InsertRow leaves it out of the statement. Designated initialisers must follow
// the order in which DataHero declares its fields. Zivir becomes level 1 with experience 0, Atk
// 150 and HeroUpExp 100.
DataHero firstLaunchRow(const HeroSeed& h) {
    return {.HeroName = h.HeroName,
            .HeroStar = h.HeroStar,
            .HeroLv = kStartLevel,
            .HeroExp = kStartExp,
            .Atk = h.Atk,
            .Def = h.Def,
            .Hp = h.Hp,
            .Ki = h.Ki,
            .Crit = h.Crit,
            .GloveID = kNoItem,
            .ArmorID = kNoItem,
            .BootID = kNoItem,
            .VisorID = kNoItem,
            .EarringID = kNoItem,
            .KiMeterID = kNoItem,
            .Unlock = h.Unlock,
            .AtkGrow = h.AtkGrow,
            .DefGrow = h.DefGrow,
            .HpGrow = h.HpGrow,
            .KiGrow = h.KiGrow,
            .CritGrow = h.CritGrow,
            .HeroUpExp = kStartLevelExp,
            .HeroTotalExp = kStartLevelExp};
}

}  // namespace

// Stops at the first failed row; this function does not take back the rows already inserted.
bool insertSeedHeroes(DuLieu& db) {
    for (const HeroSeed& h : kHeroes) {
        if (!db.InsertRow(firstLaunchRow(h))) return false;
    }
    return true;
}

// Builds the row from the table without touching the database. The match is case-sensitive, and a
// name outside the table, such as "Unknow", gives nullopt.
std::optional<DataHero> firstLaunchHero(const std::string& name) {
    for (const HeroSeed& h : kHeroes)
        if (name == h.HeroName) return firstLaunchRow(h);
    return std::nullopt;
}
