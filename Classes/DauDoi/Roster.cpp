// The two teams: the enemy records of the team map, the player's records of DataTeam, the
// fighters with their nodes on the layer, the run-in and the removal of the fallen.
#include <cmath>

#include "DauDoi/DauDoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// The companions of the leader before earlier maps' leaders take their places.
constexpr const char* kCompanions[] = {"GuuB", "Yamka", "Kami"};
constexpr size_t kEnemies = 4;
// The player's team has four DataTeam slots.
constexpr size_t kPlayerSlots = 4;

// With no team map at all the enemies come from the first map at level 1.
DataMapTeam defaultMap() {
    // The remaining fields keep the defaults of DataMapTeam.
    DataMapTeam row;
    row.ID = 1;
    row.MapName = "Kirin";
    row.MapLv = 1;
    return row;
}

// Stars by enemy level: the highest level of each star; above the last, star 5.
constexpr int kStarLevels[] = {10, 30, 50, 80};

// Enemy statistics by star: a x level + b.
struct StatLine {
    // Each A is multiplied by the level and each B is added to it, for attack, defence, HP, Ki and
    // critical value.
    int atkA, atkB, defA, defB, hpA, hpB, kiA, kiB;
    double critA, critB;
};
// One line per star, from star 1 at the top to star 5.
constexpr StatLine kEnemyStats[] = {
    {35, 180, 6, 25, 480, 2500, 60, 270, 0.35, 1.2},
    {44, 220, 7, 33, 580, 3000, 80, 400, 0.4, 1.35},
    {64, 320, 10, 45, 840, 4200, 110, 550, 0.6, 1.6},
    {88, 440, 13, 60, 1200, 6000, 140, 700, 0.75, 1.8},
    {112, 570, 17, 76, 1520, 7600, 180, 900, 0.95, 2.0},
};
// Only the last line can be capped at usual levels: star 5 gives 0.95 x 103 + 2 = 99.85 at level
// 103 and passes 100 at level 104.
constexpr double kCritCap = 100;

// Where a node of the fighter goes: at the fighter plus an offset (x ahead), at one of its HUD
// places, or not placed.
enum class Place { Fighter, Bar, Icon, Progress, KiProgress, Label, None };
// Its scale: the fighter's own (set by SetALLScale), a fixed design scale, or one whose x is
// mirrored on the enemy side.
enum class Scale { Fighter, Fixed, Sided };
// One row per node of a fighter, read by placeNodes. The offset counts for Place::Fighter, and k
// for the two scales other than Scale::Fighter. With zFromFighter set, z is added to the fighter's
// depth; otherwise it is the node's depth on the layer.
struct NodePlace {
    FighterNodeOf node;
    Place place;
    eng::Vec2 offset;
    Scale scale;
    eng::Vec2 k;
    int z;
    bool zFromFighter;
    bool hidden;
};

// Shortens the rows below: it turns a pointer to a member into the function that fetches this node
// from a given fighter.
template <auto Member>
constexpr FighterNodeOf n = fighterNode<Member>;
using E = FighterEffects;
using H = FighterHud;

