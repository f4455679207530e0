#include "common/GameModes.h"

#include <array>

namespace {

using F = ModeFamily;
using M = MapSetting;
using D = DeathStyle;

// One row per mode, in mode order. No mode counts as a story value where a screen reads "4 or
// less" as the story road: it reads the story map and its results lead to the story chapters.
// clang-format off
constexpr std::array<ModeTraits, 15> kModeTraits{{
    // mode              family      wide   heroes timed  partner depth  camera death           dust   boss map       screen        ai-mirror
    {ModeNone,           F::None,     false, 1,    false, false,  false, false,  D::StayDown,     false, -1, M::Story, "",           true},
    {ModeStorySolo,      F::Story,    false, 1,    false, true,   true,  false,  D::StayDown,     false, -1, M::Story, "CotTruyen",  true},
    {ModeStoryDuo,       F::Story,    false, 2,    false, true,   true,  false,  D::StayDown,     false, -1, M::Story, "CotTruyen",  true},
    {ModeStoryTimed,     F::Story,    false, 1,    true,  true,   true,  false,  D::StayDown,     false, -1, M::Story, "CotTruyen",  true},
    {ModeStoryDuoTimed,  F::Story,    false, 2,    true,  true,   true,  false,  D::StayDown,     false, -1, M::Story, "CotTruyen",  true},
    {ModeFree,           F::Free,     true,  1,    true,  true,   false, true,   D::StayDown,     false, -1, M::Free,  "DauThuong",  true},
    {ModeSurvival,       F::Survival, false, 1,    true,  true,   true,  false,  D::BlinkAndFade, false, -1, M::None,  "",           true},
    {ModeArena,          F::Arena,    true,  1,    true,  true,   false, true,   D::BlinkAndFade, false, -1, M::Arena, "DauTruong",  true},
    {ModeTeam,           F::Team,     true,  4,    false, false,  false, false,  D::BlinkAndFade, false, -1, M::Team,  "DauDoiLoad", true},
    {ModeBoss1,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    false, 0,  M::None,  "DauTrum",    true},
    {ModeBoss2,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    false, 1,  M::None,  "DauTrum",    true},
    {ModeBoss3,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    true,  2,  M::None,  "DauTrum",    false},
    {ModeBoss4,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    false, 3,  M::None,  "DauTrum",    true},
    {ModeBoss5,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    false, 4,  M::None,  "DauTrum",    false},
    {ModeBoss6,          F::Boss,     true,  2,    false, false,  false, true,   D::BossFight,    false, 5,  M::None,  "DauTrum",    true},
}};
constexpr ModeTraits kUnknownMode =
    {ModeNone,           F::Unknown,  false, 1,    false, false,  false, false,  D::StayDown,     false, -1, M::None,  "",           true};
// clang-format on

}  // namespace

const ModeTraits& modeTraits(int mode) {
    if (mode < ModeNone) return kModeTraits[ModeNone];
    if (mode > ModeBoss6) return kUnknownMode;
    return kModeTraits[mode];
}
