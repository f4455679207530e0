// The team battle's scripted actions (punch turn, thrown and brought back, knock-down with its
// own get-up, fade-out) and the boss fights' tag switch. The team battle never runs the
// per-frame step, so every script here ends by itself.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

// The six blows of the punch turn, 0.3 s apart after the 0.4 s approach.
const char* const kTurnBlows[] = {"Punch1_1", "Punch1_2", "Punch2_2",
                                  "Punch2_1", "Punch3_1", "Punch3_2"};
// Shared by the fighter's dash and by the shadow and glow that follow it; they stay together
// because all use this one value.
constexpr double kApproach = 0.4;
constexpr double kBlowGap = 0.3;
// Runs from the start of the last blow, so it must leave that blow time to be seen before the fade
// begins.
constexpr double kLastBlowHold = 0.35;
// Design units between the two fighters; multiplied by HuongHero, so the attacker stops on its own
// side of the target.
constexpr float kInFrontOfTarget = 140;
constexpr float kGlowRise = 20;

// Seconds from the fall to the start of the get-up. TeamKnocDown plays the fall without waiting
// for its end, so this delay has to cover it.
constexpr double kTeamGetUpAfter = 1.45;
constexpr double kTeamGetUpTime = 0.5;

// Takes p in screen units and dy in design units, converting just dy. A negative dy lowers the
// point, which is how the shadow is put below the fighter.
eng::Vec2 raised(eng::Vec2 p, float dy) {
    return p + eng::Vec2(0, eng::designY(dy));
}

// How the shadow and the glow follow a thrown fighter and meet it again at home.
struct FollowerScript {
    // Seconds, in the order they are played except that the jump home falls between fadeOut and
    // fadeIn. The scripts fill them by position.
    double wait, move, hold, fadeOut, fadeIn;
};

// The final fade goes to a given opacity because the two followers rest at different ones: 100 for
// the shadow, 255 for the glow. Nothing is stopped here, so the script runs beside whatever the
// node is already playing.
void follow(eng::Node* node, eng::Vec2 there, eng::Vec2 home, int opacity,
            const FollowerScript& s) {
    // The jump home comes after the fade-out, so the node is never seen crossing the screen.
    node->runAction(eng::sequence(eng::delay(s.wait), eng::moveTo(s.move, there),
                                  eng::delay(s.hold), eng::fadeOut(s.fadeOut), eng::place(home),
                                  eng::fadeTo(s.fadeIn, opacity)));
}

}  // namespace

// Both points are in screen units. The fighter and its two followers run separate scripts whose
// times must add up alike, so a change to one timing has to be carried over to the other.
void NhanVat::ActtackActions(eng::Vec2 enemy, eng::Vec2 home) {
    const eng::Vec2 front(enemy.x - eng::designX(kInFrontOfTarget) * state_.HuongHero, enemy.y);
    // Clears earlier actions first; a leftover move or fade would otherwise pull against the new
    // script.
    StopActionAll();
    playAnimation("DashFront", false);

    std::vector<eng::Action*> steps = {eng::moveTo(kApproach, front)};
    for (const char* blow : kTurnBlows) {
        // The list holds just the approach when the first blow is added, so that blow lands
        // without a gap. The six start at 0.4, 0.7, 1.0, 1.3, 1.6 and 1.9 s.
        if (steps.size() > 1) steps.push_back(eng::delay(kBlowGap));
        steps.push_back(eng::call([this, blow] { playAnimation(blow, false); }));
    }
    steps.push_back(eng::delay(kLastBlowHold));
    // The idle pose starts during the fade, so the fighter does not reappear at home in its last
    // punch.
    steps.push_back(eng::spawn(eng::fadeOut(0.3),
                               eng::call([this] { playAnimation(idleAnimationName(), false); })));
    // Reached at 2.55 s, at opacity 0: 1.9 for the last blow, 0.35 hold and 0.3 fade.
    steps.push_back(eng::place(home));
    steps.push_back(eng::fadeIn(0.2));
    steps.push_back(eng::call([this] { IdleAction(); }));
    runAction(eng::sequence(steps));

    // Already converted to screen units, so it is subtracted directly and not passed through
    // raised(), which would convert it twice.
    const float drop = eng::designY(traits().team() ? 35 : 30);
    // The hold of 1.85 s is five gaps of 0.3 plus the last hold of 0.35, so shadow and glow begin
    // to fade at 2.25 s together with the fighter. Adding a blow means lengthening it.
    const FollowerScript followers = {0, kApproach, 1.85, 0.3, 0.3};
    follow(effects.shadowSprite, front - eng::Vec2(0, drop), home - eng::Vec2(0, drop), 100,
           followers);
    follow(effects.kiGlowSprite, raised(front, kGlowRise), raised(home, kGlowRise), 255, followers);
}

