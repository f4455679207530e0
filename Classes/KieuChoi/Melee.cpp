// Melee combat: which enemy an attack press reaches, the basic chain with its finisher, the
// blocks of the controlled hero and of every other fighter, the push-back and the dash back, and
// the damage of a blow with the victim's stagger, knock-down or death.
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/QuangCao.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

// Loaded into state.comboTime by every press that finds a target, so a chain that keeps connecting
// keeps getting the full window back.
constexpr float kComboWindow = 1.5f;
constexpr float kLaneHalf = 30;
constexpr float kTutorialAttackArmed = 4.5f;

// A fighter's own gains from a landed blow: combo gauge and Ki, each in 0.2 s.
constexpr float kGaugeGain = 5;
constexpr float kKiGain = 2;
constexpr double kBarRise = 0.2;
constexpr float kFull = 100;

// A block holds with more Ki than this; a dash back costs the wave block's or the melee's.
constexpr float kBlockKi = 5;
constexpr float kDashBackKi = 33;
constexpr double kBlockEnd = 0.3;

// Hurt time of a light hit by the victim's AI level (Boss .. Normal), any other level, or a
// blow that allows no block.
constexpr float kHurtByAi[] = {0.35f, 0.38f, 0.40f, 0.45f};
constexpr float kHurtOther = 0.5f;
constexpr float kHurtUnblockable = 0.3f;

// Knock-back of a heavy or killing blow, in design units, and how far a flier drops.
constexpr float kFlyingKnock = 320;
constexpr float kFlyingKill = 400;
constexpr float kWideKnock = 250;
constexpr float kNarrowKnock = 230;
constexpr float kFlyingDrop = 220;
constexpr double kKnockTime = 0.3;
// Counted from the blow itself, not from the end of the slide: a victim slides for 0.3 s and
// changes state 0.7 s after that.
constexpr double kDownDelay = 1;

// The dash back: the shield's place, the spring back and its timing.
constexpr float kShieldBehind = 40;
constexpr float kShieldRise = 10;
constexpr float kShieldScale = 1.1f;
constexpr double kShieldFade = 0.05;
constexpr double kDashStart = 0.26;
constexpr double kDashMove = 0.3;
// Counted from the start of the dash, which runs inside it: the fighter is released 0.26 + 0.7 =
// 0.96 s after DashBack begins.
constexpr double kDashRecover = 0.7;
constexpr float kDashDistance = 300;

// The narrow field's side limits, in design units from the centre.
constexpr float kFieldHalf = 600;

constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";

void playSound(const BattleState& state, const char* name) {
    if (state.soundOn) eng::Audio::shared().playEffect(name);
}

// The steps whose blows land with the first sound of each side.
bool firstSoundStep(int comboState) {
    return comboState == ComboStep1 || comboState == ComboStep3 || comboState == ComboStep5 ||
           comboState == ComboStep6;
}

// A bar runs up by gain over 0.2 s (never past full), then the bars named settle there.
void raiseBar(eng::ProgressBar* bar, float gain, std::vector<eng::ProgressBar*> settle) {
    // The gain is capped at a full bar: from 98 with a gain of 5 the bar runs to 100, not 103.
    const float from = bar->getPercentage();
    const float to = std::min(from + gain, kFull);
    // An earlier rise is dropped together with its closing call, so two blows in quick succession
    // don't leave two actions pulling at one bar. A trail bar in the settle list waits for the end
    // of the rise and then jumps to it.
    bar->stopAllActions();
    bar->runAction(eng::sequence(eng::progressFromTo(kBarRise, from, to), eng::call([settle, to] {
                                     for (eng::ProgressBar* b : settle) b->setPercentage(to);
                                 })));
}

}  // namespace

// The critical value is a percentage added on top of the attack, and fractions are cut off: attack
// 33 with critical 10 gives 36.3, so 36. A negative result becomes 1, while 0 stays 0. The
// scripted combos use it too, with no critical.
float BattleMelee::blowDamage(float attack, float critical, bool isCritical) {
    const float raw = isCritical ? attack + attack * critical / 100 : attack;
    const float damage = std::trunc(raw);
    return damage < 0 ? 1 : damage;
}

