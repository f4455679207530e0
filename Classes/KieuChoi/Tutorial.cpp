// The battle tutorial: which lessons open at the start of the fight, the prompts the loop opens
// by itself, the tutorial's nodes, the six lessons as timelines of steps, and the skip button.
#include <vector>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/TutorialSteps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"
#include "engine/services/Audio.h"

// One timed step of a lesson: at its time the label takes the text (when there is one) and the
// step runs (when there is one).
struct LessonStep {
    double at;
    const char* text;
    void (BattleTutorial::*run)();
};

// A lesson: what it does at once, the node its timeline runs on, and the timeline.
struct LessonPlan {
    void (BattleTutorial::*prepare)();
    bool onBand;
    std::span<const LessonStep> steps;
};

namespace {

using T = BattleTutorial;

constexpr float kTutorialArmed = 0.1f;
constexpr float kTutorialPrompt = 5;
constexpr double kSkipFadeOnPower = 0.2;

// The tutorial prompts the loop starts by itself: the step that arms one, the step it leaves
// and the lesson it opens.
struct TutorialPrompt {
    int fromStep, toStep, lesson;
};
constexpr TutorialPrompt kTutorialPrompts[] = {
    {TutorialMoveLesson, TutorialAttackLesson, T::LessonAttack},
    {TutorialAttackLesson, TutorialComboLesson, T::LessonCombo},
};

// The band at the top of the screen, as high as 60 design units and as wide as the screen.
constexpr float kBandHeight = 60;
constexpr eng::Vec2 kBandAt{0, 120};
constexpr eng::Vec2 kBandClosed{1.2f, 0};
constexpr eng::Vec2 kBandOpen{1.2f, 1.4f};
constexpr int kBandOpacity = 100;
constexpr double kBandGrow = 0.2;

// The shade's opacity while a lesson talks: the main lessons, then the skill lessons.
constexpr int kShadeMain = 150;
constexpr int kShadeSkill = 200;

// A flying hero is higher than this above the ground of the wide maps, in design units.
constexpr float kGroundBelowCentre = 220;
// An enemy closer than this share of its reach stays where it is; one further runs up to this
// share of the hero's reach.
constexpr float kReachShare = 2.0f / 3;

// The hands over the power and skill buttons blink so.
constexpr int kLessonBlinks = 4;
eng::Action* lessonBlink() {
    return eng::repeat(eng::sequence(eng::fadeIn(0.5), eng::delay(0.5), eng::fadeOut(0.2)),
                       kLessonBlinks);
}

constexpr eng::Vec2 kPowerHandAt{600, -100};
constexpr eng::Vec2 kSkillPictureAt{410, -130};
constexpr eng::Vec2 kSkillHandAt{440, -150};

// clang-format off
const NodeRow<BattleTutorial> kShadeRow[] = {
    {.slot = &T::tutorialShade, .name = "tutorialShade", .file = "", .at = {0, 0},
     .scale = {1.2f, 1.2f}, .z = 0, .visible = false, .opacity = 100},
};
const NodeRow<BattleTutorial> kTextRows[] = {
    {.slot = &T::tutorialButtonPicture, .name = "tutorialButtonPicture", .file = "Combo1Bt.png",
     .at = {370, -290}, .z = 101, .opacity = 0},
    {.slot = &T::tutorialLabel, .name = "tutorialLabel", .file = "fonts/UYellowFont.fnt",
     .text = "Wellcome Game Tutorial.", .at = {0, 120}, .scale = {0.7f, 0.7f}, .z = 1,
     .visible = false},
};
const NodeRow<BattleTutorial> kSkipRow[] = {
    {.slot = &T::skipButton, .name = "skipButton", .file = "SkipBt.png", .at = {590, 120},
     .scale = {1.2f, 1.4f}, .z = 0, .visible = false, .opacity = 0, .onClick = &T::SkipClick},
};
// clang-format on

}  // namespace

