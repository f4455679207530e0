// The battle tutorial: when the first lessons or the power lesson start, the prompts the loop
// opens by itself, and the lessons. One of the battle's per-mode rules; its steps and timer are
// the battle state's.
#pragma once

#include "KieuChoi/BattlePart.h"

class BattleTutorial : public BattlePart {
  public:
    explicit BattleTutorial(KieuChoi& battle) : BattlePart(battle) {}

    // At the start of the fight: the first lessons or the power lesson, when one is due, hold
    // the enemies and open the controls themselves later.
    void startLessons();
    // An armed prompt opens the next lesson five seconds later.
    void advancePrompt(float dt);
    void StartTutorial(int lesson);
};
