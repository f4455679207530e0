// The melee exchange: the attack button, the six hit steps with their blocks, critical hits,
// counter-attacks and knock-outs, the finisher and the Ki the attacker gains.
#include <cmath>

#include "DauDoi/DauDoi.h"
#include "DauDoi/TeamRules.h"
#include "NhanVat/NhanVat.h"
#include "QuangCao/ScreenHost.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Random.h"

namespace {

// Seconds between hit steps. The first comes 0.1 s later than the interval, at 0.415 s, and the
// sixth at 0.415 + 5 x 0.315 = 1.99 s.
constexpr float kHitInterval = 0.315f;
constexpr double kFirstHitLead = 0.1;
constexpr int kHitSteps = 6;
// A block in steps 1 and 2 is never answered with a counter-attack.
constexpr int kFirstCounterStep = 3;
// Critical rolls by level-gap class.
constexpr int kCritBounds[] = {10, 8, 6, 4};
constexpr float kKiGain = 6;

// Closing pauses of the ways an exchange ends.
constexpr float kKnockOutPause = 2.25f;
constexpr float kBlockedLastPause = 1.75f;
constexpr float kFinisherPause = 3.0f;
constexpr double kBlockedLastIdle = 0.5;

// Counter-attack: its two steps after the block, the throw of the attacker and the damage.
constexpr double kCounterStrike = 0.45;
constexpr double kCounterLand = 0.3;
constexpr float kCounterThrow = 200;
constexpr float kCounterDefence = 3;

// Finisher: how far the target is thrown, for the front and the back pair.
constexpr float kFrontThrow = 400;
constexpr float kBackThrow = 130;

constexpr const char* kRedFont = "fonts/URedFont.fnt";
constexpr const char* kComboFont = "fonts/UComboFont.fnt";

// One value out of 0 to top wins, so a smaller bound means a better chance: with both ends drawn,
// a bound of 10 wins 1 time in 11 and a bound of 4 wins 1 time in 5. A bound of 0 can't win.
bool drawsOne(int top) {
    return eng::randomInt(0, top) == 1;
}

// A null font keeps the one the label already has.
void writeHit(NhanVat* fighter, int damage, const char* font) {
    fighter->effects.hitLabel->setString(eng::format("%d", damage));
    if (font) fighter->effects.hitLabel->setFont(font);
}

eng::Vec2 raised(eng::Vec2 p, float dy) {
    return p + eng::Vec2(0, eng::designY(dy));
}

// The point d design units behind the fighter.
eng::Vec2 behind(const NhanVat* fighter, float d) {
    // The facing acts as a sign: for a fighter with facing 1 the point lies to the left, for one
    // with -1 to the right.
    return fighter->getPosition() -
           eng::Vec2(eng::designX(d) * static_cast<float>(fighter->getHuongHero()), 0);
}

}  // namespace

void TeamMelee::AttackClick() {
    buttonFeedback(state.soundOn, kClickSound);
    // With no pair to fight, the buttons still close and the next step is armed without delay, so
    // the turn isn't left hanging.
    if (!state.pairAt(state.actingIndex)) {
        battle.hud.EndButton(true, true);
        state.armNextStep(0);
        return;
    }
    NhanVat* attacker = state.player(state.actingIndex);
    attacker->effects.auraSprite->setVisible(false);
    ActionAtack(attacker, state.enemy(state.actingIndex));
    battle.hud.EndButton(true, true);
}

// Both callers pass the fighter being hit, so the combo step and the side that choose the sound
// are the target's. A critical hit ignores them and picks one of two sounds at random.
void TeamMelee::SoundEffect(bool critical, NhanVat* fighter) {
    if (!state.soundOn) return;
    if (critical) {
        eng::Audio::shared().playEffect(eng::randomInt(0, 1) == 1 ? "CritDap.mp3"
                                                                  : "CritPunch.mp3");
        return;
    }
    const int combo = fighter->getcomboState();
    const bool heavy =
        combo == ComboStep1 || combo == ComboStep3 || combo == ComboStep5 || combo == ComboStep6;
    const bool enemy = fighter->getIsEnemy();
    eng::Audio::shared().playEffect(heavy ? (enemy ? "Punch03.mp3" : "Punch01.mp3")
                                          : (enemy ? "Punch04.mp3" : "Punch02.mp3"));
}