// In the order the nodes join the layer.
const NodePlace kNodePlaces[] = {
    {n<&E::auraSprite>, Place::Fighter, {0, 0}, Scale::Fighter, {}, 1, true, false},
    {n<&E::shadowSprite>, Place::Fighter, {0, -35}, Scale::Fighter, {}, 0, false, false},
    {n<&H::barPanelSprite>, Place::Bar, {}, Scale::Sided, {0.65f, 0.65f}, 1, false, false},
    {n<&H::iconFrameSprite>, Place::Icon, {}, Scale::Sided, {0.68f, 0.68f}, 5, false, false},
    {n<&H::iconSprite>, Place::Icon, {}, Scale::Sided, {0.68f, 0.68f}, 6, false, false},
    {n<&H::hpTrackSprite>, Place::Progress, {}, Scale::Sided, {-0.56f, 0.59f}, 2, false, false},
    {n<&H::hpTrailBar>, Place::Progress, {}, Scale::Sided, {-0.56f, 0.59f}, 3, false, false},
    {n<&H::hpBar>, Place::Progress, {}, Scale::Sided, {-0.56f, 0.59f}, 4, false, false},
    {n<&H::kiTrackSprite>, Place::KiProgress, {}, Scale::Sided, {0.58f, 0.58f}, 2, false, false},
    {n<&H::kiWarnSprite>, Place::KiProgress, {}, Scale::Sided, {0.58f, 0.58f}, 2, false, false},
    {n<&H::kiTrailBar>, Place::KiProgress, {}, Scale::Sided, {0.58f, 0.58f}, 3, false, false},
    {n<&H::kiBar>, Place::KiProgress, {}, Scale::Sided, {0.58f, 0.58f}, 4, false, false},
    {n<&H::hpLabel>, Place::Label, {}, Scale::Fixed, {0.65f, 0.65f}, 4, false, false},
    {n<&E::hitLabel>, Place::Fighter, {0, 30}, Scale::Fixed, {0, 0}, 10, true, false},
    {n<&E::waveSprite>, Place::Fighter, {650, 0}, Scale::Fighter, {}, 10, true, false},
    {n<&E::energyBallSprite>, Place::None, {}, Scale::Fighter, {}, 10, true, false},
    {n<&E::chargeBallSprite>, Place::Fighter, {650, 0}, Scale::Fixed, {0, 0}, 10, true, false},
    {n<&E::powerSparkSprite>, Place::Fighter, {0, 0}, Scale::Fighter, {}, 5, true, false},
    {n<&E::skillTitleSprite>, Place::None, {}, Scale::Fixed, {1.1f, 0}, 10, true, false},
    {n<&E::skillTitleLabel>, Place::None, {}, Scale::Fixed, {0.65f, 0.65f}, 10, true, false},
    {n<&E::waveHitSprite>, Place::None, {}, Scale::Fighter, {}, 10, true, false},
    {n<&E::defEffectSprite>, Place::None, {}, Scale::Fighter, {}, 10, true, false},
    {n<&E::fightEffectSprite>, Place::None, {}, Scale::Fighter, {}, 10, true, false},
    {n<&E::walkDustSprite>, Place::None, {}, Scale::Fighter, {}, 2, true, true},
    {n<&E::runDustSprite>, Place::None, {}, Scale::Fighter, {}, 2, true, true},
    {n<&E::flashSprite>, Place::None, {}, Scale::Fighter, {}, 2, true, true},
    {n<&E::kiGlowSprite>, Place::Fighter, {0, 20}, Scale::Fighter, {}, 2, true, false},
};

// The fighter's nodes in the order they leave the layer, before the fighter itself.
const FighterNodeOf kRemovalOrder[] = {
    n<&E::shadowSprite>,      n<&E::auraSprite>,
    n<&H::barPanelSprite>,    n<&H::iconFrameSprite>,
    n<&H::iconSprite>,        n<&H::hpTrackSprite>,
    n<&H::hpTrailBar>,        n<&H::hpBar>,
    n<&H::kiTrackSprite>,     n<&H::kiWarnSprite>,
    n<&H::kiTrailBar>,        n<&H::kiBar>,
    n<&H::hpLabel>,           n<&E::waveSprite>,
    n<&E::energyBallSprite>,  n<&E::powerSparkSprite>,
    n<&E::chargeBallSprite>,  n<&E::defEffectSprite>,
    n<&E::waveHitSprite>,     n<&E::hitLabel>,
    n<&E::fightEffectSprite>, n<&E::skillTitleSprite>,
    n<&E::skillTitleLabel>,   n<&E::walkDustSprite>,
    n<&E::runDustSprite>,     n<&E::flashSprite>,
    n<&E::kiGlowSprite>,
};

constexpr float kModelScale = 0.27f;

// A fighter is named after its list and slot.
std::string slotName(bool isEnemy, int slot) {
    // GetNewData calls this again once the fallen are gone, so the number in a name follows the
    // fighter's present slot.
    return eng::format(isEnemy ? "enemyFighters[%d]" : "playerFighters[%d]", slot);
}
// Front slots stand behind the back slots' lower line: 1 and 3 are drawn in front.
int fighterDepth(int slot) {
    // The distance of 50 is larger than the highest offset of 10 in kNodePlaces, so the effects of
    // slot 0 reach 60 and still lie behind the fighter of slot 1 at 100.
    return slot % 2 == 1 ? 100 : 50;
}

}  // namespace

// Walks up the level limits until one is high enough. Level 10 gives star 1, level 11 star 2,
// level 80 star 4 and level 81 star 5; a level of 0 or less also gives star 1.
int TeamRoster::SetEnemyStar(int level) {
    int star = 1;
    for (int top : kStarLevels) {
        if (level <= top) return star;
        ++star;
    }
    return star;
}

