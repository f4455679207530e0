// The team battle's fixed furniture and controls: the arena, the banner and cut-in nodes, the
// six action buttons a player turn offers with their two Ki hints and the skill fan's charge
// bars, and the pause menu with its pause, resume and home buttons. The turn machine opens the
// buttons; each action's handler closes them again through EndButton.
#pragma once

#include "DauDoi/TeamPart.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class TeamHud : public TeamPart {
  public:
    explicit TeamHud(DauDoi& battle) : TeamPart(battle) {}

    // The arena, the banner and cut-in nodes, the action buttons, hints and charge bars.
    void CreateText();
    void CreateMenuPause();
    // Fades the attack, form-up and skill A buttons in (true) or out (false), then shows and
    // enables or hides and disables them; the fan buttons fold away.
    void ShowActionButton(bool show);
    // Hides both hints and folds the skill fan (first flag true) or the form fan (false) back
    // in 0.2 s; the second flag also closes the action buttons.
    void EndButton(bool skillFan, bool closeButtons);
    // Enables the visible action buttons by the acting fighter's Ki level (true), or disables
    // them (false).
    void ShowAllButton(bool enable);
    // Shows or stops the two Ki hints by the acting player fighter's Ki level; they start
    // blinking `delay` seconds later.
    void CheckCoolDownBt(float delay);
    // Opens (true) or closes (false) the pause panel, which holds or frees the battle.
    void ShowPauseMenu(bool show);
    void PauseClick();
    void ResumeClick();
    // Gives the battle up: 1.5 s later the result is written and the loading scene opens.
    void HomeClick();

    void showPauseButton(bool show);
    // The action buttons' handlers, which hand on to the parts whose actions they start.
    void attackClick();
    void transClick();
    void highTransClick();
    void skillAClick();
    void skillBClick();
    void skillCClick();
    // Every state picture of a button at once.
    static void setPictures(eng::MenuItemImage* button, const char* picture);
    // Hides a hint and drops its blinking, and a blinking start still waiting.
    static void stopHint(eng::Sprite* hint);

    eng::Sprite* arenaBackground = nullptr;
    eng::ColorSprite* effectDimmer = nullptr;
    eng::ColorSprite* bannerBand = nullptr;
    eng::Sprite* specialBackdrop = nullptr;
    eng::Sprite* specialStrip1 = nullptr;
    eng::Sprite* specialStrip2 = nullptr;
    eng::Sprite* roundBanner = nullptr;
    eng::Menu* actionMenu = nullptr;
    eng::MenuItemImage* attackButton = nullptr;
    eng::MenuItemImage* formUpButton = nullptr;
    eng::MenuItemImage* highFormUpButton = nullptr;
    eng::MenuItemImage* skillAButton = nullptr;
    eng::MenuItemImage* skillBButton = nullptr;
    eng::MenuItemImage* skillCButton = nullptr;
    eng::ProgressBar* skillBChargeBar = nullptr;
    eng::ProgressBar* skillCChargeBar = nullptr;
    eng::Sprite* formUpHint = nullptr;
    eng::Sprite* skillHint = nullptr;

    eng::Menu* pauseMenu = nullptr;
    eng::ColorSprite* pauseDimmer = nullptr;
    eng::Sprite* pausePanel = nullptr;
    eng::Label* pauseTitle = nullptr;
    eng::MenuItemImage* resumeButton = nullptr;
    eng::MenuItemImage* homeButton = nullptr;
    eng::MenuItemImage* pauseButton = nullptr;

  private:
    // The end of the buttons' fade: shown and enabled, or hidden and disabled.
    void settleActionButtons(bool show);
    void foldSkillFan(bool closeButtons);
    void foldFormFan(bool closeButtons);
    // Starts a hint's blinking `delay` seconds from now.
    static void blinkLater(eng::Sprite* hint, float delay);
    // Pauses or resumes every fighter still standing, the player's first.
    void holdFighters(bool hold);
    // The end of the panel's opening, and the start of its closing.
    void holdBattle();
    void releaseBattle();
};
