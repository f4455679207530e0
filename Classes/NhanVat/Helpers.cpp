// Pausing, stopping, showing, mirroring, layering and scaling the fighter together with the
// nodes of it that live in the battle's layers, and the small helpers every action uses.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

using NodeOf = eng::Node* (*)(NhanVat&);

template <auto Member>
eng::Node* nodeOf(NhanVat& fighter) {
    return (fighter.*Member).get();
}
eng::Node* fighterItself(NhanVat& fighter) {
    return &fighter;
}

// Effect nodes frozen and thawed with the fighter while they are shown, in this order.
const NodeOf kPausedWithHero[] = {
    nodeOf<&NhanVat::waveHitSprite>,    nodeOf<&NhanVat::walkDustSprite>,
    nodeOf<&NhanVat::runDustSprite>,    nodeOf<&NhanVat::shadowSprite>,
    nodeOf<&NhanVat::kiGlowSprite>,     nodeOf<&NhanVat::auraSprite>,
    nodeOf<&NhanVat::powerSparkSprite>, nodeOf<&NhanVat::flashSprite>,
    nodeOf<&NhanVat::energyBallSprite>, nodeOf<&NhanVat::chargeBallSprite>,
    nodeOf<&NhanVat::waveSprite>,
};

// The fighter and the body effects that mirror with it.
const NodeOf kMirrored[] = {
    fighterItself,
    nodeOf<&NhanVat::shadowSprite>,
    nodeOf<&NhanVat::defEffectSprite>,
    nodeOf<&NhanVat::auraSprite>,
    nodeOf<&NhanVat::powerSparkSprite>,
    nodeOf<&NhanVat::kiGlowSprite>,
    nodeOf<&NhanVat::waveSprite>,
    nodeOf<&NhanVat::chargeBallSprite>,
};

// Depth of each node: base + offset, or the offset alone where it is fixed.
struct Depth {
    NodeOf node;
    int offset;
    bool fromBase;
};
const Depth kDepths[] = {
    {nodeOf<&NhanVat::shadowSprite>, 0, false},
    {nodeOf<&NhanVat::hitLabel>, 1, false},
    {fighterItself, 1, true},
    {nodeOf<&NhanVat::walkDustSprite>, 1, true},
    {nodeOf<&NhanVat::runDustSprite>, 1, true},
    {nodeOf<&NhanVat::flashSprite>, 1, true},
    {nodeOf<&NhanVat::barPanelSprite>, 1, true},
    {nodeOf<&NhanVat::auraSprite>, 2, true},
    {nodeOf<&NhanVat::hpTrackSprite>, 2, true},
    {nodeOf<&NhanVat::kiTrackSprite>, 2, true},
    {nodeOf<&NhanVat::kiGlowSprite>, 3, true},
    {nodeOf<&NhanVat::hpTrailBar>, 3, true},
    {nodeOf<&NhanVat::kiTrailBar>, 3, true},
    {nodeOf<&NhanVat::powerSparkSprite>, 4, true},
    {nodeOf<&NhanVat::hpBar>, 4, true},
    {nodeOf<&NhanVat::kiBar>, 4, true},
    {nodeOf<&NhanVat::waveSprite>, 5, true},
    {nodeOf<&NhanVat::energyBallSprite>, 5, true},
    {nodeOf<&NhanVat::chargeBallSprite>, 5, true},
    {nodeOf<&NhanVat::hpLabel>, 5, true},
    {nodeOf<&NhanVat::kiWarnSprite>, 5, true},
    {nodeOf<&NhanVat::iconFrameSprite>, 1000, true},
    {nodeOf<&NhanVat::defEffectSprite>, 1001, true},
    {nodeOf<&NhanVat::waveHitSprite>, 1001, true},
    {nodeOf<&NhanVat::fightEffectSprite>, 1001, true},
    {nodeOf<&NhanVat::skillTitleSprite>, 1001, true},
    {nodeOf<&NhanVat::skillTitleLabel>, 1001, true},
    {nodeOf<&NhanVat::iconSprite>, 1001, true},
};

}  // namespace

void NhanVat::PauseHero() {
    for (NodeOf node : kPausedWithHero)
        if (eng::Node* n = node(*this); n && n->isVisible()) n->pause();
    heroSkeleton->pause();
    pause();
}

// Only the shown nodes are resumed: one hidden while paused stays frozen.
void NhanVat::ResumeHero() {
    resume();
    for (NodeOf node : kPausedWithHero)
        if (eng::Node* n = node(*this); n && n->isVisible()) n->resume();
    heroSkeleton->resume();
}

