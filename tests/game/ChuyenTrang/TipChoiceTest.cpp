// Which tip the loading scene shows: the three rules by hero level, team mode and tutorial
// steps, the range each draw is taken from, the hero row it reads, and what a text tip builds.
#include <string>
#include <vector>

#include "tests/game/ChuyenTrang/LoadingFixture.h"

namespace {

using loading_test::LoadingTest;

constexpr const char* kControl = "Tips : Do You Know How To Controll Hero?";
constexpr const char* kDefence = "Tips : Do You Know How To Defence Skills?";
constexpr const char* kComboA = "Tips : Do You Know Unlock Combo?";
// Differs from kComboA only by the space before the question mark. The table checks the same
// marker node for both combo tips, so this space alone shows which rule chose the page; the two
// strings must stay distinct.
constexpr const char* kComboB = "Tips : Do You Know Unlock Combo ?";

enum class Page { Text, Control, Defence, Combo };

struct ChoiceCase {
    const char* what;
    int level, mode, tutorialStep, tutUseSkill, k;
    int drawTop;  // the draw is over 0 to drawTop
    Page page;
    std::string title;
};

// Levels 20 and 21 stand on either side of the veteran rule, which goes before team mode: mode 8
// draws up to 11 at level 21 but up to 4 at level 20. A pending skill tutorial does not force the
// control page in team mode, as the row with mode 8, tutUseSkill 1 and draw 2 still gets its text
// tip.
const ChoiceCase kChoices[] = {
    {"veteran text tip", 21, 1, 0, 0, 7, 11, Page::Text,
     "Tips : Play Team Mode To Get More Exp For All heroDetail!"},
    {"veteran control page", 21, 3, 0, 1, 10, 11, Page::Control, kControl},
    {"veteran in team mode gets combo B for 10", 21, 8, 0, 0, 10, 11, Page::Combo, kComboB},
    {"veteran combo B", 30, 2, 0, 0, 11, 11, Page::Combo, kComboB},
    {"team text tip", 20, 8, 0, 1, 2, 4, Page::Text,
     "Tips : Hero Is More Expensive More Stronger!"},
    {"team combo A", 1, 8, 0, 0, 4, 4, Page::Combo, kComboA},
    {"team while picking heroes: combo A whatever the draw", 20, 8, 5, 0, 0, 4, Page::Combo,
     kComboA},
    {"story while picking heroes: control whatever the draw", 20, 1, 5, 0, 4, 6, Page::Control,
     kControl},
    {"skill tutorial pending: control whatever the draw", 20, 4, 0, 1, 1, 6, Page::Control,
     kControl},
    {"text tip", 1, 1, 0, 0, 1, 6, Page::Text, "Tips : Rare Items Are Better Than Normal Items!"},
    {"control page", 1, 5, 0, 0, 3, 6, Page::Control, kControl},
    {"defence page", 1, 15, 0, 0, 4, 6, Page::Defence, kDefence},
    {"combo A", 1, 7, 0, 0, 6, 6, Page::Combo, kComboA},
    {"mode 0 draws like a story battle", 1, 0, 0, 0, 5, 6, Page::Combo, kComboA},
};

TEST_F(LoadingTest, TheTipFollowsHeroLevelModeAndTutorialSteps) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.what);
        // Has to come before the setters below, which prepare the database and settings the scene
        // reads when it is built.
        eng::testing::resetWorld();
        lastHeroAtLevel("Kunks", c.level);
        setMode(c.mode);
        setTutorial(c.tutorialStep, c.tutUseSkill);
        ChuyenTrang* scene = open(false, c.k);

        // One draw is made even in the rows where a tutorial step decides the page; the result is
        // then ignored, but its range still follows the rule.
        ASSERT_EQ(eng::Random::log().size(), 1u);
        EXPECT_EQ(eng::Random::log()[0].a, 0);
        EXPECT_EQ(eng::Random::log()[0].b, c.drawTop);
        EXPECT_EQ(scene->heroData.HeroLv, c.level);
        EXPECT_EQ(scene->tipLabel->getString(), c.title);
        EXPECT_FLOAT_EQ(scene->tipTime, c.page == Page::Text ? 2 : 4);
        // Each page is known by one member that stays null unless that page was built, so the
        // three comparisons also catch a second page built by mistake.
        EXPECT_EQ(scene->controlPad != nullptr, c.page == Page::Control);
        EXPECT_EQ(scene->defPowerBar != nullptr, c.page == Page::Defence);
        EXPECT_EQ(scene->comboNameLabels[0] != nullptr, c.page == Page::Combo);
        if (c.page == Page::Text) {
            // A text tip adds no nodes of its own: the three children are the background, the tip
            // label and the loading label.
            EXPECT_EQ(scene->getChildrenCount(), 3u);
        }
    }
}

TEST_F(LoadingTest, TheLastChosenHerosRowIsReadAndTheDefaultStandsWithoutOne) {
    lastHeroAtLevel("Kunks", 23);
    ChuyenTrang* scene = open(false, 0);
    EXPECT_EQ(scene->heroData.HeroName, "Kunks");
    EXPECT_EQ(scene->heroData.HeroLv, 23);
    EXPECT_EQ(scene->heroData.HeroStar, 2);

    settings().set(kUserLastHero, "Nobody");
    scene = open(false, 0);
    EXPECT_EQ(scene->heroData.HeroName, "Zivir");
    EXPECT_EQ(scene->heroData.HeroLv, 1);
    // A top of 6 fits the default hero's level 1. The log may hold the draws of earlier scenes
    // too, hence back().
    EXPECT_EQ(eng::Random::log().back().b, 6);

    // No database file at all: the same default record, the same rule.
    std::filesystem::remove(dataDir() / "db.db");
    // Kunks was set to level 23, which would draw up to 11, so the 6 below proves that the row was
    // not used.
    settings().set(kUserLastHero, "Kunks");
    scene = open(false, 0);
    EXPECT_EQ(scene->heroData.HeroName, "Zivir");
    EXPECT_EQ(eng::Random::log().back().b, 6);
}

TEST_F(LoadingTest, TheFactoryStoresItsFlagAndBuildsTheThreeBaseNodes) {
    setMode(1);
    ChuyenTrang* scene = open(true, 0);
    EXPECT_TRUE(ENDGAME);
    EXPECT_EQ(eng::testing::findNode("background").node, scene->background);
    EXPECT_EQ(scene->background->pictureName(), "bg_map.jpg");
    EXPECT_EQ(scene->tipLabel->getBMFontFilePath(), "fonts/UComboFont.fnt");
    EXPECT_EQ(scene->loadingLabel->getString(), "Loading...");
    EXPECT_EQ(scene->loadingLabel->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    EXPECT_EQ(scene->loadingLabel->getLocalZOrder(), 2);
    EXPECT_FALSE(scene->loadingLabel->isVisible());
    // A second scene with the opposite flag shows that the factory overwrites ENDGAME on each call
    // and does not only raise it.
    open(false, 0);
    EXPECT_FALSE(ENDGAME);
}

}  // namespace
