// The offer to continue after a reward video. For now no offer opens, so its per-frame work has
// nothing to count; the offer comes with the revive work.
#include "KieuChoi/KieuChoi.h"

void KieuChoi::RecoverStep(float) {}
