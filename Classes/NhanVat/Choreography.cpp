// The building blocks of the scripted combos and energy skills, and the player that turns one
// side of a combo, a table of timed steps, into one sequence of the engine's timed actions.
#include "NhanVat/Choreography.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"
#include "engine/services/Random.h"

namespace {

// A teleported fighter fades back in over this long; it holds its sequence meanwhile.
constexpr double kReappear = 0.1;
// The flash of a teleport is faded out this long after the jump.
constexpr float kFlashHold = 0.1f;

const char* const kBlowSound = "CritDap.mp3";
const char* const kHitFont = "fonts/URedFont.fnt";
// A knocked-down flyer lands this far below (design units of the height).
constexpr float kLandDrop = 220;

// The thrown ball: its pulses before it leaves, its start at the hands and its flight.
constexpr float kBallPulses[] = {1.0f, 1.2f, 1.0f, 1.2f, 1.0f, 1.2f, 1.0f, 1.2f};
constexpr double kBallPulseTime = 0.12;
constexpr float kBallScale = 1.2f;
constexpr float kEnergyBallAhead = 85;
constexpr float kEnergyBallRise = 15;
constexpr float kEnergyBallReach = 1000;
constexpr double kEnergyBallFlight = 0.6;

constexpr float kAuraRise = 50;

// A fighter put on a bound by a teleport's arithmetic may stand a rounding away from it.
constexpr float kOnBoundSlack = 0.01f;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

void Choreography::play(NhanVat& fighter, const Script& script, float arg) {
    const Context c{&fighter, arg, script.hitNumbers};
    std::vector<eng::Action*> parts;
    eng::Micros clock = 0;
    const std::span<const Timed> steps = script.steps;
    for (size_t i = 0; i < steps.size();) {
        // Steps of one time run side by side, so a jump and what follows it share their moment.
        const eng::Micros at = eng::toMicros(steps[i].at);
        std::vector<eng::Action*> group;
        eng::Micros longest = 0;
        for (; i < steps.size() && eng::toMicros(steps[i].at) == at; ++i) {
            const auto [action, length] = build(c, steps[i].step);
            group.push_back(action);
            longest = std::max(longest, length);
        }
        if (at > clock) parts.push_back(eng::makeAction<eng::DelayTime>(at - clock));
        parts.push_back(group.size() == 1 ? group.front() : eng::spawn(group));
        clock = std::max(clock, at) + longest;
    }
    eng::Node* runner =
        script.onModel ? static_cast<eng::Node*>(fighter.model.heroSkeleton) : &fighter;
    runner->runAction(eng::sequence(parts));
}

// Every step's callback holds the fighter, which the sequence's node belongs to, and a copy of
// its own values; nothing else is kept between steps.
std::pair<eng::Action*, eng::Micros> Choreography::build(const Context& c, const Step& step) {
    using Built = std::pair<eng::Action*, eng::Micros>;
    NhanVat* f = c.fighter;
    const float arg = c.arg;
    const bool numbers = c.hitNumbers;
    const auto now = [](auto fn) -> Built { return {eng::call(fn), 0}; };
    return std::visit(
        Overloaded{
            [f, now](const Blow& b) {
                return now([f, b] {
                    f->playAnimation(eng::randomInt(0, 1) == 1 ? b.kick : b.punch, false);
                });
            },
            [f](const Vanish& v) -> Built {
                return {eng::spawn(eng::fadeOut(v.fade),
                                   eng::call([f, v] { f->flashIn(static_cast<float>(v.flash)); })),
                        eng::toMicros(v.fade)};
            },
            [f, arg](const Teleport& t) -> Built {
                return {eng::spawn(eng::fadeIn(kReappear),
                                   eng::call([f, t, arg] { teleport(*f, t, arg); })),
                        eng::toMicros(kReappear)};
            },
            [f, arg, now](const Dash& d) { return now([f, d, arg] { dash(*f, d, arg); }); },
            [f, now](const FlashOut&) { return now([f] { f->flashOut(kFlashHold); }); },
            [f, now](const EnergyBall&) { return now([f] { energyBall(*f); }); },
            [f, now](const End&) {
                return now([f] {
                    f->setheroActionState(StateReset);
                    f->IdleAction();
                });
            },
            [f, now](const Turn&) { return now([f] { f->turnRound(); }); },
            [f, arg, numbers, now](const Hit& h) {
                return now([f, h, arg, numbers] { hit(*f, h, arg, numbers); });
            },
            [f, arg, numbers, now](const Finisher& k) {
                return now([f, k, arg, numbers] { finisher(*f, k, arg, numbers); });
            },
            [f, now](const Explosion&) { return now([f] { f->ShowHitKihoEffect(); }); },
            [f, now](const Down& d) { return now([f, d] { down(*f, d); }); },
        },
        step);
}

// The jump is instant and carries the shadow, glow and floating bars; the flash lit by the
// vanish stays where it was and fades out after its hold.
void Choreography::teleport(NhanVat& f, const Teleport& t, float targetX) {
    const int face = f.getHuongHero();
    const float x = f.getPositionX();
    const float left = NhanVat::arenaLeft();
    const float right = NhanVat::arenaRight();
    const float base = t.from == From::Target ? targetX : x;
    const float d = eng::designX(t.d);
    const float rightTest = eng::designX(t.rightTest > 0 ? t.rightTest : t.d);
    const bool onBound =
        std::fabs(x - right) < kOnBoundSlack || std::fabs(x - left) < kOnBoundSlack;
    float to;
    if (face > 0 && base + rightTest >= right && !f.state().wideMode)
        to = right;
    else if (face < 0 && base - d <= left && !f.state().wideMode)
        to = left;
    else
        to = base + eng::designX(t.onBound > 0 && onBound ? t.onBound : t.d) * face;
    f.MoveHeroAll((to - x) * face, 0, face);
    f.flashOut(static_cast<float>(t.hold));
    f.turnRound();
}

void Choreography::dash(NhanVat& f, const Dash& d, float targetX) {
    f.playAnimation("DashFront", false);
    const float ahead = eng::designX(d.d) * f.getHuongHero();
    const float dx = d.pastTarget ? targetX + ahead - f.getPositionX() : ahead;
    f.MoveEffectHero(static_cast<float>(d.t), dx, 0);
}

// The special combo's finisher: the ball pulses at the hands with the aura and sparks raised,
// then leaves ahead and vanishes at the end of its reach.
void Choreography::energyBall(NhanVat& f) {
    const int face = f.getHuongHero();
    const eng::Vec2 at = f.offsetFromHero(kEnergyBallAhead * face, kEnergyBallRise);
    eng::Sprite* ball = f.effects.energyBallSprite;
    ball->setPosition(at);
    ball->setVisible(true);
    f.playSound("aura.mp3");
    f.playVoice("%s_LuyenLuc.mp3");
    f.showChargeEffects();
    f.playAnimation(ballPose(f), false);

    // The ball lives in the battle's layer: its steps keep the fighter alive until they end.
    eng::Ref<NhanVat> self(&f);
    const eng::Vec2 reach(at.x + eng::designX(kEnergyBallReach) * face, at.y);
    auto leave = eng::call([self, face] {
        if (face < 0) {
            const eng::Vec2 mirrored = ballMirrored();
            self->effects.energyBallSprite->setScale(mirrored.x, mirrored.y);
        }
        for (eng::Sprite* glow :
             {self->effects.auraSprite.get(), self->effects.powerSparkSprite.get()}) {
            glow->stopAllActions();
            glow->setVisible(false);
        }
    });
    ball->runAction(eng::spawn(
        eng::animate(f.effects.kihoNho),
        eng::sequence(ballPulse(), leave, eng::moveTo(kEnergyBallFlight, reach), eng::hide())));
}

void Choreography::move(NhanVat& f, const Move& m) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&f](const Nudge& n) { f.MoveHeroAll(-eng::designX(n.k), 0, f.getHuongHero()); },
                   [&f](const PushBack& p) { pushBack(f, p.d, p.t); },
                   [&f](const Glide& g) {
                       f.MoveEffectHero(static_cast<float>(g.t),
                                        -eng::designX(g.d) * f.getHuongHero(), 0);
                   },
               },
               m);
}

