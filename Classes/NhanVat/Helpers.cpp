// Pausing, stopping, showing, mirroring, layering and scaling the fighter together with the
// nodes of it that live in the battle's layers, and the small helpers every action uses.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

namespace {

using NodeOf = FighterNodeOf;

// Gives the fighter the same signature as fighterNode, so a table can list it next to its effect
// and HUD nodes.
eng::Node* fighterItself(NhanVat& fighter) {
    return &fighter;
}

// Effect nodes frozen and thawed with the fighter while they are shown, in this order.
const NodeOf kPausedWithHero[] = {
    fighterNode<&FighterEffects::waveHitSprite>,    fighterNode<&FighterEffects::walkDustSprite>,
    fighterNode<&FighterEffects::runDustSprite>,    fighterNode<&FighterEffects::shadowSprite>,
    fighterNode<&FighterEffects::kiGlowSprite>,     fighterNode<&FighterEffects::auraSprite>,
    fighterNode<&FighterEffects::powerSparkSprite>, fighterNode<&FighterEffects::flashSprite>,
    fighterNode<&FighterEffects::energyBallSprite>, fighterNode<&FighterEffects::chargeBallSprite>,
    fighterNode<&FighterEffects::waveSprite>,
};

// The fighter and the body effects that mirror with it.
const NodeOf kMirrored[] = {
    fighterItself,
    fighterNode<&FighterEffects::shadowSprite>,
    fighterNode<&FighterEffects::defEffectSprite>,
    fighterNode<&FighterEffects::auraSprite>,
    fighterNode<&FighterEffects::powerSparkSprite>,
    fighterNode<&FighterEffects::kiGlowSprite>,
    fighterNode<&FighterEffects::waveSprite>,
    fighterNode<&FighterEffects::chargeBallSprite>,
};

// Depth of each node: base + offset, or the offset alone where it is fixed.
struct Depth {
    // Looked up per fighter at each use, so one constant table serves all fighters and holds no
    // node itself.
    NodeOf node;
    int offset;
    bool fromBase;
};
// With base 20 the fighter lands at 21, the HP track at 22, its trail at 23, the bar at 24 and the
// label at 25, so each piece covers the one beneath. The shadow stays at 0 and the hit label at 1
// for whatever base is given. The offsets from 1000 up keep icons and titles above the bodies of
// siblings whose base is less than 995 higher.
const Depth kDepths[] = {
    {fighterNode<&FighterEffects::shadowSprite>, 0, false},
    {fighterNode<&FighterEffects::hitLabel>, 1, false},
    {fighterItself, 1, true},
    {fighterNode<&FighterEffects::walkDustSprite>, 1, true},
    {fighterNode<&FighterEffects::runDustSprite>, 1, true},
    {fighterNode<&FighterEffects::flashSprite>, 1, true},
    {fighterNode<&FighterHud::barPanelSprite>, 1, true},
    {fighterNode<&FighterEffects::auraSprite>, 2, true},
    {fighterNode<&FighterHud::hpTrackSprite>, 2, true},
    {fighterNode<&FighterHud::kiTrackSprite>, 2, true},
    {fighterNode<&FighterEffects::kiGlowSprite>, 3, true},
    {fighterNode<&FighterHud::hpTrailBar>, 3, true},
    {fighterNode<&FighterHud::kiTrailBar>, 3, true},
    {fighterNode<&FighterEffects::powerSparkSprite>, 4, true},
    {fighterNode<&FighterHud::hpBar>, 4, true},
    {fighterNode<&FighterHud::kiBar>, 4, true},
    {fighterNode<&FighterEffects::waveSprite>, 5, true},
    {fighterNode<&FighterEffects::energyBallSprite>, 5, true},
    {fighterNode<&FighterEffects::chargeBallSprite>, 5, true},
    {fighterNode<&FighterHud::hpLabel>, 5, true},
    {fighterNode<&FighterHud::kiWarnSprite>, 5, true},
    {fighterNode<&FighterHud::iconFrameSprite>, 1000, true},
    {fighterNode<&FighterEffects::defEffectSprite>, 1001, true},
    {fighterNode<&FighterEffects::waveHitSprite>, 1001, true},
    {fighterNode<&FighterEffects::fightEffectSprite>, 1001, true},
    {fighterNode<&FighterEffects::skillTitleSprite>, 1001, true},
    {fighterNode<&FighterEffects::skillTitleLabel>, 1001, true},
    {fighterNode<&FighterHud::iconSprite>, 1001, true},
};

}  // namespace