// More than a test: a target that passes is also turned to face the attacker, and the push-back
// relies on that. With range 100 an attacker at x 500 facing right reaches x 500 to 600, facing
// left 400 to 500, limits included.
bool BattleMelee::HeroInRangeAction(NhanVat* a, NhanVat* t) {
    const float range = a->getRangeAtk();
    const eng::Vec2 ap = a->getPosition(), tp = t->getPosition();
    if (battle.Distance(ap, tp) > range) return false;
    const bool ahead = a->getHuongHero() == FaceRight ? ap.x <= tp.x && tp.x <= ap.x + range
                                                      : ap.x - range <= tp.x && tp.x <= ap.x;
    const float lane = eng::designY(kLaneHalf);
    if (!ahead || tp.y < ap.y - lane || tp.y > ap.y + lane) return false;
    // Compares by the order of the state values, so a state placed above StateHurt puts its
    // fighter out of reach of blows, however close it stands.
    if (t->getheroActionState() > StateHurt) return false;
    battle.FlipXHero(t, a->getHuongHero() == FaceRight ? FaceLeft : FaceRight);
    return true;
}

// Scans for the target of a press, then lets AttackHeroAction strike. The list order matters: the
// current opponent is taken at whatever distance within range and leaves the bound as it was, so a
// later fighter nearer than the bound still replaces it.
void BattleMelee::GetHeroContact(std::vector<NhanVat*> enemies) {
    NhanVat* p = state.controlledHero();
    if (!p) return;
    float bound = p->getRangeAtk();
    NhanVat* target = nullptr;
    for (NhanVat* e : enemies) {
        if (!HeroInRangeAction(p, e)) continue;
        if (e->GetHeroId() == p->getIdEnemy()) {
            target = e;
            continue;
        }
        const float d = battle.Distance(p->getPosition(), e->getPosition());
        if (d >= bound) continue;
        target = e;
        e->setIdEnemy(p->GetHeroId());
        bound = d;
    }
    // A press that reaches nobody still swings, but returns before AttackHeroAction, so the chain
    // doesn't move to its next step here.
    if (!target) {
        if (p->getheroActionState() == StateAttack1 || p->getheroActionState() == StateReset)
            p->setcomboType(ComboTypeNone);
        p->ActionCombo();
        playSound(state, "PunchMiss.mp3");
        return;
    }
    state.comboTime = kComboWindow;
    p->setIdEnemy(target->GetHeroId());
    const int step = p->getcomboState();
    if (step >= ComboStep1 && step <= ComboStep6) {
        if (step == ComboStep1) battle.controls.ShowActionBar(false);
        const int maxCombo = p->getMaxCombo();
        // Before ComboStep6 the marks equal the step, so the third step shows 3. At ComboStep6
        // they follow MaxCombo when it is 3 to 6, and otherwise 2 are shown.
        const int marks = step < ComboStep6                ? step - ComboStep1 + 1
                          : maxCombo >= 3 && maxCombo <= 6 ? maxCombo
                                                           : 2;
        battle.controls.showChainMarks(marks);
        ++state.comboCount;
        battle.switching.CountComboEffect();
    }
    if (step >= ComboStep2 && target->GetHeroHp() > 0)
        battle.skills.ShowComboBt(true, battle.controls.buttonOpacity);
    QuangCao::TapTic();
    // Comes after the marks and the combo button because it moves the combo state on. The chosen
    // target only decided that the press connects; the blow is tested against all of state.enemies
    // and can hit several.
    AttackHeroAction(p, state.enemies, true);
    // Armed only from 0, so further hits during the lesson don't restart the timer.
    if (state.tutorialStep == TutorialAttackLesson && state.tutorialTimer == 0)
        state.tutorialTimer = kTutorialAttackArmed;
}

void BattleMelee::AttackHeroAction(NhanVat* a, std::vector<NhanVat*> targets, bool mayBlock) {
    const int step = a->getcomboState();
    if (step < ComboStep1 || step > ComboStep6) {
        a->setheroActionState(StateReset);
        a->setcomboState(ComboStateNone);
        return;
    }
    // The chain's last blow, at MaxCombo, is the heavy finisher.
    const bool finisher =
        step == ComboStep6 || (step >= ComboStep3 && a->getMaxCombo() == step - ComboStep1 + 1);
    // With MaxCombo 4, steps 1 to 3 are light and step 4 is the finisher. A MaxCombo below 3
    // matches no step from the third on, so that chain runs up to ComboStep6.
    if (!finisher) {
        a->ActionCombo();
        DefHeroAction(HitLight, a, targets, mayBlock);
        // The step moves on only after the victims are handled, since the block and the hit sound
        // read the attacker's current step. The same number is then stored as action state, so
        // both enums must keep matching values.
        a->setcomboState(step + 1);
        a->setheroActionState(step + 1);
        return;
    }
    // Set whatever step the chain ends on: the blocks recognise a finisher by ComboStep6 when they
    // decide on a dash back.
    a->setcomboState(ComboStep6);
    a->setheroActionState(ComboStep6);
    a->ActionCombo();
    a->setcomboType(ComboTypeNone);
    DefHeroAction(HitHeavy, a, targets, mayBlock);
    a->setcomboState(ComboFinished);
    a->setheroActionState(ComboFinished);
}

