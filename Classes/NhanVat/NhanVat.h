// The fighter: one hero or enemy of a battle, created by both battles through createNhanVat.
// It owns its statistics, skills, skeletal model and the HUD and effect nodes that the battles
// parent in their own layers, and performs every action, combo and skill the battles order.
// The real-time battle calls its per-frame step; the team battle drives it by actions only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "common/GameModes.h"
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"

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

// clang-format off
// A get and a set accessor pair of a plain member, virtual as the battles expect.
#define NHANVAT_VALUE(Type, name)                                   \
    virtual Type get##name() const { return name; }                 \
    virtual void set##name(Type value) { name = value; }

// A pair for a list member; the getter hands out a copy.
#define NHANVAT_LIST(Type, name)                                    \
    virtual Type get##name() const { return name; }                 \
    virtual void set##name(const Type& value) { if (&value != &name) name = value; }

// A pair for a counted member: the setter keeps a reference to the new value, gives back the old.
#define NHANVAT_COUNTED(Type, name)                                 \
    virtual Type* get##name() const { return name.get(); }          \
    virtual void set##name(Type* value) { name.reset(value); }
// clang-format on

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
    bool init() override;
    const char* typeName() const override { return "NhanVat"; }

    // --- accessors, in member order ------------------------------------------------------------
    NHANVAT_VALUE(DataHero, Hero)
    NHANVAT_LIST(std::vector<DataSkill>, DataHeroSkill)
    NHANVAT_VALUE(float, RangeAtk)
    NHANVAT_VALUE(float, Scales)
    NHANVAT_VALUE(int, heroActionState)
    NHANVAT_VALUE(int, comboState)
    NHANVAT_VALUE(int, comboType)
    NHANVAT_VALUE(int, HuongHero)
    NHANVAT_VALUE(int, heroForm)
    NHANVAT_LIST(std::vector<int>, Think)
    NHANVAT_VALUE(float, TimeFinish)
    NHANVAT_VALUE(float, TimeNextAtk)
    NHANVAT_VALUE(int, DefRate)
    NHANVAT_VALUE(int, AIControl)
    NHANVAT_VALUE(bool, IsKiPower)
    NHANVAT_VALUE(bool, IsMoveBar)
    NHANVAT_VALUE(bool, IsEnemy)
    NHANVAT_VALUE(int, AIMode)
    NHANVAT_VALUE(int, MaxCombo)
    NHANVAT_VALUE(int, IdEnemy)
    NHANVAT_VALUE(int, IndexAttack)
    NHANVAT_VALUE(eng::Vec2, RandomMove)
    NHANVAT_VALUE(eng::Vec2, PChangeSide)
    NHANVAT_VALUE(float, EndComboTime)
    NHANVAT_VALUE(bool, IsFly)
    NHANVAT_VALUE(bool, IsRun)
    NHANVAT_VALUE(bool, IsWalk)
    NHANVAT_VALUE(bool, IsMiniKiho)
    NHANVAT_VALUE(float, KihoMoveX)
    NHANVAT_VALUE(float, MoveX)
    NHANVAT_VALUE(float, MoveY)
    NHANVAT_VALUE(float, Speed)
    NHANVAT_VALUE(eng::Vec2, Velocity)
    NHANVAT_VALUE(eng::Vec2, vtCau1)
    NHANVAT_VALUE(eng::Vec2, vtCau2)
    NHANVAT_VALUE(eng::Vec2, vtThan)
    NHANVAT_VALUE(int, KihoTyleNho)
    NHANVAT_VALUE(int, KihoTyleLon)
    NHANVAT_VALUE(int, KihoTyleKK)
    NHANVAT_COUNTED(eng::Animation, defEffectAnimate)
    NHANVAT_COUNTED(eng::Animation, fightEffectAnimate)
    NHANVAT_COUNTED(eng::Animation, vonglucAnimate)
    NHANVAT_COUNTED(eng::Animation, kilucAnimate)
    NHANVAT_COUNTED(eng::Animation, tulucAnimate)
    NHANVAT_COUNTED(eng::Animation, BuiWalkAnimate)
    NHANVAT_COUNTED(eng::Animation, BuiRunAnimate)
    NHANVAT_COUNTED(eng::Animation, cauKiho1Animate)
    NHANVAT_COUNTED(eng::Animation, skillKiho1Animate)
    NHANVAT_COUNTED(eng::Animation, skillKiho2Animate)
    NHANVAT_COUNTED(eng::Animation, skillKiho3Animate)
    NHANVAT_COUNTED(eng::Animation, Hiteffect1)
    NHANVAT_COUNTED(eng::Animation, Hiteffect2)
    NHANVAT_COUNTED(eng::Animation, Hiteffect3)
    NHANVAT_COUNTED(eng::Animation, kiho1Animate)
    NHANVAT_COUNTED(eng::Animation, kiho2Animate)
    NHANVAT_COUNTED(eng::Animation, kihoNho)
    NHANVAT_COUNTED(eng::Action, heroKiho1Action)
    NHANVAT_COUNTED(eng::Action, heroKiho2Action)
    NHANVAT_COUNTED(eng::Action, heroKiho3Action)
    NHANVAT_COUNTED(eng::Action, heroLuyenKiho1Action)
    NHANVAT_COUNTED(eng::Action, heroLuyenKiho2Action)
    NHANVAT_COUNTED(eng::Action, heroLuyenKiho3Action)
    NHANVAT_VALUE(float, TimeBui)

    // --- data, skills and statistics -----------------------------------------------------------
    // The fighter's skill rows (the three fixed rows for an enemy); sets currentHp to the maximum.
    std::vector<DataSkill> GetDataHeroSkillByName();
    // Maximum HP from the current statistics: Hp + Def x 50.
    float GetTotalHeroHp();
    std::string GetHeroName();
    int GetHeroId();
    int GetHeroLv();
    int GetHeroStar();
    float GetHeroPow();
    float GetHeroDef();
    float GetHeroKi();
    float GetHeroCrit();
    float GetHeroHp();
    void SetHeroHp(float hp);
    void SetHeroDef(float def);
    void SetHeroPow(float atk);
    void SetHeroKi(float ki);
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

    // --- members the battles use directly ------------------------------------------------------
    bool soundOn = false;
    std::vector<DataSkill> allSkills;
    std::string skinName;
    std::string voiceName;
    float currentHp = 0;
    bool wideMode = false;
    int modeGame = 0;
    const ModeTraits& traits() const { return modeTraits(modeGame); }
    // The loaded model, shared by every model node the fighter creates for it; the stand-in
    // keeps attachments and animation state with its data and nodes.
    eng::Ref<eng::SkeletonAtlas> modelAtlas;
    eng::Ref<eng::SkeletonData> modelSkeletonData;
    eng::Ref<eng::SkeletonNode> heroSkeleton;

    // HUD and effect nodes, each named after its member; the battles add them to their layers.
    eng::Ref<eng::Sprite> chargeBallSprite;
    eng::Ref<eng::Sprite> waveSprite;
    eng::Ref<eng::Sprite> energyBallSprite;
    eng::Ref<eng::Sprite> shadowSprite;
    eng::Ref<eng::Sprite> auraSprite;
    eng::Ref<eng::Sprite> kiGlowSprite;
    eng::Ref<eng::Sprite> powerSparkSprite;
    eng::Ref<eng::Sprite> barPanelSprite;
    eng::Ref<eng::Sprite> iconFrameSprite;
    eng::Ref<eng::Sprite> iconSprite;
    eng::Ref<eng::Sprite> hpTrackSprite;
    eng::Ref<eng::Sprite> kiTrackSprite;
    eng::Ref<eng::Sprite> kiWarnSprite;
    eng::Ref<eng::Sprite> defEffectSprite;
    eng::Ref<eng::Sprite> waveHitSprite;
    eng::Ref<eng::Sprite> fightEffectSprite;
    eng::Ref<eng::ProgressBar> hpBar;
    eng::Ref<eng::ProgressBar> hpTrailBar;
    eng::Ref<eng::ProgressBar> kiBar;
    eng::Ref<eng::ProgressBar> kiTrailBar;
    eng::Ref<eng::ProgressBar> comboBar;
    eng::Ref<eng::Label> hpLabel;
    eng::Ref<eng::Label> hitLabel;
    eng::Ref<eng::Sprite> walkDustSprite;
    eng::Ref<eng::Sprite> runDustSprite;
    eng::Ref<eng::Sprite> skillTitleSprite;
    eng::Ref<eng::Label> skillTitleLabel;
    eng::Ref<eng::Sprite> comboTrackSprite;
    eng::Ref<eng::Sprite> flashSprite;

  protected:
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
    void playAnimation(const std::string& name, bool loop);
    const char* idleAnimationName() const;
    // The teleport flash: shown at the fighter and faded in, then later faded out and hidden.
    void flashIn(float fadeSeconds);
    void flashOut(float holdSeconds);
    // HuongHero negated, then the nodes mirrored.
    void turnRound();
    // The aura and the power sparks stopped and hidden.
    void hideChargeEffects();
    // The HP track and bars that float above the fighter while IsMoveBar.
    std::array<eng::Node*, 3> floatingBars() const;
    // A frame animation from sheet frames or image files, delay seconds a frame.
    static eng::Animation* buildAnimation(const std::vector<std::string>& frames, float delay,
                                          bool sheetFrames);
    // Picture names from a printf pattern over frame numbers first..last.
    static std::vector<std::string> numberedFrames(const char* pattern, int first, int last);
    // Loads the atlas and skeleton data of a model name, replacing the old ones.
    void loadModel(const std::string& name);
    // A new model node on the loaded data, wearing skin.
    eng::SkeletonNode* newSkeleton(const std::string& skin);

    // --- own steps of the attack, form and team actions ----------------------------------------
    void dashBehind(eng::Vec2 target);
    void fallKnockBack();
    // The look of the new form at 0.6 s of the change: glow, then skin or a whole new model.
    void changeLook();

    // --- members behind the accessors, in declaration order ------------------------------------
    DataHero Hero;
    std::vector<DataSkill> DataHeroSkill;
    float RangeAtk = 0;
    float Scales = 0;
    int heroActionState = StateReset;
    int comboState = ComboStateNone;
    int comboType = ComboTypeNone;
    int HuongHero = 0;
    int heroForm = FormBase;
    std::vector<int> Think;
    float TimeFinish = 0;
    float TimeNextAtk = 0;
    int DefRate = 0;
    int AIControl = ThinkNone;
    bool IsKiPower = false;
    bool IsMoveBar = false;
    bool IsEnemy = false;
    int AIMode = AIModeBoss;
    int MaxCombo = 0;
    int IdEnemy = 0;
    int IndexAttack = AttackSlotNone;
    eng::Vec2 RandomMove;
    eng::Vec2 PChangeSide;
    float EndComboTime = 0;
    bool IsFly = false;
    bool IsRun = false;
    bool IsWalk = false;
    bool IsMiniKiho = false;
    float KihoMoveX = 0;
    float MoveX = 0;
    float MoveY = 0;
    float Speed = 0;
    eng::Vec2 Velocity;
    eng::Vec2 vtCau1;
    eng::Vec2 vtCau2;
    eng::Vec2 vtThan;
    int KihoTyleNho = 0;
    int KihoTyleLon = 0;
    int KihoTyleKK = 0;
    eng::Ref<eng::Animation> defEffectAnimate;
    eng::Ref<eng::Animation> fightEffectAnimate;
    eng::Ref<eng::Animation> vonglucAnimate;
    eng::Ref<eng::Animation> kilucAnimate;
    eng::Ref<eng::Animation> tulucAnimate;
    eng::Ref<eng::Animation> BuiWalkAnimate;
    eng::Ref<eng::Animation> BuiRunAnimate;
    eng::Ref<eng::Animation> cauKiho1Animate;
    eng::Ref<eng::Animation> skillKiho1Animate;
    eng::Ref<eng::Animation> skillKiho2Animate;
    eng::Ref<eng::Animation> skillKiho3Animate;
    eng::Ref<eng::Animation> Hiteffect1;
    eng::Ref<eng::Animation> Hiteffect2;
    eng::Ref<eng::Animation> Hiteffect3;
    eng::Ref<eng::Animation> kiho1Animate;
    eng::Ref<eng::Animation> kiho2Animate;
    eng::Ref<eng::Animation> kihoNho;
    eng::Ref<eng::Action> heroKiho1Action;
    eng::Ref<eng::Action> heroKiho2Action;
    eng::Ref<eng::Action> heroKiho3Action;
    eng::Ref<eng::Action> heroLuyenKiho1Action;
    eng::Ref<eng::Action> heroLuyenKiho2Action;
    eng::Ref<eng::Action> heroLuyenKiho3Action;
    float TimeBui = 0;
    eng::Ref<eng::Animation> shadowAnimate;
};

#undef NHANVAT_VALUE
#undef NHANVAT_LIST
#undef NHANVAT_COUNTED

// Hand-over from the factory to the set-up step, which takes no arguments; they keep the
// values of the last creation.
extern DataHero Heros;
extern eng::Vec2 Postions;
extern bool IsEnemyes;
