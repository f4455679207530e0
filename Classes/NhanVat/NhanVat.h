// The fighter: one hero or enemy of a battle, created by both battles through createNhanVat.
// It keeps its statistics and flags in one state struct and owns its model, its effect nodes and
// its HUD pieces (which the battles parent in their own layers), and performs every action, combo
// and skill the battles order. The real-time battle calls its per-frame step; the team battle
// drives it by actions only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "NhanVat/FighterEffects.h"
#include "NhanVat/FighterHud.h"
#include "NhanVat/FighterModel.h"
#include "NhanVat/FighterState.h"
#include "common/DataRecords.h"
#include "common/GameModes.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Preloads.h"

// Action states shared with the battles (13 and 16 are never used; above 18 counts as defeated).
enum heroActionState {
    StateReset = 0,
    StateIdle = 1,
    StateMove = 2,
    StateKiBoots = 3,
    StateAttack1 = 4,
    StateAttack2 = 5,
    StateAttack3 = 6,
    StateAttack4 = 7,
    StateAttack5 = 8,
    StateAttack6 = 9,
    StateAttackEnd = 10,
    StateReserved = 11,
    StateDefend = 12,
    StateHurt = 14,
    StateStunned = 15,
    StateGetUp = 17,
    StateKnockedDown = 18,
    StateKnockedOut = 19,
    StateDead = 20,
};

// Facing: multiplies every x offset and x scale of the fighter's nodes.
enum HuongHero { FaceRight = 1, FaceLeft = -1 };

enum heroForm { FormBase = 0, Form1 = 1, Form2 = 2, Form3 = 3 };

// Style of the basic attack chain.
enum comboType { ComboTypeNone = 0, ComboTypePunch = 1, ComboTypeKick = 2, ComboTypeMixed = 3 };

// Step of the basic attack chain.
enum comboState {
    ComboStateNone = 0,
    ComboStep1 = 4,
    ComboStep2 = 5,
    ComboStep3 = 6,
    ComboStep4 = 7,
    ComboStep5 = 8,
    ComboStep6 = 9,
    ComboFinished = 10,
};

// Mode of a skill row; row i of a fighter's skills has Mode i + 1.
enum SkillMode {
    SkillEnergyBall = 1,
    SkillBeam = 2,
    SkillBigWave = 3,
    SkillKiBoost = 4,
    SkillForm1 = 5,
    SkillForm2 = 6,
    SkillForm3 = 7,
};

// AI difficulty, from the names "Boss", "Extreme", "Hard", "Normal", "Easy", "VeryEasy".
enum AIMode {
    AIModeBoss = 0,
    AIModeExtreme = 1,
    AIModeHard = 2,
    AIModeNormal = 3,
    AIModeEasy = 4,
    AIModeVeryEasy = 5,
};

// AI orders: 1..5 stand in the deck, 6 and 7 are set by the real-time battle only.
enum AIControl {
    ThinkNone = 0,
    ThinkWait = 1,
    ThinkMove = 2,
    ThinkAttack = 3,
    ThinkCharge = 4,
    ThinkSkill = 5,
    ThinkChase = 6,
    ThinkDashAttack = 7,
};

// Attacker slot of an enemy (2 is never used).
enum IndexAttack {
    AttackSlotNone = 0,
    AttackSlotWaiting = 1,
    AttackSlotSecond = 3,
    AttackSlotFirst = 4,
};

// Variant of the special combo: room ahead of the attacker, or the attacker near the side it faces.
enum SpecComboVariant { SpecComboOpen = 0, SpecComboEdge = 1 };

class NhanVat : public eng::Node {
  public:
    // A new fighter, not yet owned by any node; null when the set-up fails.
    static NhanVat* createNhanVat(DataHero hero, eng::Vec2 position, bool isEnemy);