// Fixes the figures of the whole exchange before the first blow. The later steps carry copies, so
// a change of level or power during the exchange doesn't alter its damage.
MeleeExchange TeamMelee::exchangeOf(NhanVat* attacker, NhanVat* target) {
    MeleeExchange exchange;
    exchange.attacker = attacker;
    exchange.target = target;
    exchange.gapClass = team_rules::gapClass(attacker->GetHeroLv(), target->GetHeroLv());
    const float attack = attacker->GetHeroPow();
    exchange.hitDamage = team_rules::damageOrOne(attack);
    // The gap class indexes a table of four, so it must lie between 0 and 3. Class 0 gives a bound
    // of 10 and class 3 a bound of 4, which makes critical hits more frequent in the higher
    // classes.
    exchange.critBound = kCritBounds[exchange.gapClass];
    // The critical value is a percentage added on top: power 200 with 50 gives 200 + 200 x 50 /
    // 100 = 300.
    exchange.critDamage = team_rules::damageOrOne(attack + attack * attacker->GetHeroCrit() / 100);
    // This has to be read before ActtackActions sends the attacker off, since knock-outs and
    // counter-attacks bring him back to this point.
    exchange.homePoint = attacker->getPosition();
    return exchange;
}

void TeamMelee::ActionAtack(NhanVat* attacker, NhanVat* target) {
    const MeleeExchange exchange = exchangeOf(attacker, target);
    // A positive interval also marks the exchange as running. knockOut and counterAttack set it to
    // 0, and hitStep then ignores the steps that remain.
    state.hitInterval = kHitInterval;
    attacker->ActtackActions(target->getPosition(), exchange.homePoint);
    std::vector<eng::Action*> steps;
    for (int step = 1; step <= kHitSteps; ++step) {
        steps.push_back(
            eng::delay(step == 1 ? state.hitInterval + kFirstHitLead : state.hitInterval));
        // The exchange is captured by value because the steps run long after this method has
        // returned.
        steps.push_back(eng::call([this, exchange, step] { hitStep(exchange, step); }));
    }
    eng::Action* hits = eng::sequence(steps);
    // The steps run on the battle layer, so stopping a fighter's actions doesn't cancel them;
    // knockOut and counterAttack find them by this tag.
    hits->setTag(DauDoi::ExchangeTag);
    battle.runAction(hits);
}

// Steps 2 to 6 act only while the exchange runs; a closed sixth step still hands the turn back.
void TeamMelee::hitStep(const MeleeExchange& exchange, int step) {
    if (step > 1 && state.hitInterval <= 0) {
        if (step == kHitSteps) state.armNextStep(kKnockOutPause);
        return;
    }
    NhanVat* target = exchange.target;
    target->FightEffectAction();
    // The sixth step leaves out the hit text here because finisher starts it itself.
    if (step < kHitSteps) target->RunHitText(0.1f);
    // A higher gap class lowers the bound and so makes blocks more likely.
    if (drawsOne(state.blockChanceBase - exchange.gapClass))
        blockedHit(exchange, step);
    else
        cleanHit(exchange, step);
}

