// The battle's set-up: the lookup rules, the enemies' statistics and AI names, who fights in each
// mode with which records, where every fighter and its HUD nodes stand, and the staged entrance
// on the clock until the fight step runs.
#include <cmath>

#include "tests/game/KieuChoi/BattleFixture.h"

namespace battle_test {
namespace {

// The tests check how a battle is put together, at three depths. The rules for tier, combo,
// statistics and AI are called directly; battles built with buildBattle are examined before their
// entrance has run; and entered battles are advanced on the clock to see where everyone arrives
// and when the controls open. Settings, hero pairs and hero levels have to be written before the
// battle is built, because its records are made from them. Expected places are computed in design
// units and converted as the engine does it.
constexpr float kFrame = 1.0f / 60;

class SetupTest : public BattleTest {
  protected:
    // Writes the level straight into the hero's row, so it counts for battles built afterwards and
    // not for one that already exists.
    void setLevel(const char* hero, int level) {
        sql("UPDATE DataHero SET HeroLv=" + std::to_string(level) + " WHERE HeroName='" + hero +
            "'");
    }
    // A battle built but not yet entered, so nothing of its entrance has run.
    KieuChoi* buildBattle(int mode) {
        // The mode is read while the scene is created, so it has to be stored first. The scene is
        // kept in a member because nothing else holds it until it is entered, and building another
        // one replaces it.
        settings().set(kUserModeGame, mode);
        built = KieuChoi::createScene();
        return battleOf(built.get());
    }
    void TearDown() override {
        // The scene is released before the base fixture is taken down, so it does not outlive what
        // that fixture provides.
        built.reset();
        BattleTest::TearDown();
    }
    // Allows a hundredth of a unit for rounding in the conversions. The node's name in the message
    // tells which of many nodes stands wrong.
    static void expectAt(const eng::Node* node, eng::Vec2 at) {
        EXPECT_NEAR(node->getPositionX(), at.x, 0.01f) << node->getName();
        EXPECT_NEAR(node->getPositionY(), at.y, 0.01f) << node->getName();
    }
    // The factors are given as in the design and converted for the current screen. A negative x
    // factor stands for a mirrored node.
    static void expectScale(const eng::Node* node, float kx, float ky) {
        const eng::Vec2 k = eng::designScale(kx, ky);
        EXPECT_NEAR(node->getScaleX(), k.x, 1e-4f) << node->getName();
        EXPECT_NEAR(node->getScaleY(), k.y, 1e-4f) << node->getName();
    }
    // Converts vertical design lengths, as u does for horizontal ones; the two scales need not be
    // the same.
    static float v(float designUnits) { return eng::designY(designUnits); }

