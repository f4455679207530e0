// The mini energy ball: an enemy charges it at its hands and launches it; the battle then steps
// it once a frame until it leaves the arena or bursts on its target, whose hit is the one damage
// the fighter computes itself.
#include "NhanVat/Choreography.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"

namespace {

// Start at the hands, further ahead on the wide arenas (free mode, arena, boss fights; design
// units).
constexpr float kWideAhead = 85;
constexpr float kNarrowAhead = 60;
constexpr float kRise = 15;
// Flight: a step per call, gone beyond this reach either side of the centre, and the contact
// radius (design units; the radius along the height).
constexpr float kStep = 12;
constexpr float kReach = 800;
constexpr float kHitRadius = 50;

// The target's reaction.
constexpr double kBurstDelay = 0.1;
constexpr double kLieTime = 1.0;
constexpr float kThrowStanding = 250;
constexpr float kThrowFlying = 300;
constexpr double kThrowTime = 0.25;
constexpr float kLandDrop = 220;
constexpr int kLastHittable = StateHurt;

// A: the caster's energy-ball row; K: its Ki. In single precision, in this order, as the
// damage has always been reckoned.
int miniBallDamage(float atkAdd, float ki) {
    const float kiWhole = static_cast<float>(eng::truncToInt(ki));
    const float d = atkAdd / 100.0f * kiWhole * 2.0f / 3.0f;
    const int damage = eng::truncToInt(d);
    return damage < 0 ? 1 : damage;
}

}  // namespace

void NhanVat::ActionMiniKiho() {
    StopActionAll();
    const int face = state_.HuongHero;
    effects.energyBallSprite->setVisible(true);
    effects.energyBallSprite->setPosition(
        offsetFromHero((state_.wideMode ? kWideAhead : kNarrowAhead) * face, kRise));
    playSound("aura.mp3");
    playVoice("%s_LuyenLuc.mp3");
    Choreography::raiseAura(*this);
    playAnimation(Choreography::ballPose(*this), false);
    state_.KihoMoveX = eng::designX(kStep) * face;

    effects.energyBallSprite->setScale(0);
    effects.energyBallSprite->stopAllActions();
    // The ball lives in the battle's layer: its steps keep the fighter alive until they end.
    eng::Ref<NhanVat> self(this);
    auto launch = eng::call([self, face] {
        if (face < 0) {
            const eng::Vec2 mirrored = Choreography::ballMirrored();
            self->effects.energyBallSprite->setScale(mirrored.x, mirrored.y);
        }
        self->state_.IsMiniKiho = true;
        self->effects.auraSprite->stopAllActions();
        self->effects.auraSprite->setVisible(false);
    });
    effects.energyBallSprite->runAction(eng::spawn(
        eng::animate(effects.kihoNho), eng::sequence(Choreography::ballPulse(), launch)));
}

// With no target the ball only flies on and leaves at the reach.
void NhanVat::UpdateKihoNhoS(NhanVat* target) {
    eng::Sprite* ball = effects.energyBallSprite;
    ball->setPositionX(ball->getPositionX() + state_.KihoMoveX);
    const float centre = arenaCentreX();
    const float reach = eng::designX(kReach);
    if (ball->getPositionX() >= centre + reach || ball->getPositionX() <= centre - reach) {
        ball->setVisible(false);
        state_.IsMiniKiho = false;
    }
    if (!target || !ball->isVisible()) return;
    if (ball->getPosition().distance(target->getPosition()) > eng::designY(kHitRadius)) return;

    ball->stopAllActions();
    ball->setVisible(false);
    state_.IsMiniKiho = false;
    target->ShowHitKihoEffect();
    if (target->state_.heroActionState > kLastHittable) {
        playSound("explosion.mp3");
        return;
    }

    const int damage = miniBallDamage(skillRow(0).AtkAdd, state_.Hero.Ki);
    target->StopActionAll();
    target->setheroActionState(StateStunned);
    target->effects.hitLabel->setString(eng::format("%d", damage));
    for (eng::Sprite* glow :
         {target->effects.powerSparkSprite.get(), target->effects.auraSprite.get()}) {
        glow->setVisible(false);
        glow->stopAllActions();
    }

    // The target's steps hold the caster for its side and its sound.
    eng::Ref<NhanVat> caster(this);
    NhanVat* hit = target;
    auto burst = eng::call([caster, hit, damage] {
        hit->RunHitText(0);
        hit->FallDownAction();
        hit->ActionHpEffect(static_cast<float>(damage), true);
        const int away = caster->getPositionX() > hit->getPositionX() ? -1 : 1;
        if (hit->state_.IsFly) {
            // A flyer lands as from every other knock-down: lower, on the ground, its shadow back.
            hit->state_.IsFly = false;
            hit->effects.shadowSprite->setVisible(true);
            hit->MoveAfterHit(eng::designX(kThrowFlying), away, 0, kThrowTime,
                              hit->getPositionY() - eng::designY(kLandDrop));
        } else {
            hit->MoveAfterHit(eng::designX(kThrowStanding), away, 0, kThrowTime,
                              hit->getPositionY());
        }
        caster->playSound("explosion.mp3");
    });
    auto lie = eng::call([hit] {
        if (hit->state_.currentHp > 0)
            hit->setheroActionState(StateKnockedDown);
        else
            hit->DieAction();
    });
    target->runAction(eng::sequence(eng::delay(kBurstDelay), burst, eng::delay(kLieTime), lie));
}
