// The fighter's short actions: idle, walk, run, block, get up, hurt, charge Ki, fall, fly, die.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

// WalkAction draws an index from 1 to 3 and subtracts 1, so a gait added here is picked only if
// the upper bound of that draw grows with the table. The run table below is tied to its draw of 1
// to 2 in the same way.
const char* const kWalkAnimations[] = {"Walk_Font_1", "Walk_Font_2", "Walk_Font_3"};
const char* const kRunAnimations[] = {"Run_1", "Run_2"};

// Ki a block costs: an energy attack needs a third of the bar, anything else a twentieth.
constexpr float kKiBlockCost = 33;
// Both costs are percentage points of the Ki bar.
constexpr float kBlockCost = 5;

// Team battle: the block pose holds this long before the fighter stands again.
constexpr double kTeamBlockHold = 0.35;

// The blink-and-fade death also uses this as the delay before the shadow and glow fade, which
// keeps them in step with the body.
constexpr double kDeathBlink = 1.5;
constexpr int kDeathBlinks = 10;

// Design units. Take-off adds this height and landing subtracts it, so one flight returns to the
// height it began at. Attack.cpp holds its own constant of 220 for dashes and falls that change
// height; the two must stay equal or a fighter lands off the ground line.
constexpr float kFlyHeight = 220;

}  // namespace

// Stops actions on the skeleton only, so a sequence run on the fighter itself survives this call;
// GetUpAction depends on that. It leaves heroActionState alone, so callers that need a new state
// set it themselves.
void NhanVat::IdleAction() {
    model.heroSkeleton->stopAllActions();
    state_.IsRun = false;
    state_.IsWalk = false;
    playAnimation(idleAnimationName(), true);
    hideChargeEffects();
}

// Airborne fighters dash; on the ground one of the gaits is drawn (no draw while flying).
void NhanVat::WalkAction() {
    model.heroSkeleton->stopAllActions();
    state_.IsWalk = true;
    state_.IsRun = false;
    playAnimation(state_.IsFly ? "DashFront" : kWalkAnimations[eng::randomInt(1, 3) - 1], true);
    hideChargeEffects();
}

void NhanVat::RunAction() {
    model.heroSkeleton->stopAllActions();
    state_.IsWalk = false;
    state_.IsRun = true;
    playAnimation(state_.IsFly ? "DashFront" : kRunAnimations[eng::randomInt(1, 2) - 1], true);
    hideChargeEffects();
}

// Only takes the pose: no sound, effect or Ki cost, unlike the overload below.
void NhanVat::DefAction() {
    model.heroSkeleton->stopAllActions();
    playAnimation("Defend", false);
}

// A block with its sound and spark, paid for in Ki outside the team battle; kiho picks the sound
// and the higher cost.
void NhanVat::DefAction(bool kiho) {
    model.heroSkeleton->stopAllActions();
    playSound(kiho ? "doKiho.mp3" : "DoDon.mp3");
    // The spark sprite may be absent; the block then goes on without it.
    if (effects.defEffectSprite) {
        effects.defEffectSprite->stopAllActions();
        effects.defEffectSprite->setVisible(true);
        const float s = state_.wideMode ? 1.1f : 1.0f;
        const eng::Vec2 k = eng::designScale(s, s);
        // Multiplying by the facing mirrors the spark for a fighter turned the other way.
        effects.defEffectSprite->setScale(k.x * state_.HuongHero, k.y);
        effects.defEffectSprite->setPosition(offsetFromHero(-40 * state_.HuongHero, 10));
        effects.defEffectSprite->runAction(eng::sequence(eng::fadeIn(0.05),
                                                         eng::animate(effects.defEffectAnimate),
                                                         eng::fadeOut(0.05), eng::hide()));
    }
    playAnimation("Defend", false);
    if (traits().team()) {
        model.heroSkeleton->runAction(eng::sequence(eng::delay(kTeamBlockHold), eng::call([this] {
                                                        playAnimation(idleAnimationName(), false);
                                                    })));
        // Leaves before the Ki bar is touched, so a team battle block costs nothing here.
        return;
    }
    float ki = hud.kiBar->getPercentage();
    // An energy block at 50 leaves 17. At 20 the bar can't cover 33, so it falls to the small cost
    // and leaves 15. Below 5 nothing is taken, so the bar never goes negative.
    if (ki >= kKiBlockCost && kiho)
        ki -= kKiBlockCost;
    else if (ki >= kBlockCost)
        ki -= kBlockCost;
    // The references keep both bars alive until the callback has run, as it uses them without
    // going through the fighter.
    eng::Ref<eng::ProgressBar> front(hud.kiBar);
    eng::Ref<eng::ProgressBar> trail(hud.kiTrailBar);
    hud.kiBar->stopAllActions();
    hud.kiBar->runAction(eng::sequence(eng::progressTo(0.2, ki), eng::call([front, trail, ki] {
                                           front->setPercentage(ki);
                                           // The trailing bar doesn't slide here; it jumps to the
                                           // new value once the front bar arrives.
                                           trail->setPercentage(ki);
                                       })));
}