    eng::Ref<eng::Scene> built;
};

// The statistics formula of a tier at a level, as the design lists them.
struct StatCase {
    int level, tier;
    float hp, atk, def, ki, crit;
};

TEST_F(SetupTest, TheLookupRulesGiveTierComboAndDefenceRate) {
    // The pairs stand on both sides of each change of tier: 14 and 15, 45 and 46, 76 and 77, 154
    // and 155.
    const std::pair<int, int> tiers[] = {{1, 1},  {14, 1}, {15, 2},  {45, 2},  {46, 3},
                                         {76, 3}, {77, 4}, {154, 4}, {155, 5}, {400, 5}};
    for (auto [level, tier] : tiers) EXPECT_EQ(BattleRoster::SetEnemyStar(level), tier) << level;
    const std::pair<int, int> combos[] = {{1, 4}, {15, 4}, {16, 5}, {25, 5}, {26, 6}, {250, 6}};
    for (auto [level, combo] : combos)
        EXPECT_EQ(BattleRoster::SetMaxComboByLv(level), combo) << level;
    // The rate grows as the AI gets weaker, from 2 for Boss to 5 for VeryEasy, and the plain value
    // 7 gives 9.
    const std::pair<int, int> rates[] = {
        {AIModeBoss, 2}, {AIModeExtreme, 2},  {AIModeHard, 3}, {AIModeNormal, 3},
        {AIModeEasy, 4}, {AIModeVeryEasy, 5}, {7, 9}};
    for (auto [mode, rate] : rates) EXPECT_EQ(BattleRoster::SetDefRate(mode), rate) << mode;
}

TEST_F(SetupTest, EnemyStatisticsFollowTheTierFormulaAndCapTheCritical) {
    // The level sets the size of the numbers within a tier's own formula: level 10 has 7300 HP at
    // tier 1 but 24500 when the unknown tier 9 is treated as 5.
    const StatCase cases[] = {
        {10, 1, 7300, 530, 85, 870, 4.7f},         {20, 2, 15600, 1150, 175, 2040, 9.35f},
        {50, 3, 47000, 3860, 550, 6330, 31.6f},    {100, 4, 137000, 9300, 1570, 15700, 76.8f},
        {120, 5, 200500, 15020, 2485, 25000, 100},  // 0.95 × 120 + 2 = 116, held at 100
        {10, 9, 24500, 1820, 285, 3000, 11.5f},     // an unknown tier counts as 5
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.level);
        DataHero record;
        record.HeroLv = c.level;
        record.HeroName = "Kami";
        // The record arrives with its own star count, which differs from the tier in nearly all
        // cases. The result must still say 3, so the tier passed in shapes the statistics without
        // being stored.
        record.HeroStar = 3;
        const DataHero out = BattleRoster::CreateEnemyData(record, c.tier);
        // HP, attack, defence and Ki are compared exactly; the critical has decimals and gets a
        // small tolerance.
        EXPECT_EQ(out.Hp, c.hp);
        EXPECT_EQ(out.Atk, c.atk);
        EXPECT_EQ(out.Def, c.def);
        EXPECT_EQ(out.Ki, c.ki);
        EXPECT_NEAR(out.Crit, c.crit, 1e-4f);
        EXPECT_EQ(out.HeroStar, 3);  // the tier is the caller's to store
        EXPECT_EQ(out.HeroName, "Kami");
        EXPECT_EQ(out.AtkGrow, 10);
    }
}

struct AiCase {
    int mode, level, top, slot, round, star;
    const char* name;
};

// The gap is the enemy's level minus the highest hero level. In mode 5 a gap of -2 gives VeryEasy,
// 0 Easy, 1 Normal, 4 Hard, 7 Extreme and 8 Boss. In mode 1 the same gap of 2 gives Easy for a
// waiting enemy of tier 1, Normal for the first slot in round 3, and Hard for a waiting enemy of
// tier 5.
TEST_F(SetupTest, EnemyAiNamesFollowTheLevelGapTheTierAndTheFinalRoundLead) {
    const AiCase cases[] = {
        {5, 11, 10, AttackSlotFirst, 3, 1, "Normal"},
        {5, 14, 10, AttackSlotFirst, 3, 1, "Hard"},
        {5, 18, 10, AttackSlotFirst, 3, 1, "Boss"},
        {5, 8, 10, AttackSlotFirst, 3, 1, "VeryEasy"},
        {5, 10, 10, AttackSlotFirst, 3, 1, "Easy"},
        {5, 17, 10, AttackSlotFirst, 3, 1, "Extreme"},
        {1, 12, 10, AttackSlotWaiting, 1, 5, "Hard"},
        {1, 12, 10, AttackSlotWaiting, 1, 1, "Easy"},
        {1, 12, 10, AttackSlotFirst, 3, 1, "Normal"},
        {1, 10, 10, AttackSlotWaiting, 2, 1, "VeryEasy"},
        {1, 10, 10, AttackSlotFirst, 3, 4, "Normal"},
        {1, 15, 10, AttackSlotFirst, 3, 4, "Hard"},
        {1, 16, 10, AttackSlotWaiting, 1, 5, "Extreme"},
        {6, 18, 10, AttackSlotWaiting, 1, 1, "Boss"},
        {7, 8, 10, AttackSlotFirst, 3, 5, "VeryEasy"},
    };
    // One battle serves all the cases, because the rule reads mode, highest level and round from
    // it at each call.
    KieuChoi* b = openBattle(5);
    for (const AiCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.level) + " " + c.name);
        b->state.modeGame = c.mode;
        b->roster.topHeroLevel = c.top;
        b->state.roundNumber = c.round;
        EXPECT_EQ(b->roster.SetAIEnemy(c.level, c.slot, false, c.star), c.name);
    }
    // With the third argument true the rule is the heroes' own and goes by level: 1 gives Hard, 2
    // and 3 give Extreme, and both 4 and 0 give Boss.
    const std::pair<int, const char*> heroRule[] = {
        {1, "Hard"}, {2, "Extreme"}, {3, "Extreme"}, {4, "Boss"}, {0, "Boss"}};
    for (auto [level, name] : heroRule) EXPECT_EQ(b->roster.SetAIEnemy(level, 0, true, 1), name);
}

