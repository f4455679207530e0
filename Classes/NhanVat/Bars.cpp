// Damage taken into the fighter's HP and the front and trailing HP and Ki bars that show it.
#include <algorithm>

#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// HP bar opacity: the bar dims as the fighter weakens.
struct HpShade {
    float above;
    float opacity;
};
constexpr HpShade kHpShades[] = {{60, 255}, {30, 170}, {15, 120}};
constexpr float kWeakestShade = 70;

// Timings of the HP bars after a hit: energy skills linger, blows are quick.
struct HitTiming {
    double appear;     // floating bars fade in
    double frontMove;  // front bar slides to the new value
    double trailWait;  // trailing bar waits after appearing (floating) or after the hit (HUD)
    double trailMove;  // trailing bar slides
    double holdFront;  // floating front bar stays after arriving, then vanishes
    double holdTrail;  // floating trailing bar stays after arriving
    double holdTrack;  // floating track stays after appearing
};
constexpr HitTiming kSkillHit = {0.2, 0.4, 0.6, 0.5, 1.6, 0.9, 2.0};
constexpr HitTiming kBlowHit = {0.1, 0.2, 0.3, 0.4, 0, 0, 0};
constexpr double kHudSkillTrailWait = 0.5;
constexpr double kFrontFade = 0.2;
constexpr double kVanish = 0.05;

int opacityOf(float opacity) {
    return static_cast<int>(opacity);
}

}  // namespace

float NhanVat::GetColorHp(float percent) {
    for (const HpShade& shade : kHpShades)
        if (percent > shade.above) return shade.opacity;
    return kWeakestShade;
}

void NhanVat::ActionHpEffect(float damage, bool skillHit) {
    hud.hpTrackSprite->stopAllActions();
    hud.hpTrailBar->stopAllActions();
    hud.hpBar->stopAllActions();
    state_.currentHp = std::max(state_.currentHp - damage, 0.0f);
    hud.hpLabel->setString(eng::format("%d", eng::truncToInt(state_.currentHp)));
    const float p = state_.currentHp / GetTotalHeroHp() * 100;
    const int shade = opacityOf(GetColorHp(p));
    eng::ProgressBar* bar = hud.hpBar;
    eng::Action* settle = eng::call([bar, p] { bar->setPercentage(p); });

    if (!state_.IsMoveBar) {
        const double frontMove = skillHit ? kSkillHit.frontMove : kBlowHit.frontMove;
        const double trailWait = skillHit ? kHudSkillTrailWait : kBlowHit.trailWait;
        const double trailMove = skillHit ? kSkillHit.trailMove : kBlowHit.trailMove;
        hud.hpBar->runAction(eng::sequence(
            eng::spawn(eng::progressTo(frontMove, p), eng::fadeTo(kFrontFade, shade)), settle));
        hud.hpTrailBar->runAction(
            eng::sequence(eng::delay(trailWait), eng::progressTo(trailMove, p)));
        return;
    }

    const float h = traits().boss() ? 140 : 130;
    const eng::Vec2 above = offsetFromHero(10 * state_.HuongHero, h);
    hud.hpTrackSprite->setPosition(above);
    hud.hpBar->setPosition(above);
    hud.hpTrailBar->setPosition(above);
    const HitTiming& t = skillHit ? kSkillHit : kBlowHit;
    const int frontShade = opacityOf(GetColorHp(hud.hpBar->getPercentage()));
    eng::Action* front = eng::sequence(
        eng::fadeTo(t.appear, frontShade),
        eng::spawn(eng::progressTo(t.frontMove, p), eng::fadeTo(kFrontFade, shade)), settle);
    eng::Action* trail = eng::sequence(eng::fadeTo(t.appear, 255), eng::delay(t.trailWait),
                                       eng::progressTo(t.trailMove, p));
    eng::Action* track = eng::fadeTo(t.appear, 255);
    if (skillHit) {
        front = eng::sequence(front, eng::delay(t.holdFront), eng::fadeTo(kVanish, 0));
        trail = eng::sequence(trail, eng::delay(t.holdTrail), eng::fadeTo(kVanish, 0));
        track = eng::sequence(track, eng::delay(t.holdTrack), eng::fadeTo(kVanish, 0));
    }
    hud.hpTrackSprite->runAction(track);
    hud.hpBar->runAction(front);
    hud.hpTrailBar->runAction(trail);
}

// The team battle's form: HP drops at once, the label and bars follow after delay seconds and
// read the HP as it is by then.
void NhanVat::ActionHpEffects(float damage, float delay) {
    state_.currentHp = std::max(state_.currentHp - damage, 0.0f);
    const float old = hud.hpBar->getPercentage();
    const float p = state_.currentHp / GetTotalHeroHp() * 100;
    eng::Ref<NhanVat> self(this);
    const eng::Vec2 big = eng::designScale(1.2f, 1.15f);
    const eng::Vec2 small = eng::designScale(0.7f, 0.65f);
    hud.hpLabel->runAction(eng::sequence(eng::delay(delay), eng::call([self] {
                                             self->hud.hpLabel->setString(eng::format(
                                                 "%d", eng::truncToInt(self->state_.currentHp)));
                                         }),
                                         eng::scaleTo(0.1, big.x, big.y),
                                         eng::scaleTo(0.1, small.x, small.y)));
    hud.hpBar->runAction(eng::sequence(
        eng::delay(delay), eng::progressFromTo(old < p ? 1.0 : 0.3, old, p), eng::call([self] {
            const float now = self->state_.currentHp / self->GetTotalHeroHp() * 100;
            self->hud.hpBar->setPercentage(now);
            self->hud.hpBar->setOpacity(opacityOf(self->GetColorHp(now)));
        })));
    hud.hpTrailBar->runAction(
        eng::sequence(eng::delay(delay + 0.5), eng::progressFromTo(0.3, old, p), eng::call([self] {
                          self->hud.hpTrailBar->setPercentage(self->state_.currentHp /
                                                              self->GetTotalHeroHp() * 100);
                      })));
}

void NhanVat::RunEffectKi(float fromPercent, float toPercent, float delay) {
    const double duration = toPercent == 0 ? 0.5 : toPercent == 100 ? 1.0 : 0.2;
    eng::ProgressBar* ki = hud.kiBar;
    eng::ProgressBar* trail = hud.kiTrailBar;
    hud.kiBar->runAction(
        eng::sequence(eng::delay(delay), eng::progressFromTo(duration, fromPercent, toPercent),
                      eng::call([ki, toPercent] { ki->setPercentage(toPercent); })));
    hud.kiTrailBar->runAction(eng::sequence(
        eng::delay(delay + duration), eng::progressFromTo(0.3, fromPercent, toPercent),
        eng::call([trail, toPercent] { trail->setPercentage(toPercent); })));
}
