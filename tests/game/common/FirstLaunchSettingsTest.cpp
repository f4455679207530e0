// The settings a first launch writes: order, types and values, and the one-day offer's window
// starting at the launch's time stamp.
#include <gtest/gtest.h>

#include "common/FirstLaunchSettings.h"

namespace {

// Compares the list firstLaunchSettings returns for one time stamp with a hand-written list, entry
// by entry, so a key that moves, changes type or gets another value fails. The stamp goes in as
// text and comes back unchanged at the front of the first value.
TEST(FirstLaunchSettings, ThirtyValuesInWritingOrderWithTheirTypes) {
    using namespace std::string_literals;
    // The s suffix makes each text a std::string, so it can't be taken as a pointer that converts
    // to bool, a type these values also hold.
    const std::vector<std::pair<std::string, eng::SettingValue>> expected = {
        {"kUserOneOffer", "9:5:7,3:1:2025;True;True"s},
        {"kUserStarterOffer", "True;True;True"s},
        {"kUserDayOffer", "00:00:00,00:00:0000"s},
        {"kUserSuperOffer", "1"s},
        {"kUserDataReward", "00:00:00,00:00:0000;No,No,No,No,No"s},
        {"kUserLastHero", "Zivir"s},
        {"kUserMusic", true},
        {"kUserIsCharacter", true},
        {"kUserShowAd", false},
        {"kUserSpecOffer", false},
        {"kUserSalesOffer", false},
        {"kUserDoubleReward", 0},
        {"kUserHonors", 600},
        {"kUserGems", 10},
        {"kUserVote", 1},
        {"kUserTutorial", 1},
        {"kUserTutExp", 1},
        {"kUserTutSkill", 1},
        {"kUserTutUseSkill", 1},
        {"kUserTutItem", 1},
        {"kUserTutMixItem", 1},
        {"kUserTutCraftItem", 1},
        {"kUserLastStoryMap", 1},
        {"kUserLastFreeMap", 1},
        {"kUserLastArenaMap", 1},
        {"kUserLastTeamMap", 1},
        {"kUserModeGame", 5},
        {"kUserWinStar", 0},
        {"kUserReward", 0},
        {"kUserUpdate", 4},
    };
    const auto settings = firstLaunchSettings("9:5:7,3:1:2025");
    // Stops the test on a length mismatch, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(settings.size(), expected.size());
    for (size_t i = 0; i < settings.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(settings[i].key, expected[i].first);
        EXPECT_EQ(settings[i].value, expected[i].second);
    }
}

}  // namespace
