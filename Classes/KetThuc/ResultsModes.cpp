#include "KetThuc/ResultsModes.h"

#include "common/Screens.h"

namespace {

using R = RewardRule;
using H = HeroSource;
using M = MapSetting;
using T = TitleArea;

// One row per kind of battle. ModeNone (a results screen without a battle mode) is paid as a map
// battle on the default map with the pair's first hero and leads to the story chapters.
// clang-format off
constexpr ResultsMode kNone       {R::Story,    H::Duo,      M::None,  1, T::Stars,           true,  true,  true,  0, false, 0,     {},           {},            Screen::StoryChapters,  false, false};
constexpr ResultsMode kStorySolo  {R::Story,    H::LastHero, M::Story, 1, T::Stars,           true,  true,  true,  1, true,  0.5f,  {0.6f, 0.7f}, {0.5f, 0.5f},  Screen::StoryChapters,  false, false};
constexpr ResultsMode kStoryDuo   {R::Story,    H::Duo,      M::Story, 2, T::Stars,           true,  true,  true,  2, false, 0.4f,  {0.45f, 0.55f}, {0.4f, 0.4f}, Screen::StoryChapters,  false, false};
constexpr ResultsMode kFree       {R::Story,    H::LastHero, M::Free,  1, T::Stars,           true,  true,  true,  1, true,  0.5f,  {0.6f, 0.7f}, {0.5f, 0.5f},  Screen::FreeChapters,   false, true};
constexpr ResultsMode kSurvival   {R::Survival, H::LastHero, M::None,  1, T::SurvivalMessage, false, true,  false, 0, false, 0,     {},           {},            Screen::Home,           false, false};
constexpr ResultsMode kArena      {R::Arena,    H::LastHero, M::Arena, 1, T::ArenaMessage,    true,  false, false, 0, false, 0,     {},           {},            Screen::ArenaSelection, false, false};
constexpr ResultsMode kTeam       {R::Team,     H::Team,     M::Team,  4, T::Stars,           true,  true,  false, 4, false, 0.35f, {0.4f, 0.5f}, {0.35f, 0.35f}, Screen::TeamMaps,       false, false};
// The boss fights, and a stored mode past them, go home and leave no mode behind.
constexpr ResultsMode kBoss       {R::Boss,     H::Duo,      M::None,  2, T::Empty,           true,  true,  false, 2, false, 0.4f,  {0.45f, 0.55f}, {0.4f, 0.4f}, Screen::Home,           true,  false};
// clang-format on

}  // namespace

const ResultsMode& resultsMode(const ModeTraits& traits) {
    switch (traits.family) {
        case ModeFamily::None:
            return kNone;
        case ModeFamily::Story:
            return traits.twoHeroes() ? kStoryDuo : kStorySolo;
        case ModeFamily::Free:
            return kFree;
        case ModeFamily::Survival:
            return kSurvival;
        case ModeFamily::Arena:
            return kArena;
        case ModeFamily::Team:
            return kTeam;
        case ModeFamily::Boss:
        case ModeFamily::Unknown:
            return kBoss;
    }
    return kBoss;
}
