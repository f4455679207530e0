// The battle tutorial: when the first lessons or the power lesson start, the prompts the loop
// opens by itself, and the lessons. One of the battle's per-mode rules; its steps and timer are
// the battle state's.
#pragma once

#include "KieuChoi/BattlePart.h"
#include "engine/ui/Menu.h"

class BattleTutorial : public BattlePart {
  public:
    explicit BattleTutorial(KieuChoi& battle) : BattlePart(battle) {}

    // At the start of the fight: the first lessons or the power lesson, when one is due, hold
    // the enemies and open the controls themselves later.
    void startLessons();
    // An armed prompt opens the next lesson five seconds later.
    void advancePrompt(float dt);
    void StartTutorial(int lesson);
    // A power press during the skill lessons takes the skip button away with a short fade, when
    // it is shown; false when there was none to take.
    bool hideSkipButton();

    // Nodes, each named after its member; null until the tutorial starts.
    eng::MenuItemImage* skipButton = nullptr;
};
