// The 119 skills: seven per hero in hero order, Mode 1 to 7; the energy ball and the ki boost
// of every hero start open.
#include <iterator>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Seeds.h"

namespace {

// One skill of one hero, filled by position. Hero and Mode together identify a row; the fields
// repeat a few regular patterns, described below, that a new row should be checked against.
struct SkillSeed {
    // Repeats across heroes, as "Rasho Ken" does, and even within one: Boku has "Black Power" at
    // Mode 1 and at Mode 5. A lookup by name, with or without the hero, can therefore find more
    // than one row.
    const char* SkillName;
    // Every skill starts at level 1, the open ones and the locked ones alike.
    int SkillLv;
    // The scale depends on Mode. Mode 2 is 100 above the hero's Mode 1 value and Mode 3 is 200
    // above it; Modes 6 and 7 are 20 and 60 above Mode 5. Zivir shows it with 150, 250, 350 and
    // 110, 130, 170. Mode 4 has much smaller values, from 10 to 20, so numbers of different Modes
    // should not be compared directly.
    int AtkAdd;
    // Depends on Mode alone and is the same for every hero: 100, 500, 1500, 100, 200, 600 and 1400
    // for Modes 1 to 7.
    int UpgradeCost;
    // "No" means open, as in the other seed tables. It stands at Modes 1 and 4 of each hero, which
    // makes 34 open skills and 85 locked ones.
    const char* Unlock;
    // The link to the hero is this text, which must equal a HeroName in kHeroes letter for letter.
    // Nothing here checks it: a misspelt name would still compile and be inserted.
    const char* HeroUsed;
    // Mode 4 uses RashoKen.png for every hero, and Modes 5 to 7 use TransForm1.png to
    // TransForm3.png. Modes 1 to 3 take a numbered set that heroes may share, as Kunks and Cepla
    // share the TenkroSkill images, so replacing one picture can change several heroes.
    const char* Image;
    // Runs from 1 to 7 within each hero, in row order.
    int Mode;
};

// Heroes come in the order of kHeroes, so a row's index is 7 * hero index + Mode - 1. Doku has
// hero index 4, and his Mode 3 skill is at 28 + 2 = 30, "Super Kihoha". A new hero needs a full
// block of seven rows at the matching place to keep this true, together with new totals in the
// assertions of both tables.
constexpr SkillSeed kSkills[] = {
    {"Sorenko", 1, 150, 100, "No", "Zivir", "UnknowSkill1.png", 1},
    {"Spirit Boom", 1, 250, 500, "Yes", "Zivir", "UnknowSkill2.png", 2},
    {"Ultra Kiho", 1, 350, 1500, "Yes", "Zivir", "UnknowSkill3.png", 3},
    {"Rasho Ken", 1, 10, 100, "No", "Zivir", "RashoKen.png", 4},
    {"Super Hero", 1, 110, 200, "Yes", "Zivir", "TransForm1.png", 5},
    {"Super God", 1, 130, 600, "Yes", "Zivir", "TransForm2.png", 6},
    {"Super Ultra", 1, 170, 1400, "Yes", "Zivir", "TransForm3.png", 7},
    {"Buster Cannon", 1, 150, 100, "No", "Kunks", "TenkroSkill1.png", 1},
    {"God Breaker", 1, 250, 500, "Yes", "Kunks", "TenkroSkill2.png", 2},
    {"Garlex Gun", 1, 350, 1500, "Yes", "Kunks", "TenkroSkill3.png", 3},
    {"Power Boost", 1, 11, 100, "No", "Kunks", "RashoKen.png", 4},
    {"Super Hero", 1, 110, 200, "Yes", "Kunks", "TransForm1.png", 5},
    {"Super God", 1, 130, 600, "Yes", "Kunks", "TransForm2.png", 6},
    {"Ultra Reflex", 1, 170, 1400, "Yes", "Kunks", "TransForm3.png", 7},
    {"Brave Canon", 1, 160, 100, "No", "Kardoc", "ZikorSkill1.png", 1},
    {"Finish Buster", 1, 260, 500, "Yes", "Kardoc", "ZikorSkill2.png", 2},
    {"Final Canon", 1, 360, 1500, "Yes", "Kardoc", "ZikorSkill3.png", 3},
    {"Power Rage", 1, 12, 100, "No", "Kardoc", "RashoKen.png", 4},
    {"Super Vardan", 1, 120, 200, "Yes", "Kardoc", "TransForm1.png", 5},
    {"God Power", 1, 140, 600, "Yes", "Kardoc", "TransForm2.png", 6},
    {"Vardan Power", 1, 180, 1400, "Yes", "Kardoc", "TransForm3.png", 7},
    {"Lucora Gun", 1, 160, 100, "No", "Zeveta", "VelmarSkill1.png", 1},
    {"Big Ball", 1, 260, 500, "Yes", "Zeveta", "VelmarSkill2.png", 2},
    {"Final Glint", 1, 360, 1500, "Yes", "Zeveta", "VelmarSkill3.png", 3},
    {"Vardan Rage", 1, 12, 100, "No", "Zeveta", "RashoKen.png", 4},
    {"Super Vardan", 1, 120, 200, "Yes", "Zeveta", "TransForm1.png", 5},
    {"True Vardan", 1, 140, 600, "Yes", "Zeveta", "TransForm2.png", 6},
    {"Vardan Power", 1, 180, 1400, "Yes", "Zeveta", "TransForm3.png", 7},
    {"Tarvessa", 1, 160, 100, "No", "Doku", "TarkuSkill1.png", 1},
    {"Spirit Ball", 1, 260, 500, "Yes", "Doku", "TarkuSkill2.png", 2},
    {"Super Kihoha", 1, 360, 1500, "Yes", "Doku", "TarkuSkill3.png", 3},
    {"Rasho Ken", 1, 12, 100, "No", "Doku", "RashoKen.png", 4},
    {"Super Vardan", 1, 120, 200, "Yes", "Doku", "TransForm1.png", 5},
    {"Ultra Vardan", 1, 140, 600, "Yes", "Doku", "TransForm2.png", 6},
    {"God Vardan", 1, 180, 1400, "Yes", "Doku", "TransForm3.png", 7},
    {"Spirit Shot", 1, 160, 100, "No", "Cepla", "TenkroSkill1.png", 1},
    {"Spirit Boom", 1, 260, 500, "Yes", "Cepla", "TenkroSkill2.png", 2},
    {"Death Flare", 1, 360, 1500, "Yes", "Cepla", "TenkroSkill3.png", 3},
    {"Power Rage", 1, 13, 100, "No", "Cepla", "RashoKen.png", 4},
    {"Steel Hero", 1, 120, 200, "Yes", "Cepla", "TransForm1.png", 5},
    {"God Vanterel", 1, 140, 600, "Yes", "Cepla", "TransForm2.png", 6},
    {"God Instinct", 1, 180, 1400, "Yes", "Cepla", "TransForm3.png", 7},
    {"Kiai Canon", 1, 170, 100, "No", "Brulo", "BrakkSkill1.png", 1},
    {"Gigant Boom", 1, 270, 500, "Yes", "Brulo", "BrakkSkill2.png", 2},
    {"Gigant Cannon", 1, 370, 1500, "Yes", "Brulo", "BrakkSkill3.png", 3},
    {"Vardan Rage", 1, 13, 100, "No", "Brulo", "RashoKen.png", 4},
    {"Super Vardan", 1, 130, 200, "Yes", "Brulo", "TransForm1.png", 5},
    {"Death God", 1, 150, 600, "Yes", "Brulo", "TransForm2.png", 6},
    {"Saint of Vardan", 1, 190, 1400, "Yes", "Brulo", "TransForm3.png", 7},
    {"Black Power", 1, 170, 100, "No", "Boku", "GojinSkill1.png", 1},
    {"Spirit Ball", 1, 270, 500, "Yes", "Boku", "GojinSkill2.png", 2},
    {"Death Flare", 1, 370, 1500, "Yes", "Boku", "GojinSkill3.png", 3},
    {"Rasho Ken", 1, 14, 100, "No", "Boku", "RashoKen.png", 4},
    {"Black Power", 1, 130, 200, "Yes", "Boku", "TransForm1.png", 5},
    {"God of Death", 1, 150, 600, "Yes", "Boku", "TransForm2.png", 6},
    {"Darkness Power", 1, 190, 1400, "Yes", "Boku", "TransForm3.png", 7},
    {"Ki Blast", 1, 170, 100, "No", "ZamiFu", "GorranSkill1.png", 1},
    {"Heat Dome", 1, 270, 500, "Yes", "ZamiFu", "GorranSkill2.png", 2},
    {"Super Kihoha", 1, 370, 1500, "Yes", "ZamiFu", "GorranSkill3.png", 3},
    {"Rasho Ken", 1, 14, 100, "No", "ZamiFu", "RashoKen.png", 4},
    {"Super God", 1, 130, 200, "Yes", "ZamiFu", "TransForm1.png", 5},
    {"Ultra God", 1, 150, 600, "Yes", "ZamiFu", "TransForm2.png", 6},
    {"God Instinct", 1, 190, 1400, "Yes", "ZamiFu", "TransForm3.png", 7},
    {"Extra Garlex", 1, 170, 100, "No", "Vegevil", "BrakkSkill1.png", 1},
    {"Big Bag Attack", 1, 270, 500, "Yes", "Vegevil", "BrakkSkill2.png", 2},
    {"Burst Flash", 1, 370, 1500, "Yes", "Vegevil", "BrakkSkill3.png", 3},
    {"Rasho Ken", 1, 15, 100, "No", "Vegevil", "RashoKen.png", 4},
    {"Fallen God", 1, 130, 200, "Yes", "Vegevil", "TransForm1.png", 5},
    {"God of Hell", 1, 150, 600, "Yes", "Vegevil", "TransForm2.png", 6},
    {"Hell Power", 1, 190, 1400, "Yes", "Vegevil", "TransForm3.png", 7},
    {"Evil Kihoha", 1, 180, 100, "No", "Goevil", "TarkuSkill1.png", 1},
    {"Power Ball", 1, 280, 500, "Yes", "Goevil", "TarkuSkill2.png", 2},
    {"Sudden Death", 1, 380, 1500, "Yes", "Goevil", "TarkuSkill3.png", 3},
    {"Demon Rage", 1, 15, 100, "No", "Goevil", "RashoKen.png", 4},
    {"Super Evil", 1, 140, 200, "Yes", "Goevil", "TransForm1.png", 5},
    {"Death God", 1, 160, 600, "Yes", "Goevil", "TransForm2.png", 6},
    {"Evil Instinct", 1, 200, 1400, "Yes", "Goevil", "TransForm3.png", 7},
    {"Kiai Blast", 1, 180, 100, "No", "Vizeto", "VextoSkill1.png", 1},
    {"Big Boom", 1, 280, 500, "Yes", "Vizeto", "VextoSkill2.png", 2},
    {"Final Kihoha", 1, 380, 1500, "Yes", "Vizeto", "VextoSkill3.png", 3},
    {"Rasho Ken", 1, 16, 100, "No", "Vizeto", "RashoKen.png", 4},
    {"Spirit God", 1, 140, 200, "Yes", "Vizeto", "TransForm1.png", 5},
    {"Ultra God", 1, 160, 600, "Yes", "Vizeto", "TransForm2.png", 6},
    {"Fusion God", 1, 200, 1400, "Yes", "Vizeto", "TransForm3.png", 7},
    {"Ki Blast", 1, 180, 100, "No", "Zojeta", "GojinSkill1.png", 1},
    {"Spirit Ball", 1, 280, 500, "Yes", "Zojeta", "GojinSkill2.png", 2},
    {"Garlex Canon", 1, 380, 1500, "Yes", "Zojeta", "GojinSkill3.png", 3},
    {"Rasho Ken", 1, 16, 100, "No", "Zojeta", "RashoKen.png", 4},
    {"Champion God", 1, 140, 200, "Yes", "Zojeta", "TransForm1.png", 5},
    {"Ultra God", 1, 160, 600, "Yes", "Zojeta", "TransForm2.png", 6},
    {"Fusion Power", 1, 200, 1400, "Yes", "Zojeta", "TransForm3.png", 7},
    {"Full Blast", 1, 180, 100, "No", "Verus", "VelmarSkill1.png", 1},
    {"Big Boom", 1, 280, 500, "Yes", "Verus", "VelmarSkill2.png", 2},
    {"Finish Wave", 1, 380, 1500, "Yes", "Verus", "VelmarSkill3.png", 3},
    {"Rasho Ken", 1, 17, 100, "No", "Verus", "RashoKen.png", 4},
    {"Fallen Gold", 1, 140, 200, "Yes", "Verus", "TransForm1.png", 5},
    {"Ultra God", 1, 160, 600, "Yes", "Verus", "TransForm2.png", 6},
    {"Fusion God", 1, 200, 1400, "Yes", "Verus", "TransForm3.png", 7},
    {"God Energy", 1, 200, 100, "No", "Vewis", "BrakkSkill1.png", 1},
    {"Super Bomb", 1, 300, 500, "Yes", "Vewis", "BrakkSkill2.png", 2},
    {"Final Wave", 1, 400, 1500, "Yes", "Vewis", "BrakkSkill3.png", 3},
    {"God Power", 1, 18, 100, "No", "Vewis", "RashoKen.png", 4},
    {"Super God", 1, 150, 200, "Yes", "Vewis", "TransForm1.png", 5},
    {"Gods of Priest", 1, 170, 600, "Yes", "Vewis", "TransForm2.png", 6},
    {"Sorvash Priest", 1, 210, 1400, "Yes", "Vewis", "TransForm3.png", 7},
    {"Kia Canon", 1, 200, 100, "No", "Daiziku", "GojinSkill1.png", 1},
    {"Kia Boom ", 1, 300, 500, "Yes", "Daiziku", "GojinSkill2.png", 2},
    {"Ultra Power", 1, 400, 1500, "Yes", "Daiziku", "GojinSkill3.png", 3},
    {"Kia Power", 1, 19, 100, "No", "Daiziku", "RashoKen.png", 4},
    {"Saint Vanteres", 1, 150, 200, "Yes", "Daiziku", "TransForm1.png", 5},
    {"God of War", 1, 170, 600, "Yes", "Daiziku", "TransForm2.png", 6},
    {"Gods instinct", 1, 210, 1400, "Yes", "Daiziku", "TransForm3.png", 7},
    {"Garlex Donut", 1, 200, 100, "No", "Gozeto", "TarkuSkill1.png", 1},
    {"Explosive Bomb", 1, 300, 500, "Yes", "Gozeto", "TarkuSkill2.png", 2},
    {"Garlex Bang", 1, 400, 1500, "Yes", "Gozeto", "TarkuSkill3.png", 3},
    {"Rasho Ken", 1, 20, 100, "No", "Gozeto", "RashoKen.png", 4},
    {"Destroy All", 1, 150, 200, "Yes", "Gozeto", "TransForm1.png", 5},
    {"Faith Of God", 1, 170, 600, "Yes", "Gozeto", "TransForm2.png", 6},
    {"Gods instinct", 1, 210, 1400, "Yes", "Gozeto", "TransForm3.png", 7},
};

// 17 heroes with seven skills each make 119. Only the total is checked: a hero with eight rows and
// another with six would still pass, so the Modes of each block need a look after an edit.
static_assert(std::size(kSkills) == 119);

}  // namespace

// Adds the whole table on each call and does not look for existing rows, so it fits a table that
// is still empty. The heroes need not be read first, since the rows carry the hero's name as text.
bool insertSeedSkills(DuLieu& db) {
    // Table order is insertion order, which keeps each hero's skills together and sorted by Mode.
    for (const SkillSeed& s : kSkills) {
        // Fields are passed by name in the parameter order of InsertDataSkill, where SkillLv,
        // AtkAdd and UpgradeCost are neighbouring ints that could be swapped without a compile
        // error.
        if (!db.InsertDataSkill(s.SkillName, s.SkillLv, s.AtkAdd, s.UpgradeCost, s.Unlock,
                                s.HeroUsed, s.Image, s.Mode)) {
            return false;
        }
    }
    // Reached only when all 119 inserts succeeded; a failure returns at once and leaves the
    // earlier rows to the caller.
    return true;
}
