// The places of the team battle's slots (teamLayoutTable): where each fighter fights and where
// its HUD pieces settle, per slot and side, and the entry places 900 design units further out.
#include <array>

#include "DauDoi/DauDoi.h"
#include "NhanVat/NhanVat.h"
#include "engine/runtime/Director.h"

namespace {

using SlotPoints = std::array<eng::Vec2, 4>;

// Design offsets from the visible centre, player side; the HUD's enemy side mirrors x.
constexpr SlotPoints kRunPlayer{{{-280, -120}, {-200, -220}, {-520, -120}, {-440, -220}}};
constexpr SlotPoints kRunEnemy{{{200, -120}, {280, -220}, {440, -120}, {520, -220}}};
constexpr SlotPoints kBar{{{-185, 307}, {-185, 172}, {-490, 307}, {-490, 172}}};
constexpr SlotPoints kIcon{{{-293, 300}, {-293, 165}, {-598, 300}, {-598, 165}}};
constexpr SlotPoints kProgress{{{-156, 320}, {-156, 185}, {-460, 320}, {-460, 185}}};
constexpr SlotPoints kKiProgress{{{-160, 287}, {-160, 152}, {-464, 287}, {-464, 152}}};
constexpr SlotPoints kLabel{{{-156, 320}, {-156, 185}, {-460, 320}, {-460, 185}}};

// How far outward the entry places lie.
constexpr float kEntry = 900;

// A battle place: the side's own point, or the player's point mirrored for the enemy. Any
// other slot takes the player's slot 0.
eng::Vec2 battlePlace(const SlotPoints& player, const SlotPoints* enemy, int slot, bool isEnemy) {
    if (slot < 0 || slot > 3) return player[0];
    const eng::Vec2 p = player[static_cast<size_t>(slot)];
    if (!isEnemy) return p;
    return enemy ? (*enemy)[static_cast<size_t>(slot)] : eng::Vec2(-p.x, p.y);
}

eng::Vec2 entryPlace(const SlotPoints& player, const SlotPoints* enemy, int slot, bool isEnemy) {
    const eng::Vec2 p = battlePlace(player, enemy, slot, isEnemy);
    const bool enemySide = isEnemy && slot >= 0 && slot <= 3;
    return {p.x + (enemySide ? kEntry : -kEntry), p.y};
}

eng::Vec2 onScreen(eng::Vec2 design) {
    return eng::designPoint(design.x, design.y);
}

}  // namespace

eng::Vec2 TeamRoster::GetStartPointHero(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kRunPlayer, &kRunEnemy, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetRunPointHero(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kRunPlayer, &kRunEnemy, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalBar(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kBar, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalBarMove(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kBar, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalIcon(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kIcon, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalIconMove(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kIcon, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalProgress(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kProgress, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalProgressMove(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kProgress, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalKiProgress(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kKiProgress, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalKiProgressMove(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kKiProgress, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalLabel(int slot, bool isEnemy) const {
    return onScreen(entryPlace(kLabel, nullptr, slot, isEnemy));
}
eng::Vec2 TeamRoster::GetLocalLabelMove(int slot, bool isEnemy) const {
    return onScreen(battlePlace(kLabel, nullptr, slot, isEnemy));
}

void TeamRoster::moveHudToSlot(NhanVat* fighter, int slot, bool isEnemy) const {
    fighter->IconHeroMove(GetLocalIconMove(slot, isEnemy), GetLocalBarMove(slot, isEnemy),
                          GetLocalProgressMove(slot, isEnemy),
                          GetLocalKiProgressMove(slot, isEnemy), GetLocalLabelMove(slot, isEnemy),
                          slot);
}
