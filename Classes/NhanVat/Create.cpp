// Creation, set-up, life cycle, skill rows and statistics of the fighter.
#include <algorithm>

#include "DuLieu/DatabaseSession.h"
#include "NhanVat/NhanVat.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

DataHero Heros;
eng::Vec2 Postions;
bool IsEnemyes = false;

namespace {

// The three energy skills every enemy carries, whatever the table holds.
struct EnemySkill {
    int id;
    const char* name;
    float atkAdd;
    const char* image;
    int mode;
};
constexpr EnemySkill kEnemySkills[] = {
    {0, "Energy Bullet", 160, "ZikorSkill1.png", SkillEnergyBall},
    {1, "Super Ball", 260, "ZikorSkill2.png", SkillBeam},
    {2, "Ki Cannon", 360, "ZikorSkill3.png", SkillBigWave},
};

DataSkill enemySkillRow(const EnemySkill& s) {
    DataSkill row;
    row.ID = s.id;
    row.SkillName = s.name;
    row.SkillLv = 5;
    row.AtkAdd = s.atkAdd;
    row.UpgradeCost = 100;
    row.Unlock = "No";
    row.HeroUsed = "Unknow";
    row.Image = s.image;
    row.Mode = s.mode;
    return row;
}

const char* const kSpriteSheets[] = {"EffectChar.plist", "hieuung.plist"};

}  // namespace

NhanVat* NhanVat::createNhanVat(DataHero hero, eng::Vec2 position, bool isEnemy) {
    Heros = std::move(hero);
    Postions = position;
    IsEnemyes = isEnemy;
    return eng::create<NhanVat>();
}

NhanVat::NhanVat() = default;

NhanVat::~NhanVat() = default;

void NhanVat::onEnter() {
    eng::Node::onEnter();
}

void NhanVat::onExit() {
    removeAllChildren();
    eng::SpriteFrameCache::shared().removeAll();
    eng::Director::getInstance()->purgeCachedData();
    unscheduleUpdate();
    eng::Node::onExit();
}

bool NhanVat::init() {
    if (!eng::Node::init()) return false;
    const GameSettings settings;
    soundOn = settings.get(kUserMusic);
    modeGame = settings.get(kUserModeGame);
    for (const char* sheet : kSpriteSheets)
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);

    if (DatabaseSession db; db) allSkills = db->GetDataSkill();

    setIsMiniKiho(false);
    setIsEnemy(IsEnemyes);
    setAnchorPoint({0.5f, 0.5f});
    setHero(Heros);
    setHuongHero(FaceRight);
    setIsFly(false);
    setPosition(Postions);
    if (traits().team() && IsEnemyes)
        setHuongHero(FaceLeft);
    else
        wideMode = traits().wideFighter();
    setDataHeroSkill(GetDataHeroSkillByName());

    InitHero();
    InitSkillEffect();

    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    Speed = wideMode ? 6 : 5;
    IsFly = false;
    comboType = ComboTypeNone;
    Scales = 0.29f;
    heroActionState = StateReset;
    comboState = ComboStateNone;
    RangeAtk = visible.width * (wideMode ? 160 : 150) / 1334;
    EndComboTime = 0;
    MoveX = Speed * visible.width / 1334;
    MoveY = Speed * visible.height / 768;
    return true;
}

std::vector<DataSkill> NhanVat::GetDataHeroSkillByName() {
    currentHp = GetTotalHeroHp();
    std::vector<DataSkill> rows;
    if (IsEnemy) {
        for (const EnemySkill& s : kEnemySkills) rows.push_back(enemySkillRow(s));
        return rows;
    }
    std::copy_if(allSkills.begin(), allSkills.end(), std::back_inserter(rows),
                 [this](const DataSkill& s) { return s.HeroUsed == Hero.HeroName; });
    return rows;
}

float NhanVat::GetTotalHeroHp() {
    return Hero.Hp + Hero.Def * 50;
}

std::string NhanVat::GetHeroName() {
    return Hero.HeroName;
}
int NhanVat::GetHeroId() {
    return Hero.ID;
}
int NhanVat::GetHeroLv() {
    return Hero.HeroLv;
}
int NhanVat::GetHeroStar() {
    return Hero.HeroStar;
}
float NhanVat::GetHeroPow() {
    return Hero.Atk;
}
float NhanVat::GetHeroDef() {
    return Hero.Def;
}
float NhanVat::GetHeroKi() {
    return Hero.Ki;
}
float NhanVat::GetHeroCrit() {
    return Hero.Crit;
}
float NhanVat::GetHeroHp() {
    return currentHp;
}
void NhanVat::SetHeroHp(float hp) {
    currentHp = hp;
}
void NhanVat::SetHeroDef(float def) {
    Hero.Def = def;
}
void NhanVat::SetHeroPow(float atk) {
    Hero.Atk = atk;
}
void NhanVat::SetHeroKi(float ki) {
    Hero.Ki = ki;
}

// The HP may end above the new maximum (a form-up at full HP); the bars then show full.
void NhanVat::SetNewStat(float factor, float hpBefore, float hpStatBefore) {
    const float maxBefore = GetTotalHeroHp();
    Hero.Atk *= factor;
    Hero.Def *= factor;
    Hero.Hp *= factor;
    Hero.Ki *= factor;
    currentHp = maxBefore * factor - hpStatBefore + hpBefore;
    hpLabel->setString(eng::format("%d", eng::truncToInt(currentHp)));
    const float p = currentHp / GetTotalHeroHp() * 100;
    hpBar->runAction(eng::spawn(eng::progressFromTo(0.7, p, p),
                                eng::fadeTo(0.7, static_cast<int>(GetColorHp(p)))));
    hpTrailBar->runAction(eng::progressFromTo(0.7, p, p));
}

DataSkill NhanVat::skillRow(int index) const {
    return hasSkillRow(index) ? DataHeroSkill[static_cast<size_t>(index)] : DataSkill{};
}

bool NhanVat::hasSkillRow(int index) const {
    return index >= 0 && static_cast<size_t>(index) < DataHeroSkill.size();
}