    NhanVat();
    ~NhanVat() override;
    void onEnter() override;
    void onExit() override;
    // The per-frame step; the real-time battle calls it, the fighter never schedules it.
    void update(float dt) override;
    // The set-up: the fighter of a copy of hero at position, on the enemy side when isEnemy.
    bool init(DataHero hero, eng::Vec2 position, bool isEnemy);
    const char* typeName() const override { return "NhanVat"; }
    // The effect nodes and HUD pieces, wherever the battle parents them, so that a path through
    // the fighter reaches its own.
    std::vector<eng::Node*> attachedNodes() const override;

    // --- accessors, in member order: plain reads and writes of the state and the effects ---
    // clang-format off
    DataHero getHero() const { return state_.Hero; }
    void setHero(const DataHero& value) { state_.Hero = value; }
    std::vector<DataSkill> getDataHeroSkill() const { return state_.DataHeroSkill; }
    void setDataHeroSkill(const std::vector<DataSkill>& value) { state_.DataHeroSkill = value; }
    float getRangeAtk() const { return state_.RangeAtk; }
    void setRangeAtk(float value) { state_.RangeAtk = value; }
    float getScales() const { return state_.Scales; }
    void setScales(float value) { state_.Scales = value; }
    int getheroActionState() const { return state_.heroActionState; }
    void setheroActionState(int value) { state_.heroActionState = value; }
    int getcomboState() const { return state_.comboState; }
    void setcomboState(int value) { state_.comboState = value; }
    int getcomboType() const { return state_.comboType; }
    void setcomboType(int value) { state_.comboType = value; }
    int getHuongHero() const { return state_.HuongHero; }
    void setHuongHero(int value) { state_.HuongHero = value; }
    int getheroForm() const { return state_.heroForm; }
    void setheroForm(int value) { state_.heroForm = value; }
    std::vector<int> getThink() const { return state_.Think; }
    void setThink(const std::vector<int>& value) { state_.Think = value; }
    float getTimeFinish() const { return state_.TimeFinish; }
    void setTimeFinish(float value) { state_.TimeFinish = value; }
    float getTimeNextAtk() const { return state_.TimeNextAtk; }
    void setTimeNextAtk(float value) { state_.TimeNextAtk = value; }
    int getDefRate() const { return state_.DefRate; }
    void setDefRate(int value) { state_.DefRate = value; }
    int getAIControl() const { return state_.AIControl; }
    void setAIControl(int value) { state_.AIControl = value; }
    bool getIsKiPower() const { return state_.IsKiPower; }
    void setIsKiPower(bool value) { state_.IsKiPower = value; }
    bool getIsMoveBar() const { return state_.IsMoveBar; }
    void setIsMoveBar(bool value) { state_.IsMoveBar = value; }
    bool getIsEnemy() const { return state_.IsEnemy; }
    void setIsEnemy(bool value) { state_.IsEnemy = value; }
    int getAIMode() const { return state_.AIMode; }
    void setAIMode(int value) { state_.AIMode = value; }
    int getMaxCombo() const { return state_.MaxCombo; }
    void setMaxCombo(int value) { state_.MaxCombo = value; }
    int getIdEnemy() const { return state_.IdEnemy; }
    void setIdEnemy(int value) { state_.IdEnemy = value; }
    int getIndexAttack() const { return state_.IndexAttack; }
    void setIndexAttack(int value) { state_.IndexAttack = value; }
    eng::Vec2 getRandomMove() const { return state_.RandomMove; }
    void setRandomMove(eng::Vec2 value) { state_.RandomMove = value; }
    eng::Vec2 getPChangeSide() const { return state_.PChangeSide; }
    void setPChangeSide(eng::Vec2 value) { state_.PChangeSide = value; }
    float getEndComboTime() const { return state_.EndComboTime; }
    void setEndComboTime(float value) { state_.EndComboTime = value; }
    bool getIsFly() const { return state_.IsFly; }
    void setIsFly(bool value) { state_.IsFly = value; }
    bool getIsRun() const { return state_.IsRun; }
    void setIsRun(bool value) { state_.IsRun = value; }
    bool getIsWalk() const { return state_.IsWalk; }
    void setIsWalk(bool value) { state_.IsWalk = value; }
    bool getIsMiniKiho() const { return state_.IsMiniKiho; }
    void setIsMiniKiho(bool value) { state_.IsMiniKiho = value; }
    float getKihoMoveX() const { return state_.KihoMoveX; }
    void setKihoMoveX(float value) { state_.KihoMoveX = value; }
    float getMoveX() const { return state_.MoveX; }
    void setMoveX(float value) { state_.MoveX = value; }
    float getMoveY() const { return state_.MoveY; }
    void setMoveY(float value) { state_.MoveY = value; }
    float getSpeed() const { return state_.Speed; }
    void setSpeed(float value) { state_.Speed = value; }
    eng::Vec2 getVelocity() const { return state_.Velocity; }
    void setVelocity(eng::Vec2 value) { state_.Velocity = value; }
    eng::Vec2 getvtCau1() const { return state_.vtCau1; }
    void setvtCau1(eng::Vec2 value) { state_.vtCau1 = value; }
    eng::Vec2 getvtCau2() const { return state_.vtCau2; }
    void setvtCau2(eng::Vec2 value) { state_.vtCau2 = value; }
    eng::Vec2 getvtThan() const { return state_.vtThan; }
    void setvtThan(eng::Vec2 value) { state_.vtThan = value; }
    int getKihoTyleNho() const { return state_.KihoTyleNho; }
    void setKihoTyleNho(int value) { state_.KihoTyleNho = value; }
    int getKihoTyleLon() const { return state_.KihoTyleLon; }
    void setKihoTyleLon(int value) { state_.KihoTyleLon = value; }
    int getKihoTyleKK() const { return state_.KihoTyleKK; }
    void setKihoTyleKK(int value) { state_.KihoTyleKK = value; }
    eng::Animation* getdefEffectAnimate() const { return effects.defEffectAnimate.get(); }
    void setdefEffectAnimate(eng::Animation* value) { effects.defEffectAnimate.reset(value); }
    eng::Animation* getfightEffectAnimate() const { return effects.fightEffectAnimate.get(); }
    void setfightEffectAnimate(eng::Animation* value) { effects.fightEffectAnimate.reset(value); }
    eng::Animation* getvonglucAnimate() const { return effects.vonglucAnimate.get(); }
    void setvonglucAnimate(eng::Animation* value) { effects.vonglucAnimate.reset(value); }
    eng::Animation* getkilucAnimate() const { return effects.kilucAnimate.get(); }
    void setkilucAnimate(eng::Animation* value) { effects.kilucAnimate.reset(value); }
    eng::Animation* gettulucAnimate() const { return effects.tulucAnimate.get(); }
    void settulucAnimate(eng::Animation* value) { effects.tulucAnimate.reset(value); }
    eng::Animation* getBuiWalkAnimate() const { return effects.BuiWalkAnimate.get(); }
    void setBuiWalkAnimate(eng::Animation* value) { effects.BuiWalkAnimate.reset(value); }
    eng::Animation* getBuiRunAnimate() const { return effects.BuiRunAnimate.get(); }
    void setBuiRunAnimate(eng::Animation* value) { effects.BuiRunAnimate.reset(value); }
    eng::Animation* getcauKiho1Animate() const { return effects.cauKiho1Animate.get(); }
    void setcauKiho1Animate(eng::Animation* value) { effects.cauKiho1Animate.reset(value); }
    eng::Animation* getskillKiho1Animate() const { return effects.skillKiho1Animate.get(); }
    void setskillKiho1Animate(eng::Animation* value) { effects.skillKiho1Animate.reset(value); }
    eng::Animation* getskillKiho2Animate() const { return effects.skillKiho2Animate.get(); }
    void setskillKiho2Animate(eng::Animation* value) { effects.skillKiho2Animate.reset(value); }
    eng::Animation* getskillKiho3Animate() const { return effects.skillKiho3Animate.get(); }
    void setskillKiho3Animate(eng::Animation* value) { effects.skillKiho3Animate.reset(value); }
    eng::Animation* getHiteffect1() const { return effects.Hiteffect1.get(); }
    void setHiteffect1(eng::Animation* value) { effects.Hiteffect1.reset(value); }
    eng::Animation* getHiteffect2() const { return effects.Hiteffect2.get(); }
    void setHiteffect2(eng::Animation* value) { effects.Hiteffect2.reset(value); }
    eng::Animation* getHiteffect3() const { return effects.Hiteffect3.get(); }
    void setHiteffect3(eng::Animation* value) { effects.Hiteffect3.reset(value); }
    eng::Animation* getkiho1Animate() const { return effects.kiho1Animate.get(); }
    void setkiho1Animate(eng::Animation* value) { effects.kiho1Animate.reset(value); }
    eng::Animation* getkiho2Animate() const { return effects.kiho2Animate.get(); }
    void setkiho2Animate(eng::Animation* value) { effects.kiho2Animate.reset(value); }
    eng::Animation* getkihoNho() const { return effects.kihoNho.get(); }
    void setkihoNho(eng::Animation* value) { effects.kihoNho.reset(value); }
    eng::Action* getheroKiho1Action() const { return effects.heroKiho1Action.get(); }
    void setheroKiho1Action(eng::Action* value) { effects.heroKiho1Action.reset(value); }
    eng::Action* getheroKiho2Action() const { return effects.heroKiho2Action.get(); }
    void setheroKiho2Action(eng::Action* value) { effects.heroKiho2Action.reset(value); }
    eng::Action* getheroKiho3Action() const { return effects.heroKiho3Action.get(); }
    void setheroKiho3Action(eng::Action* value) { effects.heroKiho3Action.reset(value); }
    eng::Action* getheroLuyenKiho1Action() const { return effects.heroLuyenKiho1Action.get(); }
    void setheroLuyenKiho1Action(eng::Action* value) { effects.heroLuyenKiho1Action.reset(value); }
    eng::Action* getheroLuyenKiho2Action() const { return effects.heroLuyenKiho2Action.get(); }
    void setheroLuyenKiho2Action(eng::Action* value) { effects.heroLuyenKiho2Action.reset(value); }
    eng::Action* getheroLuyenKiho3Action() const { return effects.heroLuyenKiho3Action.get(); }
    void setheroLuyenKiho3Action(eng::Action* value) { effects.heroLuyenKiho3Action.reset(value); }
    float getTimeBui() const { return state_.TimeBui; }
    void setTimeBui(float value) { state_.TimeBui = value; }
    // clang-format on

