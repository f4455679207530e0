// Attacks outside the scripted chains: one step of the basic chain with its lunge, the AI's
// dash attack behind the target, and the fall of a bystander caught by a finisher's splash.
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Blow of each chain step (ComboStep1..ComboStep6, then any other step) by chain style.
struct StepBlows {
    const char* punch;
    const char* kick;
    const char* mixed;
};
constexpr StepBlows kStepBlows[] = {
    {"Punch1_1", "Kick2_1", "Punch2_1"}, {"Punch1_2", "Kick2_2", "Kick1_1"},
    {"Punch2_2", "Kick1_2", "Kick1_2"},  {"Punch2_1", "Kick3_1", "Punch3_1"},
    {"Punch3_1", "Kick1_2", "Kick3_3"},  {"Punch3_2", "Kick2_3", "Punch1_3"},
};
constexpr StepBlows kOtherStepBlows = {"Punch1_1", "Kick1_1", "Punch1_1"};

const char* stepBlow(int type, int state) {
    const StepBlows& blows = (state >= ComboStep1 && state <= ComboStep6)
                                 ? kStepBlows[state - ComboStep1]
                                 : kOtherStepBlows;
    return type == ComboTypePunch ? blows.punch : type == ComboTypeKick ? blows.kick : blows.mixed;
}

// Seconds until a chain step hands the fighter back to the per-frame step.
constexpr double kHeroStepTime = 0.28;
constexpr double kEnemyStepTime = 0.33;

// Lunge of a chain step, in Speed units: inside the arena, and beyond it on the wide arena.
constexpr float kLungeInside = 3;
constexpr float kLungeBeyond = 7;

// Dash attack: landing distance behind the target and off the left border, in design units.
constexpr float kBehindTarget = 150;
constexpr float kOffLeftBorder = 50;
constexpr float kFlyHeight = 220;

// Fall attack: knock-back length and the height above which a wide-arena fighter comes down.
constexpr float kFallKnockBack = 460;
constexpr float kFallLandAbove = 230;

float visibleLeft() {
    return eng::Director::getInstance()->visibleOrigin().x;
}

}  // namespace

void NhanVat::ActionCombo() {
    model.heroSkeleton->stopAllActions();
    playAnimation(stepBlow(state_.comboType, state_.comboState), false);
    runAction(eng::sequence(eng::delay(state_.IsEnemy ? kEnemyStepTime : kHeroStepTime),
                            eng::call([this] { state_.heroActionState = StateReset; })));

    const float x = getPositionX();
    float k = 0;
    if (x >= arenaLeft() && x <= arenaRight())
        k = kLungeInside;
    else if (state_.wideMode)
        k = kLungeBeyond;
    else
        return;
    const float s = eng::designX(state_.Speed * k);
    MoveHeroAll(s, 0, state_.HuongHero);
    // The shadow overshoots by one more step and slides back under the feet.
    const eng::Vec2 shadow = effects.shadowSprite->getPosition();
    effects.shadowSprite->runAction(
        eng::sequence(eng::moveTo(0.2, {shadow.x + s * state_.HuongHero, shadow.y}),
                      eng::moveTo(0.32, {getPositionX(), shadow.y})));
}

void NhanVat::ActionAttackRun(eng::Vec2 target) {
    StopActionAll();
    model.heroSkeleton->runAction(
        eng::sequence(eng::spawn(eng::fadeOut(0.05), eng::call([this] { flashIn(0.05); })),
                      eng::delay(0.05), eng::spawn(eng::fadeIn(0.1), eng::call([this, target] {
                                                       dashBehind(target);
                                                       flashOut(0.1);
                                                       turnRound();
                                                   }))));
}

// The jump of the dash attack: 150 behind the target, stopping on the right limit or off the
// left border for a fighter facing that side outside the wide arena.
void NhanVat::dashBehind(eng::Vec2 target) {
    const eng::Vec2 p = getPosition();
    const float behind = eng::designX(kBehindTarget);
    if (!state_.wideMode && state_.HuongHero >= 1 && target.x + behind >= arenaRight()) {
        MoveHeroAll(arenaRight() - p.x, 0, state_.HuongHero);
        return;
    }
    if (!state_.wideMode && state_.HuongHero < 0 && target.x - behind <= visibleLeft()) {
        MoveHeroAll(p.x - (visibleLeft() + eng::designX(kOffLeftBorder)), 0, state_.HuongHero);
        return;
    }
    const float dx = (target.x + behind * state_.HuongHero - p.x) * state_.HuongHero;
    float dy = 0;
    if (state_.wideMode && p.y != target.y) {
        const bool land = p.y > target.y;
        state_.IsFly = !land;
        effects.shadowSprite->setVisible(land);
        dy = eng::designY(land ? -kFlyHeight : kFlyHeight);
    }
    MoveHeroAll(dx, dy, state_.HuongHero);
}

void NhanVat::ActionFallAttack(float damage, float lie) {
    StopActionAll();
    runAction(eng::sequence(
        eng::delay(0.1), eng::call([this, damage] {
            effects.kiGlowSprite->setVisible(false);
            playAnimation("GiveUp_1", false);
            ActionHpEffect(damage, false);
            fallKnockBack();
            FightEffectAction();
            effects.hitLabel->setString(eng::format("%d", eng::truncToInt(damage)));
            effects.hitLabel->setBMFontFilePath("fonts/URedFont.fnt");
            RunHitText(0);
        }),
        eng::delay(lie), eng::call([this] {
            const float front = hud.hpBar->getPercentage();
            eng::Ref<eng::ProgressBar> trail(hud.hpTrailBar);
            eng::Ref<eng::ProgressBar> bar(hud.hpBar);
            hud.hpTrailBar->runAction(eng::sequence(
                eng::progressTo(0.5, front),
                eng::call([trail, bar] { trail->setPercentage(bar->getPercentage()); })));
            if (state_.currentHp > 0)
                state_.heroActionState = StateKnockedDown;
            else
                DieAction();
        })));
}

// Knock-back away from the facing, stopping on the side it is thrown towards outside the wide
// arena; on the wide arena a fighter in the air comes down.
void NhanVat::fallKnockBack() {
    const eng::Vec2 p = getPosition();
    const float back = eng::designX(kFallKnockBack);
    if (state_.HuongHero < 0 && !state_.wideMode && p.x + back >= arenaRight()) {
        MoveEffectHero(0.25, arenaRight() - p.x, 0);
    } else if (state_.HuongHero >= 1 && !state_.wideMode && p.x - back <= arenaLeft()) {
        MoveEffectHero(0.25, arenaLeft() - p.x, 0);
    } else if (state_.wideMode && p.y > eng::designPoint(0, -kFallLandAbove).y) {
        if (state_.IsFly) {
            state_.IsFly = false;
            effects.shadowSprite->setVisible(true);
        }
        MoveEffectHero(0.25, -back * state_.HuongHero, -eng::designY(kFlyHeight));
    } else {
        MoveEffectHero(0.25, -back * state_.HuongHero, 0);
    }
}