const LessonPlan* BattleTutorial::planOf(int lesson) {
    static const LessonStep kMove[] = {
        {0, nullptr, &T::openBand},
        {0.2, nullptr, &T::showLabel},
        {2.2, "First,How To Move Hero?", &T::showSkipButton},
        {4.2, nullptr, &T::showMoveTips},
        {8.7, "Now You Try To Move Hero!", &T::tryMoving},
    };
    static const LessonStep kAttack[] = {
        {0, nullptr, &T::darkenForLesson},
        {0.2, "And How To Attack Enemy?", nullptr},
        {2.7, nullptr, &T::bringEnemyOver},
        {3.9, nullptr, &T::showAttackTips},
        {5.9, "Now You Try To Attack Enemy!", &T::tryAttacking},
    };
    static const LessonStep kCombo[] = {
        {0, nullptr, &T::darkenForLesson},
        {0.2, "Now,How To Use Combo Attack?", &T::showLabelAndSkip},
        {2.2, "Tap Twice To See Combo Button.", nullptr},
        {4.7, nullptr, &T::showComboPicture},
        {5.2, "Now, You Try To Use Combo Attack.", nullptr},
        {7.2, nullptr, &T::tryCombo},
    };
    static const LessonStep kPower[] = {
        {0, nullptr, &T::growBand},
        {0.2, "Now,Use Your Special Skill.", &T::showLabel},
        {2.2, "First,You Need Up 100% Power Bar.", &T::showSkipButton},
        {4.2, "Tap And Hold Power Button To Get More Power.", &T::showPowerButton},
        {6.7, "Now, You Try To Boots Full Power.", nullptr},
        {8.7, nullptr, &T::tryPower},
    };
    static const LessonStep kSkill[] = {
        {0, nullptr, &T::darkenForSkill},
        {0.2, "Now,Try To Use Skill Attack.", &T::showLabelAndSkip},
        {2.2, "Tap Skill Button When It Show.", &T::showSkillPicture},
        {4.7, "Now, You Try To Use Skill.", nullptr},
        {6.7, nullptr, &T::trySkill},
    };
    static const LessonStep kDone[] = {
        {0, nullptr, &T::darkenForClosing},
        {0.4, "Now,You Knowed How To Use Skill.", &T::showLabel},
        {2.4, "Continue With Your Battles!", nullptr},
        {4.4, nullptr, &T::lightenForClosing},
        {4.7, nullptr, &T::foldTutorial},
        {5.2, nullptr, &T::giveControlsBack},
    };
    static const LessonPlan kLessons[] = {
        {nullptr, true, kMove},
        {&T::prepareAttack, false, kAttack},
        {&T::prepareCombo, false, kCombo},
        {&T::preparePower, true, kPower},
        {&T::prepareSkill, false, kSkill},
        {&T::prepareClosing, false, kDone},
    };
    if (lesson < LessonMove || lesson > LessonDone) return nullptr;
    return &kLessons[lesson];
}

void BattleTutorial::startLessons() {
    const bool firstLessons =
        state.tutorialStep >= TutorialMoveLesson && state.tutorialStep <= TutorialComboLesson;
    const bool skillLesson = state.skillTutorialStep >= SkillTutorialPending && traits().free();
    if (!firstLessons && !skillLesson) return;
    state.tutorialOn = true;
    state.tutorialTimer = 0;
    InitTutorial();
    StartTutorial(firstLessons ? LessonMove : LessonPower);
}

void BattleTutorial::advancePrompt(float dt) {
    if (state.tutorialTimer < kTutorialArmed) return;
    state.tutorialTimer += dt;
    if (state.tutorialTimer < kTutorialPrompt) return;
    state.sceneLocked = true;
    state.tutorialTimer = 0;
    for (const TutorialPrompt& prompt : kTutorialPrompts) {
        if (state.tutorialStep != prompt.fromStep) continue;
        state.tutorialStep = prompt.toStep;
        StartTutorial(prompt.lesson);
        return;
    }
}