void NhanVat::StopActionAll() {
    stopAllActions();
    auraSprite->stopAllActions();
    powerSparkSprite->stopAllActions();
    shadowSprite->stopAllActions();
    if (auraSprite->isVisible()) auraSprite->setVisible(false);
    if (powerSparkSprite->isVisible()) powerSparkSprite->setVisible(false);
    heroSkeleton->stopAllActions();
}

void NhanVat::SetVisiableHero(bool show) {
    auraSprite->setVisible(show);
    kiGlowSprite->setVisible(show && IsKiPower);
    shadowSprite->setVisible(show);
    setVisible(show);
}

void NhanVat::FlipHero() {
    for (NodeOf node : kMirrored) {
        eng::Node* n = node(*this);
        n->setScale(-n->getScaleX(), n->getScaleY());
    }
}

void NhanVat::SetAllOrder(int base) {
    for (const Depth& d : kDepths)
        d.node(*this)->setLocalZOrder(d.fromBase ? base + d.offset : d.offset);
}

void NhanVat::SetALLScale() {
    struct Scaled {
        eng::Node* node;
        float kx, ky;
    };
    const float defEffect = wideMode ? 1 : 1.1f;
    const float aura = wideMode ? 1.2f : 1;
    const bool narrowShadow = !traits().wideMap;
    const Scaled scaled[] = {
        {waveHitSprite, 1.3f, 1.3f},
        {fightEffectSprite, 1, 1},
        {defEffectSprite, defEffect, defEffect},
        {flashSprite, 1, 1},
        {waveSprite, 2.15f, 2.2f},
        {IsMiniKiho ? nullptr : energyBallSprite.get(), 1.2f, 1.2f},
        {this, Scales, Scales},
        {auraSprite, aura, aura},
        {powerSparkSprite, 1.6f, 1.6f},
        {kiGlowSprite, 1, 1},
        {shadowSprite, narrowShadow ? 0.55f : 0.62f, narrowShadow ? 0.5f : 0.57f},
    };
    for (const Scaled& s : scaled) {
        if (!s.node) continue;
        const eng::Vec2 k = eng::designScale(s.kx, s.ky);
        s.node->setScale(k.x * HuongHero, k.y);
    }
}

float NhanVat::arenaCentreX() {
    eng::Director* director = eng::Director::getInstance();
    return director->visibleOrigin().x + director->visibleSize().width / 2;
}

float NhanVat::arenaLeft() {
    return arenaCentreX() - eng::designX(600);
}

float NhanVat::arenaRight() {
    return arenaCentreX() + eng::designX(600);
}

eng::Vec2 NhanVat::offsetFromHero(float dx, float dy) const {
    return getPosition() + eng::Vec2(eng::designX(dx), eng::designY(dy));
}

float NhanVat::shadowDropByMode() const {
    // The narrow story and survival maps sit the shadow closer.
    return eng::designY(traits().wideMap ? 40 : 30);
}

float NhanVat::shadowDropByWide() const {
    return eng::designY(wideMode ? 40 : 30);
}

void NhanVat::playSound(const std::string& name) const {
    if (soundOn) eng::Audio::shared().playEffect(name);
}

void NhanVat::playVoice(const char* pattern) const {
    playSound(eng::format(pattern, voiceName.c_str()));
}

void NhanVat::playAnimation(const std::string& name, bool loop) {
    heroSkeleton->setAnimation(0, name, loop);
}

const char* NhanVat::idleAnimationName() const {
    return IsFly ? "Idle_Fly" : "Idle_Stand";
}

void NhanVat::flashIn(float fadeSeconds) {
    flashSprite->setVisible(true);
    flashSprite->setPosition(getPosition());
    flashSprite->runAction(eng::fadeIn(fadeSeconds));
}

void NhanVat::flashOut(float holdSeconds) {
    flashSprite->runAction(eng::sequence(eng::delay(holdSeconds), eng::fadeOut(0.05), eng::hide()));
}

void NhanVat::turnRound() {
    HuongHero = -HuongHero;
    FlipHero();
}

void NhanVat::hideChargeEffects() {
    auraSprite->setVisible(false);
    auraSprite->stopAllActions();
    powerSparkSprite->stopAllActions();
    powerSparkSprite->setVisible(false);
}

std::array<eng::Node*, 3> NhanVat::floatingBars() const {
    return {hpTrackSprite.get(), hpBar.get(), hpTrailBar.get()};
}
