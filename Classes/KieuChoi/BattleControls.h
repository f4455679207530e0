// The battle's touch controls: the single-touch handling of the whole screen (the move pad and
// the defend sprite on the left, the power sprite on the right), the attack button, the six marks
// of the attack chain and the not-enough-Ki notice, and the look of the buttons while the hero
// walks under them. Its nodes are its own; the other parts ask it to show or hide them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/core/Geometry.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVat;

class BattleControls : public BattlePart {
  public:
    explicit BattleControls(KieuChoi& battle) : BattlePart(battle) {}

    // Layout rows, built in the HUD's order: the attack button (in the button menu), the pad,
    // the power and defend sprites, the chain marks and the notice.
    static std::span<const NodeRow<BattleControls>> menuRows();
    static std::span<const NodeRow<BattleControls>> padRows();
    static std::span<const NodeRow<BattleControls>> markRows();
    static std::span<const NodeRow<BattleControls>> noticeRows();
    // The pictures the chain marks switch to while the fight goes on.
    static std::span<const char* const> markPictures();

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    // Turns a pad direction (angle in degrees, 0 right, 90 up) into the hero's walk, run or,
    // on the wide maps, its take-off and landing.
    void ControlHero(NhanVat* hero, eng::Vec2 direction, float angle);
    // The attack button: a blow of the chain, or, while the skill or form menu is open, the
    // menu's close.
    void AttackClick();
    // The pad's two looks: active, or dimmed at the pad's centre.
    void ShowPadMove(bool active);
    // The attack, power and skill buttons come (true) or go (false).
    void ShowActionButton(bool show);
    // false: the chain marks go, and the last three take the attack picture again.
    void ShowActionBar(bool show);
    // The first count marks of the attack chain show.
    void showChainMarks(int count);
    // "More Power." flies in and the hero's Ki warning blinks: a block without Ki enough.
    void showMorePower(NhanVat* hero);

    // The fight opens: pad, knob and attack button grow in; and, with no tutorial step left,
    // the power and defend sprites.
    void bringInPad();
    void bringInPowerAndDefend();
    // On the narrow maps the buttons grow see-through while the hero walks under them.
    void fadeButtons(NhanVat* hero);
    // Once the chain is over the chain marks go half a second later.
    void scheduleActionBarHide(NhanVat* hero);
    // The power sprite's cover stops blinking and is cleared.
    void clearCoolDown();
    // At the end of the battle the pad fades away.
    void fadeOutPad(double seconds);

    // --- looks the skill buttons, the energy skills and the tutorial ask of these controls -----
    // The power sprite's cover blinks for ever: the power sprite opens the form menu.
    void blinkCoolDown();
    // The cover stops and is hidden at once, or fades out over seconds.
    void hideCoolDown();
    void fadeOutCoolDown(double seconds);
    // The power sprite fades out over seconds (at once for 0) and is hidden.
    void hidePower(double seconds);
    // The form menu takes the power sprite's place: it settles to full size, then fades away.
    void putAwayPower();
    // The power sprite is shown and, a moment later, fades to the buttons' opacity; then `then`.
    void restorePower(std::function<void()> then);
    // The power sprite fades back to the buttons' opacity and is then shown.
    void fadeBackPower();
    // The power sprite grows in, shown and opaque, for the power lesson.
    void growPower();
    // The pad grows to its place; the attack button grows in; it is shown, enabled or not.
    void growPad();
    void growAttackButton();
    void showAttackButton(bool enabled);
    // Marks 1 to n of the chain are shown, the last one as the combo's mark.
    void markCombo(int n);
    // The first count marks of the chain are hidden.
    void hideMarks(int count);

    // Opacity given to the visible battle buttons.
    float buttonOpacity = 255;

  private:
    // Touch began: the block against an enemy's energy skill while the scene is held, and the
    // defend, pad and power presses.
    void blockEnemySkill(NhanVat* hero, eng::Vec2 at);
    void pressLeft(NhanVat* hero, eng::Vec2 at);
    void pressDefend(NhanVat* hero);
    void pressPower(NhanVat* hero, eng::Vec2 at);
    // The knob follows the touch and the hero is steered; a press clamps the direction.
    void steer(NhanVat* hero, eng::Vec2 at, bool press);
    // Touch ended over the power sprite: charging stops and the skill button may come.
    void releasePower(NhanVat* hero);
    // Walking away from the target breaks the chain.
    void breakChain(NhanVat* hero);
    bool withinDefend(eng::Vec2 at, float reach) const;
    // The attack button closes an open skill or form menu.
    void closeMenu(NhanVat* hero);
    void attack(NhanVat* hero);

  public:
    // Nodes, each named after its member.
    eng::Sprite* padBase = nullptr;
    eng::Sprite* padKnob = nullptr;
    eng::MenuItemImage* attackButton = nullptr;
    eng::Sprite* powerSprite = nullptr;
    eng::Sprite* coolDownSprite = nullptr;
    eng::Sprite* defendSprite = nullptr;
    // The six marks of the attack chain: five attack steps, then the combo.
    std::vector<eng::Sprite*> comboStepMarks;
    eng::Label* morePowerLabel = nullptr;
};