// Away from the side the defender faces; outside the wide modes it stops on the bound behind,
// and one already beyond it is pulled back onto it.
void Choreography::pushBack(NhanVat& f, float d, double t) {
    const int face = f.getHuongHero();
    const float x = f.getPositionX();
    const float back = eng::designX(d);
    float dx = -back * face;
    if (face < 0 && x + back >= NhanVat::arenaRight() && !f.state().wideMode)
        dx = NhanVat::arenaRight() - x;
    else if (face > 0 && x - back <= NhanVat::arenaLeft() && !f.state().wideMode)
        dx = NhanVat::arenaLeft() - x;
    f.MoveEffectHero(static_cast<float>(t), dx, 0);
}

void Choreography::hit(NhanVat& f, const Hit& h, float damage, bool number) {
    if (h.pose) f.playAnimation(h.pose, false);
    f.FightEffectAction();
    if (h.turn) f.turnRound();
    f.ActionHpEffect(damage, false);
    move(f, h.move);
    f.playSound(kBlowSound);
    if (number) showNumber(f, damage);
}

void Choreography::finisher(NhanVat& f, const Finisher& k, float damage, bool number) {
    f.playAnimation("GiveUp_1", false);
    if (k.impact) f.FightEffectAction();
    if (k.turn == TurnAt::BeforeDamage) f.turnRound();
    const float taken = damage * static_cast<float>(k.multiple);
    f.ActionHpEffect(taken, false);
    if (k.turn == TurnAt::AfterDamage) f.turnRound();
    f.effects.kiGlowSprite->setVisible(false);
    f.setheroActionState(StateStunned);

    const int face = f.getHuongHero();
    const auto t = static_cast<float>(k.t);
    if (f.getIsFly() && f.state().wideMode) {
        f.setIsFly(false);
        f.effects.shadowSprite->setVisible(true);
        f.MoveEffectHero(t, -eng::designX(k.landBack) * face, -eng::designY(kLandDrop));
    } else if (f.state().wideMode) {
        f.MoveEffectHero(t, -eng::designX(k.wideBack) * face, 0);
    } else if (k.bounded) {
        pushBack(f, k.back, k.t);
    } else {
        f.MoveEffectHero(t, -eng::designX(k.back) * face, 0);
    }

    if (k.deathCry) {
        f.playVoice("%s_Die.mp3");
        f.playSound("explosion.mp3");
    } else {
        f.playSound(kBlowSound);
    }
    if (number) showNumber(f, taken);
}

