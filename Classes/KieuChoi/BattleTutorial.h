// The battle tutorial: the first battle's lessons (moving, attacking, combos), the power, skill
// and closing lessons that follow them or open a later free battle, the skip button, the prompts
// the loop opens by itself, and the control page its lessons show. Its steps and timer are the
// battle state's; the events that end a practice live in the controls, melee and energy skills.
#pragma once

#include <span>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVat;
struct LessonStep;
struct LessonPlan;

class BattleTutorial : public BattlePart {
  public:
    explicit BattleTutorial(KieuChoi& battle) : BattlePart(battle) {}

    // The lessons' argument.
    enum Lesson {
        LessonMove = 0,
        LessonAttack = 1,
        LessonCombo = 2,
        LessonPower = 3,
        LessonSkill = 4,
        LessonDone = 5,
    };

    // At the start of the fight: the first lessons or the power lesson, when one is due, hold
    // the enemies and open the controls themselves later.
    void startLessons();
    // An armed prompt opens the next lesson five seconds later.
    void advancePrompt(float dt);
    // The tutorial's nodes and its control page, once, when the tutorial starts.
    void InitTutorial();
    // Runs lesson 0 to 5; any other value does nothing.
    void StartTutorial(int lesson);
    // The skip button: the rest of the current lesson and its practice are skipped.
    void SkipClick();
    // A power press during the skill lessons takes the skip button away with a short fade, when
    // it is shown; false when there was none to take.
    bool hideSkipButton();

    // The control page: its nodes, built transparent, and its two parts: (true, false) the
    // move part, (false, true) the attack part, any other pair hides the page.
    void CreateTipsControl();
    void ShowTipsControl(bool show, bool attackPart);

    // Nodes, each named after its member; null until the tutorial starts.
    eng::ColorSprite* tutorialShade = nullptr;
    eng::ColorSprite* tutorialBand = nullptr;
    eng::Sprite* tutorialButtonPicture = nullptr;
    eng::Label* tutorialLabel = nullptr;
    eng::MenuItemImage* skipButton = nullptr;
    eng::Sprite* tipPad = nullptr;
    eng::Sprite* tipPadButton = nullptr;
    eng::Label* tipMoveLabel = nullptr;
    eng::Label* tipRunLabel = nullptr;
    eng::Label* tipAttackLabel = nullptr;
    eng::Sprite* tipHandMove = nullptr;
    eng::Sprite* tipHandAttack = nullptr;

  private:
    // A lesson's preparation and its timed steps; planOf holds them all.
    static const LessonPlan* planOf(int lesson);
    // The timeline of a lesson on its node: the steps at 0 at once, the others at their times.
    void runTimeline(eng::Node* on, std::span<const LessonStep> steps);

    // What the lessons do before their timelines.
    void prepareAttack();
    void prepareCombo();
    void preparePower();
    void prepareSkill();
    void prepareClosing();
    // The steps of the lessons' timelines.
    void openBand();
    void growBand();
    void showLabel();
    void showSkipButton();
    void showLabelAndSkip();
    void darkenForLesson();
    void showMoveTips();
    void tryMoving();
    void bringEnemyOver();
    void showAttackTips();
    void tryAttacking();
    void showComboPicture();
    void tryCombo();
    void showPowerButton();
    void tryPower();
    void darkenForSkill();
    void showSkillPicture();
    void trySkill();
    void darkenForClosing();
    void lightenForClosing();
    void foldTutorial();
    void giveControlsBack();

    // The lessons' hero: the first of heroes; null only before the heroes are created.
    NhanVat* hero() const;
    // The chain marks and the hit counter are cleared and the hero stands idle.
    void resetComboCounter();
    // The hero stops whatever it does and stands idle.
    void standIdle();
    // The shade shows and darkens to opacity over seconds.
    void darken(int opacity, double seconds);
    void setText(const char* text);
};
