// Creation, set-up, life cycle, skill rows and statistics of the fighter.
#include <algorithm>

#include "NhanVat/NhanVat.h"
#include "NhanVat/SkillTable.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// The three energy skills every enemy carries, whatever the table holds.
struct EnemySkill {
    int id;
    const char* name;
    // Together with the name, image and mode, this is all that sets the three rows apart;
    // enemySkillRow gives them the same level, cost and unlock text.
    float atkAdd;
    const char* image;
    int mode;
};
constexpr EnemySkill kEnemySkills[] = {
    {0, "Energy Bullet", 160, "ZikorSkill1.png", SkillEnergyBall},
    {1, "Super Ball", 260, "ZikorSkill2.png", SkillBeam},
    {2, "Ki Cannon", 360, "ZikorSkill3.png", SkillBigWave},
};

// HeroUsed needs no real hero name here, since the enemy branch of GetDataHeroSkillByName returns
// these rows without filtering by it.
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

// Loaded by every init, because onExit empties the shared frame cache.
const char* const kSpriteSheets[] = {"EffectChar.plist", "hieuung.plist"};

}  // namespace

NhanVat* NhanVat::createNhanVat(DataHero hero, eng::Vec2 position, bool isEnemy) {
    return eng::create<NhanVat>(std::move(hero), position, isEnemy);
}

NhanVat::NhanVat() = default;

NhanVat::~NhanVat() = default;

std::vector<eng::Node*> NhanVat::attachedNodes() const {
    std::vector<eng::Node*> out = effects.nodes();
    const std::vector<eng::Node*> pieces = hud.nodes();
    out.insert(out.end(), pieces.begin(), pieces.end());
    return out;
}

void NhanVat::onEnter() {
    eng::Node::onEnter();
}

void NhanVat::onExit() {
    removeAllChildren();
    // The frame cache is shared, so this drops the frames of every loaded sheet, not just this
    // fighter's; whoever needs them later has to load them again.
    eng::SpriteFrameCache::shared().removeAll();
    eng::Director::getInstance()->purgeCachedData();
    unscheduleUpdate();
    eng::Node::onExit();
}

bool NhanVat::init(DataHero hero, eng::Vec2 position, bool isEnemy) {
    if (!eng::Node::init()) return false;
    const GameSettings settings;
    state_.soundOn = settings.get(kUserMusic);
    state_.modeGame = settings.get(kUserModeGame);
    for (const char* sheet : kSpriteSheets)
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);

    state_.allSkills = HeldSkillTable::forSetUp();

    setIsMiniKiho(false);
    setIsEnemy(isEnemy);
    setAnchorPoint({0.5f, 0.5f});
    setHero(hero);
    setHuongHero(FaceRight);
    setIsFly(false);
    setPosition(position);
    // Only an enemy in a team mode is turned to the left; that branch leaves wideMode at its
    // earlier value.
    if (traits().team() && isEnemy)
        setHuongHero(FaceLeft);
    else
        state_.wideMode = traits().wideFighter();
    // Needs the hero, the enemy flag and allSkills set above, and also fills the current HP.
    setDataHeroSkill(GetDataHeroSkillByName());

    InitHero();
    InitSkillEffect();

    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    state_.Speed = state_.wideMode ? 6 : 5;
    state_.IsFly = false;
    state_.comboType = ComboTypeNone;
    state_.Scales = 0.29f;
    state_.heroActionState = StateReset;
    state_.comboState = ComboStateNone;
    // Distances are scaled from a 1334 by 768 design: on a view 667 wide the normal range of 150
    // becomes 75, and a speed of 5 gives a MoveX of 2.5.
    state_.RangeAtk = visible.width * (state_.wideMode ? 160 : 150) / 1334;
    state_.EndComboTime = 0;
    state_.MoveX = state_.Speed * visible.width / 1334;
    state_.MoveY = state_.Speed * visible.height / 768;
    if (!state_.IsEnemy) preloadForms(GetMaxFormHero());
    return true;
}

// More than a getter: each call also resets the current HP to the full total.
std::vector<DataSkill> NhanVat::GetDataHeroSkillByName() {
    state_.currentHp = GetTotalHeroHp();
    std::vector<DataSkill> rows;
    if (state_.IsEnemy) {
        for (const EnemySkill& s : kEnemySkills) rows.push_back(enemySkillRow(s));
        return rows;
    }
    // Names must match exactly and table order is kept, so a row's position is the index skillRow
    // takes. A hero with no match gets an empty list.
    std::copy_if(state_.allSkills.begin(), state_.allSkills.end(), std::back_inserter(rows),
                 [this](const DataSkill& s) { return s.HeroUsed == state_.Hero.HeroName; });
    return rows;
}

// The HP may end above the new maximum (a form-up at full HP); the bars then show full.
void NhanVat::SetNewStat(float factor, float hpBefore, float hpStatBefore) {
    // Read before the stats are scaled, or the factor would count twice in the new HP. The HP
    // already lost is carried over unscaled: with a maximum of 1000, a factor of 1.5, 400 HP left
    // and an earlier full value of 1000, the result is 1500 - 1000 + 400 = 900.
    const float maxBefore = GetTotalHeroHp();
    // The stats are multiplied in place, so calls compound: 1.5 applied twice gives 2.25.
    state_.Hero.Atk *= factor;
    state_.Hero.Def *= factor;
    state_.Hero.Hp *= factor;
    state_.Hero.Ki *= factor;
    state_.currentHp = maxBefore * factor - hpStatBefore + hpBefore;
    hud.hpLabel->setString(eng::format("%d", eng::truncToInt(state_.currentHp)));
    const float p = state_.currentHp / GetTotalHeroHp() * 100;
    // Start and end are the same value, so the bar jumps to the new share at once and only its
    // fade is gradual.
    hud.hpBar->runAction(eng::spawn(eng::progressFromTo(0.7, p, p),
                                    eng::fadeTo(0.7, static_cast<int>(GetColorHp(p)))));
    hud.hpTrailBar->runAction(eng::progressFromTo(0.7, p, p));
}

DataSkill NhanVat::skillRow(int index) const {
    // An index out of range yields a default row instead of failing, so callers that must tell the
    // two apart ask hasSkillRow first.
    return hasSkillRow(index) ? state_.DataHeroSkill[static_cast<size_t>(index)] : DataSkill{};
}

bool NhanVat::hasSkillRow(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    return index >= 0 && static_cast<size_t>(index) < state_.DataHeroSkill.size();
}
