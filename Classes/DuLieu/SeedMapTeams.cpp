// The 88 maps of the team battle: eleven groups of eight, the first map open.
#include <iterator>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"

namespace {

// One row of the team battle table, filled by position. The insert passes the fields by name, so
// the struct's order matters to the table below and not to the database.
struct MapTeamSeed {
    // Not a key: "Pico" stands at levels 4 and 16, and "Tiren" at levels 44 and 210.
    const char* MapName;
    // Rises strictly from 1 to 265 but with gaps, such as 7 to 9, so it identifies a row while
    // giving no index into the table.
    int MapLv;
    // Starts at 0 in every row.
    int MapStar;
    // "No" means open and "Yes" means still locked, so the first row alone holds "No".
    const char* MapUnlock;
    // One of six texts: Glove, Boot, Armor, Visor, Earring or KiMeter.
    const char* ItemDrop;
    int Money;
    // Not a measure of progress through the whole table: the last three groups each run through
    // the same eight values, from 6700 to 8500.
    int ExpDrop;
    // Follows the place within the group: 1 on the fourth and seventh maps, 2 on the eighth and 0
    // on the others.
    int ModeMap;
    // Goes from 1 to 5 and never falls. Each step up comes on the last map of an even group, from
    // II to VIII: "Zell" at the end of Group II is the first row with 2.
    int ItemDropLv;
};

// The position of a row counts, because insertSeedMapTeams starts from an index. Groups of eight
// put the start of group n at 8 * (n - 1), so Group IX begins at index 64. A row added in the
// middle would shift all later indexes; one added at the end leaves them alone.
constexpr MapTeamSeed kMapTeams[] = {
    // Group I
    {"Kirin", 1, 0, "No", "Glove", 120, 100, 0, 1},
    {"Toshin", 2, 0, "Yes", "Boot", 240, 200, 0, 1},
    {"Kaika", 3, 0, "Yes", "Armor", 360, 300, 0, 1},
    {"Pico", 4, 0, "Yes", "Visor", 480, 400, 1, 1},
    {"Giny", 5, 0, "Yes", "Earring", 600, 500, 0, 1},
    {"PizeaF1", 6, 0, "Yes", "KiMeter", 720, 600, 0, 1},
    {"PizeaF2", 7, 0, "Yes", "Glove", 840, 700, 1, 1},
    {"Pizea_H_S1", 9, 0, "Yes", "Visor", 1000, 800, 2, 1},
    // Group II
    {"ZellF1", 10, 0, "Yes", "Glove", 1150, 900, 0, 1},
    {"Robo13", 11, 0, "Yes", "Boot", 1300, 1000, 0, 1},
    {"Tok", 12, 0, "Yes", "Armor", 1450, 1100, 0, 1},
    {"Tik", 13, 0, "Yes", "Visor", 1600, 1200, 1, 1},
    {"ZellF2", 14, 0, "Yes", "Earring", 1750, 1300, 0, 1},
    {"Kong16", 15, 0, "Yes", "KiMeter", 1900, 1400, 0, 1},
    {"Pico", 16, 0, "Yes", "Glove", 2050, 1500, 1, 1},
    {"Zell", 18, 0, "Yes", "Visor", 2200, 1600, 2, 2},
    // Group III
    {"CaiO", 19, 0, "Yes", "Boot", 2350, 1700, 0, 2},
    {"Shinji", 20, 0, "Yes", "Visor", 2500, 1800, 0, 2},
    {"MojoFat", 21, 0, "Yes", "KiMeter", 2650, 1900, 0, 2},
    {"MojoEvil", 22, 0, "Yes", "Glove", 2800, 2000, 1, 2},
    {"MysHan", 23, 0, "Yes", "Earring", 2950, 2100, 0, 2},
    {"MojoTenks", 24, 0, "Yes", "Boot", 2100, 2200, 0, 2},
    {"Ane21_H_S3", 25, 0, "Yes", "Armor", 3250, 2300, 1, 2},
    {"MojoChild", 27, 0, "Yes", "KiMeter", 3400, 2400, 2, 2},
    // Group IV
    {"Fross", 28, 0, "Yes", "Visor", 3550, 2500, 0, 2},
    {"Tik", 30, 0, "Yes", "KiMeter", 3700, 2600, 0, 2},
    {"Pizea_H_S2", 32, 0, "Yes", "Earring", 3850, 2700, 0, 2},
    {"Kit", 34, 0, "Yes", "Boot", 4000, 2800, 1, 2},
    {"Aniza", 36, 0, "Yes", "Glove", 4150, 2900, 0, 2},
    {"Tipo", 38, 0, "Yes", "Visor", 4300, 3000, 0, 2},
    {"TirenS", 40, 0, "Yes", "Armor", 4450, 3100, 1, 2},
    {"Tiren", 44, 0, "Yes", "Earring", 4600, 3200, 2, 3},
    // Group V
    {"PizeaG", 46, 0, "Yes", "Boot", 4750, 3300, 0, 3},
    {"Kunper_H_S3", 48, 0, "Yes", "KiMeter", 4900, 3400, 0, 3},
    {"Zalempa", 50, 0, "Yes", "Glove", 5050, 3500, 0, 3},
    {"Omega", 52, 0, "Yes", "Visor", 5200, 3600, 1, 3},
    {"ColeF", 54, 0, "Yes", "Earring", 5350, 3700, 0, 3},
    {"BabyV", 56, 0, "Yes", "Armor", 5500, 3800, 0, 3},
    {"Moros_H_S1", 58, 0, "Yes", "Glove", 5650, 3900, 1, 3},
    {"Moros_H_S3", 62, 0, "Yes", "Boot", 5800, 4000, 2, 3},
    // Group VI
    {"Vedes_H_S1", 64, 0, "Yes", "KiMeter", 5950, 4100, 0, 3},
    {"Vedes_H_S2", 67, 0, "Yes", "Visor", 6100, 4200, 0, 3},
    {"Moros_H_S2", 70, 0, "Yes", "Earring", 6250, 4300, 0, 3},
    {"Betrus", 73, 0, "Yes", "Boot", 6400, 4400, 1, 3},
    {"Wiss", 76, 0, "Yes", "Glove", 6550, 4500, 0, 3},
    {"Dazikan", 79, 0, "Yes", "KiMeter", 6700, 4600, 0, 3},
    {"Atten", 82, 0, "Yes", "Armor", 6850, 4700, 1, 3},
    {"Done_H_S1", 87, 0, "Yes", "Glove", 7000, 4800, 2, 4},
    // Group VII
    {"Fufu", 90, 0, "Yes", "Earring", 7200, 4900, 0, 4},
    {"Cowa_H_S3", 93, 0, "Yes", "KiMeter", 7400, 5000, 0, 4},
    {"Kiras", 96, 0, "Yes", "Visor", 7600, 5100, 0, 4},
    {"Rashoren", 99, 0, "Yes", "Glove", 7800, 5200, 1, 4},
    {"Tocowa", 102, 0, "Yes", "Armor", 8000, 5300, 0, 4},
    {"Shen_H_S3", 105, 0, "Yes", "Earring", 8200, 5400, 0, 4},
    {"HeatF", 108, 0, "Yes", "Boot", 8400, 5500, 1, 4},
    {"Mekibura_H_S3", 113, 0, "Yes", "Armor", 8700, 5600, 2, 4},
    // Group VIII
    {"GoAsc4", 116, 0, "Yes", "Armor", 9000, 5700, 0, 4},
    {"Sala", 120, 0, "Yes", "Glove", 9300, 5800, 0, 4},
    {"Fride", 124, 0, "Yes", "Boot", 9600, 5900, 0, 4},
    {"Vekuns_H_S2", 128, 0, "Yes", "Visor", 9900, 6000, 1, 4},
    {"Bulaga", 132, 0, "Yes", "KiMeter", 10200, 6100, 0, 4},
    {"Brunks_H_S2", 136, 0, "Yes", "Visor", 10500, 6200, 0, 4},
    {"PideG", 140, 0, "Yes", "Earring", 10800, 6300, 1, 4},
    {"GoAsc5", 145, 0, "Yes", "Armor", 11500, 6500, 2, 5},
    // Group IX
    {"Gois_H_S1", 149, 0, "Yes", "Glove", 12000, 6700, 0, 5},
    {"Vezikan_H_S1", 154, 0, "Yes", "Armor", 12500, 6900, 0, 5},
    {"Gozone_H_S2", 159, 0, "Yes", "Boot", 13000, 7100, 0, 5},
    {"Gois_H_S3", 164, 0, "Yes", "KiMeter", 13500, 7300, 1, 5},
    {"Vezikan_H_S3", 169, 0, "Yes", "Earring", 14000, 7500, 0, 5},
    {"Done_H_S2", 174, 0, "Yes", "Glove", 14500, 7700, 0, 5},
    {"Gozone_H_S3", 179, 0, "Yes", "Visor", 15000, 8000, 1, 5},
    {"Done_H_S3", 185, 0, "Yes", "Armor", 16000, 8500, 2, 5},
    // Group X
    {"Friego", 190, 0, "Yes", "Earring", 17000, 6700, 0, 5},
    {"Brocun", 195, 0, "Yes", "KiMeter", 18000, 6900, 0, 5},
    {"GoAsc4", 200, 0, "Yes", "Visor", 19000, 7100, 0, 5},
    {"Hiku", 205, 0, "Yes", "Glove", 20000, 7300, 1, 5},
    {"Tiren", 210, 0, "Yes", "Armor", 21000, 7500, 0, 5},
    {"Jicool", 215, 0, "Yes", "Earring", 22000, 7700, 0, 5},
    {"Cunren", 220, 0, "Yes", "Boot", 23000, 8000, 1, 5},
    {"BGiren", 225, 0, "Yes", "Armor", 24000, 8500, 2, 5},
    // Group XI
    {"Beveto", 230, 0, "Yes", "KiMeter", 25000, 6700, 0, 5},
    {"Jirus", 235, 0, "Yes", "Visor", 26000, 6900, 0, 5},
    {"Goboku", 240, 0, "Yes", "Earring", 27000, 7100, 0, 5},
    {"Gogekan", 245, 0, "Yes", "Boot", 28000, 7300, 1, 5},
    {"Gokerus", 250, 0, "Yes", "Glove", 29000, 7500, 0, 5},
    {"Moros_H_S3", 255, 0, "Yes", "KiMeter", 30000, 7700, 0, 5},
    {"Fricerus", 260, 0, "Yes", "Armor", 31000, 8000, 1, 5},
    {"Gokeno", 265, 0, "Yes", "Glove", 32000, 8500, 2, 5},
};

// Stops the build when a row is lost or added by mistake. It checks the total only, not the size
// of each group.
static_assert(std::size(kMapTeams) == 88);

}  // namespace

// fromRow is a zero-based index, so it equals the number of leading rows to leave out. With 0 all
// 88 rows go in, with 64 the last 24, and with 88 or more the loop does not run and the result is
// true. A table that already holds the first rows can thus receive just the rest.
bool insertSeedMapTeams(DuLieu& db, std::size_t fromRow) {
    for (std::size_t i = fromRow; i < std::size(kMapTeams); ++i) {
        const MapTeamSeed& m = kMapTeams[i];
        // The text fields become temporary strings that live until the call returns, which covers
        // the binding and the run of the statement.
        if (!db.InsertDataMapTeam(m.MapName, m.MapLv, m.MapStar, m.MapUnlock, m.ItemDrop, m.Money,
                                  m.ExpDrop, m.ModeMap, m.ItemDropLv)) {
            // Rows before i stay inserted as far as this function is concerned. Starting at 64 and
            // failing at 70 leaves six new rows, 64 to 69, while false alone does not tell the
            // caller how far it got.
            return false;
        }
    }
    return true;
}