    // --- data, skills and statistics -----------------------------------------------------------
    // The fighter's skill rows (the three fixed rows for an enemy); sets currentHp to the maximum.
    std::vector<DataSkill> GetDataHeroSkillByName();
    // Maximum HP from the current statistics: Hp + Def x 50.
    float GetTotalHeroHp() const { return state_.Hero.Hp + state_.Hero.Def * 50; }
    std::string GetHeroName() const { return state_.Hero.HeroName; }
    int GetHeroId() const { return state_.Hero.ID; }
    int GetHeroLv() const { return state_.Hero.HeroLv; }
    int GetHeroStar() const { return state_.Hero.HeroStar; }
    float GetHeroPow() const { return state_.Hero.Atk; }
    float GetHeroDef() const { return state_.Hero.Def; }
    float GetHeroKi() const { return state_.Hero.Ki; }
    float GetHeroCrit() const { return state_.Hero.Crit; }
    float GetHeroHp() const { return state_.currentHp; }
    void SetHeroHp(float hp) { state_.currentHp = hp; }
    void SetHeroDef(float def) { state_.Hero.Def = def; }
    void SetHeroPow(float atk) { state_.Hero.Atk = atk; }
    void SetHeroKi(float ki) { state_.Hero.Ki = ki; }
    // Multiplies Atk, Def, Hp and Ki by factor and carries the HP over to the new maximum.
    void SetNewStat(float factor, float hpBefore, float hpStatBefore);