// Each node is paused by its own call because the effect nodes hang in the battle's layers, not
// under the fighter. Absent and hidden nodes are skipped. The skeleton has no null check, so
// InitHero must have run.
void NhanVat::PauseHero() {
    for (NodeOf node : kPausedWithHero)
        if (eng::Node* n = node(*this); n && n->isVisible()) n->pause();
    model.heroSkeleton->pause();
    pause();
}

// Only the shown nodes are resumed: one hidden while paused stays frozen.
void NhanVat::ResumeHero() {
    resume();
    for (NodeOf node : kPausedWithHero)
        if (eng::Node* n = node(*this); n && n->isVisible()) n->resume();
    model.heroSkeleton->resume();
}

// Clears the way for a new action: a sequence cut here never reaches its closing call, so whoever
// interrupts one must set the pose and state itself. The ki glow, flash, energy balls and HUD bars
// are not touched; ActionMiniKiho, for one, stops the ball separately.
void NhanVat::StopActionAll() {
    stopAllActions();
    effects.auraSprite->stopAllActions();
    effects.powerSparkSprite->stopAllActions();
    effects.shadowSprite->stopAllActions();
    if (effects.auraSprite->isVisible()) effects.auraSprite->setVisible(false);
    if (effects.powerSparkSprite->isVisible()) effects.powerSparkSprite->setVisible(false);
    model.heroSkeleton->stopAllActions();
}

// The ki glow comes back only while IsKiPower is set, so showing the fighter cannot give it a glow
// it had not earned. Hiding drops the glow in either case.
void NhanVat::SetVisiableHero(bool show) {
    effects.auraSprite->setVisible(show);
    effects.kiGlowSprite->setVisible(show && state_.IsKiPower);
    effects.shadowSprite->setVisible(show);
    setVisible(show);
}

// Negates the current x scale, so -0.5 becomes 0.5 and a second call restores it. The nodes of the
// table are used without a null check and must all exist.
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

// Writes absolute scales with the sign taken from HuongHero, so earlier flips do not add up:
// facing left, the wave gets -2.15 by 2.2 before the design factor. HuongHero must therefore be
// right before the call.
void NhanVat::SetALLScale() {
    struct Scaled {
        eng::Node* node;
        float kx, ky;
    };
    const float defEffect = state_.wideMode ? 1 : 1.1f;
    const float aura = state_.wideMode ? 1.2f : 1;
    // The shadow follows the mode's wideMap, while the defence effect and the aura above follow
    // wideMode; the two flags are read separately.
    const bool narrowShadow = !traits().wideMap;
    const Scaled scaled[] = {
        {effects.waveHitSprite, 1.3f, 1.3f},
        {effects.fightEffectSprite, 1, 1},
        {effects.defEffectSprite, defEffect, defEffect},
        {effects.flashSprite, 1, 1},
        {effects.waveSprite, 2.15f, 2.2f},
        {state_.IsMiniKiho ? nullptr : effects.energyBallSprite.get(), 1.2f, 1.2f},
        {this, state_.Scales, state_.Scales},
        {effects.auraSprite, aura, aura},
        {effects.powerSparkSprite, 1.6f, 1.6f},
        {effects.kiGlowSprite, 1, 1},
        {effects.shadowSprite, narrowShadow ? 0.55f : 0.62f, narrowShadow ? 0.5f : 0.57f},
    };
    for (const Scaled& s : scaled) {
        // A null entry stands for the energy ball while IsMiniKiho is set: a ball in flight keeps
        // the scale its launch gave it.
        if (!s.node) continue;
        const eng::Vec2 k = eng::designScale(s.kx, s.ky);
        s.node->setScale(k.x * state_.HuongHero, k.y);
    }
}