// The controlled hero blocks by being in StateDefend with enough Ki; everyone else blocks by a
// dice roll. A fighter without HP is passed over.
void BattleMelee::DefHeroAction(int kind, NhanVat* a, std::vector<NhanVat*> targets,
                                bool mayBlock) {
    for (NhanVat* t : targets) {
        if (!HeroInRangeAction(a, t) || t->GetHeroHp() <= 0) continue;
        if (isControlledHero(t)) {
            if (t->getheroActionState() == StateDefend && kiOf(t) > kBlockKi) {
                heroBlocks(a, t);
                continue;
            }
            if (t->getheroActionState() == StateDefend) battle.controls.showMorePower(t);
            // Passing false here gives the controlled hero the fixed 0.3 s hurt time instead of
            // one from the AI table.
            HeroGetHit(kind, a, t, false);
            continue;
        }
        // A higher DefRate blocks less often: 4 draws from 0 to 4, one chance in five, and 0 can't
        // draw the 1 at all.
        const bool blocks = eng::randomInt(0, t->getDefRate()) == 1;
        if (blocks && mayBlock)
            otherBlocks(a, t);
        else
            HeroGetHit(kind, a, t, mayBlock);
    }
}

void BattleMelee::startBlock(NhanVat* t) {
    t->StopActionAll();
    t->setcomboState(ComboStateNone);
    t->setEndComboTime(0);
    t->setcomboType(ComboTypeNone);
    t->setheroActionState(StateDefend);
    t->effects.hitLabel->setBMFontFilePath(kRedFont);
    t->effects.hitLabel->setString("0");
    t->RunHitText(0.1f);
}

void BattleMelee::pushBack(NhanVat* a, NhanVat* t) {
    const float d = MoveAfterDef(a, t);
    t->FightEffectAction();
    t->DefAction(false);
    // The target was just turned towards the attacker, so a negative distance along its own facing
    // carries it away from the blow.
    t->MoveHeroAll(-d, 0, t->getHuongHero());
}

void BattleMelee::heroBlocks(NhanVat* a, NhanVat* t) {
    startBlock(t);
    // A finisher on the wide field springs the hero back one time in three. Ki isn't tested here
    // because DefHeroAction lets only a hero with more than 5 through.
    if (eng::randomInt(0, 2) == 1 && a->getcomboState() == ComboStep6 && state.wideMode) {
        DashBack(t);
        return;
    }
    pushBack(a, t);
    battle.controls.hideCoolDown();
}

void BattleMelee::otherBlocks(NhanVat* a, NhanVat* t) {
    startBlock(t);
    // With DefRate 4 the draw is from 0 to 6, so one blocked finisher in seven leads to a dash
    // back. Ki is tested here, as an ordinary block by these fighters needs none.
    if (eng::randomInt(0, t->getDefRate() + 2) == 1 && a->getcomboState() == ComboStep6 &&
        state.wideMode && kiOf(t) > kBlockKi) {
        DashBack(t);
        return;
    }
    pushBack(a, t);
    t->runAction(eng::sequence(eng::delay(kBlockEnd),
                               eng::call([t] { t->setheroActionState(StateReset); })));
}

// Works out how far a blow shifts its target; 0 means it holds its ground. At a scale of 1 with
// range 120 and speed 5, a target 90 away moves 20 on the wide field and 10 on the narrow one,
// while one closer than 40 moves 40. On the narrow field that last case also needs 40 free on both
// sides, unless the target is led back inside.
float BattleMelee::MoveAfterDef(NhanVat* a, NhanVat* t) {
    const float range = a->getRangeAtk();
    const float dist = battle.Distance(a->getPosition(), t->getPosition());
    const float x = t->getPositionX();
    const int f = t->getHuongHero();
    const float cx = eng::designPoint(0, 0).x;
    const float left = cx - eng::designX(kFieldHalf), right = cx + eng::designX(kFieldHalf);
    // At a side limit a push leads back inside only when the target faces that limit.
    const bool backInside = (x <= left && f < 0) || (x >= right && f > 0);
    float d = 0;
    if (dist >= range / 3) {
        const float step = eng::designX(t->getSpeed());
        if (state.wideMode)
            d = 4 * step;
        else if ((left < x && x < right) || backInside)
            d = 2 * step;
    } else if (state.wideMode || (x - range / 3 > left && x + range / 3 < right) || backInside) {
        d = range / 3;
    }
    return std::trunc(d);
}