// The shade lies above the world and under the HUD; the band and its text above the shade.
void BattleTutorial::InitTutorial() {
    buildNodeRows(*this, std::span<const NodeRow<BattleTutorial>>(kShadeRow), battle);
    const eng::Size visible = eng::Director::getInstance()->visibleSize();
    tutorialBand = eng::ColorSprite::create(
        eng::Color3B{0, 0, 0}, eng::Size{visible.width, eng::designY(kBandHeight)}, kBandOpacity);
    tutorialBand->setAnchorPoint({0.5f, 0.5f});
    placeNode(tutorialBand, "tutorialBand", kBandAt, kBandClosed, &battle, 1);
    buildNodeRows(*this, std::span<const NodeRow<BattleTutorial>>(kTextRows), battle);
    buildNodeRows(*this, std::span<const NodeRow<BattleTutorial>>(kSkipRow),
                  *battle.hud.buttonMenu);
    CreateTipsControl();
}

void BattleTutorial::StartTutorial(int lesson) {
    const LessonPlan* plan = planOf(lesson);
    if (!plan || !tutorialShade) return;
    if (plan->prepare) (this->*plan->prepare)();
    runTimeline(plan->onBand ? static_cast<eng::Node*>(tutorialBand) : tutorialShade, plan->steps);
}

void BattleTutorial::runTimeline(eng::Node* on, std::span<const LessonStep> steps) {
    std::vector<eng::Action*> timeline;
    double now = 0;
    for (const LessonStep& step : steps) {
        auto run = [this, &step] {
            if (step.text) setText(step.text);
            if (step.run) (this->*step.run)();
        };
        if (step.at <= 0) {
            run();
            continue;
        }
        timeline.push_back(eng::delay(step.at - now));
        timeline.push_back(eng::call(run));
        now = step.at;
    }
    on->runAction(eng::sequence(timeline));
}

// The first case that matches the steps reached skips its lesson; only the move lesson's
// timeline is stopped, the others run on beside the next lesson's.
void BattleTutorial::SkipClick() {
    skipButton->setEnabled(false);
    state.tutorialTimer = 0;
    if (state.soundOn) eng::Audio::shared().playEffect("BtClick.mp3");
    if (state.tutorialStep == TutorialMoveLesson) {
        state.tutorialStep = TutorialAttackLesson;
        state.sceneLocked = true;
        tutorialBand->stopAllActions();
        ShowTipsControl(false, false);
        StartTutorial(LessonAttack);
    } else if (state.tutorialStep == TutorialAttackLesson) {
        state.tutorialStep = TutorialComboLesson;
        state.sceneLocked = true;
        resetComboCounter();
        standIdle();
        battle.skills.ShowComboBt(false, 0);
        ShowTipsControl(false, false);
        StartTutorial(LessonCombo);
    } else if (state.tutorialStep == TutorialComboLesson) {
        state.tutorialStep = TutorialBackHome;
        GameSettings().set(kUserTutorial, TutorialBackHome);
        state.sceneLocked = true;
        resetComboCounter();
        standIdle();
        tutorialButtonPicture->runAction(eng::fadeOut(0.1));
        battle.skills.ShowComboBt(false, 0);
        ShowTipsControl(false, false);
        StartTutorial(LessonPower);
    } else if (state.skillTutorialStep == SkillTutorialPower) {
        state.skillTutorialStep = SkillTutorialUse;
        state.sceneLocked = true;
        standIdle();
        if (NhanVat* h = hero()) {
            h->hud.kiBar->setPercentage(100);
            h->hud.kiTrailBar->setPercentage(100);
        }
        battle.skills.ShowComboBt(false, 0);
        ShowTipsControl(false, false);
        StartTutorial(LessonSkill);
    } else if (state.skillTutorialStep == SkillTutorialUse) {
        state.skillTutorialStep = SkillTutorialClosing;
        state.sceneLocked = true;
        standIdle();
        tutorialButtonPicture->runAction(eng::fadeOut(0.1));
        battle.skills.ShowComboBt(false, 0);
        ShowTipsControl(false, false);
        StartTutorial(LessonDone);
    }
    skipButton->setVisible(false);
    skipButton->setEnabled(false);
    skipButton->setOpacity(0);
}