void TeamMelee::blockedHit(const MeleeExchange& exchange, int step) {
    NhanVat* target = exchange.target;
    // Whole-number division: 100 becomes 33. A blocked hit brings the attacker no Ki unless it
    // knocks the target out.
    const int damage = exchange.hitDamage / 3;
    writeHit(target, damage, kRedFont);
    target->DefAction(false);
    target->ActionHpEffects(static_cast<float>(damage), 0);
    SoundEffect(false, target);
    if (step == kHitSteps) exchange.attacker->effects.waveHitSprite->setVisible(false);
    // The counter-attack is decided before the knock-out test, so it asks for remaining HP itself;
    // a target felled by the blocked hit goes on to knockOut.
    if (step >= kFirstCounterStep && drawsOne(state.counterChanceBase - exchange.gapClass + 1) &&
        target->GetHeroHp() > 0) {
        counterAttack(exchange);
        return;
    }
    if (target->GetHeroHp() <= 0) {
        knockOut(exchange);
        return;
    }
    // After an earlier blocked step nothing is armed, because the next hit is already waiting in
    // the running sequence.
    if (step != kHitSteps) return;
    // The Ref holds on to the target until the delayed callback has used it.
    eng::Ref<NhanVat> standing = exchange.target;
    target->runAction(eng::sequence(eng::delay(kBlockedLastIdle), eng::call([this, standing] {
                                        standing->IdleAction();
                                        state.armNextStep(kBlockedLastPause);
                                    })));
}

void TeamMelee::cleanHit(const MeleeExchange& exchange, int step) {
    NhanVat* target = exchange.target;
    const bool critical = drawsOne(exchange.critBound);
    const int damage = critical ? exchange.critDamage : exchange.hitDamage;
    writeHit(target, damage, critical ? kComboFont : kRedFont);
    target->ActionHpEffects(static_cast<float>(damage), 0);
    SoundEffect(critical, target);
    // The knock-out is tested first, so the finisher never starts on a fallen target. Each of the
    // three branches leads to gainKi once, in the first and last case inside the method called.
    if (target->GetHeroHp() <= 0) {
        knockOut(exchange);
    } else if (step < kHitSteps) {
        target->HurtAction(0);
        gainKi(exchange.attacker);
    } else {
        finisher(exchange);
    }
}

// Only the exchange's own hit steps are cancelled.
void TeamMelee::knockOut(const MeleeExchange& exchange) {
    NhanVat* attacker = exchange.attacker;
    NhanVat* target = exchange.target;
    target->TeamKnocDown();
    // The attack's own moves must end first, or they would compete with the fade and the return
    // home below.
    attacker->StopActionAll();
    attacker->effects.energyBallSprite->stopAllActions();
    attacker->effects.energyBallSprite->setVisible(false);
    attacker->effects.waveHitSprite->setVisible(false);
    target->setheroActionState(StateKnockedOut);

    const eng::Vec2 home = exchange.homePoint;
    // The attacker returns unseen: he fades out in 0.3 s, is placed at home and fades in within
    // 0.2 s. Shadow and glow follow with the same times, the shadow rising to opacity 100 only.
    attacker->runAction(eng::sequence(
        eng::spawn(eng::fadeOut(0.3),
                   eng::call([attacker] { attacker->model.play("Idle_Stand", true); })),
        eng::place(home), eng::fadeIn(0.2), eng::call([attacker] { attacker->IdleAction(); })));
    attacker->effects.shadowSprite->runAction(
        eng::sequence(eng::fadeOut(0.3), eng::place(raised(home, -35)), eng::fadeTo(0.2, 100)));
    attacker->effects.kiGlowSprite->runAction(
        eng::sequence(eng::fadeOut(0.3), eng::place(raised(home, 20)), eng::fadeIn(0.2)));

    state.hitInterval = 0;
    gainKi(attacker);
    battle.stopActionByTag(DauDoi::ExchangeTag);
    state.armNextStep(kKnockOutPause);
}