// Takes the record by value and returns the filled copy, so the caller's record stays as it was.
// HeroLv must be set beforehand, because the statistics are computed from it.
DataHero TeamRoster::CreateEnemyData(DataHero hero, int star) {
    hero.HeroStar = star;
    // Stars 1 to 4 use their own line, and anything else uses the last one, so the index stays
    // inside the table.
    const StatLine& s = kEnemyStats[star >= 1 && star <= 4 ? star - 1 : 4];
    const long long a = hero.HeroLv;
    // For level 10 and star 1 this gives attack 35 x 10 + 180 = 530, and in the same way defence
    // 85, HP 7300, Ki 870 and a critical value of 4.7.
    hero.Atk = static_cast<float>(s.atkA * a + s.atkB);
    hero.Def = static_cast<float>(s.defA * a + s.defB);
    hero.Hp = static_cast<float>(s.hpA * a + s.hpB);
    hero.Ki = static_cast<float>(s.kiA * a + s.kiB);
    const double crit = s.critA * static_cast<double>(a) + s.critB;
    hero.Crit = static_cast<float>(crit >= kCritCap ? kCritCap : crit);
    return hero;
}

// Fills the two record lists that InitHero reads, so it has to run first. Both parts append
// without clearing, and a second call would add the teams again.
void TeamRoster::GetData() {
    addEnemies();
    addPlayers();
}

// Finds the row of the current team map and hands its position back through index. An unknown ID
// gives the first row, and with a repeated ID the last match wins. With no rows at all, index is 0
// and the default map is returned.
DataMapTeam TeamRoster::mapRow(size_t& index) const {
    index = 0;
    if (state.teamMaps.empty()) return defaultMap();
    for (size_t i = 0; i < state.teamMaps.size(); ++i)
        if (state.teamMaps[i].ID == state.teamMapId) index = i;
    return state.teamMaps[index];
}

// The map's leader takes slot 0 and three companions follow, all at the map's level and star.
void TeamRoster::addEnemies() {
    size_t index = 0;
    const DataMapTeam row = mapRow(index);
    const int star = SetEnemyStar(row.MapLv);
    // From the second map on, the leaders of the maps before take the companions' places.
    const int earlierLeaders = state.teamMapId >= 4   ? 3
                               : state.teamMapId >= 2 ? state.teamMapId - 1
                                                      : 0;
    for (size_t slot = 0; slot < kEnemies; ++slot) {
        DataHero record;
        record.ID = static_cast<int>(slot);
        record.HeroLv = row.MapLv;
        record.HeroName = slot == 0 ? row.MapName : kCompanions[slot - 1];
        // Slot 1 takes the leader of the map just before, slot 2 the one before that. On map 3 at
        // index 2, slots 1 and 2 get the names of rows 1 and 0, and slot 3 stays "Kami". The test
        // against index keeps the unsigned subtraction from going below 0.
        if (slot > 0 && static_cast<int>(slot) <= earlierLeaders && slot <= index &&
            !state.teamMaps.empty())
            record.HeroName = state.teamMaps[index - slot].MapName;
        state.enemyTeamData.push_back(CreateEnemyData(record, star));
    }
}

// The team follows the order of teamNames. A name without a hero is skipped, and a name found
// several times adds each match; InitHero then takes the first four records.
void TeamRoster::addPlayers() {
    for (const std::string& name : state.teamNames)
        for (const DataHero& hero : state.allHeroes)
            if (hero.HeroName == name) state.playerTeamData.push_back(hero);
}

void TeamRoster::InitHero() {
    // The slot is the number of fighters made so far, not the record's index. If a fighter can't
    // be created, the next one takes its slot and the list has no gap.
    for (size_t i = 0; i < state.enemyTeamData.size(); ++i)
        createFighter(state.enemyTeamData[i], static_cast<int>(state.enemyFighters.size()), true);
    for (size_t i = 0; i < state.playerTeamData.size() && i < kPlayerSlots; ++i)
        createFighter(state.playerTeamData[i], static_cast<int>(state.playerFighters.size()),
                      false);
}

void TeamRoster::createFighter(const DataHero& record, int slot, bool isEnemy) {
    // The fighter is created at its entry place, 900 design units outside; BeforGameStart lets it
    // run in.
    NhanVat* fighter = NhanVat::createNhanVat(record, GetStartPointHero(slot, isEnemy), isEnemy);
    if (!fighter) return;
    fighter->setName(slotName(isEnemy, slot));
    placeNodes(fighter, slot, isEnemy);
    (isEnemy ? state.enemyFighters : state.playerFighters).push_back(fighter);
}