TEST_F(SetupTest, StoryRoundsFightTheRosterAtTheirFactorsWithBarsOverTheirHeads) {
    settings().set(kUserLastStoryMap, 1);
    // Built without being entered, since the places checked below are those before anyone runs in.
    KieuChoi* b = buildBattle(1);
    ASSERT_EQ(b->state.heroes.size(), 1u);
    EXPECT_EQ(b->state.heroes[0]->GetHeroName(), "Zivir");
    EXPECT_EQ(b->roster.topHeroLevel, 1);
    ASSERT_EQ(b->state.enemies.size(), 5u);

    const int mapLv = b->roster.mapRecords[0].MapLv;
    // The full statistics of an enemy at the map's level and tier. The fighters of the round carry
    // fixed shares of them.
    const DataHero base = [&] {
        DataHero r;
        r.HeroLv = mapLv;
        return BattleRoster::CreateEnemyData(r, BattleRoster::SetEnemyStar(mapLv));
    }();
    // Name and share of the HP for each place. The leader in place 4 has the largest share, 0.4,
    // and also 0.85 of the attack where the others have 0.8.
    const std::pair<const char*, float> round1[] = {
        {"GuuB", 0.31f}, {"GuuB", 0.31f}, {"GuuB", 0.35f}, {"GuuB", 0.35f}, {"Yamka", 0.4f}};
    const float columns[] = {280, 320, -320, -280, 400};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        NhanVat* e = b->state.enemies[k];
        const DataHero r = e->getHero();
        EXPECT_EQ(r.ID, k);
        EXPECT_EQ(r.HeroName, round1[k].first);
        EXPECT_EQ(r.HeroLv, mapLv);
        EXPECT_EQ(r.HeroStar, BattleRoster::SetEnemyStar(mapLv));
        EXPECT_FLOAT_EQ(r.Hp, base.Hp * round1[k].second);
        EXPECT_FLOAT_EQ(r.Atk, base.Atk * (k == 4 ? 0.85f : 0.8f));
        EXPECT_EQ(e->getheroActionState(), StateStunned);
        EXPECT_EQ(e->getIndexAttack(), AttackSlotWaiting);
        EXPECT_TRUE(e->getIsMoveBar());
        EXPECT_EQ(e->getDefRate(), BattleRoster::SetDefRate(e->getAIMode()));
        EXPECT_EQ(e->getMaxCombo(), 4);
        // Off screen on its own side, facing in; the floating HP transparent over its head.
        const int f = columns[k] < 0 ? FaceRight : FaceLeft;
        EXPECT_EQ(e->getHuongHero(), f);
        EXPECT_NEAR(e->getPositionX(), eng::designPoint(columns[k], 0).x - u(1000) * f, 0.01f);
        // The floating HP bar hangs on the world layer like its fighter, while the fixed panel
        // hangs on the battle itself and stays hidden for these enemies.
        EXPECT_EQ(e->getParent(), b->worldLayer);
        EXPECT_EQ(e->hud.hpBar->getParent(), b->worldLayer);
        EXPECT_EQ(e->hud.hpBar->getOpacity(), 0);
        EXPECT_EQ(e->hud.barPanelSprite->getParent(), b);
        EXPECT_FALSE(e->hud.barPanelSprite->isVisible());
        EXPECT_FALSE(e->hud.kiBar->isVisible());
        // The track stands 10 units towards the facing and 115 above the fighter, the shadow 30
        // below it.
        expectAt(e->hud.hpTrackSprite, {e->getPositionX() + u(10) * f, e->getPositionY() + v(115)});
        expectAt(e->effects.shadowSprite, {e->getPositionX(), e->getPositionY() - v(30)});
    }

    // The final round's leader is the map's own enemy one level up, at the map level's tier.
    b->state.roundNumber = 3;
    // Emptied first, so that the five records counted below are those of round 3.
    b->roster.enemyRecords.clear();
    b->roster.GetDataEnemy();
    ASSERT_EQ(b->roster.enemyRecords.size(), 5u);
    EXPECT_EQ(b->roster.enemyRecords[4].HeroName, b->roster.enemyNames[4]);
    // Level and tier part ways here: the level goes up by one, but the tier is still taken from
    // the map's own level, even where the higher level would reach the next tier.
    EXPECT_EQ(b->roster.enemyRecords[4].HeroLv, mapLv + 1);
    EXPECT_EQ(b->roster.enemyRecords[4].HeroStar, BattleRoster::SetEnemyStar(mapLv));
    DataHero leader;
    leader.HeroLv = mapLv + 1;
    // The leader's HP is half of what the raised level gives at that tier.
    EXPECT_FLOAT_EQ(
        b->roster.enemyRecords[4].Hp,
        BattleRoster::CreateEnemyData(leader, BattleRoster::SetEnemyStar(mapLv)).Hp * 0.5f);
    // A later round's group waits hidden until the round change sends it in.
    b->InitEnemy(4);
    EXPECT_FALSE(b->state.enemies.back()->isVisible());
}

