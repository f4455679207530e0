// The battle's experience: added to each hero who fought, levels climbed by the battle curve with
// the statistics grown per level and the record written back, all kept with the battle's result;
// the reveal's end step then moves the row's bar and texts on from where the hero stood.
#include "DuLieu/DuLieu.h"
#include "KetThuc/KetThuc.h"
#include "KetThuc/LevelCurve.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr double kBarToEnd = 0.7;
constexpr double kBarFill = 0.35;
constexpr double kBarPause = 0.05;
constexpr double kMarkFill = 1.5;
constexpr float kMarkGap = 30;

}  // namespace

float KetThuc::getHeroLv(float span, int level) {
    return battleLevelCurve(span, level);
}

// A slot that matched no hero is skipped, so nothing is written over the default's ID. Without
// the file nothing is gained, and the end step shows nothing.
void KetThuc::keepExperience() {
    if (!db_) return;
    for (int i = 0; i < kHeroSlots; ++i)
        if (expGain[i] > 0 && heroFound[i]) raiseHero(i);
}

void KetThuc::raiseHero(int slot) {
    DataHero& hero = heroes[slot];
    const float gain = expGain[slot];
    levelBefore_[slot] = {hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp, hero.HeroLv};
    experienceKept_[slot] = true;
    hero.HeroExp += gain;
    const int levels = climbLevels(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp, hero.HeroLv);
    if (levels > 0) {
        const float d = static_cast<float>(levels);
        hero.Atk += hero.AtkGrow * d;
        hero.Def += hero.DefGrow * d;
        hero.Hp += hero.HpGrow * d;
        hero.Ki += hero.KiGrow * d;
        hero.Crit += hero.CritGrow * d;
    }
    db_->Execute(
        "UPDATE DataHero SET HeroExp = ?, HeroUpExp = ?, HeroTotalExp = ?, HeroLv = ?, Atk = ?, "
        "Def = ?, Hp = ?, Ki = ?, Crit = ? WHERE ID = ?",
        {hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp, hero.HeroLv, hero.Atk, hero.Def, hero.Hp,
         hero.Ki, hero.Crit, hero.ID});
}

// Each row whose hero gained moves on from the level state it had before the battle, to the
// level and share its record was kept with.
void KetThuc::EffectExpLv() {
    for (int i = 0; i < kHeroSlots; ++i) {
        if (!experienceKept_[i]) continue;
        const LevelState& was = levelBefore_[i];
        const float gain = expGain[i];
        EffectLabel(expPercentLabel[i], gain, was.exp, was.span, was.total, was.level);
        EffectExpHero(expBar[i], levelLabel[i], gain, was.exp, was.span, was.total, was.level);
        if (heroes[i].HeroLv > was.level) markLevelUp(i);
    }
}

// The mark stands right of the level label and fills upwards.
void KetThuc::markLevelUp(int slot) {
    eng::Label* level = levelLabel[slot];
    eng::ProgressBar* mark = levelUpMark[slot];
    mark->setOpacity(255);
    mark->setPosition(
        level->getPositionX() + level->getContentSize().width + eng::designX(kMarkGap),
        level->getPositionY());
    mark->runAction(eng::progressFromTo(kMarkFill, 0, 100));
}

// Each level gained fills the bar, raises the label and empties the bar again; then the bar runs
// to the share the record ends on. The steps are the record's own, so both end alike.
void KetThuc::EffectExpHero(eng::ProgressBar* bar, eng::Label* level, float gain, float exp,
                            float span, float total, int heroLevel) {
    float nextSpan = span;
    float nextTotal = total;
    int nextLevel = heroLevel;
    if (!(exp + gain >= total) || !climbLevel(nextSpan, nextTotal, nextLevel)) {
        bar->runAction(eng::progressTo(kBarToEnd, levelShare(exp + gain, span, total)));
        return;
    }
    bar->runAction(
        eng::sequence(eng::progressTo(kBarFill, 100), eng::delay(kBarPause),
                      eng::call([this, bar, level, gain, exp, nextSpan, nextTotal, nextLevel] {
                          level->setString(eng::format("Lv.%d", nextLevel));
                          bar->setPercentage(0);
                          EffectExpHero(bar, level, gain, exp, nextSpan, nextTotal, nextLevel);
                      })));
}

// The text shows at once the share the hero ends the battle on.
void KetThuc::EffectLabel(eng::Label* label, float gain, float exp, float span, float total,
                          int heroLevel) {
    const float reached = exp + gain;
    climbLevels(reached, span, total, heroLevel);
    label->setString(percentText(levelShare(reached, span, total)));
}
