// The ways out by mode: what the select, fight and close buttons write and which screen each
// opens next.
#include <string>

#include "ChuyenTrang/ChuyenTrang.h"
#include "tests/game/ChonNhanVat/SelectionFixture.h"

namespace selection_test {
namespace {

struct SelectCase {
    int mode;
    int tutorial;
    const char* opens;
    int tutorialAfter;
    bool isCharacter;
};

// Kunks is chosen after a swipe from Zivir; only the home's hero button leads to hero
// development, and only it moves the tutorial on.
TEST_F(SelectionTest, TheSelectButtonOfAOneHeroModeStoresTheHeroAndOpensTheNextScreen) {
    openAllHeroes();
    const SelectCase cases[] = {
        {ModeNone, TutorialPickHero, "NhanVatLoad", TutorialEquip, true},
        {ModeNone, 0, "NhanVatLoad", 0, true},
        {ModeStorySolo, 0, "ChuyenTrang", 0, false},
        {ModeStoryTimed, 0, "ChuyenTrang", 0, false},
        {ModeFree, 0, "ChuyenTrang", 0, false},
        {ModeSurvival, 0, "ChuyenTrang", 0, false},
        {ModeArena, TutorialPickHero, "ChuyenTrang", TutorialPickHero, false},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.mode);
        settings().set(kUserLastHero, "Zivir");
        settings().set(kUserTutorial, c.tutorial);
        settings().set(kUserIsCharacter, false);
        ChonNhanVat* screen = openReady(c.mode);
        swipe(-300);
        settle();
        ASSERT_TRUE(screen->selectButton->isVisible());
        tap(screen->selectButton);
        director()->stepFrame();
        EXPECT_EQ(sceneClass(), c.opens);
        EXPECT_EQ(settings().get(kUserLastHero), "Kunks");
        EXPECT_EQ(settings().get(kUserTutorial), c.tutorialAfter);
        EXPECT_EQ(settings().get(kUserIsCharacter), c.isCharacter);
        EXPECT_EQ(settings().get(kUserModeGame), c.mode);
        if (std::string(c.opens) == "ChuyenTrang") {
            EXPECT_FALSE(ENDGAME);
        }
    }
}

// A full team: the pair modes load their battle with the honors as they stand (a boss fight
// was paid at the boss selection), the team mode picks its map and writes nothing.
TEST_F(SelectionTest, TheFightButtonOfAFullTeamOpensTheBattleOfItsMode) {
    openAllHeroes();
    sql("UPDATE Data2Player SET Hero1Name = 'Zivir', Hero2Name = 'Kunks'");
    sql("UPDATE DataTeam SET Hero1Name = 'Zivir', Hero2Name = 'Kunks', Hero3Name = 'Kardoc', "
        "Hero4Name = 'Zeveta'");
    const int pairModes[] = {ModeStoryDuo, ModeStoryDuoTimed, ModeBoss1, ModeBoss2,
                             ModeBoss3,    ModeBoss4,         ModeBoss5, ModeBoss6};
    for (int mode : pairModes) {
        SCOPED_TRACE(mode);
        settings().set(kUserHonors, 1700);
        ChonNhanVat* screen = openReady(mode);
        ASSERT_TRUE(screen->fightButton->isVisible());
        EXPECT_TRUE(screen->fightGlowSprite->isVisible());
        tap(screen->fightButton);
        director()->stepFrame();
        EXPECT_EQ(sceneClass(), "ChuyenTrang");
        EXPECT_EQ(settings().get(kUserHonors), 1700);
        EXPECT_EQ(value("SELECT Hero1Name || ',' || Hero2Name FROM Data2Player"), "Zivir,Kunks");
    }
    settings().set(kUserHonors, 1700);
    ChonNhanVat* screen = openReady(ModeTeam);
    ASSERT_TRUE(screen->fightButton->isVisible());
    tap(screen->fightButton);
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "DauDoiLoad");
    EXPECT_EQ(settings().get(kUserHonors), 1700);
}

TEST_F(SelectionTest, TheCloseButtonLeadsBackToTheBossesOrHomeAndWritesNothing) {
    for (int mode = ModeNone; mode <= ModeBoss6; ++mode) {
        SCOPED_TRACE(mode);
        ChonNhanVat* screen = openReady(mode);
        tap(screen->closeButton);
        director()->stepFrame();
        EXPECT_EQ(sceneClass(), mode >= ModeBoss1 ? "DauTrum" : "TrangChu");
        EXPECT_EQ(settings().get(kUserModeGame), mode);
    }
}

}  // namespace
}  // namespace selection_test
