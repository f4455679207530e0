// The energy skills: each use is a short scene. The caller freezes the fight; the attacker runs
// its bar down, shows its title and plays its pose while the screen effect darkens the battle;
// the targets in reach block or are hit in three timed steps; then the scene is released. The
// fighter plays the poses, beams and explosions; here is who is hit, when, for how much, and who
// blocks.
#include <cmath>
#include <vector>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

// One skill's times (seconds from the call), Ki, title and reach.
struct SkillRule {
    double attackerStep;
    double titleDelay;
    const char* enemyTitle;
    double hit1, hit2, hit3;
    double close, end;
    float kiSpent;  // the whole bar for the big wave
    float reachHeight;
};
constexpr SkillRule kRules[] = {
    {0.25, 0.3, "Take This!", 0.8, 0.9, 1.9, 1.75, 2.1, 33, 50},
    {0.5, 0.8, "Take That", 1.75, 2.0, 2.35, 2.0, 2.35, 66, 250},
    {0.5, 0.8, "Get That!", 1.5, 1.6, 1.95, 2.25, 2.6, 100, 150},
};
// The energy ball's bar falls a moment after its step.
constexpr float kEnergyBallKiDelay = 0.5f;
// The narrow maps' beam aims this far ahead and this far down, and the explosion at its end
// comes at this time.
constexpr float kBeamAhead = 400;
constexpr float kBeamDrop = 10;
constexpr float kBeamReach = 250;
constexpr double kBeamExplosion = 1.5;
// A target blocks a wave with at least this much Ki.
constexpr float kBlockKi = 30;

// Knock-back: distance along x (design units) and the landing of a flying target.
enum class Landing { Stays, Drops, LandsLow };
struct KnockBack {
    float distance;
    Landing landing;
};
struct KnockBackRule {
    KnockBack grounded, gettingUp, flying;
};
// Energy ball, beam, big wave facing right; the big wave facing left differs for a target that
// is getting up.
constexpr KnockBackRule kKnockBacks[] = {
    {{250, Landing::Stays}, {250, Landing::LandsLow}, {430, Landing::Drops}},
    {{350, Landing::Stays}, {450, Landing::LandsLow}, {450, Landing::Drops}},
    {{350, Landing::Stays}, {350, Landing::LandsLow}, {450, Landing::Drops}},
};
constexpr KnockBack kBigWaveLeftGettingUp{450, Landing::Drops};
constexpr float kFlightDrop = 220;
constexpr float kLowLandingY = -220;
constexpr double kKnockBackTime = 0.3;

// The block against a wave.
constexpr double kBlockHold = 0.5;
constexpr float kShieldBehind = 40;
constexpr float kShieldUp = 10;
constexpr double kShieldFade = 0.05;
constexpr float kSceneBlockKi = 33;
constexpr float kBlockKiCost = 5;
constexpr double kKiRun = 0.2;

DataSkill skillRow(const NhanVat* fighter, int index) {
    const std::vector<DataSkill> rows = fighter->getDataHeroSkill();
    return index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : DataSkill{};
}

bool facesRight(const NhanVat* fighter) {
    return fighter->getHuongHero() >= 1;
}

void hideCharge(NhanVat* fighter) {
    for (eng::Sprite* effect :
         {fighter->effects.auraSprite.get(), fighter->effects.powerSparkSprite.get()}) {
        effect->stopAllActions();
        effect->setVisible(false);
    }
}

void showDamage(NhanVat* fighter, float damage) {
    fighter->effects.hitLabel->setString(eng::format("%d", eng::truncToInt(damage)));
}

}  // namespace

void EnergySkills::ActionSmallKiho(NhanVat* attacker, std::vector<NhanVat*> targets) {
    fire(EnergyBall, attacker, targets);
}

void EnergySkills::ActionsKenhKi(NhanVat* attacker, std::vector<NhanVat*> targets) {
    fire(Beam, attacker, targets);
}

void EnergySkills::ActionsKiho(NhanVat* attacker, std::vector<NhanVat*> targets) {
    fire(BigWave, attacker, targets);
}

