// The offer to continue a lost battle after a reward video: its button and its texts, and its
// work while it is open. One of the battle's per-mode rules; its flags are the battle state's.
#pragma once

#include <span>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"

class ReviveOffer : public BattlePart {
  public:
    explicit ReviveOffer(KieuChoi& battle) : BattlePart(battle) {}

    // Layout rows, built in the HUD's order: the button (in the button menu), then the texts.
    static std::span<const NodeRow<ReviveOffer>> menuRows();
    static std::span<const NodeRow<ReviveOffer>> panelRows();

    // Opens the offer.
    void RecoverDie();
    // The revive button's handler.
    void RecoverClick();
    // The offer's per-frame work while it is open.
    void RecoverStep(float dt);

    // Nodes, each named after its member.
    eng::MenuItemImage* reviveButton = nullptr;
    eng::Label* continueLabel = nullptr;
    eng::Label* reviveCountLabel = nullptr;
    eng::Label* reviveLine1Label = nullptr;
    eng::Label* reviveLine2Label = nullptr;
};