// The trailing bar catches up while the defender already lies down (or starts dying).
void Choreography::down(NhanVat& f, const Down& d) {
    if (d.clearExplosion) {
        f.effects.waveHitSprite->setVisible(false);
        f.effects.waveHitSprite->stopAllActions();
    }
    eng::ProgressBar* trail = f.hud.hpTrailBar;
    const float p = f.hud.hpBar->getPercentage();
    trail->runAction(
        eng::sequence(eng::progressTo(0.5, p), eng::call([trail, p] { trail->setPercentage(p); })));
    if (f.GetHeroHp() > 0)
        f.setheroActionState(StateKnockedDown);
    else
        f.DieAction();
}

void Choreography::showNumber(NhanVat& f, float damage) {
    f.effects.hitLabel->setString(eng::format("%d", eng::truncToInt(damage)));
    f.effects.hitLabel->setBMFontFilePath(kHitFont);
    f.RunHitText(0);
}

void Choreography::raiseAura(NhanVat& f) {
    f.effects.auraSprite->setVisible(true);
    f.effects.auraSprite->setPosition(f.offsetFromHero(0, kAuraRise));
    f.effects.auraSprite->runAction(eng::repeatForever(eng::animate(f.effects.vonglucAnimate)));
    f.effects.powerSparkSprite->setVisible(false);
    f.effects.powerSparkSprite->stopAllActions();
}

const char* Choreography::ballPose(const NhanVat& f) {
    return f.getKihoTyleKK() == 1 ? "BigKihoSS_1" : "BigKihoSS_2";
}

eng::Action* Choreography::ballPulse() {
    std::vector<eng::Action*> pulses;
    for (float k : kBallPulses) {
        const eng::Vec2 s = eng::designScale(k, k);
        pulses.push_back(eng::scaleTo(kBallPulseTime, s.x, s.y));
    }
    return eng::sequence(pulses);
}

eng::Vec2 Choreography::ballMirrored() {
    return eng::designScale(-kBallScale, kBallScale);
}
