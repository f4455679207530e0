// The real-time battle: the layer on which the story, free, survival, arena and boss battles are
// fought. The loading scene and the first launch open it (Screen::Battle); it reads its mode,
// heroes and map from the settings and the database and drives every fighter from its per-frame
// loop. It keeps the loop, the world and the fighters, and composes its owned parts: the HUD,
// the roster, the touch controls, the skill buttons, melee, the energy skills, the rules (rounds,
// revive, tutorial), hero switching, the AI and the camera, which share the battle's state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KieuChoi/BattleAi.h"
#include "KieuChoi/BattleCamera.h"
#include "KieuChoi/BattleControls.h"
#include "KieuChoi/BattleHud.h"
#include "KieuChoi/BattleMelee.h"
#include "KieuChoi/BattleRoster.h"
#include "KieuChoi/BattleRounds.h"
#include "KieuChoi/BattleState.h"
#include "KieuChoi/BattleTutorial.h"
#include "KieuChoi/EnergySkills.h"
#include "KieuChoi/HeroSwitch.h"
#include "KieuChoi/ReviveOffer.h"
#include "KieuChoi/SkillButtons.h"
#include "NhanVat/SkillTable.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Preloads.h"
#include "engine/scene/Scene.h"

class NhanVat;

class KieuChoi : public eng::Layer {
  public:
    KieuChoi();
    // A new plain scene holding one newly built battle layer as its only child.
    static eng::Scene* createScene();
    // Building: settings, tables, music, touch, roster, world; false only when the layer's own
    // set-up fails.
    bool init() override;
    const char* typeName() const override { return "KieuChoi"; }
    // Clears the battle away: every child, what it made ahead, unused cached resources, the
    // per-frame update.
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

    // --- set-up of heroes and enemies ----------------------------------------------------------
    // The player's fighters from the roster's team, parented, placed off screen and given their
    // rules.
    void InitHero();
    // Creates the fighter of the roster's enemyRecords[index], off screen, and appends it to
    // enemies.
    void InitEnemy(int index);
    // The entrance: every fighter runs in, the HUD slides on, and 2.3 s later the controls open.
    void BeforGameStart();
    eng::Vec2 GetStartPointHero(int slot, bool isEnemy) const;
    // Slides a fighter's HUD nodes to their on-screen anchors over seconds.
    void slideHudOn(NhanVat* fighter, int slot, bool isEnemy, float seconds);
    // Moves a hero's HUD nodes over seconds to the anchors of a slot, on screen or at the start,
    // scaling them to that slot's size: the hero switch trades the two blocks so.
    void moveHudToSlot(NhanVat* hero, int slot, bool onScreen, float seconds);
    // Takes a fighter and every node it placed off the layers.
    void removeFighter(NhanVat* fighter);

    // --- the shared state, the world and the owned parts ---------------------------------------
    BattleState state;
    // Holds the background copies, the fighters with their effects and the skill backdrop; the
    // camera moves it.
    eng::Layer* worldLayer = nullptr;
    BattleRoster roster;
    BattleHud hud;
    BattleControls controls;
    SkillButtons skills;
    BattleMelee melee;
    EnergySkills energy;
    BattleRounds rounds;
    ReviveOffer revive;
    BattleTutorial tutorial;
    HeroSwitch switching;
    BattleAi ai;
    BattleCamera camera;

  private:
    // --- building ------------------------------------------------------------------------------
    void readSettings();
    void startMusic();
    void registerTouch();
    void buildWorld(const std::string& background);
    // What the battle shows later, made now: the fonts its labels switch to, the pictures its
    // form buttons and chain marks switch to, and the boss's form-ups.
    void preloadLater();
    // Whether the battle has what a fight needs, and the way out when it has not.
    bool canFight() const;
    void leaveWithoutFight();

    // --- the loop's steps ----------------------------------------------------------------------
    void frozenStep(float dt);
    void pausedStep(float dt);
    void transitionStep(float dt);
    void fightStep(float dt);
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
    void runHeroesIn();
    void runEnemiesIn();
    // The second timed step of the entrance: the controls.
    void openControls();

    // Made while the battle is built and let go when it ends: what preloadLater makes, and the
    // skill table every fighter it makes is set up from (the waves of enemies to come included).
    eng::Preloads madeAhead_;
    std::optional<HeldSkillTable> skillTable_;
};
