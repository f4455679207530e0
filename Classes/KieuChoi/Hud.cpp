// The battle's HUD, built once when the layer is built, in this order: the clock, the skill
// backdrop behind the fighters, the banners, the pause menu, the menu of battle buttons with
// every button in it, then every control, counter and label on the layer. Each part lays out
// its own nodes; this is where they are built, so that the draw and touch order stays one.
#include "KieuChoi/HudLayout.h"
#include "KieuChoi/KieuChoi.h"
#include "common/NodeRows.h"

namespace {

using B = BattleHud;

const NodeRow<BattleHud> kMenuRow[] = {
    {.slot = &B::buttonMenu, .name = "buttonMenu", .file = "", .at = {0, 0}, .z = kHudZ},
};

}  // namespace

void BattleHud::CreateText() {
    BattleRounds& rounds = battle.rounds;
    BattleControls& controls = battle.controls;
    SkillButtons& skills = battle.skills;
    HeroSwitch& switching = battle.switching;
    ReviveOffer& revive = battle.revive;

    rounds.startClock();
    skills.buildSkillBackdrop();
    rounds.buildBanners();
    CreateMenuPause();

    buildNodeRows<BattleHud>(*this, kMenuRow, battle);
    buildNodeRows(controls, BattleControls::menuRows(), *buttonMenu);
    buildNodeRows(skills, SkillButtons::menuRows(), *buttonMenu);
    buildPauseButtons();
    buildNodeRows(switching, HeroSwitch::menuRows(), *buttonMenu);
    buildNodeRows(revive, ReviveOffer::menuRows(), *buttonMenu);

    buildNodeRows(controls, BattleControls::padRows(), battle);
    buildNodeRows(skills, SkillButtons::coolBarRows(), battle);
    buildNodeRows(controls, BattleControls::markRows(), battle);
    buildNodeRows(rounds, BattleRounds::counterRows(), battle);
    buildNodeRows(switching, HeroSwitch::markerRows(), battle);
    buildNodeRows(skills, SkillButtons::titleRows(), battle);
    buildNodeRows(switching, HeroSwitch::counterRows(), battle);
    buildNodeRows(revive, ReviveOffer::panelRows(), battle);
    buildNodeRows(controls, BattleControls::noticeRows(), battle);

    rounds.showClock();
    switching.startMarkerBlink();
}