// The fighter stays in StateStunned for the whole move, with its chain and AI plan cleared, until
// the last call below resets it.
void BattleMelee::DashBack(NhanVat* f) {
    f->StopActionAll();
    f->setAIControl(ThinkNone);
    f->setEndComboTime(0);
    f->setcomboState(ComboStateNone);
    f->setcomboType(ComboTypeNone);
    f->setTimeFinish(0);
    f->setheroActionState(StateStunned);
    f->FightEffectAction();

    const float facing = static_cast<float>(f->getHuongHero());
    if (eng::Sprite* shield = f->effects.defEffectSprite) {
        shield->stopAllActions();
        shield->setVisible(true);
        const eng::Vec2 k = eng::designScale(kShieldScale * facing, kShieldScale);
        shield->setScale(k.x, k.y);
        shield->setPosition(f->getPositionX() - eng::designX(kShieldBehind) * facing,
                            f->getPositionY() + eng::designY(kShieldRise));
        shield->runAction(eng::sequence(eng::fadeIn(kShieldFade),
                                        eng::animate(f->getdefEffectAnimate()),
                                        eng::fadeOut(kShieldFade), eng::hide()));
    }

    const float ki = kiOf(f);
    // Charges the larger price when the Ki covers it, else the smaller: 50 leaves 17, 20 leaves
    // 15.
    const float after = ki >= kDashBackKi ? ki - kDashBackKi : ki >= kBlockKi ? ki - kBlockKi : ki;
    eng::ProgressBar* kiBar = f->hud.kiBar;
    eng::ProgressBar* kiTrail = f->hud.kiTrailBar;
    kiBar->stopAllActions();
    kiBar->runAction(
        eng::sequence(eng::progressFromTo(kBarRise, ki, after), eng::call([kiBar, kiTrail, after] {
                          kiBar->setPercentage(after);
                          kiTrail->setPercentage(after);
                      })));
    if (!f->getIsEnemy()) {
        battle.controls.ShowActionButton(false);
        battle.controls.hideCoolDown();
    }
    BattleControls* controls = &battle.controls;
    f->runAction(eng::sequence(eng::delay(kDashStart), eng::call([f, facing] {
                                   f->model.heroSkeleton->stopAllActions();
                                   f->model.play("DashBack", true);
                                   f->MoveEffectHero(kDashMove,
                                                     -eng::designX(kDashDistance) * facing, 0);
                               }),
                               eng::delay(kDashRecover), eng::call([f, controls] {
                                   f->setheroActionState(StateReset);
                                   if (!f->getIsEnemy()) controls->ShowActionButton(true);
                               })));
}

// Called once for each victim actually hit, so a blocked blow earns nothing.
void BattleMelee::rewardAttacker(NhanVat* a) {
    if (state.tutorialOn) return;
    if (comboGaugeOf(a) < kFull) raiseBar(a->hud.comboBar, kGaugeGain, {a->hud.comboBar});
    if (kiOf(a) < kFull) raiseBar(a->hud.kiBar, kKiGain, {a->hud.kiBar, a->hud.kiTrailBar});
}