// The nodes become children of the layer, not of the fighter. That is why they need positions of
// their own here and are removed one by one in removeFighter.
void TeamRoster::placeNodes(NhanVat* fighter, int slot, bool isEnemy) {
    const int depth = fighterDepth(slot);
    const eng::Vec2 p = fighter->getPosition();
    const float facing = static_cast<float>(fighter->getHuongHero());
    battle.addChild(fighter, depth);
    for (const NodePlace& row : kNodePlaces) {
        eng::Node* node = row.node(*fighter);
        switch (row.place) {
            case Place::Fighter:
                // The facing mirrors the x offset, so a wave at 650 starts 650 units ahead of a
                // fighter on either side.
                node->setPosition(
                    p + eng::Vec2(eng::designX(row.offset.x * facing), eng::designY(row.offset.y)));
                break;
            case Place::Bar:
                node->setPosition(GetLocalBar(slot, isEnemy));
                break;
            case Place::Icon:
                node->setPosition(GetLocalIcon(slot, isEnemy));
                break;
            case Place::Progress:
                node->setPosition(GetLocalProgress(slot, isEnemy));
                break;
            case Place::KiProgress:
                node->setPosition(GetLocalKiProgress(slot, isEnemy));
                break;
            case Place::Label:
                node->setPosition(GetLocalLabel(slot, isEnemy));
                break;
            case Place::None:
                break;
        }
        if (row.scale != Scale::Fighter) {
            // The sided pieces are flipped for the enemy: 0.65 becomes -0.65, and the HP bars'
            // -0.56 becomes 0.56.
            const float kx = row.scale == Scale::Sided && isEnemy ? -row.k.x : row.k.x;
            const eng::Vec2 s = eng::designScale(kx, row.k.y);
            node->setScale(s.x, s.y);
        }
        if (row.hidden) node->setVisible(false);
        // An effect with z 10 lies at 110 in slot 1 but at 60 in slot 0. HUD pieces and the shadow
        // use their plain z, which puts the shadow at 0, below the fighters.
        battle.addChild(node, row.zFromFighter ? depth + row.z : row.z);
    }
    // SetALLScale comes after the model scale and after the loop, which leaves the rows marked
    // Scale::Fighter without a scale.
    fighter->setScales(kModelScale);
    fighter->SetALLScale();
    // The warning sprite stays visible as a node but transparent, so raising its opacity is enough
    // to show it.
    fighter->hud.kiWarnSprite->setOpacity(0);
}

// Sends the fighters and their HUD pieces from the entry places to their battle places, by list
// position.
void TeamRoster::BeforGameStart() {
    for (size_t i = 0; i < state.playerFighters.size(); ++i) {
        const int slot = static_cast<int>(i);
        state.playerFighters[i]->runWithDirection(GetRunPointHero(slot, false), 0);
        moveHudToSlot(state.playerFighters[i], slot, false);
    }
    for (size_t i = 0; i < state.enemyFighters.size(); ++i) {
        const int slot = static_cast<int>(i);
        state.enemyFighters[i]->runWithDirection(GetRunPointHero(slot, true), 0);
        moveHudToSlot(state.enemyFighters[i], slot, true);
    }
    // The pause button appears after 1.2 s, together with the first round, so the panel can't be
    // opened during the run-in. The first step is armed 2.5 s later, 3.7 s after the start.
    battle.runAction(eng::sequence(eng::delay(1.2), eng::call([this] {
                                       battle.hud.showPauseButton(true);
                                       battle.turns.RunStartRound(0);
                                   }),
                                   eng::delay(2.5), eng::call([this] { state.armNextStep(0); })));
}

// Drops the fighters without HP from both lists and closes the gaps. The survivors keep their
// order: if slots 0 and 2 are left, they become slots 0 and 1 and are renamed to match.
void TeamRoster::GetNewData() {
    for (std::vector<NhanVat*>* list : {&state.playerFighters, &state.enemyFighters}) {
        // The survivors are gathered in a second list, so nothing is erased from the one being
        // walked through.
        std::vector<NhanVat*> kept;
        for (NhanVat* fighter : *list) {
            if (fighter->GetHeroHp() > 0)
                kept.push_back(fighter);
            else
                removeFighter(fighter);
        }
        *list = kept;
        for (size_t slot = 0; slot < list->size(); ++slot)
            (*list)[slot]->setName(slotName((*list)[slot]->getIsEnemy(), static_cast<int>(slot)));
    }
    // Moving up to the new places makes sense while both sides still have fighters; with one side
    // empty, nothing is scheduled here.
    if (!state.playerFighters.empty() && !state.enemyFighters.empty())
        battle.runAction(eng::sequence(eng::delay(0.3),
                                       eng::call([this] { battle.turns.MoveHeroToNewPostion(); })));
}

void TeamRoster::removeFighter(NhanVat* fighter) {
    // The nodes are reached through the fighter, so they go first and the fighter last.
    // kRemovalOrder names the same nodes as kNodePlaces; one added there alone would stay on the
    // layer after its fighter is gone.
    for (FighterNodeOf node : kRemovalOrder) node(*fighter)->removeFromParent();
    fighter->removeFromParent();
}
