// The team battle's node-free rules: the level-gap classes, the damage rounding, the order of
// turns through the three rounds, the stars of a victory and the arena of a team map.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DauDoi/TeamRules.h"
#include "engine/core/Format.h"

namespace {

using namespace team_rules;

// The pairs hold both sides of each border: a gap of 1 is still class 0, 2 to 5 is class 1, 6 to 9
// class 2 and 10 class 3. A second level far below the first, 0 against 20, stays in class 0.
TEST(TeamRules, LevelGapClasses) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 3}, {-20, 0}};
    for (const auto& [gap, expected] : cases)
        EXPECT_EQ(gapClass(20, 20 + gap), expected) << "gap " << gap;
}

TEST(TeamRules, DamageIsTruncatedAndOnlyNegativeBecomesOne) {
    // Truncation comes before the sign test: -0.5 becomes 0 and stays 0, while -3 is still
    // negative afterwards and turns into 1.
    const std::pair<double, int> cases[] = {{112.9, 112}, {0.4, 0}, {0, 0}, {-0.5, 0}, {-3, 1}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(damageOrOne(value), expected) << value;
}

// Plays a round's 24 steps with four fighters a side (or `enemies`) and lists who acts.
std::vector<std::string> playRound(int round, size_t enemies) {
    // A turn moves a side on by two slots, so the start values choose the first slot: -2 leads to
    // slot 0 and -1 to slot 1. Round 2 swaps them because the enemy opens it.
    int player = round == 2 ? -1 : -2;
    int enemy = round == 2 ? -2 : -1;
    std::vector<std::string> order;
    for (unsigned n = 0; n < kRoundSteps; ++n) {
        const bool enemySide = enemyActs(n, round);
        int& index = enemySide ? enemy : player;
        // enemyActs counts steps from 0 but nextTurnIndex from 1, hence n + 1. The result is
        // stored through the reference, so the side's next turn goes on from it.
        index = nextTurnIndex(enemySide, round, n + 1, index, enemies);
        order.push_back(eng::format("%s%d", enemySide ? "e" : "p", index));
    }
    return order;
}

TEST(TeamRules, FourAgainstFourTakeTheirTurnsInTheFixedOrder) {
    const std::vector<std::string> eight1 = {"p0", "e1", "p2", "e3", "e0", "p1", "e2", "p3"};
    const std::vector<std::string> eight2 = {"e0", "p1", "e2", "p3", "p0", "e1", "p2", "e3"};
    std::vector<std::string> round1, round2;
    for (int k = 0; k < 3; ++k) {
        round1.insert(round1.end(), eight1.begin(), eight1.end());
        round2.insert(round2.end(), eight2.begin(), eight2.end());
    }
    EXPECT_EQ(playRound(1, 4), round1);
    EXPECT_EQ(playRound(3, 4), round1);
    EXPECT_EQ(playRound(2, 4), round2);
}

// The returned index is not held within the row: with three enemies it reaches 3, 4 and 5, so a
// caller must compare it with the row's size before using it.
TEST(TeamRules, ThreeEnemiesInRoundThreeDriftThroughSlotsTheyDoNotHave) {
    std::vector<std::string> enemyTurns;
    for (const std::string& turn : playRound(3, 3))
        if (turn[0] == 'e') enemyTurns.push_back(turn);
    const std::vector<std::string> expected = {"e1", "e3", "e0", "e2", "e2", "e4",
                                               "e1", "e3", "e3", "e5", "e2", "e4"};
    EXPECT_EQ(enemyTurns, expected);
}

TEST(TeamRules, VictoryStarsByRoundAndTeamSize) {
    struct Case {
        int round;
        size_t players;
        int stars;
    };
    // Being down to two fighters costs a star in rounds 1 and 2; round 3 gives one star whatever
    // the team's size.
    const Case cases[] = {{1, 4, 3}, {1, 3, 3}, {1, 2, 2}, {2, 3, 2},
                          {2, 2, 1}, {3, 4, 1}, {3, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(victoryStars(c.round, c.players), c.stars) << c.round << " " << c.players;
}

TEST(TeamRules, ArenaPictureByTeamMapInBlocksOfEight) {
    // Map 8 ends the first block and 9 starts the second. Blocks and picture numbers part later:
    // 49 opens the seventh block but shows picture 6. Maps below 1 or above 88 fall back to
    // picture 1.
    const std::pair<int, std::string> cases[] = {
        {8, "img_nen1.jpg"},  {9, "img_nen2.jpg"},  {17, "img_nen3.jpg"},
        {49, "img_nen6.jpg"}, {65, "img_nen1.jpg"}, {88, "img_nen2.jpg"},
        {89, "img_nen1.jpg"}, {0, "img_nen1.jpg"},  {-9, "img_nen1.jpg"}};
    for (const auto& [map, picture] : cases) EXPECT_EQ(arenaBackground(map), picture) << map;
}

}  // namespace
