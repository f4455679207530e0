// The energy skills. For now no skill is started from the battle and no target is found; the
// skills come with the energy skills.
#include "KieuChoi/KieuChoi.h"

void EnergySkills::ActionSmallKiho(NhanVat*, std::vector<NhanVat*>) {}

void EnergySkills::ActionsKenhKi(NhanVat*, std::vector<NhanVat*>) {}

void EnergySkills::ActionsKiho(NhanVat*, std::vector<NhanVat*>) {}

void EnergySkills::DefKihoAction(NhanVat*, NhanVat*, float) {}

bool EnergySkills::FindTargetKiho(NhanVat*, std::vector<NhanVat*>, float, float) {
    return false;
}