// Lies for 1 s, rises for 0.5 s, then idles. The state becomes StateIdle only at the end, 1.5 s
// after the call.
void NhanVat::GetUpAction() {
    model.heroSkeleton->stopAllActions();
    runAction(eng::sequence(eng::delay(1), eng::call([this] {
                                playAnimation("GetUp", false);
                                if (state_.IsKiPower)
                                    effects.kiGlowSprite->runAction(
                                        eng::moveTo(0.5, offsetFromHero(0, 20)));
                                // The position is read when the rise begins, not when the action
                                // is queued, so the shadow goes to where the fighter lies by then.
                                effects.shadowSprite->runAction(eng::moveTo(
                                    0.5, getPosition() - eng::Vec2(0, shadowDropByWide())));
                            }),
                            eng::delay(0.5), eng::call([this] {
                                IdleAction();
                                // FallDownAction and the fall attack hide the glow, so it is
                                // brought back here, but only while IsKiPower holds.
                                effects.kiGlowSprite->setVisible(state_.IsKiPower);
                                state_.heroActionState = StateIdle;
                            })));
}

// The fighter stays hurt for t seconds, then goes to StateReset.
void NhanVat::HurtAction(float t) {
    StopActionAll();
    playAnimation("Hurt", false);
    // The team battle restores the state itself.
    if (traits().team()) return;
    runAction(
        eng::sequence(eng::delay(t), eng::call([this] { state_.heroActionState = StateReset; })));
}

// Outside the team battle nothing here ends the charge: the pose loops and StateKiBoots holds
// until other code changes it. In the team battle the fighter idles after 1 s and the state is
// left as it was.
void NhanVat::KiBootsAction() {
    playSound("powerup.mp3");
    playVoice("%s_LuyenLuc.mp3");
    StopActionAll();
    showChargeEffects();
    playAnimation("PowerUp_1", true);
    if (traits().team()) {
        model.heroSkeleton->runAction(
            eng::sequence(eng::delay(1), eng::call([this] { IdleAction(); })));
        return;
    }
    state_.heroActionState = StateKiBoots;
}

// Sets no state and does not get the fighter up again; both are left to the caller.
void NhanVat::FallDownAction() {
    model.heroSkeleton->stopAllActions();
    effects.runDustSprite->stopAllActions();
    effects.walkDustSprite->stopAllActions();
    playVoice("%s_Die.mp3");
    effects.runDustSprite->setVisible(false);
    effects.walkDustSprite->setVisible(false);
    playAnimation("GiveUp_1", false);
    effects.kiGlowSprite->setVisible(false);
    runAction(eng::sequence(eng::delay(0.2), eng::call([this] { playSound("nga.mp3"); })));
}

// Take-off and landing: a flash-step of 0.1 s on the model. The per-frame step leaves the
// model's fades alone while the state is StateGetUp.
void NhanVat::Fly(bool up) {
    StopActionAll();
    state_.heroActionState = StateGetUp;
    model.heroSkeleton->runAction(
        eng::sequence(eng::spawn(eng::fadeOut(0.05), eng::call([this] { flashIn(0.05); })),
                      eng::spawn(eng::fadeIn(0.05), eng::call([this, up] {
                                     // Runs once the model has faded out, so the jump in height is
                                     // not seen as a slide.
                                     state_.IsFly = up;
                                     MoveHeroAll(0, eng::designY(up ? kFlyHeight : -kFlyHeight),
                                                 state_.HuongHero);
                                     effects.shadowSprite->setVisible(!up);
                                     playAnimation(up ? "Teleport_1" : "Teleport_2", false);
                                     flashOut(0.15);
                                 })),
                      eng::call([this] {
                          IdleAction();
                          // Must share the callback with IdleAction, which stops the skeleton's
                          // actions and with them this very sequence; a separate later step could
                          // be lost.
                          state_.heroActionState = StateReset;
                      })));
}

// The ending depends on the mode's death style and on the side. Where the fighter blinks first,
// StateDead or StateKnockedOut is set only after the blink, so code waiting on the state sees the
// death at least 1.5 s late.
void NhanVat::DieAction() {
    StopActionAll();
    // Captured by copy in the callbacks below, since this local is gone by the time they run.
    auto vanish = [this] {
        effects.auraSprite->setVisible(false);
        effects.kiGlowSprite->setVisible(false);
        effects.shadowSprite->setVisible(false);
        setVisible(false);
    };
    if (traits().death == DeathStyle::BossFight) {
        // Boss fights: a beaten boss stays on screen; a hero blinks away.
        if (state_.IsEnemy) {
            state_.heroActionState = StateDead;
        } else {
            runAction(
                eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::call([this, vanish] {
                                  state_.heroActionState = StateDead;
                                  vanish();
                              })));
        }
    } else {
        state_.IndexAttack = AttackSlotNone;
        if (traits().death == DeathStyle::BlinkAndFade) {
            runAction(eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::fadeOut(0.2),
                                    eng::call([this, vanish] {
                                        state_.heroActionState = StateDead;
                                        // A hero is left faded out but not hidden, and its aura is
                                        // not touched here.
                                        if (state_.IsEnemy) vanish();
                                    })));
            effects.shadowSprite->runAction(
                eng::sequence(eng::delay(kDeathBlink), eng::fadeOut(0.2)));
            effects.kiGlowSprite->runAction(
                eng::sequence(eng::delay(kDeathBlink), eng::fadeOut(0.2)));
        } else {
            // Story and free modes: a beaten hero stays down, knocked out, for the battle to end.
            runAction(
                eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::call([this, vanish] {
                                  if (state_.IsEnemy) {
                                      state_.heroActionState = StateDead;
                                      vanish();
                                  } else {
                                      state_.heroActionState = StateKnockedOut;
                                  }
                              })));
        }
        // Floating bars are faded only for the styles in this branch; a boss fight leaves them as
        // they are.
        if (state_.IsMoveBar)
            for (eng::Node* bar : floatingBars()) bar->runAction(eng::fadeOut(0.1));
    }
    if (effects.waveHitSprite->isVisible()) effects.waveHitSprite->setVisible(false);
}
