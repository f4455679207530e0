// The melee exchange: the values fixed at its start, the six hit steps at 0.415 + 0.315k s,
// blocks, critical hits, the counter-attack, the knock-out, the finisher and the Ki gained.
#include "TeamBattleTest.h"

namespace team_test {
namespace {

// Runs one exchange without the turn machine and checks it on its own clock. Draws are scripted
// first, then exchange() notes the start and at() runs frames up to a time counted from it.
// Because those times are absolute, rounding to whole frames does not add up over several calls,
// but they must be given in rising order, as at() cannot go back.
class TeamMeleeTest : public TeamBattleTest {
  protected:
    // Starts an exchange of the slot's pair, player first; times count from here.
    void exchange(int slot, bool playerAttacks = true) {
        // The turn machine would set the acting slot before an attack. Here the exchange is
        // started directly, so the slot is set by hand.
        battle->state.actingIndex = slot;
        start = since();
        if (playerAttacks)
            battle->melee.ActionAtack(player(slot), enemy(slot));
        else
            battle->melee.ActionAtack(enemy(slot), player(slot));
    }
    void at(double t) { until(start + t); }
    // Draws of unblocked, uncritical hits.
    static void cleanHits(int hits) {
        // Each hit draws first for a block and then, if unblocked, for a critical hit, and 0 means
        // that it does not happen. Six clean hits thus use twelve draws. A blocked hit spends its
        // second draw on the counter-attack instead, from step three on.
        for (int i = 0; i < hits; ++i) script({0, 0});
    }
    double start = 0;
};

TEST_F(TeamMeleeTest, TheExchangeRecordFollowsLevelsAttackAndCrit) {
    openBattle();
    struct Case {
        float atk, crit;
        int attackerLv, targetLv;
        int gap, hit, crit_, critBound;
    };
    // The gap class grows with the levels the target is ahead: 1 or fewer gives 0, 2 gives 1, 7
    // gives 2 and 10 gives 3. The bound loses 2 per class, so level 1 against 8 gives 10 - 2 * 2 =
    // 6. Damage is a whole number of at least 1: an attack of -5 hits for 1, and 100 with 12.5
    // percent crit gives 112 from 112.5.
    const Case cases[] = {
        {100, 12.5f, 1, 2, 0, 100, 112, 10},
        {100, 12.5f, 1, 3, 1, 100, 112, 8},
        {2, 0, 1, 8, 2, 2, 2, 6},
        {-5, 0, 30, 10, 0, 1, 1, 10},
        {100, 0, 1, 11, 3, 100, 100, 4},
    };
    for (const Case& c : cases) {
        // The record is changed in a local copy, so it takes effect only once setHero puts it
        // back.
        DataHero a = player(0)->getHero();
        a.Atk = c.atk;
        a.Crit = c.crit;
        a.HeroLv = c.attackerLv;
        player(0)->setHero(a);
        DataHero t = enemy(0)->getHero();
        t.HeroLv = c.targetLv;
        enemy(0)->setHero(t);
        const MeleeExchange e = TeamMelee::exchangeOf(player(0), enemy(0));
        EXPECT_EQ(e.gapClass, c.gap) << c.atk;
        EXPECT_EQ(e.hitDamage, c.hit) << c.atk;
        EXPECT_EQ(e.hitDamage / 3, c.hit / 3) << c.atk;
        EXPECT_EQ(e.critDamage, c.crit_) << c.atk;
        EXPECT_EQ(e.critBound, c.critBound) << c.atk;
    }
}

TEST_F(TeamMeleeTest, SixCleanHitsAndTheFinisherThrowTheFrontTarget400Back) {
    openBattle();
    settle();
    const float full = enemy(0)->GetHeroHp();
    const float hit = player(0)->GetHeroPow();
    const eng::Vec2 targetHome = enemy(0)->getPosition();
    cleanHits(6);
    exchange(0);
    // Health is read 0.02 s before and after each step. For k = 3 the step falls at 0.415 + 0.63 =
    // 1.045 s, with looks at 1.025 and 1.065 s, so a hit that is early, late or doubled shows up.
    for (int k = 1; k <= 6; ++k) {
        at(0.415 + 0.315 * (k - 1) - 0.02);
        EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), full - hit * float(k - 1)) << "before hit " << k;
        at(0.415 + 0.315 * (k - 1) + 0.02);
        EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), full - hit * float(k)) << "after hit " << k;
        // The sixth hit goes over into the finisher, so the hurt clip is expected for the first
        // five alone.
        if (k < 6) {
            EXPECT_EQ(clip(enemy(0)), "Hurt");
        }
    }
    EXPECT_EQ(enemy(0)->effects.hitLabel->getString(), std::to_string(int(hit)));
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_NEAR(battle->state.nextStepDelay, 3.0, 0.05);
    at(2.5);
    EXPECT_NEAR(enemy(0)->getPositionX(), targetHome.x + eng::designX(400), 0.01);
    EXPECT_EQ(clip(enemy(0)), "GiveUp_1");
    at(3.7);
    // The hand-over, queued at about 2 s with a delay of 3 s, comes at about 5 s. Both fighters
    // must be back in their places before that, as the next turn starts from there.
    EXPECT_EQ(enemy(0)->getPosition(), targetHome);
    EXPECT_EQ(player(0)->getPosition(), battle->roster.GetRunPointHero(0, false));
    // Six unblocked hits at 6 Ki each.
    EXPECT_FLOAT_EQ(ki(player(0)), 36);
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
}