bool BattleTutorial::hideSkipButton() {
    if (!skipButton || !skipButton->isVisible()) return false;
    skipButton->setVisible(false);
    skipButton->runAction(eng::fadeOut(kSkipFadeOnPower));
    return true;
}

// --- what the lessons do before their timelines ------------------------------------------------

// The hero faces the enemy and, when it flies, lands with a flash; the pad goes to rest.
void BattleTutorial::prepareAttack() {
    NhanVat* h = hero();
    if (!h) return;
    h->StopActionAll();
    tutorialShade->setVisible(true);
    if (!state.enemies.empty()) {
        const NhanVat* enemy = state.enemies.front();
        battle.FlipXHero(h, h->getPositionX() < enemy->getPositionX() ? FaceRight : FaceLeft);
    }
    // Only the wide maps have heroes in the air; a narrow map's field lies this high already.
    const float ground = eng::designPoint(0, -kGroundBelowCentre).y;
    if (state.wideMode && h->getPositionY() > ground) h->Fly(false);
    battle.controls.ShowPadMove(false);
    battle.controls.growPad();
}

void BattleTutorial::prepareCombo() {
    resetComboCounter();
    battle.skills.ShowComboBt(false, 0);
    if (NhanVat* h = hero()) {
        standIdle();
        h->setcomboState(ComboStateNone);
    }
}

void BattleTutorial::preparePower() {
    state.skillTutorialStep = SkillTutorialPower;
    battle.controls.showAttackButton(false);
    battle.controls.growAttackButton();
    darken(kShadeSkill, 0.2);
}

void BattleTutorial::prepareSkill() {
    battle.skills.ShowComboBt(false, 0);
    standIdle();
    battle.controls.hidePower(0);
    tutorialShade->setVisible(true);
    tutorialLabel->setVisible(false);
}

void BattleTutorial::prepareClosing() {
    standIdle();
    tutorialShade->setVisible(true);
    battle.skills.putAwaySkillButton();
    tutorialLabel->setVisible(false);
}

// --- the steps of the timelines ----------------------------------------------------------------

void BattleTutorial::openBand() {
    darken(kShadeMain, 0.4);
    growBand();
}

void BattleTutorial::growBand() {
    tutorialBand->runAction(scaleToDesign(kBandGrow, kBandOpen));
}

void BattleTutorial::showLabel() {
    tutorialLabel->setVisible(true);
}

void BattleTutorial::showLabelAndSkip() {
    showLabel();
    showSkipButton();
}

void BattleTutorial::showSkipButton() {
    eng::MenuItemImage* skip = skipButton;
    skip->runAction(eng::sequence(eng::fadeIn(0.3), eng::call([skip] {
                                      skip->setVisible(true);
                                      skip->setEnabled(true);
                                  })));
}

void BattleTutorial::showMoveTips() {
    ShowTipsControl(true, false);
}

void BattleTutorial::tryMoving() {
    ShowTipsControl(false, false);
    state.sceneLocked = false;
    battle.controls.growPad();
    tutorialShade->runAction(eng::fadeOut(0.2));
}

void BattleTutorial::darkenForLesson() {
    darken(kShadeMain, 0.2);
}

// The enemy turns to the hero and, when it stands out of reach, runs up to it.
void BattleTutorial::bringEnemyOver() {
    NhanVat* h = hero();
    if (!h || state.enemies.empty()) return;
    NhanVat* enemy = state.enemies.front();
    battle.FlipXHero(enemy, enemy->getPositionX() < h->getPositionX() ? FaceRight : FaceLeft);
    if (battle.Distance(enemy->getPosition(), h->getPosition()) <=
        kReachShare * enemy->getRangeAtk())
        return;
    const float x = h->getPositionX() -
                    kReachShare * h->getRangeAtk() * static_cast<float>(enemy->getHuongHero());
    enemy->runWithDirection({x, enemy->getPositionY()}, 0);
}

