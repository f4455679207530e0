// Operations on the battle's fighters as a group: pausing and resuming them around skill scenes,
// turning one round, and the distance the battle measures between two points.
#include <cmath>

#include "KieuChoi/KieuChoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/runtime/Director.h"

void KieuChoi::PauseAllAction() {
    for (NhanVat* enemy : state.enemies)
        if (enemy->GetHeroHp() > 0) enemy->PauseHero();
    for (NhanVat* hero : state.heroes)
        if (hero->GetHeroHp() > 0) hero->PauseHero();
}

// A fighter whose HP has run out is skipped, so one that falls while paused is not resumed here.
// Energy skills call this at the scene's end, which also frees targets they froze but did not hit.
void KieuChoi::ResumeAllAction() {
    for (NhanVat* enemy : state.enemies)
        if (enemy->GetHeroHp() > 0) enemy->ResumeHero();
    for (NhanVat* hero : state.heroes)
        if (hero->GetHeroHp() > 0) hero->ResumeHero();
}

// Resumes every living fighter with this ID, not just the first match.
void KieuChoi::ResumeHeroById(int id, const std::vector<NhanVat*>& fighters) {
    for (NhanVat* fighter : fighters)
        if (fighter->GetHeroHp() > 0 && fighter->GetHeroId() == id) fighter->ResumeHero();
}

// The sign of facing mirrors the shield: -1 asks for an x scale of -1.1, and 0 would flatten it.
void KieuChoi::FlipXHero(NhanVat* fighter, int facing) {
    fighter->setHuongHero(facing);
    fighter->SetALLScale();
    const eng::Vec2 shield = eng::designScale(1.1f * static_cast<float>(facing), 1.1f);
    fighter->effects.defEffectSprite->setScale(shield.x, shield.y);
}

float KieuChoi::Distance(eng::Vec2 a, eng::Vec2 b) const {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A null fighter counts as an empty bar, so it falls below any Ki threshold.
float BattlePart::kiOf(const NhanVat* fighter) {
    return fighter ? fighter->hud.kiBar->getPercentage() : 0;
}

// Unlike kiOf, this needs a non-null fighter.
float BattlePart::comboGaugeOf(const NhanVat* fighter) {
    return fighter->hud.comboBar->getPercentage();
}

// Matches on side, ID and name, not on the pointer, so an enemy sharing the hero's ID is rejected.
bool BattlePart::isControlledHero(const NhanVat* fighter) const {
    const NhanVat* hero = state.controlledHero();
    return hero && !fighter->getIsEnemy() && fighter->GetHeroId() == hero->GetHeroId() &&
           fighter->GetHeroName() == hero->GetHeroName();
}
