// The real-time battle: the layer on which the story, free, survival, arena and boss battles are
// fought. The loading scene and the first launch open it through createScene; it reads its mode,
// heroes and map from the settings and the database and drives every fighter from its per-frame
// loop. The battle's other concerns (HUD, set-up, touch, combat, AI, rounds) add to this class.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "common/GameModes.h"
#include "engine/core/Geometry.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVat;

class KieuChoi : public eng::Layer {
  public:
    // A new plain scene holding one newly built battle layer as its only child.
    static eng::Scene* createScene();
    // Building: settings, tables, music, touch, roster, world; false only when the layer's own
    // set-up fails.
    bool init() override;
    const char* typeName() const override { return "KieuChoi"; }
    // Clears the battle away: every child, unused cached resources, the per-frame update.
    void onExit() override;
    // The per-frame loop: marker, button fade, camera, then exactly one of the four steps.
    void update(float dt) override;

    // --- fighters as a whole -------------------------------------------------------------------
    // Enemies first, then heroes; fighters with no HP left are skipped.
    void PauseAllAction();
    void ResumeAllAction();
    void ResumeHeroById(int id, const std::vector<NhanVat*>& fighters);
    void FlipXHero(NhanVat* fighter, int facing);
    float Distance(eng::Vec2 a, eng::Vec2 b) const;
    // Starts the same battle over from the settings.
    void ReplayClick();

    // --- HUD -----------------------------------------------------------------------------------
    // Builds every HUD node (the pause menu through CreateMenuPause) and sets the clock.
    void CreateText();
    void CreateMenuPause();
    // Opens (true) or closes (false) the pause menu; the fight stands still while it is open.
    void ShowPauseMenu(bool show);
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

    // --- set-up of heroes and enemies ----------------------------------------------------------
    // The player's fighters from teamRecords, parented, placed off screen and given their rules.
    void InitHero();
    // Appends the records of the mode's next enemies to enemyRecords.
    void GetDataEnemy();
    // Creates the fighter of enemyRecords[index], off screen, and appends it to enemies.
    void InitEnemy(int index);
    // The entrance: every fighter runs in, the HUD slides on, and 2.3 s later the controls open.
    void BeforGameStart();
    // Appends the eight arena opponents of a difficulty band (1..9), each with its starting form.
    void NameArena(int band);
    void GetDataArenas();
    void GetDataBoss();
    DataHero SetEnemyNewData(int index);
    DataHero SetEnemySurvivalData(int index);
    static DataHero CreateEnemyData(DataHero record, int tier);
    static int SetEnemyStar(int level);
    std::string SetAIEnemy(int level, int slot, bool heroRule, int star);
    static int SetMaxComboByLv(int level);
    static int SetDefRate(int aiMode);
    eng::Vec2 GetStartPointHero(int slot, bool isEnemy) const;

    // --- touch and buttons ---------------------------------------------------------------------
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void ShowActionBar(bool show);

    // --- enemy AI ------------------------------------------------------------------------------
    void CheckIndexActtack();
    void AIntelligence(NhanVat* fighter, std::vector<NhanVat*> opponents, bool active);
    void AIFinishThink(NhanVat* fighter, float dt);

    // --- rounds and the end of a battle --------------------------------------------------------
    void CheckWinGame(float dt);
    // True when some hero is defeated (above StateKnockedDown).
    bool CheckHeroDie() const;
    // The transition step's own work: the walk on, the partner's follow, the next group's entry,
    // the clock of the timed story modes and the survival round banner.
    void RoundTransitionStep(float dt);

    // --- camera, tutorial, revive offer --------------------------------------------------------
    void UpdateBackGroundImage();
    void StartTutorial(int lesson);
    // The revive offer's per-frame work while it is open.
    void RecoverStep(float dt);

    // --- copies of the settings and mode flags -------------------------------------------------
    bool soundOn = false;
    int modeGame = 0;
    const ModeTraits& traits() const { return modeTraits(modeGame); }
    int tutorialStep = 0;
    int skillTutorialStep = 0;
    std::string lastHeroName;
    int mapId = 0;
    bool wideMode = false;