void BattleTutorial::showAttackTips() {
    ShowTipsControl(false, true);
    battle.controls.growAttackButton();
}

void BattleTutorial::tryAttacking() {
    ShowTipsControl(false, false);
    showSkipButton();
    state.sceneLocked = false;
    tutorialShade->runAction(eng::fadeOut(0.2));
    battle.controls.growAttackButton();
}

void BattleTutorial::showComboPicture() {
    tutorialButtonPicture->runAction(eng::fadeIn(0.5));
}

void BattleTutorial::tryCombo() {
    tutorialButtonPicture->runAction(eng::fadeOut(0.5));
    tutorialShade->runAction(eng::fadeOut(0.1));
    state.sceneLocked = false;
}

// The power sprite comes alone: the attack button stays disabled; the hand points at it.
void BattleTutorial::showPowerButton() {
    battle.controls.growPower();
    battle.controls.showAttackButton(false);
    placeAt(tipHandMove, kPowerHandAt);
    tipHandMove->runAction(lessonBlink());
}

void BattleTutorial::tryPower() {
    tipPad->runAction(eng::fadeOut(0.5));
    tutorialShade->runAction(eng::fadeOut(0.1));
    state.sceneLocked = false;
}

void BattleTutorial::darkenForSkill() {
    darken(kShadeSkill, 0.2);
}

// The skill button's picture stands where the button will come, the hand over it.
void BattleTutorial::showSkillPicture() {
    tutorialButtonPicture->setTexture("S.png");
    tutorialButtonPicture->runAction(eng::fadeIn(0.2));
    scaleAt(tutorialButtonPicture, 1);
    placeAt(tutorialButtonPicture, kSkillPictureAt);
    placeAt(tipHandAttack, kSkillHandAt);
    tipHandAttack->runAction(lessonBlink());
}

void BattleTutorial::trySkill() {
    tutorialButtonPicture->runAction(eng::fadeOut(0.5));
    state.sceneLocked = false;
    tutorialShade->runAction(eng::fadeOut(0.2));
    battle.skills.bringBackSkillButton();
}

void BattleTutorial::darkenForClosing() {
    darken(kShadeSkill, 0.4);
}

void BattleTutorial::lightenForClosing() {
    tutorialShade->runAction(eng::fadeOut(0.3));
}

// The tutorial's nodes go; the skill lessons are over for good.
void BattleTutorial::foldTutorial() {
    tutorialBand->runAction(eng::fadeOut(0.3));
    tutorialLabel->runAction(eng::fadeOut(0.3));
    skipButton->setEnabled(false);
    skipButton->runAction(eng::fadeOut(0.3));
    tutorialShade->setVisible(false);
    state.skillTutorialStep = SkillTutorialDone;
    GameSettings().set(kUserTutUseSkill, SkillTutorialDone);
}

void BattleTutorial::giveControlsBack() {
    state.sceneLocked = false;
    battle.hud.showPauseButton(true);
    BattleControls& controls = battle.controls;
    controls.growPad();
    controls.growAttackButton();
    controls.bringInPowerAndDefend();
    state.tutorialOn = false;
    controls.showAttackButton(true);
}

// --- helpers -----------------------------------------------------------------------------------

NhanVat* BattleTutorial::hero() const {
    return state.heroes.empty() ? nullptr : state.heroes.front();
}

void BattleTutorial::resetComboCounter() {
    battle.controls.hideMarks(2);
    state.comboCount = 0;
    state.comboTime = 0;
    battle.switching.foldCounter();
}

void BattleTutorial::standIdle() {
    NhanVat* h = hero();
    if (!h) return;
    h->StopActionAll();
    h->setheroActionState(StateIdle);
    h->IdleAction();
}

void BattleTutorial::darken(int opacity, double seconds) {
    tutorialShade->setVisible(true);
    tutorialShade->runAction(eng::fadeTo(seconds, opacity));
}

void BattleTutorial::setText(const char* text) {
    tutorialLabel->setString(text);
}