// The origin is added because the visible area need not start at 0: origin 100 and width 1000 put
// the centre at 600.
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

// The offset is not mirrored: callers that mean "ahead" multiply dx by HuongHero themselves. The
// result is a snapshot and does not follow the fighter.
eng::Vec2 NhanVat::offsetFromHero(float dx, float dy) const {
    return getPosition() + eng::Vec2(eng::designX(dx), eng::designY(dy));
}

float NhanVat::shadowDropByMode() const {
    // The narrow story and survival maps sit the shadow closer.
    return eng::designY(traits().wideMap ? 40 : 30);
}

// Used by the knock-back alone; the walk, the shifts and the dash take shadowDropByMode. The two
// differ whenever wideMode and wideMap do.
float NhanVat::shadowDropByWide() const {
    return eng::designY(state_.wideMode ? 40 : 30);
}

void NhanVat::playSound(const std::string& name) const {
    if (state_.soundOn) eng::Audio::shared().playEffect(name);
}

// The pattern needs exactly one "%s": "%s_LuyenLuc.mp3" with voiceName "X" plays "X_LuyenLuc.mp3".
// The soundOn check is left to playSound.
void NhanVat::playVoice(const char* pattern) const {
    playSound(eng::format(pattern, state_.voiceName.c_str()));
}

void NhanVat::playAnimation(const std::string& name, bool loop) const {
    model.play(name, loop);
}

const char* NhanVat::idleAnimationName() const {
    return state_.IsFly ? "Idle_Fly" : "Idle_Stand";
}

void NhanVat::flashIn(float fadeSeconds) {
    effects.flashSprite->setVisible(true);
    effects.flashSprite->setPosition(getPosition());
    effects.flashSprite->runAction(eng::fadeIn(fadeSeconds));
}

// Runs beside any fade flashIn has started on the same sprite, so when both are called together
// holdSeconds must be at least fadeSeconds or the fades overlap.
void NhanVat::flashOut(float holdSeconds) {
    effects.flashSprite->runAction(
        eng::sequence(eng::delay(holdSeconds), eng::fadeOut(0.05), eng::hide()));
}

// Both halves belong together: HuongHero steers the offsets and FlipHero the pictures, and
// changing one alone would put effects behind the fighter's back.
void NhanVat::turnRound() {
    state_.HuongHero = -state_.HuongHero;
    FlipHero();
}

// Both loops are endless, so each call needs a later hideChargeEffects or StopActionAll. Positions
// are set once and do not follow a moving fighter.
void NhanVat::showChargeEffects() {
    effects.auraSprite->setVisible(true);
    effects.powerSparkSprite->setVisible(true);
    effects.auraSprite->setPosition(offsetFromHero(0, 50));
    effects.powerSparkSprite->setPosition(getPosition());
    effects.powerSparkSprite->runAction(eng::repeatForever(eng::animate(effects.tulucAnimate)));
    effects.auraSprite->runAction(eng::repeatForever(eng::animate(effects.vonglucAnimate)));
}

void NhanVat::hideChargeEffects() {
    effects.auraSprite->setVisible(false);
    effects.auraSprite->stopAllActions();
    effects.powerSparkSprite->stopAllActions();
    effects.powerSparkSprite->setVisible(false);
}

// The label and the Ki bars are left out, as they do not float. The pointers are borrowed; the HUD
// part keeps ownership.
std::array<eng::Node*, 3> NhanVat::floatingBars() const {
    return {hud.hpTrackSprite.get(), hud.hpBar.get(), hud.hpTrailBar.get()};
}