void EnergySkills::fire(Skill skill, NhanVat* attacker, const std::vector<NhanVat*>& targets) {
    if (!attacker) return;
    const SkillRule& rule = kRules[skill];
    attacker->runAction(eng::sequence(
        eng::delay(rule.attackerStep),
        eng::call([this, skill, attacker, targets] { attackerStep(skill, attacker, targets); })));
    runSceneSteps(skill, attacker);

    // Every use hits the same: no critical hit, no defence, no spread. The big wave's and the
    // energy ball's damage never heal: below 1 becomes 1.
    const DataSkill row = skillRow(attacker, skill);
    float damage = std::trunc(row.AtkAdd / 100.0f * std::trunc(attacker->GetHeroKi()));
    if (damage < 0 || (skill == BigWave && damage < 1)) damage = 1;

    for (NhanVat* target : targets) {
        // The beam freezes only what it reaches; the other two freeze every target.
        if (skill != Beam) {
            target->StopActionAll();
            target->PauseHero();
        }
        if (target->GetHeroHp() <= 0 || !inReach(skill, attacker, target)) continue;
        if (skill == Beam) {
            target->StopActionAll();
            target->PauseHero();
        }
        faceAttacker(skill, attacker, target);
        const int draw = eng::randomInt(0, target->getDefRate());
        if (blocks(target, draw)) {
            DefKihoAction(attacker, target, static_cast<float>(rule.hit1));
            continue;
        }
        // A defender that cannot block is left alone, frozen until the scene ends.
        if (target->getheroActionState() == StateDefend) continue;
        hitSteps(skill, attacker, target, damage);
    }
}

void EnergySkills::attackerStep(Skill skill, NhanVat* attacker,
                                const std::vector<NhanVat*>& targets) {
    const SkillRule& rule = kRules[skill];
    const float ki = kiOf(attacker);
    if (skill == BigWave)
        attacker->RunEffectKi(ki, 0, 0);
    else
        attacker->RunEffectKi(ki, ki - rule.kiSpent, skill == EnergyBall ? kEnergyBallKiDelay : 0);
    attacker->SetLbHeroSkill(attacker->getIsEnemy()
                                 ? rule.enemyTitle
                                 : eng::format("%s", skillRow(attacker, skill).SkillName.c_str()));
    const auto titleDelay = static_cast<float>(rule.titleDelay);
    if (skill == Beam) {
        attacker->ActionKhenhKi(beamEnd(attacker, targets));
        attacker->RunTitleKiho(titleDelay);
        return;
    }
    attacker->RunTitleKiho(titleDelay);
    if (skill == EnergyBall)
        attacker->ActionSmallKiho();
    else
        attacker->ActionKiho();
}

// On the narrow maps, and wherever no target gives the beam an end, it ends ahead of the
// attacker; on the wide maps it ends on its target (the first target when it has none).
eng::Vec2 EnergySkills::beamEnd(NhanVat* attacker, const std::vector<NhanVat*>& targets) {
    const float drop = eng::designY(kBeamDrop);
    eng::Sprite* explosion = attacker->effects.waveHitSprite;
    bool found = false;
    eng::Vec2 end;
    if (state.wideMode) {
        for (NhanVat* target : targets) {
            if (attacker->getIdEnemy() != 0 && target->GetHeroId() != attacker->getIdEnemy())
                continue;
            end = target->getPosition();
            found = true;
            if (attacker->getIdEnemy() == 0) break;
        }
    }
    if (found) {
        explosion->setPosition(end);
        return end - eng::Vec2(0, drop);
    }
    end = attacker->getPosition() +
          eng::Vec2(eng::designX(kBeamAhead) * static_cast<float>(attacker->getHuongHero()), -drop);
    explosion->setPosition(end);
    return end;
}

void EnergySkills::runSceneSteps(Skill skill, NhanVat* attacker) {
    const SkillRule& rule = kRules[skill];
    std::vector<eng::Action*> steps;
    double at = 0;
    if (skill == Beam && !state.wideMode) {
        steps.push_back(eng::delay(kBeamExplosion));
        steps.push_back(eng::call([attacker] { attacker->ShowHitKihoEffect2(); }));
        at = kBeamExplosion;
    }
    steps.push_back(eng::delay(rule.close - at));
    steps.push_back(eng::call([this, attacker] {
        battle.skills.ShowEffectSkill(false, attacker->getPosition());
        battle.skills.ShowNameSkill(false);
    }));
    steps.push_back(eng::delay(rule.end - rule.close));
    steps.push_back(eng::call([this, skill] {
        battle.ResumeAllAction();
        battle.controls.ShowActionButton(true);
        state.sceneLocked = false;
        state.enemySkillOn = false;
        // The energy ball is the skill lesson's practice: the closing lesson follows.
        if (skill == EnergyBall && state.skillTutorialStep == SkillTutorialUse) {
            state.skillTutorialStep = SkillTutorialClosing;
            battle.tutorial.StartTutorial(BattleTutorial::LessonDone);
            state.sceneLocked = true;
        }
    }));
    battle.runAction(eng::sequence(steps));
}