TEST_F(TeamMeleeTest, TheBackPairsFinisherThrowsOnly130) {
    openBattle();
    settle();
    const eng::Vec2 home = player(2)->getPosition();
    cleanHits(6);
    exchange(2, false);
    at(2.5);
    // The enemy attacks here and the player's side stands on the left, so the throw goes towards
    // smaller x.
    EXPECT_NEAR(player(2)->getPositionX(), home.x - eng::designX(130), 0.01);
}

TEST_F(TeamMeleeTest, AKnockOutInStepOneEndsTheExchangeThere) {
    openBattle();
    settle();
    enemy(0)->SetHeroHp(100);
    const eng::Vec2 home = player(0)->getPosition();
    cleanHits(1);
    exchange(0);
    at(0.42);
    EXPECT_EQ(enemy(0)->GetHeroHp(), 0);
    EXPECT_EQ(enemy(0)->getheroActionState(), StateKnockedOut);
    EXPECT_NEAR(battle->state.nextStepDelay, 2.25, 0.05);
    // A hitInterval of 0 shows that the exchange has stopped, and the attacker is home and fully
    // visible again about half a second after the hit.
    EXPECT_EQ(battle->state.hitInterval, 0);
    at(0.415 + 0.32);
    EXPECT_EQ(player(0)->getPosition(), home);
    at(0.415 + 0.52);
    EXPECT_EQ(player(0)->getOpacity(), 255);
    // Every hit step draws, so an unchanged log proves that steps two to six did not run. The look
    // at 2.2 s is later than step six would be, at 0.415 + 5 * 0.315 = 1.99 s.
    const size_t draws = eng::Random::log().size();
    at(2.2);
    EXPECT_EQ(eng::Random::log().size(), draws);
    EXPECT_FLOAT_EQ(ki(player(0)), 6);
    EXPECT_EQ(clip(enemy(0)), "GiveUp_1");
}

TEST_F(TeamMeleeTest, ACounterAfterABlockInStepThreeStrikesTheAttackerBack) {
    openBattle();
    settle();
    const float hp = player(0)->GetHeroHp();
    // The defence counts three times against a counter-attack, and the result is cut to a whole
    // number.
    const int counter = int(enemy(0)->GetHeroPow() - 3 * player(0)->GetHeroDef());
    cleanHits(2);
    script({1, 1});  // step 3 blocked, countered
    exchange(0);
    // The block falls at 1.045 s, but the counter strikes nearly half a second later. Until then
    // the attacker is unhurt and no hand-over may be pending, or the next turn could begin before
    // the blow.
    at(1.47);
    EXPECT_FLOAT_EQ(player(0)->GetHeroHp(), hp);
    EXPECT_FALSE(battle->state.nextStepPending);
    at(1.515);
    EXPECT_FLOAT_EQ(player(0)->GetHeroHp(), hp - float(counter));
    EXPECT_EQ(enemy(0)->effects.skillTitleLabel->getString(), "Fight Back");
    at(1.815);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_NEAR(battle->state.nextStepDelay, 2.25, 0.05);
    const size_t draws = eng::Random::log().size();
    // Past the time of step six: the counter has cancelled steps four to six, so nothing more is
    // drawn.
    at(2.3);
    EXPECT_EQ(eng::Random::log().size(), draws);
    EXPECT_EQ(clip(player(0)), "GiveUp_1");
}

