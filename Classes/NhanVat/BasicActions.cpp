// The fighter's short actions: idle, walk, run, block, get up, hurt, charge Ki, fall, fly, die.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Random.h"

namespace {

const char* const kWalkAnimations[] = {"Walk_Font_1", "Walk_Font_2", "Walk_Font_3"};
const char* const kRunAnimations[] = {"Run_1", "Run_2"};

// Ki a block costs: an energy attack needs a third of the bar, anything else a twentieth.
constexpr float kKiBlockCost = 33;
constexpr float kBlockCost = 5;

// Team battle: the block pose holds this long before the fighter stands again.
constexpr double kTeamBlockHold = 0.35;

constexpr double kDeathBlink = 1.5;
constexpr int kDeathBlinks = 10;

constexpr float kFlyHeight = 220;

}  // namespace

void NhanVat::IdleAction() {
    heroSkeleton->stopAllActions();
    IsRun = false;
    IsWalk = false;
    playAnimation(idleAnimationName(), true);
    hideChargeEffects();
}

// Airborne fighters dash; on the ground one of the gaits is drawn (no draw while flying).
void NhanVat::WalkAction() {
    heroSkeleton->stopAllActions();
    IsWalk = true;
    IsRun = false;
    playAnimation(IsFly ? "DashFront" : kWalkAnimations[eng::randomInt(1, 3) - 1], true);
    hideChargeEffects();
}

void NhanVat::RunAction() {
    heroSkeleton->stopAllActions();
    IsWalk = false;
    IsRun = true;
    playAnimation(IsFly ? "DashFront" : kRunAnimations[eng::randomInt(1, 2) - 1], true);
    hideChargeEffects();
}

void NhanVat::DefAction() {
    heroSkeleton->stopAllActions();
    playAnimation("Defend", false);
}

void NhanVat::DefAction(bool kiho) {
    heroSkeleton->stopAllActions();
    playSound(kiho ? "doKiho.mp3" : "DoDon.mp3");
    if (defEffectSprite) {
        defEffectSprite->stopAllActions();
        defEffectSprite->setVisible(true);
        const float s = wideMode ? 1.1f : 1.0f;
        const eng::Vec2 k = eng::designScale(s, s);
        defEffectSprite->setScale(k.x * HuongHero, k.y);
        defEffectSprite->setPosition(offsetFromHero(-40 * HuongHero, 10));
        defEffectSprite->runAction(eng::sequence(eng::fadeIn(0.05), eng::animate(defEffectAnimate),
                                                 eng::fadeOut(0.05), eng::hide()));
    }
    playAnimation("Defend", false);
    if (traits().team()) {
        heroSkeleton->runAction(eng::sequence(eng::delay(kTeamBlockHold), eng::call([this] {
                                                  playAnimation(idleAnimationName(), false);
                                              })));
        return;
    }
    float ki = kiBar->getPercentage();
    if (ki >= kKiBlockCost && kiho)
        ki -= kKiBlockCost;
    else if (ki >= kBlockCost)
        ki -= kBlockCost;
    eng::Ref<eng::ProgressBar> front(kiBar);
    eng::Ref<eng::ProgressBar> trail(kiTrailBar);
    kiBar->stopAllActions();
    kiBar->runAction(eng::sequence(eng::progressTo(0.2, ki), eng::call([front, trail, ki] {
                                       front->setPercentage(ki);
                                       trail->setPercentage(ki);
                                   })));
}

void NhanVat::GetUpAction() {
    heroSkeleton->stopAllActions();
    runAction(
        eng::sequence(eng::delay(1), eng::call([this] {
                          playAnimation("GetUp", false);
                          if (IsKiPower)
                              kiGlowSprite->runAction(eng::moveTo(0.5, offsetFromHero(0, 20)));
                          shadowSprite->runAction(
                              eng::moveTo(0.5, getPosition() - eng::Vec2(0, shadowDropByWide())));
                      }),
                      eng::delay(0.5), eng::call([this] {
                          IdleAction();
                          kiGlowSprite->setVisible(IsKiPower);
                          heroActionState = StateIdle;
                      })));
}