    // --- records and lists ---------------------------------------------------------------------
    std::vector<DataHero> heroRecords;
    std::vector<DataHero> teamRecords;
    int topHeroLevel = 0;
    std::vector<DataMap> mapRecords;
    int mapIndex = 0;
    std::vector<std::string> pairNames;
    DataArena arenaRecord;
    std::vector<std::string> enemyNames;
    std::vector<DataHero> enemyRecords;
    std::vector<NhanVat*> heroes;
    std::vector<NhanVat*> enemies;
    std::vector<int> countedEnemyIds;
    int heroIndex = 0;

    // --- battle state, at its values once built -----------------------------------------------
    bool sceneLocked = false;
    bool battlePaused = false;
    bool roundTransition = false;
    bool roundEntryDone = true;
    int roundNumber = 1;
    bool enemySkillOn = false;
    bool enemyComboOn = false;
    bool defendHeld = false;
    bool tutorialOn = false;
    int comboCount = 0;
    float comboTime = 1.5f;
    float tutorialTimer = 0;
    float defendWindow = 0;
    float changeCooldown = 0;
    float buttonOpacity = 255;
    int timeLeft = 0;
    float secondTimer = 0;
    int survivalScore = 0;
    int defeatCount = 0;
    int arenaHonors = 0;

    // --- revive offer --------------------------------------------------------------------------
    bool reviveOfferOn = false;
    bool reviveCountdownOn = false;
    bool reviveAddsTime = false;
    bool reviveDecided = false;
    int reviveCount = 0;
    float reviveTick = 0;

    // --- camera and world ----------------------------------------------------------------------
    eng::Layer* worldLayer = nullptr;
    eng::Sprite* bgFirst = nullptr;
    eng::Sprite* bgSecond = nullptr;
    eng::Vec2 cameraTarget;
    eng::ColorSprite* darkOverlay = nullptr;

    // === HUD nodes: built once by CreateText, in this order; null where the mode builds none ===
    // Skill backdrop, in the world layer.
    eng::Sprite* specialBand = nullptr;
    eng::Sprite* specialBand2 = nullptr;
    eng::Sprite* specialGlow1 = nullptr;
    eng::Sprite* specialGlow2 = nullptr;
    eng::Sprite* specialGlow3 = nullptr;
    eng::Sprite* specialGlow4 = nullptr;
    // Start and end banner, and the arrow that sends the hero on to the next round.
    eng::Sprite* battleBanner = nullptr;
    eng::Sprite* goArrow = nullptr;
    // Pause menu.
    eng::ColorSprite* pauseShade = nullptr;
    eng::Sprite* pausePanel = nullptr;
    eng::Label* pauseTitle = nullptr;
    // Every battle button is an item of this menu.
    eng::Menu* buttonMenu = nullptr;
    // Move pad, attack, combo, power, form, defend and skill controls.
    eng::Sprite* padBase = nullptr;
    eng::Sprite* padKnob = nullptr;
    eng::MenuItemImage* attackButton = nullptr;
    eng::MenuItemImage* specialComboButton = nullptr;
    eng::MenuItemImage* combo1Button = nullptr;
    eng::MenuItemImage* combo2Button = nullptr;
    eng::MenuItemImage* combo3Button = nullptr;
    eng::Sprite* powerSprite = nullptr;
    eng::Sprite* coolDownSprite = nullptr;
    eng::MenuItemImage* highTransButton = nullptr;
    eng::MenuItemImage* lowTransButton = nullptr;
    eng::Sprite* defendSprite = nullptr;
    eng::MenuItemImage* skillButton = nullptr;
    eng::MenuItemImage* skillCButton = nullptr;
    eng::MenuItemImage* skillBButton = nullptr;
    eng::MenuItemImage* skillAButton = nullptr;
    eng::ProgressBar* skillBCoolBar = nullptr;
    eng::ProgressBar* skillCCoolBar = nullptr;
    eng::MenuItemImage* resumeButton = nullptr;
    eng::MenuItemImage* homeButton = nullptr;
    eng::MenuItemImage* pauseButton = nullptr;
    // The six marks of the attack chain: five attack steps, then the combo.
    std::vector<eng::Sprite*> comboStepMarks;
    // Clock, survival and arena counters.
    eng::Label* timerLabel = nullptr;
    eng::Sprite* roundBanner = nullptr;
    eng::Label* roundLabel = nullptr;
    eng::Label* expTitleLabel = nullptr;
    eng::Label* expScoreLabel = nullptr;
    eng::Label* enemyTitleLabel = nullptr;
    eng::Label* enemyCountLabel = nullptr;
    eng::Label* arenaHonorLabel = nullptr;
    eng::Sprite* arenaHonorIcon = nullptr;
    // Hero switch and the marker over the controlled hero.
    eng::MenuItemImage* changeButton = nullptr;
    eng::Label* playerOneLabel = nullptr;
    // Skill name, combo title and the hit counter.
    eng::ProgressBar* skillNameBar = nullptr;
    eng::Label* comboTitleLabel = nullptr;
    eng::ProgressBar* hitComboBar = nullptr;
    eng::Label* hitCountLabel = nullptr;
    eng::Label* hitsLabel = nullptr;
    // Revive offer and the failed-block notice.
    eng::MenuItemImage* reviveButton = nullptr;
    eng::Label* continueLabel = nullptr;
    eng::Label* reviveCountLabel = nullptr;
    eng::Label* reviveLine1Label = nullptr;
    eng::Label* reviveLine2Label = nullptr;
    eng::Label* morePowerLabel = nullptr;
    // === end of HUD nodes ===================================================================

