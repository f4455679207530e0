// The caster's side of the three energy skills (energy ball, beam, big wave): pose, aura,
// charge ball, wave body, voice and sounds, and the return to reset. Targets, costs and damage
// are the battles'.
#include <initializer_list>
#include <vector>

#include "NhanVat/Choreography.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"

namespace {

// The idle pose follows a cast's pose this long after it starts.
constexpr float kIdleAfterPose = 1.6f;

// Centre of a wave body from the caster, by arena (design units; x ahead).
struct BodyPlace {
    eng::Vec2 team, wide, narrow;
};
constexpr BodyPlace kEnergyBallBody{{700, -40}, {720, -40}, {700, -35}};
constexpr BodyPlace kBigWaveBody{{715, -40}, {860, -40}, {700, -35}};

// Energy ball.
constexpr double kEnergyBallRelease = 0.25;
constexpr double kEnergyBallEnd = 1.25;
constexpr float kEnergyBallBodyScale = 2.4f;

// Beam poses by KihoTyleKK 1..4 (4 also for every other value); the "KenhkhiN" poses raise
// the aura to the hands, quicker for the second.
struct BeamPose {
    const char* pose;
    double auraRise;  // 0: the aura stays
};
constexpr BeamPose kBeamPoses[] = {
    {"Kenhkhi_1", 0}, {"Kenhkhi_2", 0}, {"KenhkhiN_1", 0.2}, {"KenhkhiN_2", 0.1}};
constexpr eng::Vec2 kBeamAuraAtHands{-20, 90};  // x ahead
constexpr eng::Vec2 kAuraOverHead{0, 50};
constexpr double kBeamAuraHold = 1.45;
constexpr double kBeamAuraBack = 0.2;
constexpr double kBeamEnd = 2.0;

// The beam's ball: it rises, pulses and is thrown at the point.
struct BeamBall {
    float base;  // design scale the pulses grow around
    float rise;  // height it rises to above the caster
};
constexpr BeamBall kWideBeamBall{1.7f, 260};
constexpr BeamBall kNarrowBeamBall{1, 230};
constexpr float kBeamBallStart = 80;
constexpr double kBeamBallRiseTime = 0.3;
constexpr float kBeamBallRiseShrink = 0.2f;  // it rises a little smaller than its base
struct Pulse {
    double t;
    float above;  // scale above the base
};
constexpr Pulse kBeamPulses[] = {{0.12, 0.1f}, {0.05, 0},    {0.12, 0.2f}, {0.05, 0.1f},
                                 {0.12, 0.3f}, {0.05, 0.2f}, {0.12, 0.4f}};
constexpr double kBeamThrow = 0.3;
constexpr double kBeamBallFade = 0.1;

// Big-wave poses by KihoTyleLon 1..8 (8 also for every other value).
constexpr const char* kBigWavePoses[] = {"BigKihoC_1", "BigKihoC_2", "BigKihoSS_1", "BigKihoSS_2",
                                         "BigKihoS_1", "BigKihoS_2", "BigKihoT_1",  "BigKihoT_2"};
constexpr eng::Vec2 kWideBigWaveScale{3, 3};
constexpr eng::Vec2 kNarrowBigWaveScale{2.42f, 2.35f};
constexpr double kBigWaveRelease = 0.85;
constexpr double kBigWaveEnd = 1.85;

// Where the big wave's charge ball shows and where it shrinks away, by pose pair (design
// units from the caster; x ahead).
struct ChargePlace {
    eng::Vec2 start, end;
};
constexpr ChargePlace kChargePlaces[] = {
    {{-50, 100}, {60, 5}},   // poses 1, 2
    {{60, 20}, {60, 20}},    // poses 3, 4
    {{-25, -12}, {60, -5}},  // poses 5, 6
    {{15, -12}, {60, 5}},    // every other pose
};
constexpr double kChargeGrow = 0.3;
constexpr double kChargeAppear = 0.1;
constexpr float kChargeScale = 1.2f;
constexpr double kChargeHold = 0.5;
constexpr double kChargeMove = 0.1;
constexpr double kChargeVanish = 0.05;

template <size_t N, class T>
const T& byVariant(const T (&table)[N], int value) {
    return table[(value >= 1 && value <= static_cast<int>(N)) ? value - 1 : N - 1];
}

eng::Action* scaleToDesign(double t, float kx, float ky) {
    const eng::Vec2 s = eng::designScale(kx, ky);
    return eng::scaleTo(t, s.x, s.y);
}

eng::Vec2 bodyOffset(const BodyPlace& place, const NhanVat& caster) {
    if (caster.traits().team()) return place.team;
    return caster.state().wideMode ? place.wide : place.narrow;
}

// The wave body shown at vtThan at its design scale, played once and hidden.
void releaseWave(NhanVat& caster, eng::Animation* body, eng::Vec2 scale) {
    eng::Sprite* wave = caster.effects.waveSprite;
    wave->setPosition(caster.getvtThan());
    wave->stopAllActions();
    wave->setVisible(true);
    const eng::Vec2 s = eng::designScale(scale.x, scale.y);
    wave->setScale(s.x, s.y);
    wave->runAction(eng::sequence(eng::animate(body), eng::hide()));
}

// The end of every cast: its effects hidden and stopped, the caster back to reset.
void endCast(NhanVat& caster, std::initializer_list<eng::Sprite*> effects) {
    for (eng::Sprite* effect : effects) {
        effect->setVisible(false);
        effect->stopAllActions();
    }
    caster.setheroActionState(StateReset);
    caster.setcomboState(ComboStateNone);
}

}  // namespace

