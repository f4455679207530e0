// The battle's HUD: the order in which every HUD node of the battle is built (CreateText), the
// menu that holds every battle button, the pause menu with its pause, resume and home buttons,
// and the anchors where each fighter's own HUD pieces start and settle. The other parts build
// their own nodes when CreateText asks them, from their own layout rows.
#pragma once

#include "KieuChoi/BattlePart.h"
#include "engine/core/Geometry.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class BattleHud : public BattlePart {
  public:
    explicit BattleHud(KieuChoi& battle) : BattlePart(battle) {}

    // Builds every HUD node of the battle, this part's and the other parts', in one order, and
    // sets the clock.
    void CreateText();
    void CreateMenuPause();
    // Opens (true) or closes (false) the pause menu; the fight stands still while it is open.
    void ShowPauseMenu(bool show);
    // Shows and enables, or hides and disables, the pause button.
    void showPauseButton(bool show);
    // The pause button takes touches or not, shown as it is (the revive offer holds it).
    void enablePauseButton(bool enabled);
    // The pause menu's buttons: open it, close it, or quit to the home without a result.
    void PauseClick();
    void ResumeClick();
    void HomeClick();
    // The quit's last step: the home's music, the mode cleared, the home screen opened. A battle
    // that could not be built leaves this way too.
    void leaveForHome();

    // Where a fighter's own HUD pieces start, off screen, and where they settle, in layer
    // coordinates. The slot is the hero's index in heroes; an enemy's slot is not looked at.
    eng::Vec2 GetLocalBar(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalIcon(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalProgress(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalKiProgress(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalLabel(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalComboProg(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalBarMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalIconMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalProgressMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalKiProgressMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalLabelMove(int slot, bool isEnemy) const;
    eng::Vec2 GetLocalComboProgMove(int slot, bool isEnemy) const;
    // Where a fighter runs to when the battle opens.
    eng::Vec2 GetRunPointHero(int slot, bool isEnemy) const;

    // Nodes, each named after its member. Every battle button is an item of buttonMenu.
    eng::Menu* buttonMenu = nullptr;
    eng::ColorSprite* pauseShade = nullptr;
    eng::Sprite* pausePanel = nullptr;
    eng::Label* pauseTitle = nullptr;
    eng::MenuItemImage* resumeButton = nullptr;
    eng::MenuItemImage* homeButton = nullptr;
    eng::MenuItemImage* pauseButton = nullptr;

  private:
    // The resume, home and pause buttons, in the button menu.
    void buildPauseButtons();
    // The end of the pause menu's opening, and the start of its closing.
    void holdFightForPause();
    void releaseFightFromPause();
    // Pauses or resumes every fighter still in the fight, heroes first.
    void holdFighters(bool hold);
};