  private:
    // --- building ------------------------------------------------------------------------------
    void readSettings();
    void readTables();
    void startMusic();
    void registerTouch();
    // Fills enemyNames for the mode and returns the background picture.
    std::string chooseBackgroundAndRoster();
    std::string storyBackground() const;
    void storyRoster();
    void freeRoster();
    std::string survivalBackground();
    std::string arenaBackgroundAndRoster();
    std::string bossBackgroundAndRoster();
    void buildWorld(const std::string& background);
    // The HUD's parts that are placed relative to one another rather than from a table.
    void startClock();
    void buildSkillBackdrop();
    void buildBanners();
    // The end of the pause menu's opening, and the start of its closing.
    void holdFightForPause();
    void releaseFightFromPause();
    // Pauses or resumes every fighter still in the fight, heroes first.
    void holdFighters(bool hold);

    // --- the loop's steps ----------------------------------------------------------------------
    // The fighter under the player's control; null only before the heroes are created.
    NhanVat* controlledHero() const;
    void placePlayerMarker(NhanVat* hero);
    void fadeButtons(NhanVat* hero);
    void frozenStep(float dt);
    void moveSkillBackdrop(NhanVat* hero);
    void pausedStep(float dt);
    void transitionStep(float dt);
    void fightStep(float dt);
    void advanceTutorialPrompt(float dt);
    void scheduleActionBarHide(NhanVat* hero);
    void advanceChangeCooldown(float dt);
    void advanceComboWindow(float dt);
    void endCombo();
    void stepHeroes(float dt);
    void stepEnemies(float dt);
    void fadeEnemyBars(NhanVat* enemy);
    // Draw depth from the height on screen: lower fighters are drawn in front.
    void orderByDepth(NhanVat* fighter);
    void orderAtHeight(NhanVat* fighter, float y);

    // --- set-up --------------------------------------------------------------------------------
    // Parents the fighter and its effect nodes in the world layer, placed and scaled round it.
    void attachToWorld(NhanVat* fighter);
    // The fighter's own HUD nodes on the layer at their off-screen anchors, with their scales.
    void placeHeroHud(NhanVat* hero, int slot);
    void placeEnemyHud(NhanVat* enemy);
    // Model scale and the shadow under the feet, by the map's width.
    void scaleModel(NhanVat* fighter);
    // Slides a fighter's HUD nodes to their on-screen anchors.
    void slideHudOn(NhanVat* fighter, int slot, bool isEnemy);
    void runHeroesIn();
    void runEnemiesIn();
    // The two timed steps of the entrance: the fight's start, then the controls.
    void startFight();
    void openControls();
};
