// The battle's HUD. For now the layer builds no HUD nodes, so every HUD member stays null and
// the loop leaves what it would show alone; the buttons, counters and menus come with the HUD.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::CreateText() {}
