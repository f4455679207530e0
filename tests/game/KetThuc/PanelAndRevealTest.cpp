// The result panel as built (nothing of it shows before the reveal; four hero rows whatever the
// mode; a row's share of its level) and the reveal's timeline: the stars onto their slots, the
// rows each mode shows, the title area's message, and the tutorial's way home.
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Menu.h"
#include "tests/game/KetThuc/ResultsFixture.h"

namespace {

using results_test::ResultsTest;

// Nothing of the node draws: hidden, transparent, flat, or an empty bar.
bool showsNothing(const eng::Node* node) {
    // Opacity is read from the node itself, so a faded-out node passes even while its visible flag
    // is still set.
    if (!node->isVisible() || node->getOpacity() == 0) return true;
    // One axis at 0 is enough, because a node squeezed flat in either direction covers no area.
    if (node->getScaleX() == 0 || node->getScaleY() == 0) return true;
    // The cast gives null for anything but a progress bar, so a node that got past the checks
    // above counts as showing unless it is a bar at 0 percent.
    const auto* bar = dynamic_cast<const eng::ProgressBar*>(node);
    return bar && bar->getPercentage() == 0;
}

// Checks the direct children and goes one level deeper only for menus. The background is skipped
// because it may be visible from the first frame. Each failure prints the child's name, so an
// unnamed node would be hard to trace.
void expectNothingShows(const eng::Node* parent) {
    for (const eng::Node* child : parent->getChildren()) {
        if (child->getName() == "background") continue;
        // A button container shows only its buttons.
        if (dynamic_cast<const eng::Menu*>(child)) {
            expectNothingShows(child);
            continue;
        }
        EXPECT_TRUE(showsNothing(child)) << child->getName();
    }
}

// Takes the scale in design units and converts it with designScale before comparing, so the
// expected numbers do not depend on the screen's size. The tolerance absorbs float rounding.
void expectDesignScale(const eng::Node* node, float kx, float ky) {
    const eng::Vec2 s = eng::designScale(kx, ky);
    EXPECT_NEAR(node->getScaleX(), s.x, 1e-4) << node->getName();
    EXPECT_NEAR(node->getScaleY(), s.y, 1e-4) << node->getName();
}

TEST_F(ResultsTest, ThePanelShowsNothingBeforeTheRevealAndHasFourHeroRowsInEveryMode) {
    for (int mode = 0; mode <= 14; ++mode) {
        SCOPED_TRACE(mode);
        // Run again for each mode, on top of the framework's own call, so that one mode's pay-out
        // cannot leak into the next mode's settings and tables.
        SetUp();
        // Seeded rather than scripted, because the number of draws differs from mode to mode and
        // no pay-out is checked here.
        eng::Random::seed(mode);
        settings().set(kUserModeGame, mode);
        settings().set(kUserWinStar, 3);
        // The scene is created but never handed to the director, unlike in open(), so no frame
        // runs and the nodes are seen exactly as they were built.
        KetThuc* scene = KetThuc::createScene();
        expectNothingShows(scene);
        EXPECT_EQ(scene->heroRowBg.size(), 4u);
        EXPECT_EQ(scene->newSkillLabel.size(), 4u);
        // Looks the fourth icon up by its node name, which shows that it hangs in the scene's tree
        // and is not just held in a member.
        EXPECT_NE(eng::testing::findNode(scene, "heroIcon[3]").node, nullptr);
        EXPECT_FALSE(scene->watchButton->isEnabled());
        EXPECT_TRUE(scene->closeButton->isEnabled());
        TearDown();
    }
}

TEST_F(ResultsTest, AHeroRowStartsAtItsShareOfTheLevelAndAZeroSpanReadsNone) {
    // The level runs from HeroUpExp to HeroTotalExp, so the share is (137.6 - 100) / (200 - 100) =
    // 37.6 percent. The label rounds it to 38% while the bar keeps the fraction.
    sql("UPDATE DataHero SET HeroExp = 137.6, HeroUpExp = 100, HeroTotalExp = 200, HeroLv = 4 "
        "WHERE HeroName = 'Zivir'");
    // Both bounds are 0 although the hero has 50 experience. Dividing by that span would give
    // infinity, so the row has to read 0.
    sql("UPDATE DataHero SET HeroExp = 50, HeroUpExp = 0, HeroTotalExp = 0 "
        "WHERE HeroName = 'Kunks'");
    // Mode 2 takes its heroes from the pair named in the fixture: Zivir fills row 0 and Kunks row
    // 1.
    KetThuc* scene = open(2, 0, {0});
    EXPECT_EQ(scene->expPercentLabel[0]->getString(), "38%");
    EXPECT_NEAR(scene->expBar[0]->getPercentage(), 37.6, 1e-3);
    EXPECT_EQ(scene->levelLabel[0]->getString(), "Lv.4");
    EXPECT_EQ(scene->heroIcon[0]->pictureName(), "iconZivir_H_S1.png");
    EXPECT_EQ(scene->expPercentLabel[1]->getString(), "0%");
    EXPECT_EQ(scene->expBar[1]->getPercentage(), 0);
    // The rows past the battle's heroes hold the default record, whose span is 0 too.
    EXPECT_EQ(scene->expPercentLabel[3]->getString(), "0%");
}

TEST_F(ResultsTest, ThreeStarsTurnTheirSlotsGoldOneAfterAnother) {
    KetThuc* scene = open(1, 3, {0, 0});
    // runTo steps whole frames and stops on the first one at or past the target, so the checks
    // keep a small distance from the moment a slot changes. Slot 0 turns gold between 0.68 and
    // 0.72, and the next two follow about 0.2 seconds apart.
    runTo(0.68);
    EXPECT_EQ(scene->starSlot[0]->pictureName(), "BlackStar.png");
    // Slot 0 has already shrunk to 1.6 while slot 1 still has its starting scale of 2, so the
    // slots land one by one and not together.
    expectDesignScale(scene->starSlot[0], 1.6f, 1.6f);
    expectDesignScale(scene->starSlot[1], 2, 2);
    runTo(0.72);
    EXPECT_EQ(scene->starSlot[0]->pictureName(), "GoldStar.png");
    EXPECT_EQ(scene->starSlot[1]->pictureName(), "BlackStar.png");
    EXPECT_EQ(scene->goldStar[0]->getPosition(), eng::designPoint(-150, 200));
    runTo(0.92);
    EXPECT_EQ(scene->starSlot[1]->pictureName(), "GoldStar.png");
    EXPECT_EQ(scene->starSlot[2]->pictureName(), "BlackStar.png");
    runTo(1.12);
    EXPECT_EQ(scene->starSlot[2]->pictureName(), "GoldStar.png");
    for (eng::Sprite* star : scene->goldStar) EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(scene->resultTitle->getPosition(), eng::designPoint(0, 50));
}

TEST_F(ResultsTest, ALostBattleShowsBlackSlotsAndItsLossTitle) {
    KetThuc* scene = open(1, 0, {0});
    // By this time a three-star win would have turned its last slot gold, so a slot that is still
    // black here stays so because of the loss.
    runTo(1.5);
    for (int k = 0; k < KetThuc::kStars; ++k) {
        EXPECT_EQ(scene->starSlot[k]->pictureName(), "BlackStar.png");
        EXPECT_FALSE(scene->goldStar[k]->isVisible());
        // The slots themselves must have faded in fully; black pictures on invisible slots would
        // satisfy the picture check too.
        EXPECT_EQ(scene->starSlot[k]->getOpacity(), 255);
    }
    EXPECT_EQ(scene->resultTitle->pictureName(), "LoseText.png");
}

TEST_F(ResultsTest, EachModeRevealsItsHeroRowsAndItsTitleArea) {
    // For each mode, the inputs come first and then what the screen should show once the reveal
    // has brought everything in.
    struct Case {
        int mode, winStar;
        std::initializer_list<double> draws;
        int rows;
        const char* message;  // null: no message shown
        bool rewardRows;
    };
    // In mode 6 winStar is a score, and 2500 is printed in thousands as 2.50K. In mode 7 it is the
    // index of the last opponent beaten, counted from 0, so 4 reads as 5 enemies. In the other
    // rows it is a star count.
    const Case cases[] = {
        {0, 3, {0, 0}, 1, nullptr, true},
        {1, 3, {0, 0}, 1, nullptr, true},
        {2, 3, {0, 0}, 2, nullptr, true},
        {5, 3, {0, 0}, 1, nullptr, true},
        {6, 2500, {}, 1, "              Congratulation! \n You Get Reward 2.50K Exps!", false},
        {7, 4, {0, 0}, 1, "You Defeated 5 Enemies", true},
        {8, 3, {0, 0}, 4, nullptr, true},
        {12, 3, {99}, 2, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        KetThuc* scene = open(c.mode, c.winStar, c.draws);
        runTo(1.6);
        for (int i = 0; i < KetThuc::kHeroSlots; ++i) {
            // All four rows exist in every mode, so the ones a mode does not use must stay at
            // opacity 0.
            EXPECT_EQ(scene->heroRowBg[i]->getOpacity(), i < c.rows ? 255 : 0) << i;
            if (i < c.rows) {
                // Rows are 150 design units apart from the top one down: y is 240, 90, -60 and
                // -210.
                EXPECT_EQ(scene->heroRowBg[i]->getPosition(),
                          eng::designPoint(-460, 240 - 150 * i));
            }
        }
        EXPECT_EQ(scene->messageLabel->isVisible(), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(scene->messageLabel->getString(), c.message);
        }
        // Star slots belong to modes 0 to 5 and to the team's mode 8; the others leave them
        // transparent.
        EXPECT_EQ(scene->starSlot[1]->getOpacity(), c.mode <= 5 || c.mode == 8 ? 255 : 0);
        EXPECT_EQ(scene->rewardTitle->getOpacity(), c.rewardRows ? 255 : 0);
        // The bar settles at 200, not 255, so it stays partly see-through when the reveal is over.
        EXPECT_EQ(scene->rewardBar->getOpacity(), c.rewardRows ? 200 : 0);
        EXPECT_EQ(scene->closeButton->getOpacity(), 255);
        TearDown();
    }
}

TEST_F(ResultsTest, TheTeamsLowerRowsRaiseTheirShareText) {
    KetThuc* scene = open(8, 3, {0, 0});
    runTo(1.31);
    // The offsets from the rows are uneven. The rows stand at y 90, -60 and -210, so the text lies
    // 15 units below the first of them and 5 below the other two, and the row spacing alone cannot
    // give these positions.
    EXPECT_EQ(scene->expPercentLabel[1]->getPosition(), eng::designPoint(-440, 75));
    EXPECT_EQ(scene->expPercentLabel[2]->getPosition(), eng::designPoint(-440, -65));
    EXPECT_EQ(scene->expPercentLabel[3]->getPosition(), eng::designPoint(-440, -215));
}

TEST_F(ResultsTest, DropsAndRewardRowsPopInAfterTheRows) {
    // First drop and second drop hit, gems paid: two items and both reward rows.
    KetThuc* scene = open(1, 3, {1, 1, 7});
    // Halfway through the fade: the items already stand at their final places but are not yet
    // opaque, so they appear in place without sliding in.
    runTo(1.45);
    EXPECT_EQ(scene->dropItem1->getPosition(), eng::designPoint(380, -170));
    EXPECT_EQ(scene->dropItem2->getPosition(), eng::designPoint(560, -170));
    EXPECT_LT(scene->dropItem1->getOpacity(), 255);
    runTo(1.75);
    EXPECT_EQ(scene->dropItem1->getOpacity(), 255);
    EXPECT_EQ(scene->dropItem2->getOpacity(), 255);
    // The honor icon shares its column, x 380, with the first drop, and the gem icon shares x 560
    // with the second.
    EXPECT_EQ(scene->honorIcon->getPosition(), eng::designPoint(380, 100));
    EXPECT_EQ(scene->gemIcon->getPosition(), eng::designPoint(560, 100));
    EXPECT_EQ(scene->gemLabel->getString(), "+2");
    EXPECT_EQ(scene->honorLabel->getString(), "50");
    EXPECT_EQ(scene->honorLabel->getOpacity(), 255);
    // The bonus rows wait for a doubling.
    EXPECT_EQ(scene->honorBonusLabel->getOpacity(), 0);
}

TEST_F(ResultsTest, TheTutorialsBattleLeadsHomeOnlyOnceTheRevealHasEnded) {
    // Has to be set before open(), since the hand is already there when the screen has been built.
    settings().set(kUserTutorial, 4);
    KetThuc* scene = open(5, 3, {0, 0});
    // An assertion that stops the test, because the hand is dereferenced further down.
    ASSERT_NE(scene->tutorialHand, nullptr);
    EXPECT_FALSE(scene->closeButton->isEnabled());
    // A tap on the disabled button must change nothing, so the results screen is still the running
    // scene.
    tap(scene->closeButton);
    EXPECT_EQ(sceneClass(), "KetThuc");
    runTo(1.25);
    EXPECT_FALSE(scene->closeButton->isEnabled());
    // The button becomes usable between 1.25 and 1.65 seconds, and by then the label, the shade
    // and the hand are in place.
    runTo(1.65);
    EXPECT_TRUE(scene->tutorialLabel->isVisible());
    EXPECT_EQ(scene->tutorialShade->getOpacity(), 150);
    EXPECT_TRUE(scene->closeButton->isEnabled());
    EXPECT_EQ(scene->closeButton->getLocalZOrder(), 1000);
    EXPECT_EQ(scene->tutorialHand->getPosition(), eng::designPoint(640, 300));
    // The same tap now leaves the screen. The checks after it read only the running scene's class
    // and the settings, since the old scene has been replaced and its pointer should not be used
    // again.
    tap(scene->closeButton);
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
}

}  // namespace
