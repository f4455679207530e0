// The AI's order deck: its make-up by difficulty name and arena, and its rebuilding.
#include <array>

#include "FighterTest.h"
#include "engine/services/Random.h"

namespace fighter_test {
namespace {

using Counts = std::array<int, 5>;

// Counts the cards of each order code, with code 1 in the first slot. The EXPECTs report a code
// out of range but do not stop the function, so the if is still needed to keep such a code from
// writing outside the array.
Counts countsOf(const std::vector<int>& deck) {
    Counts c{};
    for (int code : deck) {
        EXPECT_GE(code, ThinkWait);
        EXPECT_LE(code, ThinkSkill);
        if (code >= ThinkWait && code <= ThinkSkill) ++c[static_cast<size_t>(code - 1)];
    }
    return c;
}

// One expected deck: a difficulty name, the arena mode, the fighter's side, the AI mode the name
// must select, and the cards per order code in the order of the codes.
struct DeckCase {
    const char* name;
    int mode;
    bool enemy;
    int aiMode;
    Counts counts;
};

class Decks : public FighterTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(Decks, MakeUpByDifficultyAndArena) {
    const DeckCase& c = GetParam();
    NhanVat* f = make("Zivir", c.enemy, c.mode);
    // A pending order is set first, so that the ThinkNone below shows SetAI dropping it.
    f->setAIControl(ThinkChase);
    f->SetAI(c.name);
    EXPECT_EQ(f->getAIMode(), c.aiMode);
    EXPECT_EQ(f->getAIControl(), ThinkNone);
    const std::vector<int> deck = f->getThink();
    EXPECT_EQ(deck.size(), 100u);
    EXPECT_EQ(countsOf(deck), c.counts);
}

// Each row adds up to 100, the deck's full size. The arena can change the mix under the same name,
// as with Boss in modes 9 and 1 or Extreme in modes 4 and 5, while Hard is the same in modes 2 and
// 6. The two Normal rows differ only in the fighter's side, which makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Fighter, Decks,
    ::testing::Values(DeckCase{"Boss", 9, true, AIModeBoss, {10, 35, 25, 15, 15}},
                      DeckCase{"Boss", 1, true, AIModeBoss, {21, 35, 19, 15, 10}},
                      DeckCase{"VeryEasy", 3, true, AIModeVeryEasy, {40, 41, 8, 6, 5}},
                      DeckCase{"Easy", 7, true, AIModeEasy, {27, 40, 15, 8, 10}},
                      DeckCase{"Normal", 8, false, AIModeNormal, {23, 40, 17, 10, 10}},
                      DeckCase{"Normal", 8, true, AIModeNormal, {23, 40, 17, 10, 10}},
                      DeckCase{"Hard", 2, true, AIModeHard, {34, 34, 14, 10, 8}},
                      DeckCase{"Hard", 6, true, AIModeHard, {34, 34, 14, 10, 8}},
                      DeckCase{"Extreme", 4, true, AIModeExtreme, {27, 34, 18, 13, 8}},
                      DeckCase{"Extreme", 5, false, AIModeExtreme, {15, 37, 20, 15, 13}}));

TEST_F(FighterTest, UnknownDifficultyChangesNothing) {
    NhanVat* f = make("Zivir", true);
    f->SetAI("Hard");
    const std::vector<int> deck = f->getThink();
    f->setAIControl(ThinkAttack);
    // Names must match exactly: a small first letter, an empty name and a trailing space are all
    // refused, and mode, deck and pending order stay as they were.
    for (const char* name : {"boss", "", "Hard ", "Impossible"}) {
        f->SetAI(name);
        EXPECT_EQ(f->getAIMode(), AIModeHard);
        EXPECT_EQ(f->getThink(), deck);
        EXPECT_EQ(f->getAIControl(), ThinkAttack);
    }
    NhanVat* fresh = make("Zivir", true);
    fresh->SetAI("Nobody");
    // A fighter never given a valid name already reports AIModeBoss, so the mode alone does not
    // tell whether a deck exists.
    EXPECT_EQ(fresh->getAIMode(), AIModeBoss);
    EXPECT_TRUE(fresh->getThink().empty());
}

TEST_F(FighterTest, SecondDifficultyReplacesTheDeck) {
    NhanVat* f = make("Zivir", true, 9);
    f->SetAI("VeryEasy");
    f->setAIControl(ThinkSkill);
    f->SetAI("Boss");
    EXPECT_EQ(f->getAIControl(), ThinkNone);
    // 100 and not 200, as the new deck replaces the old cards instead of joining them.
    EXPECT_EQ(f->getThink().size(), 100u);
    EXPECT_EQ(countsOf(f->getThink()), (Counts{10, 35, 25, 15, 15}));
}

// The order is drawn from the shared generator; the counts never depend on the draws.
TEST_F(FighterTest, DeckOrderFollowsTheGeneratorButNotItsCounts) {
    NhanVat* f = make("Zivir", true);
    // Seeding again before each InitThink is what makes two decks comparable; without it the
    // second would carry on from wherever the first left the generator.
    eng::Random::seed(7);
    f->InitThink(20, 20, 20, 20, 20);
    const std::vector<int> first = f->getThink();
    eng::Random::seed(7);
    f->InitThink(20, 20, 20, 20, 20);
    EXPECT_EQ(f->getThink(), first);
    eng::Random::seed(8);
    f->InitThink(20, 20, 20, 20, 20);
    EXPECT_NE(f->getThink(), first);
    EXPECT_EQ(countsOf(f->getThink()), (Counts{20, 20, 20, 20, 20}));
}

// Counts below 100 end the deck when every code is used up instead of drawing from nothing.
TEST_F(FighterTest, ShortCountsEndTheDeck) {
    NhanVat* f = make("Zivir", true);
    // Five cards in all, so the deck stops at five instead of being filled up to 100.
    f->InitThink(3, 0, 2, 0, 0);
    EXPECT_EQ(countsOf(f->getThink()), (Counts{3, 0, 2, 0, 0}));
    f->InitThink(0, 0, 0, 0, 0);
    EXPECT_TRUE(f->getThink().empty());
    // The opposite limit: 150 cards are asked for, but the deck never grows past 100.
    f->InitThink(0, 0, 0, 0, 150);
    EXPECT_EQ(f->getThink().size(), 100u);
}

}  // namespace
}  // namespace fighter_test
