// Hero switching and the combo counter: the switch button of the two-hero modes with its
// cooldown, the "1P" marker over the controlled hero, and the hit counter that closes when the
// combo window runs out. Its nodes are its own; the other parts ask it to show or move them.
#pragma once

#include <span>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Menu.h"

class NhanVat;

class HeroSwitch : public BattlePart {
  public:
    explicit HeroSwitch(KieuChoi& battle) : BattlePart(battle) {}

    // Layout rows, built in the HUD's order: the switch button (in the button menu), the
    // marker, then the counter.
    static std::span<const NodeRow<HeroSwitch>> menuRows();
    static std::span<const NodeRow<HeroSwitch>> markerRows();
    static std::span<const NodeRow<HeroSwitch>> counterRows();
    // The marker blinks from the start so that it only has to be shown.
    void startMarkerBlink();

    // The switch button's handler.
    void ChangeClick();
    // The hero at index handingOver hands over to the one heroIndex already names.
    void ChangeHeroes(int handingOver);
    // The form-up procedure of the battle: fighter takes form 1 to 3.
    void UpFormHeroes(NhanVat* fighter, int form);
    // The counter shows comboCount, which the caller has just raised.
    void CountComboEffect();
    // The picture of a form button: of exactly that form, or of the next form up.
    static const char* GetImageTrans(int form, bool exact);

    // The fight opens: the switch button comes on (at its boss place in the boss fights) and
    // the marker over the controlled hero.
    void bringIn(NhanVat* hero);
    // The marker follows the controlled hero; at the end of the battle it goes.
    void placePlayerMarker(NhanVat* hero);
    void hidePlayerMarker();
    // The switch button is shown and enabled, or hidden and disabled (between rounds and when a
    // boss fight hands control over).
    void showChangeButton(bool show);
    // The switch button comes back seven seconds after a switch, while both heroes stand.
    void advanceChangeCooldown(float dt);
    // The combo window runs down; when it is out the counter closes.
    void advanceComboWindow(float dt);
    // The counter and "Hits" fold away, the count drops to 0 and the bar empties.
    void foldCounter();

    // Nodes, each named after its member; null where the mode builds none.
    eng::MenuItemImage* changeButton = nullptr;
    eng::Label* playerOneLabel = nullptr;
    eng::ProgressBar* hitComboBar = nullptr;
    eng::Label* hitCountLabel = nullptr;
    eng::Label* hitsLabel = nullptr;

  private:
    // A second after a switch every fighter still standing settles and the fight goes on.
    void release();
    // The boss fights' tag change on the field: the new hero runs in, the old one leaves.
    void tagIn(NhanVat* taking, NhanVat* leaving);
    void tagOut(NhanVat* leaving, float entryX);
    // The combo counter closes: red font again, counter and "Hits" fold away, the bar empties.
    void endCombo();
};
