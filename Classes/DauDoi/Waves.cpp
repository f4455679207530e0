// The three energy waves: their start (title, cut-in, Ki cost, the caster's animation), their
// hits with blocks, the energy ball's counter-shot, the end step, and the cut-in itself.
#include <cmath>

#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kFightBack = "Fight Back";

// Rows of the three waves and the Ki level each spends; the big wave spends all.
constexpr int kBallRow = 0;
constexpr int kBeamRow = 1;
constexpr int kBigWaveRow = 2;
// Indexed by the wave's skill row, so the order must match the row constants above.
constexpr float kWaveCosts[] = {33, 66, 100};

constexpr double kCastAt = 0.5;
constexpr float kCostRun = 0.1f;
constexpr float kTitleOpensAt = 1.0f;
constexpr float kWavePause = 1.5f;

// Energy ball: when it lands, the counter-shot test, and the end step (later after a counter).
constexpr double kBallHit = 1.0;
// Counted from the hit, not from the start of the wave: 1.0 + 0.45 puts the test at 1.45 s.
constexpr double kCounterTest = 0.45;
constexpr double kBallEnd = 2.5;
constexpr double kCounterFires = 0.5;
constexpr double kCounterLands = 1.2;
constexpr double kCounterEnd = 2.5;
constexpr float kCounterTitleAt = 0.75f;
constexpr double kBallDamageFactor = 1.5;

// Beam and big wave: the explosion, the hits, the blocked targets' idle and the end step.
constexpr double kBeamExplosion = 1.7;
constexpr double kWaveHit = 1.8;
// Also counted from the hit, so a blocked beam or big wave lets its target idle at 1.8 + 0.45 =
// 2.25 s.
constexpr double kBlockedIdle = 0.45;
constexpr double kLongWaveEnd = 3.7;
constexpr eng::Vec2 kBeamAim{300, -240};
constexpr eng::Vec2 kBeamBlast{350, -150};
constexpr eng::Vec2 kTitleAbove{20, 170};
constexpr float kCutInDepth = 50;

// One fixed value out of the draw means success, so a larger top makes it rarer, and a top of 0
// leaves only 0 to draw. The counter-shot uses the same draw to decide whether it fires.
bool blocked(int top) {
    return eng::randomInt(0, top) == 1;
}

// Used as a factor on x offsets, so that titles, aim and explosion lie on the side the fighter
// faces.
float facing(const NhanVat* fighter) {
    return static_cast<float>(fighter->getHuongHero());
}

// The skill title's two nodes above the fighter, ahead of it.
void placeTitle(NhanVat* fighter) {
    const eng::Vec2 at =
        fighter->getPosition() +
        eng::Vec2(eng::designX(kTitleAbove.x * facing(fighter)), eng::designY(kTitleAbove.y));
    fighter->effects.skillTitleSprite->setPosition(at);
    fighter->effects.skillTitleLabel->setPosition(at);
}

// Sets the text only; the callers start its display with RunHitText when the hit lands. A null
// font keeps the one the label has.
void writeHit(NhanVat* fighter, int damage, const char* font) {
    fighter->effects.hitLabel->setString(eng::format("%d", damage));
    if (font) fighter->effects.hitLabel->setFont(font);
}

// A hit that leaves no HP counts its victim as down.
void markIfOut(NhanVat* fighter) {
    // Reads the HP as it stands, so it must follow ActionHpEffects.
    if (fighter->GetHeroHp() <= 0) fighter->setheroActionState(StateKnockedOut);
}

// A blocked wave: a shield while HP is left, else the fall.
void defendOrFall(NhanVat* fighter) {
    // Callers take the damage off first, so a third of the damage can still fell a fighter who
    // blocked.
    if (fighter->GetHeroHp() > 0) {
        fighter->DefAction(true);
    } else {
        fighter->TeamKnocDown();
        markIfOut(fighter);
    }
}

void idleIfStanding(NhanVat* fighter) {
    // Runs some time after the blocked hit; a target that fell to it must not be put back on its
    // feet by the idle.
    if (fighter->GetHeroHp() > 0) fighter->IdleAction();
}

// (Ki + Atk) in single precision, times the factor and the row's percentage.
double waveDamage(const NhanVat* caster, int row, double factor) {
    // With Ki 100, attack 60, factor 1.5 and a row of 120 percent: 160 * 1.5 * 120 / 100 = 288. A
    // missing row adds nothing and gives 0.
    const float sum = caster->GetHeroKi() + caster->GetHeroPow();
    return static_cast<double>(sum) * factor *
           static_cast<double>(team_rules::skillRowOf(*caster, row).AtkAdd) / 100;
}