TEST_F(SetupTest, AMissingRosterOrPairGivesNoFighterInsteadOfFailing) {
    settings().set(kUserLastStoryMap, 2);  // an odd early row: building names no roster
    KieuChoi* b = openBattle(1);
    EXPECT_TRUE(b->roster.enemyNames.empty());
    EXPECT_TRUE(b->roster.enemyRecords.empty());
    EXPECT_TRUE(b->state.enemies.empty());
    EXPECT_EQ(b->state.heroes.size(), 1u);

    setPair("Zivir", "Nobody");  // a name no hero row carries contributes no hero
    b = openBattle(9);
    ASSERT_EQ(b->state.heroes.size(), 1u);
    EXPECT_EQ(b->state.heroes[0]->GetHeroName(), "Zivir");
    // Longer than the entrance takes. With one hero missing the controls must still open.
    director()->advanceSeconds(3);
    EXPECT_FALSE(b->state.sceneLocked);
}

TEST_F(SetupTest, TheFinalLeaderOfEveryFifteenthMapUpTo120FightsAtTheBossLevel) {
    // The -1 marks a map without a forced level, where the leader gets what the usual rule names.
    const std::pair<int, int> maps[] = {{15, AIModeBoss}, {120, AIModeBoss}, {135, -1}};
    for (auto [map, mode] : maps) {
        SCOPED_TRACE(map);
        settings().set(kUserLastStoryMap, map);
        KieuChoi* b = openBattle(1);
        ASSERT_EQ(b->roster.enemyNames.size(), 5u);
        b->state.roundNumber = 3;
        // The records made for round 1 are dropped, so index 4 below is the leader of round 3.
        b->roster.enemyRecords.clear();
        b->roster.GetDataEnemy();
        b->InitEnemy(4);
        NhanVat* leader = b->state.enemies.back();
        const std::string name = b->roster.SetAIEnemy(leader->GetHeroLv(), AttackSlotWaiting, false,
                                                      leader->GetHeroStar());
        // The rule gives a name while the fighter holds a mode. A fighter made just for this
        // purpose turns one into the other through SetAI, so the test needs no table of its own.
        NhanVat* probe = NhanVat::createNhanVat(DataHero{}, {}, true);
        probe->SetAI(name);
        EXPECT_EQ(leader->getAIMode(), mode >= 0 ? mode : probe->getAIMode());
    }
}

TEST_F(SetupTest, FreeBattleEnemyFightsAtSeventyPercentWhileTheTutorialRuns) {
    settings().set(kUserLastFreeMap, 2);
    settings().set(kUserTutorial, 0);
    // Copied by value, because the second openBattle replaces the battle this record belongs to.
    const DataHero full = openBattle(5)->roster.enemyRecords.at(0);
    settings().set(kUserTutorial, 1);
    KieuChoi* b = openBattle(5);
    ASSERT_EQ(b->roster.enemyRecords.size(), 1u);
    const DataHero& cut = b->roster.enemyRecords[0];
    EXPECT_EQ(cut.HeroName, full.HeroName);
    // The same 0.7 applies to the five statistics, the critical included; the name stays as it
    // was.
    for (auto [a, c] : {std::pair{full.Hp, cut.Hp},
                        {full.Atk, cut.Atk},
                        {full.Def, cut.Def},
                        {full.Ki, cut.Ki},
                        {full.Crit, cut.Crit}})
        EXPECT_FLOAT_EQ(c, a * 0.7f);
    EXPECT_TRUE(b->state.tutorialOn);
    // The tutorial, not the entrance, opens the controls.
    director()->advanceSeconds(3);
    EXPECT_TRUE(b->state.sceneLocked);
    EXPECT_FALSE(b->hud.pauseButton->isVisible());
}

