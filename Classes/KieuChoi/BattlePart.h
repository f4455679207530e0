// What every part of the real-time battle starts from: the battle that composes it, whose other
// parts it asks, and the battle's shared state. The HUD, roster, controls, rules, AI and camera
// of KieuChoi derive from it.
#pragma once

#include "KieuChoi/BattleState.h"

class KieuChoi;
class NhanVat;

class BattlePart {
  public:
    BattlePart(const BattlePart&) = delete;
    BattlePart& operator=(const BattlePart&) = delete;
    // What the battle's mode means; the parts' layout rows ask it which rows to build.
    const ModeTraits& traits() const { return state.traits(); }

  protected:
    explicit BattlePart(KieuChoi& owner);
    ~BattlePart() = default;

    // A fighter's Ki and combo gauge: the percentages of its Ki bar and its combo bar (no
    // fighter has no Ki).
    static float kiOf(const NhanVat* fighter);
    static float comboGaugeOf(const NhanVat* fighter);
    // The fighter under the player's control: not an enemy, and with the hero ID and name of
    // the hero at heroIndex (an enemy may carry a hero's ID and name).
    bool isControlledHero(const NhanVat* fighter) const;

    KieuChoi& battle;
    BattleState& state;
};