float singleWaveDamage(const NhanVat* caster, float attackSum, int row) {
    // Stays in float up to the caller's truncation. A sum of 160 with a row of 150 percent gives
    // 240.
    return attackSum * team_rules::skillRowOf(*caster, row).AtkAdd / 100;
}

}  // namespace

// Each wave calls this before it plans its hits. Title and cut-in start at once; the Ki cost and
// the animation wait in an action on the caster, so stopping the caster's actions within the first
// 0.5 s would drop both.
void TeamWaves::startWave(NhanVat* caster, int row) {
    caster->RunTitleKiho(kTitleOpensAt);
    caster->SetLbHeroSkill(team_rules::skillRowOf(*caster, row).SkillName);
    placeTitle(caster);
    ShowEffectKiho(true, caster);
    // Taken now from the caster's present facing and carried by value into the delayed call, where
    // only the beam uses it.
    const eng::Vec2 aim = eng::designPoint(kBeamAim.x * facing(caster), kBeamAim.y);
    caster->runAction(eng::sequence(eng::delay(kCastAt), eng::call([caster, row, aim] {
                                        // Read when the cost is due, so a raise begun by the
                                        // enemy's turn just before the wave is counted.
                                        const float ki = caster->hud.kiBar->getPercentage();
                                        // A ball at 80 leaves 80 - 33 = 47, while the big wave
                                        // leaves 0 from any level. Nothing clamps the result, so
                                        // the bar must already hold the cost of the ball or the
                                        // beam.
                                        const float left =
                                            row == kBigWaveRow ? 0 : ki - kWaveCosts[row];
                                        caster->RunEffectKi(ki, left, kCostRun);
                                        if (row == kBallRow)
                                            caster->ActionSmallKiho();
                                        else if (row == kBeamRow)
                                            caster->ActionKhenhKi(aim);
                                        else
                                            caster->ActionKiho();
                                    })));
}

void TeamWaves::endWaveAfter(double seconds) {
    // Without this a counter-shot would leave two end steps planned, and the earlier one would
    // close the cut-in and arm the next step while the counter was still running.
    battle.stopActionByTag(DauDoi::WaveEndTag);
    eng::Action* end = eng::sequence(eng::delay(seconds), eng::call([this] {
                                         ShowEffectKiho(false, nullptr);
                                         // The next step comes 1.5 s after the end step, so an
                                         // energy ball without a counter hands over about 4.0 s
                                         // after its start.
                                         state.armNextStep(kWavePause);
                                     }));
    end->setTag(DauDoi::WaveEndTag);
    battle.runAction(end);
}

void TeamWaves::ActionsKiho1(NhanVat* caster, NhanVat* target) {
    // Fixed at launch: changes to the caster's statistics before the hit at 1.0 s do not count.
    const int damage = team_rules::damageOrOne(waveDamage(caster, kBallRow, kBallDamageFactor));
    startWave(caster, kBallRow);
    const int gap = team_rules::gapClass(caster->GetHeroLv(), target->GetHeroLv());
    // A target of higher level blocks more often. Level 10 against 15 is class 1, so with the base
    // of 5 the draw runs over 0 to 4 instead of 0 to 5.
    const bool block = blocked(state.blockChanceBase - gap);
    // Must precede the new action, which would otherwise be stopped along with the old ones.
    target->stopAllActions();
    if (!block) {
        writeHit(target, damage, nullptr);
        target->runAction(eng::sequence(eng::delay(kBallHit), eng::call([target, damage] {
                                            target->RunHitText(0);
                                            target->ActionHpEffects(static_cast<float>(damage), 0);
                                            target->ShowHitKihoEffect();
                                            target->TeamKnocDown();
                                            markIfOut(target);
                                        })));
    } else {
        // Whole-number division, so 100 gives 33 and a damage of 1 or 2 gives 0.
        const int third = damage / 3;
        // The counter test runs on the target, so nothing in that action keeps the caster alive;
        // the reference holds it until the test at 1.45 s.
        eng::Ref<NhanVat> ref(caster);
        target->runAction(eng::sequence(
            eng::delay(kBallHit), eng::call([target, third] {
                writeHit(target, third, kRedFont);
                target->ActionHpEffects(static_cast<float>(third), 0);
                defendOrFall(target);
                target->ShowHitKihoEffect();
                target->RunHitText(0);
            }),
            eng::delay(kCounterTest),
            eng::call([this, ref, target, gap] { counterShot(ref.get(), target, gap); })));
    }
    endWaveAfter(kBallEnd);
}

