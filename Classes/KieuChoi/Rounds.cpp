// Rounds and the end of a battle. For now the clock does not run, no win or loss rule applies
// and the transition between rounds sends no one in; they come with the rounds.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::CheckWinGame(float) {}

void KieuChoi::RoundTransitionStep(float) {}
