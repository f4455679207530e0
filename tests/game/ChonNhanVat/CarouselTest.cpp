// The carousel: which swipes and arrow presses move it, the 0.4 s move and what each position
// shows during and after it, the lock look of a position, and the detail panel of an open and
// of a locked hero.
#include <string>

#include "engine/testing/NodeInfo.h"
#include "tests/game/ChonNhanVat/SelectionFixture.h"

namespace selection_test {
namespace {

eng::Vec2 placeOf(const eng::Node* node) {
    return eng::testing::designOffsetOf(node);
}

struct SwipeCase {
    float dx, dy;
    int heroIndex;  // after the swipe, from index 1
};

// Only the length decides whether a touch is a swipe, only x which way.
TEST_F(SelectionTest, ASwipeLongerThan120DesignUnitsMovesOneHeroItsWay) {
    settings().set(kUserLastHero, "Kunks");
    const SwipeCase cases[] = {
        {-120, 0, 1}, {120, 0, 1}, {-121, 0, 2}, {121, 0, 0}, {-10, 125, 2}, {10, -125, 0},
    };
    for (const SwipeCase& c : cases) {
        ChonNhanVat* screen = openReady(ModeStorySolo);
        swipe(c.dx, c.dy);
        EXPECT_EQ(screen->roster.heroIndex, c.heroIndex) << c.dx << " " << c.dy;
        EXPECT_FALSE(played("BtClick.mp3"));
    }
}

// Kunks (index 1) to Kardoc: the positions slide left, the leftmost comes back on the right at
// 0.2 s with the hero two after Kardoc, and the details follow at 0.5 s.
TEST_F(SelectionTest, AMoveSlidesThePositionsRefillsTheFarSideAndThenShowsTheNewHero) {
    settings().set(kUserLastHero, "Kunks");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    HeroCarousel* carousel = screen->carousel;
    eng::Sprite* comingIn = carousel->carouselAvatars[3];
    eng::Sprite* leaving = carousel->carouselAvatars[0];
    swipe(-300);
    EXPECT_EQ(screen->roster.heroIndex, 2);
    EXPECT_FALSE(screen->carouselReady);
    EXPECT_FALSE(screen->selectButton->isVisible());
    EXPECT_FALSE(screen->heroStarSprites[0]->isVisible());
    runAfterTouch(0.17);
    EXPECT_NEAR(placeOf(leaving).x, -500, 0.01);
    EXPECT_LT(leaving->getOpacity(), 30);
    runAfterTouch(0.21);
    EXPECT_NEAR(placeOf(leaving).x, 500, 0.01);
    EXPECT_EQ(leaving->pictureName(), "avtDoku.png");
    swipe(-300);
    EXPECT_EQ(screen->roster.heroIndex, 2);
    runAfterTouch(0.2);
    EXPECT_NEAR(placeOf(comingIn).x, 0, 0.01);
    EXPECT_NEAR(placeOf(comingIn).y, 110, 0.01);
    EXPECT_EQ(screen->heroNameLabel->getString(), "Kunks");
    runAfterTouch(0.31);
    EXPECT_TRUE(screen->carouselReady);
    EXPECT_EQ(screen->heroNameLabel->getString(), "Kardoc");
    EXPECT_EQ(screen->roster.currentHero.HeroName, "Kardoc");
    EXPECT_EQ(carousel->carouselAvatars[2], comingIn);
    EXPECT_EQ(comingIn->getName(), "carouselAvatars[2]");
    EXPECT_EQ(carousel->carouselAvatars[4], leaving);
    EXPECT_EQ(leaving->getOpacity(), 255);
    EXPECT_TRUE(screen->heroStarSprites[0]->isVisible());
    swipe(-300);
    EXPECT_EQ(screen->roster.heroIndex, 3);
}

// Each arrow has its own sound; at either end its arrow goes.
TEST_F(SelectionTest, TheArrowsMoveOneHeroAndTheOneAtTheEndGoes) {
    settings().set(kUserMusic, true);
    settings().set(kUserLastHero, "Daiziku");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    tap(screen->nextButton);
    EXPECT_TRUE(played("BtClick.mp3"));
    EXPECT_EQ(screen->roster.heroIndex, 16);
    EXPECT_FALSE(screen->nextButton->isVisible());
    EXPECT_FALSE(screen->nextButton->isEnabled());
    tap(screen->backButton);
    EXPECT_EQ(screen->roster.heroIndex, 16);
    settle();
    EXPECT_TRUE(screen->carousel->carouselAvatars[2]->isVisible());
    EXPECT_FALSE(screen->carousel->carouselAvatars[3]->isVisible());
    EXPECT_FALSE(screen->carousel->carouselAvatars[4]->isVisible());
    eng::Audio::shared().clearLog();
    tap(screen->backButton);
    EXPECT_TRUE(played("Select.mp3"));
    EXPECT_EQ(screen->roster.heroIndex, 15);
    EXPECT_TRUE(screen->nextButton->isVisible());
    EXPECT_TRUE(screen->nextButton->isEnabled());
}

// The carousel is filled at the end of the entry; a swipe or an arrow before that must not
// leave its positions showing other heroes than the details.
TEST_F(SelectionTest, NothingMovesTheCarouselBeforeTheEntryHasFilledIt) {
    settings().set(kUserLastHero, "Kardoc");
    for (bool byArrow : {false, true}) {
        SCOPED_TRACE(byArrow);
        ChonNhanVat* screen = open(ModeStorySolo);
        runTo(0.1);
        if (byArrow)
            tap(screen->backButton);
        else
            swipe(300);
        settle();
        EXPECT_EQ(screen->roster.heroIndex, 2);
        EXPECT_EQ(screen->heroNameLabel->getString(), "Kardoc");
        EXPECT_EQ(screen->carousel->carouselAvatars[2]->pictureName(), "avtKardoc.png");
        EXPECT_EQ(screen->carousel->carouselAvatars[1]->pictureName(), "avtKunks.png");
        swipe(300);
        settle();
        EXPECT_EQ(screen->heroNameLabel->getString(), "Kunks");
        EXPECT_EQ(screen->carousel->carouselAvatars[2]->pictureName(), "avtKunks.png");
    }
}

TEST_F(SelectionTest, ASingleHeroFillsOnlyTheCentreAndNothingMovesIt) {
    sql("DELETE FROM DataHero WHERE HeroName <> 'Zivir'");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    for (int k = 0; k < HeroCarousel::kPositions; ++k)
        EXPECT_EQ(screen->carousel->carouselAvatars[k]->isVisible(), k == HeroCarousel::kCentre);
    swipe(-300);
    swipe(300);
    tap(screen->nextButton);
    EXPECT_EQ(screen->roster.heroIndex, 0);
    EXPECT_TRUE(screen->carouselReady);
}

// Kunks is locked and held by no map, Kardoc waits for the row of ID 7; a locked light is dark
// and dimmed, also when it comes in from the side.
TEST_F(SelectionTest, ALockedHeroShowsItsLockAndTheChapterThatHoldsItBack) {
    settings().set(kUserLastHero, "Kunks");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    HeroCarousel* carousel = screen->carousel;
    EXPECT_TRUE(carousel->carouselLockIcons[2]->isVisible());
    EXPECT_TRUE(carousel->carouselLockedLabels[2]->isVisible());
    EXPECT_FALSE(carousel->carouselHintLabels[2]->isVisible());
    EXPECT_EQ(carousel->carouselLights[2]->getOpacity(), 150);
    EXPECT_EQ(carousel->carouselLights[2]->getColor(), (eng::Color3B{0, 0, 0}));
    EXPECT_TRUE(screen->unlockButton->isVisible());
    EXPECT_FALSE(carousel->carouselLockIcons[1]->isVisible());
    EXPECT_EQ(carousel->carouselLights[1]->getOpacity(), 255);
    EXPECT_TRUE(carousel->carouselHintLabels[3]->isVisible());
    EXPECT_EQ(carousel->carouselHintLabels[3]->getString(), " Clear Chapter I\n Story To Unlock");

    swipe(-300);
    settle();
    EXPECT_EQ(screen->heroNameLabel->getString(), "Kardoc");
    EXPECT_FALSE(screen->unlockButton->isVisible());
    EXPECT_FALSE(screen->selectButton->isVisible());
    EXPECT_EQ(carousel->carouselLights[4]->getOpacity(), 150);
    EXPECT_TRUE(carousel->carouselLockIcons[4]->isVisible());
    for (const eng::Sprite* shadow : carousel->carouselShadows) EXPECT_FALSE(shadow->isVisible());

    sql("UPDATE DataMap SET FreeUnlock = 'No' WHERE ID = 7");
    sql("UPDATE DataHero SET Unlock = 'No' WHERE HeroName = 'Doku'");
    screen = openReady(ModeStorySolo);
    swipe(-300);
    settle();
    EXPECT_EQ(screen->heroNameLabel->getString(), "Kardoc");
    EXPECT_TRUE(screen->unlockButton->isVisible());
    EXPECT_FALSE(screen->carousel->carouselHintLabels[2]->isVisible());
}

// An open hero entering from the side ends at full light.
TEST_F(SelectionTest, AnOpenHeroEnteringFromTheSideEndsAtFullLight) {
    openAllHeroes();
    settings().set(kUserLastHero, "Kunks");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    swipe(-300);
    settle();
    EXPECT_EQ(screen->carousel->carouselLights[4]->getOpacity(), 255);
    EXPECT_FALSE(screen->carousel->carouselLockIcons[4]->isVisible());
}

struct PreviewCase {
    const char* hero;
    int maxLevel;
    const char* level;
    const char* atk;
    const char* atkGrow;
    const char* crit;
    const char* critGrow;
};

// A locked hero is previewed at the highest hero level, its growth column its own. Kunks has Atk
// 100.9, AtkGrow 10.5, Crit 1.15 and CritGrow 0.3 here; Gozeto keeps its seeded 600, 116, 2.1
// and 1.
TEST_F(SelectionTest, ALockedHeroIsPreviewedAtTheHighestHeroLevel) {
    const PreviewCase cases[] = {
        {"Kunks", 30, "Level 30", "404", "10", "9.85", "0.30"},
        {"Kunks", 1, "Level 1", "100", "10", "1.15", "0.30"},
        {"Kunks", 0, "Level 1", "100", "10", "1.15", "0.30"},
        {"Gozeto", 35, "Level 35", "4544", "116", "36.10", "1.00"},
    };
    sql("UPDATE DataHero SET Atk = 100.9, AtkGrow = 10.5 WHERE HeroName = 'Kunks'");
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + std::to_string(c.maxLevel));
        settings().set(kUserLastHero, c.hero);
        sql(eng::format("UPDATE DataHero SET HeroLv = %d", c.maxLevel));
        ChonNhanVat* screen = openReady(ModeStorySolo);
        EXPECT_EQ(screen->levelLabel->getString(), c.level);
        EXPECT_EQ(screen->statValueLabel[0]->getString(), c.atk);
        EXPECT_EQ(screen->statGrowLabel[0]->getString(), c.atkGrow);
        EXPECT_EQ(screen->statValueLabel[4]->getString(), c.crit);
        EXPECT_EQ(screen->statGrowLabel[4]->getString(), c.critGrow);
    }
}