TEST_F(SetupTest, SurvivalDrawsEveryOtherRowWeakestFirst) {
    KieuChoi* b = openBattle(6);
    ASSERT_EQ(b->roster.enemyRecords.size(), 8u);
    // Added to the level of the row each enemy is drawn from. Enemy k uses row 2k, so enemy 7
    // takes row 14 and stands two levels above it.
    const int offsets[] = {-2, -2, -1, -1, 0, 0, 1, 2};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const DataMap& row = b->roster.mapRecords[2 * k];
        const DataHero& r = b->roster.enemyRecords[k];
        EXPECT_EQ(r.ID, k);
        EXPECT_EQ(r.HeroName, row.MapName);
        EXPECT_EQ(r.HeroLv, row.MapLv + offsets[k]);
        // The tier comes from the row's level before the offset is added.
        EXPECT_EQ(r.HeroStar, BattleRoster::SetEnemyStar(row.MapLv));
        // Works the statistics out again from the record's own level and tier. Equal HP shows that
        // survival enemies fight at full strength, without a share as in the story.
        DataHero expected = r;
        EXPECT_EQ(r.Hp, BattleRoster::CreateEnemyData(expected, r.HeroStar).Hp);
    }
    EXPECT_EQ(b->state.enemies.size(), 8u);
}

TEST_F(SetupTest, ArenaNamesFollowTheDrawnOrderEachWithAFormByTheStars) {
    settings().set(kUserLastArenaMap, 1);
    KieuChoi* b = openBattle(7);
    // Each entry gives a number of stars and the lowest and highest form drawn for it: up to 2
    // stars forms 1 to 2, with 3 or 4 stars 1 to 3, with 5 stars 2 to 3.
    const std::pair<int, std::pair<int, int>> starForms[] = {
        {0, {1, 2}}, {2, {1, 2}}, {3, {1, 3}}, {4, {1, 3}}, {5, {2, 3}}};
    for (auto [stars, forms] : starForms) {
        SCOPED_TRACE(stars);
        b->roster.enemyNames.clear();
        b->roster.arenaRecord.MapsStar = stars;
        // Clears the draws made while the battle was opened, so that the log below holds those of
        // NameArena alone.
        eng::Random::clearLog();
        const double lo = forms.first, hi = forms.second;
        // The first number picks the order of the names, the other eight one form each. With 3
        // stars the lowest and highest forms alternate, so the list begins Cepla_H_S1, Boku_H_S3.
        eng::Random::script({3, lo, hi, lo, hi, lo, hi, lo, hi});
        b->roster.NameArena(5);
        const auto named = [](const char* n, double form) {
            return std::string(n) + "_H_S" + std::to_string(int(form));
        };
        const std::vector<std::string> expected{
            named("Cepla", lo),   named("Boku", hi),   named("Brulo", lo),  named("Goevil", hi),
            named("Vegevil", lo), named("ZamiFu", hi), named("Vizeto", lo), named("Zojeta", hi)};
        EXPECT_EQ(b->roster.enemyNames, expected);
        const auto& log = eng::Random::log();
        // One draw for the order and eight for the forms. The ranges are checked as well, since
        // scripted numbers alone would not show what was asked for.
        ASSERT_EQ(log.size(), 9u);
        EXPECT_EQ(log[0].a, 0);
        EXPECT_EQ(log[0].b, 4);
        EXPECT_EQ(log[1].a, forms.first);
        EXPECT_EQ(log[1].b, forms.second);
    }
    b->roster.enemyNames.clear();
    // Another argument and another first draw lead to a different order, which begins with Vegevil
    // and ends with Gozeto.
    eng::Random::script({0, 1, 1, 1, 1, 1, 1, 1, 1});
    b->roster.arenaRecord.MapsStar = 0;
    b->roster.NameArena(8);
    EXPECT_EQ(b->roster.enemyNames.front(), "Vegevil_H_S1");
    EXPECT_EQ(b->roster.enemyNames.back(), "Gozeto_H_S1");
}

struct ArenaCase {
    const char* difficulty;
    int stars, opponent, tier, level;
};

