// The loading scene between a selection screen and a battle, and between a battle and its
// results: it shows a tip (a line of text or an illustrated page) and a blinking "Loading...",
// then replaces itself with the battle of the game mode or the results. Opened by the hero and
// team-map selections (flag false) and by both battles at their end (flag true).
#pragma once

#include <functional>
#include <string>

#include "common/DataRecords.h"
#include "common/GameModes.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// The flag of the last opening of the loading scene: true when a battle has just ended.
extern bool ENDGAME;

class ChuyenTrang : public eng::Scene {
  public:
    // Stores the flag in ENDGAME, then builds the scene; null when building fails.
    static ChuyenTrang* createScene(bool battleEnded);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "ChuyenTrang"; }

    void showTips(bool show);
    void createTipsControl();
    void createTipsDefSkill();
    void createTipsCombo();
    void showTipsControl(bool show);
    void showTipsDefSkill(bool show);
    void showTipsCombo(bool show);

    // Rows and buttons of the combo page: row r holds r + 2 F buttons and one C button.
    static constexpr int kComboRows = 4;
    static constexpr int kComboButtonsMax = 6;

    // A way out after the tip: whether "Loading..." shows, the waits from the second blink
    // loop to hiding the tip and from there to leaving.
    struct Road {
        bool showLoading;
        double hideAfter;
        double leaveAfter;
    };

    DataHero heroData;
    int tutorialStep = 0;
    int tutUseSkill = 0;
    float tipTime = 0;
    eng::Sprite* background = nullptr;
    eng::Label* tipLabel = nullptr;
    eng::Label* loadingLabel = nullptr;

    // Control page.
    eng::Sprite* controlPad = nullptr;
    eng::Sprite* controlPadKnob = nullptr;
    eng::Sprite* controlButtonF = nullptr;
    eng::Sprite* controlButtonE = nullptr;
    eng::Sprite* controlButtonC = nullptr;
    eng::Sprite* controlButtonS = nullptr;
    eng::Label* controlMoveLabel = nullptr;
    eng::Label* controlRunLabel = nullptr;
    eng::Label* controlBootsKiLabel = nullptr;
    eng::Label* controlAttackLabel = nullptr;
    eng::Sprite* controlHandA = nullptr;
    eng::Sprite* controlHandB = nullptr;

    // Defence page.
    eng::Sprite* defBarFrame = nullptr;
    eng::Sprite* defHpBar = nullptr;
    eng::Sprite* defSmallBar = nullptr;
    eng::ProgressBar* defPowerBar = nullptr;
    eng::Sprite* defComboEmpty = nullptr;
    eng::Sprite* defComboFull = nullptr;
    eng::Sprite* defIconFrame = nullptr;
    eng::Sprite* defHeroIcon = nullptr;
    eng::Sprite* defButtonF = nullptr;
    eng::Sprite* defDefenceButton = nullptr;
    eng::Label* defKiLabel = nullptr;
    eng::Label* defTapLabel = nullptr;
    eng::Sprite* defHand = nullptr;

    // Combo page.
    eng::Label* comboNameLabels[kComboRows] = {};
    eng::Label* comboReqLabels[kComboRows] = {};
    eng::Sprite* comboButtons[kComboRows][kComboButtonsMax] = {};

  private:
    enum class Page { None, Control, DefSkill, Combo };
    struct Tip {
        Page page;
        std::string text;  // the tip itself, or the page's title
    };

    void readHeroData(const std::string& lastHero);
    void createBaseNodes();
    Tip chooseTip(const ModeTraits& mode) const;
    void setUpTip(const Tip& tip);
    void scheduleWayOut(const ModeTraits& mode, bool soundOn);
    void openResultsLater(bool soundOn);
    void openBattleLater(const ModeTraits& mode);
    void runWayOut(const Road& road, std::function<void()> leave);
    void forgetNodes();

    eng::Sprite* addPicture(const char* name, const char* file, float dx, float dy, float sx,
                            float sy, int z);
    eng::Label* addLabel(const char* name, const char* font, const char* text, float dx, float dy,
                         float sx, float sy, int z);
};