void NhanVat::ActionSmallKiho() {
    StopActionAll();
    Choreography::raiseAura(*this);
    const eng::Vec2 body = bodyOffset(kEnergyBallBody, *this);
    state_.vtThan = offsetFromHero(body.x * state_.HuongHero, body.y);
    playAnimation(state_.KihoTyleNho == 1 ? "MiniKiho_1" : "MiniKiho_2", false);
    model.heroSkeleton->addAnimation(0, idleAnimationName(), true, kIdleAfterPose);

    // The body is mirrored to the facing of the cast, as its place ahead is.
    NhanVat* self = this;
    const eng::Vec2 bodyScale(kEnergyBallBodyScale * state_.HuongHero, kEnergyBallBodyScale);
    auto release = eng::call([self, bodyScale] {
        self->playSound("kihoNho.mp3");
        self->playVoice("%s_Kiho1.mp3");
        releaseWave(*self, self->effects.skillKiho1Animate, bodyScale);
    });
    auto end = eng::call([self] { endCast(*self, {self->effects.auraSprite}); });
    runAction(eng::sequence(eng::delay(kEnergyBallRelease), release,
                            eng::delay(kEnergyBallEnd - kEnergyBallRelease), end));
}

void NhanVat::ActionKhenhKi(eng::Vec2 point) {
    StopActionAll();
    Choreography::raiseAura(*this);
    playSound("aura.mp3");
    playSound("changeBeam.mp3");
    playVoice("%s_LuyenLuc.mp3");

    const BeamPose& pose = byVariant(kBeamPoses, state_.KihoTyleKK);
    playAnimation(pose.pose, false);
    if (pose.auraRise > 0) {
        effects.auraSprite->runAction(eng::sequence(
            eng::moveTo(pose.auraRise,
                        offsetFromHero(kBeamAuraAtHands.x * state_.HuongHero, kBeamAuraAtHands.y)),
            eng::delay(kBeamAuraHold),
            eng::moveTo(kBeamAuraBack, offsetFromHero(kAuraOverHead.x, kAuraOverHead.y))));
    }
    model.heroSkeleton->addAnimation(0, idleAnimationName(), true, kIdleAfterPose);

    const BeamBall& ball = state_.wideMode ? kWideBeamBall : kNarrowBeamBall;
    effects.chargeBallSprite->stopAllActions();
    effects.chargeBallSprite->setVisible(true);
    effects.chargeBallSprite->setScale(0);
    effects.chargeBallSprite->setPosition(offsetFromHero(0, kBeamBallStart));
    effects.chargeBallSprite->runAction(
        eng::repeatForever(eng::animate(effects.skillKiho2Animate)));
    const float risen = ball.base - kBeamBallRiseShrink;
    std::vector<eng::Action*> flight{
        eng::spawn(eng::fadeIn(kBeamBallRiseTime), scaleToDesign(kBeamBallRiseTime, risen, risen),
                   eng::moveTo(kBeamBallRiseTime, offsetFromHero(0, ball.rise)))};
    for (const Pulse& p : kBeamPulses)
        flight.push_back(scaleToDesign(p.t, ball.base + p.above, ball.base + p.above));
    // The ball belongs to the battle's layer: its steps keep the fighter alive until they end.
    eng::Ref<NhanVat> self(this);
    flight.push_back(eng::spawn(eng::moveTo(kBeamThrow, point), eng::call([self] {
                                    self->playSound("kihoBay.mp3");
                                    self->playVoice("%s_Kiho2.mp3");
                                })));
    flight.push_back(eng::fadeOut(kBeamBallFade));
    effects.chargeBallSprite->runAction(eng::sequence(flight));

    NhanVat* caster = this;
    auto end = eng::call([caster] {
        endCast(*caster, {caster->effects.auraSprite});
        caster->effects.chargeBallSprite->setScale(0);
        caster->effects.chargeBallSprite->setVisible(false);
    });
    runAction(eng::sequence(eng::delay(kBeamEnd), end));
}

