// What the results screen does for each kind of battle: which reward rule pays it, whose records
// it loads, how much of the panel the reveal shows, who gains experience and skills, and where
// its close button leads. Asked of a mode's traits, so no mode number stands in the results.
#pragma once

#include "common/GameModes.h"
#include "common/Screens.h"
#include "engine/core/Geometry.h"

enum class RewardRule { Story, Survival, Arena, Team, Boss };
// Where the battle's heroes come from: the one hero chosen last, the pair, or the team of four.
enum class HeroSource { LastHero, Duo, Team };
// What the reveal shows above the panel.
enum class TitleArea { Stars, SurvivalMessage, ArenaMessage, Empty };

struct ResultsMode {
    RewardRule rule;
    HeroSource heroes;
    // The setting naming the played map, arena difficulty or team map; None: no played record.
    MapSetting played;
    // Hero rows the reveal shows.
    int rows;
    TitleArea title;
    // The drop and reward areas are revealed.
    bool rewardAreas;
    // The reveal's end step applies experience, level-ups and skills.
    bool experience;
    // The x2 offer or the automatic doubling (in tutorial step 0 only).
    bool doubled;
    // Heroes whose forms may open after the battle, in slot order; a single hero only when it
    // gained experience.
    int skillHeroes;
    bool skillNeedsGain;
    // The "New Skill" label: its appearing scale and its pulse's two scale pairs.
    float skillScale;
    eng::Vec2 skillPulse;
    eng::Vec2 skillPulseBack;
    // The close button's next screen; whether the close sets the mode to ModeNone.
    Screen next;
    bool clearsMode;
    // In the tutorial's way home (tutorial step 4) the close leads home and clears the mode.
    bool tutorialLeadsHome;
};

const ResultsMode& resultsMode(const ModeTraits& traits);