bool EnergySkills::inReach(Skill skill, const NhanVat* attacker, const NhanVat* target) const {
    const eng::Vec2 a = attacker->getPosition(), t = target->getPosition();
    if (skill == Beam) {
        if (state.wideMode) return true;
        const float reach = eng::designY(kBeamReach);
        const float aim =
            a.x + eng::designX(kBeamAhead) * static_cast<float>(attacker->getHuongHero());
        return std::fabs(t.x - aim) <= reach && std::fabs(t.y - a.y) <= reach;
    }
    const float width = eng::Director::getInstance()->visibleSize().width;
    const bool ahead =
        facesRight(attacker) ? t.x >= a.x && t.x <= a.x + width : t.x >= a.x - width && t.x <= a.x;
    return ahead && std::fabs(t.y - a.y) <= eng::designY(kRules[skill].reachHeight);
}

void EnergySkills::faceAttacker(Skill skill, const NhanVat* attacker, NhanVat* target) {
    const int f = target->getHuongHero();
    int facing = f;
    if (skill == Beam) {
        if (attacker->getHuongHero() > 0 && target->getPositionX() > attacker->getPositionX())
            facing = FaceLeft;
        else if (attacker->getHuongHero() < 0 && target->getPositionX() < attacker->getPositionX())
            facing = FaceRight;
        else
            return;
    } else if (facesRight(attacker)) {
        if (f >= 1) facing = FaceLeft;
    } else if (f < 0) {
        facing = FaceRight;
    }
    battle.FlipXHero(target, facing);
}

// Against the player's skill an enemy blocks on its draw (always in the skill lesson); against
// the AI's skill only a hero already defending blocks.
bool EnergySkills::blocks(NhanVat* target, int draw) const {
    const int s = target->getheroActionState();
    if (kiOf(target) < kBlockKi) return false;
    if (state.enemySkillOn) return s == StateDefend && !target->getIsEnemy();
    return (draw == 1 || state.skillTutorialStep == SkillTutorialUse) && target->getIsEnemy() &&
           s != StateDefend && s != StateStunned;
}

// The steps run on the battle layer, since a frozen target's own actions stand still until the
// hit resumes it; a block the target makes before they land takes them over.
void EnergySkills::hitSteps(Skill skill, NhanVat* attacker, NhanVat* target, float damage) {
    const SkillRule& rule = kRules[skill];
    const int facing = attacker->getHuongHero();
    const bool wasGettingUp = target->getheroActionState() == StateGetUp;
    const bool wide = state.wideMode;
    auto first = eng::call([this, skill, target, damage, wide] {
        if (skill != Beam) {
            target->setheroActionState(StateHurt);
            showDamage(target, damage);
            hideCharge(target);
        }
        target->ResumeHero();
        if (skill != Beam || wide) target->ShowHitKihoEffect();
        if (skill == Beam) target->setheroActionState(StateHurt);
        if (skill != BigWave) state.defendWindow = -1;
    });
    auto second = eng::call([this, skill, target, damage, facing, wasGettingUp] {
        if (skill == Beam) {
            showDamage(target, damage);
            hideCharge(target);
        }
        target->FallDownAction();
        target->RunHitText(0);
        target->ActionHpEffect(damage, true);
        knockBack(skill, facing, target, wasGettingUp);
    });
    const int tag = nextHitTag_++;
    auto third = eng::call([this, target, tag] {
        forgetHit(tag);
        if (target->GetHeroHp() > 0)
            target->setheroActionState(StateKnockedDown);
        else
            target->DieAction();
    });
    eng::Action* steps =
        eng::sequence(eng::delay(rule.hit1), first, eng::delay(rule.hit2 - rule.hit1), second,
                      eng::delay(rule.hit3 - rule.hit2), third);
    steps->setTag(tag);
    pendingHits_.push_back({target, tag});
    battle.runAction(steps);
}

void EnergySkills::forgetHit(int tag) {
    std::erase_if(pendingHits_, [tag](const PendingHit& hit) { return hit.tag == tag; });
}

// A target that blocks in time is no longer hit.
void EnergySkills::cancelHits(const NhanVat* target) {
    for (const PendingHit& hit : pendingHits_)
        if (hit.target == target) battle.stopActionByTag(hit.tag);
    std::erase_if(pendingHits_, [target](const PendingHit& hit) { return hit.target == target; });
}

