// The mode traits table against the rules the battle, the fighter and the loading scene follow,
// and the safe traits of a damaged mode setting.
#include <gtest/gtest.h>

#include <climits>

#include "common/GameModes.h"

namespace {

// Walks the modes from ModeNone to ModeBoss6 and derives the expected traits from the mode's
// number, then reads numbers outside that range. The rules are written as ranges, so they rest on
// the order of the mode constants: moving one changes what is expected of it. Both tests look at
// the row modeTraits returns by reference.
TEST(GameModes, EachModeHasTheTraitsItsBattleAndFighterFollow) {
    for (int mode = ModeNone; mode <= ModeBoss6; ++mode) {
        SCOPED_TRACE(mode);
        const ModeTraits& t = modeTraits(mode);
        const bool boss = mode >= ModeBoss1;
        EXPECT_EQ(t.mode, mode);
        EXPECT_EQ(t.battle(), mode != ModeNone);
        EXPECT_EQ(t.team(), mode == ModeTeam);
        EXPECT_EQ(t.boss(), boss);
        EXPECT_EQ(t.story(), mode >= ModeStorySolo && mode <= ModeStoryDuoTimed);
        EXPECT_EQ(t.wideMap, mode > ModeStoryDuoTimed && mode != ModeSurvival);
        EXPECT_EQ(t.wideFighter(), mode == ModeFree || mode == ModeArena || boss);
        EXPECT_EQ(t.twoHeroes(), mode == ModeStoryDuo || mode == ModeStoryDuoTimed || boss);
        EXPECT_EQ(t.duo(), mode == ModeStoryDuo || mode == ModeStoryDuoTimed);
        // Comparing two bools also says that no other mode has four heroes, without fixing how
        // many it has.
        EXPECT_EQ(t.heroes == 4, mode == ModeTeam);
        EXPECT_EQ(t.timed, mode >= ModeStoryTimed && mode <= ModeArena);
        EXPECT_EQ(t.drivesPartner, mode >= ModeStorySolo && mode <= ModeArena);
        EXPECT_EQ(t.ordersByDepth, t.story() || mode == ModeSurvival);
        EXPECT_EQ(t.followsCamera, mode == ModeFree || mode == ModeArena || boss);
        // Boss indexes count from 0 at ModeBoss1, so a mode without a boss needs -1 to stay apart
        // from the first boss.
        EXPECT_EQ(t.bossIndex, boss ? mode - ModeBoss1 : -1);
        EXPECT_EQ(t.alwaysRunDust, mode == ModeBoss3);
        EXPECT_EQ(t.aiWalkMirrors, mode != ModeBoss3 && mode != ModeBoss5);
        // Boss is tested first, so a boss mode numbered above ModeSurvival still expects
        // BossFight.
        const DeathStyle death = boss                   ? DeathStyle::BossFight
                                 : mode >= ModeSurvival ? DeathStyle::BlinkAndFade
                                                        : DeathStyle::StayDown;
        EXPECT_EQ(t.death, death);
    }
}

// Below no mode there is no battle; above the last boss a plain battle with no mode's rules.
TEST(GameModes, ADamagedModeSettingGetsSafeTraits) {
    for (int mode : {-1, INT_MIN}) {
        SCOPED_TRACE(mode);
        // Compares addresses: a negative mode must give the very row of ModeNone, not a copy with
        // equal values.
        EXPECT_EQ(&modeTraits(mode), &modeTraits(ModeNone));
    }
    // The first value lies just past the table, where an off-by-one bound would show; INT_MAX is
    // the far end.
    for (int mode : {ModeBoss6 + 1, 99, INT_MAX}) {
        SCOPED_TRACE(mode);
        const ModeTraits& t = modeTraits(mode);
        EXPECT_TRUE(t.battle());
        EXPECT_EQ(t.family, ModeFamily::Unknown);
        EXPECT_FALSE(t.wideMap || t.timed || t.drivesPartner || t.ordersByDepth || t.followsCamera);
        EXPECT_EQ(t.bossIndex, -1);
        EXPECT_EQ(t.heroes, 1);
        EXPECT_EQ(t.mapSetting, MapSetting::None);
    }
}

}  // namespace