// The target of a blocked energy ball may shoot back, with its own attack twice over.
void TeamWaves::counterShot(NhanVat* caster, NhanVat* target, int gapClass) {
    // A target felled by the blocked hit does not answer, and the end step planned by ActionsKiho1
    // stays in force.
    if (target->GetHeroHp() <= 0) return;
    // Here a successful draw means the shot is fired. With the base of 4, class 0 draws over 0 to
    // 5 and class 3 over 0 to 2, so a target far above the caster answers more often.
    if (!blocked(state.counterChanceBase - gapClass + 1)) {
        target->IdleAction();
        return;
    }
    // Attack counts twice and Ki not at all: attack 60 with a row of 150 percent gives 120 * 1.5 =
    // 180.
    const int damage = team_rules::damageOrOne(
        singleWaveDamage(target, target->GetHeroPow() + target->GetHeroPow(), kBallRow));
    target->RunTitleKiho(kCounterTitleAt);
    target->SetLbHeroSkill(kFightBack);
    placeTitle(target);
    target->KiBootsAction();
    target->runAction(eng::sequence(eng::delay(kCounterFires),
                                    eng::call([target] { target->ActionSmallKiho(); })));
    writeHit(caster, damage, nullptr);
    // The caster's running actions are stopped before its own hit is planned; the other order
    // would cancel that hit. The caster gets no block draw.
    caster->StopActionAll();
    caster->runAction(eng::sequence(eng::delay(kCounterLands), eng::call([caster, damage] {
                                        caster->ActionHpEffects(static_cast<float>(damage), 0);
                                        caster->ShowHitKihoEffect();
                                        caster->TeamKnocDown();
                                        caster->RunHitText(0.1f);
                                        markIfOut(caster);
                                    })));
    // Replaces the end step due at 2.5 s. Counted from the test at 1.45 s, the wave now ends at
    // about 3.95 s, well after the counter lands at 2.65 s.
    endWaveAfter(kCounterEnd);
}

// Takes the list by value, so the caller's team list is not touched. It must hold no null
// pointers, because each entry is read directly.
void TeamWaves::ActionsKiho2(NhanVat* caster, std::vector<NhanVat*> opponents) {
    startWave(caster, kBeamRow);
    // Placed at the start by the caster's facing, ready for the explosion 1.7 s later.
    caster->effects.waveHitSprite->setPosition(
        eng::designPoint(kBeamBlast.x * facing(caster), kBeamBlast.y));
    for (NhanVat* opponent : opponents) {
        // The enemy's turn passes the whole player list, so the fallen are left out here.
        if (opponent->GetHeroHp() <= 0) continue;
        const int damage = team_rules::damageOrOne(
            singleWaveDamage(caster, caster->GetHeroKi() + caster->GetHeroPow(), kBeamRow));
        opponent->stopAllActions();
        // Each opponent draws for itself, and from the plain base: the level gap plays no part in
        // the beam.
        if (blocked(state.blockChanceBase)) {
            const int third = damage / 3;
            writeHit(opponent, third, kRedFont);
            opponent->runAction(eng::sequence(
                eng::delay(kWaveHit), eng::call([opponent, third] {
                    opponent->ActionHpEffects(static_cast<float>(third), 0);
                    opponent->RunHitText(0);
                    defendOrFall(opponent);
                }),
                eng::delay(kBlockedIdle), eng::call([opponent] { idleIfStanding(opponent); })));
        } else {
            opponent->setheroActionState(StateKnockedOut);
            writeHit(opponent, damage, nullptr);
            opponent->runAction(eng::sequence(eng::delay(kWaveHit), eng::call([opponent, damage] {
                                                  opponent->ActionHpEffects(
                                                      static_cast<float>(damage), 0);
                                                  opponent->TeamKnocDown();
                                                  opponent->RunHitText(0);
                                              })));
        }
    }
    const bool soundOn = state.soundOn;
    // The end action runs on the layer, not on the caster, so it needs its own hold on the caster
    // for the explosion.
    eng::Ref<NhanVat> ref(caster);
    // The explosion comes at 1.7 s, just before the hits at 1.8 s, and the end step 2.0 s later at
    // 3.7 s. It carries the same tag as endWaveAfter, whose stop therefore reaches it too.
    eng::Action* end = eng::sequence(eng::delay(kBeamExplosion), eng::call([ref, soundOn] {
                                         if (soundOn)
                                             eng::Audio::shared().playEffect("explosion.mp3");
                                         ref->ShowHitKihoEffect2();
                                     }),
                                     eng::delay(kLongWaveEnd - kBeamExplosion), eng::call([this] {
                                         ShowEffectKiho(false, nullptr);
                                         state.armNextStep(kWavePause);
                                     }));
    end->setTag(DauDoi::WaveEndTag);
    battle.runAction(end);
}

