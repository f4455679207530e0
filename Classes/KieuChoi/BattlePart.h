// What every part of the real-time battle starts from: the battle that composes it, whose other
// parts it asks, and the battle's shared state. The HUD, roster, controls, rules, AI and camera
// of KieuChoi derive from it.
#pragma once

#include "KieuChoi/BattleState.h"

class KieuChoi;

class BattlePart {
  public:
    BattlePart(const BattlePart&) = delete;
    BattlePart& operator=(const BattlePart&) = delete;
    // What the battle's mode means; the parts' layout rows ask it which rows to build.
    const ModeTraits& traits() const { return state.traits(); }

  protected:
    explicit BattlePart(KieuChoi& owner);
    ~BattlePart() = default;

    KieuChoi& battle;
    BattleState& state;
};