void NhanVat::HurtAction(float t) {
    StopActionAll();
    playAnimation("Hurt", false);
    // The team battle restores the state itself.
    if (traits().team()) return;
    runAction(eng::sequence(eng::delay(t), eng::call([this] { heroActionState = StateReset; })));
}

void NhanVat::KiBootsAction() {
    playSound("powerup.mp3");
    playVoice("%s_LuyenLuc.mp3");
    StopActionAll();
    auraSprite->setVisible(true);
    powerSparkSprite->setVisible(true);
    auraSprite->setPosition(offsetFromHero(0, 50));
    powerSparkSprite->setPosition(getPosition());
    powerSparkSprite->runAction(eng::repeatForever(eng::animate(tulucAnimate)));
    auraSprite->runAction(eng::repeatForever(eng::animate(vonglucAnimate)));
    playAnimation("PowerUp_1", true);
    if (traits().team()) {
        heroSkeleton->runAction(eng::sequence(eng::delay(1), eng::call([this] { IdleAction(); })));
        return;
    }
    heroActionState = StateKiBoots;
}

void NhanVat::FallDownAction() {
    heroSkeleton->stopAllActions();
    runDustSprite->stopAllActions();
    walkDustSprite->stopAllActions();
    playVoice("%s_Die.mp3");
    runDustSprite->setVisible(false);
    walkDustSprite->setVisible(false);
    playAnimation("GiveUp_1", false);
    kiGlowSprite->setVisible(false);
    runAction(eng::sequence(eng::delay(0.2), eng::call([this] { playSound("nga.mp3"); })));
}

// Take-off and landing: a flash-step of 0.1 s on the model. The per-frame step leaves the
// model's fades alone while the state is StateGetUp.
void NhanVat::Fly(bool up) {
    StopActionAll();
    heroActionState = StateGetUp;
    heroSkeleton->runAction(eng::sequence(
        eng::spawn(eng::fadeOut(0.05), eng::call([this] { flashIn(0.05); })),
        eng::spawn(eng::fadeIn(0.05), eng::call([this, up] {
                       IsFly = up;
                       MoveHeroAll(0, eng::designY(up ? kFlyHeight : -kFlyHeight), HuongHero);
                       shadowSprite->setVisible(!up);
                       playAnimation(up ? "Teleport_1" : "Teleport_2", false);
                       flashOut(0.15);
                   })),
        eng::call([this] {
            IdleAction();
            heroActionState = StateReset;
        })));
}

void NhanVat::DieAction() {
    StopActionAll();
    auto vanish = [this] {
        auraSprite->setVisible(false);
        kiGlowSprite->setVisible(false);
        shadowSprite->setVisible(false);
        setVisible(false);
    };
    if (traits().death == DeathStyle::BossFight) {
        // Boss fights: a beaten boss stays on screen; a hero blinks away.
        if (IsEnemy) {
            heroActionState = StateDead;
        } else {
            runAction(
                eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::call([this, vanish] {
                                  heroActionState = StateDead;
                                  vanish();
                              })));
        }
    } else {
        IndexAttack = AttackSlotNone;
        if (traits().death == DeathStyle::BlinkAndFade) {
            runAction(eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::fadeOut(0.2),
                                    eng::call([this, vanish] {
                                        heroActionState = StateDead;
                                        if (IsEnemy) vanish();
                                    })));
            shadowSprite->runAction(eng::sequence(eng::delay(kDeathBlink), eng::fadeOut(0.2)));
            kiGlowSprite->runAction(eng::sequence(eng::delay(kDeathBlink), eng::fadeOut(0.2)));
        } else {
            // Story and free modes: a beaten hero stays down, knocked out, for the battle to end.
            runAction(
                eng::sequence(eng::blink(kDeathBlink, kDeathBlinks), eng::call([this, vanish] {
                                  if (IsEnemy) {
                                      heroActionState = StateDead;
                                      vanish();
                                  } else {
                                      heroActionState = StateKnockedOut;
                                  }
                              })));
        }
        if (IsMoveBar)
            for (eng::Node* bar : floatingBars()) bar->runAction(eng::fadeOut(0.1));
    }
    if (waveHitSprite->isVisible()) waveHitSprite->setVisible(false);
}