void NhanVat::ActionKiho() {
    StopActionAll();
    effects.powerSparkSprite->stopAllActions();
    effects.chargeBallSprite->stopAllActions();
    Choreography::raiseAura(*this);
    playAnimation(byVariant(kBigWavePoses, state_.KihoTyleLon), false);
    model.heroSkeleton->addAnimation(0, idleAnimationName(), true, kIdleAfterPose);
    playSound("aura.mp3");
    playVoice("%s_LuyenLuc.mp3");

    checkCauKiho(state_.KihoTyleLon);
    const eng::Vec2 body = bodyOffset(kBigWaveBody, *this);
    state_.vtThan = offsetFromHero(body.x * state_.HuongHero, body.y);

    effects.chargeBallSprite->setPosition(state_.vtCau1);
    effects.chargeBallSprite->setVisible(true);
    effects.chargeBallSprite->runAction(eng::repeatForever(eng::animate(effects.cauKiho1Animate)));
    effects.chargeBallSprite->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kChargeAppear),
                   scaleToDesign(kChargeGrow, kChargeScale, kChargeScale)),
        eng::delay(kChargeHold), eng::moveTo(kChargeMove, state_.vtCau2),
        eng::spawn(eng::fadeOut(kChargeVanish), eng::scaleTo(kChargeVanish, 0)), eng::hide()));

    NhanVat* self = this;
    const eng::Vec2 size = state_.wideMode ? kWideBigWaveScale : kNarrowBigWaveScale;
    const eng::Vec2 bodyScale(size.x * state_.HuongHero, size.y);
    auto release = eng::call([self, bodyScale] {
        self->playSound("kihoBay.mp3");
        self->playVoice("%s_Kiho3.mp3");
        releaseWave(*self, self->effects.skillKiho3Animate, bodyScale);
    });
    auto end = eng::call([self] {
        endCast(*self, {self->effects.auraSprite, self->effects.powerSparkSprite});
    });
    runAction(eng::sequence(eng::delay(kBigWaveRelease), release,
                            eng::delay(kBigWaveEnd - kBigWaveRelease), end));
}

void NhanVat::checkCauKiho(int pose) {
    const size_t pair = (pose >= 1 && pose <= 6) ? static_cast<size_t>((pose - 1) / 2) : 3;
    const ChargePlace& place = kChargePlaces[pair];
    state_.vtCau1 = offsetFromHero(place.start.x * state_.HuongHero, place.start.y);
    state_.vtCau2 = offsetFromHero(place.end.x * state_.HuongHero, place.end.y);
}
