// Building the team battle: the enemy team of the team map with its statistics, the player's
// team from DataTeam, the fighters with their nodes, the places of every slot, the run-in and
// the way damaged input is met.
#include <filesystem>
#include <fstream>

#include "TeamBattleTest.h"

namespace team_test {
namespace {

using TeamSetup = TeamBattleTest;

// Keeps the order of the records, so comparing two lists also checks who stands in which slot.
std::vector<std::string> names(const std::vector<DataHero>& records) {
    std::vector<std::string> out;
    for (const DataHero& r : records) out.push_back(r.HeroName);
    return out;
}

TEST_F(TeamSetup, EnemyTeamTakesEarlierMapsLeadersAsCompanions) {
    // Leaders of the seeded maps 1 to 5.
    const std::string m1 = "Kirin", m2 = "Toshin", m3 = "Kaika", m4 = "Pico", m5 = "Giny";
    // The map's own leader comes first, followed by the leaders of the maps before it, the nearest
    // first. Where there are too few earlier maps, the last slots keep their default companions:
    // map 2 has one earlier leader, so Yamka and Kami stay in slots 2 and 3.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {m1, "GuuB", "Yamka", "Kami"}},
        {2, {m2, m1, "Yamka", "Kami"}},
        {3, {m3, m2, m1, "Kami"}},
        {5, {m5, m4, m3, m2}},
        {500, {m1, "GuuB", "Yamka", "Kami"}},  // no row carries it: row 0
    };
    for (const auto& [map, expected] : cases) {
        // The map is read while the battle is built, so it has to be set before openBattle.
        settings().set(kUserLastTeamMap, map);
        DauDoi* b = openBattle();
        EXPECT_EQ(names(b->state.enemyTeamData), expected) << "map " << map;
        // The IDs follow the slot and not the record a leader was taken from.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(b->state.enemyTeamData[i].ID, int(i));
    }
}

TEST_F(TeamSetup, EnemyStatisticsFollowTheStarOfTheMapLevel) {
    struct Case {
        int level, star;
        float atk, def, hp, ki, crit;
    };
    // Within a star the rows fit a fixed gain per level, and a higher star gains more. Attack
    // rises by 35 a level at star 1, so level 10 has 215 + 9 * 35 = 530. At star 2 it rises by 44,
    // so level 30 has 704 + 19 * 44 = 1540.
    const Case cases[] = {
        {1, 1, 215, 31, 2980, 330, 1.55f},         {10, 1, 530, 85, 7300, 870, 4.7f},
        {11, 2, 704, 110, 9380, 1280, 5.75f},      {30, 2, 1540, 243, 20400, 2800, 13.35f},
        {31, 3, 2304, 355, 30240, 3960, 20.2f},    {81, 5, 9642, 1453, 130720, 15480, 78.95f},
        {104, 5, 12218, 1844, 165680, 19620, 100},
    };
    for (const Case& c : cases) {
        // Only the level is filled in, so the expected values come from the level and the star and
        // from nothing else in the record.
        DataHero record;
        record.HeroLv = c.level;
        const DataHero enemy =
            TeamRoster::CreateEnemyData(record, TeamRoster::SetEnemyStar(c.level));
        EXPECT_EQ(enemy.HeroStar, c.star) << c.level;
        EXPECT_FLOAT_EQ(enemy.Atk, c.atk) << c.level;
        EXPECT_FLOAT_EQ(enemy.Def, c.def) << c.level;
        EXPECT_FLOAT_EQ(enemy.Hp, c.hp) << c.level;
        EXPECT_FLOAT_EQ(enemy.Ki, c.ki) << c.level;
        EXPECT_FLOAT_EQ(enemy.Crit, c.crit) << c.level;
    }
    // These close the gaps the table leaves: star 3 covers levels 31 to 50 and star 4 levels 51 to
    // 80. The table itself shows the steps at 10/11, 30/31 and the start of star 5 at 81.
    EXPECT_EQ(TeamRoster::SetEnemyStar(50), 3);
    EXPECT_EQ(TeamRoster::SetEnemyStar(51), 4);
    EXPECT_EQ(TeamRoster::SetEnemyStar(80), 4);
}

TEST_F(TeamSetup, EnemyWaveTierAndArenaByTeamMap) {
    // The tier steps up at maps 9 and 25, and goes from 0 straight to 2 in these cases. The
    // pictures fit one arena for every eight maps: map 24 gives (24 - 1) / 8 + 1 = 3 in whole
    // numbers. Map 49 would come to 7 and is expected on the sixth.
    const std::tuple<int, int, std::string> cases[] = {
        {1, 0, "img_nen1.jpg"},  {8, 0, "img_nen1.jpg"},  {9, 2, "img_nen2.jpg"},
        {24, 2, "img_nen3.jpg"}, {25, 3, "img_nen4.jpg"}, {49, 3, "img_nen6.jpg"}};
    for (const auto& [map, tier, arena] : cases) {
        settings().set(kUserLastTeamMap, map);
        DauDoi* b = openBattle();
        EXPECT_EQ(b->state.enemySkillTier, tier) << map;
        EXPECT_EQ(pictureOf(b->hud.arenaBackground), arena) << map;
    }
}

TEST_F(TeamSetup, SlotsStandWhereTheLayoutPutsThem) {
    DauDoi* b = openBattle();
    const TeamRoster& r = b->roster;
    // designOf turns scene positions back into design units from the screen's centre, so the
    // numbers hold whatever the window's size. The two sides are not exact mirror images: the
    // start points lie at -1180 and 1100.
    EXPECT_EQ(designOf(r.GetStartPointHero(0, false)), eng::Vec2(-1180, -120));
    EXPECT_EQ(designOf(r.GetRunPointHero(0, false)), eng::Vec2(-280, -120));
    EXPECT_EQ(designOf(r.GetStartPointHero(0, true)), eng::Vec2(1100, -120));
    EXPECT_EQ(designOf(r.GetRunPointHero(1, true)), eng::Vec2(280, -220));
    EXPECT_EQ(designOf(r.GetLocalBar(0, false)), eng::Vec2(-1085, 307));
    EXPECT_EQ(designOf(r.GetLocalBar(0, true)), eng::Vec2(1085, 307));
    EXPECT_EQ(designOf(r.GetLocalKiProgressMove(3, true)), eng::Vec2(464, 152));
    // An index outside 0 to 3 does not fail. It falls back to a place on the player's side even
    // when the enemy flag is set, here that of player slot 0.
    EXPECT_EQ(designOf(r.GetRunPointHero(4, true)), eng::Vec2(-280, -120));
    EXPECT_EQ(designOf(r.GetLocalIcon(-1, true)), eng::Vec2(-1193, 300));
}

TEST_F(TeamSetup, FightersComeWithTheirNodesOnTheLayer) {
    DauDoi* b = openBattle();
    ASSERT_EQ(b->state.playerFighters.size(), 4u);
    ASSERT_EQ(b->state.enemyFighters.size(), 4u);
    EXPECT_EQ(player(0)->GetHeroName(), "Zivir");
    EXPECT_EQ(player(3)->GetHeroName(), "Zeveta");
    EXPECT_EQ(enemy(0)->getHuongHero(), FaceLeft);
    for (int slot = 0; slot < 4; ++slot) {
        NhanVat* p = player(slot);
        // Odd slots stand lower on the screen than even ones, y -220 against -120 for the first
        // pair, so they are drawn in front. The hit label lies 10 above its own fighter to stay
        // readable over it.
        const int depth = slot % 2 == 1 ? 100 : 50;
        EXPECT_EQ(p->getParent(), b);
        EXPECT_EQ(p->getLocalZOrder(), depth);
        EXPECT_EQ(p->effects.hitLabel->getLocalZOrder(), depth + 10);
        EXPECT_EQ(p->effects.shadowSprite->getLocalZOrder(), 0);
        EXPECT_EQ(p->hud.iconSprite->getLocalZOrder(), 6);
        EXPECT_EQ(p->effects.energyBallSprite->getParent(), b);
        EXPECT_FLOAT_EQ(p->getScales(), 0.27f);
        EXPECT_FALSE(p->effects.flashSprite->isVisible());
        EXPECT_EQ(p->hud.kiWarnSprite->getOpacity(), 0);
    }
    EXPECT_FLOAT_EQ(player(0)->hud.barPanelSprite->getScaleX(), eng::designScale(0.65f, 1).x);
    // The minus sign mirrors the panel for the enemy's side. The player's health bar is itself
    // mirrored against its panel.
    EXPECT_FLOAT_EQ(enemy(0)->hud.barPanelSprite->getScaleX(), -eng::designScale(0.65f, 1).x);
    EXPECT_FLOAT_EQ(player(0)->hud.hpBar->getScaleX(), -eng::designScale(0.56f, 1).x);
    // The wave waits 650 units in front of its fighter towards the centre, which for an enemy
    // means a smaller x.
    EXPECT_EQ(designOf(enemy(0)->effects.waveSprite->getPosition()), eng::Vec2(1100 - 650, -120));
}

TEST_F(TeamSetup, BothTeamsRunInAndTheFirstStepComesAt3Point7Seconds) {
    DauDoi* b = openBattle();
    EXPECT_FALSE(b->hud.pauseButton->isVisible());
    until(0.8);
    EXPECT_EQ(designOf(player(1)->hud.barPanelSprite->getPosition()), eng::Vec2(-185, 172));
    // The back pair's panels arrive later than the front pair's: still on their way at 0.8 s, in
    // place by 1.1 s.
    EXPECT_NE(designOf(player(2)->hud.barPanelSprite->getPosition()), eng::Vec2(-490, 307));
    until(1.1);
    EXPECT_EQ(designOf(player(2)->hud.barPanelSprite->getPosition()), eng::Vec2(-490, 307));
    EXPECT_EQ(designOf(enemy(3)->hud.iconSprite->getPosition()), eng::Vec2(598, 165));
    until(1.21);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(player(slot)->getPosition(), b->roster.GetRunPointHero(slot, false));
        EXPECT_EQ(enemy(slot)->getPosition(), b->roster.GetRunPointHero(slot, true));
    }
    // The pause button appears once the fighters have arrived, so the run-in itself cannot be
    // paused from it.
    EXPECT_TRUE(b->hud.pauseButton->isVisible());
    EXPECT_TRUE(b->hud.pauseButton->isEnabled());
    EXPECT_TRUE(b->hud.roundBanner->isVisible());
    // The looks at 3.68 and 3.72 s bracket the first step. The other tests rely on this time,
    // since settle() runs to just after it.
    until(3.68);
    EXPECT_EQ(b->state.stepCount, 0u);
    until(3.72);
    EXPECT_EQ(b->state.stepCount, 1u);
    EXPECT_EQ(b->state.actingIndex, 0);
    EXPECT_TRUE(player(0)->effects.auraSprite->isVisible());
}