TEST_F(SelectionTest, AnOpenHeroShowsItsOwnLevelWholeStatisticsAndTwoDecimalCrit) {
    openAllHeroes();
    sql("UPDATE DataHero SET HeroLv = 30 WHERE HeroName = 'Zivir'");
    sql("UPDATE DataHero SET HeroLv = 7, Atk = 123.9, Crit = 0.5, HpGrow = 50.7 WHERE HeroName = "
        "'Kunks'");
    ChonNhanVat* screen = openReady(ModeStorySolo);
    swipe(-300);
    settle();
    EXPECT_EQ(screen->levelLabel->getString(), "Level 7");
    EXPECT_EQ(screen->statValueLabel[0]->getString(), "123");
    EXPECT_EQ(screen->statGrowLabel[2]->getString(), "50");
    EXPECT_EQ(screen->statValueLabel[4]->getString(), "0.50");
    EXPECT_EQ(screen->heroStarSprites[1]->pictureName(), "img_starArena.png");
    EXPECT_EQ(screen->heroStarSprites[2]->pictureName(), "img_starArena2.png");
    EXPECT_TRUE(screen->selectButton->isVisible());
    for (int stars : {0, 6}) {
        screen->changeHeroStar(stars);
        for (const eng::Sprite* star : screen->heroStarSprites)
            EXPECT_EQ(star->pictureName(), "img_starArena2.png") << stars;
    }
}

}  // namespace
}  // namespace selection_test
