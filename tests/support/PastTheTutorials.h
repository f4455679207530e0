// The settings of a player past every tutorial, for the benchmarks and tests that open screens
// straight away: music off, Zivir the last hero, story map 1 the last map, the mode chosen.
#pragma once

#include "common/GameModes.h"
#include "common/GameSettings.h"

namespace game::test {

inline void settlePastTheTutorials(int mode) {
    const GameSettings settings;
    settings.set(kUserMusic, false);
    settings.set(kUserTutorial, 0);
    settings.set(kUserTutUseSkill, 0);
    settings.set(kUserLastHero, "Zivir");
    settings.set(kUserModeGame, mode);
    settings.set(kUserLastStoryMap, 1);
}

}  // namespace game::test