TEST_F(SetupTest, ArenaOpponentsAreFittedToTheHeroLevelAndTheStars) {
    // Stored before the battle is opened; the 40 in the expected levels below is this level.
    setLevel("Zivir", 40);
    settings().set(kUserLastArenaMap, 1);
    KieuChoi* b = openBattle(7);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    // The level is the opponent's number plus the hero's level plus a factor times the sum of tier
    // and stars. The factor is 2 for Normal, 7 for Extreme and 12 for Hard and Legend. Opponent 5
    // on Extreme with 3 stars and tier 4 gets 5 + 40 + 7 x 7, which is 94.
    const ArenaCase cases[] = {
        {"Extreme", 3, 5, 4, 5 + 40 + 7 * 7}, {"Extreme", 0, 1, 2, 1 + 40 + 7 * 2},
        {"Extreme", 0, 7, 5, 7 + 40 + 7 * 5}, {"Normal", 0, 0, 1, 0 + 40 + 2 * 1},
        {"Normal", 2, 6, 3, 6 + 40 + 2 * 5},  {"Legend", 5, 3, 4, 3 + 40 + 12 * 9},
        {"Hard", 1, 6, 5, 6 + 40 + 12 * 6},
    };
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.opponent));
        b->roster.arenaRecord.MapLv = c.difficulty;
        b->roster.arenaRecord.MapsStar = c.stars;
        // The number of wins so far is also the number of the next opponent.
        b->state.defeatCount = c.opponent;
        b->roster.GetDataArenas();
        // The records are not emptied between the cases, so a size of 1 shows that GetDataArenas
        // replaces the old one.
        ASSERT_EQ(b->roster.enemyRecords.size(), 1u);
        const DataHero& r = b->roster.enemyRecords[0];
        EXPECT_EQ(r.ID, c.opponent);
        EXPECT_EQ(r.HeroName, b->roster.enemyNames[c.opponent]);
        EXPECT_EQ(r.HeroStar, c.tier);
        EXPECT_EQ(r.HeroLv, c.level);
    }

    // A later opponent stands 1000 units in front of the hero, facing it.
    NhanVat* hero = b->state.heroes[0];
    // Moved away from its starting place, so the check shows that the opponent is placed from
    // where the hero now stands, at the same height.
    hero->setPosition(eng::designPoint(-100, -230));
    b->InitEnemy(0);
    NhanVat* next = b->state.enemies.back();
    EXPECT_EQ(next->getHuongHero(), FaceLeft);
    expectAt(next, {hero->getPositionX() + u(1000), hero->getPositionY()});
}

TEST_F(SetupTest, BossFightKeepsTheSecondHeroHiddenBelowAndRunsInOnlyTheFirst) {
    setPair("Zivir", "Kunks");
    KieuChoi* b = buildBattle(9);
    ASSERT_EQ(b->state.heroes.size(), 2u);
    NhanVat* second = b->state.heroes[1];
    // The partner is present from the start but out of sight, a thousand units down. The entrance
    // leaves it there, as the later check of its height confirms.
    EXPECT_FALSE(second->isVisible());
    EXPECT_NEAR(second->getPositionY(), v(-1000), 0.01f);
    EXPECT_EQ(b->state.heroes[0]->getLocalZOrder(), 101);
    EXPECT_EQ(second->getLocalZOrder(), 302);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    NhanVat* boss = b->state.enemies[0];
    const DataHero r = boss->getHero();
    EXPECT_EQ(r.ID, 1);
    EXPECT_EQ(r.HeroName, "PizeaF1");
    EXPECT_EQ(r.HeroLv, 80);
    // The tier is set for the boss itself: by the lookup rule, level 80 would give 4.
    EXPECT_EQ(r.HeroStar, 5);
    EXPECT_EQ(boss->getAIMode(), AIModeBoss);
    EXPECT_EQ(boss->getDefRate(), 2);
    EXPECT_EQ(boss->getMaxCombo(), 6);
    EXPECT_EQ(boss->getIndexAttack(), AttackSlotFirst);
    // The boss starts with the first hero as its target, in the first attack slot and not a
    // waiting one.
    EXPECT_EQ(boss->getIdEnemy(), b->state.heroes[0]->GetHeroId());
    EXPECT_EQ(boss->getHuongHero(), FaceLeft);
    expectAt(boss, eng::designPoint(1030, -220));
    EXPECT_FALSE(boss->getIsMoveBar());
    // The boss's HUD is fixed on the layer, mirrored, off screen until the entrance.
    EXPECT_EQ(boss->hud.barPanelSprite->getParent(), b);
    expectAt(boss->hud.barPanelSprite, b->hud.GetLocalBar(0, true));
    expectScale(boss->hud.barPanelSprite, -0.97f, 1);
    expectScale(boss->hud.kiBar, -1, 1);

    // Entering the scene is what starts the entrance; until here nothing has moved.
    director()->replaceScene(built.get());
    director()->advanceSeconds(2.2);
    // Paused at 2.2 seconds, just before the controls open at 2.3. The 0.3 seconds that follow
    // pass that moment without the boss leaving its place.
    b->state.battlePaused = true;  // the places the entrance left, before the boss's first order
    director()->advanceSeconds(0.3);
    expectAt(b->state.heroes[0], b->hud.GetRunPointHero(0, false));
    EXPECT_NEAR(second->getPositionY(), v(-1000), 0.01f);
    expectAt(boss, b->hud.GetRunPointHero(0, true));
    expectAt(boss->hud.barPanelSprite, b->hud.GetLocalBarMove(0, true));
    EXPECT_TRUE(b->switching.changeButton->isVisible());
    expectAt(b->switching.changeButton, eng::designPoint(-610, 170));
}