TEST_F(TeamSetup, MissingHeroesLeaveTheirSlotsToTheOthers) {
    // The two names without a usable hero are skipped and the rest close up, so Kardoc moves from
    // the fourth place to slot 1 and takes that slot's depth of 100.
    setTeam({"Zivir", "Unknow", "NoSuchHero", "Kardoc"});
    DauDoi* b = openBattle();
    ASSERT_EQ(b->state.playerFighters.size(), 2u);
    EXPECT_EQ(player(0)->GetHeroName(), "Zivir");
    EXPECT_EQ(player(1)->GetHeroName(), "Kardoc");
    EXPECT_EQ(player(1)->getLocalZOrder(), 100);
}

TEST_F(TeamSetup, ATeamOfNobodyLosesOnTheFirstFrameAndWritesOnlyTheResult) {
    setTeam({"Unknow", "Unknow", "Unknow", "Unknow"});
    // A value other than the result of 0, so that the moment it is overwritten can be seen.
    settings().set(kUserWinStar, 3);
    DauDoi* b = openBattle();
    EXPECT_TRUE(b->state.battleOver);
    EXPECT_EQ(b->state.winStars, 0);
    EXPECT_EQ(pictureOf(b->hud.roundBanner), "LoseText.png");
    // The run-in's own hand-over at 3.7 s replaces the banner's pause: the leave starts then.
    until(5.15);
    // The leave takes 1.5 s from the hand-over, so the scene changes at about 3.7 + 1.5 = 5.2 s.
    // The stars are written with that change and not when the battle is lost.
    EXPECT_EQ(sceneClass(), "DauDoi");
    EXPECT_EQ(settings().get(kUserWinStar), 3);
    until(5.25);
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
    EXPECT_EQ(settings().get(kUserWinStar), 0);
    EXPECT_EQ(settings().get(kUserModeGame), ModeTeam);
}

TEST_F(TeamSetup, AnUnreadableDatabaseGivesTheFirstMapsEnemiesAndNoVictory) {
    removeDatabase();
    // The file exists but holds no database, which is a different case from a missing one. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // battle opens.
    std::ofstream(dataDir() / "db.db") << "not a database";
    DauDoi* b = openBattle();
    EXPECT_EQ(names(b->state.enemyTeamData),
              (std::vector<std::string>{"Kirin", "GuuB", "Yamka", "Kami"}));
    // The attack of a level 1 enemy with one star, as in the statistics table above: the fallback
    // enemies go through the same calculation.
    EXPECT_FLOAT_EQ(b->state.enemyTeamData[0].Atk, 215);
    // The player's team has no such fallback. Without its table it stays empty, and an empty team
    // loses at once.
    EXPECT_TRUE(b->state.playerFighters.empty());
    EXPECT_TRUE(b->state.battleOver);
    EXPECT_EQ(b->state.winStars, 0);
}

}  // namespace
}  // namespace team_test
