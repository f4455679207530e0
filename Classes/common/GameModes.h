// The game modes carried by the setting kUserModeGame: which battle or which selection screen a
// screen opens. The screens that branch on the mode share these names.
#pragma once

enum GameMode {
    ModeNone = 0,
    ModeStorySolo = 1,
    ModeStoryDuo = 2,
    ModeStoryTimed = 3,
    ModeStoryDuoTimed = 4,
    ModeFree = 5,
    ModeSurvival = 6,
    ModeArena = 7,
    ModeTeam = 8,
    ModeBoss1 = 9,
    ModeBoss2 = 10,
    ModeBoss3 = 11,
    ModeBoss4 = 12,
    ModeBoss5 = 13,
    ModeBoss6 = 14,
};
