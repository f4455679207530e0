// What every part of the team battle starts from: the battle that composes it, whose other
// parts it asks, and the battle's shared state. The roster, HUD, turns, melee, waves and forms
// of DauDoi derive from it.
#pragma once

#include "DauDoi/TeamState.h"

class DauDoi;

class TeamPart {
  public:
    TeamPart(const TeamPart&) = delete;
    TeamPart& operator=(const TeamPart&) = delete;

  protected:
    explicit TeamPart(DauDoi& owner);
    ~TeamPart() = default;

    DauDoi& battle;
    TeamState& state;
};