// The energy ball knocks a flying target of a narrow map back along the ground.
void EnergySkills::knockBack(Skill skill, int attackerFacing, NhanVat* target, bool wasGettingUp) {
    const KnockBackRule& rule = kKnockBacks[skill];
    const bool flying = target->getIsFly() && (skill != EnergyBall || state.wideMode);
    KnockBack kb = rule.grounded;
    if (flying) kb = wasGettingUp ? rule.gettingUp : rule.flying;
    if (flying && wasGettingUp && skill == BigWave && attackerFacing < 1)
        kb = kBigWaveLeftGettingUp;

    float y = target->getPositionY();
    if (kb.landing == Landing::Drops) y -= eng::designY(kFlightDrop);
    if (kb.landing == Landing::LandsLow) {
        y = eng::Director::getInstance()->visibleSize().height * kLowLandingY / 768;
        target->model.heroSkeleton->setOpacity(255);
    }
    target->MoveAfterHit(eng::designX(kb.distance), attackerFacing, 0,
                         static_cast<float>(kKnockBackTime), y);
    if (!flying) return;
    target->setIsFly(false);
    target->effects.shadowSprite->setVisible(true);
}

void EnergySkills::DefKihoAction(NhanVat*, NhanVat* defender, float delay) {
    if (!defender) return;
    cancelHits(defender);
    defender->ResumeHero();
    defender->StopActionAll();
    defender->setheroActionState(StateDefend);
    defender->runAction(
        eng::sequence(eng::delay(delay), eng::call([this, defender] { blockStep(defender); }),
                      eng::delay(kBlockHold),
                      eng::call([defender] { defender->setheroActionState(StateReset); })));
}

void EnergySkills::blockStep(NhanVat* defender) {
    defender->DefAction();
    defender->effects.hitLabel->setString("0");
    if (state.soundOn)
        eng::Audio::shared().playEffect(state.sceneLocked ? "doKiho.mp3" : "DoDon.mp3");

    const float f = static_cast<float>(defender->getHuongHero());
    eng::Sprite* shield = defender->effects.defEffectSprite;
    shield->stopAllActions();
    const eng::Vec2 k = eng::designScale(1.1f * f, 1.1f);
    shield->setScale(k.x, k.y);
    shield->setPosition(defender->getPosition() +
                        eng::Vec2(-eng::designX(kShieldBehind) * f, eng::designY(kShieldUp)));
    shield->setVisible(true);
    shield->runAction(eng::sequence(eng::fadeIn(kShieldFade),
                                    eng::animate(defender->getdefEffectAnimate()),
                                    eng::fadeOut(kShieldFade), eng::hide()));
    if (!defender->getIsEnemy()) battle.controls.hideCoolDown();

    // A block inside a skill scene costs a third of the bar when the bar holds that much.
    const float ki = kiOf(defender);
    float left = ki;
    if (state.sceneLocked && ki >= kSceneBlockKi)
        left = ki - kSceneBlockKi;
    else if (ki >= kBlockKiCost)
        left = ki - kBlockKiCost;
    eng::ProgressBar* bar = defender->hud.kiBar;
    eng::ProgressBar* trail = defender->hud.kiTrailBar;
    bar->stopAllActions();
    bar->runAction(
        eng::sequence(eng::progressFromTo(kKiRun, ki, left), eng::call([bar, trail, left] {
                          bar->setPercentage(left);
                          trail->setPercentage(left);
                      })));

    defender->ShowHitKihoEffect();
    defender->RunHitText(0);
    hideCharge(defender);
}

bool EnergySkills::FindTargetKiho(NhanVat* attacker, std::vector<NhanVat*> targets, float rangeX,
                                  float rangeY) {
    const eng::Vec2 a = attacker->getPosition();
    const int facing = attacker->getHuongHero();
    for (NhanVat* target : targets) {
        if (target->GetHeroHp() <= 0) continue;
        const eng::Vec2 t = target->getPosition();
        const bool ahead = (facing > 0 && t.x >= a.x && t.x <= a.x + rangeX) ||
                           (facing < 0 && t.x >= a.x - rangeX && t.x <= a.x);
        if (!ahead || std::fabs(t.y - a.y) > rangeY) continue;
        attacker->setIdEnemy(target->GetHeroId());
        return true;
    }
    return false;
}
