// Short effects the fighter plays on its own HUD and effect nodes: the damage number, the
// skill title, wave explosions, the impact flash and the team battle's portrait moves.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// The pulse of a fading portrait: scales in design units, one step each.
constexpr float kIconPulse[] = {0.8f, 0.6f, 0.8f, 0.6f, 0.8f, 0.6f};

// Impact flash offset ahead of the fighter: narrower on the story and survival arenas.
float impactOffset(const ModeTraits& mode) {
    return mode.wideMap ? 20 : 10;
}

// The factors are converted when the action is built, so callers pass design scales and never
// multiply them beforehand.
eng::Action* scaleToDesign(double seconds, float kx, float ky) {
    const eng::Vec2 k = eng::designScale(kx, ky);
    return eng::scaleTo(seconds, k.x, k.y);
}

// Sets a positive x scale, which also undoes the mirroring SetALLScale gave the node.
void setDesignScale(eng::Node* node, float k) {
    const eng::Vec2 s = eng::designScale(k, k);
    node->setScale(s.x, s.y);
}

}  // namespace

void NhanVat::RunHitText(float delay) {
    // A second hit within that time restarts the number; otherwise two sequences would fight over
    // its place and scale.
    effects.hitLabel->stopAllActions();
    // Fixed at the call, so the number stays where the blow landed even if the fighter is thrown
    // away.
    const eng::Vec2 start = offsetFromHero(40 * state_.HuongHero, 100);
    effects.hitLabel->setPosition(start);
    effects.hitLabel->runAction(eng::sequence(
        eng::delay(delay), eng::spawn(eng::fadeTo(0.1, 255), scaleToDesign(0.1, 1.8f, 1.8f)),
        eng::spawn(eng::moveTo(0.1, start + eng::Vec2(0, eng::designY(70))),
                   scaleToDesign(0.1, 1.3f, 1.3f)),
        eng::spawn(scaleToDesign(1, 0.9f, 0.9f), eng::fadeTo(1, 0),
                   eng::moveTo(0.8, start + eng::Vec2(0, eng::designY(120)))),
        eng::scaleTo(0.1, 0)));
}

void NhanVat::SetLbHeroSkill(const std::string& text) {
    effects.skillTitleLabel->setString(text);
}

// With a delay of 0.5 the plate is open at 0.7 s, the label shows until 1.7 s and the plate is
// flat at 1.8 s. It ends at height 0, ready to unfold again.
void NhanVat::RunTitleKiho(float delay) {
    const eng::Vec2 at = offsetFromHero(50 * state_.HuongHero, 170);
    effects.skillTitleLabel->setPosition(at);
    effects.skillTitleSprite->setPosition(at);
    // The steps run on the title sprite, so they hold the label themselves until they end.
    eng::Ref<eng::Label> label(effects.skillTitleLabel);
    effects.skillTitleSprite->runAction(eng::sequence(
        eng::delay(delay), scaleToDesign(0.2, 1.1f, 1.2f),
        eng::call([label] { label->setVisible(true); }), eng::delay(1),
        eng::call([label] { label->setVisible(false); }), scaleToDesign(0.1, 1.1f, 0)));
}

void NhanVat::ShowHitKihoEffect() {
    effects.waveHitSprite->setPosition(offsetFromHero(0, 30));
    ShowHitKihoEffect2();
}

// The explosion where waveHitSprite last stood.
void NhanVat::ShowHitKihoEffect2() {
    playSound("explosion.mp3");
    setDesignScale(effects.waveHitSprite, 1.3f);
    // The previous run ended hidden, so the sprite must be shown again before it can fade in.
    effects.waveHitSprite->setVisible(true);
    effects.waveHitSprite->runAction(eng::sequence(
        eng::fadeIn(0.05), eng::animate(effects.Hiteffect1), eng::fadeOut(0.05), eng::hide()));
}

void NhanVat::FightEffectAction() {
    setDesignScale(effects.fightEffectSprite, 1);
    // Without this, the closing hide of an earlier run would cut the new flash short.
    effects.fightEffectSprite->stopAllActions();
    effects.fightEffectSprite->setVisible(true);
    effects.fightEffectSprite->setPosition(
        offsetFromHero(impactOffset(traits()) * state_.HuongHero, 30));
    effects.fightEffectSprite->runAction(
        eng::sequence(eng::delay(0.1), eng::animate(effects.fightEffectAnimate), eng::hide()));
}

// Shares its sprite with FightEffectAction but is larger, starts 0.1 s later and holds its last
// picture for 0.1 s, so it sets its own scale each time.
void NhanVat::PhanDonEffect() {
    setDesignScale(effects.fightEffectSprite, 1.7f);
    effects.fightEffectSprite->setVisible(true);
    effects.fightEffectSprite->setPosition(
        offsetFromHero(impactOffset(traits()) * state_.HuongHero, 30));
    effects.fightEffectSprite->runAction(eng::sequence(
        eng::delay(0.2), eng::animate(effects.fightEffectAnimate), eng::delay(0.1), eng::hide()));
}

// The duration is that of one step: six pulses and a fade make seven. With 0.1 the HP bars and
// label vanish at 0.6 s and the icon at 0.7 s.
void NhanVat::HideIcon(float duration) {
    std::vector<eng::Action*> steps;
    for (float k : kIconPulse) steps.push_back(scaleToDesign(duration, k, k));
    std::vector<eng::Ref<eng::Node>> bars = {hud.hpTrackSprite.get(), hud.hpBar.get(),
                                             hud.hpTrailBar.get(), hud.hpLabel.get()};
    // The list is captured by copy, so the references last as long as the action, beyond this
    // call.
    steps.push_back(eng::call([bars] {
        for (const eng::Ref<eng::Node>& bar : bars) bar->setVisible(false);
    }));
    steps.push_back(eng::fadeOut(duration));
    steps.push_back(eng::hide());
    hud.iconSprite->runAction(eng::sequence(steps));
}

// The points go to the moves unconverted, so they must already be in screen units of the nodes'
// parents.
void NhanVat::IconHeroMove(eng::Vec2 iconPoint, eng::Vec2 panelPoint, eng::Vec2 hpPoint,
                           eng::Vec2 kiPoint, eng::Vec2 hpLabelPoint, int slot) {
    // Slots outside 0 to 3 move nothing; 0 and 1 take 0.8 s, 2 and 3 take 1.1 s.
    if (slot < 0 || slot > 3) return;
    const double t = slot <= 1 ? 0.8 : 1.1;
    const std::pair<eng::Node*, eng::Vec2> moves[] = {
        {hud.iconFrameSprite, iconPoint},
        {hud.iconSprite, iconPoint},
        {hud.barPanelSprite, panelPoint},
        {hud.hpTrackSprite, hpPoint},
        {hud.hpTrailBar, hpPoint},
        {hud.hpBar, hpPoint},
        {hud.kiTrackSprite, kiPoint},
        {hud.kiTrailBar, kiPoint},
        {hud.kiBar, kiPoint},
        {hud.kiWarnSprite, kiPoint},
        {hud.hpLabel, hpLabelPoint},
    };
    // One shared time keeps the pieces of a portrait together on the way, with track, trail and
    // bar stacked on one point.
    for (const auto& [node, point] : moves) node->runAction(eng::moveTo(t, point));
}
