// Melee combat. For now no combo is started from the battle; the combos come with melee combat.
#include "KieuChoi/KieuChoi.h"

void BattleMelee::ActionsCombo1(NhanVat*, int, std::vector<NhanVat*>) {}

void BattleMelee::ActionsCombo2(NhanVat*, int, std::vector<NhanVat*>) {}

void BattleMelee::ActionsCombo3(NhanVat*, int, std::vector<NhanVat*>) {}

void BattleMelee::ActionsComboSpec(NhanVat*, int, std::vector<NhanVat*>) {}
