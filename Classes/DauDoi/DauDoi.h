// The turn-based team battle: the player's four heroes of DataTeam against the four enemies of
// the team map in kUserLastTeamMap, in up to three rounds of 24 steps. The loading scene opens
// it in the team mode; its end writes kUserWinStar and opens the loading scene towards the
// results. The layer keeps the per-frame loop and the shared state and composes its owned parts:
// the roster (teams, fighters, places), the HUD (buttons, hints, pause menu), the turn machine,
// the melee exchange, the energy waves and the forms.
#pragma once

#include "DauDoi/TeamForms.h"
#include "DauDoi/TeamHud.h"
#include "DauDoi/TeamMelee.h"
#include "DauDoi/TeamRoster.h"
#include "DauDoi/TeamState.h"
#include "DauDoi/TeamTurns.h"
#include "DauDoi/TeamWaves.h"
#include "engine/scene/Preloads.h"
#include "engine/scene/Scene.h"

class DauDoi : public eng::Layer {
  public:
    DauDoi();
    // A new plain scene holding one newly built team-battle layer.
    static eng::Scene* createScene();
    // Builds the battle: settings, music, tables, teams, HUD, fighters, the run-in; false only
    // when the layer itself cannot initialise.
    bool init() override;
    void onEnter() override;
    // Clears the battle away: the lists, every child, what it made ahead and the cached frames
    // and data.
    void onExit() override;
    // The strips scroll, the end test runs, and the turn handshake counts down.
    void update(float dt) override;
    const char* typeName() const override { return "DauDoi"; }

    // The tags of the layer's own timed sequences, so that one of them can be stopped alone.
    enum SequenceTag { ExchangeTag = 1, WaveEndTag = 2, EnemyTurnTag = 3 };

    TeamState state;
    TeamRoster roster;
    TeamHud hud;
    TeamTurns turns;
    TeamMelee melee;
    TeamWaves waves;
    TeamForms forms;

  private:
    void readSettings();
    void readTables();
    // What the battle shows later, made now: the hit numbers' fonts and the pictures its skill
    // and form buttons and its round banner switch to between turns.
    void preloadLater();

    // Made while the battle is built and let go when it ends.
    eng::Preloads madeAhead_;
};