    // --- model and HUD nodes -------------------------------------------------------------------
    void InitHero();

    // --- forms ---------------------------------------------------------------------------------
    // The highest open form (0 when none is open).
    int GetMaxFormHero();
    // Whether skill row index is open; a missing row counts as locked.
    bool CheckUnlockSkill(int index);
    // The charge effect that precedes or accompanies a transformation.
    void ChoseForm();
    // Plays the change to the form already stored in heroForm.
    void ChangeFormAction();
    // The form-up procedure both battles perform: icon, form, change, title, statistics. The
    // real-time battle shows the "Pizea" successor with its skin icon; onTitleHidden runs when
    // the title label is hidden again (the team battle re-checks its buttons there).
    void UpFormHero(int form, bool skinIconForPizea, std::function<void()> onTitleHidden = {});
    // Makes now what the form-ups up to `highest` will show, the portraits and the ki glows, and
    // holds it while the fighter lives; a hero's set-up does so for its open forms.
    void preloadForms(int highest);

    // --- AI deck -------------------------------------------------------------------------------
    // Sets AIMode and rebuilds the deck for a difficulty name; an unknown name changes nothing.
    void SetAI(const std::string& name);
    // Rebuilds the deck with exactly these counts of the orders 1..5.
    void InitThink(int waits, int moves, int attacks, int charges, int skills);