void TeamWaves::ActionsKiho3(NhanVat* caster, NhanVat* target, NhanVat* partner) {
    startWave(caster, kBigWaveRow);
    // One base serves both victims; the Ki bonus and the block draw are made for each of them in
    // bigWaveHit.
    const int base = team_rules::damageOrOne(
        singleWaveDamage(caster, caster->GetHeroKi() + caster->GetHeroPow(), kBigWaveRow));
    // Null and fallen victims are passed over. Even with nobody left to hit, the end step below is
    // planned, so the battle goes on.
    for (NhanVat* victim : {target, partner})
        if (victim && victim->GetHeroHp() > 0) bigWaveHit(caster, victim, base);
    endWaveAfter(kLongWaveEnd);
}

// The caster's Ki statistic above the victim's adds to the damage, by at least 1.
void TeamWaves::bigWaveHit(NhanVat* caster, NhanVat* victim, int baseDamage) {
    // Ki 150.5 against 120 gives 30, and 100 against 120 gives -20, which the next line lifts to
    // 1. On a base of 240 the first case makes 270.
    int bonus = static_cast<int>(std::trunc(caster->GetHeroKi() - victim->GetHeroKi()));
    if (bonus < 1) bonus = 1;
    int damage = baseDamage + bonus;
    if (damage < 0) damage = 1;
    victim->stopAllActions();
    if (blocked(state.blockChanceBase)) {
        writeHit(victim, damage / 3, kRedFont);
        // The label shows the whole-number third while the HP lose the exact one: for a damage of
        // 100 it reads 33 and 33.33 is taken.
        const float third = static_cast<float>(damage) / 3;
        victim->runAction(eng::sequence(eng::delay(kWaveHit), eng::call([victim, third] {
                                            victim->ActionHpEffects(third, 0);
                                            victim->ShowHitKihoEffect();
                                            defendOrFall(victim);
                                            victim->RunHitText(0);
                                        }),
                                        eng::delay(kBlockedIdle),
                                        eng::call([victim] { idleIfStanding(victim); })));
        return;
    }
    writeHit(victim, damage, nullptr);
    // The order matters: the HP drop first and markIfOut comes last, so its test sees the result
    // of this hit.
    victim->runAction(eng::sequence(eng::delay(kWaveHit), eng::call([victim, damage] {
                                        victim->ActionHpEffects(static_cast<float>(damage), 0);
                                        victim->ShowHitKihoEffect();
                                        victim->TeamKnocDown();
                                        victim->RunHitText(0);
                                        markIfOut(victim);
                                    })));
}

// Opening needs a fighter, for its depth and height; closing never reads the pointer, so the end
// steps pass null.
void TeamWaves::ShowEffectKiho(bool show, NhanVat* fighter) {
    TeamHud& hud = battle.hud;
    if (show) {
        // Fifty below the fighter's own depth, so the backdrop and strips are drawn behind it.
        const int depth = fighter->getLocalZOrder() - static_cast<int>(kCutInDepth);
        for (eng::Sprite* node : {hud.specialStrip1, hud.specialStrip2, hud.specialBackdrop}) {
            node->setLocalZOrder(depth);
            node->setPositionY(fighter->getPositionY());
        }
        hud.specialBackdrop->setVisible(true);
        const eng::Vec2 open = eng::designScale(1, 0.8f);
        hud.specialBackdrop->runAction(
            eng::sequence(eng::scaleTo(0.05, open.x, open.y), eng::call([&hud] {
                              for (eng::Node* node : {static_cast<eng::Node*>(hud.effectDimmer),
                                                      static_cast<eng::Node*>(hud.specialStrip1),
                                                      static_cast<eng::Node*>(hud.specialStrip2)})
                                  node->setVisible(true);
                          })));
        return;
    }
    const eng::Vec2 shut = eng::designScale(1, 0);
    // The reverse order of opening: depths return to 0 and the strips and dimmer vanish first,
    // then the backdrop shrinks flat and is hidden.
    hud.specialBackdrop->runAction(eng::sequence(
        eng::call([&hud] {
            for (eng::Sprite* node : {hud.specialStrip1, hud.specialStrip2, hud.specialBackdrop})
                node->setLocalZOrder(0);
            hud.effectDimmer->setVisible(false);
            hud.specialStrip1->setVisible(false);
            hud.specialStrip2->setVisible(false);
        }),
        eng::scaleTo(0.05, shut.x, shut.y), eng::hide()));
}
