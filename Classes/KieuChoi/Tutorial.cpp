// The battle tutorial. For now a lesson that the loop opens shows nothing; the lessons come with
// the tutorial.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::StartTutorial(int) {}