void BattleMelee::HeroGetHit(int kind, NhanVat* a, NhanVat* v, bool mayBlock) {
    v->StopActionAll();
    v->FightEffectAction();
    rewardAttacker(a);

    // The chance comes from the attacker's own DefRate: 4 draws from 0 to 9, one critical in ten.
    const bool critical = eng::randomInt(0, a->getDefRate() + 5) == 1;
    const float damage = blowDamage(a->GetHeroPow(), a->GetHeroCrit(), critical);
    eng::Label* hitLabel = v->effects.hitLabel;
    if (critical) {
        hitLabel->setBMFontFilePath(kComboFont);
        if (state.soundOn)
            playSound(state, eng::randomInt(0, 1) == 1 ? "CritDap.mp3" : "CritPunch.mp3");
    } else {
        hitLabel->setBMFontFilePath(kRedFont);
        const bool first = firstSoundStep(a->getcomboState());
        if (a->getIsEnemy())
            playSound(state, first ? "Punch03.mp3" : "Punch04.mp3");
        else
            playSound(state, first ? "Punch01.mp3" : "Punch02.mp3");
    }
    hitLabel->setString(eng::format("%d", eng::truncToInt(damage)));
    // Must stay ahead of the HP test below, which picks the victim's reaction. In the tutorial the
    // number is still shown, but this step is skipped.
    if (!state.tutorialOn) v->ActionHpEffect(damage, false);

    // Death is tested before the kind of blow, so a light blow that takes the last HP also fells
    // its victim.
    if (v->GetHeroHp() <= 0)
        killingHit(a, v);
    else if (kind == HitLight)
        lightHit(a, v, mayBlock);
    else
        heavyHit(a, v);
    v->RunHitText(0.1f);
}

void BattleMelee::heroTakesHit(NhanVat* v) {
    battle.skills.ShowComboBt(false, 0);
    battle.controls.ShowPadMove(false);
    v->setIsRun(false);
    v->setIsWalk(true);
}

void BattleMelee::lightHit(NhanVat* a, NhanVat* v, bool mayBlock) {
    float hurt = kHurtUnblockable;
    if (mayBlock) {
        const int level = v->getAIMode();
        // The level is used directly as the table index, so the modes from AIModeBoss to
        // AIModeNormal must stay numbered 0 to 3; level 1 gives 0.38 s.
        hurt = level >= AIModeBoss && level <= AIModeNormal ? kHurtByAi[level] : kHurtOther;
    }
    if (isControlledHero(v)) heroTakesHit(v);
    const float d = MoveAfterDef(a, v);
    if (v->getIdEnemy() != a->GetHeroId()) v->setIdEnemy(a->GetHeroId());
    v->MoveHeroAll(-d, 0, v->getHuongHero());
    v->setcomboState(ComboStateNone);
    v->setheroActionState(StateHurt);
    v->HurtAction(hurt);
}

void BattleMelee::knockBack(NhanVat* a, NhanVat* v, float flyingDistance) {
    float distance = kNarrowKnock;
    float y = v->getPositionY();
    // Read once up front, because the flag is cleared further down. Only a flier uses the caller's
    // distance; on the ground heavy and killing blows throw equally far, 250 on the wide field and
    // 230 on the narrow one.
    const bool flying = state.wideMode && v->getIsFly();
    if (flying) {
        distance = flyingDistance;
        y -= eng::designY(kFlyingDrop);
    } else if (state.wideMode) {
        distance = kWideKnock;
    }
    // Uses the attacker's facing, so the victim flies on in the direction of the blow.
    v->MoveAfterHit(eng::designX(distance), a->getHuongHero(), 0, kKnockTime, y);
    if (!flying) return;
    v->setIsFly(false);
    v->effects.shadowSprite->setVisible(true);
}

void BattleMelee::heavyHit(NhanVat* a, NhanVat* v) {
    if (isControlledHero(a)) battle.skills.ShowComboBt(false, 0);
    if (isControlledHero(v)) heroTakesHit(v);
    v->setcomboState(ComboStateNone);
    v->setheroActionState(StateStunned);
    v->FallDownAction();
    knockBack(a, v, kFlyingKnock);
    v->runAction(eng::sequence(eng::delay(kDownDelay),
                               eng::call([v] { v->setheroActionState(StateKnockedDown); })));
}

void BattleMelee::killingHit(NhanVat* a, NhanVat* v) {
    if (isControlledHero(a)) {
        battle.skills.ShowComboBt(false, 0);
        battle.controls.ShowActionBar(false);
    }
    if (isControlledHero(v)) heroTakesHit(v);
    // The AI plan, its timer and the attack slot are cleared at once, while DieAction waits for
    // the fall to play out.
    v->setAIControl(ThinkNone);
    v->setTimeFinish(0);
    v->setcomboState(ComboStateNone);
    v->setheroActionState(StateStunned);
    v->setIndexAttack(AttackSlotNone);
    // With no current opponent left, the attacker's next press chooses by distance alone.
    a->setIdEnemy(0);
    v->FallDownAction();
    knockBack(a, v, kFlyingKill);
    v->runAction(eng::sequence(eng::delay(kDownDelay), eng::call([v] { v->DieAction(); })));
}