TEST_F(SetupTest, DuoHeroesTakeTheirSlotsScalesOrdersAndPartnerAi) {
    // The partner's AI follows its own level by the heroes' rule, so the three levels reach three
    // different modes.
    const std::pair<int, int> levels[] = {{1, AIModeHard}, {3, AIModeExtreme}, {16, AIModeBoss}};
    for (auto [level, aiMode] : levels) {
        SCOPED_TRACE(level);
        setPair("Kunks", "Zivir");
        setLevel("Zivir", level);
        settings().set(kUserLastStoryMap, 1);
        KieuChoi* b = buildBattle(2);
        ASSERT_EQ(b->state.heroes.size(), 2u);
        EXPECT_EQ(b->state.heroes[0]->GetHeroName(), "Kunks");
        NhanVat* partner = b->state.heroes[1];
        EXPECT_EQ(partner->GetHeroName(), "Zivir");
        // The highest level counts both heroes, and the leading one brings at least level 1.
        EXPECT_EQ(b->roster.topHeroLevel, std::max(1, level));
        EXPECT_EQ(partner->getAIMode(), aiMode);
        EXPECT_EQ(partner->getMaxCombo(), level >= 16 ? 5 : 4);
        // Unlike an enemy's, the partner's defence rate is not looked up from its AI mode: it is 4
        // in each of the three cases.
        EXPECT_EQ(partner->getDefRate(), 4);
        EXPECT_EQ(partner->getIndexAttack(), AttackSlotFirst);
        EXPECT_FALSE(partner->getIsMoveBar());
        expectAt(partner, eng::designPoint(-1030, -200));
        expectAt(b->state.heroes[0], eng::designPoint(-1030, -100));
        // The entrance orders both by the height of their run points.
        const float h = director()->visibleSize().height;
        for (NhanVat* hero : b->state.heroes) {
            // The partner is hero 1 and the other hero 0, each with its own run point.
            const float runY = b->hud.GetRunPointHero(hero == partner ? 1 : 0, false).y;
            // The lower a fighter runs on the screen, the higher its order, so it is drawn in
            // front. The height is cut to a whole number before it is multiplied: with a visible
            // height of 768 and a run point at 200, 368 - 200 + 7 gives 175 and the order 1751.
            EXPECT_EQ(hero->getLocalZOrder(),
                      10 * static_cast<int>(std::trunc(h * 368 / 768 - runY + 7)) + 1);
        }
        expectScale(b->state.heroes[0]->hud.barPanelSprite, 0.97f, 1);
        // The partner's panel is smaller than the leading hero's, and its HP bar is mirrored by
        // the negative factor.
        expectScale(partner->hud.barPanelSprite, 0.72f, 0.75f);
        expectScale(partner->hud.hpBar, -0.8f, 0.77f);
        expectAt(partner->hud.barPanelSprite, b->hud.GetLocalBar(1, false));
        EXPECT_EQ(partner->hud.barPanelSprite->getParent(), b);
        EXPECT_EQ(partner->hud.kiWarnSprite->getOpacity(), 0);
        expectScale(partner->effects.defEffectSprite, 1.1f, 1.1f);
    }
}

