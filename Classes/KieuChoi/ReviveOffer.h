// The offer to continue a lost battle after a reward video: its button and its texts, and its
// work while it is open. One of the battle's per-mode rules; its flags are the battle state's.
#pragma once

#include <span>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"

class NhanVat;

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

  private:
    // How a countdown digit starts and grows as it fades.
    struct DigitLook {
        float from, to;
    };
    // The video has played: paid, the fallen get up; not paid, the battle is lost.
    void judgeVideo();
    void reviveHero(NhanVat* hero);
    // One step a second: the next digit, or the end of the offer.
    void countDown(float dt);
    void showDigit(int digit, DigitLook look);
    void resumeFight();
    void loseBattle();
    void showPanel(bool shown);
};
