// The computer-driven fighters' thinking. For now the loop's AI calls give no orders, so
// enemies and the partner hero only play what they were last told; the AI comes with its own
// work.
#include "KieuChoi/KieuChoi.h"

void BattleAi::CheckIndexActtack() {}

void BattleAi::AIntelligence(NhanVat*, std::vector<NhanVat*>, bool) {}

void BattleAi::AIFinishThink(NhanVat*, float) {}