TEST_F(SetupTest, TheEntranceRunsEveryoneInAndOpensTheControlsAtTwoPointThreeSeconds) {
    settings().set(kUserLastFreeMap, 2);
    settings().set(kUserTutorial, 0);
    KieuChoi* b = buildBattle(5);
    ASSERT_EQ(b->state.heroes.size(), 1u);
    ASSERT_EQ(b->state.enemies.size(), 1u);
    NhanVat* hero = b->state.heroes[0];
    NhanVat* enemy = b->state.enemies[0];
    EXPECT_EQ(hero->getheroActionState(), StateStunned);
    EXPECT_EQ(enemy->getheroActionState(), StateStunned);
    expectAt(hero->hud.barPanelSprite, b->hud.GetLocalBar(0, false));
    expectAt(hero, eng::designPoint(-1030, -220));

    director()->replaceScene(built.get());
    const eng::Micros opened = director()->now();
    // Holds a value that is no expected state, so a loop that never ran would fail the check
    // below.
    int stateBeforeUnlock = -1;
    // Steps frame by frame to catch the very frame that opens the controls. The limit of five
    // seconds ends the loop if that never happens.
    while (b->state.sceneLocked && director()->now() - opened < eng::toMicros(5)) {
        // Read before each step, so after the loop it holds the hero's state from the frame before
        // the controls opened.
        stateBeforeUnlock = hero->getheroActionState();
        director()->stepFrame();
    }
    const double unlockedAt = double(director()->now() - opened) / 1e6;
    // One frame early to two frames late is accepted, from about 2.283 to 2.333 seconds, since the
    // clock moves in whole frames.
    EXPECT_GE(unlockedAt, 2.3 - kFrame);
    EXPECT_LE(unlockedAt, 2.3 + 2 * kFrame);
    // Arrived at 1.2 s and back to reset, but the frozen step never stepped it.
    EXPECT_EQ(stateBeforeUnlock, StateReset);
    // Everyone has arrived and the HUD slid on before the controls open.
    expectAt(hero, b->hud.GetRunPointHero(0, false));
    expectAt(enemy, b->hud.GetRunPointHero(0, true));
    expectAt(hero->hud.barPanelSprite, b->hud.GetLocalBarMove(0, false));
    expectAt(hero->hud.comboBar, b->hud.GetLocalComboProgMove(0, false));
    expectAt(enemy->hud.iconSprite, b->hud.GetLocalIconMove(0, true));
    // The fight step runs from the frame that opens the controls: the fighters step on their own
    // and the enemy takes its first order.
    EXPECT_EQ(hero->getheroActionState(), StateIdle);
    EXPECT_NE(enemy->getheroActionState(), StateReset);
    EXPECT_NE(enemy->getheroActionState(), StateStunned);
    EXPECT_TRUE(b->hud.pauseButton->isVisible());
    EXPECT_TRUE(b->hud.pauseButton->isEnabled());
    EXPECT_TRUE(b->controls.powerSprite->isVisible());
    EXPECT_TRUE(b->controls.defendSprite->isVisible());
    // With a single hero there is nobody to switch to, and the button is not even created.
    EXPECT_EQ(b->switching.changeButton, nullptr);

    // The controls become visible before they have their final size. A quarter of a second later
    // they have grown to it.
    director()->advanceSeconds(0.25);
    expectScale(b->controls.padBase, 0.7f, 0.7f);
    expectScale(b->controls.padKnob, 1, 1);
    expectScale(b->controls.attackButton, 1, 1);
    expectScale(b->controls.powerSprite, 1, 1);
}

TEST_F(SetupTest, StoryEnemiesRunInOnTheirOwnSideWithTheirBarsAndTheDuoMarkerShows) {
    setPair("Zivir", "Kunks");
    settings().set(kUserLastStoryMap, 1);
    // Mode 2 brings both heroes, so this entrance has a partner to place and a marker to show.
    KieuChoi* b = openBattle(2);
    ASSERT_EQ(b->state.enemies.size(), 5u);
    // Hold the fight as it opens, so that the places checked are those the entrance left.
    director()->advanceSeconds(2.2);
    b->state.battlePaused = true;
    director()->advanceSeconds(0.3);
    const float cx = eng::designPoint(0, 0).x;
    for (NhanVat* e : b->state.enemies) {
        const int f = e->getHuongHero();
        // An enemy on the right faces left, so multiplying by the opposite of its facing makes the
        // distance positive on either side. Between 300 and 600 units are accepted, with one unit
        // to spare.
        const float offset = (e->getPositionX() - cx) * -f;  // how far out on its own side
        EXPECT_GE(offset, u(300) - 1);
        EXPECT_LE(offset, u(600) + 1);
        expectAt(e->hud.hpBar, {cx + u(10) * f, e->getPositionY() + v(130)});
    }
    // In the duo the second hero runs in as well, unlike in the boss fight, where it stays hidden.
    expectAt(b->state.heroes[1], b->hud.GetRunPointHero(1, false));
    EXPECT_FALSE(b->state.sceneLocked);
    EXPECT_TRUE(b->switching.changeButton->isVisible());
    EXPECT_TRUE(b->switching.playerOneLabel->isVisible());
}

}  // namespace
}  // namespace battle_test
