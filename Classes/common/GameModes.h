// The game modes carried by the setting kUserModeGame, and the one table of what each mode means:
// which battle it fights, on which map, with how many heroes, which HUD pieces and rules. Every
// screen, the battle and the fighter ask "which mode" only through modeTraits.
#pragma once

enum GameMode {
    ModeNone = 0,
    ModeStorySolo = 1,
    ModeStoryDuo = 2,
    ModeStoryTimed = 3,
    ModeStoryDuoTimed = 4,
    ModeFree = 5,
    ModeSurvival = 6,
    ModeArena = 7,
    ModeTeam = 8,
    ModeBoss1 = 9,
    ModeBoss2 = 10,
    ModeBoss3 = 11,
    ModeBoss4 = 12,
    ModeBoss5 = 13,
    ModeBoss6 = 14,
};

// Unknown: a stored value above ModeBoss6, fought as a plain battle without any mode's own rules.
enum class ModeFamily { None, Story, Free, Survival, Arena, Team, Boss, Unknown };

// The setting that holds the map a mode fights on.
enum class MapSetting { None, Story, Free, Arena, Team };

// How a beaten fighter leaves: it stays down (story, free), blinks and fades (survival, arena,
// team), or, in a boss fight, the boss stays on screen and a hero blinks away.
enum class DeathStyle { StayDown, BlinkAndFade, BossFight };

struct ModeTraits {
    GameMode mode;
    ModeFamily family;
    // Fought on the wide map: the sides come from either hand and the background is doubled.
    bool wideMap;
    // Heroes the player takes into the battle: 1, 2 (Data2Player, with the hero switch) or 4
    // (DataTeam, the team battle).
    int heroes;
    // The battle shows its clock (the survival clock counts on, the others count down from full).
    bool timed;
    // The partner hero that the player does not control runs the AI.
    bool drivesPartner;
    // Fighters take their draw depth from their height every frame.
    bool ordersByDepth;
    // The camera follows the controlled hero over the wide background.
    bool followsCamera;
    DeathStyle death;
    // The run dust puffs behind a running fighter on every step, not only once a run starts.
    bool alwaysRunDust;
    // 0 to 5 for the six boss fights, -1 otherwise.
    int bossIndex;
    MapSetting mapSetting;
    // The class of the screen that lists this mode's maps; "" where there is none.
    const char* mapScreen;
    // A computer-driven fighter's walk turns its pictures with its facing (two boss fights
    // only turn the facing itself).
    bool aiWalkMirrors;

    bool story() const { return family == ModeFamily::Story; }
    bool free() const { return family == ModeFamily::Free; }
    bool survival() const { return family == ModeFamily::Survival; }
    bool arena() const { return family == ModeFamily::Arena; }
    bool team() const { return family == ModeFamily::Team; }
    bool boss() const { return family == ModeFamily::Boss; }
    // A battle follows the loading scene.
    bool battle() const { return family != ModeFamily::None; }
    bool twoHeroes() const { return heroes == 2; }
    // The two-hero story modes, whose controlled hero wears the "1P" marker.
    bool duo() const { return story() && twoHeroes(); }
    // The fighter's own wide rules: the wide map outside the team battle.
    bool wideFighter() const { return wideMap && !team(); }
};

// The traits of a stored mode value. A damaged setting gets safe traits: a value below ModeNone
// those of ModeNone (no battle), a value above ModeBoss6 a plain battle of the family Unknown
// (narrow map, one hero, no map setting, nothing mode-specific).
const ModeTraits& modeTraits(int mode);