// The throw ends at 0.3 s, the get-up starts at 0.8, the fade at 1.2, and the fighter idles at
// home from 1.7 s.
void NhanVat::HitAction(eng::Vec2 knock, eng::Vec2 home) {
    runAction(eng::sequence(eng::delay(0.1), eng::spawn(eng::moveTo(0.2, knock), eng::call([this] {
                                                            playAnimation("GiveUp_1", false);
                                                        })),
                            eng::delay(0.5), eng::call([this] { playAnimation("GetUp", false); }),
                            eng::delay(0.4), eng::fadeOut(0.3), eng::place(home), eng::fadeIn(0.2),
                            eng::call([this] { IdleAction(); })));
    // These times put the followers' fade at 1.3 s and their jump home at 1.6 s, a tenth of a
    // second after the fighter's own.
    const FollowerScript followers = {0.1, 0.3, 0.9, 0.3, 0.2};
    follow(effects.shadowSprite, raised(knock, -35), raised(home, -35), 100, followers);
    follow(effects.kiGlowSprite, raised(knock, kGlowRise), raised(home, kGlowRise), 255, followers);
}

// The fighter is thrown and comes back home still lying; the team battle marks the knock-out.
void NhanVat::DieAction(eng::Vec2 knock, eng::Vec2 home) {
    playVoice("%s_Die.mp3");
    // Ends without a get-up or IdleAction, so the pose from GiveUp_1 is kept after the return home
    // at 1.5 s.
    runAction(eng::sequence(eng::delay(0.1), eng::spawn(eng::moveTo(0.2, knock), eng::call([this] {
                                                            playAnimation("GiveUp_1", false);
                                                        })),
                            eng::delay(0.9), eng::fadeOut(0.3), eng::place(home),
                            eng::fadeIn(0.2)));
    // Adds up to the fighter's own times: 0.1, 0.2 and 0.9 bring both to the fade at 1.2 s.
    const FollowerScript followers = {0.1, 0.2, 0.9, 0.3, 0.2};
    follow(effects.shadowSprite, raised(knock, -20), raised(home, -20), 100, followers);
    follow(effects.kiGlowSprite, raised(knock, kGlowRise), raised(home, kGlowRise), 255, followers);
}

// Damage must already be taken off currentHp when this is called, since the value read here
// decides whether the fighter rises again.
void NhanVat::TeamKnocDown() {
    effects.runDustSprite->stopAllActions();
    effects.walkDustSprite->stopAllActions();
    effects.runDustSprite->setVisible(false);
    effects.walkDustSprite->setVisible(false);
    // Comes before FallDownAction, so that it clears the old script and not what the fall may
    // start.
    stopAllActions();
    FallDownAction();
    // At zero or below no get-up is scheduled and the fighter stays down.
    if (state_.currentHp > 0)
        runAction(eng::sequence(eng::delay(kTeamGetUpAfter), eng::call([this] { TeamGetup(); })));
}

// Called from the last step of the knock-down's sequence, so stopping all actions here cuts
// nothing that is still to come from it.
void NhanVat::TeamGetup() {
    stopAllActions();
    playAnimation("GetUp", false);
    // The state returns to reset 0.5 s into the get-up, about 1.95 s after the knock-down.
    runAction(eng::sequence(eng::delay(kTeamGetUpTime), eng::call([this] {
                                IdleAction();
                                state_.heroActionState = StateReset;
                            })));
}

// The nodes are hidden at the end of the 0.7 s fade, not before, or the fade would not be seen.
void NhanVat::TeamDie() {
    StopActionAll();
    runAction(eng::sequence(eng::fadeTo(0.7, 0), eng::call([this] {
                                setVisible(false);
                                effects.shadowSprite->setVisible(false);
                                effects.runDustSprite->setVisible(false);
                                effects.walkDustSprite->setVisible(false);
                            })));
}

// The outgoing hero of a tag switch flash-steps to p and vanishes there, stunned, until the
// battle brings it back.
void NhanVat::SwapHero(eng::Vec2 p) {
    // Set before anything moves, so the hero counts as stunned for the whole 0.65 s of the script.
    state_.heroActionState = StateStunned;
    StopActionAll();
    effects.kiGlowSprite->runAction(eng::fadeOut(0.1));
    runAction(eng::sequence(eng::spawn(eng::fadeOut(0.1), eng::call([this] {
                                           flashIn(0.05);
                                           effects.shadowSprite->runAction(eng::fadeOut(0.1));
                                       })),
                            eng::delay(0.1), eng::call([this, p] {
                                // Happens at 0.2 s, after the fade-out. Shadow, glow and spark are
                                // placed one by one, each with its own height offset from p.
                                setPosition(p);
                                effects.shadowSprite->setPosition(raised(p, -30));
                                effects.kiGlowSprite->setPosition(raised(p, kGlowRise));
                                effects.powerSparkSprite->setPosition(p);
                                flashOut(0.15);
                            }),
                            eng::delay(0.15), eng::call([this] {
                                // Full opacities are put back here, so that after the hiding below
                                // the nodes need just to be made visible again.
                                effects.kiGlowSprite->setOpacity(255);
                                setOpacity(255);
                                effects.shadowSprite->setOpacity(100);
                                playAnimation(idleAnimationName(), true);
                            }),
                            eng::delay(0.3), eng::call([this] {
                                // Written again at the end, so the hero is left stunned even if
                                // its state changed while the script ran.
                                state_.heroActionState = StateStunned;
                                effects.auraSprite->setVisible(false);
                                effects.kiGlowSprite->setVisible(false);
                                effects.shadowSprite->setVisible(false);
                                setVisible(false);
                            })));
}