    // --- node helpers --------------------------------------------------------------------------
    void PauseHero();
    void ResumeHero();
    // Stops the fighter, its aura, sparks, shadow and model, and hides the aura and the sparks.
    void StopActionAll();
    void SetVisiableHero(bool show);
    // Mirrors the fighter and its body effects without changing HuongHero.
    void FlipHero();
    void SetAllOrder(int base);
    void SetALLScale();

    // --- effect table and animation builders ---------------------------------------------------
    void InitSkillEffect();
    std::string InitShadow(int variant);
    std::string InitKiho1Action(int variant);
    void InitKiho2Action(int variant);
    void InitKiho3Action(int variant);
    std::string InitCauKiho(int variant);
    void InitKiPower(int variant);

    // --- HP and Ki bars ------------------------------------------------------------------------
    float GetColorHp(float percent);
    void ActionHpEffect(float damage, bool skillHit);
    void ActionHpEffects(float damage, float delay);
    void RunEffectKi(float fromPercent, float toPercent, float delay);

    // --- hit texts, titles and impact effects --------------------------------------------------
    void RunHitText(float delay);
    void SetLbHeroSkill(const std::string& text);
    void RunTitleKiho(float delay);
    void ShowHitKihoEffect();
    void ShowHitKihoEffect2();
    void FightEffectAction();
    void PhanDonEffect();
    void HideIcon(float duration);
    void IconHeroMove(eng::Vec2 iconPoint, eng::Vec2 panelPoint, eng::Vec2 hpPoint,
                      eng::Vec2 kiPoint, eng::Vec2 hpLabelPoint, int slot);

    // --- basic actions -------------------------------------------------------------------------
    void IdleAction();
    void WalkAction();
    void RunAction();
    void DefAction();
    void DefAction(bool kiho);
    void GetUpAction();
    void HurtAction(float t);
    void KiBootsAction();
    void FallDownAction();
    void Fly(bool up);
    void DieAction();

    // --- movement and knock-back ---------------------------------------------------------------
    void MoveHero();
    void MoveHeroAll(float dx, float dy, int dir);
    void MoveEffectHero(float t, float dx, float dy);
    void MoveAfterHit(float dist, int dir, float delay, float t, float y);
    void runWithDirection(eng::Vec2 dest, float delay);

    // --- combo step and attack openers ---------------------------------------------------------
    void ActionCombo();
    void ActionAttackRun(eng::Vec2 target);
    void ActionFallAttack(float damage, float lie);