TEST_F(TeamMeleeTest, ACounterThatEmptiesTheAttackerKnocksItOut) {
    openBattle();
    settle();
    player(0)->SetHeroHp(10);
    cleanHits(2);
    script({1, 1});
    exchange(0);
    at(1.5);
    EXPECT_EQ(player(0)->GetHeroHp(), 0);
    // The knock-out is looked for later than the blow, at the time when a counter that leaves the
    // attacker standing would queue the hand-over.
    at(1.8);
    EXPECT_EQ(player(0)->getheroActionState(), StateKnockedOut);
}

TEST_F(TeamMeleeTest, BlocksInTheFirstTwoStepsNeverCounterAndGiveNoKi) {
    openBattle();
    settle();
    const float full = enemy(0)->GetHeroHp();
    const int third = int(player(0)->GetHeroPow()) / 3;
    // One draw per step here. If step one also rolled for a counter, it would use up the second 1,
    // step two would land in full, and the health check at 0.75 s would fail.
    script({1, 1});  // two blocks, no counter roll
    cleanHits(4);
    exchange(0);
    at(0.75);
    // A blocked hit does a third of the damage in whole numbers, so 215 would give 71 and two
    // blocks 142.
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), full - 2 * float(third));
    EXPECT_EQ(enemy(0)->effects.hitLabel->getString(), std::to_string(third));
    EXPECT_EQ(ki(player(0)), 0);
    at(2.1);
    EXPECT_EQ(eng::Random::scriptedLeft(), 0u);
}

TEST_F(TeamMeleeTest, ABlockedUncounteredSixthHitIdlesTheTargetAndHandsOverLater) {
    openBattle();
    settle();
    cleanHits(5);
    script({1, 0});
    exchange(0);
    // Step six falls at 1.99 s. After a block the hand-over is queued about half a second later,
    // between the two looks, as the time for a counter has to pass first.
    at(2.46);
    EXPECT_FALSE(battle->state.nextStepPending);
    at(2.51);
    EXPECT_TRUE(battle->state.nextStepPending);
    EXPECT_NEAR(battle->state.nextStepDelay, 1.75, 0.05);
    EXPECT_EQ(clip(enemy(0)), "Idle_Stand");
}

TEST_F(TeamMeleeTest, ACriticalHitShowsInTheComboFont) {
    openBattle();
    settle();
    const MeleeExchange e = TeamMelee::exchangeOf(player(0), enemy(0));
    const float full = enemy(0)->GetHeroHp();
    script({0, 1});
    exchange(0);
    // Nothing is scripted after the first hit, so step two at 0.73 s would use seeded draws. The
    // checks must come before it.
    at(0.42);
    EXPECT_EQ(enemy(0)->effects.hitLabel->getString(), std::to_string(e.critDamage));
    EXPECT_EQ(enemy(0)->effects.hitLabel->getBMFontFilePath(), "fonts/UComboFont.fnt");
    EXPECT_FLOAT_EQ(enemy(0)->GetHeroHp(), full - float(e.critDamage));
}

// A knock-out in step 1 gives the only Ki of the exchange.
TEST_F(TeamMeleeTest, KiGainStopsAtAFullBar) {
    // One hit gives 6 Ki and the bar stops at 100: 50 becomes 56, 94 just fills it, and 98 ends at
    // 100 rather than 104.
    const std::pair<float, float> cases[] = {{50, 56}, {94, 100}, {98, 100}, {100, 100}};
    for (const auto& [before, after] : cases) {
        openBattle();
        settle();
        setKi(player(0), before);
        enemy(0)->SetHeroHp(1);
        cleanHits(1);
        exchange(0);
        // The reading comes 1.05 s after the hit, which gives the bar time to finish filling.
        at(0.415 + 1.05);
        EXPECT_FLOAT_EQ(ki(player(0)), after) << before;
    }
}

}  // namespace
}  // namespace team_test
