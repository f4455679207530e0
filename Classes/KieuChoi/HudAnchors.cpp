// Where each fighter's own HUD pieces (bar panel, icon, HP, Ki and combo gauges, HP label) start
// off screen and where they settle, and where a fighter runs to when the battle opens. The set-up,
// the hero switch and the arena's next opponent place the pieces by these anchors.
#include "KieuChoi/KieuChoi.h"
#include "engine/runtime/Director.h"

namespace {

// Design offsets from the visible centre, for an enemy, the first hero and any later hero.
struct AnchorColumn {
    eng::Vec2 enemy, firstHero, laterHero;
};
struct HudAnchor {
    AnchorColumn start, onScreen;
};

constexpr HudAnchor kBar{{{1115, 300}, {-1115, 300}, {-955, 290}},
                         {{315, 300}, {-315, 300}, {345, 290}}};
constexpr HudAnchor kIcon{{{1330, 290}, {-1330, 290}, {-1115, 280}},
                          {{530, 290}, {-530, 290}, {185, 280}}};
constexpr HudAnchor kProgress{{{1100, 320}, {-1100, 320}, {-945, 300}},
                              {{300, 320}, {-300, 320}, {355, 305}}};
constexpr HudAnchor kKiProgress{{{1110, 270}, {-1110, 270}, {-960, 267}},
                                {{310, 270}, {-310, 270}, {340, 267}}};
constexpr HudAnchor kLabel{{{1105, 320}, {-1105, 320}, {-945, 305}},
                           {{305, 320}, {-305, 320}, {355, 305}}};
constexpr HudAnchor kComboProg{{{1400, 288}, {-1400, 288}, {-1165, 280}},
                               {{600, 288}, {-600, 288}, {135, 280}}};

// An enemy takes the enemy column whatever its slot.
eng::Vec2 anchorFor(const AnchorColumn& column, int slot, bool isEnemy) {
    const eng::Vec2 at = isEnemy ? column.enemy : slot == 0 ? column.firstHero : column.laterHero;
    return eng::designPoint(at.x, at.y);
}

}  // namespace

eng::Vec2 BattleHud::GetLocalBar(int slot, bool isEnemy) const {
    return anchorFor(kBar.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalIcon(int slot, bool isEnemy) const {
    return anchorFor(kIcon.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalProgress(int slot, bool isEnemy) const {
    return anchorFor(kProgress.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalKiProgress(int slot, bool isEnemy) const {
    return anchorFor(kKiProgress.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalLabel(int slot, bool isEnemy) const {
    return anchorFor(kLabel.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalComboProg(int slot, bool isEnemy) const {
    return anchorFor(kComboProg.start, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalBarMove(int slot, bool isEnemy) const {
    return anchorFor(kBar.onScreen, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalIconMove(int slot, bool isEnemy) const {
    return anchorFor(kIcon.onScreen, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalProgressMove(int slot, bool isEnemy) const {
    return anchorFor(kProgress.onScreen, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalKiProgressMove(int slot, bool isEnemy) const {
    return anchorFor(kKiProgress.onScreen, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalLabelMove(int slot, bool isEnemy) const {
    return anchorFor(kLabel.onScreen, slot, isEnemy);
}
eng::Vec2 BattleHud::GetLocalComboProgMove(int slot, bool isEnemy) const {
    return anchorFor(kComboProg.onScreen, slot, isEnemy);
}

// On the wide maps the two sides run in from either hand; on the narrow maps only the slot counts.
eng::Vec2 BattleHud::GetRunPointHero(int slot, bool isEnemy) const {
    if (state.wideMode) return eng::designPoint(isEnemy ? 200 : -200, -230);
    return eng::designPoint(-200, slot == 0 ? -150 : -200);
}