void TeamMelee::counterAttack(const MeleeExchange& exchange) {
    NhanVat* attacker = exchange.attacker;
    state.hitInterval = 0;
    attacker->effects.waveHitSprite->setVisible(false);
    // Taken now, while the attacker still stands where the block met him.
    const eng::Vec2 knock = behind(attacker, kCounterThrow);
    // Three times the attacker's defence is taken off the target's power: 500 against a defence of
    // 50 leaves 350.
    const int damage = team_rules::damageOrOne(exchange.target->GetHeroPow() -
                                               kCounterDefence * attacker->GetHeroDef());
    // This must come before the counter is started, since the counter carries the same tag and
    // would be stopped along with the hits.
    battle.stopActionByTag(DauDoi::ExchangeTag);

    auto strike = [exchange, damage] {
        NhanVat* hit = exchange.attacker;
        hit->StopActionAll();
        hit->effects.energyBallSprite->stopAllActions();
        hit->effects.kiGlowSprite->stopAllActions();
        // Stopping the glow's actions ends its animation too, so the loop is started afresh.
        hit->effects.kiGlowSprite->runAction(
            eng::repeatForever(eng::animate(hit->getkilucAnimate())));
        hit->effects.energyBallSprite->setVisible(false);
        hit->ActionHpEffects(static_cast<float>(damage), 0);
        hit->effects.hitLabel->setString(eng::format("%d", damage));
        exchange.target->SetLbHeroSkill("Fight Back");
        exchange.target->RunTitleKiho(0);
        exchange.target->model.play("Punch3_1", false);
    };
    auto land = [this, exchange, knock] {
        NhanVat* hit = exchange.attacker;
        exchange.target->IdleAction();
        hit->RunHitText(0);
        hit->FightEffectAction();
        state.armNextStep(kKnockOutPause);
        // The HP is read 0.3 s after the strike dealt its damage, and decides between a throw the
        // attacker survives and one he doesn't.
        if (hit->GetHeroHp() > 0) {
            hit->HitAction(knock, exchange.homePoint);
        } else {
            hit->setheroActionState(StateKnockedOut);
            hit->DieAction(knock, exchange.homePoint);
        }
    };
    eng::Action* counter = eng::sequence(eng::delay(kCounterStrike), eng::call(strike),
                                         eng::delay(kCounterLand), eng::call(land));
    counter->setTag(DauDoi::ExchangeTag);
    battle.runAction(counter);
}

void TeamMelee::finisher(const MeleeExchange& exchange) {
    NhanVat* target = exchange.target;
    target->RunHitText(0);
    target->stopAllActions();
    const eng::Vec2 start = target->getPosition();
    // The back pair is thrown 130 instead of 400 because it stands nearer the edge of the screen.
    const eng::Vec2 thrown = behind(target, state.actingIndex >= 2 ? kBackThrow : kFrontThrow);
    target->runAction(
        eng::sequence(eng::delay(0.2), eng::spawn(eng::moveTo(0.3, thrown), eng::call([target] {
                                                      target->model.play("GiveUp_1", false);
                                                  })),
                      eng::delay(0.2), eng::call([target] { target->model.play("GetUp", false); }),
                      eng::delay(0.6), eng::spawn(eng::moveTo(0.35, start), eng::call([target] {
                                                      target->model.play("DashFront", false);
                                                  })),
                      eng::call([target] { target->IdleAction(); })));
    // Keeps shadow and glow under the target. Their wait of 0.8 s equals the target's 0.2 + 0.6 s
    // on the ground, so all three are back after 1.65 s, well within the 3 s pause.
    const auto follow = [&](eng::Node* node, float dy) {
        node->runAction(eng::sequence(eng::delay(0.2), eng::moveTo(0.3, raised(thrown, dy)),
                                      eng::delay(0.8), eng::moveTo(0.35, raised(start, dy))));
    };
    follow(target->effects.shadowSprite, -35);
    follow(target->effects.kiGlowSprite, 20);
    state.armNextStep(kFinisherPause);
    gainKi(exchange.attacker);
}

void TeamMelee::gainKi(NhanVat* attacker) {
    const float ki = attacker->hud.kiBar->getPercentage();
    // A gain of 6 turns 40 into 46; a full bar starts no effect.
    if (ki < 100) attacker->RunEffectKi(ki, ki + kKiGain, 0);
}