    // --- team-battle and tag actions -----------------------------------------------------------
    void ActtackActions(eng::Vec2 enemy, eng::Vec2 home);
    void HitAction(eng::Vec2 knock, eng::Vec2 home);
    void DieAction(eng::Vec2 knock, eng::Vec2 home);
    void TeamKnocDown();
    void TeamGetup();
    void TeamDie();
    void SwapHero(eng::Vec2 p);

    // --- scripted combo chains -----------------------------------------------------------------
    // Attacker sides take the variant and the target's x; defender sides the variant and the
    // damage of each blow.
    void ActionCombo1(int variant, float targetX);
    void ActionDefCombo1(int variant, float damage);
    void ActionCombo2(int variant, float targetX);
    void ActionDefCombo2(int variant, float damage);
    void ActionCombo3(int variant, float targetX);
    void ActionDefCombo3(int variant, float damage);
    void ActionSpecCombo(int variant, float targetX);
    void ActionDefSpecCombo(int variant, float damage);

    // --- energy waves and the mini energy ball -------------------------------------------------
    void ActionSmallKiho();
    void ActionKhenhKi(eng::Vec2 point);
    void ActionKiho();
    void checkCauKiho(int pose);
    void ActionMiniKiho();
    // One flight step of this fighter's mini ball against target (none: no hit test).
    void UpdateKihoNhoS(NhanVat* target);

    // --- owned parts ---------------------------------------------------------------------------
    // The statistics and flags, as they stand; the accessors above read and write them.
    const FighterState& state() const { return state_; }
    const ModeTraits& traits() const { return modeTraits(state_.modeGame); }
    // The model, the effect nodes and the HUD pieces; the battles add the nodes to their layers.
    FighterModel model;
    FighterEffects effects;
    FighterHud hud;

  private:
    // The building blocks the scripted combos and energy skills share work on what follows.
    friend class Choreography;

    // --- helpers shared by the action sources ---------------------------------------------------
    // Skill row index, or the default (locked) row when the fighter has no such row.
    DataSkill skillRow(int index) const;
    bool hasSkillRow(int index) const;
    // Arena centre x and side bounds (C - 600, C + 600 design units), in screen units.
    static float arenaCentreX();
    static float arenaLeft();
    static float arenaRight();
    // The fighter's position moved by design units (dx, dy).
    eng::Vec2 offsetFromHero(float dx, float dy) const;
    // Shadow offset below the feet by the mode rule and by the wide rule, in screen units.
    float shadowDropByMode() const;
    float shadowDropByWide() const;
    // A one-shot sound while soundOn; voice patterns take "%s" from voiceName.
    void playSound(const std::string& name) const;
    void playVoice(const char* pattern) const;
    // Sets an animation on track 0 of the model, replacing the one playing.
    void playAnimation(const std::string& name, bool loop) const;
    const char* idleAnimationName() const;
    // The teleport flash: shown at the fighter and faded in, then later faded out and hidden.
    void flashIn(float fadeSeconds);
    void flashOut(float holdSeconds);
    // HuongHero negated, then the nodes mirrored.
    void turnRound();
    // The aura shown 50 above the fighter and the power sparks at it, both looping; and both
    // stopped and hidden.
    void showChargeEffects();
    void hideChargeEffects();
    // The HP track and bars that float above the fighter while IsMoveBar.
    std::array<eng::Node*, 3> floatingBars() const;

    // --- own steps of the attack, form and team actions ----------------------------------------
    void dashBehind(eng::Vec2 target);
    void fallKnockBack();
    // The look of the new form at 0.6 s of the change: glow, then skin or a whole new model.
    void changeLook();

    FighterState state_;
    // What the form-ups will show, made ahead (preloadForms).
    eng::Preloads formArt_;
};

// A fighter's node by the member of its HUD or effects part, for tables over a fighter's nodes.
using FighterNodeOf = eng::Node* (*)(NhanVat&);
template <auto Member>
eng::Node* fighterNode(NhanVat& fighter) {
    if constexpr (std::is_invocable_v<decltype(Member), FighterHud&>)
        return (fighter.hud.*Member).get();
    else
        return (fighter.effects.*Member).get();
}
